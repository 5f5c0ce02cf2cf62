#pragma once
// Damped Newton iteration on the section model, with its linear solver.

#include <cstdint>

#include "state/design_state.h"

// One damped step on Active_Coef; err := the largest relative correction.
void Newton_Step(DesignState& state, double& err);

// Solves the n x n system in Jacobian (right-hand side in column n + 1).
void Gauss_Solve(DesignState& state, int n);

void Fill_Vector(Real_Array& v, std::uint8_t n, double x);
void Fill_Matrix(Real_Matrix& m, std::uint8_t n, double x);
