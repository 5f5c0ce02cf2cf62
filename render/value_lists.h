#pragma once
// The physical element values printed below a ladder or chain.

#include <string>

#include "render/surface.h"
#include "state/design_state.h"

void List_Values_LP_HP(Surface& surface, DesignState& state, const std::string& source_label,
                       const std::string& load_label);
// edit_rzdr_text: the text of the source-resistance edit as it stands.
void List_Values_BP(Surface& surface, DesignState& state, const std::string& edit_rzdr_text);
void List_Values_BS(Surface& surface, DesignState& state, const std::string& edit_rzdr_text);
// edit_zesil_text: the text of the gain edit after the design.
void List_Values_Active(Surface& surface, DesignState& state, const std::string& edit_zesil_text);
