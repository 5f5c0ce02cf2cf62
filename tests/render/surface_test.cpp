#include "render/surface.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "render/pixel_helpers.h"
#include "render/recording_painter.h"
#include "test_names.h"

namespace {

TEST(Surface_State, StartsWithBlackThinPenWhiteSolidBrushAndWhiteRaster) {
  Surface surface;
  EXPECT_EQ(surface.Width(), 628);
  EXPECT_EQ(surface.Height(), 178);
  EXPECT_EQ(surface.Pen.Color, Colour_Black);
  EXPECT_EQ(surface.Pen.Width, 1);
  EXPECT_EQ(surface.Brush.Color, Colour_White);
  EXPECT_EQ(surface.Brush.Style, Brush_Style::Solid);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
}

TEST(Surface_State, HoldsTheColoursExactlyAndClipsOutsideTheRaster) {
  Surface surface;
  const std::vector<Colour> colours = {Colour_Black, Colour_Red, Colour_Yellow, Colour_Pink, 0x123456};
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) surface.Set_Pixel(i, 0, colours[i]);
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) EXPECT_EQ(surface.Pixel(i, 0), colours[i]);

  surface.Set_Pixel(-1, 0, Colour_Red);
  surface.Set_Pixel(628, 5, Colour_Red);
  surface.Set_Pixel(5, 178, Colour_Red);
  EXPECT_PRED_FORMAT2(Same_Pixels, Block(0, static_cast<int>(colours.size()) - 1, 0, 0), Painted(surface));
  EXPECT_EQ(surface.Pixel(-1, 0), Colour_White);
  EXPECT_EQ(surface.Pixel(627, 177), Colour_White);
}

// The window shows the raster as it is: 0xFFRRGGBB, row after row.
TEST(Surface_State, ScreenPixelsHoldEachColourAsOpaqueRgbInRowOrder) {
  Surface surface;
  surface.Set_Pixel(3, 2, 0x123456);  // $00BBGGRR: red 0x56, green 0x34, blue 0x12
  surface.Set_Pixel(627, 177, Colour_Red);
  const auto screen = surface.Screen_Pixels();
  ASSERT_EQ(screen.size(), 628u * 178u);
  EXPECT_EQ(screen[2 * 628 + 3], 0xFF563412u);
  EXPECT_EQ(screen[177 * 628 + 627], 0xFFFF0000u);
  EXPECT_EQ(screen[0], 0xFFFFFFFFu);
  EXPECT_EQ(surface.Pixels()[2 * 628 + 3], 0x123456u);
}

TEST(Surface_State, FillRowPaintsItsRunCutToTheRaster) {
  struct Row {
    int x, y, count;
    Pixel_Set expected;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {10, 4, 5,      Block(10, 14, 4, 4)},
      {-3, 0, 5,      Block(0, 1, 0, 0)},
      {620, 177, 20,  Block(620, 627, 177, 177)},
      {5, -1, 10,     {}},
      {5, 178, 10,    {}},
      {5, 5, 0,       {}},
      {-2000000000, 9, 2000000005, Block(0, 4, 9, 9)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.x << ", " << row.y << ", " << row.count);
    Surface surface;
    surface.Fill_Row(row.x, row.y, row.count, Colour_Red);
    EXPECT_PRED_FORMAT2(Same_Pixels, row.expected, Painted(surface));
  }
}

TEST(Surface_State, OperationsLeaveTheDrawingStateAsSet) {
  Surface surface;
  surface.Pen = {Colour_Red, 3};
  surface.Brush = {Colour_Yellow, Brush_Style::Clear};
  surface.Line(0, 0, 20, 20);
  surface.Rectangle(5, 5, 30, 30);
  surface.Ellipse(5, 5, 30, 30);
  surface.Arc(5, 5, 30, 30, 30, 17, 5, 17);
  surface.TextOut(1, 1, "x");
  EXPECT_EQ(surface.Pen.Color, Colour_Red);
  EXPECT_EQ(surface.Pen.Width, 3);
  EXPECT_EQ(surface.Brush.Color, Colour_Yellow);
  EXPECT_EQ(surface.Brush.Style, Brush_Style::Clear);
}

// ---- Line ----

class Surface_Line : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Surface_Line, PaintsExactlyTheExpectedPixels) {
  const Line_Case& c = GetParam();
  Surface surface;
  surface.Pen.Width = c.width;
  surface.Line(c.x1, c.y1, c.x2, c.y2);
  EXPECT_PRED_FORMAT2(Same_Pixels, c.expected, Pixels_Of(surface, Colour_Black));
}

// Width 1: start painted, end left out, nearest pixel on the shorter axis
// (y = x/3 for the sloped case: 0, .33, .67, 1, 1.33, 1.67 rounds to 0 0 1 1 1 2).
// Width >= 2: centres inside the band [start, end] x [y - w/2, y + w/2], where a
// centre on the top or left side counts and one on the bottom or right does not.
// The diagonal band of width 2 from (0,0) to (4,4): 0 <= x + y < 8 and |x - y| <= 1.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Surface_Line, ::testing::Values(
    Line_Case{"HorizontalRight",  1, 10, 5, 20, 5,  Block(10, 19, 5, 5)},
    Line_Case{"HorizontalLeft",   1, 20, 5, 10, 5,  Block(11, 20, 5, 5)},
    Line_Case{"VerticalDown",     1, 7, 30, 7, 40,  Block(7, 7, 30, 39)},
    Line_Case{"VerticalUp",       1, 7, 40, 7, 30,  Block(7, 7, 31, 40)},
    Line_Case{"Diagonal",         1, 0, 0, 5, 5,    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    Line_Case{"SlopedShallow",    1, 0, 0, 6, 2,    {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    Line_Case{"SlopedBackwards",  1, 6, 2, 0, 0,    {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
    Line_Case{"SlopedSteep",      1, 0, 0, 2, 6,    {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
    Line_Case{"ZeroLength",       1, 9, 9, 9, 9,    {}},
    Line_Case{"ClippedLeft",      1, -5, 3, 5, 3,   Block(0, 4, 3, 3)},
    Line_Case{"FarBeyondRaster",  1, -1000000000, 10, 2000000000, 10, Block(0, 627, 10, 10)},
    // y = 2 - x/2, ties going away from the start: 2, 1.5, 1, .5, 0, then off the top.
    Line_Case{"SlopedOutAtTheTop", 1, 0, 2, 10, -3, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
    // y = (x + 4)/2 from x = -4: the first visible step is the fifth.
    Line_Case{"SlopedInFromLeft",  1, -4, 0, 6, 5,  {{0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 5}}},
    Line_Case{"W2HorizontalRight", 2, 10, 20, 30, 20, Block(10, 29, 19, 20)},
    Line_Case{"W2HorizontalLeft",  2, 30, 20, 10, 20, Block(10, 29, 19, 20)},
    Line_Case{"W3HorizontalRight", 3, 10, 20, 30, 20, Block(10, 29, 19, 21)},
    Line_Case{"W3HorizontalLeft",  3, 30, 20, 10, 20, Block(10, 29, 19, 21)},
    Line_Case{"W4Horizontal",      4, 10, 20, 30, 20, Block(10, 29, 18, 21)},
    Line_Case{"W2VerticalDown",    2, 40, 10, 40, 30, Block(39, 40, 10, 29)},
    Line_Case{"W2VerticalUp",      2, 40, 30, 40, 10, Block(39, 40, 10, 29)},
    Line_Case{"W3VerticalUp",      3, 40, 30, 40, 10, Block(39, 41, 10, 29)},
    Line_Case{"W2ZeroLength",      2, 9, 9, 9, 9,     {}},
    Line_Case{"W3ClippedTop",      3, 10, 0, 20, 0,   Block(10, 19, 0, 1)},
    Line_Case{"W3ClippedLeft",     3, 0, 30, 0, 10,   Block(0, 1, 10, 29)},
    Line_Case{"W2ClippedRight",    2, 600, 177, 700, 177, Block(600, 627, 176, 177)},
    Line_Case{"W2Diagonal",        2, 0, 0, 4, 4,
              {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}}}),
    test_names::By_Name{});
// clang-format on

// ---- Rectangle ----

struct Rect_Case {
  const char* name;
  int x1, y1, x2, y2;
};

void PrintTo(const Rect_Case& c, std::ostream* os) {
  *os << c.name << ": (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class Surface_Rectangle_Corners : public ::testing::TestWithParam<Rect_Case> {};

TEST_P(Surface_Rectangle_Corners, AnyCornerOrderGivesColumns60To109Rows20To99) {
  const Rect_Case& c = GetParam();
  Surface surface;
  surface.Pen.Color = Colour_Red;
  surface.Brush.Color = Colour_Yellow;
  surface.Rectangle(c.x1, c.y1, c.x2, c.y2);
  const Pixel_Set inside = Block(61, 108, 21, 98);
  EXPECT_PRED_FORMAT2(Same_Pixels, inside, Pixels_Of(surface, Colour_Yellow));
  EXPECT_PRED_FORMAT2(Same_Pixels, Minus(Block(60, 109, 20, 99), inside), Pixels_Of(surface, Colour_Red));
  EXPECT_PRED_FORMAT2(Same_Pixels, Block(60, 109, 20, 99), Painted(surface));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Surface_Rectangle_Corners, ::testing::Values(
    Rect_Case{"TopLeftFirst",     60, 20, 110, 100},
    Rect_Case{"BottomRightFirst", 110, 100, 60, 20},
    Rect_Case{"BottomLeftFirst",  60, 100, 110, 20},
    Rect_Case{"TopRightFirst",    110, 20, 60, 100}),
    test_names::By_Name{});
// clang-format on

TEST(Surface_Rectangle, WidePensPaintTheBandAroundTheBorderPath) {
  // Path through centres (10,10)..(19,15). Width 2: columns 9,10,18,19 and rows
  // 9,10,14,15; width 3 reaches one further out and one further in.
  struct Row {
    int width;
    Pixel_Set outline;
    Pixel_Set inside;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {2, Minus(Block(9, 19, 9, 15), Block(11, 17, 11, 13)), Block(11, 17, 11, 13)},
      {3, Minus(Block(9, 20, 9, 16), Block(12, 17, 12, 13)), Block(12, 17, 12, 13)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    Surface surface;
    surface.Pen = {Colour_Red, row.width};
    surface.Brush.Color = Colour_Yellow;
    surface.Rectangle(10, 10, 20, 16);
    EXPECT_PRED_FORMAT2(Same_Pixels, row.outline, Pixels_Of(surface, Colour_Red));
    EXPECT_PRED_FORMAT2(Same_Pixels, row.inside, Pixels_Of(surface, Colour_Yellow));
  }
}

// Boxes that cross the raster's edges or have no inside: the outline is the
// pen band (columns left, right - 1 and rows top, bottom - 1 for width 1; one
// further out for width 2), the inside the brush, all cut to the raster.
TEST(Surface_Rectangle, EdgesAndDegenerateBoxes) {
  struct Row {
    const char* name;
    int width;
    int x1, y1, x2, y2;
    Pixel_Set outline;
    Pixel_Set inside;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"TopLeftCut",      1, -5, -3, 10, 8,       Union({Block(9, 9, 0, 7), Block(0, 9, 7, 7)}), Block(0, 8, 0, 6)},
      {"BottomRightCut",  2, 620, 170, 640, 190,  Union({Block(619, 620, 169, 177), Block(619, 627, 169, 170)}),
                                                  Block(621, 627, 171, 177)},
      {"OnePixel",        1, 30, 30, 31, 31,      Block(30, 30, 30, 30), {}},
      {"NoWidthThinPen",  1, 30, 30, 30, 40,      {}, {}},
      // Width 2 reaches half a pixel left of the path and covers column 29.
      {"NoWidthWidePen",  2, 30, 30, 30, 40,      Block(29, 29, 29, 39), {}},
      {"TwoColumnsWide",  2, 40, 40, 42, 60,      Block(39, 41, 39, 59), {}},
      {"WholeRasterW3",   3, 0, 0, 628, 178,
       Minus(Block(0, 627, 0, 177), Block(2, 625, 2, 175)), Block(2, 625, 2, 175)},
      // Path along column 627 and row 177: width 2 covers columns 626..627 and rows 176..177.
      {"WholePictureW2",    2, 0, 0, 628, 178,
       Minus(Block(0, 627, 0, 177), Block(1, 625, 1, 175)), Block(1, 625, 1, 175)},
      // Path one beyond every edge: only the band's inner half, column 627 and row 177, is on the picture.
      {"OneBeyondEveryEdgeW2", 2, -1, -1, 629, 179,
       Minus(Block(0, 627, 0, 177), Block(0, 626, 0, 176)), Block(0, 626, 0, 176)},
      // Path columns 600 and 627, rows 150 and 177; width 3 reaches 1.5 either side.
      {"LastCornerW3",      3, 600, 150, 628, 178,
       Minus(Block(599, 627, 149, 177), Block(602, 625, 152, 175)), Block(602, 625, 152, 175)},
      // Path columns 0 and 29, rows 0 and 19.
      {"FirstCornerW3",     3, 0, 0, 30, 20,
       Minus(Block(0, 30, 0, 20), Block(2, 27, 2, 17)), Block(2, 27, 2, 17)},
      {"LastColumnOnly",    1, 627, 50, 628, 60,   Block(627, 627, 50, 59), {}},
      {"LastColumnOnlyW2",  2, 627, 50, 628, 60,   Block(626, 627, 49, 59), {}},
      {"LastRowOnly",       1, 300, 177, 320, 178, Block(300, 319, 177, 177), {}},
      {"LastRowOnlyW2",     2, 300, 177, 320, 178, Block(299, 319, 176, 177), {}},
      {"LastRowOnlyW3",     3, 300, 177, 320, 178, Block(299, 320, 176, 177), {}},
      {"BeyondLastColumn",  1, 628, 50, 640, 60,   {}, {}},
      {"BeyondLastColumnW2", 2, 628, 50, 640, 60,  Block(627, 627, 49, 59), {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Surface surface;
    surface.Pen = {Colour_Red, row.width};
    surface.Brush.Color = Colour_Yellow;
    surface.Rectangle(row.x1, row.y1, row.x2, row.y2);
    EXPECT_PRED_FORMAT2(Same_Pixels, row.outline, Pixels_Of(surface, Colour_Red));
    EXPECT_PRED_FORMAT2(Same_Pixels, row.inside, Pixels_Of(surface, Colour_Yellow));
  }
}

TEST(Surface_Rectangle, ClearBrushLeavesTheInsideAlone) {
  Surface surface;
  surface.Set_Pixel(15, 12, Colour_Red);
  surface.Brush = {Colour_Yellow, Brush_Style::Clear};
  surface.Rectangle(10, 10, 20, 16);
  EXPECT_EQ(surface.Pixel(15, 12), Colour_Red);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Pixels_Of(surface, Colour_Yellow));
}

TEST(Surface_Rectangle, WholeRasterBoxReachesTheLastColumnAndRow) {
  Surface surface;
  surface.Pen.Color = Colour_Red;
  surface.Brush.Color = Colour_Yellow;
  surface.Rectangle(0, 0, 628, 178);
  EXPECT_EQ(surface.Pixel(627, 177), Colour_Red);
  EXPECT_EQ(surface.Pixel(627, 0), Colour_Red);
  EXPECT_EQ(surface.Pixel(0, 177), Colour_Red);
  EXPECT_PRED_FORMAT2(Same_Pixels, Block(1, 626, 1, 176), Pixels_Of(surface, Colour_Yellow));
}

// ---- Ellipse and Arc ----

TEST(Surface_Ellipse, CircleOutlineIsTheRingOfRadius5) {
  Surface surface;
  surface.Brush.Style = Brush_Style::Clear;
  surface.Ellipse(0, 0, 10, 10);
  const Pixel_Set ring = Ring_Radius_5(5, 5);
  ASSERT_EQ(ring.size(), 28u);
  EXPECT_PRED_FORMAT2(Same_Pixels, ring, Painted(surface));
}

TEST(Surface_Ellipse, SmallDiscHasRingOutlineAndFilledCentre) {
  // Radius 2 about (10, 10): ring through (8,10), (12,10), (10,8), (10,12);
  // the centres with dx^2 + dy^2 < 4 are the 3 x 3 block inside it.
  Surface surface;
  surface.Pen.Color = Colour_Red;
  surface.Brush.Color = Colour_Black;
  surface.Ellipse(12, 12, 8, 8);
  EXPECT_PRED_FORMAT2(Same_Pixels, Block(9, 11, 9, 11), Pixels_Of(surface, Colour_Black));
  EXPECT_PRED_FORMAT2(Same_Pixels,
                      Minus(Block(8, 12, 8, 12), Union({Block(9, 11, 9, 11), {{8, 8}, {12, 8}, {8, 12}, {12, 12}}})),
                      Pixels_Of(surface, Colour_Red));
}

struct Box_Case {
  const char* name;
  int x1, y1, x2, y2;
};

void PrintTo(const Box_Case& c, std::ostream* os) {
  *os << c.name << ": (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class Surface_Ellipse_Outline : public ::testing::TestWithParam<Box_Case> {};

// Connected in the 8-neighbour sense, through the four points where the box
// sides touch the curve, and within the box.
TEST_P(Surface_Ellipse_Outline, IsOneConnectedRingThroughTheFourSides) {
  const Box_Case& c = GetParam();
  Surface surface;
  surface.Brush.Style = Brush_Style::Clear;
  surface.Ellipse(c.x1, c.y1, c.x2, c.y2);
  const Pixel_Set ring = Painted(surface);
  ASSERT_FALSE(ring.empty());
  for (const auto& [x, y] : ring) {
    EXPECT_GE(x, c.x1);
    EXPECT_LE(x, c.x2);
    EXPECT_GE(y, c.y1);
    EXPECT_LE(y, c.y2);
  }
  // Each box side is touched; for an odd side length the touching point lies
  // between two centres, so one of the two is painted.
  const int mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
  const int mx2 = (c.x1 + c.x2 + 1) / 2, my2 = (c.y1 + c.y2 + 1) / 2;
  EXPECT_TRUE(ring.count({c.x1, my}) || ring.count({c.x1, my2}));
  EXPECT_TRUE(ring.count({c.x2, my}) || ring.count({c.x2, my2}));
  EXPECT_TRUE(ring.count({mx, c.y1}) || ring.count({mx2, c.y1}));
  EXPECT_TRUE(ring.count({mx, c.y2}) || ring.count({mx2, c.y2}));

  Pixel_Set seen = {*ring.begin()};
  std::deque<std::pair<int, int>> queue = {*ring.begin()};
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (ring.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) queue.push_back({x + dx, y + dy});
  }
  EXPECT_PRED_FORMAT2(Same_Pixels, ring, seen) << "reached from the first pixel through neighbours";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, Surface_Ellipse_Outline, ::testing::Values(
    Box_Case{"Circle10", 0, 0, 10, 10},   Box_Case{"Circle4", 8, 8, 12, 12},
    Box_Case{"Wide60x20", 10, 10, 70, 30}, Box_Case{"Wide61x21", 10, 10, 71, 31},
    Box_Case{"Tall3x80", 10, 10, 13, 90},  Box_Case{"Flat200x2", 5, 5, 205, 7},
    Box_Case{"Circle3", 20, 20, 23, 23},   Box_Case{"Tall1x10", 30, 30, 31, 40}),
    test_names::By_Name{});
// clang-format on

struct Arc_Case {
  const char* name;
  int sx, sy, ex, ey;
  bool (*keep)(int x, int y);
};

void PrintTo(const Arc_Case& c, std::ostream* os) {
  *os << c.name << ": from towards (" << c.sx << ", " << c.sy << ") to towards (" << c.ex << ", " << c.ey << ")";
}

class Surface_Arc : public ::testing::TestWithParam<Arc_Case> {};

// The pieces of the radius-5 ring about (5, 5) whose direction lies within the
// sweep, both end pixels included. Start and end points give directions only.
TEST_P(Surface_Arc, PaintsThePieceOfTheRingWithinTheSweep) {
  const Arc_Case& c = GetParam();
  Surface surface;
  surface.Brush.Color = Colour_Black;  // never used by an arc
  surface.Pen.Color = Colour_Red;
  surface.Arc(0, 0, 10, 10, c.sx, c.sy, c.ex, c.ey);
  EXPECT_PRED_FORMAT2(Same_Pixels, Filter_Pixels(Ring_Radius_5(5, 5), c.keep), Painted(surface));
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Pixels_Of(surface, Colour_Black));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Surface_Arc, ::testing::Values(
    Arc_Case{"UpperHalf",           10, 5, 0, 5,    [](int, int y) { return y <= 5; }},
    Arc_Case{"LowerHalf",           0, 5, 10, 5,    [](int, int y) { return y >= 5; }},
    Arc_Case{"RightHalf",           5, 10, 5, 0,    [](int x, int) { return x >= 5; }},
    Arc_Case{"LeftHalf",            5, 0, 5, 10,    [](int x, int) { return x <= 5; }},
    Arc_Case{"FarDirectionPoints",  500, 5, -300, 5, [](int, int y) { return y <= 5; }},
    Arc_Case{"UpperRightQuarter",   10, 5, 5, 0,    [](int x, int y) { return x >= 5 && y <= 5; }}),
    test_names::By_Name{});
// clang-format on

// ---- Text and refresh ----

TEST(Surface_Text, HandsTheBytesToThePainterAndIgnoresTheBrush) {
  Surface surface;
  Recording_Painter painter;
  painter.marker = Colour_Black;
  surface.Set_Text_Painter(&painter);
  surface.Brush = {Colour_Yellow, Brush_Style::Solid};
  surface.Pen.Color = Colour_Red;
  surface.Set_Pixel(53, 60, Colour_Red);
  surface.TextOut(50, 60, "k\xCE\xA9");  // "kΩ", three bytes
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0], (Text_Call{50, 60, "k\xCE\xA9"}));
  EXPECT_PRED_FORMAT2(Same_Pixels, Block(50, 52, 60, 60), Pixels_Of(surface, Colour_Black));
  EXPECT_EQ(surface.Pixel(53, 60), Colour_Red);
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Pixels_Of(surface, Colour_Yellow));
}

TEST(Surface_Text, WithoutPainterNothingChanges) {
  Surface surface;
  surface.TextOut(5, 5, "abc");
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Painted(surface));
}

TEST(Surface_Refresh, CallsTheHandlerOnceEachTime) {
  Surface surface;
  surface.Refresh();  // no handler: nothing to do
  int calls = 0;
  surface.Set_Refresh_Handler([&] { ++calls; });
  surface.Refresh();
  surface.Refresh();
  EXPECT_EQ(calls, 2);
}

}  // namespace
