#pragma once
// The drawing of a finished design: diagram and values.

#include <string>

#include "render/surface.h"
#include "state/design_state.h"
#include "state/input_readers.h"

// Returns the text for the load-resistance edit (R_Load, two decimals).
std::string Draw_Passive_Schema(Surface& surface, DesignState& state, const std::string& edit_rzdr_text);

// Returns the section count, with the enabling of the equal-value edits.
Section_Count Draw_Active_Schema(Surface& surface, DesignState& state, const std::string& edit_zesil_text);
