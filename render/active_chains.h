#pragma once
// Chains of op-amp sections of an active design.

#include "render/surface.h"
#include "state/design_state.h"

void Draw_Active_LP(Surface& surface, DesignState& state, int sections, int order, int x, int y);
void Draw_Active_HP(Surface& surface, DesignState& state, int sections, int order, int x, int y);
