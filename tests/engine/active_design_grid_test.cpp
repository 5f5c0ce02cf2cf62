// Over a wide grid of active designs: every design reproduces its target
// with positive values, or no positive solution exists, which a search of
// its own, apart from the engine's direct solver, confirms.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/design_filter.h"
#include "engine/section_model.h"
#include "engine_test_support.h"

namespace {

using engine_test::Active_Controls;
using engine_test::Active_State;
using engine_test::Iteration_Path;

// Sign changes of a function sampled along a curve: a zero or both signs
// mean a root (the curve is connected where it matters; a false alarm fails
// the test rather than hiding a fault).
struct Signs {
  bool negative = false;
  bool positive = false;
  bool zero = false;
  void Take(double r) {
    if (!std::isfinite(r)) return;
    if (r < 0) negative = true;
    if (r > 0) positive = true;
    if (r == 0) zero = true;
  }
  bool Root() const { return zero || (negative && positive); }
};

// Log grid of x0·10^k, k from -decades to decades, per_decade points each.
template <class F>
void Log_Scan(double x0, int decades, int per_decade, F&& f) {
  for (int i = -decades * per_decade; i <= decades * per_decade; ++i) {
    f(x0 * std::pow(10.0, static_cast<double>(i) / per_decade));
  }
}

// 1 + d·s + q·s²: does a positive (a, b) exist? Scans a with b = q / a.
bool Second_Order_Exists(char set, double gain, double d, double q) {
  Signs signs;
  Log_Scan(std::sqrt(q), 15, 50, [&](double a) {
    const double b = q / a;
    const double s1 = set == Layout_Equal_C ? a + (2 - gain) * b : 2 * a + (1 - gain) * b;
    signs.Take(s1 - d);
  });
  return signs.Root();
}

// The real roots of alpha·x² + beta·x + gamma = 0.
std::vector<double> Real_Roots(double alpha, double beta, double gamma) {
  if (alpha == 0) return beta == 0 ? std::vector<double>{} : std::vector<double>{-gamma / beta};
  const double disc = beta * beta - 4 * alpha * gamma;
  if (disc < 0) return {};
  const double h = -(beta + std::copysign(std::sqrt(disc), beta)) / 2;
  if (h == 0) return {0};
  return {h / alpha, gamma / h};
}

// 1 + t1·s + t2·s² + t3·s³: does a positive (a, b, c) exist? The engine
// takes c as its unknown; here b: for each b the s¹ and s³ equations leave
// a quadratic in c (every positive root a branch of the curve) and a from
// s¹; the s² residual is sampled on all branches.
bool Third_Order_Exists(char set, double gain, double t1, double t2, double t3) {
  Signs signs;
  Log_Scan(std::cbrt(t3), 15, 100, [&](double b) {
    // 'C': a = t1 - (2 - A)b - (3 - A)c; abc = t3:
    //      (A - 3)b·c² + (t1 + (A - 2)b)b·c - t3 = 0.
    // 'R': a = (t1 - 2(1 - A)b - c) / 3; abc = t3:
    //      -b·c² + (t1 + 2(A - 1)b)b·c - 3t3 = 0.
    const bool equal_c = set == Layout_Equal_C;
    const std::vector<double> cs = equal_c ? Real_Roots((gain - 3) * b, (t1 + (gain - 2) * b) * b, -t3)
                                           : Real_Roots(-b, (t1 + 2 * (gain - 1) * b) * b, -3 * t3);
    for (double c : cs) {
      if (!(c > 0)) continue;
      const double a = equal_c ? t1 - (2 - gain) * b - (3 - gain) * c : (t1 - 2 * (1 - gain) * b - c) / 3;
      if (!(a > 0)) continue;
      const double s2 = equal_c ? (2 - gain) * b * c + 2 * a * c + a * b : (1 - gain) * b * c + 2 * a * (b + c);
      signs.Take(s2 - t2);
    }
  });
  return signs.Root();
}

struct Factor {
  double u1 = 0, u2 = 0, u3 = 0;  // 1 + u1·s + u2·s² + u3·s³
};

// Poly product of the factors, checked against the target, so that the
// search below looks at the target's own factors.
void Expect_Factors_Give_Target(const DesignState& state, const std::vector<Factor>& factors) {
  std::array<double, 8> p{1};
  for (const Factor& f : factors) {
    std::array<double, 8> next{};
    const double fc[4] = {1, f.u1, f.u2, f.u3};
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 4 && i + j < 8; ++j)
        next[static_cast<std::size_t>(i + j)] += p[static_cast<std::size_t>(i)] * fc[j];
    }
    p = next;
  }
  for (int k = 1; k <= state.Order; ++k)
    ASSERT_NEAR(p[static_cast<std::size_t>(k)], state.Proto_G[k], 1e-12 * state.Proto_G[k]);
}

// True when some assignment of the target's pole factors to the sections
// has a positive solution in every section. A pole pair σ ± jω, M = σ² +
// ω², is the factor 1 - (2σ/M)s + s²/M; the real pole of an odd order
// 1 - s/σ, and it goes with the third-order section.
bool Positive_Solution_Exists(const DesignState& state) {
  const int n = state.Order;
  const bool odd = n % 2 != 0;
  std::vector<Factor> pairs;
  for (int k = odd ? 2 : 1; k <= state.Pole_Count; ++k) {
    pairs.push_back({-2 * state.Sigma[k] / state.Pole_Mag2[k], 1 / state.Pole_Mag2[k], 0});
  }
  const double r = odd ? -1 / state.Sigma[1] : 0;
  std::vector<Factor> all = pairs;
  if (odd) all.push_back({r, 0, 0});
  Expect_Factors_Give_Target(state, all);

  std::vector<int> perm(pairs.size());
  for (std::size_t i = 0; i < perm.size(); ++i) perm[i] = static_cast<int>(i);
  do {
    bool every = true;
    for (std::size_t k = 0; k < pairs.size() && every; ++k) {
      const Factor& f = pairs[static_cast<std::size_t>(perm[k])];
      const double e = k == 0 ? 1 : state.Eq_Ratio[k + 1];
      const bool third = odd && k + 1 == pairs.size();
      if (third) {
        every = Third_Order_Exists(state.Section_Char, state.R_Source, (r + f.u1) / e, (f.u2 + r * f.u1) / (e * e),
                                   r * f.u2 / (e * e * e));
      } else {
        every = Second_Order_Exists(state.Section_Char, state.R_Source, f.u1 / e, f.u2 / (e * e));
      }
    }
    if (every) return true;
  } while (std::next_permutation(perm.begin(), perm.end()));
  return false;
}

TEST(Active_Design_Grid, EveryDesignSolvedOrWithoutPositiveSolution) {
  struct Values {
    const char *v1, *v2, *v3;
  };
  // Equal values spread up to 1:100 between the sections.
  const Values spreads[] = {{"10", "10", "10"}, {"10", "3", "30"},  {"10", "100", "1"},
                            {"1", "10", "100"}, {"100", "1", "10"}, {"10", "1", "100"}};
  const char* gains[] = {"2", "2.5", "3", "5", "10", "30", "100"};
  const double b_max[] = {-0.1, -0.5, -1, -3, -10};

  int designs = 0, first = 0, retry = 0, direct = 0, none = 0;
  for (int order = 2; order <= 6; ++order) {
    for (char kind : {Kind_Low_Pass, Kind_High_Pass}) {
      for (char layout : {Layout_Equal_C, Layout_Equal_R}) {
        for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
          for (const char* gain : gains) {
            for (const Values& v : spreads) {
              // Orders 2 and 3 have one section: the spreads do not enter.
              if (order <= 3 && &v != &spreads[0]) continue;
              for (double b_db : b_max) {
                std::ostringstream what;
                what << "N " << order << " " << kind << layout << approx << " A " << gain << " values " << v.v1 << "/"
                     << v.v2 << "/" << v.v3 << " B max " << b_db;
                DesignState state = Active_State(kind, approx, order, b_db);
                const Design_Outcome outcome = Active_Design(state, Active_Controls(layout, gain, v.v1, v.v2, v.v3));
                ASSERT_EQ(outcome.Fault, Equal_Value_Fault::None) << what.str();
                ++designs;
                const engine_test::Iterated iterated = engine_test::Iterations_Alone(state);
                if (iterated.path != Iteration_Path::Neither) {
                  // Exactly today's solution and step count.
                  (iterated.path == Iteration_Path::First ? first : retry)++;
                  ASSERT_FALSE(state.No_Solution) << what.str();
                  EXPECT_EQ(state.Active_Coef, iterated.x) << what.str();
                  EXPECT_EQ(state.Newton_Iter, iterated.steps) << what.str();
                } else if (!state.No_Solution) {
                  ++direct;
                  EXPECT_EQ(state.Newton_Iter, 0) << what.str();
                } else {
                  ++none;
                  EXPECT_FALSE(Positive_Solution_Exists(state)) << "false no solution: " << what.str();
                  continue;
                }
                ASSERT_TRUE(engine_test::Positive_Solution_Within(state, 1e-9)) << what.str();
              }
            }
          }
        }
      }
    }
  }
  std::cout << "[ paths ] " << designs << " designs: iteration " << first << ", retry " << retry << ", direct "
            << direct << ", no positive solution " << none << "\n";
  EXPECT_GT(direct, 0);
  EXPECT_GT(none, 0);
}

TEST(Active_Design_Grid, SearchFindsTheSolutionsThatExist) {
  // The search must not call a solvable section unsolvable, nor the other
  // way round: the equal-C Butterworth section 1 + 2s + 2s² + s³ has a
  // solution for 2 <= A < 3 (the s² residual runs from +inf to -inf along
  // the curve) but none for A = 3 (it would need t2² = 4 >= 8·t1·t3 = 16);
  // equal R has one for any A.
  EXPECT_TRUE(Third_Order_Exists(Layout_Equal_C, 2, 2, 2, 1));
  EXPECT_TRUE(Third_Order_Exists(Layout_Equal_C, 2.9, 2, 2, 1));
  EXPECT_FALSE(Third_Order_Exists(Layout_Equal_C, 3, 2, 2, 1));
  EXPECT_FALSE(Third_Order_Exists(Layout_Equal_C, 10, 2, 2, 1));
  EXPECT_TRUE(Third_Order_Exists(Layout_Equal_R, 3, 2, 2, 1));
  EXPECT_TRUE(Third_Order_Exists(Layout_Equal_R, 100, 2, 2, 1));
  // (a, b, c) = (1, 2, 3) with A = 2, 'C': t1 = 1 + 0 + 3 = 4, t2 = 0 + 6 +
  // 2 = 8, t3 = 6.
  EXPECT_TRUE(Third_Order_Exists(Layout_Equal_C, 2, 4, 8, 6));
  // A = 2, 'C' second order: d = a must be positive.
  EXPECT_TRUE(Second_Order_Exists(Layout_Equal_C, 2, 1, 1));
  EXPECT_FALSE(Second_Order_Exists(Layout_Equal_C, 2, -1, 1));
  EXPECT_TRUE(Second_Order_Exists(Layout_Equal_R, 100, 0.01, 100));
}

}  // namespace
