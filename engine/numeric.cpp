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

// (e^x - e^-x) / 2 cancels near 0: its relative error is about 1e-16 / |x|,
// and below about 1e-16 it is 0. Below |x| = 1e-5, where that error would
// pass 1e-11, the library's sinh takes over; from there on the exponential
// form stays, so that every design keeps its values to the last bit (the
// active iteration can reach another solution otherwise).
namespace {
constexpr double Cancellation_Limit = 1e-5;
}  // namespace

double Sinh(double x) {
  if (std::abs(x) < Cancellation_Limit) return std::sinh(x);
  return (std::exp(x) - std::exp(-x)) / 2;
}

double Cosh(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

// ln(x + sqrt(x² + 1)) loses its digits near 0 in the same way.
double Arsinh(double x) {
  if (std::abs(x) < Cancellation_Limit) return std::asinh(x);
  return std::log(x + std::sqrt(x * x + 1));
}

double Square_Sum(double a, double b) { return a * a + b * b; }
