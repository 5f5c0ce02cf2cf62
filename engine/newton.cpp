#include "engine/newton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/section_model.h"

namespace {

// Pivots at or below this magnitude count as singular; the limit is absolute.
constexpr double Pivot_Limit = 1e-11;

// Least step of the difference quotients, for unknowns near 0.
constexpr double Min_Diff_Step = 1e-6;

}  // namespace

void Newton_Step(DesignState& state, double& err) {
  const int n = state.Order;
  Real_Matrix& jac = state.Jacobian;
  Real_Array& x = state.Active_Coef;

  // Every column, the right-hand side included, starts from the residuals
  // held on entry.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 1; ++j) jac[i][j] = state.Residual[i];
  }
  // Forward differences; afterwards Residual holds the last perturbed point.
  for (int j = 1; j <= n; ++j) {
    double h = std::abs(x[j]) * state.Diff_Step;
    if (h < Min_Diff_Step) h = Min_Diff_Step;
    const double kept = x[j];
    x[j] = x[j] + h;
    Section_Residuals(state, state.R_Source);
    x[j] = kept;
    for (int i = 1; i <= n; ++i) jac[i][j] = (state.Residual[i] - jac[i][j]) / h;
  }

  Gauss_Solve(state, n);

  err = 0;
  for (int i = 1; i <= n; ++i) err = std::max(err, std::abs(jac[i][n + 1] / x[i]));
  // Damping keeps every unknown within half its value, so they stay positive.
  state.Damping = 1;
  if (std::abs(state.Max_Rel_Step) < err) state.Damping = std::abs(state.Max_Rel_Step) / err;
  for (int i = 1; i <= n; ++i) x[i] = x[i] - state.Damping * jac[i][n + 1];
  ++state.Newton_Iter;
  Section_Residuals(state, state.R_Source);
}

// Gaussian elimination with partial pivoting (the first of equal magnitudes
// wins), then back substitution into column n + 1.
void Gauss_Solve(DesignState& state, int n) {
  Real_Matrix& jac = state.Jacobian;
  state.Singular_Flag = 0;
  for (int k = 1; k <= n; ++k) {
    double largest = 0;
    int pivot_row = k;
    for (int r = k; r <= n; ++r) {
      if (std::abs(jac[r][k]) > largest) {
        largest = std::abs(jac[r][k]);
        pivot_row = r;
      }
    }
    if (largest <= Pivot_Limit) {
      state.Singular_Flag = 1;
      return;
    }
    const double p = jac[pivot_row][k];
    if (pivot_row != k) {
      for (int c = 1; c <= n + 1; ++c) std::swap(jac[k][c], jac[pivot_row][c]);
    }
    for (int c = 1; c <= n + 1; ++c) jac[k][c] = jac[k][c] / p;
    if (k < n) {
      for (int r = k + 1; r <= n; ++r) {
        const double f = jac[r][k];
        for (int c = k; c <= n + 1; ++c) jac[r][c] = jac[r][c] - f * jac[k][c];
      }
    }
  }
  for (int k = n - 1; k >= 1; --k) {
    for (int c = k + 1; c <= n; ++c) jac[k][n + 1] = jac[k][n + 1] - jac[c][n + 1] * jac[k][c];
  }
}

void Fill_Vector(Real_Array& v, std::uint8_t n, double x) {
  for (int i = 0; i <= n; ++i) v[i] = x;
}

void Fill_Matrix(Real_Matrix& m, std::uint8_t n, double x) {
  Fill_Vector(m[0], n, x);
  for (int r = 1; r <= n; ++r) m[r] = m[0];
}
