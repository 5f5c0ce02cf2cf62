// Over a grid of targets: wherever a positive solution exists, the section
// by section solver finds one, and it reproduces the target.
//
// Existence, from the section equations with the gain A >= 2:
// - a second-order section always has one: a² - d·a + (2 - A)·q = 0 ('C')
//   and 2a² - d·a + (1 - A)·q = 0 ('R') have a negative constant term, or
//   a = d > 0 for A = 2 with 'C';
// - along the curve that the s¹ and s³ equations of a third-order section
//   leave, the s² coefficient runs from +inf (c -> 0) down to -inf
//   (c -> inf) for 'R' at any gain and for 'C' with 2 < A < 3; for 'C' with
//   A = 2 the curve ends at c = t1 with s² = t3 / t1, below t2 for every
//   stable target (t1·t2 > t3). So the 'R' set always, and the 'C' set below
//   A = 3, has a solution.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/direct_sections.h"
#include "engine_test_support.h"

namespace {

TEST(Direct_Sections_Grid, SolvesEveryTargetThatHasASolution) {
  struct Set {
    char kind, layout;  // low-pass equal C and high-pass equal R use the 'C' set
    const double* gains;
  };
  static constexpr double c_gains[] = {2, 2.2, 2.5, 2.9, 0};
  static constexpr double r_gains[] = {2, 3, 10, 100, 0};
  const Set sets[] = {{Kind_Low_Pass, Layout_Equal_C, c_gains},
                      {Kind_High_Pass, Layout_Equal_R, c_gains},
                      {Kind_Low_Pass, Layout_Equal_R, r_gains},
                      {Kind_High_Pass, Layout_Equal_C, r_gains}};
  struct Ratios {
    double e2, e3;
  };
  const Ratios ratios[] = {{1, 1}, {0.3, 3}, {0.01, 10}, {100, 0.1}, {1e-30, 1e20}, {1e31, 1e-20}};
  int solved = 0;
  for (int order = 2; order <= 6; ++order) {
    for (const Set& set : sets) {
      for (const double* gain = set.gains; *gain != 0; ++gain) {
        for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
          for (double b_db : {-0.01, -0.1, -1.0, -3.0, -10.0, -30.0, -60.0}) {
            for (const Ratios& r : ratios) {
              if (order <= 3 && &r != &ratios[0]) continue;
              std::ostringstream what;
              what << "N " << order << " " << set.kind << set.layout << approx << " A " << *gain << " B max " << b_db
                   << " ratios " << r.e2 << " " << r.e3;
              DesignState state =
                  engine_test::Target_State(set.kind, set.layout, approx, order, b_db, *gain, r.e2, r.e3);
              ASSERT_TRUE(Direct_Sections(state)) << what.str();
              ++solved;
              ASSERT_TRUE(engine_test::Positive_Solution_Within(state, 1e-9)) << what.str();
            }
          }
        }
      }
    }
  }
  EXPECT_GT(solved, 2000);
}

}  // namespace
