#include "engine/active_target.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/numeric.h"

namespace {

// dB to natural-log scale, power ratio = exp(K·A), in extended precision.
constexpr long double Db_To_Neper_Power = 0.2302585093L;

// Pole angles in degrees: of 90 + (2k - 1)·90/N those at or beyond 180, the
// real pole of an odd order first; each other entry is the lower member of a
// conjugate pair.
struct Pole_Row {
  int count;
  std::array<double, 3> angle;
};

Pole_Row Pole_Angles(int n) {
  switch (n) {
    case 2: return {1, {225, 0, 0}};
    case 3: return {2, {180, 240, 0}};
    case 4: return {2, {247.5, 202.5, 0}};
    case 5: return {3, {180, 252, 216}};
    case 6: return {3, {255, 225, 195}};
    default: return {0, {0, 0, 0}};
  }
}

}  // namespace

void Compute_Poles(DesignState& state, Real_Array& sigma, double b_db) {
  const int n = state.Order;
  for (int i = 0; i <= n + 1; ++i) {
    state.Pole_Mag2[i] = 0;
    sigma[i] = 0;
  }
  const double t = static_cast<double>(std::exp(-static_cast<long double>(b_db) * Db_To_Neper_Power));
  const double eps = std::sqrt(t - 1);
  const Pole_Row row = Pole_Angles(n);
  state.Pole_Count = row.count;

  if (state.Approximation == Approx_Chebyshev) {
    // Poles on the ellipse with semi-axes sinh a and cosh a, a = arsinh(1/ε)/N:
    // the ripple band ends at angular frequency 1.
    const double a = Arsinh(1 / eps) / n;
    const double sh = Sinh(a);
    const double ch = Cosh(a);
    for (int k = 1; k <= row.count; ++k) {
      const double theta = row.angle[k - 1] * std::numbers::pi / 180;
      sigma[k] = std::cos(theta) * sh;
      const double omega = std::sin(theta) * ch;
      state.Pole_Mag2[k] = Square_Sum(sigma[k], omega);
    }
  } else if (state.Approximation == Approx_Butterworth) {
    // |H(jω)|² = 1 / (1 + ε²ω^2N): the poles lie on the circle of radius
    // ε^(-1/N), which puts exactly Amax at angular frequency 1.
    const double radius = std::pow(eps, -1.0 / n);
    for (int k = 1; k <= row.count; ++k) {
      const double theta = row.angle[k - 1] * std::numbers::pi / 180;
      sigma[k] = -std::abs(std::cos(theta)) * radius;
      state.Pole_Mag2[k] = radius * radius;
    }
  }
}

void Build_Polynomial(DesignState& state, Real_Array sigma, int n) {
  Real_Array& g = state.Proto_G;
  g.fill(0);
  g[n] = 1;
  const double s1 = sigma[1], s2 = sigma[2], s3 = sigma[3];
  const double m1 = state.Pole_Mag2[1], m2 = state.Pole_Mag2[2], m3 = state.Pole_Mag2[3];

  // Coefficients of the monic D(s), from s^(N-1) down; absent entries are 0.
  std::array<double, 6> d{};
  if (n % 2 == 0) {
    // Product of (s² - 2σk·s + Mk).
    d[0] = -2 * (s1 + s2 + s3);
    d[1] = 4 * (s1 * s2 + s1 * s3 + s2 * s3) + m1 + m2 + m3;
    d[2] = -2 * (s1 * m2 + s1 * m3 + s2 * m1 + s2 * m3 + s3 * m1 + s3 * m2 + 4 * s1 * s2 * s3);
    d[3] = m1 * m2 + m1 * m3 + m2 * m3 + 4 * (s1 * s2 * m3 + s1 * s3 * m2 + s2 * s3 * m1);
    d[4] = -2 * (s1 * m2 * m3 + s2 * m1 * m3 + s3 * m1 * m2);
    d[5] = m1 * m2 * m3;
  } else {
    // (s - σ1) times the quadratic factors of entries 2 and 3.
    d[0] = -(s1 + 2 * s2 + 2 * s3);
    d[1] = 2 * (s1 * s2 + s1 * s3 + 2 * s2 * s3) + m2 + m3;
    d[2] = -(2 * (s2 * m3 + s3 * m2 + 2 * s1 * s2 * s3) + s1 * (m2 + m3));
    d[3] = 2 * (s1 * s2 * m3 + s1 * s3 * m2) + m2 * m3;
    d[4] = -s1 * m2 * m3;
  }
  for (int j = 0; j < 6 && n - 1 - j >= 0; ++j) g[n - 1 - j] = d[j];

  // Constant term 1: downwards, so that d0 stays the divisor to the end.
  for (int i = n; i >= 0; --i) g[i] = g[i] / g[0];
}
