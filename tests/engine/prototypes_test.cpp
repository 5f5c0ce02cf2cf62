/*
 * Tests the Chebyshev and Butterworth prototype element values (Proto_G) against tabulated
 * ladders, against a long double recomputation of the closed form for a tiny ripple, and for
 * symmetry. Passive_Design is called after a prototype has filled Proto_G; it picks the Pi or T
 * layout and sets R_Load. Design_Filter is checked to give the same values when run twice.
 * Insertion_Loss_Db rebuilds the ladder's chain matrix from Proto_G, so the last tests measure the
 * designed filter's loss directly: Amax at the passband edge, and Amin at Sel_Ratio for the
 * estimated order.
 */
#include "engine/prototypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

using engine_test::Ratio_Of_Db;

// Builds a minimal passive state with a 50 Ω source; the ripple goes into B_Max as a power ratio,
// so 1 dB becomes about 1.258925.
DesignState Prototype_State(char approx, int order, double amax_db) {
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Approximation = approx;
  state.Order = order;
  state.B_Max = Ratio_Of_Db(amax_db);
  state.R_Source = 50;
  return state;
}

// g[k - 1] holds the expected Proto_G[k], and load_pi and load_t are the expected R_Load in ohms
// for the Pi and T layouts.
struct Chebyshev_Case {
  const char* name;
  int order;
  double amax_db;
  std::vector<double> g;  // g1 .. g(N+1)
  double load_pi, load_t;
};

void PrintTo(const Chebyshev_Case& c, std::ostream* os) {
  *os << c.name << ": N=" << c.order << ", " << test_names::Exact(c.amax_db) << " dB ripple";
}

class Chebyshev_Table : public ::testing::TestWithParam<Chebyshev_Case> {};

TEST_P(Chebyshev_Table, PrototypeAndLoads) {
  const Chebyshev_Case& c = GetParam();
  DesignState state = Prototype_State(Approx_Chebyshev, c.order, c.amax_db);
  Chebyshev_Prototype(state);
  // Proto_G is indexed from 1, and a tolerance of 5e-5 fits tables printed to four decimals.
  for (int k = 1; k <= c.order + 1; ++k) EXPECT_NEAR(state.Proto_G[k], c.g[k - 1], 5e-5) << "g" << k;
  // For an even order the load differs from the source by the factor g(N+1): 50 / 2.6597 = 18.80 Ω
  // for Pi and 50 · 2.6597 = 132.99 Ω for T. Odd orders keep 50 Ω.
  Passive_Design(state, true);
  EXPECT_EQ(state.Layout, Layout_Pi);
  EXPECT_NEAR(state.R_Load, c.load_pi, 5e-3);
  Passive_Design(state, false);
  EXPECT_EQ(state.Layout, Layout_T);
  EXPECT_NEAR(state.R_Load, c.load_t, 5e-3);
}

// Tabulated doubly terminated Chebyshev ladders (1 dB: Zverev-style tables,
// 0.1 dB: 1.0316, 1.1474, 1.0316). Even orders end in coth²(β/4) = 2.6597
// for 1 dB: 50 / 2.6597 = 18.80 Ω, 50 · 2.6597 = 132.99 Ω.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Chebyshev_Table, ::testing::Values(
  Chebyshev_Case{"Order2_1dB",   2, 1,   {1.8219, 0.6850, 2.6597},                                   18.80, 132.99},
  Chebyshev_Case{"Order3_1dB",   3, 1,   {2.0236, 0.9941, 2.0236, 1},                                50,    50},
  Chebyshev_Case{"Order4_1dB",   4, 1,   {2.0991, 1.0644, 2.8311, 0.7892, 2.6597},                   18.80, 132.99},
  Chebyshev_Case{"Order9_1dB",   9, 1,   {2.1797, 1.1192, 3.1214, 1.1897, 3.1746, 1.1897, 3.1214, 1.1192, 2.1797, 1},
                                                                                                     50,    50},
  Chebyshev_Case{"Order3_0_1dB", 3, 0.1, {1.0316, 1.1474, 1.0316, 1},                                50,    50}
), test_names::By_Name{});
// clang-format on

// A ripple so small that B max's power ratio is only a few ulps above 1:
// x = ln(ratio)/4 is about 5e-17, where (e^x - e^-x)/2 cancels to 0. The
// prototype must still follow the closed form, here in long double with the
// library's hyperbolic functions.
TEST(Chebyshev_Prototype, TinyRippleFollowsTheClosedForm) {
  int designed = 0;
  // Seventeen typed ripples from 4e-16 to 2e-15 dB. Those whose power ratio rounds to exactly 1
  // are refused by the estimate and skipped.
  for (double typed = -4e-16; typed >= -2e-15; typed -= 1e-16) {
    DesignState checked = engine_test::Checked_State(Kind_Low_Pass, Approx_Chebyshev, -typed, 20, 1, 2);
    if (Estimate_Order(checked, Approx_Chebyshev, Kind_Low_Pass).Fault != Estimate_Fault::None) continue;
    for (int n = 2; n <= 9; ++n) {
      // Each order starts from a fresh copy of the checked state, so earlier designs leave nothing
      // behind.
      DesignState state = checked;
      state.Order = n;
      Chebyshev_Prototype(state);
      // x = ln(B_Max)/4, β = ln coth x, γ = sinh(β/2N) and θ = π/N, all in long double to avoid
      // the cancellation that a double sinh would suffer here.
      const long double x = std::log(static_cast<long double>(state.B_Max)) / 4;
      const long double beta = std::log(std::cosh(x) / std::sinh(x));
      const long double gamma = std::sinh(beta / 2 / n);
      const long double theta = std::acos(-1.0L) / n;
      long double a_prev = std::sin(theta / 2);
      long double b_prev = gamma * gamma + std::sin(theta) * std::sin(theta);
      // g1 = 2·a1/γ; every later g_k = 4·a(k-1)·a_k / (b(k-1)·g(k-1)), so one wrong term spoils
      // every g after it.
      long double g = 2 * a_prev / gamma;
      EXPECT_NEAR(state.Proto_G[1], g, 1e-9 * g) << typed << " dB, N=" << n;
      for (int k = 2; k <= n; ++k) {
        const long double a = std::sin((2 * k - 1) * theta / 2);
        const long double b = std::sin(k * theta) * std::sin(k * theta) + gamma * gamma;
        g = 4 * a_prev * a / b_prev / g;
        EXPECT_NEAR(state.Proto_G[k], g, 1e-9 * g) << typed << " dB, N=" << n << ", g" << k;
        a_prev = a, b_prev = b;
      }
      // g(N+1) is 1 for odd N and coth²(β/4) for even N.
      const long double r = n % 2 == 1 ? 1 : std::cosh(beta / 4) / std::sinh(beta / 4);
      EXPECT_NEAR(state.Proto_G[n + 1], r * r, 1e-9 * r * r) << typed << " dB, N=" << n;
      // Both layouts must give a finite positive load even when g(N+1) comes from this extreme β.
      for (bool pi : {true, false}) {
        Passive_Design(state, pi);
        EXPECT_TRUE(std::isfinite(state.R_Load) && state.R_Load > 0) << typed << " dB, N=" << n;
      }
      ++designed;
    }
  }
  // Only B max above about -5e-16 dB has a power ratio of exactly 1.
  EXPECT_GE(designed, 8 * 14);
}

TEST(Chebyshev_Prototype, IntermediateTermsOfOrderThree) {
  DesignState state = Prototype_State(Approx_Chebyshev, 3, 1);
  Chebyshev_Prototype(state);
  // γ = sinh(β/6) with β = ln coth(ln(1.258925)/4) = 2.855951: 0.494171;
  // a_k = sin((2k-1)π/6), b_k = γ² + sin²(kπ/3).
  const double a[] = {0.5, 1, 0.5};
  // γ² = 0.244205. For k = 1 and 2, sin²(kπ/3) = 0.75, giving 0.994205; for k = 3, sin π = 0,
  // leaving γ² alone.
  const double b[] = {0.994205, 0.994205, 0.244205};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(state.Cheb_A[k], a[k - 1], 1e-6);
    EXPECT_NEAR(state.Cheb_B[k], b[k - 1], 1e-6);
  }
}

struct Butterworth_Case {
  int order;
  std::vector<double> g;
};

std::string Name_Of(const Butterworth_Case& c) { return test_names::Order_Word(c.order); }

void PrintTo(const Butterworth_Case& c, std::ostream* os) { *os << Name_Of(c) << ", 1 dB at the edge"; }

class Butterworth_Table : public ::testing::TestWithParam<Butterworth_Case> {};

// g(N+1) is preset to 7 to show that the Butterworth prototype leaves it alone; the T design still
// ends at the 50 Ω source value.
TEST_P(Butterworth_Table, RescaledToAmaxAtTheEdge) {
  const Butterworth_Case& c = GetParam();
  DesignState state = Prototype_State(Approx_Butterworth, c.order, 1);
  state.Proto_G[c.order + 1] = 7;
  Butterworth_Prototype(state);
  Passive_Design(state, false);
  // ε = √(10^0.1 - 1) = 0.508847; s = ε^(1/N).
  EXPECT_NEAR(state.Eps_Value, 0.508847, 1e-6);
  // The classic values are scaled by ε^(1/N). For N = 3: 2 · 0.798355 = 1.5967.
  for (int k = 1; k <= c.order; ++k) EXPECT_NEAR(state.Proto_G[k], c.g[k - 1], 5e-5) << "g" << k;
  EXPECT_EQ(state.Proto_G[c.order + 1], 7) << "g(N+1) is not a Butterworth value";
  EXPECT_EQ(state.R_Load, 50);
}

// N = 3: 1, 2, 1 times 0.508847^(1/3) = 0.798355;
// N = 5: 2 sin(kπ/10) = 0.618034, 1.618034, 2 times 0.873610.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Butterworth_Table, ::testing::Values(
  Butterworth_Case{3, {0.7984, 1.5967, 0.7984}},
  Butterworth_Case{5, {0.5399, 1.4135, 1.7472, 1.4135, 0.5399}}
), test_names::By_Name_Of{});
// clang-format on

TEST(Prototypes, SymmetricWhereTheLoadMatches) {
  // Butterworth ladders are symmetric at every order, Chebyshev ladders only at odd orders. For
  // even orders g1 and gN differ, for example 2.0991 against 0.7892 at N = 4 and 1 dB.
  for (int n = 2; n <= 9; ++n) {
    DesignState butter = Prototype_State(Approx_Butterworth, n, 0.5);
    Butterworth_Prototype(butter);
    Passive_Design(butter, true);
    DesignState cheb = Prototype_State(Approx_Chebyshev, n, 0.5);
    Chebyshev_Prototype(cheb);
    for (int k = 1; k <= n; ++k) {
      EXPECT_NEAR(butter.Proto_G[k], butter.Proto_G[n + 1 - k], 1e-12) << "N " << n << " k " << k;
      if (n % 2 == 1) {
        EXPECT_NEAR(cheb.Proto_G[k], cheb.Proto_G[n + 1 - k], 1e-12) << "N " << n << " k " << k;
      }
    }
    if (n % 2 == 0) {
      EXPECT_GT(std::abs(cheb.Proto_G[1] - cheb.Proto_G[n]), 0.1) << "even order is asymmetric";
    }
  }
}

TEST(Design_Filter, PassiveDesignTwiceGivesTheSameValues) {
  DesignState state = Prototype_State(Approx_Butterworth, 5, 1);
  Design_Controls controls;
  (void)Design_Filter(state, controls);
  const Real_Array first = state.Proto_G;
  (void)Design_Filter(state, controls);
  // Equal arrays show that a second run recomputes Proto_G instead of building on the first
  // result.
  EXPECT_EQ(state.Proto_G, first);
  EXPECT_NEAR(state.Proto_G[1], 0.5399, 5e-5);
}

// Insertion loss in dB of the normalised ladder in Proto_G between a source
// of 1 and the load R_Load / R_Source, from the chain (ABCD) matrix:
// loss = |A·RL + B + C·RL + D|² / (4·RL) for a unit source.
double Insertion_Loss_Db(const DesignState& state, double omega) {
  using C = std::complex<double>;
  // The chain matrix starts as the identity. With rl = 1 that gives |2|²/4 = 1, which is 0 dB.
  C a = 1, b = 0, c = 0, d = 1;
  // In the Pi layout the odd elements are shunt and the even ones series; in the T layout it is
  // the other way round.
  const bool first_is_shunt = state.Layout == Layout_Pi;
  for (int k = 1; k <= state.Order; ++k) {
    const C jwg(0, omega * state.Proto_G[k]);
    const bool shunt = (k % 2 == 1) == first_is_shunt;
    // Right-multiply by [[1, 0], [Y, 1]] or [[1, Z], [0, 1]].
    if (shunt) {
      // A shunt admittance Y adds b·Y to a and d·Y to c. A series impedance Z, in the other
      // branch, adds a·Z to b and c·Z to d.
      a += b * jwg;
      c += d * jwg;
    } else {
      b += a * jwg;
      d += c * jwg;
    }
  }
  // The load is normalised to the source, matching the unit source of the prototype.
  const double rl = state.R_Load / state.R_Source;
  return 10 * std::log10(std::norm(a * rl + b + c * rl + d) / (4 * rl));
}

TEST(Passive_Design, LadderHasAmaxAtThePassbandEdge) {
  for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
    for (double amax : {0.1, 1.0, 3.0}) {
      for (int n = 2; n <= 9; ++n) {
        for (bool pi : {true, false}) {
          DesignState state = Prototype_State(approx, n, amax);
          (void)Design_Filter(state, Design_Controls{pi});
          // At the normalised passband edge ω = 1 the loss must equal Amax, for both
          // approximations and both layouts.
          EXPECT_NEAR(Insertion_Loss_Db(state, 1), amax, 1e-9)
              << approx << " N " << n << " Amax " << amax << (pi ? " Pi" : " T");
        }
      }
    }
  }
}

// The order from Estimate_Order must reach Amin at the normalised stopband edge Sel_Ratio, and one
// order less must fall short of it. Orders outside 2..9 are skipped.
TEST(Passive_Design, EstimatedOrderMeetsTheStopbandAndOneLessDoesNot) {
  struct Scheme {
    char kind;
    double amax, amin, f1, f2, f3, f4;
  };
  // clang-format off
  const Scheme schemes[] = {
    {Kind_Low_Pass,  1,   20, 1,   2,   3,   4},
    {Kind_High_Pass, 0.5, 60, 1,   1.5, 3,   4},
    {Kind_Band_Pass, 1,   20, 1,   2,   3,   4},
    {Kind_Band_Stop, 0.1, 45, 1.2, 2.1, 2.6, 5.3},
    {Kind_Low_Pass,  3,   40, 10,  13,  0,   0},
  };
  // clang-format on
  for (const Scheme& s : schemes) {
    for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
      DesignState state = engine_test::Checked_State(s.kind, approx, s.amax, s.amin, s.f1, s.f2, s.f3, s.f4);
      const Order_Estimate estimate = Estimate_Order(state, approx, s.kind);
      ASSERT_EQ(estimate.Fault, Estimate_Fault::None);
      for (int n : {estimate.Order, estimate.Order - 1}) {
        if (n < 2 || n > 9) continue;
        // Order - 1 reuses the state designed at the estimated order, which is sound because
        // Design_Filter was shown above to give the same values when rerun.
        state.Order = n;
        (void)Design_Filter(state, Design_Controls{});
        const double loss = Insertion_Loss_Db(state, state.Sel_Ratio);
        if (n == estimate.Order) {
          EXPECT_GE(loss, s.amin - 1e-9) << s.kind << approx << " N " << n;
        } else {
          EXPECT_LT(loss, s.amin) << s.kind << approx << " N " << n;
        }
      }
    }
  }
}

}  // namespace
