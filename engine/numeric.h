#pragma once
// Small numeric routines shared by the design engine and the drawing.

void Swap_Values(double& a, double& b);

// 1 when exponent is 0, otherwise exp(exponent * ln base); base > 0.
double Power(double base, double exponent);

double Sinh(double x);
double Cosh(double x);
double Arsinh(double x);
double Square_Sum(double a, double b);
