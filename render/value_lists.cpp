/*
 * Prints the physical element values of a designed filter in columns on the surface. The ladder
 * kinds scale the prototype values Proto_G by the source resistance and a frequency in rad/s: low-
 * and high-pass go through List_Values_LP_HP, and band-pass and band-stop through the shared
 * List_Values_Band. The active lists take their values from Active_Element_Values, which
 * First_Unusable_Section also checks. Each list starts a new column once a line would fall past
 * the bottom margin.
 */
#include "render/value_lists.h"

#include <cmath>
#include <numbers>

#include "engine/numeric.h"
#include "render/format_value.h"

namespace {

// An active design offers only kHz and Hz.
double Active_Frequency_Factor(const std::string& freq_unit) { return freq_unit == "kHz" ? 1 : 0.001; }

// Lines end 15 px above the bottom edge at the latest.
bool Past_Column_End(const Surface& surface, int y) { return y > surface.Height() - 15; }

enum class Band { Pass, Stop };

void List_Values_Band(Surface& surface, const DesignState& state, const std::string& edit_rzdr_text,
                      Band band) {
  surface.Brush.Color = Colour_White;
  const int y0 = band == Band::Pass ? 110 : 120;
  int x = 5;
  int y = y0;
  // k turns the internal frequency unit into rad/s, so with "kHz" it is 2π, and ω0² and the
  // bandwidth come out in rad²/s² and rad/s.
  const double k = 2 * std::numbers::pi * Hertz_Per_Internal_Unit(state.Freq_Unit);
  const double omega0_square = k * state.F0_Square * k;
  const double b = state.Bandwidth * k;
  const double r = state.R_Source;
  const int n = state.Order;

  for (int i = 1; i <= n; ++i) {
    const double g = state.Proto_G[i];
    // Layout T starts the ladder with a series element and Pi with a shunt one, so the series
    // positions are the odd ones in T and the even ones in Pi.
    const bool series = (state.Layout == Layout_T && i % 2 == 1) || (state.Layout == Layout_Pi && i % 2 == 0);
    double inductance = 0;
    double capacitance = 0;
    if (band == Band::Pass) {
      // Low-pass series L → series LC; shunt C → parallel LC, both tuned to ω0.
      if (series) {
        // Every L and C pair below has L·C = 1/ω0²; here, with r 50, g 1 and b 2π·1000 rad/s, L =
        // 50/6283 ≈ 7.96 mH.
        inductance = r * g / b;
        capacitance = b / (r * g * omega0_square);
      } else {
        inductance = b * r / (omega0_square * g);
        capacitance = g / (b * r);
      }
    } else {
      // Band-stop: the inverse transformation, series → parallel LC, shunt → series LC.
      if (series) {
        inductance = r * g * b / omega0_square;
        capacitance = 1 / (r * g * b);
      } else {
        inductance = r / (b * g);
        capacitance = b * g / (omega0_square * r);
      }
    }
    surface.TextOut(x, y, Format_Value('L', i, inductance));
    y += 15;
    surface.TextOut(x, y, Format_Value('C', i, capacitance));
    y += 15;
    // Each position takes two 15-pixel lines; a column that reaches the margin restarts at y0, 110
    // px further right.
    if (Past_Column_End(surface, y)) {
      y = y0;
      x += 110;
    }
  }
  const int y_r = band == Band::Pass ? 30 : 80;
  surface.TextOut(40 * n + 20, y_r, "(" + edit_rzdr_text + "Ω)");
}

}  // namespace

void List_Values_LP_HP(Surface& surface, DesignState& state, const std::string& source_label,
                       const std::string& load_label) {
  surface.Brush.Color = Colour_White;
  const double omega = 2 * std::numbers::pi * Hertz_Per_Internal_Unit(state.Freq_Unit) * state.F_Ref;
  const double r = state.R_Source;
  double scale = r / omega;            // L = R·g/ω (low-pass)
  double other_scale = (1 / r) / omega;  // C = g/(R·ω)
  char letter = 'L';
  const bool high_pass = state.Filter_Kind == Kind_High_Pass;
  // The first element is a C for a Pi low-pass, which starts with a shunt element, and for a T
  // high-pass, whose first series L becomes a C. The scales are swapped to match, and each loop
  // step swaps them back, so the letters and scales alternate together.
  if ((state.Layout == Layout_Pi && state.Filter_Kind == Kind_Low_Pass) ||
      (state.Layout == Layout_T && high_pass)) {
    letter = 'C';
    Swap_Values(scale, other_scale);
  }

  int x = 10;
  int y = 120;
  const int n = state.Order;
  for (int i = 1; i <= n; ++i) {
    // High-pass: each element is the reciprocal of its low-pass counterpart.
    const double value = high_pass ? scale / state.Proto_G[i] : scale * state.Proto_G[i];
    surface.TextOut(x, y, Format_Value(letter, i, value));
    Swap_Values(scale, other_scale);
    letter = letter == 'C' ? 'L' : 'C';
    y += 20;
    if (Past_Column_End(surface, y)) {
      y = 120;
      x += 120;
    }
  }
  surface.TextOut(2, 85, source_label);
  surface.TextOut(40 * n, 85, load_label);
}

void List_Values_BP(Surface& surface, DesignState& state, const std::string& edit_rzdr_text) {
  List_Values_Band(surface, state, edit_rzdr_text, Band::Pass);
}

void List_Values_BS(Surface& surface, DesignState& state, const std::string& edit_rzdr_text) {
  List_Values_Band(surface, state, edit_rzdr_text, Band::Stop);
}

// Uses Active_Frequency_Factor, so any unit other than "kHz" counts as 0.001, and positions past
// Order keep their zeros. With kHz, F_Ref 1000, V 10000 and x 1, a low-pass solved value is
// 1/(10000·2π·1000) ≈ 15.9 nF.
Active_Values Active_Element_Values(const DesignState& state) {
  Active_Values values;
  const double omega = 2 * std::numbers::pi * Active_Frequency_Factor(state.Freq_Unit) * state.F_Ref;
  const double v = state.R_Load;
  const bool high_pass = state.Filter_Kind == Kind_High_Pass;
  const int n = state.Order;
  for (int i = 1; i <= n && i < Array_Size; ++i) {
    const double x_i = state.Active_Coef[i];
    values[i].Solved = high_pass ? v / x_i / omega : x_i / v / omega;
    // Share of section 1's equal value that position i carries. For
    // high-pass V and the ratios are reciprocals; so is their product.
    const int section = Section_Of_Position(n, i);
    double equal = v * (section == 1 ? 1.0 : state.Eq_Ratio[section]);
    if (high_pass) equal = 1 / equal;
    values[i].Equal = equal;
  }
  return values;
}

int Section_Of_Position(int order, int i) {
  // Positions count down along the chain, the first-order section joining
  // section 1 at order 3 and section 2 at order 5.
  if (i <= 2) return 1;
  // For example, order 6 maps positions 1–2, 3–4 and 5–6 to sections 1, 2 and 3, and order 5 maps
  // positions 3–5 to section 2.
  if (i == 3) return order == 3 ? 1 : 2;
  if (i == 4) return 2;
  if (i == 5) return order == 5 ? 2 : 3;
  return 3;
}

int First_Unusable_Section(const DesignState& state) {
  const Active_Values values = Active_Element_Values(state);
  // A subnormal value has lost its digits, and its reciprocals overflow.
  const auto usable = [](double v) { return v > 0 && std::isnormal(v); };
  // Positions are checked from 1 upward and the first failure decides; zero, negative, NaN and
  // infinite values all count as unusable.
  for (int i = 1; i <= state.Order && i < Array_Size; ++i) {
    if (!usable(values[i].Solved) || !usable(values[i].Equal)) return Section_Of_Position(state.Order, i);
  }
  return 0;
}

void List_Values_Active(Surface& surface, DesignState& state, const std::string& edit_zesil_text) {
  surface.Brush.Color = Colour_White;
  int x = 5;
  int y = 120;
  // The equal letter is the layout code itself, 'C' or 'R', and the solved element is the other
  // kind; the loop below lists positions from Order down to 1.
  const char solved_letter = state.Layout == Layout_Equal_R ? 'C' : 'R';
  const char equal_letter = state.Layout;
  const int n = state.Order;
  const Active_Values values = Active_Element_Values(state);

  // Both lines of a position share this step, so a column can break between a position's solved
  // value and its equal value.
  auto next_line = [&] {
    y += 15;
    if (Past_Column_End(surface, y)) {
      y = 120;
      x += 120;
    }
  };

  for (int i = n; i >= 1; --i) {
    surface.TextOut(x, y, Format_Value(solved_letter, i, values[i].Solved));
    next_line();
    surface.TextOut(x, y, Format_Value(equal_letter, i, values[i].Equal));
    next_line();
  }
  surface.TextOut(80 * n + 20, 70, "(A=+" + edit_zesil_text + ")");
}
