#include "render/format_value.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "state/number_text.h"

namespace {

// Units by kind and scale step e (the number of multiplications by 1000,
// negative for divisions); an empty entry has no prefixed unit.
constexpr int Lowest_Step = -3;
constexpr int Highest_Step = 4;
constexpr std::string_view Unit_L[] = {"", "", "kH", "H", "mH", "µH", "nH", ""};
constexpr std::string_view Unit_C[] = {"", "", "", "F", "mF", "µF", "nF", "pF"};
constexpr std::string_view Unit_R[] = {"GΩ", "MΩ", "kΩ", "Ω", "mΩ", "", "", ""};

std::string_view Base_Unit(char kind) {
  switch (kind) {
    case 'L': return "H";
    case 'C': return "F";
    case 'R': return "Ω";
    default: return "";
  }
}

std::string_view Table_Unit(char kind, int step) {
  if (step < Lowest_Step || step > Highest_Step) return "";
  const int row = step - Lowest_Step;
  switch (kind) {
    case 'L': return Unit_L[row];
    case 'C': return Unit_C[row];
    case 'R': return Unit_R[row];
    default: return "";
  }
}

}  // namespace

// Where the unit table has no entry (an extreme value, or a kind other than
// L, C, R) the unit is the power of ten of the scale step written out, then
// the kind's base unit: 1e-15 F gives "C1=  1.000 ×10^-15 F". A value that no
// power of 1000 brings into range (zero, negative, NaN, infinite) gets the
// window's "???" marker in the number's field and no unit: "C1=    ???".
std::string Format_Value(char kind, int index, double value) {
  std::string text(1, kind);
  text += Integer_Text(index);
  text += '=';

  if (!(value > 0) || !std::isfinite(value)) {
    text += "    ???";
    return text;
  }

  int step = 0;
  while (value < 0.1) {
    value *= 1000;
    ++step;
  }
  while (value >= 10000) {
    value /= 1000;
    --step;
  }

  // The scaled value is below 10000, so the fixed text is at most 9 chars.
  char number[32];
  const auto result = std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 3);
  const auto length = static_cast<std::size_t>(result.ptr - number);
  if (length < 7) text.append(7 - length, ' ');
  text.append(number, length);
  text += ' ';

  const std::string_view unit = Table_Unit(kind, step);
  if (!unit.empty()) {
    text += unit;
  } else {
    text += "×10^";
    text += Integer_Text(-3 * step);
    const std::string_view base = Base_Unit(kind);
    if (!base.empty()) {
      text += ' ';
      text += base;
    }
  }
  return text;
}
