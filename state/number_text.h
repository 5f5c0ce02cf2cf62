#pragma once
// Numbers in the texts the system writes: plain decimal, never the locale's.

#include <charconv>
#include <string>

inline std::string Integer_Text(long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}
