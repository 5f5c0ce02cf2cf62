/*
 * Tests the active filter design. Each case builds a DesignState with Active_State, runs
 * Active_Design or Design_Filter with controls for the layout, the gain text and up to three equal
 * values, and then checks the returned Design_Outcome (fault, faulted section, replacement gain
 * text) and the fields written into the state. Parameterised tables cover the clamping of the
 * gain, the refusal of bad equal values, unit scaling, and the cases that need the retry, the
 * section-by-section solver or end with no positive solution. First_Iteration_Converges runs the
 * first Newton iteration alone on a copy, so a test can show that this iteration fails.
 */
#include "engine/design_filter.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "engine/newton.h"
#include "engine/section_model.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

using engine_test::Active_Controls;
using engine_test::Active_State;
using engine_test::Positive_Solution_Within;
using test_names::Approx_Word;
using test_names::Exact;
using test_names::Kind_Word;
using test_names::Layout_Word;

TEST(Active_Design, WorkedExampleOfOrderTwo) {
  // Chebyshev -1 dB, equal C, gain 2: the residuals vanish at x1 = c1 =
  // 0.995668 and x2 = c2/c1 = 0.907021/0.995668 = 0.910967.
  DesignState state = Active_State(Kind_Low_Pass, Approx_Chebyshev, 2, -1);
  const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, "2"));
  EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None);
  EXPECT_FALSE(outcome.Edit_Zesil_Text.has_value());
  EXPECT_FALSE(state.No_Solution);
  // The step count is pinned exactly, so any change to the start point, the tolerance or the step
  // limiting shows up here first.
  EXPECT_EQ(state.Newton_Iter, 4);
  EXPECT_NEAR(state.Active_Coef[1], 0.995668, 1e-6);
  EXPECT_NEAR(state.Active_Coef[2], 0.910967, 1e-6);
  EXPECT_EQ(state.Layout, Layout_Equal_C);
  // The iteration settings left in the state are compared exactly: a tolerance of 1e-8, a largest
  // relative step of 0.5 and a difference step of 0.02.
  EXPECT_EQ(state.Newton_Tol, 1e-8);
  EXPECT_EQ(state.Max_Rel_Step, 0.5);
  EXPECT_EQ(state.Diff_Step, 0.02);
  // Index 0 must read 1 after the design; the unknowns sit at indices 1 and 2.
  EXPECT_EQ(state.Active_Coef[0], 1);
}

// One row of the gain table: the typed text, the gain expected afterwards in R_Source, and the
// text the design returns for the edit, or nullopt when the typed text is kept.
struct Gain_Case {
  const char* name;
  std::string text;
  double gain;
  std::optional<std::string> new_text;
};

// Lets gtest print a failing row by name and by the typed text.
void PrintTo(const Gain_Case& c, std::ostream* os) { *os << c.name << ": gain typed as \"" << c.text << "\""; }

class Gain_Table : public ::testing::TestWithParam<Gain_Case> {};

// The gain is held in [2, 100]. Text that reads below 2, including text with no number (read as 0)
// and a negative number, becomes 2 and returns "2". Text above 100 becomes 100 and returns "100".
// Values inside the range, such as "2,5" read with a comma decimal as 2.5, are kept and return no
// text.
TEST_P(Gain_Table, HeldWithinTwoToHundred) {
  const Gain_Case& c = GetParam();
  DesignState state = Active_State(Kind_Low_Pass, Approx_Butterworth, 2, -3);
  const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, c.text));
  // The design stores the gain in R_Source, so this field holds the gain here, not a resistance.
  EXPECT_EQ(state.R_Source, c.gain);
  EXPECT_EQ(outcome.Edit_Zesil_Text, c.new_text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, Gain_Table, ::testing::Values(
  Gain_Case{"BelowTwo",      "1.5",  2,   "2"},
  Gain_Case{"NoNumber",      "abc",  2,   "2"},   // no number reads as 0
  Gain_Case{"Negative",      "-7",   2,   "2"},
  Gain_Case{"Two",           "2",    2,   std::nullopt},
  Gain_Case{"Comma_Decimal", "2,5",  2.5, std::nullopt},
  Gain_Case{"Hundred",       "100",  100, std::nullopt},
  Gain_Case{"AboveHundred",  "150",  100, "100"}
), test_names::By_Name{});
// clang-format on

struct Refusal_Case {
  const char* name;
  char kind;
  char layout;
  int order;
  const char *v1, *v2, *v3;
  // The expected fault and the 1-based section it is reported against. The FirstOfTwo row has bad
  // values in sections 1 and 2 and expects section 1, so the first bad section is the one
  // reported.
  Equal_Value_Fault fault;
  int section;
};

void PrintTo(const Refusal_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Layout_Word(c.layout) << " N=" << c.order << ", equal values \""
      << c.v1 << "\" \"" << c.v2 << "\" \"" << c.v3 << "\"";
}

class Refusal_Table : public ::testing::TestWithParam<Refusal_Case> {};

// Every field the design writes is preset to 7 and the layout to 'X', so the checks below show
// that a refused value leaves all results as they were.
TEST_P(Refusal_Table, RefusesBeforeTouchingTheResults) {
  const Refusal_Case& c = GetParam();
  DesignState state = Active_State(c.kind, Approx_Chebyshev, c.order, -1);
  state.Proto_G.fill(7);
  state.Active_Coef.fill(7);
  state.Eq_Ratio.fill(7);
  state.R_Load = 7;
  state.R_Source = 7;
  state.Layout = 'X';
  // The gain "1" is below 2 and would otherwise return "2", as in the gain table. The empty
  // Edit_Zesil_Text checked below shows the refusal comes before the gain is clamped.
  const Design_Outcome outcome = Active_Design(state, Active_Controls(c.layout, "1", c.v1, c.v2, c.v3));
  EXPECT_EQ(outcome.Fault, c.fault);
  EXPECT_EQ(outcome.Fault_Section, c.section);
  EXPECT_FALSE(outcome.Edit_Zesil_Text.has_value());
  Real_Array sevens;
  sevens.fill(7);
  EXPECT_EQ(state.Proto_G, sevens);
  EXPECT_EQ(state.Active_Coef, sevens);
  EXPECT_EQ(state.Eq_Ratio, sevens);
  EXPECT_EQ(state.R_Load, 7);
  EXPECT_EQ(state.R_Source, 7);
  EXPECT_EQ(state.Layout, 'X');
  // A refusal is reported only through the fault, never as a design without a solution.
  EXPECT_FALSE(state.No_Solution);
}

// Scales: equal R in kΩ -> x 1e6 / 1000; equal C in nF -> x 1e-6 / 1000.
// 1e306 kΩ = 1e309 Ω overflows; 1e-320 nF underflows to 0;
// 1e-300 nF = 1e-309 F is a subnormal whose reciprocal (high-pass) is
// infinite; 1e150 / 1e-150 is 1e300 and fine, 1e300 / 1e-300 overflows,
// 1e-300 / 1e300 underflows to 0, and for a high-pass a ratio of 1e-310
// has an infinite reciprocal. A section's coefficients scale with up to the
// cube of its ratio: 1e-201 cubed underflows, as does 1e-105, and 1e109 cubed
// has a subnormal reciprocal.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Refusal_Table, ::testing::Values(
  Refusal_Case{"NoNumber1",      Kind_Low_Pass,  Layout_Equal_C, 2, "abc",     "10",     "10",  Equal_Value_Fault::Not_A_Number, 1},
  Refusal_Case{"Zero1",          Kind_Low_Pass,  Layout_Equal_C, 2, "0",       "10",     "10",  Equal_Value_Fault::Not_Positive, 1},
  Refusal_Case{"MinusZero1",     Kind_Low_Pass,  Layout_Equal_R, 3, "-0",      "10",     "10",  Equal_Value_Fault::Not_Positive, 1},
  Refusal_Case{"Negative1",      Kind_High_Pass, Layout_Equal_C, 2, "-5",      "10",     "10",  Equal_Value_Fault::Not_Positive, 1},
  Refusal_Case{"FirstOfTwo",     Kind_Low_Pass,  Layout_Equal_C, 4, "0",       "x",      "10",  Equal_Value_Fault::Not_Positive, 1},
  Refusal_Case{"NoNumber2",      Kind_Low_Pass,  Layout_Equal_C, 4, "10",      "x",      "10",  Equal_Value_Fault::Not_A_Number, 2},
  Refusal_Case{"Negative2",      Kind_Low_Pass,  Layout_Equal_R, 5, "10",      "-1",     "10",  Equal_Value_Fault::Not_Positive, 2},
  Refusal_Case{"HighPassZero2",  Kind_High_Pass, Layout_Equal_C, 4, "10",      "0",      "10",  Equal_Value_Fault::Not_Positive, 2},
  Refusal_Case{"NoNumber3",      Kind_Low_Pass,  Layout_Equal_C, 6, "10",      "10",     "???", Equal_Value_Fault::Not_A_Number, 3},
  Refusal_Case{"HighPassZero3",  Kind_High_Pass, Layout_Equal_R, 6, "10",      "10",     "0",   Equal_Value_Fault::Not_Positive, 3},
  Refusal_Case{"Overflow1",      Kind_Low_Pass,  Layout_Equal_R, 2, "1e306",   "10",     "10",  Equal_Value_Fault::Out_Of_Range, 1},
  Refusal_Case{"Underflow1",     Kind_Low_Pass,  Layout_Equal_C, 2, "1e-320",  "10",     "10",  Equal_Value_Fault::Out_Of_Range, 1},
  Refusal_Case{"Reciprocal1",    Kind_High_Pass, Layout_Equal_C, 2, "1e-300",  "10",     "10",  Equal_Value_Fault::Out_Of_Range, 1},
  Refusal_Case{"RatioOverflow",  Kind_Low_Pass,  Layout_Equal_R, 4, "1e-300",  "1e300",  "10",  Equal_Value_Fault::Out_Of_Range, 2},
  Refusal_Case{"RatioUnderflow", Kind_Low_Pass,  Layout_Equal_R, 6, "1e300",   "1e300",  "1e-300", Equal_Value_Fault::Out_Of_Range, 3},
  Refusal_Case{"RatioReciprocal",Kind_High_Pass, Layout_Equal_R, 4, "1e10",    "1e-300", "10",  Equal_Value_Fault::Out_Of_Range, 2},
  Refusal_Case{"RatioCubeLow",   Kind_Low_Pass,  Layout_Equal_C, 4, "10",      "1e-200", "10",  Equal_Value_Fault::Out_Of_Range, 2},
  Refusal_Case{"RatioCubeHigh",  Kind_High_Pass, Layout_Equal_C, 5, "10",      "1e110",  "10",  Equal_Value_Fault::Out_Of_Range, 2},
  Refusal_Case{"RatioCube3",     Kind_Low_Pass,  Layout_Equal_R, 6, "10",      "10",     "1e-104", Equal_Value_Fault::Out_Of_Range, 3}
), test_names::By_Name{});
// clang-format on

// Ratios whose cubes stay normal doubles are designed, from the iteration or
// section by section.
TEST(Active_Design, WidelySpreadRatiosWithinTheCubeLimitAreDesigned) {
  // With v1 = 10 the ratios run from 1e-100 to 1e100. Their cubes, 1e-300 and 1e300, are still
  // normal doubles, unlike the 1e-200 and 1e110 rows of the refusal table.
  for (const char* v2 : {"1e-99", "1e-50", "1e50", "1e101"}) {
    for (int order : {4, 5}) {
      DesignState state = Active_State(Kind_Low_Pass, Approx_Chebyshev, order, -1);
      const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, "2", "10", v2));
      EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None) << v2 << " N=" << order;
      EXPECT_FALSE(state.No_Solution) << v2 << " N=" << order;
    }
  }
}

// Only the equal values of sections the order has are checked. The "x" in section 2 is never read
// at orders 2 and 3, and the "-0" in section 3 is accepted at orders up to 5, though it would be
// refused where the value is used.
TEST(Active_Design, EditsBeyondTheSectionsAreNeverRefused) {
  // Orders 2 and 3 do not read sections 2 and 3; orders 4 and 5 read section
  // 3 but do not use it.
  for (int order : {2, 3, 4, 5}) {
    DesignState state = Active_State(Kind_High_Pass, Approx_Butterworth, order, -3);
    // Presetting 7 shows whether the design writes Eq_Ratio[2] and [3] at all.
    state.Eq_Ratio.fill(7);
    const std::string v2 = order <= 3 ? "x" : "20";
    const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, "3", "10", v2, "-0"));
    EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None) << order;
    EXPECT_FALSE(state.No_Solution) << order;
    if (order <= 3) {
      EXPECT_EQ(state.Eq_Ratio[2], 7);
      EXPECT_EQ(state.Eq_Ratio[3], 7);
    } else {
      EXPECT_EQ(state.Eq_Ratio[2], 0.5) << "high-pass: 1 / (20 / 10)";
      EXPECT_EQ(state.Eq_Ratio[3], -0.0) << "read as typed, not normalised";
    }
  }
}

// Order 4 has two sections, so a readable and an unreadable third value must give exactly the same
// coefficients.
TEST(Active_Design, UnusedThirdEditDoesNotChangeOrderFour) {
  DesignState a = Active_State(Kind_Low_Pass, Approx_Chebyshev, 4, -1);
  // b is a copy of a, so the two runs differ only in the third equal value.
  DesignState b = a;
  (void)Active_Design(a, Active_Controls(Layout_Equal_R, "3", "10", "20", "5"));
  (void)Active_Design(b, Active_Controls(Layout_Equal_R, "3", "10", "20", "abc"));
  EXPECT_FALSE(a.No_Solution);
  EXPECT_EQ(a.Active_Coef, b.Active_Coef);
}

// A zero equal value in the last section (section 2 for orders 4 and 5, section 3 for order 6) of
// a low-pass passes the checks. Zero is refused for section 1 and for the high-pass sections in
// the refusal table. The Newton solver then meets a singular matrix and reports no solution.
TEST(Active_Design, ZeroLowPassSectionRemovesItsUnknowns) {
  // With e = 0 the section's x3, x4 vanish from the cascade: their Jacobian
  // columns are zero and the matrix is singular.
  for (int order : {4, 5, 6}) {
    const std::string v2 = order == 6 ? "10" : "0";
    DesignState state = Active_State(Kind_Low_Pass, Approx_Chebyshev, order, -1);
    const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, "2", "10", v2, "0"));
    EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None) << order;
    EXPECT_TRUE(state.No_Solution) << order;
    EXPECT_EQ(state.Singular_Flag, 1) << order;
  }
}

TEST(Active_Design, RatiosThatOverflowTheCascadeAreRefusedNotDesigned) {
  // A ratio of 1e300 is finite, but e²·q1·q2 is not: no NaN may pass as a
  // solution, and no "no solution" stands for a section that exists.
  DesignState state = Active_State(Kind_Low_Pass, Approx_Chebyshev, 4, -1);
  // v1 = 1e-150 and v2 = 1e150 give a finite ratio of 1e300 for section 2, and the fault is
  // reported against that section.
  const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_R, "2", "1e-150", "1e150"));
  EXPECT_EQ(outcome.Fault, Equal_Value_Fault::Out_Of_Range);
  EXPECT_EQ(outcome.Fault_Section, 2);
  EXPECT_FALSE(state.No_Solution);
}

// One row of the scale table: the capacitor unit, the expected R_Load (the first equal value in SI
// units, its reciprocal for a high-pass) and the expected Eq_Ratio[2].
struct Scale_Case {
  const char* name;
  char kind;
  char layout;
  const char* cap_unit;
  double r_load;
  double ratio2;
};

void PrintTo(const Scale_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Layout_Word(c.layout) << ", capacitors in " << c.cap_unit;
}

class Scale_Table : public ::testing::TestWithParam<Scale_Case> {};

// Order 4 reads the two equal values 10 and 30, so section 1 has the ratio 1 and section 2 has 30
// / 10 = 3, or 1/3 for a high-pass.
TEST_P(Scale_Table, FirstValueInSiUnitsAndRatios) {
  const Scale_Case& c = GetParam();
  DesignState state = Active_State(c.kind, Approx_Butterworth, 4, -3);
  // The unit must be set before the design, which reads it for the scaling. Per the rows below, nF
  // pairs resistances with kΩ and µF pairs them with MΩ.
  state.Cap_Unit = c.cap_unit;
  (void)Active_Design(state, Active_Controls(c.layout, "2", "10", "30"));
  EXPECT_DOUBLE_EQ(state.R_Load, c.r_load);
  EXPECT_EQ(state.Eq_Ratio[1], 1);
  EXPECT_DOUBLE_EQ(state.Eq_Ratio[2], c.ratio2);
}

// 10 kΩ = 1e4 Ω, 10 MΩ = 1e7 Ω, 10 nF = 1e-8 F, 10 µF = 1e-5 F; a high-pass
// holds reciprocals; 30 / 10 = 3.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, Scale_Table, ::testing::Values(
  Scale_Case{"LowPass_EqualR_nF",  Kind_Low_Pass,  Layout_Equal_R, "nF",       1e4,  3},
  Scale_Case{"LowPass_EqualR_uF",  Kind_Low_Pass,  Layout_Equal_R, "\u00b5F",  1e7,  3},
  Scale_Case{"LowPass_EqualC_nF",  Kind_Low_Pass,  Layout_Equal_C, "nF",       1e-8, 3},
  Scale_Case{"LowPass_EqualC_uF",  Kind_Low_Pass,  Layout_Equal_C, "\u00b5F",  1e-5, 3},
  Scale_Case{"HighPass_EqualC_nF", Kind_High_Pass, Layout_Equal_C, "nF",       1e8,  1.0 / 3},
  Scale_Case{"HighPass_EqualR_uF", Kind_High_Pass, Layout_Equal_R, "\u00b5F",  1e-7, 1.0 / 3}
), test_names::By_Name{});
// clang-format on

TEST(Active_Design, HighPassEqualCReachesLowPassEqualRUnknowns) {
  // Orders 2 and 3 have one section, so the first equal value (22 against 10) only scales the
  // design. A high-pass in equal C and a low-pass in equal R must then reach exactly the same
  // unknowns.
  for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
    for (int order : {2, 3}) {
      DesignState hp = Active_State(Kind_High_Pass, approx, order, -0.5);
      DesignState lp = Active_State(Kind_Low_Pass, approx, order, -0.5);
      (void)Active_Design(hp, Active_Controls(Layout_Equal_C, "4", "22"));
      (void)Active_Design(lp, Active_Controls(Layout_Equal_R, "4", "10"));
      EXPECT_FALSE(lp.No_Solution);
      EXPECT_EQ(hp.Active_Coef, lp.Active_Coef) << approx << order;
    }
  }
}

// The iteration as the design runs it first, without the retry: residuals
// of the all-ones point, start at i - 0.5, at most 100 counted steps.
bool First_Iteration_Converges(DesignState state) {
  const int n = state.Order;
  Fill_Vector(state.Active_Coef, static_cast<std::uint8_t>(n), 1);
  Section_Residuals(state, state.R_Source);
  for (int i = 1; i <= n; ++i) state.Active_Coef[i] = i - 0.5;
  // The counter is reset so that the limit of 100 counts only the steps from this start point.
  state.Newton_Iter = 0;
  do {
    Newton_Step(state, state.Aux_Value);
  } while (state.Newton_Iter <= 100 && state.Aux_Value > state.Newton_Tol && state.Singular_Flag == 0);
  // A run that stops at step 101 or on a singular matrix counts as failed, even if its last
  // residual was small.
  return state.Newton_Iter <= 100 && state.Singular_Flag == 0;
}

struct Retry_Case {
  const char* name;
  char approx;
  double b_db;
  char kind;
  char layout;
  int order;
  const char* gain;
  const char *v1, *v2, *v3;
};

void PrintTo(const Retry_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Approx_Word(c.approx) << " " << Exact(c.b_db) << " dB, "
      << Layout_Word(c.layout) << " N=" << c.order << ", gain " << c.gain << ", equal values " << c.v1 << " " << c.v2
      << " " << c.v3;
}

class Retry_Table : public ::testing::TestWithParam<Retry_Case> {};

// The first iteration fails on the state the design left behind, yet a positive solution is found,
// so the retry or the direct solver must have produced it.
TEST_P(Retry_Table, SolvedWhereTheFirstIterationFails) {
  const Retry_Case& c = GetParam();
  DesignState state = Active_State(c.kind, c.approx, c.order, c.b_db);
  (void)Active_Design(state, Active_Controls(c.layout, c.gain, c.v1, c.v2, c.v3));
  // This runs after the design because it uses the gain in R_Source and the tolerance that the
  // design left in the state. It resets the coefficients itself.
  EXPECT_FALSE(First_Iteration_Converges(state));
  EXPECT_FALSE(state.No_Solution);
  EXPECT_TRUE(Positive_Solution_Within(state, 1e-9)) << c.name;
}

// Cases found by a sweep over orders, gains and equal values in which the
// first iteration runs out of steps or meets a singular matrix.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Retry_Table, ::testing::Values(
  Retry_Case{"Order6Gain10Unequal", Approx_Chebyshev,   -0.1, Kind_Low_Pass,  Layout_Equal_C, 6, "10", "10", "3", "30"},
  Retry_Case{"Order6Gain10Equal",   Approx_Chebyshev,   -1,   Kind_Low_Pass,  Layout_Equal_C, 6, "10", "10", "10", "10"},
  Retry_Case{"Order5Gain2",         Approx_Chebyshev,   -1,   Kind_Low_Pass,  Layout_Equal_C, 5, "2",  "10", "3", "30"},
  Retry_Case{"Order4Gain10",        Approx_Chebyshev,   -1,   Kind_Low_Pass,  Layout_Equal_C, 4, "10", "10", "10", "10"},
  Retry_Case{"ButterOrder6",        Approx_Butterworth, -1,   Kind_Low_Pass,  Layout_Equal_C, 6, "10", "10", "10", "10"},
  Retry_Case{"HighPassOrder4",      Approx_Chebyshev,   -1,   Kind_High_Pass, Layout_Equal_R, 4, "10", "1",  "2", "3"}
), test_names::By_Name{});
// clang-format on

struct Direct_Case {
  const char* name;
  int order;
  double b_db;
};

void PrintTo(const Direct_Case& c, std::ostream* os) {
  *os << c.name << ": N=" << c.order << ", " << Exact(c.b_db) << " dB";
}

class Direct_Table : public ::testing::TestWithParam<Direct_Case> {};

TEST_P(Direct_Table, SolvedSectionBySectionWhereBothIterationsFail) {
  // Low-pass, Chebyshev, equal C, gain 2, equal values 10 / 3 / 30: both
  // iterations drift onto the pivot limit with x2 near 1e4 .. 1e5, yet each
  // section has its one positive solution.
  const Direct_Case& c = GetParam();
  DesignState state = Active_State(Kind_Low_Pass, Approx_Chebyshev, c.order, c.b_db);
  const Design_Outcome outcome = Active_Design(state, Active_Controls(Layout_Equal_C, "2", "10", "3", "30"));
  EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None);
  // Neither Newton path converges on its own here.
  EXPECT_EQ(engine_test::Iterations_Alone(state).path, engine_test::Iteration_Path::Neither);
  EXPECT_FALSE(state.No_Solution);
  // A step count of 0 shows that the section-by-section solver supplied the result.
  EXPECT_EQ(state.Newton_Iter, 0) << "no Newton step gave the values";
  EXPECT_TRUE(Positive_Solution_Within(state, 1e-9)) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Direct_Table, ::testing::Values(
  Direct_Case{"Order5Minus3dB",  5, -3},
  Direct_Case{"Order5Minus60dB", 5, -60},
  Direct_Case{"Order6Minus3dB",  6, -3},
  Direct_Case{"Order6Minus60dB", 6, -60}
), test_names::By_Name{});
// clang-format on

struct No_Solution_Case {
  const char* name;
  char kind;
  char layout;
  char approx;
  int order;
  const char* gain;
};

void PrintTo(const No_Solution_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Approx_Word(c.approx) << " " << Layout_Word(c.layout)
      << " N=" << c.order << ", gain " << c.gain;
}

class No_Solution_Table : public ::testing::TestWithParam<No_Solution_Case> {};

TEST_P(No_Solution_Table, ThirdOrderSectionWithoutPositiveSolution) {
  // Equal C of a low-pass and equal R of a high-pass use the same formulas;
  // with A >= 3 their third-order section has no positive solution (for
  // A = 3 it would need t2² >= 8·t1·t3, which no Butterworth or Chebyshev
  // target meets).
  const No_Solution_Case& c = GetParam();
  DesignState state = Active_State(c.kind, c.approx, c.order, -1);
  // The gains in the table are 3 and 10, both at or above the bound named above.
  const Design_Outcome outcome = Active_Design(state, Active_Controls(c.layout, c.gain, "10", "3", "30"));
  EXPECT_EQ(outcome.Fault, Equal_Value_Fault::None);
  EXPECT_TRUE(state.No_Solution);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, No_Solution_Table, ::testing::Values(
  No_Solution_Case{"LowPassOrder3Gain3",   Kind_Low_Pass,  Layout_Equal_C, Approx_Chebyshev,   3, "3"},
  No_Solution_Case{"LowPassOrder3Gain10",  Kind_Low_Pass,  Layout_Equal_C, Approx_Butterworth, 3, "10"},
  No_Solution_Case{"LowPassOrder5Gain3",   Kind_Low_Pass,  Layout_Equal_C, Approx_Butterworth, 5, "3"},
  No_Solution_Case{"LowPassOrder5Gain10",  Kind_Low_Pass,  Layout_Equal_C, Approx_Chebyshev,   5, "10"},
  No_Solution_Case{"HighPassOrder3Gain3",  Kind_High_Pass, Layout_Equal_R, Approx_Butterworth, 3, "3"},
  No_Solution_Case{"HighPassOrder3Gain10", Kind_High_Pass, Layout_Equal_R, Approx_Chebyshev,   3, "10"},
  No_Solution_Case{"HighPassOrder5Gain3",  Kind_High_Pass, Layout_Equal_R, Approx_Chebyshev,   5, "3"},
  No_Solution_Case{"HighPassOrder5Gain10", Kind_High_Pass, Layout_Equal_R, Approx_Butterworth, 5, "10"}
), test_names::By_Name{});
// clang-format on

TEST(Active_Design, ConvergedDesignsReproduceTheirTarget) {
  // The loops give 5 orders × 2 × 2 × 2 × 3 gains × 2 spreads = 240 designs.
  int designs = 0, converged = 0;
  for (int order = 2; order <= 6; ++order) {
    for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
      for (char layout : {Layout_Equal_C, Layout_Equal_R}) {
        for (char kind : {Kind_Low_Pass, Kind_High_Pass}) {
          for (const char* gain : {"2", "3", "10"}) {
            for (const char* v2 : {"10", "3"}) {
              DesignState state = Active_State(kind, approx, order, -1);
              const Design_Outcome outcome = Active_Design(state, Active_Controls(layout, gain, "10", v2, "30"));
              ASSERT_EQ(outcome.Fault, Equal_Value_Fault::None);
              ++designs;
              if (state.No_Solution) continue;
              ++converged;
              EXPECT_TRUE(Positive_Solution_Within(state, 1e-9))
                  << "N " << order << approx << layout << kind << " A " << gain << " v2 " << v2;
            }
          }
        }
      }
    }
  }
  std::cout << "[ converged ] " << converged << " of " << designs << " active designs\n";
  // With integer arithmetic, 240 * 3 / 4 = 180, so at least 181 designs must converge.
  EXPECT_GT(converged, designs * 3 / 4);
}

// Design_Filter chooses a passive or an active design from the approximation and filter-type
// codes, and does nothing when neither code is known.
TEST(Design_Filter, DispatchesByApproximationAndRealisation) {
  // Passive: the prototype stays in Proto_G (g1 of Chebyshev 1 dB, N = 3).
  DesignState passive = engine_test::Checked_State(Kind_Low_Pass, Approx_Chebyshev, 1, 20, 1, 2);
  passive.B_Max = engine_test::Ratio_Of_Db(1);
  passive.Order = 3;
  // A sentinel in index 0: the passive design must leave it alone.
  passive.Proto_G[0] = 5;
  const Design_Outcome none = Design_Filter(passive, Design_Controls{});
  EXPECT_EQ(none.Fault, Equal_Value_Fault::None);
  EXPECT_NEAR(passive.Proto_G[1], 2.0236, 5e-5);
  EXPECT_EQ(passive.Proto_G[0], 5);
  EXPECT_EQ(passive.R_Load, 50);

  // Active: the polynomial replaces the prototype, c0 = 1.
  DesignState active = Active_State(Kind_Low_Pass, Approx_Chebyshev, 3, -1);
  active.B_Max = engine_test::Ratio_Of_Db(1);
  // The gain "150" is clamped through Design_Filter too, and "100" is returned as the new text.
  const Design_Outcome outcome = Design_Filter(active, Active_Controls(Layout_Equal_C, "150"));
  EXPECT_EQ(outcome.Edit_Zesil_Text, "100");
  EXPECT_EQ(active.Proto_G[0], 1);
  EXPECT_NEAR(active.Proto_G[1], 2.520644, 1e-6);
  // Only coefficients up to the order are filled, so index 4 of a third-order design is 0.
  EXPECT_EQ(active.Proto_G[4], 0);

  // Neither code known: nothing is designed.
  DesignState unknown = passive;
  // Unknown codes for both fields: Proto_G, preset to 3, must come back unchanged.
  unknown.Approximation = 'X';
  unknown.Filter_Type = 'X';
  unknown.Proto_G.fill(3);
  (void)Design_Filter(unknown, Design_Controls{});
  EXPECT_EQ(unknown.Proto_G[1], 3);
}

}  // namespace
