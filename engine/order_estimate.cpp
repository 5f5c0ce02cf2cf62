#include "engine/order_estimate.h"

#include "state/number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <system_error>

namespace {

// dB to natural-log scale, power ratio = exp(K·A). The decimal value lies
// 6e-13 above ln(10)/10 and is applied in extended precision, so that 20 dB
// gives 100.0000000012.
constexpr long double Db_To_Neper_Power = 0.2302585093L;

double Power_Ratio(double attenuation_db) {
  return static_cast<double>(std::exp(static_cast<long double>(attenuation_db) * Db_To_Neper_Power));
}

// Element values are g / ω, g / (ω·R) and products of ω0² and the band width
// with g; keeping every angular frequency within 1e±100 (ω0² within 1e±200)
// keeps all of them finite and nonzero.
bool Angular_In_Range(double omega) { return omega >= 1e-100 && omega <= 1e100; }

bool Is_Band_Kind(char kind) { return kind == Kind_Band_Pass || kind == Kind_Band_Stop; }

bool Frequencies_In_Range(const DesignState& state, char kind) {
  if (!std::isfinite(state.F_Ref) || !std::isfinite(state.Sel_Ratio)) return false;
  const double to_omega = 2 * std::numbers::pi * Hertz_Per_Internal_Unit(state.Freq_Unit);
  if (!Angular_In_Range(to_omega * state.F1) || !Angular_In_Range(to_omega * state.F2)) return false;
  if (!Is_Band_Kind(kind)) return true;
  if (!std::isfinite(state.F0_Square) || !std::isfinite(state.Bandwidth)) return false;
  if (!Angular_In_Range(to_omega * state.F3) || !Angular_In_Range(to_omega * state.F4)) return false;
  if (!Angular_In_Range(to_omega * state.Bandwidth)) return false;
  const double omega0_square = to_omega * to_omega * state.F0_Square;
  return omega0_square >= 1e-200 && omega0_square <= 1e200;
}

Order_Estimate Fault(Estimate_Fault fault) { return Order_Estimate{fault, 0}; }

}  // namespace

Order_Estimate Estimate_Order(DesignState& state, char approx, char kind) {
  state.Sel_Ratio = state.F2 / state.F1;

  if (Is_Band_Kind(kind)) {
    // Geometric symmetry: keep the outer edge that asks more and move the
    // other one onto its mirror about the centre, so that F1·F4 = F2·F3.
    state.F0_Square = state.F3 * state.F2;
    state.F_Ref = state.F0_Square / state.F1;
    if (state.F_Ref > state.F4) {
      state.F_Ref = state.F0_Square / state.F4;
      state.F1 = state.F_Ref;
    } else {
      state.F4 = state.F_Ref;
    }
  }

  switch (kind) {
    case Kind_Low_Pass:
      state.F_Ref = state.F1;
      break;
    case Kind_High_Pass:
      state.F_Ref = state.F2;
      break;
    case Kind_Band_Pass:
      state.Bandwidth = state.F3 - state.F2;
      state.Sel_Ratio = std::abs((state.F4 * state.F4 - state.F0_Square) / (state.F4 * state.Bandwidth));
      break;
    case Kind_Band_Stop:
      state.Bandwidth = state.F4 - state.F1;
      state.F0_Square = state.F4 * state.F1;
      state.Sel_Ratio = std::abs(state.F3 * state.Bandwidth / (state.F3 * state.F3 - state.F0_Square));
      break;
    default:
      break;
  }

  if (!Frequencies_In_Range(state, kind)) return Fault(Estimate_Fault::Out_Of_Range);
  // Edges that coincide after rounding give a selectivity of 1; for the band
  // kinds the symmetry step then leaves F1 on F2 or F4 on F3, which rounding
  // could otherwise turn into a selectivity a hair above 1.
  const bool band_edges_meet = Is_Band_Kind(kind) && (state.F1 >= state.F2 || state.F3 >= state.F4);
  if (!(state.Sel_Ratio > 1) || band_edges_meet) return Fault(Estimate_Fault::Equal_Edges);

  state.B_Min = Power_Ratio(state.B_Min);
  state.B_Max = Power_Ratio(state.B_Max);
  if (!(state.B_Max - 1 > 0)) return Fault(Estimate_Fault::Passband_Ratio_One);
  // Limits that differ in the last bits of dB can give one power ratio, and
  // T = 1 an estimate of 0.
  if (!(state.B_Min > state.B_Max)) return Fault(Estimate_Fault::Equal_Limits);
  const double t = (state.B_Min - 1) / (state.B_Max - 1);

  double n = 0;
  if (approx == Approx_Butterworth) {
    n = (std::log(t) / 2) / std::log(state.Sel_Ratio);
  } else if (approx == Approx_Chebyshev) {
    // arcosh(√T) / arcosh(Ωs)
    const double s = state.Sel_Ratio;
    n = std::log(std::sqrt(t - 1) + std::sqrt(t)) / std::log(s + std::sqrt(s * s - 1));
  }

  // ⌈n⌉ for a fractional n; the tie rule sends an odd integer n up by one.
  const double raised = n + 0.5;
  if (!std::isfinite(raised) || raised > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return Fault(Estimate_Fault::Order_Too_Large);
  }
  int order = static_cast<int>(std::nearbyint(raised));
  // An estimate of 1 becomes 2. Limits a few ulps apart give an n so small
  // that n + 0.5 is 0.5 itself, which rounds to 0: that too is the lowest
  // order, 2.
  if (order < 2) order = 2;
  return Order_Estimate{Estimate_Fault::None, order};
}

std::string Order_Label_Caption(int order) {
  return "Stupeň (" + Integer_Text(order) + "):";
}
