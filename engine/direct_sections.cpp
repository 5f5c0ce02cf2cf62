#include "engine/direct_sections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/section_model.h"

namespace {

// Accepted reproduction of the target, relative to each coefficient.
constexpr double Target_Tolerance = 1e-9;

// The logarithmic scan of the third-order section: c from 10^-Scan_Decades
// to 10^Scan_Decades times the cube root of t3, Scan_Per_Decade points per
// decade.
constexpr int Scan_Decades = 12;
constexpr int Scan_Per_Decade = 64;

bool Positive_Finite(double v) { return std::isfinite(v) && v > 0; }

// The positive root of alpha·x² + beta·x + gamma = 0 with alpha >= 0 and
// gamma < 0 (then there is at most one), without cancellation; false when
// there is none.
bool Positive_Root(double alpha, double beta, double gamma, double& x) {
  if (!(alpha >= 0) || !(gamma < 0) || !std::isfinite(beta)) return false;
  const double disc = beta * beta - 4 * alpha * gamma;
  if (!std::isfinite(disc)) return false;
  const double root = std::sqrt(disc);
  if (beta >= 0) {
    const double den = beta + root;
    if (!(den > 0)) return false;
    x = -2 * gamma / den;
  } else {
    if (!(alpha > 0)) return false;
    x = (root - beta) / (2 * alpha);
  }
  return Positive_Finite(x);
}

// One point of the third-order section's curve: for the unknown c, the b
// that the s¹ and s³ equations leave and a = t3 / (b·c); the s² residual.
struct Third_Order_Point {
  bool valid = false;
  double a = 0;
  double b = 0;
  double r = 0;
};

struct Third_Order_Target {
  char set;
  double gain;
  double t1, t2, t3;
};

// 'C': t1 = a + (2 - A)b + (3 - A)c, t3 = abc; with a = t3 / (bc):
//      (A - 2)·b² + (t1 + (A - 3)·c)·b - t3 / c = 0.
// 'R': t1 = 3a + 2(1 - A)b + c: 2(A - 1)·b² + (t1 - c)·b - 3·t3 / c = 0.
// For A >= 2 the leading coefficient is not negative and the constant is
// negative, so there is at most one positive b.
Third_Order_Point Third_Order_At(const Third_Order_Target& t, double c) {
  Third_Order_Point p;
  const double gain = t.gain;
  double alpha, beta, gamma;
  if (t.set == Layout_Equal_C) {
    alpha = gain - 2;
    beta = t.t1 + (gain - 3) * c;
    gamma = -t.t3 / c;
  } else {
    alpha = 2 * (gain - 1);
    beta = t.t1 - c;
    gamma = -3 * t.t3 / c;
  }
  if (!Positive_Root(alpha, beta, gamma, p.b)) return p;
  p.a = t.t3 / (p.b * c);
  if (!Positive_Finite(p.a)) return p;
  const double s2 =
      t.set == Layout_Equal_C ? Coef_S2_Third_C(p.a, p.b, c, gain) : (1 - gain) * p.b * c + 2 * p.a * (p.b + c);
  p.r = s2 - t.t2;
  p.valid = std::isfinite(p.r);
  return p;
}

// Bisection of [lo, hi], whose residuals have opposite signs, down to
// neighbouring doubles.
double Refine(const Third_Order_Target& t, double lo, double r_lo, double hi) {
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) break;
    const Third_Order_Point p = Third_Order_At(t, mid);
    if (!p.valid) break;
    if (p.r == 0) return mid;
    if ((p.r < 0) == (r_lo < 0)) {
      lo = mid;
      r_lo = p.r;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Bisection of [lo, hi] between a valid point and one that is not, down to
// neighbouring doubles: the valid point nearest the edge of the domain (with
// the 'C' set and A = 2 the curve ends at c = t1).
double Edge_Of_Domain(const Third_Order_Target& t, double lo, double hi, bool lo_valid) {
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) break;
    if (Third_Order_At(t, mid).valid == lo_valid) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo_valid ? lo : hi;
}

struct Section_Error {
  double t1, t2, t3;
};

// The section's own coefficients at (a, b, c) minus the target, each
// relative to its target.
Section_Error Relative_Error(const Third_Order_Target& t, double a, double b, double c) {
  const double gain = t.gain;
  double s1, s2;
  if (t.set == Layout_Equal_C) {
    s1 = a + (2 - gain) * b + (3 - gain) * c;
    s2 = Coef_S2_Third_C(a, b, c, gain);
  } else {
    s1 = 3 * a + 2 * (1 - gain) * b + c;
    s2 = (1 - gain) * b * c + 2 * a * (b + c);
  }
  return {(s1 - t.t1) / t.t1, (s2 - t.t2) / t.t2, (a * b * c - t.t3) / t.t3};
}

double Largest(const Section_Error& e) { return std::max({std::abs(e.t1), std::abs(e.t2), std::abs(e.t3)}); }

// A few Newton steps on the section's three equations in a, b and c. The
// bisection resolves c to one unit in the last place, but where the curve
// runs close to the edge of its domain one unit of c moves a by far more;
// the free unknowns then reach full precision again. Keeps the best point.
void Polish(const Third_Order_Target& t, Third_Order_Root& root) {
  constexpr int Polish_Steps = 6;
  const double gain = t.gain;
  const bool equal_c = t.set == Layout_Equal_C;
  Third_Order_Root x = root;
  double best = Largest(Relative_Error(t, x.a, x.b, x.c));
  for (int step = 0; step < Polish_Steps && best > 0; ++step) {
    const Section_Error e = Relative_Error(t, x.a, x.b, x.c);
    // Rows: d(t_j)/d(a, b, c) divided by t_j, so that the system matches
    // the relative errors.
    double m[3][4];
    if (equal_c) {
      m[0][0] = 1;
      m[0][1] = 2 - gain;
      m[0][2] = 3 - gain;
      m[1][0] = 2 * x.c + x.b;
      m[1][1] = (2 - gain) * x.c + x.a;
      m[1][2] = (2 - gain) * x.b + 2 * x.a;
    } else {
      m[0][0] = 3;
      m[0][1] = 2 * (1 - gain);
      m[0][2] = 1;
      m[1][0] = 2 * (x.b + x.c);
      m[1][1] = (1 - gain) * x.c + 2 * x.a;
      m[1][2] = (1 - gain) * x.b + 2 * x.a;
    }
    m[2][0] = x.b * x.c;
    m[2][1] = x.a * x.c;
    m[2][2] = x.a * x.b;
    const double target[3] = {t.t1, t.t2, t.t3};
    const double rhs[3] = {e.t1, e.t2, e.t3};
    // Columns scaled by the unknowns: the solution is the relative
    // correction of each.
    const double scale[3] = {x.a, x.b, x.c};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] = m[i][j] * scale[j] / target[i];
      m[i][3] = rhs[i];
    }
    // Gaussian elimination with partial pivoting.
    bool singular = false;
    for (int k = 0; k < 3; ++k) {
      int p = k;
      for (int r = k + 1; r < 3; ++r) {
        if (std::abs(m[r][k]) > std::abs(m[p][k])) p = r;
      }
      if (!(std::abs(m[p][k]) > 0) || !std::isfinite(m[p][k])) {
        singular = true;
        break;
      }
      for (int c = 0; c < 4; ++c) std::swap(m[k][c], m[p][c]);
      for (int r = k + 1; r < 3; ++r) {
        const double f = m[r][k] / m[k][k];
        for (int c = k; c < 4; ++c) m[r][c] = m[r][c] - f * m[k][c];
      }
    }
    if (singular) break;
    double d[3];
    for (int k = 2; k >= 0; --k) {
      double v = m[k][3];
      for (int c = k + 1; c < 3; ++c) v = v - m[k][c] * d[c];
      d[k] = v / m[k][k];
    }
    const Third_Order_Root next{x.a * (1 - d[0]), x.b * (1 - d[1]), x.c * (1 - d[2])};
    if (!Positive_Finite(next.a) || !Positive_Finite(next.b) || !Positive_Finite(next.c)) break;
    const double err = Largest(Relative_Error(t, next.a, next.b, next.c));
    if (!(err < best)) break;
    best = err;
    x = next;
    root = x;
  }
}

void Add_Root(Third_Order_Roots& roots, const Third_Order_Target& t, double c) {
  if (roots.count >= Max_Third_Order_Roots) return;
  const Third_Order_Point p = Third_Order_At(t, c);
  if (!p.valid) return;
  Third_Order_Root root{p.a, p.b, c};
  Polish(t, root);
  roots.root[static_cast<std::size_t>(roots.count++)] = root;
}

// Scan state: the last valid point, and a root between it and the next.
struct Scan {
  const Third_Order_Target& t;
  Third_Order_Roots& roots;
  bool have_prev = false;
  double prev_c = 0;
  double prev_r = 0;

  void Take(double c, const Third_Order_Point& p) {
    if (p.r == 0) {
      Add_Root(roots, t, c);
    } else if (have_prev && prev_r != 0 && (p.r < 0) != (prev_r < 0)) {
      Add_Root(roots, t, Refine(t, prev_c, prev_r, c));
    }
    have_prev = true;
    prev_c = c;
    prev_r = p.r;
  }
};

}  // namespace

bool Solve_Second_Order_Section(char set, double gain, double d, double q, double& a, double& b) {
  if (!(gain >= 2) || !Positive_Finite(q) || !std::isfinite(d)) return false;
  // 'C': d = a + (2 - A)·q/a, 'R': d = 2a + (1 - A)·q/a, times a.
  const bool equal_c = set == Layout_Equal_C;
  const double alpha = equal_c ? 1 : 2;
  const double gamma = equal_c ? (2 - gain) * q : (1 - gain) * q;
  if (gamma == 0) {
    // A = 2 with the 'C' set: a = d.
    a = d;
  } else if (!Positive_Root(alpha, -d, gamma, a)) {
    return false;
  }
  b = q / a;
  return Positive_Finite(a) && Positive_Finite(b);
}

Third_Order_Roots Solve_Third_Order_Section(char set, double gain, double t1, double t2, double t3) {
  Third_Order_Roots roots;
  if (!(gain >= 2) || !Positive_Finite(t1) || !Positive_Finite(t2) || !Positive_Finite(t3)) return roots;
  const Third_Order_Target t{set, gain, t1, t2, t3};
  const double scale = std::cbrt(t3);
  const int points = 2 * Scan_Decades * Scan_Per_Decade;
  Scan scan{t, roots};
  double last_c = 0;
  bool last_valid = false;
  for (int i = 0; i <= points; ++i) {
    const double c = scale * std::pow(10.0, static_cast<double>(i - Scan_Decades * Scan_Per_Decade) / Scan_Per_Decade);
    const Third_Order_Point p = Third_Order_At(t, c);
    if (i > 0 && p.valid != last_valid) {
      // The curve ends between the two points: take its last valid point
      // too, so that a root between the grid and the edge is not lost.
      const double edge = Edge_Of_Domain(t, last_c, c, last_valid);
      const Third_Order_Point q = Third_Order_At(t, edge);
      if (q.valid) scan.Take(edge, q);
      if (!p.valid) scan.have_prev = false;
    }
    if (p.valid) scan.Take(c, p);
    last_c = c;
    last_valid = p.valid;
  }
  return roots;
}

bool Reproduces_Target(DesignState& state) {
  const int n = state.Order;
  for (int i = 1; i <= n; ++i) {
    if (!Positive_Finite(state.Active_Coef[i])) return false;
  }
  Section_Residuals(state, state.R_Source);
  for (int k = 1; k <= n; ++k) {
    const double r = state.Residual[k];
    if (!std::isfinite(r) || !(std::abs(r) <= Target_Tolerance * std::abs(state.Proto_G[k]))) return false;
  }
  return true;
}

namespace {

// Normalised factors of the target: a pole pair σ ± jω with M = σ² + ω² is
// s² - 2σ·s + M, that is 1 - (2σ/M)·s + (1/M)·s² with constant term 1; the
// real pole σ1 of an odd order is 1 - s/σ1.
struct Pair_Factor {
  double u1 = 0;
  double u2 = 0;
};

struct Section_Plan {
  int first_unknown;  // index of the section's first unknown in Active_Coef
  bool third_order;
  double scale;  // e of p(e·s)
};

// How far the unknowns lie from the section's equal element (1): the
// largest |ln x|.
double Spread(const Third_Order_Root& r) {
  return std::max({std::abs(std::log(r.a)), std::abs(std::log(r.b)), std::abs(std::log(r.c))});
}

// Several roots: the one whose values lie nearest the equal value first
// (stable, so equal spreads keep ascending c).
void Order_By_Spread(Third_Order_Roots& roots) {
  for (int i = 1; i < roots.count; ++i) {
    for (int j = i; j > 0; --j) {
      auto& lo = roots.root[static_cast<std::size_t>(j - 1)];
      auto& hi = roots.root[static_cast<std::size_t>(j)];
      if (!(Spread(hi) < Spread(lo))) break;
      std::swap(lo, hi);
    }
  }
}

}  // namespace

bool Direct_Sections(DesignState& state) {
  const int n = state.Order;
  if (n < 2 || n > 6) return false;
  const double gain = state.R_Source;
  char set = state.Layout;
  if (state.Filter_Kind == Kind_High_Pass) set = state.Layout == Layout_Equal_C ? Layout_Equal_R : Layout_Equal_C;

  const bool odd = n % 2 != 0;
  const int first_pair = odd ? 2 : 1;
  const int pairs = state.Pole_Count - first_pair + 1;
  const int sections = (n + 1) / 2 - (odd ? 1 : 0);
  if (pairs != sections || pairs < 1 || pairs > 3) return false;

  std::array<Pair_Factor, 3> pair{};
  for (int k = 0; k < pairs; ++k) {
    const double sigma = state.Sigma[first_pair + k];
    const double m = state.Pole_Mag2[first_pair + k];
    pair[static_cast<std::size_t>(k)] = {-2 * sigma / m, 1 / m};
    if (!Positive_Finite(pair[static_cast<std::size_t>(k)].u1) ||
        !Positive_Finite(pair[static_cast<std::size_t>(k)].u2)) {
      return false;
    }
  }
  const double real_u = odd ? -1 / state.Sigma[1] : 0;
  if (odd && !Positive_Finite(real_u)) return false;

  // Sections by order of the cascade: the third-order one is section 2 of
  // order 5 and the only one of order 3.
  std::array<Section_Plan, 3> plan{};
  for (int k = 0; k < sections; ++k) {
    const bool third = odd && k == sections - 1;
    const double e = k == 0 ? 1 : state.Eq_Ratio[static_cast<std::size_t>(k + 1)];
    if (!Positive_Finite(e)) return false;
    plan[static_cast<std::size_t>(k)] = {2 * k + 1, third, e};
  }

  const Real_Array kept = state.Active_Coef;
  // Section k takes pair perm[k]: the table order first (section 1 gets
  // the first pair of the table, the one nearest the imaginary axis, as most
  // converged iterations do), then the other orders in lexicographic order.
  std::array<int, 3> perm{0, 1, 2};
  do {
    bool solvable = true;
    Third_Order_Roots roots;
    int third_section = -1;
    for (int k = 0; k < sections && solvable; ++k) {
      const Section_Plan& sec = plan[static_cast<std::size_t>(k)];
      const Pair_Factor& f = pair[static_cast<std::size_t>(perm[static_cast<std::size_t>(k)])];
      const double e = sec.scale;
      if (!sec.third_order) {
        double a = 0, b = 0;
        solvable = Solve_Second_Order_Section(set, gain, f.u1 / e, f.u2 / (e * e), a, b);
        state.Active_Coef[static_cast<std::size_t>(sec.first_unknown)] = a;
        state.Active_Coef[static_cast<std::size_t>(sec.first_unknown + 1)] = b;
      } else {
        // (1 + r·s)(1 + u1·s + u2·s²), then p(e·s): the coefficient of s^j
        // divided by e^j.
        const double t1 = (real_u + f.u1) / e;
        const double t2 = (f.u2 + real_u * f.u1) / (e * e);
        const double t3 = real_u * f.u2 / (e * e * e);
        roots = Solve_Third_Order_Section(set, gain, t1, t2, t3);
        Order_By_Spread(roots);
        solvable = roots.count > 0;
        third_section = k;
      }
    }
    if (!solvable) continue;
    const int candidates = third_section < 0 ? 1 : roots.count;
    for (int r = 0; r < candidates; ++r) {
      if (third_section >= 0) {
        const Third_Order_Root& root = roots.root[static_cast<std::size_t>(r)];
        const auto i = static_cast<std::size_t>(plan[static_cast<std::size_t>(third_section)].first_unknown);
        state.Active_Coef[i] = root.a;
        state.Active_Coef[i + 1] = root.b;
        state.Active_Coef[i + 2] = root.c;
      }
      if (Reproduces_Target(state)) return true;
    }
  } while (std::next_permutation(perm.begin(), perm.begin() + sections));

  state.Active_Coef = kept;
  Section_Residuals(state, state.R_Source);
  return false;
}
