// Inputs that pass the input check and still would divide by zero or leave
// the range of a double: the estimate and the active design refuse them, and
// take what lies just inside.

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <string>

#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

using engine_test::Checked_State;

// Hz per internal unit (the typed unit times 1000): Hz 1e-3, kHz 1, MHz 1e3.
double Internal_Of_Angular(double omega, const std::string& unit) {
  const double hz_per_unit = unit == "Hz" ? 1e-3 : unit == "MHz" ? 1e3 : 1;
  return omega / (2 * std::numbers::pi * hz_per_unit);
}

struct Range_Case {
  const char* name;
  char kind;
  const char* unit;
  double w1, w2, w3, w4;  // the edges as angular frequencies, rad/s
  Estimate_Fault fault;
};

void PrintTo(const Range_Case& c, std::ostream* os) {
  using test_names::Exact;
  *os << c.name << ": " << test_names::Kind_Word(c.kind) << ", unit " << c.unit << ", edges " << Exact(c.w1) << " "
      << Exact(c.w2) << " " << Exact(c.w3) << " " << Exact(c.w4) << " rad/s";
}

class Estimate_Range : public ::testing::TestWithParam<Range_Case> {};

TEST_P(Estimate_Range, AngularFrequenciesWithinOneE100) {
  const Range_Case& c = GetParam();
  DesignState state = Checked_State(c.kind, Approx_Chebyshev, 1, 20, 1, 2);
  state.Freq_Unit = c.unit;
  state.F1 = Internal_Of_Angular(c.w1, c.unit);
  state.F2 = Internal_Of_Angular(c.w2, c.unit);
  state.F3 = Internal_Of_Angular(c.w3, c.unit);
  state.F4 = Internal_Of_Angular(c.w4, c.unit);
  const Order_Estimate estimate = Estimate_Order(state, Approx_Chebyshev, c.kind);
  EXPECT_EQ(estimate.Fault, c.fault);
  if (c.fault == Estimate_Fault::None) {
    EXPECT_GE(estimate.Order, 2);
  }
}

// Every edge, and the band width of a band kind, must lie within 1e-100 ..
// 1e100 rad/s. The top of the range in Hz is 1.4e102 internal units and its
// bottom in MHz 1.6e-104, so the unit's factor must multiply, not divide.
// Band-pass 2, 3, 5, 9 (x 1e±100): f4 moves down to the mirror of f1, 7.5.
// Narrow pass band: 1, 2, 2.01, 4 (x 1e-99) has the width 1e-101; with
// f3 = 2.2 it is 2e-100 (f1 moves up to 4.4 / 4 = 1.1). Band-stop 1, 1.001,
// 1.002, 1.003 (x 1e-99): f1 moves up a little and the pass band edges
// stay about 3e-102 apart.
// clang-format off
const Range_Case Range_Cases[] = {
  {"LowPassAtTheTopInHz",         Kind_Low_Pass,  "Hz",  0.5e100,  0.9e100,  0,        0,        Estimate_Fault::None},
  {"LowPassAtTheBottomInMHz",     Kind_Low_Pass,  "MHz", 1.1e-100, 2e-100,   0,        0,        Estimate_Fault::None},
  {"UpperEdgeAboveTheRange",      Kind_High_Pass, "kHz", 0.5e100,  1.1e100,  0,        0,        Estimate_Fault::Out_Of_Range},
  {"LowerEdgeBelowTheRange",      Kind_Low_Pass,  "MHz", 0.9e-100, 2e-100,   0,        0,        Estimate_Fault::Out_Of_Range},
  {"BandPassAtTheTopInHz",        Kind_Band_Pass, "Hz",  0.2e100,  0.3e100,  0.5e100,  0.9e100,  Estimate_Fault::None},
  {"BandStopAtTheTopInHz",        Kind_Band_Stop, "Hz",  0.2e100,  0.3e100,  0.5e100,  0.9e100,  Estimate_Fault::None},
  {"BandPassAtTheBottomInMHz",    Kind_Band_Pass, "MHz", 2e-100,   3e-100,   5e-100,   9e-100,   Estimate_Fault::None},
  {"NarrowPassBandBelowTheRange", Kind_Band_Pass, "kHz", 1e-99,    2e-99,    2.01e-99, 4e-99,    Estimate_Fault::Out_Of_Range},
  {"NarrowPassBandInside",        Kind_Band_Pass, "kHz", 1e-99,    2e-99,    2.2e-99,  4e-99,    Estimate_Fault::None},
  {"NarrowBandStopBelowTheRange", Kind_Band_Stop, "kHz", 1e-99,    1.001e-99, 1.002e-99, 1.003e-99, Estimate_Fault::Out_Of_Range},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Edges, Estimate_Range, ::testing::ValuesIn(Range_Cases),
                         test_names::By_Name{});

// Band edges as the input check leaves them (kHz, x 1000), where rounding
// in the symmetry step makes the selectivity come out a hair above 1 or
// infinite although the edges meet.
struct Meeting_Case {
  const char* name;
  char kind;
  double f1, f2, f3, f4;
  Estimate_Fault fault;
};

void PrintTo(const Meeting_Case& c, std::ostream* os) {
  using test_names::Exact;
  *os << c.name << ": " << test_names::Kind_Word(c.kind) << ", " << Exact(c.f1) << " " << Exact(c.f2) << " "
      << Exact(c.f3) << " " << Exact(c.f4) << " kHz";
}

class Meeting_Edges : public ::testing::TestWithParam<Meeting_Case> {};

TEST_P(Meeting_Edges, RefusedWhateverTheRoundingGives) {
  const Meeting_Case& c = GetParam();
  for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
    DesignState state = Checked_State(c.kind, approx, 1, 20, c.f1, c.f2, c.f3, c.f4);
    const Order_Estimate estimate = Estimate_Order(state, approx, c.kind);
    EXPECT_EQ(estimate.Fault, c.fault) << approx;
    EXPECT_EQ(estimate.Order, 0) << approx;
  }
}

// EqualLowerEdges: f1 = f2 = 1.07 (both read back as 1.07 by the check):
// the mirror of f1, 8140·1070 / 1070, rounds to one ulp above f3 = 8140,
// so f4 moves there, f3 < f4, and the selectivity is 1 + 2^-52.
// MirrorOntoF3: f2 one ulp of f1 above it; the mirror of f1 rounds onto f3
// itself, f4 moves there, and the band-pass selectivity comes out as 1.115,
// the band-stop one as 1 + 1e-14.
// ZeroWidthStopBand: f3 one ulp above f2 = 1.15; after the symmetry step
// f1·f4 rounds to f3², so the band-stop selectivity f3·B / (f3² - f1·f4)
// divides by zero.
// clang-format off
const Meeting_Case Meeting_Cases[] = {
  {"EqualLowerEdgesBandPass", Kind_Band_Pass, 1.07, 1.07, 8.14, 8.35, Estimate_Fault::Equal_Edges},
  {"EqualLowerEdgesBandStop", Kind_Band_Stop, 1.07, 1.07, 8.14, 8.35, Estimate_Fault::Equal_Edges},
  {"MirrorOntoF3BandPass",    Kind_Band_Pass, 6617226175199622, 6617226175199623, 6617226175199628, 6617877355853234,
                              Estimate_Fault::Equal_Edges},
  {"MirrorOntoF3BandStop",    Kind_Band_Stop, 6720998133289124, 6720998133289125, 6771640894809788, 6771640894809798,
                              Estimate_Fault::Equal_Edges},
  {"ZeroWidthStopBand",       Kind_Band_Stop, 1.14, 1.15, 1.1500000000000001, 2.3000000000000003,
                              Estimate_Fault::Out_Of_Range},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rounding, Meeting_Edges, ::testing::ValuesIn(Meeting_Cases),
                         test_names::By_Name{});

TEST(Estimate_Order, RoundingLeavesTheMeetingEdgesAboveOne) {
  // The premises of the table above, in the state the estimate leaves.
  DesignState state = Checked_State(Kind_Band_Pass, Approx_Chebyshev, 1, 20, 1.07, 1.07, 8.14, 8.35);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Pass);
  EXPECT_EQ(state.F1, state.F2);
  EXPECT_GT(state.F4, state.F3);
  EXPECT_GT(state.Sel_Ratio, 1);

  for (const Meeting_Case& c : {Meeting_Cases[2], Meeting_Cases[3]}) {
    state = Checked_State(c.kind, Approx_Chebyshev, 1, 20, c.f1, c.f2, c.f3, c.f4);
    (void)Estimate_Order(state, Approx_Chebyshev, c.kind);
    EXPECT_LT(state.F1, state.F2) << c.name;
    EXPECT_EQ(state.F4, state.F3) << c.name;
    EXPECT_GT(state.Sel_Ratio, 1) << c.name;
  }

  state = Checked_State(Kind_Band_Stop, Approx_Chebyshev, 1, 20, 1.14, 1.15, 1.1500000000000001, 2.3000000000000003);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Stop);
  EXPECT_LT(state.F1, state.F2);
  EXPECT_LT(state.F3, state.F4);
  EXPECT_EQ(state.F3 * state.F3, state.F0_Square);
}

TEST(Estimate_Order, EdgeTypedOnTheMirrorStaysWhereItIs) {
  // 1.01 · 1.41 = 1.4241: f4 lies exactly on the mirror of f1 = 1, so f4 is
  // set to its own value and f1 stays, although the mirror of f4,
  // 1010 · 1410 / 1424.1, rounds to 1000.0000000000001.
  DesignState state = Checked_State(Kind_Band_Stop, Approx_Chebyshev, 1, 20, 1, 1.01, 1.41, 1.4241);
  ASSERT_EQ(state.F3 * state.F2 / state.F1, state.F4);
  ASSERT_NE(state.F3 * state.F2 / state.F4, state.F1);
  (void)Estimate_Order(state, Approx_Chebyshev, Kind_Band_Stop);
  EXPECT_EQ(state.F1, 1000);
  EXPECT_EQ(state.F4, 1.4241 * 1000);
}

TEST(Active_Design, RatioWhoseCubeHasNoNormalReciprocalIsRefused) {
  // 4e103 / 10: the cube 6.4e307 is a normal double, its reciprocal
  // 1.6e-308 is not (the least normal is 2.2e-308). 3.5e102 cubed is
  // 4.3e307, whose reciprocal 2.3e-308 is still normal.
  for (int order : {4, 5, 6}) {
    for (char kind : {Kind_Low_Pass, Kind_High_Pass}) {
      DesignState state = engine_test::Active_State(kind, Approx_Chebyshev, order, -1);
      Design_Outcome outcome =
          Active_Design(state, engine_test::Active_Controls(Layout_Equal_C, "2", "10", "4e103", "10"));
      EXPECT_EQ(outcome.Fault, Equal_Value_Fault::Out_Of_Range) << order << kind;
      EXPECT_EQ(outcome.Fault_Section, 2) << order << kind;
      outcome = Active_Design(state, engine_test::Active_Controls(Layout_Equal_C, "2", "10", "3.5e103", "10"));
      EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None) << order << kind;
    }
  }
}

}  // namespace
