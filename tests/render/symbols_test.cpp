/*
 * Tests the symbol-drawing functions, which paint lines on a Surface, send their labels to the
 * surface's text painter and return the coordinate where the next symbol starts. The parameterised
 * cases compare painted pixels with exact sets built from Block, Border and Union, check the
 * recorded label calls, and use Snapshot_Painter to show the picture was finished before the first
 * label. The chain cases draw two symbols end to end in two pen colours to prove the joint is
 * neither doubled nor gapped. Further tests pin down ground, dot, Clear_Image and
 * Show_No_Solution, including the pen and brush they leave behind.
 */
#include "render/symbols.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/pixel_helpers.h"
#include "render/recording_painter.h"
#include "test_names.h"

namespace {

// Records each text together with what the picture held at that moment, so a
// test can see that the label came after every other pixel.
class Snapshot_Painter : public Recording_Painter {
 public:
  // Holds one pixel set per Paint_Text call, in call order, so front() is the picture as the first
  // label found it.
  std::vector<Pixel_Set> painted_before;
  void Paint_Text(Surface& surface, int x, int y, std::string_view text) override {
    // The snapshot is taken before forwarding, so nothing done by the recording step can show up
    // in it.
    painted_before.push_back(Painted(surface));
    Recording_Painter::Paint_Text(surface, x, y, text);
  }
};

struct Drawn {
  Surface surface;
  Snapshot_Painter painter;
  // Wires the painter into the surface, so every label drawn on this surface is recorded in
  // painter.calls.
  Drawn() { surface.Set_Text_Painter(&painter); }
};

// Nearest row to the ideal side of the op-amp triangle: 30 columns across,
// 20 rows down or up, so row offset round(2i/3) (never a tie).
Pixel_Set Triangle_Side(int x, int y, int dir) {
  Pixel_Set set;
  // (4i + 3) / 6 in integer division equals round(2i/3) for i >= 0: i = 1 gives 7/6 = 1, i = 2
  // gives 11/6 = 1, and i = 29 gives 119/6 = 19, the last row before the far corner.
  for (int i = 0; i < 30; ++i) set.insert({x + i, y + dir * ((4 * i + 3) / 6)});
  return set;
}

// With this origin every expected pixel and label lies at non-negative coordinates, for example
// the op-amp's "[2]" at Y - 25 = 35 and R7 at X - 22 = 78.
constexpr int X = 100;
constexpr int Y = 60;

struct Symbol_Case {
  const char* name;
  // Returns the start of the next symbol: an x for the horizontal symbols, a y for the vertical
  // ones.
  std::function<int(Surface&)> draw;
  int result;
  // The exact set of painted pixels; any extra or missing pixel fails the comparison.
  Pixel_Set pixels;
  std::vector<Text_Call> texts;
};

Pixel_Set Coil_Horiz() {
  Pixel_Set arcs;
  for (int i = 0; i < 3; ++i)
    arcs = Union({arcs, Filter_Pixels(Ring_Radius_5(X + 15 + 10 * i, Y), [](int, int y) { return y <= Y; })});
  return Union({Block(X, X + 9, Y, Y), arcs, Block(X + 40, X + 49, Y, Y)});
}

Pixel_Set Coil_Vert() {
  Pixel_Set arcs;
  for (int i = 0; i < 3; ++i)
    arcs = Union({arcs, Filter_Pixels(Ring_Radius_5(X, Y + 15 + 10 * i), [](int x, int) { return x >= X; })});
  return Union({Block(X, X, Y, Y + 9), arcs, Block(X, X, Y + 40, Y + 49)});
}

// Border of the box of columns x_lo..x_hi, rows y_lo..y_hi.
Pixel_Set Border(int x_lo, int x_hi, int y_lo, int y_hi) {
  // For R_Horiz this takes the 30 by 10 box (300 pixels) minus its 28 by 8 inside (224), leaving a
  // 76-pixel outline.
  return Minus(Block(x_lo, x_hi, y_lo, y_hi), Block(x_lo + 1, x_hi - 1, y_lo + 1, y_hi - 1));
}

// Most symbols return start + 50; C_Vert returns Y + 40 and the op-amp X + 60, one past its right
// lead.
std::vector<Symbol_Case> Symbol_Cases() {
  // clang-format off
  return {
      {"L_Horiz", [](Surface& s) { return Draw_L_Horiz(s, 1, X, Y); }, X + 50, Coil_Horiz(),
       {{X + 18, Y - 20, "L1"}}},
      {"L_Vert", [](Surface& s) { return Draw_L_Vert(s, 3, X, Y); }, Y + 50, Coil_Vert(),
       {{X - 17, Y + 20, "L3"}}},
      {"C_Horiz", [](Surface& s) { return Draw_C_Horiz(s, 12, X, Y); }, X + 50,
       Union({Block(X, X + 19, Y, Y), Block(X + 20, X + 23, Y - 7, Y + 6), Block(X + 27, X + 30, Y - 7, Y + 6),
              Block(X + 30, X + 49, Y, Y)}),
       {{X + 18, Y - 20, "C12"}}},
      {"C_Vert", [](Surface& s) { return Draw_C_Vert(s, 1, X, Y); }, Y + 40,
       Union({Block(X, X, Y, Y + 14), Block(X - 7, X + 6, Y + 15, Y + 18), Block(X - 7, X + 6, Y + 22, Y + 25),
              Block(X, X, Y + 25, Y + 39)}),
       {{X - 17, Y + 25, "C1"}}},
      {"R_Horiz", [](Surface& s) { return Draw_R_Horiz(s, 1, X, Y); }, X + 50,
       Union({Block(X, X + 9, Y, Y), Border(X + 10, X + 39, Y - 5, Y + 4), Block(X + 40, X + 49, Y, Y)}),
       {{X + 18, Y + 5, "R1"}}},
      {"R_Vert", [](Surface& s) { return Draw_R_Vert(s, 7, X, Y); }, Y + 50,
       Union({Block(X, X, Y, Y + 9), Border(X - 5, X + 4, Y + 10, Y + 39), Block(X, X, Y + 40, Y + 49)}),
       {{X - 22, Y + 10, "R7"}}},
      {"Op_Amp", [](Surface& s) { return Draw_Op_Amp(s, 2, X, Y + 20); }, X + 60,
       Union({Block(X, X + 14, Y + 20, Y + 20), Triangle_Side(X + 15, Y, +1), Triangle_Side(X + 15, Y + 40, -1),
              Block(X + 15, X + 15, Y, Y + 39), Block(X + 45, X + 59, Y + 20, Y + 20)}),
       {{X + 17, Y + 12, "+A"}, {X + 10, Y - 25, "[2]"}}},
  };
  // clang-format on
}

// Lets the test framework describe a failing case by its name, next start and label texts instead
// of raw bytes.
void PrintTo(const Symbol_Case& c, std::ostream* os) {
  *os << c.name << ", next start " << c.result << ", labels";
  for (const Text_Call& text : c.texts) *os << " " << text.text;
}

class Symbol_Test : public ::testing::TestWithParam<Symbol_Case> {};

TEST_P(Symbol_Test, PaintsItsPixelsThenItsLabelAndReturnsTheNextStart) {
  const Symbol_Case& c = GetParam();
  Drawn d;
  EXPECT_EQ(c.draw(d.surface), c.result);
  EXPECT_PRED_FORMAT2(Same_Pixels, c.pixels, Painted(d.surface));
  EXPECT_EQ(d.painter.calls, c.texts);
  // Guards front() below: with no label call the vector is empty and front() would be undefined.
  ASSERT_FALSE(d.painter.painted_before.empty());
  EXPECT_PRED_FORMAT2(Same_Pixels, c.pixels, d.painter.painted_before.front());  // every line before the first text
}

TEST_P(Symbol_Test, SetsOnlyTheBrushWhiteAndKeepsThePen) {
  const Symbol_Case& c = GetParam();
  Drawn d;
  // A red pen and a black solid brush differ from the defaults, so the checks below show which of
  // the two the drawing changes.
  d.surface.Pen = {Colour_Red, 1};
  d.surface.Brush = {Colour_Black, Brush_Style::Solid};
  c.draw(d.surface);
  EXPECT_EQ(d.surface.Pen.Color, Colour_Red);
  EXPECT_EQ(d.surface.Pen.Width, 1);
  EXPECT_EQ(d.surface.Brush.Color, Colour_White);
  EXPECT_EQ(d.surface.Brush.Style, Brush_Style::Solid);
  EXPECT_PRED_FORMAT2(Same_Pixels, c.pixels, Pixels_Of(d.surface, Colour_Red));  // drawn in the pen colour it found
}

INSTANTIATE_TEST_SUITE_P(Symbols, Symbol_Test, ::testing::ValuesIn(Symbol_Cases()), test_names::By_Name{});

TEST(Symbol_Triangle, EachCornerIsPaintedByTheLineStartingThere) {
  Drawn d;
  Draw_Op_Amp(d.surface, 1, X, Y + 20);
  // The three corners are the left side's top, its bottom and the apex where the right lead
  // begins; the two white pixels show the left side ends at Y + 40 and the right lead ends at X +
  // 59.
  EXPECT_EQ(d.surface.Pixel(X + 15, Y), Colour_Black);
  EXPECT_EQ(d.surface.Pixel(X + 15, Y + 40), Colour_Black);
  EXPECT_EQ(d.surface.Pixel(X + 45, Y + 20), Colour_Black);
  EXPECT_EQ(d.surface.Pixel(X + 15, Y + 41), Colour_White);
  EXPECT_EQ(d.surface.Pixel(X + 60, Y + 20), Colour_White);
}

// Two symbols on one wire, the second started at the first one's result and
// drawn in another pen colour: the first one's pixels all keep their colour
// (nothing painted twice at the joint) and the wire has no gap.
struct Chain_Case {
  const char* name;
  std::function<int(Surface&, int)> first;
  std::function<int(Surface&, int)> second;
  bool vertical;
  // The value the first symbol returns when started at 10: 10 + 50 = 60 for most, 10 + 40 = 50 for
  // C_Vert.
  int joint;
};

void PrintTo(const Chain_Case& c, std::ostream* os) {
  *os << c.name << (c.vertical ? ", down" : ", across") << " from 10, joint at " << c.joint;
}

class Symbol_Chain : public ::testing::TestWithParam<Chain_Case> {};

TEST_P(Symbol_Chain, JoinsWithoutGapOrOverlap) {
  const Chain_Case& c = GetParam();
  // Each symbol drawn by itself on its own surface gives the reference pixels for the chained
  // picture.
  Surface alone_first, alone_second, chained;
  const int joint = c.first(alone_first, 10);
  ASSERT_EQ(joint, c.joint);
  c.second(alone_second, joint);

  c.first(chained, 10);
  // The second symbol is drawn in red, so if it repainted any pixel of the first, that pixel would
  // turn red and the black set would come up short.
  chained.Pen.Color = Colour_Red;
  c.second(chained, joint);
  EXPECT_PRED_FORMAT2(Same_Pixels, Painted(alone_first), Pixels_Of(chained, Colour_Black));
  EXPECT_PRED_FORMAT2(Same_Pixels, Painted(alone_second), Pixels_Of(chained, Colour_Red));

  // Row or column 80, the fixed coordinate every chain case passes to both draws.
  const int wire = 80;
  if (c.vertical) {
    // The last pixel of the first symbol sits at joint - 1 and the second starts exactly at joint,
    // so the wire has no gap.
    EXPECT_EQ(chained.Pixel(wire, joint - 1), Colour_Black);
    EXPECT_EQ(chained.Pixel(wire, joint), Colour_Red);
  } else {
    EXPECT_EQ(chained.Pixel(joint - 1, wire), Colour_Black);
    EXPECT_EQ(chained.Pixel(joint, wire), Colour_Red);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chains, Symbol_Chain, ::testing::Values(
    Chain_Case{"C_Horiz_Twice",
               [](Surface& s, int at) { return Draw_C_Horiz(s, 1, at, 80); },
               [](Surface& s, int at) { return Draw_C_Horiz(s, 2, at, 80); }, false, 60},
    Chain_Case{"L_Horiz_Then_R_Horiz",
               [](Surface& s, int at) { return Draw_L_Horiz(s, 1, at, 80); },
               [](Surface& s, int at) { return Draw_R_Horiz(s, 2, at, 80); }, false, 60},
    Chain_Case{"R_Horiz_Then_Op_Amp",
               [](Surface& s, int at) { return Draw_R_Horiz(s, 1, at, 80); },
               [](Surface& s, int at) { return Draw_Op_Amp(s, 1, at, 80); }, false, 60},
    Chain_Case{"L_Vert_Then_C_Vert",
               [](Surface& s, int at) { return Draw_L_Vert(s, 1, 80, at); },
               [](Surface& s, int at) { return Draw_C_Vert(s, 2, 80, at); }, true, 60},
    Chain_Case{"C_Vert_Then_R_Vert",
               [](Surface& s, int at) { return Draw_C_Vert(s, 1, 80, at); },
               [](Surface& s, int at) { return Draw_R_Vert(s, 2, 80, at); }, true, 50}),
    test_names::By_Name{});
// clang-format on

TEST(Symbol_Label, AboveTheTopEdgeIsCutOffAndNothingElseChanges) {
  Drawn d;
  d.painter.marker = Colour_Red;
  Draw_C_Horiz(d.surface, 1, X, 18);
  // The label's y is 18 - 20 = -2, above the picture; the red marker check shows no part of it
  // lands on the surface.
  EXPECT_EQ(d.painter.calls, (std::vector<Text_Call>{{X + 18, -2, "C1"}}));
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Pixels_Of(d.surface, Colour_Red));
  // The plates span rows 18 - 7 = 11 to 18 + 6 = 24, the same shape as C_Horiz drawn at Y.
  EXPECT_PRED_FORMAT2(Same_Pixels,
                      Union({Block(X, X + 19, 18, 18), Block(X + 20, X + 23, 11, 24), Block(X + 27, X + 30, 11, 24),
                             Block(X + 30, X + 49, 18, 18)}),
                      Painted(d.surface));
}

TEST(Symbol_Ground, BarIsEighteenByThreeWhateverTheWidthAndLeavesWidthOne) {
  for (int width : {1, 2, 3}) {
    SCOPED_TRACE(width);
    Surface surface;
    surface.Pen.Width = width;
    // A yellow brush in advance shows the ground drawing resets the brush to white.
    surface.Brush.Color = Colour_Yellow;
    Draw_Ground(surface, X, Y);
    // Columns X - 9 to X + 8 give 18 pixels and rows Y - 1 to Y + 1 give three, at each pen width
    // tried.
    EXPECT_PRED_FORMAT2(Same_Pixels, Block(X - 9, X + 8, Y - 1, Y + 1), Painted(surface));
    EXPECT_EQ(surface.Pen.Width, 1);
    EXPECT_EQ(surface.Brush.Color, Colour_White);
  }
}

TEST(Symbol_Dot, IsABlackDiscOfRadiusTwoAndLeavesTheBrushBlack) {
  Surface surface;
  Draw_Dot(surface, X, Y);
  const Pixel_Set corners = {{X - 2, Y - 2}, {X + 2, Y - 2}, {X - 2, Y + 2}, {X + 2, Y + 2}};
  const Pixel_Set dot = Minus(Block(X - 2, X + 2, Y - 2, Y + 2), corners);
  // The 5 by 5 square minus its four corners leaves 25 - 4 = 21 pixels.
  ASSERT_EQ(dot.size(), 21u);
  EXPECT_PRED_FORMAT2(Same_Pixels, dot, Pixels_Of(surface, Colour_Black));
  EXPECT_PRED_FORMAT2(Same_Pixels, dot, Painted(surface));
  EXPECT_EQ(surface.Brush.Color, Colour_Black);
  EXPECT_EQ(surface.Pen.Color, Colour_Black);
}

TEST(Symbol_Dot, ResistorDrawnNextIsStillWhiteInside) {
  Surface surface;
  for (int y = Y - 10; y <= Y + 10; ++y)
    for (int x = X; x <= X + 50; ++x) surface.Set_Pixel(x, y, Colour_Yellow);
  // The dot is drawn away from the resistor and leaves a black brush, which Draw_R_Horiz must
  // replace before filling its box.
  Draw_Dot(surface, 20, 20);
  Draw_R_Horiz(surface, 1, X, Y);
  // The outline spans X + 10 to X + 39 and Y - 5 to Y + 4, so its inside is one pixel in from each
  // side.
  const Pixel_Set inside = Block(X + 11, X + 38, Y - 4, Y + 3);
  EXPECT_PRED_FORMAT2(Holds_Pixels, inside, Pixels_Of(surface, Colour_White));
  const Pixel_Set resistor =
      Union({Block(X, X + 9, Y, Y), Border(X + 10, X + 39, Y - 5, Y + 4), Block(X + 40, X + 49, Y, Y)});
  EXPECT_PRED_FORMAT2(Same_Pixels, resistor,
                      Filter_Pixels(Pixels_Of(surface, Colour_Black), [](int x, int) { return x >= X; }));
}

TEST(Clear_Image, WipesEveryPixelWhiteAndLeavesAWhitePen) {
  Surface surface;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) surface.Set_Pixel(x, y, Colour_Red);
  int refreshes = 0;
  surface.Set_Refresh_Handler([&] { ++refreshes; });
  surface.Pen = {Colour_Black, 3};
  surface.Brush = {Colour_Yellow, Brush_Style::Clear};

  Clear_Image(surface);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
  EXPECT_EQ(surface.Pixel(627, 177), Colour_White);
  // The refresh handler must fire exactly once per clear.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(surface.Pen.Color, Colour_White);
  EXPECT_EQ(surface.Pen.Width, 3);
  EXPECT_EQ(surface.Brush.Color, Colour_White);
  EXPECT_EQ(surface.Brush.Style, Brush_Style::Solid);

  // With the white pen Clear_Image leaves, a line drawn afterwards leaves the picture unpainted.
  surface.Pen.Width = 1;
  surface.Line(0, 5, 100, 5);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
}

TEST(Show_No_Solution, WritesTheTwoLinesOnTheClearedPicture) {
  Drawn d;
  d.surface.Pen = {Colour_Red, 2};
  Clear_Image(d.surface);
  d.surface.Pen.Color = Colour_Black;
  Show_No_Solution(d.surface);
  ASSERT_EQ(d.painter.calls.size(), 2u);
  EXPECT_EQ(d.painter.calls[0], (Text_Call{50, 50, "Pro toto zapojen\xC3\xAD \xC5\x99" "e\xC5\xA1" "en\xC3\xAD neexistuje."}));
  EXPECT_EQ(d.painter.calls[1],
            (Text_Call{50, 70, "Zm\xC4\x95\xC5\x88te zes\xC3\xADlen\xC3\xAD opra\xC4\x8Dn\xC3\xAD" "ch zesilova\xC4\x8D\xC5\xAF."}));
  // These counts are byte lengths of the UTF-8 texts, which are longer than their character
  // counts.
  EXPECT_EQ(d.painter.calls[0].text.size(), 40u);
  EXPECT_EQ(d.painter.calls[1].text.size(), 45u);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(d.surface));
  EXPECT_EQ(d.surface.Pen.Color, Colour_Black);
  EXPECT_EQ(d.surface.Pen.Width, 2);
  // Show_No_Solution leaves a pink brush while keeping the pen colour and width it was given.
  EXPECT_EQ(d.surface.Brush.Color, Colour_Pink);
}

}  // namespace
