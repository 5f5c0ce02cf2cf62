#include "engine/newton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/active_target.h"
#include "engine/section_model.h"
#include "engine_test_support.h"
#include "test_names.h"

namespace {

using Rows = std::vector<std::vector<double>>;  // augmented rows, 1-based columns

DesignState With_System(const Rows& rows) {
  DesignState state;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) state.Jacobian[i + 1][j + 1] = rows[i][j];
  }
  return state;
}

struct Gauss_Case {
  const char* name;
  Rows rows;
  std::vector<double> solution;  // empty: singular
};

// The augmented rows as they are typed: TwoByTwo [2 1 5; 1 3 10].
void PrintTo(const Gauss_Case& c, std::ostream* os) {
  *os << c.name << " [";
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    for (std::size_t j = 0; j < c.rows[i].size(); ++j) *os << (j > 0 ? " " : "") << test_names::Exact(c.rows[i][j]);
    *os << (i + 1 < c.rows.size() ? "; " : "]");
  }
}

class Gauss_Table : public ::testing::TestWithParam<Gauss_Case> {};

TEST_P(Gauss_Table, SolvesOrReportsSingular) {
  const Gauss_Case& c = GetParam();
  const int n = static_cast<int>(c.rows.size());
  DesignState state = With_System(c.rows);
  state.Singular_Flag = 7;
  Gauss_Solve(state, n);
  if (c.solution.empty()) {
    EXPECT_EQ(state.Singular_Flag, 1);
    return;
  }
  EXPECT_EQ(state.Singular_Flag, 0);
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(state.Jacobian[i][n + 1], c.solution[i - 1], 1e-12) << "x" << i;
}

// Solutions by hand: 2x + y = 5, x + 3y = 10 -> (1, 3);
// a zero in the corner needs the row exchange: y = 2, 4x + y = 6 -> (1, 2);
// 3x3 with x = (1, -2, 3): rows (2, 1, -1 | -3), (-3, -1, 2 | 5), (-2, 1, 2 | 2);
// the pivot limit is absolute: 1e-11·x = 1 is singular, 2e-11·x = 1 is not,
// and a well conditioned matrix scaled by 1e-12 is singular; a rank-1
// matrix leaves a zero pivot in column 2; a NaN is never taken as a pivot,
// spreads through the elimination and ends as a singular matrix.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Systems, Gauss_Table, ::testing::Values(
  Gauss_Case{"TwoByTwo",      {{2, 1, 5}, {1, 3, 10}},                               {1, 3}},
  Gauss_Case{"RowExchange",   {{0, 1, 2}, {4, 1, 6}},                                {1, 2}},
  Gauss_Case{"ThreeByThree",  {{2, 1, -1, -3}, {-3, -1, 2, 5}, {-2, 1, 2, 2}},       {1, -2, 3}},
  Gauss_Case{"AtTheLimit",    {{1e-11, 1}},                                          {}},
  Gauss_Case{"AboveTheLimit", {{2e-11, 1}},                                          {5e10}},
  Gauss_Case{"TinyButRegular",{{1e-12, 0, 1}, {0, 1e-12, 1}},                        {}},
  Gauss_Case{"RankOne",       {{1, 2, 3}, {2, 4, 6}},                                {}},
  Gauss_Case{"NotANumber",    {{std::nan(""), 1, 1}, {1, 1, 1}},                     {}}
), test_names::By_Name{});
// clang-format on

TEST(Gauss_Solve, EqualMagnitudesKeepTheEarlierRow) {
  // |−2| ties with |2|: row 1 stays the pivot, so row 1 is divided by -2 and
  // no exchange happens. -2x + y = 0, 2x + y = 4 -> x = 1, y = 2.
  DesignState state = With_System({{-2, 1, 0}, {2, 1, 4}});
  Gauss_Solve(state, 2);
  EXPECT_EQ(state.Jacobian[1][1], 1);
  EXPECT_EQ(state.Jacobian[1][2], -0.5);
  EXPECT_NEAR(state.Jacobian[1][3], 1, 1e-15);
  EXPECT_NEAR(state.Jacobian[2][3], 2, 1e-15);
}

TEST(Fill_Routines, RowsZeroToNAndNoFurther) {
  Real_Array v;
  v.fill(7);
  Fill_Vector(v, 3, 1);
  EXPECT_EQ(v[3], 1);
  EXPECT_EQ(v[4], 7);

  Real_Matrix m;
  for (Real_Array& row : m) row.fill(7);
  Fill_Matrix(m, 4, 0);
  // Row 0 gets 0 in columns 0..4 and keeps the rest; rows 1..4 copy all of row 0.
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c < Array_Size; ++c) EXPECT_EQ(m[r][c], c <= 4 ? 0 : 7) << r << "," << c;
  }
  EXPECT_EQ(m[5][0], 7);
}

// Order 2, Chebyshev -1 dB, equal C, gain 2 (the section model is d = x1,
// q = x1·x2): target c1 = 0.995668, c2 = 0.907021.
DesignState Worked_Example() {
  DesignState state = engine_test::Active_State(Kind_Low_Pass, Approx_Chebyshev, 2, -1);
  state.Layout = Layout_Equal_C;
  state.R_Source = 2;
  state.Diff_Step = 0.02;
  state.Max_Rel_Step = 0.5;
  Compute_Poles(state, state.Sigma, -1);
  Build_Polynomial(state, state.Sigma, 2);
  return state;
}

TEST(Newton_Step, FirstStepMixesTheAllOnesResiduals) {
  DesignState state = Worked_Example();
  Fill_Vector(state.Active_Coef, 2, 1);
  Section_Residuals(state, 2);
  // At (1, 1): 1 - 0.995668, 1 - 0.907021.
  EXPECT_NEAR(state.Residual[1], 0.004332, 1e-6);
  EXPECT_NEAR(state.Residual[2], 0.092979, 1e-6);
  state.Active_Coef[1] = 0.5;
  state.Active_Coef[2] = 1.5;
  double err = 0;
  Newton_Step(state, err);
  // h = 0.01, 0.03; columns (-49, -23.5), (-16.666667, -7.833333) against
  // the right-hand side of the all-ones point: d = (-0.193496, 0.568618);
  // |d/x| = 0.386992 and 0.379079, the largest below 0.5: undamped.
  EXPECT_NEAR(state.Jacobian[1][3], -0.193496, 1e-6);
  EXPECT_NEAR(state.Jacobian[2][3], 0.568618, 1e-6);
  EXPECT_NEAR(err, 0.386992, 1e-6);
  EXPECT_EQ(state.Damping, 1);
  EXPECT_NEAR(state.Active_Coef[1], 0.693496, 1e-6);
  EXPECT_NEAR(state.Active_Coef[2], 0.931382, 1e-6);
  EXPECT_EQ(state.Newton_Iter, 1);
  // Residual is evaluated at the new point: d = x1, q = x1·x2.
  EXPECT_NEAR(state.Residual[1], 0.693496 - 0.995668, 1e-6);
  EXPECT_NEAR(state.Residual[2], 0.693496 * 0.931382 - 0.907021, 1e-6);
}

TEST(Newton_Step, DampingHoldsEveryUnknownWithinHalfItsValue) {
  // Far from the solution (order 6, gain 10) the corrections are large.
  DesignState state = engine_test::Active_State(Kind_Low_Pass, Approx_Chebyshev, 6, -0.1);
  state.Layout = Layout_Equal_C;
  state.R_Source = 10;
  state.Diff_Step = 0.02;
  state.Max_Rel_Step = 0.5;
  state.Eq_Ratio = {0, 1, 0.3, 3};
  Compute_Poles(state, state.Sigma, -0.1);
  Build_Polynomial(state, state.Sigma, 6);
  for (int i = 1; i <= 6; ++i) state.Active_Coef[i] = i - 0.5;
  Section_Residuals(state, 10);
  int damped = 0;
  for (int step = 0; step < 60; ++step) {
    const Real_Array before = state.Active_Coef;
    double err = 0;
    Newton_Step(state, err);
    if (state.Singular_Flag != 0) break;
    if (err > 0.5) {
      ++damped;
      EXPECT_NEAR(state.Damping * err, 0.5, 1e-12);
    }
    for (int i = 1; i <= 6; ++i) {
      EXPECT_GT(state.Active_Coef[i], 0);
      EXPECT_LE(std::abs(state.Active_Coef[i] - before[i]), 0.5 * before[i] * (1 + 1e-12));
    }
  }
  EXPECT_GT(damped, 0) << "the case must exercise the damping";
}

}  // namespace
