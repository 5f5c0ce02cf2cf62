#pragma once
// Target denominator polynomial of the active low-pass.

#include "state/design_state.h"

// Poles of the order's table for B max b_db in dB as typed (negative).
void Compute_Poles(DesignState& state, Real_Array& sigma, double b_db);

// Proto_G[0..n] := the normalised denominator c0..cn, c0 = 1; the rest 0.
void Build_Polynomial(DesignState& state, Real_Array sigma, int n);
