/*
 * Calls the full schematic drawers on a cleared picture and checks what they return along with
 * what they paint and label. Draw_Passive_Schema is checked for its load-resistance edit text, the
 * rounded source and load labels, each kind's start point, the order of labels against value
 * lines, and the clearing of No_Solution. A sweep over near-zero ripple settings also runs the
 * real estimate and design path. Draw_Active_Schema is checked for its section count and which
 * extra edits it enables, along with the chain's rail, output stub, gain label and high-pass
 * grounds. Unknown kinds are shown to paint nothing while still setting outputs.
 */
#include "render/schematic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "render/pixel_helpers.h"
#include "render/recording_painter.h"
#include "engine/design_filter.h"
#include "engine/order_estimate.h"
#include "render/symbols.h"
#include "test_names.h"

namespace {

using ::testing::Contains;

// Clear_Image runs after the painter is attached and leaves the pen white. A black ladder
// therefore shows that the drawer sets its own pen.
struct Picture {
  Surface surface;
  Recording_Painter painter;
  // As START leaves it: cleared, which leaves the pen white.
  Picture() {
    surface.Set_Text_Painter(&painter);
    Clear_Image(surface);
  }
};

// A fixed Pi, order-3 design with symmetric prototype values. No_Solution starts true so the tests
// can see the drawer clear it.
DesignState Passive_Design(char kind, double r_source, double r_load) {
  DesignState state;
  state.Filter_Type = Type_Passive;
  state.Filter_Kind = kind;
  state.Layout = Layout_Pi;
  state.Order = 3;
  state.Proto_G[1] = 2.0236;
  state.Proto_G[2] = 0.9941;
  state.Proto_G[3] = 2.0236;
  state.R_Source = r_source;
  state.R_Load = r_load;
  state.F_Ref = 1000;
  state.F0_Square = 2e6;
  state.Bandwidth = 1000;
  state.No_Solution = true;
  return state;
}

// Source and load resistances with the expected labels and the expected returned edit text.
struct Label_Case {
  const char* name;
  double r_source;
  double r_load;
  const char* source_label;
  const char* load_label;
  const char* edit_rzat;
};

void PrintTo(const Label_Case& c, std::ostream* os) {
  *os << c.name << ": source " << test_names::Exact(c.r_source) << " Ω, load " << test_names::Exact(c.r_load) << " Ω";
}

class Passive_Labels_Test : public ::testing::TestWithParam<Label_Case> {};

TEST_P(Passive_Labels_Test, WholeOhmsInThreeCharactersAndTheEditWithTwoDecimals) {
  const Label_Case& c = GetParam();
  DesignState state = Passive_Design(Kind_Low_Pass, c.r_source, c.r_load);
  Picture picture;
  EXPECT_EQ(Draw_Passive_Schema(picture.surface, state, "ignored"), c.edit_rzat);
  EXPECT_THAT(picture.painter.calls, Contains(Text_Call{2, 85, c.source_label}));
  EXPECT_THAT(picture.painter.calls, Contains(Text_Call{120, 85, c.load_label}));
}

// Rounding half away from zero: 12.5 → 13, 2.5 → 3, 0.4 → 0.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Resistances, Passive_Labels_Test, ::testing::Values(
    Label_Case{"TwoDigits",        50,    50,      " 50Ω",   " 50Ω",      "50.00"},
    Label_Case{"OneDigit",         5,     5,       "  5Ω",   "  5Ω",      "5.00"},
    Label_Case{"FiveDigits",       10000, 10000,   "10000Ω", "10000Ω",    "10000.00"},
    Label_Case{"HalfRoundsUp",     12.5,  12.5,    " 13Ω",   " 13Ω",      "12.50"},
    Label_Case{"LoadHalfRoundsUp", 50,    2.5,     " 50Ω",   "  3Ω",      "2.50"},
    Label_Case{"LoadRoundsToZero", 50,    0.4,     " 50Ω",   "  0Ω",      "0.40"},
    Label_Case{"LoadRoundsTo100",  50,    99.996,  " 50Ω",   "100Ω",      "100.00"},
    Label_Case{"LoadSevenDigits",  50,    1234567.891, " 50Ω", "1234568Ω", "1234567.89"},
    // Never an exponent, however large: 1e20 is exactly representable.
    Label_Case{"LoadWithoutExponent", 50, 1e20,    " 50Ω",   "100000000000000000000Ω", "100000000000000000000.00"}),
    test_names::By_Name{});
// clang-format on

TEST(Passive_Schema, DrawsTheLadderBlackAtItsStartPointThenTheList) {
  // A single Pi low-pass design, checked for its pixels, its pen and flag afterwards, and its
  // recorded label order.
  DesignState state = Passive_Design(Kind_Low_Pass, 50, 50);
  Picture picture;
  Draw_Passive_Schema(picture.surface, state, "50.00");
  // The ladder starts at (10, 30) in black although Clear_Image left the pen white.
  EXPECT_EQ(picture.surface.Pixel(10, 30), Colour_Black);
  EXPECT_EQ(picture.surface.Pixel(9, 30), Colour_White);
  EXPECT_EQ(picture.surface.Pen.Color, Colour_Black);
  EXPECT_FALSE(state.No_Solution);
  // Labels of the ladder come before the value lines.
  ASSERT_EQ(picture.painter.calls.size(), 3u + 5u);
  EXPECT_EQ(picture.painter.calls[0].text, "C1");
  // The first value line starts at (10, 120).
  EXPECT_EQ(picture.painter.calls[3], (Text_Call{10, 120, "C1=  6.441 µF"}));
}

struct Start_Case {
  char kind;
  int x;
  int y;
};

std::string Name_Of(const Start_Case& c) { return test_names::Kind_Word(c.kind); }

void PrintTo(const Start_Case& c, std::ostream* os) { *os << Name_Of(c) << " from (" << c.x << ", " << c.y << ")"; }

class Passive_Start_Point_Test : public ::testing::TestWithParam<Start_Case> {};

// Each kind's first painted pixel is its start point and the pixel to its left stays white. The
// returned edit text is the load value.
TEST_P(Passive_Start_Point_Test, EachKindAtItsStartPoint) {
  const Start_Case& c = GetParam();
  DesignState state = Passive_Design(c.kind, 50, 50);
  Picture picture;
  EXPECT_EQ(Draw_Passive_Schema(picture.surface, state, "50.00"), "50.00");
  EXPECT_EQ(picture.surface.Pixel(c.x, c.y), Colour_Black);
  EXPECT_EQ(picture.surface.Pixel(c.x - 1, c.y), Colour_White);
  EXPECT_FALSE(state.No_Solution);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, Passive_Start_Point_Test, ::testing::Values(
    Start_Case{'D', 10, 30}, Start_Case{'H', 10, 30}, Start_Case{'P', 10, 20}, Start_Case{'Z', 10, 38}),
    test_names::By_Name_Of{});
// clang-format on

// B max a few ulps of power ratio above 0 dB: every kind, form, approximation
// and order still lists numbers, and the load edit gets one.
TEST(Passive_Schema, TinyRippleListsANumberForEveryValue) {
  // The typed value steps from -4e-16 down to -2e-15 by 2e-16, and its negation becomes B_Max.
  // With 4 kinds, 2 approximations, 2 layouts and 8 orders, the final check needs at least 7 typed
  // values to survive the order estimate for every kind and approximation.
  int designs = 0;
  for (double typed = -4e-16; typed >= -2e-15; typed -= 2e-16) {
    for (char kind : {Kind_Low_Pass, Kind_High_Pass, Kind_Band_Pass, Kind_Band_Stop}) {
      for (char approx : {Approx_Chebyshev, Approx_Butterworth}) {
        DesignState checked;
        Form_Unit_Init(checked);
        checked.Filter_Type = Type_Passive, checked.Filter_Kind = kind, checked.Approximation = approx;
        checked.B_Max = -typed, checked.B_Min = 20;
        checked.F1 = 1000, checked.F2 = 2000, checked.F3 = 3000, checked.F4 = 4000;
        checked.R_Source = 50;
        // Settings the order estimate faults on are skipped rather than designed.
        if (Estimate_Order(checked, approx, kind).Fault != Estimate_Fault::None) continue;
        for (bool pi : {true, false}) {
          for (int order = 2; order <= 9; ++order) {
            DesignState state = checked;
            state.Order = order;
            Design_Controls controls;
            controls.RadioButton_Pi_Checked = pi;
            (void)Design_Filter(state, controls);
            Picture picture;
            const std::string edit_rzat = Draw_Passive_Schema(picture.surface, state, "50.00");
            const std::string design = std::to_string(typed) + " dB " + kind + approx + (pi ? " Pi N=" : " T N=") +
                                       std::to_string(order);
            EXPECT_EQ(edit_rzat.find("???"), std::string::npos) << design;
            for (const Text_Call& call : picture.painter.calls) {
              EXPECT_EQ(call.text.find("???"), std::string::npos) << design << ": " << call.text;
              EXPECT_EQ(call.text.find("×10^"), std::string::npos) << design << ": " << call.text;
            }
            ++designs;
          }
        }
      }
    }
  }
  EXPECT_GE(designs, 7 * 4 * 2 * 2 * 8);
}

// The band lists end with the source edit text in parentheses at (140, 80).
TEST(Passive_Schema, BandListsShowTheSourceEditText) {
  DesignState state = Passive_Design(Kind_Band_Stop, 50, 50);
  Picture picture;
  Draw_Passive_Schema(picture.surface, state, "50.00");
  EXPECT_EQ(picture.painter.calls.back(), (Text_Call{140, 80, "(50.00Ω)"}));
}

// An unknown kind paints nothing and records no text. It still returns the load edit text and
// clears No_Solution.
TEST(Passive_Schema, UnknownKindDrawsNothingButStillSetsTheEditAndTheFlag) {
  DesignState state = Passive_Design('X', 50, 75);
  Picture picture;
  EXPECT_EQ(Draw_Passive_Schema(picture.surface, state, "50.00"), "75.00");
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(picture.surface));
  EXPECT_TRUE(picture.painter.calls.empty());
  EXPECT_FALSE(state.No_Solution);
}

// Sections grow with order: up to 3 gives 1, 4 and 5 give 2, higher gives 3. All coefficients and
// ratios are set to 1.
DesignState Active_Design(char kind, int order) {
  DesignState state;
  state.Filter_Type = Type_Active;
  state.Filter_Kind = kind;
  state.Layout = Layout_Equal_C;
  state.Order = order;
  state.Sections = order <= 3 ? 1 : (order <= 5 ? 2 : 3);
  state.R_Load = 1e-8;
  state.F_Ref = 1000;
  for (int i = 1; i <= order; ++i) state.Active_Coef[i] = 1;
  for (int i = 1; i <= 3; ++i) state.Eq_Ratio[i] = 1;
  return state;
}

// Order, expected section count, which extra edits are enabled, and where the output stub ends on
// the row-55 rail.
struct Sections_Case {
  int order;
  int sections;
  bool hodn2;
  bool hodn3;
  int stub_end;  // last painted column of the output stub on the rail
};

std::string Name_Of(const Sections_Case& c) { return test_names::Order_Word(c.order); }

void PrintTo(const Sections_Case& c, std::ostream* os) { *os << Name_Of(c) << ", sections " << c.sections; }

class Active_Schema_Test : public ::testing::TestWithParam<Sections_Case> {};

// The chain starts at (10, 55), and the stub's next column must stay white. The last call is the
// gain label at x = 80·order + 20, e.g. order 4 gives (340, 70).
TEST_P(Active_Schema_Test, ReturnsTheSectionsAndDrawsTheChainFrom10_55) {
  const Sections_Case& c = GetParam();
  DesignState state = Active_Design(Kind_Low_Pass, c.order);
  Picture picture;
  const Section_Count count = Draw_Active_Schema(picture.surface, state, "2");
  EXPECT_EQ(count.Sections, c.sections);
  EXPECT_TRUE(count.Sets_Edits);
  EXPECT_EQ(count.Edit_Hodn2_Enabled, c.hodn2);
  EXPECT_EQ(count.Edit_Hodn3_Enabled, c.hodn3);
  EXPECT_EQ(picture.surface.Pixel(10, 55), Colour_Black);
  EXPECT_EQ(picture.surface.Pixel(c.stub_end, 55), Colour_Black);
  EXPECT_EQ(picture.surface.Pixel(c.stub_end + 1, 55), Colour_White);
  EXPECT_EQ(picture.painter.calls.back(), (Text_Call{80 * c.order + 20, 70, "(A=+2)"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Active_Schema_Test, ::testing::Values(
    Sections_Case{2, 1, false, false, 189},
    Sections_Case{3, 1, false, false, 239},
    Sections_Case{4, 2, true,  false, 349},
    Sections_Case{5, 2, true,  false, 399},
    Sections_Case{6, 3, true,  true,  509}),
    test_names::By_Name_Of{});
// clang-format on

TEST(Active_Schema, UnknownKindStillListsTheValuesAndSetsTheEdits) {
  DesignState state = Active_Design('X', 6);
  Picture picture;
  const Section_Count count = Draw_Active_Schema(picture.surface, state, "2");
  EXPECT_EQ(count.Sections, 3);
  EXPECT_TRUE(count.Edit_Hodn3_Enabled);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(picture.surface));
  EXPECT_EQ(picture.painter.calls.size(), 13u);  // 12 value lines and the gain label
  EXPECT_EQ(picture.surface.Pen.Color, Colour_Black);
}

// With the rail at y = 55, the high-pass grounds fall at 105: row 105 is black and row 107 white
// at x = 110.
TEST(Active_Schema, HighPassChainHasItsGroundsAtTheRailPlus50) {
  DesignState state = Active_Design(Kind_High_Pass, 2);
  Picture picture;
  Draw_Active_Schema(picture.surface, state, "2");
  EXPECT_EQ(picture.surface.Pixel(110, 105), Colour_Black);
  EXPECT_EQ(picture.surface.Pixel(110, 107), Colour_White);
}

}  // namespace
