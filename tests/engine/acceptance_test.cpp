// The check that accepts a solved cascade: every unknown positive and finite,
// every coefficient of the cascade within 1e-9 of its target, relative to
// that coefficient. Each solved result is broken at one place at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/design_filter.h"
#include "engine/direct_sections.h"
#include "engine/newton.h"
#include "engine/section_model.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

struct Result_Case {
  const char* name;
  char kind;
  char layout;
  double gain;
  int order;
};

void PrintTo(const Result_Case& c, std::ostream* os) {
  *os << c.name << ": " << test_names::Kind_Word(c.kind) << " " << test_names::Layout_Word(c.layout) << " N=" << c.order
      << ", gain " << test_names::Exact(c.gain);
}

// Chebyshev -1 dB, ratios 0.4 and 2.5. Low-pass equal C and high-pass equal
// R use the 'C' formulas, low-pass equal R the 'R' ones; with A = 2.5 and 4
// every second-order section has a negative root besides its positive one
// (the product of the roots is (2 - A)·q, or (1 - A)·q / 2).
// clang-format off
const Result_Case Result_Cases[] = {
  {"Order2EqualC",         Kind_Low_Pass,  Layout_Equal_C, 2.5, 2},
  {"Order3EqualC",         Kind_Low_Pass,  Layout_Equal_C, 2.5, 3},
  {"Order4EqualC",         Kind_Low_Pass,  Layout_Equal_C, 2.5, 4},
  {"Order5EqualC",         Kind_Low_Pass,  Layout_Equal_C, 2.5, 5},
  {"Order6EqualC",         Kind_Low_Pass,  Layout_Equal_C, 2.5, 6},
  {"Order2EqualR",         Kind_Low_Pass,  Layout_Equal_R, 4,   2},
  {"Order3EqualR",         Kind_Low_Pass,  Layout_Equal_R, 4,   3},
  {"Order4EqualR",         Kind_Low_Pass,  Layout_Equal_R, 4,   4},
  {"Order5EqualR",         Kind_Low_Pass,  Layout_Equal_R, 4,   5},
  {"Order6EqualR",         Kind_Low_Pass,  Layout_Equal_R, 4,   6},
  {"HighPassOrder5EqualR", Kind_High_Pass, Layout_Equal_R, 2.5, 5},
};
// clang-format on

// The target built, the ratios and the gain set, and the cascade solved
// section by section.
DesignState Solved(const Result_Case& c) {
  DesignState state = engine_test::Target_State(c.kind, c.layout, Approx_Chebyshev, c.order, -1, c.gain, 0.4, 2.5);
  EXPECT_TRUE(Direct_Sections(state)) << c.name;
  return state;
}

class Accepted_Result : public ::testing::TestWithParam<Result_Case> {
 protected:
  void SetUp() override {
    solved_ = Solved(GetParam());
    // The margins below (0.5e-9 and 2e-9 against the limit 1e-9) need a
    // solution far more exact than the limit.
    ASSERT_TRUE(engine_test::Positive_Solution_Within(solved_, 1e-12));
  }
  DesignState solved_;
};

TEST_P(Accepted_Result, EachCoefficientWithinTheRelativeLimitIsAccepted) {
  DesignState state = solved_;
  EXPECT_TRUE(Reproduces_Target(state));
  // 0.5e-9 of each coefficient, up or down, is inside the limit whatever the
  // coefficient's size (the Chebyshev targets run from about 0.9 to 28).
  for (int k = 1; k <= solved_.Order; ++k) {
    for (double off : {0.5e-9, -0.5e-9}) {
      state = solved_;
      state.Proto_G[k] = state.Proto_G[k] * (1 + off);
      EXPECT_TRUE(Reproduces_Target(state)) << "c" << k << " off by " << off;
    }
  }
}

TEST_P(Accepted_Result, ACoefficientOffItsTargetIsRefused) {
  for (int k = 1; k <= solved_.Order; ++k) {
    for (double off : {2e-9, -2e-9, 1e-3}) {
      DesignState state = solved_;
      state.Proto_G[k] = state.Proto_G[k] * (1 + off);
      EXPECT_FALSE(Reproduces_Target(state)) << "c" << k << " off by " << off;
    }
  }
}

TEST_P(Accepted_Result, AnUnknownThatIsNotFiniteIsRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= solved_.Order; ++i) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
      DesignState state = solved_;
      state.Active_Coef[i] = bad;
      EXPECT_FALSE(Reproduces_Target(state)) << "x" << i << " = " << bad;
    }
  }
}

// The target that the unknowns of the state reproduce exactly: the cascade's
// own coefficients.
void Target_Of_Unknowns(DesignState& state) {
  for (int k = 1; k <= state.Order; ++k) state.Proto_G[k] = 0;
  Section_Residuals(state, state.R_Source);
  for (int k = 1; k <= state.Order; ++k) state.Proto_G[k] = state.Residual[k];
}

TEST_P(Accepted_Result, AnUnknownThatIsNotPositiveIsRefusedEvenOnItsOwnTarget) {
  // The real targets would refuse one negative unknown through the top
  // coefficient, the product of all unknowns; against the target that the
  // broken result itself reproduces only the sign is left to refuse it.
  DesignState state = solved_;
  Target_Of_Unknowns(state);
  ASSERT_TRUE(Reproduces_Target(state)) << "the unbroken result on its own target";
  for (int i = 1; i <= solved_.Order; ++i) {
    for (double bad : {-solved_.Active_Coef[i], 0.0, -0.0}) {
      state = solved_;
      state.Active_Coef[i] = bad;
      Target_Of_Unknowns(state);
      EXPECT_FALSE(Reproduces_Target(state)) << "x" << i << " = " << bad;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cascades, Accepted_Result, ::testing::ValuesIn(Result_Cases), test_names::By_Name{});

TEST(Reproduces_Target, ACoefficientExactlyAtTheLimitIsAcceptedAtEachIndex) {
  // Gain 2 with the 'C' set: c1 = a and c2 = a·b exactly. With a target of
  // 1e9 the limit 1e-9·1e9 is exactly 1, so the whole numbers below land on
  // it and one past it.
  struct Case {
    double a, b;
    double g1, g2;  // the target
    bool accepted;
  };
  const Case cases[] = {
      {1e9 + 1, 1, 1e9, 1e9 + 1, true},  {1e9 - 1, 1, 1e9, 1e9 - 1, true},  {1e9 + 2, 1, 1e9, 1e9 + 2, false},
      {1, 1e9 + 1, 1, 1e9, true},        {1, 1e9 - 1, 1, 1e9, true},        {1, 1e9 + 2, 1, 1e9, false},
  };
  for (const Case& c : cases) {
    DesignState state = engine_test::Target_State(Kind_Low_Pass, Layout_Equal_C, Approx_Chebyshev, 2, -1, 2, 1, 1);
    state.Active_Coef[1] = c.a;
    state.Active_Coef[2] = c.b;
    state.Proto_G[1] = c.g1;
    state.Proto_G[2] = c.g2;
    EXPECT_EQ(Reproduces_Target(state), c.accepted) << "a " << c.a << ", b " << c.b;
  }
}

// 1 + d·s + q·s² of a second-order section, written out apart from the engine.
struct Second_Order_Coefs {
  double d, q;
};

Second_Order_Coefs Second_Order(char set, double a, double b, double gain) {
  return {engine_test::S1_Second(set, a, b, gain), a * b};
}

TEST(Reproduces_Target, NegativeRootOfASectionIsRefusedThoughItReproducesTheTarget) {
  // d and q fix a as a root of a² - d·a + (2 - A)·q ('C') or 2a² - d·a +
  // (1 - A)·q ('R'); the other root is (2 - A)·q / a or (1 - A)·q / (2a),
  // negative for these gains, with b = q / a negative too. The section, and
  // with it the whole cascade, is the same.
  for (const Result_Case& c : Result_Cases) {
    SCOPED_TRACE(c.name);
    const DesignState solved = Solved(c);
    const char set = solved.Section_Char;
    // Second-order sections: unknowns (1, 2), (3, 4), (5, 6), except the
    // third-order section that ends orders 3 and 5.
    const int second_order_sections = c.order % 2 == 0 ? c.order / 2 : (c.order - 3) / 2;
    for (int k = 0; k < second_order_sections; ++k) {
      SCOPED_TRACE("section " + std::to_string(k + 1));
      DesignState state = solved;
      double& a = state.Active_Coef[2 * k + 1];
      double& b = state.Active_Coef[2 * k + 2];
      const Second_Order_Coefs kept = Second_Order(set, a, b, c.gain);
      a = set == Layout_Equal_C ? (2 - c.gain) * kept.q / a : (1 - c.gain) * kept.q / (2 * a);
      b = kept.q / a;
      ASSERT_LT(a, 0);
      ASSERT_LT(b, 0);
      const Second_Order_Coefs now = Second_Order(set, a, b, c.gain);
      ASSERT_NEAR(now.d, kept.d, 1e-14 * std::abs(kept.d));
      ASSERT_NEAR(now.q, kept.q, 1e-14 * kept.q);
      ASSERT_TRUE(engine_test::Reproduces_Target_Within(state, 1e-12)) << "on the target";
      EXPECT_FALSE(Reproduces_Target(state));
    }
  }
}

// Steps the iteration takes from i - 0.5 with the residuals of that point,
// as the design's retry runs it, until the correction falls to 1e-8; 0 when
// it meets a singular matrix or has not converged after max_steps.
int Steps_From_Own_Residuals(DesignState state, int max_steps, Real_Array& x) {
  for (int i = 1; i <= state.Order; ++i) state.Active_Coef[i] = i - 0.5;
  Section_Residuals(state, state.R_Source);
  for (int step = 1; step <= max_steps; ++step) {
    Newton_Step(state, state.Aux_Value);
    if (state.Singular_Flag != 0) return 0;
    if (state.Aux_Value <= state.Newton_Tol) {
      x = state.Active_Coef;
      return step;
    }
  }
  return 0;
}

TEST(Active_Design, RetryConvergingOnlyInStep1001IsNotTaken) {
  // Butterworth -20 dB, low-pass, equal C, gain 90, values 10 / 1 / 100:
  // the retry reaches a solution in its 1001st step, one step past its
  // budget, so the values come section by section; they differ from the
  // retry's by several per cent.
  DesignState state = engine_test::Active_State(Kind_Low_Pass, Approx_Butterworth, 4, -20);
  (void)Active_Design(state, engine_test::Active_Controls(Layout_Equal_C, "90", "10", "1", "100"));
  ASSERT_EQ(engine_test::Iterations_Alone(state).path, engine_test::Iteration_Path::Neither);
  Real_Array retry{};
  ASSERT_EQ(Steps_From_Own_Residuals(state, 1100, retry), 1001);
  EXPECT_FALSE(state.No_Solution);
  EXPECT_EQ(state.Newton_Iter, 0) << "no Newton step gave the values";
  EXPECT_GT(std::abs(state.Active_Coef[1] / retry[1] - 1), 0.01);
  EXPECT_TRUE(engine_test::Reproduces_Target_Within(state, 1e-9));
}

}  // namespace
