#include "engine/design_filter.h"

#include <cmath>

#include "engine/active_target.h"
#include "engine/direct_sections.h"
#include "engine/newton.h"
#include "engine/prototypes.h"
#include "engine/section_model.h"
#include "state/input_readers.h"

namespace {

constexpr double Min_Gain = 2;
constexpr double Max_Gain = 100;
constexpr int First_Steps = 100;
constexpr int Retry_Steps = 1000;

bool Usable(double v) { return std::isfinite(v) && v != 0; }

// One equal-value edit, parsed on a copy so that the edit keeps its text.
struct Equal_Value {
  double value = 0;
  bool is_number = true;
};

Equal_Value Read_Equal_Value(const std::string& text) {
  std::string tmp_text = text;
  Equal_Value v;
  v.value = Parse_Value(tmp_text);
  v.is_number = tmp_text != "???";
  return v;
}

Design_Outcome Refused(Equal_Value_Fault fault, int section) {
  Design_Outcome outcome;
  outcome.Fault = fault;
  outcome.Fault_Section = section;
  return outcome;
}

// Refuses what the design would divide by or carry out of the range of a
// double. A low-pass section 2 or 3 of exactly 0 passes: it removes that
// section from the cascade and the iteration then meets a singular matrix.
// r_load is the first value in ohms or farads (reciprocal for high-pass).
Design_Outcome Check_Equal_Values(const Equal_Value (&v)[4], int sections, bool high_pass, double unit_factor,
                                  bool small_units, double& r_load) {
  if (!v[1].is_number) return Refused(Equal_Value_Fault::Not_A_Number, 1);
  if (!(v[1].value > 0)) return Refused(Equal_Value_Fault::Not_Positive, 1);
  r_load = v[1].value * unit_factor;
  // The small units (nF, kΩ) are thousandths of the large ones.
  if (small_units) r_load = r_load / 1000;
  if (!Usable(r_load)) return Refused(Equal_Value_Fault::Out_Of_Range, 1);
  if (high_pass) {
    r_load = 1 / r_load;
    if (!Usable(r_load)) return Refused(Equal_Value_Fault::Out_Of_Range, 1);
  }
  for (int k = 2; k <= sections && k <= 3; ++k) {
    if (!v[k].is_number) return Refused(Equal_Value_Fault::Not_A_Number, k);
    if (v[k].value < 0 || (high_pass && v[k].value == 0)) return Refused(Equal_Value_Fault::Not_Positive, k);
    if (v[k].value == 0) continue;
    const double ratio = v[k].value / v[1].value;
    // The cascade scales a section's coefficients by up to the cube of its
    // ratio (either way round for a high-pass); beyond that the section
    // cannot be solved in doubles, though it exists.
    const double cube = ratio * ratio * ratio;
    if (!std::isnormal(cube) || !std::isnormal(1 / cube)) return Refused(Equal_Value_Fault::Out_Of_Range, k);
  }
  return Design_Outcome{};
}

bool All_Finite(const Real_Array& a, int n) {
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(a[i])) return false;
  }
  return true;
}

// Damped Newton from the unknowns in Active_Coef with the residuals that
// Residual holds. Stops on convergence, a singular matrix, more than
// max_steps steps or a value that left the range of a double. The limit is
// tested after the step, so a convergence in step max_steps + 1 still fails.
[[nodiscard]] bool Iterate(DesignState& state, int max_steps) {
  state.Newton_Iter = 0;
  do {
    Newton_Step(state, state.Aux_Value);
    if (state.Singular_Flag != 0) return false;
    if (!std::isfinite(state.Aux_Value) || !All_Finite(state.Residual, state.Order) ||
        !All_Finite(state.Active_Coef, state.Order)) {
      return false;
    }
  } while (state.Newton_Iter <= max_steps && state.Aux_Value > state.Newton_Tol);
  return state.Newton_Iter <= max_steps;
}

bool All_Positive(const Real_Array& a, int n) {
  for (int i = 1; i <= n; ++i) {
    if (!(a[i] > 0)) return false;
  }
  return true;
}

void Set_Start_Point(DesignState& state) {
  for (int i = 1; i <= state.Order; ++i) state.Active_Coef[i] = i - 0.5;
}

}  // namespace

Design_Outcome Active_Design(DesignState& state, const Design_Controls& controls) {
  const int n = state.Order;
  const int sections = state.Sections;
  const bool high_pass = state.Filter_Kind == Kind_High_Pass;

  char layout = controls.RadioButton_C_Checked ? Layout_Equal_C : Layout_Equal_R;
  if (controls.RadioButton_R_Checked) layout = Layout_Equal_R;
  // Typed in kΩ or MΩ, nF or µF: to ohms or farads.
  const double unit_factor = layout == Layout_Equal_R ? 1e6 : 1e-6;

  Equal_Value v[4];
  if (sections > 1) {
    v[3] = Read_Equal_Value(controls.Edit_Hodn3_Text);
    v[2] = Read_Equal_Value(controls.Edit_Hodn2_Text);
  }
  v[1] = Read_Equal_Value(controls.Edit_Hodn1_Text);
  double r_load = 0;
  if (Design_Outcome refused = Check_Equal_Values(v, sections, high_pass, unit_factor, state.Cap_Unit == "nF", r_load);
      refused.Fault != Equal_Value_Fault::None) {
    return refused;
  }

  state.Max_Rel_Step = 0.5;
  state.Newton_Tol = 1e-8;
  state.Diff_Step = 0.02;
  state.Layout = layout;
  if (sections > 1) {
    state.Eq_Ratio[3] = v[3].value;
    state.Eq_Ratio[2] = v[2].value;
  }
  state.Eq_Ratio[1] = v[1].value;
  for (int k = 1; k <= sections; ++k) state.Eq_Ratio[k] = state.Eq_Ratio[k] / v[1].value;
  state.R_Load = r_load;
  if (high_pass) {
    for (int k = 1; k <= sections; ++k) state.Eq_Ratio[k] = 1 / state.Eq_Ratio[k];
  }

  Fill_Matrix(state.Jacobian, static_cast<std::uint8_t>(2 * n), 0);
  Fill_Vector(state.Active_Coef, static_cast<std::uint8_t>(n), 1);

  Design_Outcome outcome;
  std::string gain_text = controls.Edit_Zesil_Text;
  const double gain = Parse_Value(gain_text);
  state.R_Source = gain;
  // Strings, not literals: GCC 12 sees a false overlap (-Wrestrict) in
  // assigning the one-byte literal to the optional in a Release build.
  if (gain < Min_Gain) {
    state.R_Source = Min_Gain;
    outcome.Edit_Zesil_Text = std::string("2");
  }
  if (gain > Max_Gain) {
    state.R_Source = Max_Gain;
    outcome.Edit_Zesil_Text = std::string("100");
  }

  Compute_Poles(state, state.Sigma, state.B_Max_Saved);
  Build_Polynomial(state, state.Sigma, n);

  // The first step takes the residuals of the all-ones point as its base
  // while its difference quotients perturb the start point i - 0.5; which
  // of the several solutions is reached depends on that mix.
  Section_Residuals(state, state.R_Source);
  Set_Start_Point(state);
  bool solved = Iterate(state, First_Steps);

  // That mixed first step sometimes throws the iteration off a solution
  // that exists. Only then: once more from the same start point with its
  // own residuals, and a longer budget.
  if (!solved) {
    Fill_Matrix(state.Jacobian, static_cast<std::uint8_t>(2 * n), 0);
    Set_Start_Point(state);
    Section_Residuals(state, state.R_Source);
    solved = Iterate(state, Retry_Steps) && All_Positive(state.Active_Coef, n);
  }

  // Both iterations can drift off a solution that exists (onto the pivot
  // limit or past the step limit). Only then: solve the cascade section by
  // section from the target's pole factors. Newton_Iter 0 tells that no
  // Newton step gave the values; a design without any positive solution
  // stays without one.
  if (!solved) {
    solved = Direct_Sections(state);
    if (solved) state.Newton_Iter = 0;
  }
  state.No_Solution = !solved;
  return outcome;
}

Design_Outcome Design_Filter(DesignState& state, const Design_Controls& controls) {
  if (state.Approximation == Approx_Chebyshev) {
    Chebyshev_Prototype(state);
  } else if (state.Approximation == Approx_Butterworth) {
    Butterworth_Prototype(state);
  }
  if (state.Filter_Type == Type_Active) return Active_Design(state, controls);
  if (state.Filter_Type == Type_Passive) Passive_Design(state, controls.RadioButton_Pi_Checked);
  return Design_Outcome{};
}
