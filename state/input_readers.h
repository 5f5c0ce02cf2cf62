#pragma once
// Reading what the user set: number texts, the option buttons and the number
// of op-amp sections of an order. The window passes the controls' states in.

#include <string>

#include "state/design_state.h"

// Reads a number from text (',' counts as the decimal point). On success the
// text becomes the number with two decimals and the number is returned; a
// text that is no number, or whose number lies beyond the range of a double,
// becomes "???" and reads as 0.
double Parse_Value(std::string& text);

// Checked states of the option buttons that decide the mode codes.
struct Option_States {
  bool RadioButton_Pas = true;
  bool RadioButton_DP = true;
  bool RadioButton_HP = false;
  bool RadioButton_PP = false;
  bool RadioButton_PZ = false;
  bool RadioButton_Ceb = true;
  bool RadioButton_Pi = true;
};

// Copies the checked buttons into the four mode codes.
void Read_Options(DesignState& state, const Option_States& buttons);

struct Section_Count {
  int Sections = 1;
  bool Sets_Edits = false;  // false for an order outside 2..6: leave both edits alone
  bool Edit_Hodn2_Enabled = false;
  bool Edit_Hodn3_Enabled = false;
};

// Op-amp sections of an active design of order n, and which of the
// equal-value edits of sections 2 and 3 are in use.
Section_Count Count_Sections(int n);
