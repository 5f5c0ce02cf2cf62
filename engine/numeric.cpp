#include "engine/numeric.h"

#include <cmath>

void Swap_Values(double& a, double& b) {
  const double kept = a;
  a = b;
  b = kept;
}

double Power(double base, double exponent) {
  if (exponent == 0) return 1;
  return std::exp(exponent * std::log(base));
}

double Sinh(double x) { return (std::exp(x) - std::exp(-x)) / 2; }

double Cosh(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

double Arsinh(double x) { return std::log(x + std::sqrt(x * x + 1)); }

double Square_Sum(double a, double b) { return a * a + b * b; }
