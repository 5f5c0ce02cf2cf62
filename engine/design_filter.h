#pragma once
// The design engine's entry for START.

#include <optional>
#include <string>

#include "state/design_state.h"

// What the design reads from the window.
struct Design_Controls {
  bool RadioButton_Pi_Checked = true;
  bool RadioButton_C_Checked = true;
  bool RadioButton_R_Checked = false;
  std::string Edit_Hodn1_Text = "10.000";
  std::string Edit_Hodn2_Text = "10.000";
  std::string Edit_Hodn3_Text = "10.000";
  std::string Edit_Zesil_Text = "2.0";
};

// Equal values of an active design that cannot be designed with.
enum class Equal_Value_Fault {
  None,
  Not_A_Number,  // the edit holds no number
  Not_Positive,  // zero or negative where the design must divide by it
  Out_Of_Range,  // the values' ratio or scale leaves the range of a double
};

struct Design_Outcome {
  Equal_Value_Fault Fault = Equal_Value_Fault::None;
  int Fault_Section = 0;  // 1..3: the Edit_Hodn of the refused value
  // Set when the gain had to be clamped: the edit's new text ("2" or "100"),
  // and the edit turns pink.
  std::optional<std::string> Edit_Zesil_Text;
};

// Refused equal values leave the design state's results untouched; the
// outcome then names the edit.
[[nodiscard]] Design_Outcome Active_Design(DesignState& state, const Design_Controls& controls);

[[nodiscard]] Design_Outcome Design_Filter(DesignState& state, const Design_Controls& controls);
