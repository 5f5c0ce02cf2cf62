#pragma once
// States and controls as the window hands them to the design engine.

#include <cmath>
#include <string>

#include "engine/design_filter.h"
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

// 10^(A/10), computed apart from the engine's own constant.
inline double Ratio_Of_Db(double a) { return std::pow(10.0, a / 10); }

}  // namespace engine_test
