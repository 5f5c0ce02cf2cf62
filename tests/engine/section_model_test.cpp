#include "engine/section_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"
#include "test_names.h"

namespace {

// With a zero target the residuals are the cascade's own coefficients.
DesignState Model_State(char kind, char layout, int order, const std::vector<double>& x) {
  DesignState state;
  state.Filter_Kind = kind;
  state.Layout = layout;
  state.Order = order;
  for (std::size_t i = 0; i < x.size(); ++i) state.Active_Coef[i + 1] = x[i];
  return state;
}

struct Section_Case {
  char kind;
  char layout;
  std::vector<double> x;
  std::vector<double> p;  // P1 .. PN
  char set;
};

// LowPass_EqualC_Order2: the kind, the layout and the order of the one section.
std::string Name_Of(const Section_Case& c) {
  return test_names::Join({test_names::Kind_Word(c.kind), test_names::Layout_Word(c.layout),
                           test_names::Order_Word(static_cast<int>(c.x.size()))});
}

void PrintTo(const Section_Case& c, std::ostream* os) {
  *os << Name_Of(c) << ": x =";
  for (double x : c.x) *os << " " << test_names::Exact(x);
}

class Section_Table : public ::testing::TestWithParam<Section_Case> {};

TEST_P(Section_Table, CoefficientsOfOneSection) {
  const Section_Case& c = GetParam();
  DesignState state = Model_State(c.kind, c.layout, static_cast<int>(c.x.size()), c.x);
  Section_Residuals(state, 5);
  EXPECT_EQ(state.Section_Char, c.set);
  for (std::size_t k = 0; k < c.p.size(); ++k) EXPECT_DOUBLE_EQ(state.Residual[k + 1], c.p[k]) << "P" << k + 1;
}

// a, b, c = 1, 2, 3 and A = 5 by hand:
// second order 'C': d = a + (2 - A)b = 1 - 6 = -5, q = ab = 2;
//              'R': d = 2a + (1 - A)b = 2 - 8 = -6.
// third order 'C': t1 = a + (2 - A)b + (3 - A)c = 1 - 6 - 6 = -11,
//                  t2 = (2 - A)bc + 2ac + ab = -18 + 6 + 2 = -10, t3 = 6;
//             'R': t1 = 3a + 2(1 - A)b + c = 3 - 16 + 3 = -10,
//                  t2 = (1 - A)bc + 2a(b + c) = -24 + 10 = -14.
// A high-pass exchanges the sets.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, Section_Table, ::testing::Values(
  Section_Case{Kind_Low_Pass,  Layout_Equal_C, {1, 2},    {-5, 2},        Layout_Equal_C},
  Section_Case{Kind_Low_Pass,  Layout_Equal_R, {1, 2},    {-6, 2},        Layout_Equal_R},
  Section_Case{Kind_High_Pass, Layout_Equal_C, {1, 2},    {-6, 2},        Layout_Equal_R},
  Section_Case{Kind_High_Pass, Layout_Equal_R, {1, 2},    {-5, 2},        Layout_Equal_C},
  Section_Case{Kind_Low_Pass,  Layout_Equal_C, {1, 2, 3}, {-11, -10, 6},  Layout_Equal_C},
  Section_Case{Kind_Low_Pass,  Layout_Equal_R, {1, 2, 3}, {-10, -14, 6},  Layout_Equal_R},
  Section_Case{Kind_Band_Pass, Layout_Equal_R, {1, 2, 3}, {-10, -14, 6},  Layout_Equal_R}
), test_names::By_Name_Of{});
// clang-format on

TEST(Section_Helpers, GainsThatCancelATerm) {
  // A = 2: the 'C' second-order s¹ coefficient is a alone.
  EXPECT_EQ(Coef_S1_Equal_C(0.7, 1.3, 2), Coef_S1_Equal_C(0.7, 9.1, 2));
  EXPECT_EQ(Coef_S1_Equal_R(1, 2, 5), -6);
  EXPECT_EQ(Coef_S2_Third_C(1, 2, 3, 5), -10);
  // A = 3: the 'C' third-order t1 does not depend on c.
  DesignState state = Model_State(Kind_Low_Pass, Layout_Equal_C, 3, {0.4, 0.9, 1.1});
  Section_Residuals(state, 3);
  const double t1 = state.Residual[1];
  state.Active_Coef[3] = 7.5;
  Section_Residuals(state, 3);
  EXPECT_EQ(state.Residual[1], t1);
}

// Polynomial product by convolution, the section's s scaled by e.
std::vector<double> Times(const std::vector<double>& p, std::vector<double> q, double e) {
  double scale = 1;
  for (double& coefficient : q) coefficient *= scale, scale *= e;
  std::vector<double> r(p.size() + q.size() - 1, 0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (std::size_t j = 0; j < q.size(); ++j) r[i + j] += p[i] * q[j];
  }
  return r;
}

TEST(Section_Residuals, CascadeIsTheProductOfItsSections) {
  const double gain = 2.7, e2 = 0.35, e3 = 2.9;
  const std::vector<double> x = {0.8, 1.9, 0.45, 2.2, 1.3, 0.6};
  for (char set : {Layout_Equal_C, Layout_Equal_R}) {
    // Section polynomials from the one-section orders (checked above).
    auto second = [&](double a, double b) {
      DesignState s = Model_State(Kind_Low_Pass, set, 2, {a, b});
      Section_Residuals(s, gain);
      return std::vector<double>{1, s.Residual[1], s.Residual[2]};
    };
    DesignState third_state = Model_State(Kind_Low_Pass, set, 3, {x[2], x[3], x[4]});
    Section_Residuals(third_state, gain);
    const std::vector<double> third = {1, third_state.Residual[1], third_state.Residual[2], third_state.Residual[3]};

    const std::vector<double> p1 = second(x[0], x[1]);
    const std::vector<std::vector<double>> expected = {
        Times(p1, second(x[2], x[3]), e2),                                // N = 4
        Times(p1, third, e2),                                             // N = 5
        Times(Times(p1, second(x[2], x[3]), e2), second(x[4], x[5]), e3)  // N = 6
    };
    for (int n = 4; n <= 6; ++n) {
      DesignState state = Model_State(Kind_Low_Pass, set, n, std::vector<double>(x.begin(), x.begin() + n));
      state.Eq_Ratio[2] = e2;
      state.Eq_Ratio[3] = e3;
      Section_Residuals(state, gain);
      const std::vector<double>& p = expected[n - 4];
      ASSERT_EQ(static_cast<int>(p.size()), n + 1);
      for (int k = 1; k <= n; ++k) EXPECT_NEAR(state.Residual[k], p[k], 1e-12 * (1 + std::abs(p[k]))) << n << set << k;
    }
  }
}

TEST(Section_Residuals, SubtractsTheTargetAndTouchesOnlyOneToN) {
  DesignState state = Model_State(Kind_Low_Pass, Layout_Equal_C, 2, {0.995668, 0.910967});
  // The worked target: c1 = 0.995668, c2 = 0.907021; at A = 2, d = a, q = ab
  // = 0.907020..., so both residuals vanish to the printed digits.
  state.Proto_G[1] = 0.995668;
  state.Proto_G[2] = 0.907021;
  state.Residual.fill(4);
  Section_Residuals(state, 2);
  EXPECT_NEAR(state.Residual[1], 0, 1e-6);
  EXPECT_NEAR(state.Residual[2], 0, 1e-6);
  EXPECT_EQ(state.Residual[0], 4);
  EXPECT_EQ(state.Residual[3], 4);
}

TEST(Section_Residuals, HighPassEqualCIsLowPassEqualR) {
  const std::vector<double> x = {0.8, 1.9, 0.45, 2.2, 1.3, 0.6};
  for (int n = 2; n <= 6; ++n) {
    DesignState hp = Model_State(Kind_High_Pass, Layout_Equal_C, n, x);
    DesignState lp = Model_State(Kind_Low_Pass, Layout_Equal_R, n, x);
    for (DesignState* s : {&hp, &lp}) {
      s->Eq_Ratio[2] = 1.7;
      s->Eq_Ratio[3] = 0.4;
      s->Proto_G[n] = 0.25;
      Section_Residuals(*s, 4.5);
    }
    EXPECT_EQ(hp.Residual, lp.Residual) << "N " << n;
  }
}

TEST(Section_Residuals, RatiosOnlyOfSectionsTheOrderHas) {
  const std::vector<double> x = {0.8, 1.9, 0.45, 2.2, 1.3, 0.6};
  for (int n = 2; n <= 6; ++n) {
    DesignState a = Model_State(Kind_Low_Pass, Layout_Equal_C, n, x);
    a.Eq_Ratio[2] = 1.5;
    a.Eq_Ratio[3] = 2.5;
    DesignState b = a;
    b.Eq_Ratio[3] = 0.1;
    Section_Residuals(a, 3.2);
    Section_Residuals(b, 3.2);
    if (n < 6) {
      EXPECT_EQ(a.Residual, b.Residual) << "e3 does not enter order " << n;
    } else {
      EXPECT_NE(a.Residual, b.Residual);
    }
    DesignState c = a;
    c.Eq_Ratio[2] = 0.1;
    Section_Residuals(c, 3.2);
    if (n < 4) {
      EXPECT_EQ(a.Residual, c.Residual) << "e2 does not enter order " << n;
    } else {
      EXPECT_NE(a.Residual, c.Residual);
    }
  }
}

}  // namespace
