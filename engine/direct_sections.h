#pragma once
// Direct solution of the active cascade, section by section, from the pole
// factors of the target polynomial: the fallback of the active design when
// its Newton iterations fail.

#include <array>

#include "state/design_state.h"

// The unknowns (a, b) of a second-order section 1 + d·s + q·s² of the formula
// set ('C' or 'R') for the gain A >= 2: the one positive solution, in closed
// form ('C': a² - d·a + (2 - A)·q = 0, 'R': 2a² - d·a + (1 - A)·q = 0,
// b = q / a). False when there is none (a gain below 2 or a value that is not
// positive and finite).
[[nodiscard]] bool Solve_Second_Order_Section(char set, double gain, double d, double q, double& a, double& b);

struct Third_Order_Root {
  double a = 0;
  double b = 0;
  double c = 0;
};

inline constexpr int Max_Third_Order_Roots = 8;

struct Third_Order_Roots {
  int count = 0;
  std::array<Third_Order_Root, Max_Third_Order_Roots> root{};
};

// The positive unknowns (a, b, c) of a third-order section
// 1 + t1·s + t2·s² + t3·s³ of the formula set for the gain A >= 2, in
// ascending c. For a given c the s¹ and s³ equations leave one positive b
// (a quadratic) and a = t3 / (b·c); the roots of the s² residual in c are
// bracketed on a logarithmic scan, bisected down to neighbouring doubles
// and polished by a few Newton steps in a, b and c together.
[[nodiscard]] Third_Order_Roots Solve_Third_Order_Section(char set, double gain, double t1, double t2, double t3);

// Solves the cascade of the design state's order from Sigma, Pole_Mag2 and
// Pole_Count, the ratios in Eq_Ratio, the gain in R_Source and the formula
// set of Layout and Filter_Kind. Tries the assignments of the pole pairs to
// the sections in a fixed order (the table order first, then the other
// orders lexicographically; the real pole of an odd order always goes with
// the third-order section) and takes the first whose every section has a
// positive solution that, with the others, reproduces Proto_G[1..Order] to
// 1e-9 relative; of several roots of the third-order section the one whose
// values lie nearest the equal value comes first. On success
// Active_Coef[1..Order] holds the solution and Residual its residuals;
// otherwise Active_Coef is left as it was and false is returned.
[[nodiscard]] bool Direct_Sections(DesignState& state);

// True when Active_Coef[1..Order] are positive and finite and reproduce
// Proto_G[1..Order]: |Residual[k]| <= 1e-9·|Proto_G[k]|. Evaluates the
// residuals into Residual.
[[nodiscard]] bool Reproduces_Target(DesignState& state);
