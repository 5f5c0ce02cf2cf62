#pragma once
// Minimum order of the low-pass equivalent of a checked tolerance scheme.

#include <string>

#include "state/design_state.h"

// Inputs that pass the input check and still cannot be estimated.
enum class Estimate_Fault {
  None,
  Passband_Ratio_One,  // B max so close to 0 dB that its power ratio is exactly 1
  Equal_Limits,        // B max and B min a few ulps apart: equal power ratios
  Equal_Edges,         // the edges coincide after rounding: selectivity 1
  Order_Too_Large,     // the estimate does not fit a 32-bit integer
  Out_Of_Range,        // frequencies whose products leave the range of a double
};

struct Order_Estimate {
  Estimate_Fault Fault = Estimate_Fault::None;
  int Order = 0;  // valid only when Fault is None
};

// Expects the state of a passed check: B_Max, B_Min positive attenuations in
// dB, F1..F4 multiplied by 1000. Leaves F_Ref, F0_Square, Bandwidth,
// Sel_Ratio and the power ratios in B_Max, B_Min, and may move F1 or F4 of a
// band kind.
[[nodiscard]] Order_Estimate Estimate_Order(DesignState& state, char approx, char kind);

// Caption of the order label for an estimate: "Stupeň (3):".
std::string Order_Label_Caption(int order);
