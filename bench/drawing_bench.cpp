// The drawing of one START for the largest pictures, beside Clear_Image
// alone, so that the cost of the diagram over the clearing reads off one run.
// Glyphs are left out (no text painter): they come from the window's font
// engine, not from the surface.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "render/schematic.h"
#include "render/symbols.h"

namespace {

// Butterworth prototype of order n: g_k = 2·sin((2k − 1)π / 2n).
DesignState Passive_Order9(char kind, char layout) {
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Filter_Kind = kind;
  state.Layout = layout;
  state.Order = 9;
  for (int k = 1; k <= 9; ++k) state.Proto_G[k] = 2 * std::sin((2 * k - 1) * std::numbers::pi / 18);
  state.R_Source = 50;
  state.R_Load = 50;
  state.Freq_Unit = "kHz";
  state.F0_Square = 2e6;
  state.Bandwidth = 1000;
  return state;
}

DesignState Active_Order6(char kind) {
  DesignState state;
  state.Filter_Type = Type_Active;
  state.Filter_Kind = kind;
  state.Layout = Layout_Equal_C;
  state.Order = 6;
  state.Sections = 3;
  state.R_Load = kind == Kind_High_Pass ? 1e8 : 1e-8;
  state.F_Ref = 1000;
  state.Freq_Unit = "kHz";
  for (int i = 1; i <= 6; ++i) state.Active_Coef[i] = 0.5 + 0.25 * i;
  state.Eq_Ratio[1] = 1;
  state.Eq_Ratio[2] = 2;
  state.Eq_Ratio[3] = 0.5;
  return state;
}

void BM_Clear_Image(benchmark::State& run) {
  Surface surface;
  for (auto _ : run) {
    Clear_Image(surface);
    benchmark::DoNotOptimize(surface.Screen_Pixels().data());
  }
}
BENCHMARK(BM_Clear_Image);

void Start_Passive(benchmark::State& run, char kind, char layout) {
  Surface surface;
  DesignState state = Passive_Order9(kind, layout);
  for (auto _ : run) {
    Clear_Image(surface);
    surface.Pen.Color = Colour_Black;
    benchmark::DoNotOptimize(Draw_Passive_Schema(surface, state, "50.00"));
    benchmark::DoNotOptimize(surface.Screen_Pixels().data());
  }
}
BENCHMARK_CAPTURE(Start_Passive, BandPass9_T, Kind_Band_Pass, Layout_T);
BENCHMARK_CAPTURE(Start_Passive, BandPass9_Pi, Kind_Band_Pass, Layout_Pi);
BENCHMARK_CAPTURE(Start_Passive, BandStop9_T, Kind_Band_Stop, Layout_T);
BENCHMARK_CAPTURE(Start_Passive, BandStop9_Pi, Kind_Band_Stop, Layout_Pi);

void Start_Active(benchmark::State& run, char kind) {
  Surface surface;
  DesignState state = Active_Order6(kind);
  for (auto _ : run) {
    Clear_Image(surface);
    surface.Pen.Color = Colour_Black;
    benchmark::DoNotOptimize(Draw_Active_Schema(surface, state, "2.00"));
    benchmark::DoNotOptimize(surface.Screen_Pixels().data());
  }
}
BENCHMARK_CAPTURE(Start_Active, LowPass6, Kind_Low_Pass);
BENCHMARK_CAPTURE(Start_Active, HighPass6, Kind_High_Pass);

}  // namespace
