#pragma once
// States and controls as the window hands them to the design engine.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/active_target.h"
#include "engine/design_filter.h"
#include "engine/newton.h"
#include "engine/section_model.h"
#include "state/design_state.h"
#include "state/input_readers.h"

namespace engine_test {

// The state of a passed input check: positive attenuations in dB, edges in
// kHz multiplied by 1000, B max as typed kept for the active poles.
inline DesignState Checked_State(char kind, char approx, double amax, double amin, double f1, double f2,
                                 double f3 = 3, double f4 = 4) {
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Filter_Kind = kind;
  state.Approximation = approx;
  state.Layout = Layout_Pi;
  state.B_Max_Saved = -amax;
  state.B_Max = amax;
  state.B_Min = amin;
  state.F1 = f1 * 1000;
  state.F2 = f2 * 1000;
  state.F3 = f3 * 1000;
  state.F4 = f4 * 1000;
  state.R_Source = 50;
  state.Freq_Unit = "kHz";
  state.Cap_Unit = "nF";
  state.Res_Unit = "kΩ";
  return state;
}

// The state of START for an active design of the given order.
inline DesignState Active_State(char kind, char approx, int order, double b_max_db) {
  DesignState state = Checked_State(kind, approx, -b_max_db, 20, 1, 2);
  state.Filter_Type = Type_Active;
  state.Order = order;
  state.Sections = Count_Sections(order).Sections;
  return state;
}

// The state of an active design whose target is built and whose ratios
// and gain are set, as the design leaves them before its iterations.
inline DesignState Target_State(char kind, char layout, char approx, int order, double b_db, double gain, double e2,
                                double e3) {
  DesignState state = Active_State(kind, approx, order, b_db);
  state.Layout = layout;
  state.R_Source = gain;
  state.Eq_Ratio[1] = 1;
  state.Eq_Ratio[2] = e2;
  state.Eq_Ratio[3] = e3;
  Compute_Poles(state, state.Sigma, state.B_Max_Saved);
  Build_Polynomial(state, state.Sigma, order);
  return state;
}

// The s¹ coefficient d of a second-order section 1 + d·s + a·b·s² of the
// formula set, written out apart from the engine's helpers.
inline double S1_Second(char set, double a, double b, double gain) {
  return set == Layout_Equal_C ? a + (2 - gain) * b : 2 * a + (1 - gain) * b;
}

// Whether the cascade at the state's unknowns reproduces each coefficient
// c_k of its target within limit·|c_k|: |P_k - c_k| <= limit·|c_k|, which a
// residual that is not a number fails. A miss names each coefficient that
// misses, its target and by how much, also relative to the target.
inline ::testing::AssertionResult Reproduces_Target_Within(DesignState state, double limit) {
  Section_Residuals(state, state.R_Source);
  std::ostringstream misses;  // six digits are enough to tell by how much
  for (int k = 1; k <= state.Order; ++k) {
    const double off = state.Residual[k];
    const double target = state.Proto_G[k];
    if (std::abs(off) <= limit * std::abs(target)) continue;
    misses << "\n  c" << k << " = " << target << ", the cascade's P" << k << " - c" << k << " = " << off << ": "
           << std::abs(off / target) << " of c" << k;
  }
  if (misses.str().empty()) return ::testing::AssertionSuccess();
  std::ostringstream head;
  head << "the cascade misses its target by more than " << limit << " of a coefficient:";
  return ::testing::AssertionFailure() << head.str() << misses.str();
}

// A solution the design may take: every unknown positive, and the target
// reproduced within limit as above. A miss names each unknown that is not
// positive and each coefficient that misses.
inline ::testing::AssertionResult Positive_Solution_Within(const DesignState& state, double limit) {
  std::ostringstream not_positive;
  for (int i = 1; i <= state.Order; ++i) {
    if (!(state.Active_Coef[i] > 0)) not_positive << "\n  x" << i << " = " << state.Active_Coef[i];
  }
  ::testing::AssertionResult target = Reproduces_Target_Within(state, limit);
  if (not_positive.str().empty()) return target;
  ::testing::AssertionResult result = ::testing::AssertionFailure() << "unknowns not positive:" << not_positive.str();
  if (!target) result << "\n" << target.message();
  return result;
}

inline Design_Controls Active_Controls(char layout, const std::string& gain, const std::string& v1 = "10",
                                       const std::string& v2 = "10", const std::string& v3 = "10") {
  Design_Controls controls;
  controls.RadioButton_C_Checked = layout == Layout_Equal_C;
  controls.RadioButton_R_Checked = layout == Layout_Equal_R;
  controls.Edit_Zesil_Text = gain;
  controls.Edit_Hodn1_Text = v1;
  controls.Edit_Hodn2_Text = v2;
  controls.Edit_Hodn3_Text = v3;
  return controls;
}

// Which of the active design's two iterations solved a design.
enum class Iteration_Path { First, Retry, Neither };

struct Iterated {
  Iteration_Path path = Iteration_Path::Neither;
  Real_Array x{};
  int steps = 0;
};

// The two iterations as the active design runs them before anything else,
// on a state that it has designed (target, ratios, gain and layout set):
// from i - 0.5 with the residuals of the all-ones point and at most 100
// counted steps; failing that, from i - 0.5 with its own residuals, at most
// 1000 steps and only positive values. A singular matrix or a value that is
// not finite ends either.
inline Iterated Iterations_Alone(DesignState state) {
  const int n = state.Order;
  const auto iterate = [&](int max_steps) {
    state.Newton_Iter = 0;
    do {
      Newton_Step(state, state.Aux_Value);
      if (state.Singular_Flag != 0 || !std::isfinite(state.Aux_Value)) return false;
      for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(state.Active_Coef[i]) || !std::isfinite(state.Residual[i])) return false;
      }
    } while (state.Newton_Iter <= max_steps && state.Aux_Value > state.Newton_Tol);
    return state.Newton_Iter <= max_steps;
  };
  const auto start = [&] {
    for (int i = 1; i <= n; ++i) state.Active_Coef[i] = i - 0.5;
  };
  Iterated result;
  for (int i = 0; i <= n; ++i) state.Active_Coef[i] = 1;
  Section_Residuals(state, state.R_Source);
  start();
  if (iterate(100)) {
    result.path = Iteration_Path::First;
  } else {
    start();
    Section_Residuals(state, state.R_Source);
    bool positive = iterate(1000);
    for (int i = 1; i <= n; ++i) positive = positive && state.Active_Coef[i] > 0;
    if (positive) result.path = Iteration_Path::Retry;
  }
  result.x = state.Active_Coef;
  result.steps = state.Newton_Iter;
  return result;
}

// 10^(A/10), computed apart from the engine's own constant.
inline double Ratio_Of_Db(double a) { return std::pow(10.0, a / 10); }

}  // namespace engine_test
