#include "render/format_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_names.h"

namespace {

struct Format_Case {
  const char* name;
  char kind;
  int index;
  double value;
  const char* expected;
};

void PrintTo(const Format_Case& c, std::ostream* os) {
  *os << c.name << ": " << c.kind << c.index << " = " << test_names::Exact(c.value);
}

class Format_Value_Test : public ::testing::TestWithParam<Format_Case> {};

TEST_P(Format_Value_Test, PrintsLetterIndexNumberAndUnit) {
  const Format_Case& c = GetParam();
  EXPECT_EQ(Format_Value(c.kind, c.index, c.value), c.expected);
}

// The number field is padded on the left to 7 characters; the scaling stops
// at the first step where the value lies in [0.1, 10000).
// clang-format off
INSTANTIATE_TEST_SUITE_P(ListExamples, Format_Value_Test, ::testing::Values(
    Format_Case{"MicroFarads",         'C', 1, 6.441e-6, "C1=  6.441 µF"},    // ×1000 twice: 6.441
    Format_Case{"MilliHenries",        'L', 2, 7.911e-3, "L2=  7.911 mH"},
    Format_Case{"SevenCharacters",     'R', 3, 470,      "R3=470.000 Ω"},     // exactly 7 characters, no blank
    Format_Case{"KiloOhms",            'R', 1, 15000,    "R1= 15.000 kΩ"},
    Format_Case{"MicroFaradsBelowOne", 'C', 4, 1.5e-7,   "C4=  0.150 µF"},    // 1.5e-4 < 0.1, then 0.15 stays
    Format_Case{"ExactlyTenth",        'L', 1, 0.1,      "L1=  0.100 H"},     // exactly 0.1 is not multiplied
    Format_Case{"TwoDigitIndex",       'C', 12, 2.2e-9,  "C12=  2.200 nF"}),
    test_names::By_Name{});

INSTANTIATE_TEST_SUITE_P(StepBoundaries, Format_Value_Test, ::testing::Values(
    Format_Case{"Exactly10000",        'R', 1, 10000,       "R1= 10.000 kΩ"},    // exactly 10000 is divided
    Format_Case{"FourIntegerDigits",   'R', 1, 9999.5,      "R1=9999.500 Ω"},    // four integer digits, 8 chars
    Format_Case{"RoundsUpTo10000",     'R', 1, 9999.9996,   "R1=10000.000 Ω"},   // rounds up after scaling, keeps Ω
    Format_Case{"RoundsUpTo100",       'C', 2, 99.9996e-6,  "C2=100.000 µF"},    // 0.0999996 F ×1000 twice → rounds to 100
    Format_Case{"ScaledToTenth",       'L', 1, 1e-4,        "L1=  0.100 mH"},    // 1e-4·1000 rounds to the double 0.1
    Format_Case{"JustBelowTenth",      'L', 1, 0.09999,     "L1= 99.990 mH"},
    Format_Case{"TenthFarad",          'C', 1, 0.1,         "C1=  0.100 F"},
    Format_Case{"PicoFarads",          'C', 1, 1e-13,       "C1=  0.100 pF"},
    Format_Case{"GigaOhms",            'R', 1, 1.2e10,      "R1= 12.000 GΩ"},
    Format_Case{"KiloHenries",         'L', 1, 2e4,         "L1= 20.000 kH"},
    Format_Case{"MilliOhms",           'R', 1, 1e-4,        "R1=  0.100 mΩ"}),
    test_names::By_Name{});

// Steps without a table entry: the power of ten written out before the base
// unit, so that number × power × unit is the value.
INSTANTIATE_TEST_SUITE_P(OutsideTable, Format_Value_Test, ::testing::Values(
    Format_Case{"FemtoFarads",         'C', 1, 1e-15,   "C1=  1.000 ×10^-15 F"},   // e = 5
    Format_Case{"KiloFarads",          'C', 1, 1e4,     "C1= 10.000 ×10^3 F"},     // e = -1
    Format_Case{"TensOfPicoHenries",   'L', 1, 5e-11,   "L1= 50.000 ×10^-12 H"},   // e = 4
    Format_Case{"MegaHenries",         'L', 1, 1e7,     "L1= 10.000 ×10^6 H"},     // e = -2
    Format_Case{"TensOfMicroOhms",     'R', 1, 5e-5,    "R1= 50.000 ×10^-6 Ω"},    // e = 2
    Format_Case{"TeraOhms",            'R', 1, 1e13,    "R1= 10.000 ×10^12 Ω"},    // e = -4
    Format_Case{"UnknownKind",         'X', 7, 2.5,     "X7=  2.500 ×10^0"},       // unknown kind: no unit
    Format_Case{"UnknownKindMilli",    'X', 7, 2.5e-3,  "X7=  2.500 ×10^-3"}),
    test_names::By_Name{});

// Far outside any real element: 100 or so scaling steps, still the right value.
// 1e300 / 1000^99 = 1000 (up to the rounding of 99 divisions);
// the smallest denormal 4.94e-324 · 1000^108 ≈ 4.941.
INSTANTIATE_TEST_SUITE_P(ExtremeFinite, Format_Value_Test, ::testing::Values(
    Format_Case{"Tiny",                'C', 1, 1e-300,  "C1=  1.000 ×10^-300 F"},
    Format_Case{"Huge",                'R', 1, 1e300,   "R1=1000.000 ×10^297 Ω"},
    Format_Case{"SmallestDenormal",    'C', 1, std::numeric_limits<double>::denorm_min(), "C1=  4.941 ×10^-324 F"},
    Format_Case{"LargestDouble",       'L', 1, std::numeric_limits<double>::max(),       "L1=179.769 ×10^306 H"}),
    test_names::By_Name{});

// No power of 1000 brings these into range: the marker, no unit.
INSTANTIATE_TEST_SUITE_P(NotAnElementValue, Format_Value_Test, ::testing::Values(
    Format_Case{"Zero",                'C', 1, 0.0,   "C1=    ???"},
    Format_Case{"NegativeZero",        'C', 1, -0.0,  "C1=    ???"},
    Format_Case{"Negative",            'R', 2, -4700, "R2=    ???"},
    Format_Case{"TinyNegative",        'L', 3, -1e-300, "L3=    ???"},
    Format_Case{"NotANumber",          'C', 4, std::numeric_limits<double>::quiet_NaN(), "C4=    ???"},
    Format_Case{"Infinity",            'R', 5, std::numeric_limits<double>::infinity(),  "R5=    ???"},
    Format_Case{"NegativeInfinity",    'R', 6, -std::numeric_limits<double>::infinity(), "R6=    ???"}),
    test_names::By_Name{});
// clang-format on

TEST(Format_Value, SignsAreTheMicroAndOhmCodePoints) {
  // U+00B5 is C2 B5 in UTF-8, U+03A9 is CE A9.
  EXPECT_EQ(Format_Value('C', 1, 1e-6), "C1=  1.000 \xC2\xB5" "F");
  EXPECT_EQ(Format_Value('R', 1, 1), "R1=  1.000 \xCE\xA9");
}

}  // namespace
