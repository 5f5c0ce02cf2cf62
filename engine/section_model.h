#pragma once
// Denominator of a cascade of op-amp sections, compared with the target.

#include "state/design_state.h"

// Residual[k] := P_k - Proto_G[k], k = 1..Order, for the unknowns in
// Active_Coef and the gain.
void Section_Residuals(DesignState& state, double gain);

double Coef_S1_Equal_C(double a, double b, double gain);
double Coef_S1_Equal_R(double a, double b, double gain);
double Coef_S2_Third_C(double a, double b, double c, double gain);
