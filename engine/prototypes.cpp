#include "engine/prototypes.h"

#include <cmath>
#include <numbers>

#include "engine/numeric.h"

// Closed form of the doubly terminated Chebyshev ladder (the classical
// a_k, b_k recurrence): β = ln coth(Amax/17.37), γ = sinh(β / 2N).
void Chebyshev_Prototype(DesignState& state) {
  const int n = state.Order;
  const double x = std::log(state.B_Max) / 4;
  const double beta = std::log(Cosh(x) / Sinh(x));
  const double gamma = Sinh(beta / 2 / n);
  const double theta = std::numbers::pi / n;

  state.Cheb_A[1] = std::sin(theta / 2);
  state.Cheb_B[1] = gamma * gamma + std::sin(theta) * std::sin(theta);
  state.Proto_G[1] = 2 * state.Cheb_A[1] / gamma;
  for (int k = 2; k <= n; ++k) {
    state.Cheb_A[k] = std::sin((2 * k - 1) * theta / 2);
    state.Cheb_B[k] = std::sin(k * theta) * std::sin(k * theta) + gamma * gamma;
    state.Proto_G[k] = 4 * state.Cheb_A[k - 1] * state.Cheb_A[k] / state.Cheb_B[k - 1] / state.Proto_G[k - 1];
  }
  // The load: matched for odd N, coth²(β/4) for even N, where the response
  // at DC sits at the bottom of a ripple.
  const double r = n % 2 == 1 ? 1.0 : Cosh(beta / 4) / Sinh(beta / 4);
  state.Proto_G[n + 1] = r * r;
}

// The maximally flat ladder with its 3.01 dB point at the normalised
// frequency 1: g_k = 2 sin((2k - 1)π / 2N).
void Butterworth_Prototype(DesignState& state) {
  const int n = state.Order;
  const double h = std::numbers::pi / 2 / n;
  for (int k = 1; k <= n; ++k) state.Proto_G[k] = 2 * std::sin((2 * k - 1) * h);
}

void Passive_Design(DesignState& state, bool pi_checked) {
  const int n = state.Order;
  state.R_Load = state.R_Source;
  state.Layout = pi_checked ? Layout_Pi : Layout_T;
  if (state.Approximation == Approx_Chebyshev) {
    // g(N+1) is a conductance behind the Pi form's last series branch and a
    // resistance behind the T form's last shunt branch.
    state.R_Load = state.R_Source / state.Proto_G[n + 1];
    if (state.Layout == Layout_T) state.R_Load = state.R_Source * state.Proto_G[n + 1];
  } else if (state.Approximation == Approx_Butterworth) {
    // Scaling every element by ε^(1/N) moves the 3.01 dB point to ε^(-1/N),
    // so that the attenuation at the normalised frequency 1 is Amax.
    state.Eps_Value = std::sqrt(state.B_Max - 1);
    const double s = Power(state.Eps_Value, 1.0 / n);
    for (int k = 1; k <= n; ++k) state.Proto_G[k] = s * state.Proto_G[k];
  }
}
