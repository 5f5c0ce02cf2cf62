#include "engine/direct_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/active_target.h"
#include "engine/section_model.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

using engine_test::Active_State;
using engine_test::Target_State;

using engine_test::S1_Second;

// The third-order section's coefficients written out apart from the engine's
// helpers.
struct Third_Coefs {
  double t1, t2, t3;
};

Third_Coefs Third(char set, double a, double b, double c, double gain) {
  if (set == Layout_Equal_C)
    return {a + (2 - gain) * b + (3 - gain) * c, (2 - gain) * b * c + 2 * a * c + a * b, a * b * c};
  return {3 * a + 2 * (1 - gain) * b + c, (1 - gain) * b * c + 2 * a * (b + c), a * b * c};
}

TEST(Solve_Second_Order_Section, ClosedFormReproducesTheSection) {
  // A pole pair of a Chebyshev -1 dB order 6 (the one nearest the imaginary
  // axis, Q about 6.5) and a well damped one, scaled by 1/30 .. 100.
  for (char set : {Layout_Equal_C, Layout_Equal_R}) {
    for (double gain : {2.0, 2.5, 3.0, 10.0, 100.0}) {
      for (const auto& [d, q] :
           {std::pair{0.1533, 1.0059}, std::pair{1.4, 0.6}, std::pair{30.0, 1e3}, std::pair{1e-2, 1e-4}}) {
        double a = 0, b = 0;
        ASSERT_TRUE(Solve_Second_Order_Section(set, gain, d, q, a, b)) << set << gain << " " << d;
        EXPECT_GT(a, 0);
        EXPECT_GT(b, 0);
        EXPECT_NEAR(S1_Second(set, a, b, gain), d, 1e-12 * d) << set << gain << " " << d;
        EXPECT_NEAR(a * b, q, 1e-14 * q) << set << gain << " " << d;
      }
    }
  }
}

TEST(Solve_Second_Order_Section, GainTwoOfTheCSetGivesADirectly) {
  // d = a + 0·b: a = d, b = q / d, as in the worked example of order 2.
  double a = 0, b = 0;
  ASSERT_TRUE(Solve_Second_Order_Section(Layout_Equal_C, 2, 0.995668, 0.907021, a, b));
  EXPECT_EQ(a, 0.995668);
  EXPECT_DOUBLE_EQ(b, 0.907021 / 0.995668);
}

TEST(Solve_Second_Order_Section, RefusesWhatHasNoPositiveSolution) {
  double a = 7, b = 7;
  EXPECT_FALSE(Solve_Second_Order_Section(Layout_Equal_C, 2, -1, 1, a, b)) << "A = 2 needs d > 0";
  EXPECT_FALSE(Solve_Second_Order_Section(Layout_Equal_C, 1.5, 1, 1, a, b)) << "gain below 2";
  EXPECT_FALSE(Solve_Second_Order_Section(Layout_Equal_R, 3, 1, 0, a, b)) << "q = 0";
  EXPECT_FALSE(Solve_Second_Order_Section(Layout_Equal_R, 3, 1, INFINITY, a, b));
  EXPECT_FALSE(Solve_Second_Order_Section(Layout_Equal_R, 3, NAN, 1, a, b));
}

struct Third_Case {
  const char* name;
  char set;
  double gain;
  double t1, t2, t3;
  int roots;
};

void PrintTo(const Third_Case& c, std::ostream* os) {
  using test_names::Exact;
  *os << c.name << ": set " << test_names::Layout_Word(c.set) << ", gain " << Exact(c.gain) << ", t = " << Exact(c.t1)
      << " " << Exact(c.t2) << " " << Exact(c.t3);
}

class Third_Table : public ::testing::TestWithParam<Third_Case> {};

TEST_P(Third_Table, RootsReproduceTheSection) {
  const Third_Case& c = GetParam();
  const Third_Order_Roots roots = Solve_Third_Order_Section(c.set, c.gain, c.t1, c.t2, c.t3);
  ASSERT_EQ(roots.count, c.roots);
  for (int r = 0; r < roots.count; ++r) {
    const Third_Order_Root& x = roots.root[static_cast<std::size_t>(r)];
    EXPECT_GT(x.a, 0);
    EXPECT_GT(x.b, 0);
    EXPECT_GT(x.c, 0);
    const Third_Coefs t = Third(c.set, x.a, x.b, x.c, c.gain);
    EXPECT_NEAR(t.t1, c.t1, 1e-12 * c.t1) << "root " << r;
    EXPECT_NEAR(t.t2, c.t2, 1e-12 * c.t2) << "root " << r;
    EXPECT_NEAR(t.t3, c.t3, 1e-12 * c.t3) << "root " << r;
    if (r > 0) {
      EXPECT_GT(x.c, roots.root[static_cast<std::size_t>(r - 1)].c);
    }
  }
}

// Butterworth order 3: 1 + 2s + 2s² + s³. Chebyshev -1 dB order 3:
// 1 + 2.520644s + 2.011658s² + 2.035389s³. With the 'C' set
// and A >= 3 no positive solution exists (t2² < 8·t1·t3 already rules out
// A = 3). The 'C' set with A = 2 ends its curve at c = t1: the Chebyshev
// -10 dB section has its root within 1% of that edge, and the real pole
// near 0 of order 5 at -60 dB puts it within 1e-8 of it. A flat t1 with a
// large t2 puts the one root far below the cube root of t3 (c near 0.01
// and 0.02), where no section of a filter design has its root.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sections, Third_Table, ::testing::Values(
  Third_Case{"ButterC2",     Layout_Equal_C, 2,   2,        2,        1,        1},
  Third_Case{"ButterC2_5",   Layout_Equal_C, 2.5, 2,        2,        1,        1},
  Third_Case{"ButterC3",     Layout_Equal_C, 3,   2,        2,        1,        0},
  Third_Case{"ButterC10",    Layout_Equal_C, 10,  2,        2,        1,        0},
  Third_Case{"ButterR2",     Layout_Equal_R, 2,   2,        2,        1,        1},
  Third_Case{"ButterR100",   Layout_Equal_R, 100, 2,        2,        1,        1},
  Third_Case{"ChebC2",       Layout_Equal_C, 2,   2.520644, 2.011658, 2.035389, 1},
  Third_Case{"ChebC3",       Layout_Equal_C, 3,   2.520644, 2.011658, 2.035389, 0},
  Third_Case{"ChebR10",      Layout_Equal_R, 10,  2.520644, 2.011658, 2.035389, 1},
  Third_Case{"EdgeOfDomain", Layout_Equal_C, 2,   9.287066904, 2.62480584, 12,  1},
  Third_Case{"NearTheEdge",  Layout_Equal_C, 2,   16666.66412, 84.1967543, 536004.7911, 1},
  Third_Case{"FarBelowTheCubeRootC", Layout_Equal_C, 2, 0.05,   100,        1,           1},
  Third_Case{"FarBelowTheCubeRootR", Layout_Equal_R, 3, 0.05,   100,        1,           1}
), test_names::By_Name{});
// clang-format on

TEST(Solve_Third_Order_Section, RefusesWhatHasNoPositiveSolution) {
  EXPECT_EQ(Solve_Third_Order_Section(Layout_Equal_R, 1.5, 2, 2, 1).count, 0) << "gain below 2";
  EXPECT_EQ(Solve_Third_Order_Section(Layout_Equal_R, 3, 2, 0, 1).count, 0);
  EXPECT_EQ(Solve_Third_Order_Section(Layout_Equal_R, 3, 2, 2, INFINITY).count, 0);
  EXPECT_EQ(Solve_Third_Order_Section(Layout_Equal_R, 3, NAN, 2, 1).count, 0);
}

// The second-order section k of the solution, scaled to the target:
// 1 + d·e·s + q·e²·s².
std::pair<double, double> Scaled_Section(const DesignState& state, int k) {
  const double a = state.Active_Coef[static_cast<std::size_t>(2 * k - 1)];
  const double b = state.Active_Coef[static_cast<std::size_t>(2 * k)];
  const double e = state.Eq_Ratio[static_cast<std::size_t>(k)];
  return {S1_Second(state.Section_Char, a, b, state.R_Source) * e, a * b * e * e};
}

TEST(Direct_Sections, SectionsTakeThePolePairsInTableOrder) {
  // The first assignment tried, and for second-order sections the only one
  // needed: section k realises the k-th pair of the table, 1 - 2σ/M·s +
  // s²/M.
  for (char layout : {Layout_Equal_C, Layout_Equal_R}) {
    for (int order : {2, 4, 6}) {
      DesignState state = Target_State(Kind_Low_Pass, layout, Approx_Chebyshev, order, -1, 10, 0.3, 3);
      ASSERT_TRUE(Direct_Sections(state)) << layout << order;
      for (int k = 1; k <= order / 2; ++k) {
        const auto [d, q] = Scaled_Section(state, k);
        const double m = state.Pole_Mag2[static_cast<std::size_t>(k)];
        EXPECT_NEAR(d, -2 * state.Sigma[static_cast<std::size_t>(k)] / m, 1e-12) << layout << order << " " << k;
        EXPECT_NEAR(q, 1 / m, 1e-12) << layout << order << " " << k;
      }
    }
  }
}

TEST(Direct_Sections, OrderFivePutsTheFirstPairIntoSectionOne) {
  DesignState state = Target_State(Kind_Low_Pass, Layout_Equal_R, Approx_Butterworth, 5, -1, 4, 2, 1);
  ASSERT_TRUE(Direct_Sections(state));
  const auto [d, q] = Scaled_Section(state, 1);
  EXPECT_NEAR(d, -2 * state.Sigma[2] / state.Pole_Mag2[2], 1e-12);
  EXPECT_NEAR(q, 1 / state.Pole_Mag2[2], 1e-12);
}

TEST(Direct_Sections, SolutionReproducesTheTarget) {
  for (char kind : {Kind_Low_Pass, Kind_High_Pass}) {
    for (char layout : {Layout_Equal_C, Layout_Equal_R}) {
      for (int order = 2; order <= 6; ++order) {
        DesignState state = Target_State(kind, layout, Approx_Chebyshev, order, -0.5, 2.2, 0.1, 10);
        ASSERT_TRUE(Direct_Sections(state)) << kind << layout << order;
        EXPECT_TRUE(Reproduces_Target(state));
        EXPECT_TRUE(engine_test::Reproduces_Target_Within(state, 1e-9)) << kind << layout << order;
      }
    }
  }
}

TEST(Direct_Sections, NoSolutionLeavesTheUnknownsAlone) {
  // Equal C, low-pass, gain 3: the third-order section has none.
  for (int order : {3, 5}) {
    DesignState state = Target_State(Kind_Low_Pass, Layout_Equal_C, Approx_Chebyshev, order, -1, 3, 1, 1);
    for (int i = 1; i <= order; ++i) state.Active_Coef[i] = 0.25 * i;
    const Real_Array kept = state.Active_Coef;
    EXPECT_FALSE(Direct_Sections(state)) << order;
    EXPECT_EQ(state.Active_Coef, kept) << order;
  }
}

TEST(Direct_Sections, ScalesThatLeaveTheRangeOfADoubleHaveNoSolution) {
  // e = 0 removes a low-pass section; e = 1e300 makes q/e² underflow to 0;
  // neither may give a value that is not finite.
  for (double e : {0.0, 1e300, -1.0, static_cast<double>(INFINITY)}) {
    DesignState state = Target_State(Kind_Low_Pass, Layout_Equal_C, Approx_Chebyshev, 4, -1, 2, e, 1);
    EXPECT_FALSE(Direct_Sections(state)) << e;
  }
}

TEST(Reproduces_Target, AcceptsOnlyPositiveFiniteValuesWithinTheTolerance) {
  DesignState state = Target_State(Kind_Low_Pass, Layout_Equal_C, Approx_Chebyshev, 2, -1, 2, 1, 1);
  state.Active_Coef[1] = state.Proto_G[1];
  state.Active_Coef[2] = state.Proto_G[2] / state.Proto_G[1];
  EXPECT_TRUE(Reproduces_Target(state));
  state.Active_Coef[2] = state.Active_Coef[2] * (1 + 2e-9);
  EXPECT_FALSE(Reproduces_Target(state)) << "2e-9 off in c2";
  state.Active_Coef[2] = -1;
  EXPECT_FALSE(Reproduces_Target(state));
  state.Active_Coef[2] = NAN;
  EXPECT_FALSE(Reproduces_Target(state));
}

}  // namespace
