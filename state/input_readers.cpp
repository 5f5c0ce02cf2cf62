#include "state/input_readers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr std::size_t Max_Number_Text = 255;
constexpr std::string_view No_Number_Text = "???";

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The number syntax: blanks and tabs, an optional sign, digits with at most
// one point (at least one digit in all), an optional exponent, nothing after.
// Returns the value, or nothing when the text is no number or the value
// overflows a double.
std::optional<double> Read_Number(std::string_view text) {
  if (text.size() > Max_Number_Text) return std::nullopt;
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissa_start = pos;
  std::size_t digits = 0;
  while (pos < text.size() && Is_Digit(text[pos])) ++pos, ++digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && Is_Digit(text[pos])) ++pos, ++digits;
  }
  if (digits == 0) return std::nullopt;
  const std::size_t mantissa_end = pos;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t exponent_digits = 0;
    while (pos < text.size() && Is_Digit(text[pos])) ++pos, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;

  // from_chars takes no '+' and ignores the locale; the sign is applied
  // afterwards so that "-0" keeps its negative zero.
  const char* first = text.data() + mantissa_start;
  const char* last = text.data() + text.size();
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Overflow or underflow: the mantissa alone always fits (at most 255
    // digits), so its size together with the exponent tells which.
    double mantissa = 0;
    std::from_chars(first, text.data() + mantissa_end, mantissa, std::chars_format::fixed);
    int exponent = 0;
    if (mantissa_end < text.size()) {
      std::string_view exp_text = text.substr(mantissa_end + 1);
      if (!exp_text.empty() && exp_text.front() == '+') exp_text.remove_prefix(1);
      const auto parsed = std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
      if (parsed.ec == std::errc::result_out_of_range) exponent = exp_text.front() == '-' ? -100000 : 100000;
    }
    if (std::log10(mantissa) + exponent > 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc{} || end != last) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Two decimals, rounded from the double itself. Magnitudes so large that the
// fixed form would not read back within the length limit are written in the
// shortest exponent form that reads back as the same double.
std::string Normal_Form(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc{} || static_cast<std::size_t>(result.ptr - buffer) > Max_Number_Text) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  }
  return std::string(buffer, result.ptr);
}

}  // namespace

double Parse_Value(std::string& text) {
  std::string copy = text;
  for (char& c : copy) {
    if (c == ',') c = '.';
  }
  const std::optional<double> value = Read_Number(copy);
  if (!value) {
    text = No_Number_Text;
    return 0;
  }
  text = Normal_Form(*value);
  return *value;
}

void Read_Options(DesignState& state, const Option_States& buttons) {
  state.Filter_Type = buttons.RadioButton_Pas ? Type_Passive : Type_Active;
  if (buttons.RadioButton_DP) state.Filter_Kind = Kind_Low_Pass;
  if (buttons.RadioButton_HP) state.Filter_Kind = Kind_High_Pass;
  if (buttons.RadioButton_PP) state.Filter_Kind = Kind_Band_Pass;
  if (buttons.RadioButton_PZ) state.Filter_Kind = Kind_Band_Stop;
  state.Approximation = buttons.RadioButton_Ceb ? Approx_Chebyshev : Approx_Butterworth;
  state.Layout = buttons.RadioButton_Pi ? Layout_Pi : Layout_T;
}

Section_Count Count_Sections(int n) {
  Section_Count count;
  count.Sections = n <= 3 ? 1 : (n <= 5 ? 2 : 3);
  if (n >= 2 && n <= 6) {
    count.Sets_Edits = true;
    count.Edit_Hodn2_Enabled = n >= 4;
    count.Edit_Hodn3_Enabled = n >= 6;
  }
  return count;
}
