#include "render/tolerance_scheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/pixel_helpers.h"
#include "render/recording_painter.h"
#include "test_names.h"

namespace {

// The realisation and the checked kind buttons; the rest as at start.
Option_States Kind(bool dp, bool hp, bool pp, bool pz, bool passive = true) {
  Option_States b;
  b.RadioButton_Pas = passive;
  b.RadioButton_DP = dp;
  b.RadioButton_HP = hp;
  b.RadioButton_PP = pp;
  b.RadioButton_PZ = pz;
  return b;
}

class Tolerance_Scheme : public ::testing::Test {
 protected:
  Tolerance_Scheme() { surface.Set_Text_Painter(&painter); }

  Scheme_Controls Draw(const Option_States& buttons) { return Draw_Tolerance_Scheme(surface, state, buttons); }

  Surface surface;
  Recording_Painter painter;
  DesignState state;
};

// Zones (yellow brush, white 2-wide outline), edges (black, 2 wide) and level
// lines (red, 1 wide) of the low-pass sketch, worked out pixel by pixel:
// zone Rectangle(60,20,110,100) fills 60..108 x 20..98, its white outline
// takes columns 59,60,108,109 and rows 19,20,98,99, leaving yellow 61..107 x
// 21..97; zone (130,10)-(210,80) leaves 131..207 x 11..77. An edge on row y
// paints rows y-1, y; on column x, columns x-1, x; end points left out.
TEST_F(Tolerance_Scheme, DefaultLowPassPaintsZonesEdgesAndLevelLines) {
  const Scheme_Controls controls = Draw(Option_States{});

  const Pixel_Set yellow = Union({Block(61, 107, 21, 97), Block(131, 207, 11, 77)});
  const Pixel_Set black = Union({Block(60, 109, 19, 20), Block(109, 110, 20, 99), Block(129, 130, 10, 79),
                                 Block(130, 209, 79, 80)});
  const Pixel_Set red = Union({Block(10, 59, 20, 20), Block(210, 259, 80, 80)});
  EXPECT_PRED_FORMAT2(Same_Pixels, yellow, Pixels_Of(surface, Colour_Yellow));
  EXPECT_PRED_FORMAT2(Same_Pixels, black, Pixels_Of(surface, Colour_Black));
  EXPECT_PRED_FORMAT2(Same_Pixels, red, Pixels_Of(surface, Colour_Red));
  EXPECT_PRED_FORMAT2(Same_Pixels, Union({yellow, black, red}), Painted(surface));
  // The white outline shows between the yellow and the black f1 edge.
  EXPECT_EQ(surface.Pixel(108, 50), Colour_White);
  EXPECT_EQ(surface.Pixel(60, 50), Colour_White);

  EXPECT_EQ(surface.Pen.Color, Colour_Red);
  EXPECT_EQ(surface.Pen.Width, 1);
  EXPECT_EQ(surface.Brush.Color, Colour_Yellow);
  EXPECT_EQ(controls.Label_OhmZdr_Caption, "\xCE\xA9");
  EXPECT_EQ(controls.Label_OhmZat_Caption, "\xCE\xA9");
}

TEST_F(Tolerance_Scheme, ClearsWhateverWasOnThePicture) {
  for (int x = 0; x < surface.Width(); ++x) surface.Set_Pixel(x, 177, Colour_Black);
  surface.Set_Pixel(627, 0, Colour_Black);
  Draw(Kind(false, false, false, false));
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
}

TEST_F(Tolerance_Scheme, NoKindCheckedGivesOnlyTheUnitLabelWithWhitePenWidthTwo) {
  state.Freq_Unit = "MHz";
  Draw(Kind(false, false, false, false));
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
  EXPECT_EQ(painter.calls, (std::vector<Text_Call>{{100, 140, "[ MHz ]"}}));
  EXPECT_EQ(surface.Pen.Color, Colour_White);
  EXPECT_EQ(surface.Pen.Width, 2);
  EXPECT_EQ(surface.Brush.Color, Colour_White);
}

struct Kind_Case {
  const char* name;
  Option_States buttons;
  std::vector<Text_Call> texts;
  bool f3_f4_enabled;
};

void PrintTo(const Kind_Case& c, std::ostream* os) {
  *os << c.name << (c.f3_f4_enabled ? ", f3 and f4 enabled" : ", f3 and f4 disabled");
}

class Tolerance_Scheme_Kinds : public Tolerance_Scheme, public ::testing::WithParamInterface<Kind_Case> {};

TEST_P(Tolerance_Scheme_Kinds, DrawsTheStartTextsInOrderAndSetsTheBandEdits) {
  const Kind_Case& c = GetParam();
  const Scheme_Controls controls = Draw(c.buttons);
  EXPECT_EQ(painter.calls, c.texts);
  EXPECT_EQ(controls.Edit_f3_Enabled, c.f3_f4_enabled);
  EXPECT_EQ(controls.Edit_f4_Enabled, c.f3_f4_enabled);
}

// Start texts "-1.0", "-20", "1.00".."4.00": four bytes give 120 - 28 = 92,
// 90 - 28 = 62, 110 - 28 = 82, and for band-stop 130 - 8 = 122, 150 - 8 = 142.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, Tolerance_Scheme_Kinds, ::testing::Values(
    Kind_Case{"LowPass", Kind(true, false, false, false),
              {{10, 5, "-1.0"}, {92, 100, "1.00"}, {120, 80, "2.00"}, {220, 65, "-20"}, {100, 140, "[ kHz ]"}},
              false},
    Kind_Case{"HighPass", Kind(false, true, false, false),
              {{10, 65, "-20"}, {92, 80, "1.00"}, {120, 100, "2.00"}, {220, 25, "-1.0"}, {100, 140, "[ kHz ]"}},
              false},
    Kind_Case{"BandPass", Kind(false, false, true, false),
              {{10, 65, "-20"}, {62, 80, "1.00"}, {82, 100, "2.00"}, {120, 100, "3.00"}, {140, 80, "4.00"},
               {190, 25, "-1.0"}, {100, 140, "[ kHz ]"}},
              true},
    Kind_Case{"BandStop", Kind(false, false, false, true),
              {{10, 5, "-1.0"}, {62, 80, "1.00"}, {82, 100, "2.00"}, {122, 100, "3.00"}, {142, 80, "4.00"},
               {200, 90, "-20"}, {100, 140, "[ kHz ]"}},
              true},
    Kind_Case{"ActiveBandPass", Kind(false, false, true, false, false),
              {{10, 65, "-20"}, {62, 80, "1.00"}, {82, 100, "2.00"}, {120, 100, "3.00"}, {140, 80, "4.00"},
               {190, 25, "-1.0"}, {100, 140, "[ kHz ]"}},
              false},
    Kind_Case{"ActiveLowPass", Kind(true, false, false, false, false),
              {{10, 5, "-1.0"}, {92, 100, "1.00"}, {120, 80, "2.00"}, {220, 65, "-20"}, {100, 140, "[ kHz ]"}},
              false}),
    test_names::By_Name{});
// clang-format on

TEST_F(Tolerance_Scheme, TextPositionsFollowTheirOwnLength) {
  struct Row {
    Option_States buttons;
    std::string text;  // given to every frequency text
    Text_Call f1, f3, f4;
  };
  // "???" is 3 bytes: 120 - 21 = 99. "12345.00" is 8 bytes: band-stop f3, f4 at
  // 130 - 16 and 150 - 16; band-pass f3, f4 stay at 120 and 140. A 20-byte f1
  // starts left of the picture at 120 - 140 = -20.
  const std::string long_text(20, '9');
  // clang-format off
  const std::vector<Row> rows = {
      {Kind(true, false, false, false),  "???",      {99, 100, "???"},       {},                      {}},
      {Kind(false, false, true, false),  "12345.00", {34, 80, "12345.00"},   {120, 100, "12345.00"}, {140, 80, "12345.00"}},
      {Kind(false, false, false, true),  "12345.00", {34, 80, "12345.00"},   {114, 100, "12345.00"}, {134, 80, "12345.00"}},
      {Kind(false, true, false, false),  long_text,  {-20, 80, long_text},   {},                      {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Surface fresh;
    Recording_Painter rec;
    fresh.Set_Text_Painter(&rec);
    DesignState s;
    s.F1_Text = s.F3_Text = s.F4_Text = row.text;
    Draw_Tolerance_Scheme(fresh, s, row.buttons);
    ASSERT_GE(rec.calls.size(), 5u);
    EXPECT_EQ(rec.calls[1], row.f1);
    if (!row.f3.text.empty()) {
      EXPECT_EQ(rec.calls[3], row.f3);
      EXPECT_EQ(rec.calls[4], row.f4);
    }
  }
}

TEST_F(Tolerance_Scheme, RefreshesTheModeCodesFromTheButtons) {
  state.Filter_Kind = Kind_Band_Stop;
  state.Layout = Layout_Equal_C;
  Option_States active = Kind(true, false, false, false, false);
  active.RadioButton_Pi = false;
  active.RadioButton_Ceb = false;
  Draw(active);
  EXPECT_EQ(state.Filter_Type, Type_Active);
  EXPECT_EQ(state.Filter_Kind, Kind_Low_Pass);
  EXPECT_EQ(state.Approximation, Approx_Butterworth);
  EXPECT_EQ(state.Layout, Layout_T);

  Draw(Kind(false, true, false, false, false));
  EXPECT_EQ(state.Layout, Layout_Pi);
  EXPECT_EQ(state.Filter_Kind, Kind_High_Pass);
}

// Telling pixels of the other three sketches: inside each zone yellow, the
// edges black two wide, the level lines red, the white zone outline.
struct Spot {
  int x, y;
  Colour colour;
};

struct Spot_Case {
  const char* name;
  Option_States buttons;
  std::vector<Spot> spots;
};

void PrintTo(const Spot_Case& c, std::ostream* os) { *os << c.name << ", " << c.spots.size() << " telling pixels"; }

class Tolerance_Scheme_Spots : public Tolerance_Scheme, public ::testing::WithParamInterface<Spot_Case> {};

TEST_P(Tolerance_Scheme_Spots, PaintsTheTellingPixels) {
  const Spot_Case& c = GetParam();
  Draw(c.buttons);
  for (const Spot& s : c.spots) {
    SCOPED_TRACE(::testing::Message() << "(" << s.x << ", " << s.y << ")");
    EXPECT_EQ(surface.Pixel(s.x, s.y), s.colour);
  }
}

constexpr Colour W = Colour_White, Y = Colour_Yellow, B = Colour_Black, R = Colour_Red;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, Tolerance_Scheme_Spots, ::testing::Values(
    // High-pass: stopband zone 50..110 x 20..80 (lower corner passed first),
    // bottom edge rows 79, 80; f1 edge columns 109, 110 rows 20..79;
    // passband zone 130..210 x 40..100; levels on row 80 (10..49) and row 40 (210..259).
    Spot_Case{"HighPass", Kind(false, true, false, false), {
        {80, 50, Y}, {51, 50, Y}, {50, 50, W}, {49, 50, W}, {80, 21, Y}, {80, 20, W}, {80, 19, W},
        {80, 79, B}, {80, 80, B}, {80, 81, W}, {109, 50, B}, {110, 50, B}, {111, 50, W}, {110, 80, W},
        {170, 70, Y}, {129, 70, B}, {130, 70, B}, {170, 39, B}, {170, 40, B}, {170, 41, Y},
        {10, 80, R}, {49, 80, R}, {9, 80, W}, {50, 81, W}, {210, 40, R}, {259, 40, R}, {260, 40, W}, {210, 41, W}}},
    // Band-pass: the B max level runs from (130, 40) to 229 across the upper
    // stopband zone, after the edges, so it lies red over yellow there.
    Spot_Case{"BandPass", Kind(false, false, true, false), {
        {65, 50, Y}, {115, 70, Y}, {170, 50, Y}, {79, 50, B}, {80, 50, B}, {81, 50, W},
        {99, 70, B}, {100, 70, B}, {129, 40, B}, {130, 40, R}, {129, 70, B}, {130, 70, B}, {131, 70, W},
        {170, 40, R}, {170, 39, Y}, {170, 41, Y}, {229, 40, R}, {230, 40, W},
        {149, 50, B}, {150, 50, B}, {170, 79, B}, {170, 80, B}, {10, 80, R}, {49, 80, R}, {50, 80, B}}},
    // Band-stop: the B min level runs from (130, 100) to 194 on row 100.
    Spot_Case{"BandStop", Kind(false, false, false, true), {
        {65, 50, Y}, {115, 70, Y}, {170, 50, Y}, {65, 19, B}, {65, 20, B}, {65, 21, Y}, {79, 50, B}, {80, 50, B},
        {99, 70, B}, {100, 70, B}, {115, 99, B}, {115, 100, B}, {115, 101, W}, {129, 100, B}, {130, 100, R},
        {194, 100, R}, {195, 100, W}, {170, 19, B}, {170, 20, B}, {149, 50, B}, {150, 50, B}, {151, 50, Y}, {148, 50, W},
        {10, 20, R}, {49, 20, R}, {50, 20, B}, {130, 99, B}, {131, 99, W}}}),
    test_names::By_Name{});
// clang-format on

}  // namespace
