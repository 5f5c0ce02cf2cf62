#include "engine/active_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "test_names.h"

namespace {

DesignState Target_State(char approx, int order) {
  DesignState state;
  state.Approximation = approx;
  state.Order = order;
  return state;
}

void Design_Target(DesignState& state, double b_db) {
  Compute_Poles(state, state.Sigma, b_db);
  Build_Polynomial(state, state.Sigma, state.Order);
}

struct Target_Case {
  char approx;
  int order;
  double b_db;
  std::vector<double> c;  // c0 .. cN
  double tolerance;
};

// Chebyshev_Order3: each approximation and order stands once in the table.
std::string Name_Of(const Target_Case& t) {
  return test_names::Join({test_names::Approx_Word(t.approx), test_names::Order_Word(t.order)});
}

void PrintTo(const Target_Case& t, std::ostream* os) {
  *os << Name_Of(t) << ", " << test_names::Exact(t.b_db) << " dB";
}

class Target_Table : public ::testing::TestWithParam<Target_Case> {};

TEST_P(Target_Table, NormalisedDenominator) {
  const Target_Case& t = GetParam();
  DesignState state = Target_State(t.approx, t.order);
  state.Proto_G.fill(9);  // what a passive prototype might have left
  Design_Target(state, t.b_db);
  EXPECT_EQ(state.Proto_G[0], 1);
  for (int i = 1; i <= t.order; ++i) EXPECT_NEAR(state.Proto_G[i], t.c[i], t.tolerance) << "c" << i;
  for (int i = t.order + 1; i < Array_Size; ++i) EXPECT_EQ(state.Proto_G[i], 0) << "c" << i;
}

// Chebyshev 1 dB, N = 3: D(s) = s³ + 0.988341 s² + 1.238409 s + 0.491307,
// divided by d0. Butterworth at -3.0103 dB has ε = 1.0000, the unit circle:
// N = 3 is (s + 1)(s² + s + 1); N = 6 has c1 = 1/sin(π/12) = 3.863703.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Target_Table, ::testing::Values(
  Target_Case{Approx_Chebyshev,   2, -1,      {1, 0.995668, 0.907021},                     1e-6},
  Target_Case{Approx_Chebyshev,   3, -1,      {1, 2.520644, 2.011658, 2.035389},           1e-6},
  Target_Case{Approx_Chebyshev,   4, -1,      {1, 2.694285, 5.274961, 3.456880, 3.628084}, 1e-6},
  Target_Case{Approx_Butterworth, 3, -3.0103, {1, 2, 2, 1},                                1e-4},
  Target_Case{Approx_Butterworth, 6, -3.0103,
              {1, 3.863703, 7.464102, 9.141620, 7.464102, 3.863703, 1},                    1e-4}
), test_names::By_Name_Of{});
// clang-format on

TEST(Compute_Poles, ChebyshevPolesOfTheEllipse) {
  // 1 dB, N = 3: a = arsinh(1/0.508847)/3 = 0.475992, sinh a = 0.494171;
  // 180°: σ1 = -0.494171; 240°: σ2 = -sinh(a)/2, ω = -cosh(a)·√3/2.
  DesignState state = Target_State(Approx_Chebyshev, 3);
  state.Sigma.fill(5);
  state.Pole_Mag2.fill(5);
  Compute_Poles(state, state.Sigma, -1);
  EXPECT_EQ(state.Pole_Count, 2);
  EXPECT_NEAR(state.Sigma[1], -0.494171, 1e-6);
  EXPECT_NEAR(state.Pole_Mag2[1], 0.244205, 1e-6);
  EXPECT_NEAR(state.Sigma[2], -0.247085, 1e-6);
  EXPECT_NEAR(state.Pole_Mag2[2], 0.994205, 1e-6);
  // Cleared from Pole_Count + 1 to N + 1, the rest untouched.
  for (int i : {0, 3, 4}) {
    EXPECT_EQ(state.Sigma[i], 0);
    EXPECT_EQ(state.Pole_Mag2[i], 0);
  }
  EXPECT_EQ(state.Sigma[5], 5);

  // N = 4, entries 247.5° and 202.5°.
  state = Target_State(Approx_Chebyshev, 4);
  Compute_Poles(state, state.Sigma, -1);
  EXPECT_EQ(state.Pole_Count, 2);
  EXPECT_NEAR(state.Sigma[1], -0.139536, 1e-6);
  EXPECT_NEAR(state.Sigma[2], -0.336870, 1e-6);
  EXPECT_NEAR(state.Pole_Mag2[1], 0.986505, 1e-6);
  EXPECT_NEAR(state.Pole_Mag2[2], 0.279398, 1e-6);
}

TEST(Build_Polynomial, RealPoleMagnitudeDoesNotEnterOddOrders) {
  DesignState state = Target_State(Approx_Chebyshev, 5);
  Compute_Poles(state, state.Sigma, -0.5);
  Build_Polynomial(state, state.Sigma, 5);
  const Real_Array expected = state.Proto_G;
  state.Pole_Mag2[1] = 123;
  Build_Polynomial(state, state.Sigma, 5);
  EXPECT_EQ(state.Proto_G, expected);
}

// |D(jω)|² of 1 + c1 s + ... + cN s^N.
double Denominator_Power(const Real_Array& c, int n, double omega) {
  std::complex<double> sum = 0, s_power = 1;
  const std::complex<double> s(0, omega);
  for (int i = 0; i <= n; ++i, s_power *= s) sum += c[i] * s_power;
  return std::norm(sum);
}

double Chebyshev_Polynomial(int n, double x) {
  return std::abs(x) <= 1 ? std::cos(n * std::acos(x)) : std::cosh(n * std::acosh(std::abs(x)));
}

// The response the target must have, from the magnitude functions:
// Butterworth |D|² = 1 + ε²ω^2N; Chebyshev 1 + ε²T_N(ω)², divided by its
// value at DC, 1 + ε² for even N, since c0 = 1.
TEST(Build_Polynomial, TargetHasTheApproximationsMagnitude) {
  for (char approx : {Approx_Butterworth, Approx_Chebyshev}) {
    for (double amax : {0.1, 1.0, 3.0103, 6.0}) {
      const double eps2 = engine_test::Ratio_Of_Db(amax) - 1;
      for (int n = 2; n <= 6; ++n) {
        DesignState state = Target_State(approx, n);
        Design_Target(state, -amax);
        for (double omega : {0.3, 0.8, 1.0, 1.7, 3.0}) {
          double expected = 0;
          if (approx == Approx_Butterworth) {
            expected = 1 + eps2 * std::pow(omega, 2 * n);
          } else {
            const double tn = Chebyshev_Polynomial(n, omega);
            expected = (1 + eps2 * tn * tn) / (n % 2 == 0 ? 1 + eps2 : 1);
          }
          EXPECT_NEAR(Denominator_Power(state.Proto_G, n, omega) / expected, 1, 1e-9)
              << approx << " N " << n << " Amax " << amax << " ω " << omega;
        }
        if (approx == Approx_Butterworth) {
          // Exactly Amax at the passband edge, whatever Amax is.
          EXPECT_NEAR(10 * std::log10(Denominator_Power(state.Proto_G, n, 1)), amax, 1e-9);
        }
      }
    }
  }
}

}  // namespace
