/*
 * Maps a unit text to hertz, resets the whole state to its member defaults (texts "-1.0", "kHz"
 * and so on), and at the end empties only the string members.
 */
#include "state/design_state.h"

double Hertz_Per_Internal_Unit(const std::string& freq_unit) {
  if (freq_unit == "MHz") return 1000;
  if (freq_unit == "Hz") return 0.001;
  return 1;
}

void Form_Unit_Init(DesignState& state) { state = DesignState{}; }

void Form_Unit_Final(DesignState& state) {
  state.B_Max_Text.clear();
  state.B_Min_Text.clear();
  state.F1_Text.clear();
  state.F2_Text.clear();
  state.F3_Text.clear();
  state.F4_Text.clear();
  state.Freq_Unit.clear();
  state.Cap_Unit.clear();
  state.Res_Unit.clear();
  state.Pic_Prefix.clear();
}
