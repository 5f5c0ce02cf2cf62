#pragma once
// The physical element values printed below a ladder or chain.

#include <array>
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

// The physical values of an active design at positions 1..Order: the solved
// element and the equal element (ohms or farads).
struct Active_Element {
  double Solved = 0;
  double Equal = 0;
};
using Active_Values = std::array<Active_Element, Array_Size>;
Active_Values Active_Element_Values(const DesignState& state);

// The op-amp section (1..3) that position i of an active design belongs to.
int Section_Of_Position(int order, int i);

// 0 when every value of the active design is a positive normal double;
// otherwise the section of the first position with one that is not.
int First_Unusable_Section(const DesignState& state);
