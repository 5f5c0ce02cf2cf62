#pragma once
// Normalised low-pass prototypes and the passive ladder design.

#include "state/design_state.h"

void Chebyshev_Prototype(DesignState& state);
void Butterworth_Prototype(DesignState& state);

// pi_checked: the Pi form is chosen (else the T form).
void Passive_Design(DesignState& state, bool pi_checked);
