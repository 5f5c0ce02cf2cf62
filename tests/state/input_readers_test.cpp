#include "state/input_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_names.h"

namespace {

struct Parse_Case {
  const char* name;
  std::string text;
  std::string rewritten;
  double value;
};

void PrintTo(const Parse_Case& c, std::ostream* os) {
  *os << c.name << ": " << ::testing::PrintToString(c.text) << " gives " << ::testing::PrintToString(c.rewritten);
}

class Parse_Value_Table : public ::testing::TestWithParam<Parse_Case> {};

TEST_P(Parse_Value_Table, RewritesAndReads) {
  const Parse_Case& c = GetParam();
  std::string text = c.text;
  const double value = Parse_Value(text);
  EXPECT_EQ(text, c.rewritten) << "input [" << c.text << "]";
  EXPECT_DOUBLE_EQ(value, c.value) << "input [" << c.text << "]";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Syntax, Parse_Value_Table, ::testing::Values(
  Parse_Case{"Minus1_0",                  "-1.0",       "-1.00",   -1},
  Parse_Case{"Minus20",                   "-20",        "-20.00",  -20},
  Parse_Case{"Minus20_00",                "-20.00",     "-20.00",  -20},
  Parse_Case{"Comma_Decimal",             "1,5",        "1.50",    1.5},
  Parse_Case{"Integer",                   "50",         "50.00",   50},
  Parse_Case{"PlusSign",                  "+7",         "7.00",    7},
  Parse_Case{"LeadingBlanks",             "  2",        "2.00",    2},
  Parse_Case{"LeadingTab",                "\t 2",       "2.00",    2},
  Parse_Case{"NoIntegerPart",             ".5",         "0.50",    0.5},
  Parse_Case{"NoFraction",                "5.",         "5.00",    5},
  Parse_Case{"Exponent",                  "2.5e2",      "250.00",  250},
  Parse_Case{"CapitalNegativeExponent",   "2.5E-1",     "0.25",    0.25},
  Parse_Case{"PlusExponent",              "1e+2",       "100.00",  100},
  Parse_Case{"RoundsUp",                  "0.126",      "0.13",    0.126},
  Parse_Case{"NegativeRoundsUp",          "-0.126",     "-0.13",   -0.126},
  Parse_Case{"RoundsDown",                "0.124",      "0.12",    0.124},
  Parse_Case{"RoundsUpToTen",             "9.996",      "10.00",   9.996},
  Parse_Case{"BinaryHalfRoundsDown",      "2.005",      "2.00",    2.005},
  Parse_Case{"TinyNegative",              "-0.001",     "-0.00",   -0.001},
  Parse_Case{"TinyPositive",              "0.001",      "0.00",    0.001},
  Parse_Case{"Zero",                      "0",          "0.00",    0},
  Parse_Case{"ThreeDecimals",             "10.000",     "10.00",   10},
  Parse_Case{"OneDecimal",                "2.0",        "2.00",    2},
  Parse_Case{"Underflow",                 "1e-400",     "0.00",    0},
  Parse_Case{"Empty",                     "",           "???",     0},
  Parse_Case{"TrailingBlank",             "1.5 ",       "???",     0},
  Parse_Case{"ThousandsSeparator",        "1,000.5",    "???",     0},
  Parse_Case{"TwoCommas",                 "1,,5",       "???",     0},
  Parse_Case{"SignAlone",                 "-",          "???",     0},
  Parse_Case{"PointAlone",                ".",          "???",     0},
  Parse_Case{"TwoSigns",                  "+-1",        "???",     0},
  Parse_Case{"ExponentWithoutDigits",     "1e",         "???",     0},
  Parse_Case{"ExponentSignWithoutDigits", "1e+",        "???",     0},
  Parse_Case{"ExponentWithoutMantissa",   "e5",         "???",     0},
  Parse_Case{"Marker",                    "???",        "???",     0},
  Parse_Case{"Infinity",                  "inf",        "???",     0},
  Parse_Case{"NotANumber",                "nan",        "???",     0},
  Parse_Case{"Hexadecimal",               "0x10",       "???",     0},
  Parse_Case{"Overflow",                  "1e400",      "???",     0},
  Parse_Case{"NegativeOverflow",          "-1e400",     "???",     0},
  Parse_Case{"HugeExponent",              "1e99999999999", "???",  0},
  Parse_Case{"LeadingNewline",            "\n1",        "???",     0}
), test_names::By_Name{});
// clang-format on

TEST(Parse_Value, NegativeZeroKeepsItsSign) {
  for (const char* typed : {"-0", "-0.0", "-1e-400"}) {
    std::string text = typed;
    const double value = Parse_Value(text);
    EXPECT_EQ(text, "-0.00") << typed;
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value)) << typed;
  }
}

TEST(Parse_Value, LengthLimitIs255Bytes) {
  std::string fits = std::string(254, ' ') + "5";
  EXPECT_EQ(Parse_Value(fits), 5);
  EXPECT_EQ(fits, "5.00");
  std::string too_long = std::string(256, ' ') + "5";
  EXPECT_EQ(Parse_Value(too_long), 0);
  EXPECT_EQ(too_long, "???");
}

TEST(Parse_Value, NormalFormIsAFixedPoint) {
  for (const char* typed : {"-1.0", "0.126", "-0.001", "123456.789", "1e20", "1e300", "-1.7e308", "???"}) {
    std::string text = typed;
    const double first = Parse_Value(text);
    const std::string once = text;
    const double again = Parse_Value(text);
    EXPECT_EQ(text, once) << typed;
    EXPECT_TRUE(std::isfinite(again));
    if (once != "???") {
      // Rereading gives the value of the rewritten text, at most half a hundredth away.
      EXPECT_LE(std::fabs(again - first), std::fmax(0.005, std::fabs(first) * 1e-15)) << typed;
    }
  }
}

TEST(Read_Options, CodesFollowTheButtons) {
  DesignState state;
  Option_States buttons;
  Read_Options(state, buttons);
  EXPECT_EQ(state.Filter_Type, 'P');
  EXPECT_EQ(state.Filter_Kind, 'D');
  EXPECT_EQ(state.Approximation, 'C');
  EXPECT_EQ(state.Layout, 'P');

  buttons = {false, false, false, true, false, false, false};
  Read_Options(state, buttons);
  EXPECT_EQ(state.Filter_Type, 'A');
  EXPECT_EQ(state.Filter_Kind, 'P');
  EXPECT_EQ(state.Approximation, 'B');
  EXPECT_EQ(state.Layout, 'T');

  // No kind checked: the kind stays, the other codes are set.
  buttons = {true, false, false, false, false, true, true};
  Read_Options(state, buttons);
  EXPECT_EQ(state.Filter_Kind, 'P');
  EXPECT_EQ(state.Filter_Type, 'P');
  EXPECT_EQ(state.Approximation, 'C');

  // Several kinds checked: the last in the order D, H, P, Z wins.
  buttons = {true, true, true, false, true, true, true};
  Read_Options(state, buttons);
  EXPECT_EQ(state.Filter_Kind, 'Z');
}

TEST(Count_Sections, SectionsAndEdits) {
  struct Row {
    int n, sections;
    bool hodn2, hodn3;
  };
  // clang-format off
  for (const Row& r : {Row{2, 1, false, false}, Row{3, 1, false, false}, Row{4, 2, true, false},
                       Row{5, 2, true, false},  Row{6, 3, true, true}}) {
    // clang-format on
    const Section_Count count = Count_Sections(r.n);
    EXPECT_EQ(count.Sections, r.sections) << r.n;
    EXPECT_TRUE(count.Sets_Edits);
    EXPECT_EQ(count.Edit_Hodn2_Enabled, r.hodn2) << r.n;
    EXPECT_EQ(count.Edit_Hodn3_Enabled, r.hodn3) << r.n;
  }
  EXPECT_FALSE(Count_Sections(7).Sets_Edits);
  EXPECT_FALSE(Count_Sections(1).Sets_Edits);
}

TEST(Form_Unit_Init, StartValues) {
  DesignState state;
  state.Pic_Counter = 7;
  state.F1_Text = "x";
  Form_Unit_Init(state);
  EXPECT_EQ(state.B_Max_Text, "-1.0");
  EXPECT_EQ(state.B_Min_Text, "-20");
  EXPECT_EQ(state.F1_Text, "1.00");
  EXPECT_EQ(state.F2_Text, "2.00");
  EXPECT_EQ(state.F3_Text, "3.00");
  EXPECT_EQ(state.F4_Text, "4.00");
  EXPECT_EQ(state.Freq_Unit, "kHz");
  EXPECT_EQ(state.Cap_Unit, "");
  EXPECT_EQ(state.Pic_Counter, 0);
  EXPECT_EQ(state.Pic_Prefix, "tol_sch-");
  EXPECT_EQ(state.Last_Action, 'K');
  EXPECT_EQ(state.Filter_Type, 0);
  EXPECT_EQ(state.Proto_G.size(), 15u);
  EXPECT_EQ(state.Jacobian.size(), 15u);
}

TEST(Form_Unit_Final, EmptiesEveryTextAndKeepsTheRest) {
  DesignState state;
  Form_Unit_Init(state);
  state.Cap_Unit = "nF";
  state.Res_Unit = "k\xCE\xA9";
  state.Pic_Counter = 3;
  state.Order = 5;
  Form_Unit_Final(state);
  for (const std::string* text : {&state.B_Max_Text, &state.B_Min_Text, &state.F1_Text, &state.F2_Text,
                                  &state.F3_Text, &state.F4_Text, &state.Freq_Unit, &state.Cap_Unit, &state.Res_Unit,
                                  &state.Pic_Prefix}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_EQ(state.Pic_Counter, 3);
  EXPECT_EQ(state.Order, 5);
  EXPECT_EQ(state.Last_Action, 'K');
}

// ---- Number texts at their limits ----

struct Limit_Case {
  const char* name;
  std::string text;
  std::string rewritten;
  double value;
  bool negative = false;  // the value read is -0 or below
};

void Expect_Reads(const Limit_Case& c) {
  SCOPED_TRACE(c.name);
  std::string text = c.text;
  const double value = Parse_Value(text);
  EXPECT_EQ(text, c.rewritten);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(std::signbit(value), c.negative);
}

// 255 bytes is the longest text read; from 256 on nothing is, whatever the
// text holds. A mantissa of at most 255 digits is below 10^255, so that a text
// whose value leaves the range of a double does so through its exponent.
TEST(Parse_Value, LongestTextIs255BytesWithPointOrComma) {
  // clang-format off
  const Limit_Case cases[] = {
      // 10^254: its fixed form would be 258 characters, so the exponent form is written.
      {"Digits255",         "1" + std::string(254, '0'),            "1e+254", 1e254},
      {"Digits256",         "1" + std::string(255, '0'),            "???",    0},
      // 1.222... with 253 twos after the comma is the double nearest to 11/9.
      {"Comma255",          "1," + std::string(253, '2'),           "1.22",   11.0 / 9},
      {"Comma256",          "1," + std::string(254, '2'),           "???",    0},
      {"Point255",          "1." + std::string(253, '2'),           "1.22",   11.0 / 9},
      {"Point256",          "1." + std::string(254, '2'),           "???",    0},
      {"Blanks255",         std::string(254, ' ') + "5",            "5.00",   5},
      {"Blanks256",         std::string(255, ' ') + "5",            "???",    0},
      {"Tabs256",           std::string(255, '\t') + "5",           "???",    0},
      // 10^-249 × 10^-99 lies below the smallest double: zero, with the sign typed.
      {"TinyWithPoint255",  "0." + std::string(248, '0') + "1e-99",  "0.00",   0},
      {"TinyWithComma255",  "-0," + std::string(247, '0') + "1e-99", "-0.00",  0, true},
      {"TinyWithComma256",  "-0," + std::string(248, '0') + "1e-99", "???",    0},
      // 251 nines: about 10^251 × 10^99, beyond the largest double.
      {"HugeDigits255",     std::string(251, '9') + "e+99",          "???",    0},
  };
  // clang-format on
  for (const Limit_Case& c : cases) {
    ASSERT_LE(c.text.size(), 256u) << c.name;
    Expect_Reads(c);
  }
}

// A magnitude beyond the largest double is no number; one below the smallest
// reads as zero, but only when the whole text is a number.
TEST(Parse_Value, BeyondTheRangeOfADouble) {
  // clang-format off
  const Limit_Case cases[] = {
      {"Largest",              "1.7976931348623157e308", "1.7976931348623157e+308", 1.7976931348623157e308},
      {"AboveLargest",         "1.8e308",        "???",    0},
      // An exponent with its sign written out, as a pasted text may have it.
      {"AboveLargestPlusExponent", "1e+400",     "???",    0},
      {"NegativeAbovePlusExponent", "-1,5E+309", "???",    0},
      {"SmallMantissaBigExponent", "0.00001e313", "1e+308", 1e308},
      {"SmallestSubnormal",    "5e-324",         "0.00",   4.9406564584124654e-324},
      {"BelowHalfOfSmallest",  "2e-324",         "0.00",   0},
      {"BigMantissaTinyExponent", "100000e-329", "0.00",  0},
      {"ExponentBeyondInt",    "1e-99999999999", "0.00",   0},
      {"NegativeExponentBeyondInt", "-1e-99999999999", "-0.00", 0, true},
      {"ZeroWithHugeExponent", "0e99999999999",  "0.00",   0},
      {"TinyThenLetter",       "1e-400x",        "???",    0},
      {"TinyThenBlank",        "1e-400 ",        "???",    0},
      {"TinyThenComma",        "1e-400,5",       "???",    0},
      {"HugeThenLetter",       "1e400x",         "???",    0},
  };
  // clang-format on
  for (const Limit_Case& c : cases) Expect_Reads(c);
}

// The rewritten text is itself a number text within the length limit that
// reads back as the same double: the fixed form with two decimals while it
// fits in 255 bytes, else the shortest exponent form.
TEST(Parse_Value, RewrittenTextFitsTheLengthLimitAndReadsBack) {
  struct Row {
    const char* typed;
    size_t length;
    bool fixed;
  };
  // 10^251 has 252 digits: with ".00" 255 bytes; its negative and 10^252 would need 256.
  for (const Row& row : {Row{"1e251", 255, true}, Row{"-1e251", 7, false}, Row{"1e252", 6, false},
                         Row{"-9.5e250", 255, true}}) {
    SCOPED_TRACE(row.typed);
    std::string text = row.typed;
    const double value = Parse_Value(text);
    EXPECT_EQ(text.size(), row.length);
    EXPECT_EQ(text.find('e') == std::string::npos, row.fixed) << text;
    if (row.fixed) {
      EXPECT_EQ(text.substr(text.size() - 3), ".00");
    }
    std::string again = text;
    EXPECT_EQ(Parse_Value(again), value);
    EXPECT_EQ(again, text);
  }
}

}  // namespace
