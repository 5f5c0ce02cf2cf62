#pragma once
// Passive LC ladders, Pi and T, from the source on the left.

#include "render/surface.h"
#include "state/design_state.h"

void Draw_Passive_LP(Surface& surface, DesignState& state, int x, int y);
void Draw_Passive_HP(Surface& surface, DesignState& state, int x, int y);
void Draw_Passive_BP(Surface& surface, DesignState& state, int x, int y);
void Draw_Passive_BS(Surface& surface, DesignState& state, int x, int y);
