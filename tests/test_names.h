#pragma once
// Names and printing of parameterised cases. A case is named by what it is,
// never by its bytes or its place in the table, so that its test name is the
// same on every build and can be copied from a failing run to rerun it.

#include <gtest/gtest.h>

#include <charconv>
#include <initializer_list>
#include <ostream>
#include <string>

#include "state/design_state.h"

namespace test_names {

// A case that carries its own name is printed as that name, in a failure
// message and in --gtest_list_tests ("GetParam() = ..."). gtest finds a
// PrintTo only by argument-dependent lookup, in the namespace of the case
// type, and otherwise prints the case's bytes: a file brings this one into
// the namespace of its case types with `using test_names::PrintTo;`. Being
// more constrained, it wins over gtest's own catch-all template.
template <class Case>
  requires requires(const Case& c, std::ostream& os) { os << c.name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

namespace printing {
// Hides every PrintTo of the enclosing namespaces, so that the concept
// below sees only what gtest sees: a PrintTo found beside the case type.
void PrintTo() = delete;

template <class Case>
concept Printed_By_Its_Own_PrintTo = requires(const Case& c, std::ostream* os) { PrintTo(c, os); };
}  // namespace printing

// The test name of a case that carries its own name. Such a case is printed
// by a PrintTo of its own too, or by the one above, never as bytes.
struct By_Name {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    static_assert(printing::Printed_By_Its_Own_PrintTo<Case>,
                  "gtest would print this case as bytes: say using test_names::PrintTo; beside its type");
    return std::string(info.param.name);
  }
};

// The test name of a case named from its values by a Name_Of(const Case&)
// declared beside the case type.
struct By_Name_Of {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return Name_Of(info.param);
  }
};

// The mode codes as words that can stand in a test name.
inline std::string Kind_Word(char kind) {
  switch (kind) {
    case Kind_Low_Pass: return "LowPass";
    case Kind_High_Pass: return "HighPass";
    case Kind_Band_Pass: return "BandPass";
    case Kind_Band_Stop: return "BandStop";
    default: return "Kind" + std::to_string(static_cast<int>(kind));
  }
}

inline std::string Approx_Word(char approx) {
  switch (approx) {
    case Approx_Chebyshev: return "Chebyshev";
    case Approx_Butterworth: return "Butterworth";
    default: return "Approx" + std::to_string(static_cast<int>(approx));
  }
}

inline std::string Layout_Word(char layout) {
  switch (layout) {
    case Layout_Pi: return "Pi";
    case Layout_T: return "T";
    case Layout_Equal_C: return "EqualC";
    case Layout_Equal_R: return "EqualR";
    default: return "Layout" + std::to_string(static_cast<int>(layout));
  }
}

inline std::string Order_Word(int order) { return "Order" + std::to_string(order); }

// Words joined by underscores: LowPass_Pi_kHz.
inline std::string Join(std::initializer_list<std::string> words) {
  std::string name;
  for (const std::string& word : words) name += (name.empty() ? "" : "_") + word;
  return name;
}

// The shortest text that reads back as the same double: a case's printout
// tells 1 from 1.0000000000000002, which six digits would not.
inline std::string Exact(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace test_names
