#include <benchmark/benchmark.h>

#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "state/design_state.h"
#include "state/input_readers.h"

namespace {

// The state as a passed check leaves it: limits negated, edges x1000, the
// order estimated; B max as typed kept for the active poles.
DesignState Checked(char type, char kind, int order) {
  DesignState state;
  state.Filter_Type = type;
  state.Filter_Kind = kind;
  state.Approximation = Approx_Chebyshev;
  state.B_Max_Saved = -1;
  state.B_Max = 1;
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

}  // namespace
