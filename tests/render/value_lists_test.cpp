#include "render/value_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/recording_painter.h"
#include "test_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using test_names::Exact;
using test_names::Join;
using test_names::Kind_Word;
using test_names::Layout_Word;

struct Listing {
  Surface surface;
  Recording_Painter painter;
  Listing() { surface.Set_Text_Painter(&painter); }
};

// Pi low-pass of order 3 from the 1 dB Chebyshev prototype, 50 Ω, 1 kHz
// (F_Ref holds the typed value × 1000).
DesignState Passive_State(char kind, char layout, double f_ref, const std::string& unit) {
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Filter_Kind = kind;
  state.Layout = layout;
  state.Order = 3;
  state.Proto_G[1] = 2.0236;
  state.Proto_G[2] = 0.9941;
  state.Proto_G[3] = 2.0236;
  state.Proto_G[4] = 1;  // g(N+1): never printed
  state.R_Source = 50;
  state.F_Ref = f_ref;
  state.Freq_Unit = unit;
  return state;
}

struct Lp_Hp_Case {
  char kind;
  char layout;
  double f_ref;
  const char* unit;
  std::vector<std::string> lines;
};

// LowPass_Pi_kHz: each kind, form and unit stands once in the table.
std::string Name_Of(const Lp_Hp_Case& c) { return Join({Kind_Word(c.kind), Layout_Word(c.layout), c.unit}); }

void PrintTo(const Lp_Hp_Case& c, std::ostream* os) { *os << Name_Of(c) << ", F_Ref " << Exact(c.f_ref); }

class Lp_Hp_List_Test : public ::testing::TestWithParam<Lp_Hp_Case> {};

TEST_P(Lp_Hp_List_Test, PrintsEveryElementInOneColumnThenTheLabels) {
  const Lp_Hp_Case& c = GetParam();
  DesignState state = Passive_State(c.kind, c.layout, c.f_ref, c.unit);
  Listing listing;
  listing.surface.Brush.Color = Colour_Yellow;
  List_Values_LP_HP(listing.surface, state, " 50Ω", " 50Ω");
  EXPECT_THAT(listing.painter.calls,
              ElementsAre(Text_Call{10, 120, c.lines[0]}, Text_Call{10, 140, c.lines[1]},
                          Text_Call{10, 160, c.lines[2]}, Text_Call{2, 85, " 50Ω"},
                          Text_Call{120, 85, " 50Ω"}));  // load label at 40·N
  EXPECT_EQ(listing.surface.Brush.Color, Colour_White);
}

// Low-pass, ω = 2π·1000: C = g/(R·ω), L = R·g/ω.
//   C1 = 2.0236/(50·6283.19) ≈ 6.4413 µF, L2 = 50·0.9941/6283.19 ≈ 7.9108 mH,
//   T: L1 = 50·2.0236/6283.19 ≈ 16.1033 mH, C2 = 0.9941/(50·6283.19) ≈ 3.1643 µF.
// High-pass, ω = 2π·2000: L = R/(ω·g), C = 1/(R·ω·g).
//   Pi: L1 = 50/(12566.4·2.0236) ≈ 1.9662 mH, C2 = 1/(50·12566.4·0.9941) ≈ 1.6010 µF,
//   T:  C1 = 1/(50·12566.4·2.0236) ≈ 0.78649 µF, L2 = 50/(12566.4·0.9941) ≈ 4.0025 mH.
// MHz multiplies ω by 1000 and Hz divides it: the values scale inversely.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Prototype3, Lp_Hp_List_Test, ::testing::Values(
    Lp_Hp_Case{'D', 'P', 1000, "kHz", {"C1=  6.441 µF", "L2=  7.911 mH", "C3=  6.441 µF"}},
    Lp_Hp_Case{'D', 'T', 1000, "kHz", {"L1= 16.103 mH", "C2=  3.164 µF", "L3= 16.103 mH"}},
    Lp_Hp_Case{'H', 'P', 2000, "kHz", {"L1=  1.966 mH", "C2=  1.601 µF", "L3=  1.966 mH"}},
    Lp_Hp_Case{'H', 'T', 2000, "kHz", {"C1=  0.786 µF", "L2=  4.002 mH", "C3=  0.786 µF"}},
    Lp_Hp_Case{'D', 'P', 1000, "MHz", {"C1=  6.441 nF", "L2=  7.911 µH", "C3=  6.441 nF"}},
    Lp_Hp_Case{'D', 'P', 1000, "Hz",  {"C1=  6.441 mF", "L2=  7.911 H",  "C3=  6.441 mF"}},
    Lp_Hp_Case{'H', 'T', 2000, "Hz",  {"C1=  0.786 mF", "L2=  4.002 H",  "C3=  0.786 mF"}}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Lp_Hp_List, Order9FillsThreeColumnsOfThree) {
  DesignState state = Passive_State(Kind_Low_Pass, Layout_Pi, 1000, "kHz");
  state.Order = 9;
  for (int i = 1; i <= 9; ++i) state.Proto_G[i] = 1;
  Listing listing;
  List_Values_LP_HP(listing.surface, state, "S", "L");
  ASSERT_EQ(listing.painter.calls.size(), 11u);
  // clang-format off
  const int expected[9][2] = {{10, 120}, {10, 140}, {10, 160},
                              {130, 120}, {130, 140}, {130, 160},
                              {250, 120}, {250, 140}, {250, 160}};
  // clang-format on
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(listing.painter.calls[i].x, expected[i][0]) << "element " << i + 1;
    EXPECT_EQ(listing.painter.calls[i].y, expected[i][1]) << "element " << i + 1;
    EXPECT_EQ(listing.painter.calls[i].text.substr(0, 2), (i % 2 == 0 ? "C" : "L") + std::to_string(i + 1));
  }
  EXPECT_EQ(listing.painter.calls[10], (Text_Call{360, 85, "L"}));
}

TEST(Lp_Hp_List, ColumnWrapFollowsThePictureHeight) {
  // A picture 200 high wraps after y = 185 > 200 - 15: four lines a column.
  DesignState state = Passive_State(Kind_Low_Pass, Layout_Pi, 1000, "kHz");
  state.Order = 5;
  for (int i = 4; i <= 5; ++i) state.Proto_G[i] = 1;
  Recording_Painter painter;
  Surface tall(628, 200);
  tall.Set_Text_Painter(&painter);
  List_Values_LP_HP(tall, state, "S", "L");
  ASSERT_EQ(painter.calls.size(), 7u);
  EXPECT_EQ(painter.calls[3].y, 180);
  EXPECT_EQ(painter.calls[3].x, 10);
  EXPECT_EQ(painter.calls[4].y, 120);
  EXPECT_EQ(painter.calls[4].x, 130);
}

struct Band_Case {
  char kind;
  char layout;
  std::vector<Text_Call> calls;
};

std::string Name_Of(const Band_Case& c) { return Join({Kind_Word(c.kind), Layout_Word(c.layout)}); }

void PrintTo(const Band_Case& c, std::ostream* os) { *os << Name_Of(c) << " of order 2"; }

class Band_List_Test : public ::testing::TestWithParam<Band_Case> {};

TEST_P(Band_List_Test, PrintsInductorThenCapacitorOfEachBranch) {
  const Band_Case& c = GetParam();
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Filter_Kind = c.kind;
  state.Layout = c.layout;
  state.Order = 2;
  state.Proto_G[1] = 1;
  state.Proto_G[2] = 2;
  state.R_Source = 50;
  state.Freq_Unit = "kHz";
  if (c.kind == Kind_Band_Pass) {
    state.F0_Square = 2e6;
    state.Bandwidth = 1000;
  } else {
    state.F0_Square = 4e6;
    state.Bandwidth = 3000;
  }
  Listing listing;
  listing.surface.Brush.Color = Colour_Black;
  if (c.kind == Kind_Band_Pass) {
    List_Values_BP(listing.surface, state, "50.00");
  } else {
    List_Values_BS(listing.surface, state, "50.00");
  }
  EXPECT_THAT(listing.painter.calls, ElementsAreArray(c.calls));
  EXPECT_EQ(listing.surface.Brush.Color, Colour_White);
}

// R = 50, g = 1, 2; K = 2π.
// Band-pass: ω0² = K²·2e6 ≈ 7.8957e7, B = 1000·K ≈ 6283.19.
//   series:  L = R·g/B,        C = B/(R·g·ω0²)
//   shunt:   L = B·R/(ω0²·g),  C = g/(B·R)
//   Pi: L1 = 314159/7.8957e7 ≈ 3.9789 mH, C1 = 1/314159 ≈ 3.1831 µF,
//       L2 = 100/6283.19 ≈ 15.9155 mH, C2 = 6283.19/(100·7.8957e7) ≈ 0.79577 µF
//   T:  L1 ≈ 7.9577 mH, C1 ≈ 1.5915 µF, L2 ≈ 1.9894 mH, C2 ≈ 6.3662 µF
// Band-stop: ω0² = K²·4e6 ≈ 1.57914e8, B = 3000·K ≈ 18849.6.
//   series:  L = R·g·B/ω0²,    C = 1/(R·g·B)
//   shunt:   L = R/(B·g),      C = B·g/(ω0²·R)
//   Pi: L1 = 50/18849.6 ≈ 2.6526 mH, C1 ≈ 2.3873 µF, L2 ≈ 11.9366 mH, C2 ≈ 0.53052 µF
//   T:  L1 ≈ 5.9683 mH, C1 ≈ 1.0610 µF, L2 ≈ 1.3263 mH, C2 ≈ 4.7746 µF
// The resistance text goes to (40·N + 20, 30) or (…, 80).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Order2, Band_List_Test, ::testing::Values(
    Band_Case{'P', 'P', {{5, 110, "L1=  3.979 mH"}, {5, 125, "C1=  3.183 µF"},
                         {5, 140, "L2= 15.915 mH"}, {5, 155, "C2=  0.796 µF"},
                         {100, 30, "(50.00Ω)"}}},
    Band_Case{'P', 'T', {{5, 110, "L1=  7.958 mH"}, {5, 125, "C1=  1.592 µF"},
                         {5, 140, "L2=  1.989 mH"}, {5, 155, "C2=  6.366 µF"},
                         {100, 30, "(50.00Ω)"}}},
    Band_Case{'Z', 'P', {{5, 120, "L1=  2.653 mH"}, {5, 135, "C1=  2.387 µF"},
                         {5, 150, "L2= 11.937 mH"}, {5, 165, "C2=  0.531 µF"},
                         {100, 80, "(50.00Ω)"}}},
    Band_Case{'Z', 'T', {{5, 120, "L1=  5.968 mH"}, {5, 135, "C1=  1.061 µF"},
                         {5, 150, "L2=  1.326 mH"}, {5, 165, "C2=  4.775 µF"},
                         {100, 80, "(50.00Ω)"}}}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Band_List, Order9FillsFiveColumnsOfTwoBranches) {
  for (const char kind : {Kind_Band_Pass, Kind_Band_Stop}) {
    SCOPED_TRACE(kind);
    DesignState state;
    state.Filter_Kind = kind;
    state.Layout = Layout_Pi;
    state.Order = 9;
    for (int i = 1; i <= 9; ++i) state.Proto_G[i] = 1;
    state.R_Source = 50;
    state.F0_Square = 2e6;
    state.Bandwidth = 1000;
    Listing listing;
    if (kind == Kind_Band_Pass) {
      List_Values_BP(listing.surface, state, "x");
    } else {
      List_Values_BS(listing.surface, state, "x");
    }
    ASSERT_EQ(listing.painter.calls.size(), 19u);
    const int y0 = kind == Kind_Band_Pass ? 110 : 120;
    for (int line = 0; line < 18; ++line) {
      const int branch = line / 2;  // 0-based
      EXPECT_EQ(listing.painter.calls[line].x, 5 + 110 * (branch / 2)) << "line " << line;
      EXPECT_EQ(listing.painter.calls[line].y, y0 + 15 * (line % 4)) << "line " << line;
    }
    EXPECT_EQ(listing.painter.calls[16].text.substr(0, 3), "L9=");
    EXPECT_EQ(listing.painter.calls[17].text.substr(0, 3), "C9=");
    EXPECT_EQ(listing.painter.calls[17].x, 445);
    EXPECT_EQ(listing.painter.calls[18], (Text_Call{380, kind == Kind_Band_Pass ? 30 : 80, "(xΩ)"}));
  }
}

TEST(Band_List, ShowsTheSourceEditTextAsItStands) {
  DesignState state;
  state.Filter_Kind = Kind_Band_Pass;
  state.Layout = Layout_Pi;
  state.Order = 2;
  state.Proto_G[1] = state.Proto_G[2] = 1;
  state.R_Source = 12.5;
  state.F0_Square = 2e6;
  state.Bandwidth = 1000;
  Listing listing;
  List_Values_BP(listing.surface, state, "12,5");
  EXPECT_EQ(listing.painter.calls.back().text, "(12,5\xCE\xA9)");
}

// Active lists: x_1 = 1.2, x_2 = 0.8, F_Ref = 1000 with kHz, ω = 2000π ≈ 6283.19.
DesignState Active_State(char kind, char layout, double v, int order) {
  DesignState state;
  state.Filter_Type = Type_Active;
  state.Filter_Kind = kind;
  state.Layout = layout;
  state.Order = order;
  state.Sections = order <= 3 ? 1 : (order <= 5 ? 2 : 3);
  state.R_Load = v;
  state.F_Ref = 1000;
  state.Freq_Unit = "kHz";
  state.Active_Coef[1] = 1.2;
  state.Active_Coef[2] = 0.8;
  state.Eq_Ratio[1] = 1;
  return state;
}

struct Active_Case {
  const char* name;
  char kind;
  char layout;
  double v;
  std::vector<std::string> lines;
};

void PrintTo(const Active_Case& c, std::ostream* os) {
  *os << c.name << ": " << Kind_Word(c.kind) << " " << Layout_Word(c.layout) << ", V = " << Exact(c.v);
}

class Active_List_Test : public ::testing::TestWithParam<Active_Case> {};

TEST_P(Active_List_Test, PrintsPositionsDownFromNWithTheWrapAfterThreeLines) {
  const Active_Case& c = GetParam();
  DesignState state = Active_State(c.kind, c.layout, c.v, 2);
  Listing listing;
  List_Values_Active(listing.surface, state, "2.0");
  EXPECT_THAT(listing.painter.calls,
              ElementsAre(Text_Call{5, 120, c.lines[0]}, Text_Call{5, 135, c.lines[1]},
                          Text_Call{5, 150, c.lines[2]}, Text_Call{125, 120, c.lines[3]},
                          Text_Call{180, 70, "(A=+2.0)"}));
}

// Low-pass, equal C (V = 10 nF): R_i = x_i/(V·ω): R2 = 0.8/(1e-8·6283.19) ≈ 12.7324 kΩ,
//   R1 = 1.2/(1e-8·6283.19) ≈ 19.0986 kΩ.
// High-pass (V = 1/10 nF = 1e8): R_i = V/(x_i·ω): R2 = 1e8/(0.8·6283.19) ≈ 19.8944 kΩ,
//   R1 ≈ 13.2629 kΩ; the equal C is 1/V = 10 nF again.
// Low-pass, equal R (V = 10 kΩ): C2 = 0.8/(1e4·6283.19) ≈ 12.7324 nF, C1 ≈ 19.0986 nF.
// A negative typed equal value makes every value negative: no value to print.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Order2, Active_List_Test, ::testing::Values(
    Active_Case{"LowPassEqualC",  'D', 'C', 1e-8, {"R2= 12.732 kΩ", "C2= 10.000 nF", "R1= 19.099 kΩ", "C1= 10.000 nF"}},
    Active_Case{"HighPassEqualC", 'H', 'C', 1e8,  {"R2= 19.894 kΩ", "C2= 10.000 nF", "R1= 13.263 kΩ", "C1= 10.000 nF"}},
    Active_Case{"LowPassEqualR",  'D', 'R', 1e4,  {"C2= 12.732 nF", "R2= 10.000 kΩ", "C1= 19.099 nF", "R1= 10.000 kΩ"}},
    Active_Case{"HighPassEqualR", 'H', 'R', 1e-4, {"C2= 19.894 nF", "R2= 10.000 kΩ", "C1= 13.263 nF", "R1= 10.000 kΩ"}},
    Active_Case{"NegativeEqualC", 'D', 'C', -1e-8, {"R2=    ???", "C2=    ???", "R1=    ???", "C1=    ???"}}),
    test_names::By_Name{});
// clang-format on

TEST(Active_List, HzMakesSolvedValuesThousandTimesLarger) {
  DesignState state = Active_State(Kind_Low_Pass, Layout_Equal_C, 1e-8, 2);
  state.Freq_Unit = "Hz";
  Listing listing;
  List_Values_Active(listing.surface, state, "2");
  EXPECT_EQ(listing.painter.calls[0].text, "R2= 12.732 MΩ");
  EXPECT_EQ(listing.painter.calls[1].text, "C2= 10.000 nF");
}

// Equal value of each position: V1·f_i, f from the section the position
// belongs to. The unused ratio is set to a value that would show if read.
struct Equal_Case {
  int order;
  double r2;
  double r3;
  std::vector<std::string> equal_lines;  // positions N down to 1
};

std::string Name_Of(const Equal_Case& c) { return test_names::Order_Word(c.order); }

void PrintTo(const Equal_Case& c, std::ostream* os) {
  *os << Name_Of(c) << ", ratios " << Exact(c.r2) << " and " << Exact(c.r3);
}

class Active_Equal_Value_Test : public ::testing::TestWithParam<Equal_Case> {};

TEST_P(Active_Equal_Value_Test, EachPositionCarriesItsSectionsValue) {
  const Equal_Case& c = GetParam();
  DesignState state = Active_State(Kind_Low_Pass, Layout_Equal_C, 1e-8, c.order);
  for (int i = 1; i <= c.order; ++i) state.Active_Coef[i] = 1;
  state.Eq_Ratio[2] = c.r2;
  state.Eq_Ratio[3] = c.r3;
  Listing listing;
  List_Values_Active(listing.surface, state, "2");
  ASSERT_EQ(listing.painter.calls.size(), 2u * c.order + 1);
  for (int p = 0; p < c.order; ++p) EXPECT_EQ(listing.painter.calls[2 * p + 1].text, c.equal_lines[p]);
}

// V1 = 10 nF: r = 2 gives 20 nF, r = 0.5 gives 5 nF, r = 7 would give 70 nF.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Active_Equal_Value_Test, ::testing::Values(
    Equal_Case{2, 7, 7,   {"C2= 10.000 nF", "C1= 10.000 nF"}},
    Equal_Case{3, 7, 7,   {"C3= 10.000 nF", "C2= 10.000 nF", "C1= 10.000 nF"}},
    Equal_Case{4, 2, 7,   {"C4= 20.000 nF", "C3= 20.000 nF", "C2= 10.000 nF", "C1= 10.000 nF"}},
    Equal_Case{5, 2, 7,   {"C5= 20.000 nF", "C4= 20.000 nF", "C3= 20.000 nF", "C2= 10.000 nF",
                           "C1= 10.000 nF"}},
    Equal_Case{6, 2, 0.5, {"C6=  5.000 nF", "C5=  5.000 nF", "C4= 20.000 nF", "C3= 20.000 nF",
                           "C2= 10.000 nF", "C1= 10.000 nF"}}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Active_List, Order6FillsFourColumns) {
  DesignState state = Active_State(Kind_Low_Pass, Layout_Equal_C, 1e-8, 6);
  for (int i = 1; i <= 6; ++i) state.Active_Coef[i] = 1;
  state.Eq_Ratio[2] = 2;
  state.Eq_Ratio[3] = 0.5;
  Listing listing;
  List_Values_Active(listing.surface, state, "10");
  ASSERT_EQ(listing.painter.calls.size(), 13u);
  for (int line = 0; line < 12; ++line) {
    EXPECT_EQ(listing.painter.calls[line].x, 5 + 120 * (line / 3)) << "line " << line;
    EXPECT_EQ(listing.painter.calls[line].y, 120 + 15 * (line % 3)) << "line " << line;
  }
  // R6 = 1/(1e-8·6283.19) ≈ 15.9155 kΩ; positions 6 and 5 share section 3 (5 nF).
  EXPECT_EQ(listing.painter.calls[0].text, "R6= 15.915 kΩ");
  EXPECT_EQ(listing.painter.calls[12], (Text_Call{500, 70, "(A=+10)"}));
}

TEST(Active_List, LeavesTheBrushWhite) {
  DesignState state = Active_State(Kind_High_Pass, Layout_Equal_R, 1e-4, 2);
  Listing listing;
  listing.surface.Brush.Color = Colour_Yellow;
  List_Values_Active(listing.surface, state, "2");
  EXPECT_EQ(listing.surface.Brush.Color, Colour_White);
}

// The section of the first position, counted from 1 up, whose solved or equal
// value is no positive normal double: it overflowed, fell below the normal
// doubles, or is not positive. x_i = 1 but at one position; omega = 2000π ≈ 6283.
TEST(Active_Values, FirstUnusableSectionNamesTheSectionOfTheFirstValueOutOfRange) {
  struct Row {
    const char* name;
    char kind;
    int order;
    double v;
    double r2, r3;
    int position;  // the position whose solved coefficient is x
    double x;
    int section;
  };
  // clang-format off
  const Row rows[] = {
      {"AllInRange",             Kind_Low_Pass,  6, 1e-8,  2, 0.5,     1, 1,      0},
      // 1e305 / 1e-8 / 6283 ≈ 1.6e309: the solved value overflows.
      {"SolvedOverflows",        Kind_Low_Pass,  2, 1e-8,  1, 1,       1, 1e305,  1},
      {"LastSolvedOverflows",    Kind_Low_Pass,  4, 1e-8,  1, 1,       4, 1e305,  2},
      // 1e-300 / 1e8 / 6283 ≈ 1.6e-312: below the normal doubles.
      {"SolvedSubnormal",        Kind_Low_Pass,  3, 1e8,   1, 1,       3, 1e-300, 1},
      {"EqualSubnormal",         Kind_Low_Pass,  2, 1e-309, 1, 1,      1, 1,      1},
      {"EqualNegative",          Kind_Low_Pass,  2, -1e-8, 1, 1,       1, 1,      1},
      // High-pass: the equal value is 1 / (v r2); v r2 = 1e-309 has no finite reciprocal.
      {"ReciprocalOfSection2",   Kind_High_Pass, 4, 1e-4,  1e-305, 1,  1, 1,      2},
      {"ReciprocalOfSection3",   Kind_High_Pass, 6, 1e-4,  1, 1e-305,  1, 1,      3},
      {"Section2Subnormal",      Kind_Low_Pass,  5, 1e-8,  1e-302, 1,  1, 1,      2},
      {"Section3Subnormal",      Kind_Low_Pass,  6, 1e-8,  1, 1e-302,  1, 1,      3},
      {"Sections2And3",          Kind_Low_Pass,  6, 1e-8,  1e-302, 1e-302, 1, 1,  2},
      {"Section1BeforeTheOthers", Kind_Low_Pass, 6, 1e-8,  1e-302, 1e-302, 1, 1e305, 1},
      // Order 4 has no section 3: its ratio is never read.
      {"UnusedRatio",            Kind_Low_Pass,  4, 1e-8,  2, 1e-302,  1, 1,      0},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DesignState state = Active_State(row.kind, Layout_Equal_C, row.v, row.order);
    for (int i = 1; i <= row.order; ++i) state.Active_Coef[i] = 1;
    state.Active_Coef[row.position] = row.x;
    state.Eq_Ratio[2] = row.r2;
    state.Eq_Ratio[3] = row.r3;
    EXPECT_EQ(First_Unusable_Section(state), row.section);
  }
}

}  // namespace
