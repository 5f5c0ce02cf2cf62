#include <benchmark/benchmark.h>

#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "state/design_state.h"
#include "state/input_readers.h"

namespace {

// The state as a passed check leaves it: limits negated, edges x1000, the
// order estimated; B max as typed kept for the active poles.
DesignState Checked(char type, char kind, int order, char approx = Approx_Chebyshev, double b_max_db = -1) {
  DesignState state;
  state.Filter_Type = type;
  state.Filter_Kind = kind;
  state.Approximation = approx;
  state.B_Max_Saved = b_max_db;
  state.B_Max = -b_max_db;
  state.B_Min = 20;
  state.F1 = 1000;
  state.F2 = 2000;
  state.F3 = 3000;
  state.F4 = 4000;
  state.R_Source = 50;
  state.Cap_Unit = "nF";
  const Order_Estimate estimate = Estimate_Order(state, state.Approximation, kind);
  state.Min_Order = estimate.Order;
  state.Order = order;
  state.Sections = Count_Sections(order).Sections;
  return state;
}

void Passive_Band_Pass_Order_9(benchmark::State& bench) {
  DesignState state = Checked(Type_Passive, Kind_Band_Pass, 9);
  const Design_Controls controls;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(Design_Filter(state, controls));
    benchmark::DoNotOptimize(state.Proto_G);
  }
}
BENCHMARK(Passive_Band_Pass_Order_9);

void Active_Low_Pass_Order_6(benchmark::State& bench) {
  DesignState state = Checked(Type_Active, Kind_Low_Pass, 6);
  Design_Controls controls;
  controls.Edit_Zesil_Text = "3";
  for (auto _ : bench) {
    benchmark::DoNotOptimize(Design_Filter(state, controls));
    benchmark::DoNotOptimize(state.Active_Coef);
  }
  bench.counters["solved"] = state.No_Solution ? 0 : 1;
  bench.counters["steps"] = state.Newton_Iter;
}
BENCHMARK(Active_Low_Pass_Order_6);

Design_Controls Active_Controls(bool equal_c, const char* gain, const char* v1, const char* v2, const char* v3) {
  Design_Controls controls;
  controls.RadioButton_C_Checked = equal_c;
  controls.RadioButton_R_Checked = !equal_c;
  controls.Edit_Zesil_Text = gain;
  controls.Edit_Hodn1_Text = v1;
  controls.Edit_Hodn2_Text = v2;
  controls.Edit_Hodn3_Text = v3;
  return controls;
}

// The slowest designs of a grid over orders, kinds, equal values, gains and
// B max, beside the typical one above: both iterations spend their whole
// budgets (100 and 1000 steps) before the direct solution, which either
// solves the cascade or scans the third-order section in vain. steps 0
// means the direct solution gave the values.
void Active_Design_Path(benchmark::State& bench, char kind, int order, char approx, double b_max_db,
                        Design_Controls controls) {
  DesignState state = Checked(Type_Active, kind, order, approx, b_max_db);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(Design_Filter(state, controls));
    benchmark::DoNotOptimize(state.Active_Coef);
  }
  bench.counters["solved"] = state.No_Solution ? 0 : 1;
  bench.counters["steps"] = state.Newton_Iter;
}
BENCHMARK_CAPTURE(Active_Design_Path, Direct_Order_5_Gain_2, Kind_Low_Pass, 5, Approx_Chebyshev, -3,
                  Active_Controls(true, "2", "10", "3", "30"));
BENCHMARK_CAPTURE(Active_Design_Path, Worst_Direct_Order_6, Kind_High_Pass, 6, Approx_Butterworth, -0.1,
                  Active_Controls(true, "30", "1", "10", "100"));
BENCHMARK_CAPTURE(Active_Design_Path, Worst_No_Solution_Order_5, Kind_Low_Pass, 5, Approx_Butterworth, -0.1,
                  Active_Controls(true, "3", "10", "1", "100"));

}  // namespace
