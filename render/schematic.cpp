/*
 * Draws a finished design onto a Surface. The passive path picks one of four ladder drawings by
 * filter kind, each followed by its value list, then clears the no-solution flag. The active path
 * counts sections from the filter order, draws a low- or high-pass chain, then lists the values.
 * Both paths set a black pen and white brush first, because the surface keeps pen and brush across
 * routines.
 */
#include "render/schematic.h"

#include <charconv>
#include <cmath>

#include "render/active_chains.h"
#include "render/passive_ladders.h"
#include "render/value_lists.h"

namespace {

// Fixed notation never switches to an exponent: the largest double needs
// 309 digits before the point.
std::string Fixed_Text(double value, int decimals) {
  if (!std::isfinite(value)) return "???";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Whole ohms, half away from zero, right-aligned in three characters: " 50Ω".
std::string Resistance_Label(double ohms) {
  // + 0.0 turns the -0 of a small negative value into 0.
  std::string digits = Fixed_Text(std::round(ohms) + 0.0, 0);
  // Pads to three characters so labels line up: 50 gives " 50", while 1200 stays "1200" unpadded.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  return digits + "Ω";
}

}  // namespace

std::string Draw_Passive_Schema(Surface& surface, DesignState& state, const std::string& edit_rzdr_text) {
  const std::string source_label = Resistance_Label(state.R_Source);
  const std::string load_label = Resistance_Label(state.R_Load);
  std::string edit_rzat_text = Fixed_Text(state.R_Load, 2);

  surface.Pen.Color = Colour_Black;
  surface.Brush.Color = Colour_White;
  // Band-pass and band-stop list the given edit text instead of resistance labels; each kind has
  // its own y origin.
  switch (state.Filter_Kind) {
    case Kind_Low_Pass:
      Draw_Passive_LP(surface, state, 10, 30);
      List_Values_LP_HP(surface, state, source_label, load_label);
      break;
    case Kind_High_Pass:
      Draw_Passive_HP(surface, state, 10, 30);
      List_Values_LP_HP(surface, state, source_label, load_label);
      break;
    case Kind_Band_Pass:
      Draw_Passive_BP(surface, state, 10, 20);
      List_Values_BP(surface, state, edit_rzdr_text);
      break;
    case Kind_Band_Stop:
      Draw_Passive_BS(surface, state, 10, 38);
      List_Values_BS(surface, state, edit_rzdr_text);
      break;
    // An unknown kind draws nothing, yet still falls through to clearing No_Solution.
    default:
      break;
  }
  state.No_Solution = false;
  return edit_rzat_text;
}

Section_Count Draw_Active_Schema(Surface& surface, DesignState& state, const std::string& edit_zesil_text) {
  surface.Pen.Color = Colour_Black;
  surface.Brush.Color = Colour_White;
  // The section count is taken for every kind, but only low- and high-pass draw a chain; the value
  // list is written in every case.
  const Section_Count count = Count_Sections(state.Order);
  if (state.Filter_Kind == Kind_Low_Pass) {
    Draw_Active_LP(surface, state, count.Sections, state.Order, 10, 55);
  } else if (state.Filter_Kind == Kind_High_Pass) {
    Draw_Active_HP(surface, state, count.Sections, state.Order, 10, 55);
  }
  List_Values_Active(surface, state, edit_zesil_text);
  return count;
}
