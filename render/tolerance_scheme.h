#pragma once
// The sketch of the tolerance scheme of the checked filter kind.

#include <string>

#include "render/surface.h"
#include "state/design_state.h"
#include "state/input_readers.h"

// What the scheme sets in the window besides the picture.
struct Scheme_Controls {
  std::string Label_OhmZdr_Caption;
  std::string Label_OhmZat_Caption;
  bool Edit_f3_Enabled = false;
  bool Edit_f4_Enabled = false;
};

// Re-reads the options from the buttons, then draws.
Scheme_Controls Draw_Tolerance_Scheme(Surface& surface, DesignState& state, const Option_States& buttons);
