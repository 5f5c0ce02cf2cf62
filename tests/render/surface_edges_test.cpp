// The raster's first and last rows and columns, and what lies beyond them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "render/pixel_helpers.h"
#include "render/surface.h"
#include "test_names.h"

namespace {

constexpr int Last_X = Picture_Width - 1;   // 627
constexpr int Last_Y = Picture_Height - 1;  // 177

// ---- Clipping: the whole shape on a larger raster, cut to the picture ----

enum class Shape { Line, Rectangle, Ellipse, Arc };

enum Edge : unsigned { Left = 1, Right = 2, Top = 4, Bottom = 8 };

struct Clip_Case {
  const char* name;
  Shape shape;
  int pen_width;
  int v[8];        // corners, and for an arc its start and end points
  unsigned edges;  // the edge lines of the picture that the shape paints
};

void PrintTo(const Clip_Case& c, std::ostream* os) {
  *os << c.name << ": width " << c.pen_width << ", points";
  for (int v : c.v) *os << " " << v;
}

// Every coordinate moved by shift. An arc's centre is (x1 + x2) div 2, which
// truncates: its cases keep x1 + x2 and y1 + y2 even, so that moving them
// moves the centre by the same amount.
void Draw(Surface& surface, const Clip_Case& c, int shift) {
  surface.Pen = {Colour_Red, c.pen_width};
  surface.Brush = {Colour_Yellow, Brush_Style::Solid};
  int v[8];
  for (int i = 0; i < 8; ++i) v[i] = c.v[i] + shift;
  switch (c.shape) {
    case Shape::Line: surface.Line(v[0], v[1], v[2], v[3]); break;
    case Shape::Rectangle: surface.Rectangle(v[0], v[1], v[2], v[3]); break;
    case Shape::Ellipse: surface.Ellipse(v[0], v[1], v[2], v[3]); break;
    case Shape::Arc: surface.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
  }
}

// Far enough that every case lies whole on the larger raster.
constexpr int Margin = 300;

// The pixels of the colour on the larger raster that fall on the picture,
// in the picture's coordinates.
Pixel_Set Window(const Surface& whole, Colour colour) {
  Pixel_Set set;
  for (int y = 0; y < Picture_Height; ++y)
    for (int x = 0; x < Picture_Width; ++x)
      if (whole.Pixel(x + Margin, y + Margin) == colour) set.insert({x, y});
  return set;
}

class Surface_Clipping : public ::testing::TestWithParam<Clip_Case> {};

// What falls outside the picture is cut off and nothing else changes: a shape
// across an edge paints on the picture exactly the pixels it paints there
// when a larger raster holds it whole, its fill and its outline alike.
TEST_P(Surface_Clipping, PaintsThePartOfTheWholeShapeThatLiesOnThePicture) {
  const Clip_Case& c = GetParam();
  Surface picture;
  Draw(picture, c, 0);
  Surface whole(Picture_Width + 2 * Margin, Picture_Height + 2 * Margin);
  Draw(whole, c, Margin);

  EXPECT_PRED_FORMAT2(Same_Pixels, Window(whole, Colour_Red), Pixels_Of(picture, Colour_Red));
  EXPECT_PRED_FORMAT2(Same_Pixels, Window(whole, Colour_Yellow), Pixels_Of(picture, Colour_Yellow));

  // The case does cross an edge, and reaches the edge lines it names.
  const Pixel_Set painted = Painted(picture);
  EXPECT_LT(painted.size(), Painted(whole).size());
  const auto reaches = [&](auto on_line) {
    for (const auto& [x, y] : painted)
      if (on_line(x, y)) return true;
    return false;
  };
  EXPECT_EQ(reaches([](int x, int) { return x == 0; }), (c.edges & Left) != 0) << "first column";
  EXPECT_EQ(reaches([](int x, int) { return x == Last_X; }), (c.edges & Right) != 0) << "last column";
  EXPECT_EQ(reaches([](int, int y) { return y == 0; }), (c.edges & Top) != 0) << "first row";
  EXPECT_EQ(reaches([](int, int y) { return y == Last_Y; }), (c.edges & Bottom) != 0) << "last row";
}

// Arc directions: start right and end left of the centre gives the upper half,
// start left and end right the lower half, start below and end above the
// right half.
// clang-format off
const Clip_Case Clip_Cases[] = {
    {"EllipseOverFirstColumn",    Shape::Ellipse,   1, {-30, 40, 30, 100},     Left},
    {"EllipseOverLastColumn",     Shape::Ellipse,   1, {597, 40, 657, 101},    Right},
    {"EllipseOverFirstRow",       Shape::Ellipse,   1, {200, -31, 260, 30},    Top},
    {"EllipseOverLastRow",        Shape::Ellipse,   1, {200, 150, 261, 210},   Bottom},
    {"EllipseOverLastCorner",     Shape::Ellipse,   1, {600, 150, 660, 200},   Right | Bottom},
    {"EllipseOverFirstCorner",    Shape::Ellipse,   1, {-20, -15, 25, 20},     Left | Top},
    {"EllipseAroundThePicture",   Shape::Ellipse,   1, {-100, -100, 728, 278}, Left | Right | Top | Bottom},
    {"FlatEllipseAcrossIt",       Shape::Ellipse,   1, {-200, 60, 828, 61},    Left | Right},
    {"W2EllipseOverLastCorner",   Shape::Ellipse,   2, {590, 140, 640, 190},   Right | Bottom},
    {"W3EllipseOverLastColumn",   Shape::Ellipse,   3, {610, 20, 641, 90},     Right},
    {"W3EllipseTouchingLastColumn", Shape::Ellipse, 3, {560, 60, 627, 120},    Right},
    {"W2EllipseOverFirstCorner",  Shape::Ellipse,   2, {-12, -12, 20, 14},     Left | Top},
    {"W3EllipseOverLastRow",      Shape::Ellipse,   3, {100, 160, 180, 201},   Bottom},
    {"W2EllipseTouchingRowBelow", Shape::Ellipse,   2, {300, 120, 340, 178},   Bottom},
    {"RightArcOverFirstRow",      Shape::Arc,       1, {300, -20, 340, 20, 320, 20, 320, -20}, Top},
    {"RightArcOverLastColumn",    Shape::Arc,       1, {600, 60, 640, 100, 620, 100, 620, 60}, Right},
    {"W2UpperArcOverLastRow",     Shape::Arc,       2, {100, 150, 160, 210, 160, 180, 100, 180}, Bottom},
    {"W3UpperArcOverFirstColumn", Shape::Arc,       3, {-20, 50, 20, 90, 20, 70, -20, 70},    Left},
    {"LineInOverFirstColumn",     Shape::Line,      1, {-30, 10, 40, 50},      Left},
    {"LineOutOverLastColumn",     Shape::Line,      1, {600, 20, 660, 35},     Right},
    {"SteepLineOverFirstRow",     Shape::Line,      1, {100, 30, 130, -40},    Top},
    {"SteepLineOverLastRow",      Shape::Line,      1, {300, 160, 310, 200},   Bottom},
    {"LineOverLastCorner",        Shape::Line,      1, {610, 190, 640, 160},   Right | Bottom},
    {"LineAcrossThePicture",      Shape::Line,      1, {-50, -20, 700, 200},   Top | Bottom},
    {"W2LineOverLastRow",         Shape::Line,      2, {200, 160, 260, 185},   Bottom},
    {"W3LineOverLastColumn",      Shape::Line,      3, {600, 50, 640, 70},     Right},
    {"W3SteepLineOverLastCorner", Shape::Line,      3, {615, 150, 632, 190},   Right | Bottom},
    {"W2LineOverFirstCorner",     Shape::Line,      2, {-10, 15, 30, -10},     Left | Top},
    {"W3VerticalOverLastRow",     Shape::Line,      3, {300, 150, 300, 200},   Bottom},
    {"W2HorizontalOverLastColumn", Shape::Line,     2, {600, 100, 650, 100},   Right},
    {"RectangleOverLastColumn",   Shape::Rectangle, 1, {600, 40, 660, 90},     Right},
    {"RectangleOverFirstColumnAndLastRow", Shape::Rectangle, 1, {-20, 150, 40, 200}, Left | Bottom},
    {"W2RectangleOverFirstRowAndLastColumn", Shape::Rectangle, 2, {610, -10, 640, 30}, Right | Top},
    {"W3RectangleOverFirstColumn", Shape::Rectangle, 3, {-1, 60, 50, 100},     Left},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shapes, Surface_Clipping, ::testing::ValuesIn(Clip_Cases),
                         test_names::By_Name{});

// ---- Far beyond the raster ----

// Coordinates in the billions: only the part on the picture is worked out,
// and it is the part of the ideal shape.
TEST(Surface_Far_Shapes, PaintTheirPartOnThePicture) {
  struct Row {
    const char* name;
    Shape shape;
    int width;
    int x1, y1, x2, y2;
    Pixel_Set outline;
    Pixel_Set inside;
  };
  Pixel_Set diagonal, diagonal_band;
  for (int i = 0; i <= Last_Y; ++i) diagonal.insert({i, i});
  for (int y = 0; y <= Last_Y; ++y)
    for (int x = y - 1; x <= y + 1; ++x)
      if (x >= 0) diagonal_band.insert({x, y});
  // clang-format off
  const std::vector<Row> rows = {
      {"Diagonal", Shape::Line, 1, -1000000000, -1000000000, 1000000000, 1000000000, diagonal, {}},
      // The band of width 2 about y = x holds the centres with |x - y| <= sqrt 2.
      {"W2Diagonal", Shape::Line, 2, -1000000000, -1000000000, 1000000000, 1000000000, diagonal_band, {}},
      // y = 5.5 - x / 4e9 crosses 5.5 at column 0, a tie that goes away from
      // the start: row 6 there, row 5 on every column right of it.
      {"TieAtColumnZero", Shape::Line, 1, 2000000000, 5, -2000000000, 6,
       Union({Block(1, Last_X, 5, 5), {{0, 6}}}), {}},
      // So flat that on the picture its outline is the rows of the box's top
      // and bottom sides, and the brush fills the rows between.
      {"FlatEllipse", Shape::Ellipse, 1, -1000000000, 20, 1000000000, 120,
       Union({Block(0, Last_X, 20, 20), Block(0, Last_X, 120, 120)}), Block(0, Last_X, 21, 119)},
      // The path runs along rows 10 and 19; width 3 adds one row each side.
      {"W3FlatRectangle", Shape::Rectangle, 3, -2000000000, 10, 2000000000, 20,
       Union({Block(0, Last_X, 9, 11), Block(0, Last_X, 18, 20)}), Block(0, Last_X, 12, 17)},
      {"RectangleAroundEverything", Shape::Rectangle, 3, -2000000000, -2000000000, 2000000000, 2000000000,
       {}, Block(0, Last_X, 0, Last_Y)},
      // A disc some two billion pixels across: the picture lies deep inside it.
      {"EllipseAroundEverything", Shape::Ellipse, 3, -2000000000, -2000000000, 2000000000, 2000000000,
       {}, Block(0, Last_X, 0, Last_Y)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Surface surface = Red_Pen_Yellow_Brush(row.width);
    if (row.shape == Shape::Line) surface.Line(row.x1, row.y1, row.x2, row.y2);
    if (row.shape == Shape::Ellipse) surface.Ellipse(row.x1, row.y1, row.x2, row.y2);
    if (row.shape == Shape::Rectangle) surface.Rectangle(row.x1, row.y1, row.x2, row.y2);
    EXPECT_PRED_FORMAT2(Same_Pixels, row.outline, Pixels_Of(surface, Colour_Red));
    EXPECT_PRED_FORMAT2(Same_Pixels, row.inside, Pixels_Of(surface, Colour_Yellow));
  }
}

// ---- Lines along and across the edge lines ----

class Surface_Edge_Lines : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Surface_Edge_Lines, PaintExactlyTheirPixelsOnThePicture) {
  EXPECT_PRED_FORMAT2(Same_Pixels, GetParam().expected, Line_Pixels(GetParam()));
}

// Width 1: start painted, end left out, so a line that starts beyond an edge
// and ends on the edge line paints nothing of it. Width 2 covers the line's
// row and the one above (its column and the one to the left); width 3 one more
// on each side. The diagonal band of width 2 from (620, 170) to (628, 178):
// offsets (i, i), (i + 1, i) and (i, i + 1), cut at column and row 7.
Pixel_Set Diagonal_W2_Into_Last_Corner() {
  Pixel_Set set;
  for (int i = 0; i <= 7; ++i) set.insert({620 + i, 170 + i});
  for (int i = 0; i <= 6; ++i) set.insert({621 + i, 170 + i}), set.insert({620 + i, 171 + i});
  return set;
}

Pixel_Set Diagonal(int x, int y, int dx, int dy, int count) {
  Pixel_Set set;
  for (int i = 0; i < count; ++i) set.insert({x + i * dx, y + i * dy});
  return set;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, Surface_Edge_Lines, ::testing::Values(
    Line_Case{"AlongFirstRow",              1, 0, 0, 628, 0,       Block(0, Last_X, 0, 0)},
    Line_Case{"AlongLastRowLeftwards",      1, 628, 177, 0, 177,   Block(1, Last_X, 177, 177)},
    Line_Case{"AlongFirstColumn",           1, 0, 0, 0, 178,       Block(0, 0, 0, Last_Y)},
    Line_Case{"AlongLastColumnUpwards",     1, 627, 178, 627, 0,   Block(Last_X, Last_X, 1, Last_Y)},
    Line_Case{"AcrossEveryRow",             1, 300, -10, 300, 200, Block(300, 300, 0, Last_Y)},
    Line_Case{"AcrossEveryRowUpwards",      1, 300, 200, 300, -10, Block(300, 300, 0, Last_Y)},
    Line_Case{"AcrossEveryColumn",          1, -10, 90, 700, 90,   Block(0, Last_X, 90, 90)},
    Line_Case{"OneStepIntoLastColumn",      1, 627, 5, 628, 5,     {{627, 5}}},
    Line_Case{"OneStepFromBeyondLastColumn", 1, 628, 5, 627, 5,    {}},
    Line_Case{"OneStepOutOfFirstColumn",    1, 0, 5, -1, 5,        {{0, 5}}},
    Line_Case{"OneStepFromBeyondFirstColumn", 1, -1, 5, 0, 5,      {}},
    Line_Case{"OneStepIntoLastRow",         1, 5, 177, 5, 178,     {{5, 177}}},
    Line_Case{"OneStepFromBelowLastRow",    1, 5, 178, 5, 177,     {}},
    Line_Case{"OneStepOutOfFirstRow",       1, 5, 0, 5, -1,        {{5, 0}}},
    Line_Case{"DiagonalIntoLastCorner",     1, 620, 170, 628, 178, Diagonal(620, 170, 1, 1, 8)},
    Line_Case{"DiagonalOutOfLastCorner",    1, 627, 177, 635, 185, {{627, 177}}},
    Line_Case{"DiagonalFromBeyondLastCorner", 1, 628, 178, 620, 170, Diagonal(627, 177, -1, -1, 7)},
    Line_Case{"DiagonalOutOfFirstCorner",   1, 0, 0, -5, -5,       {{0, 0}}},
    Line_Case{"LeftDownOutOfBottomLeftCorner", 1, 0, 177, -5, 182,  {{0, 177}}},
    Line_Case{"JustBeyondLastColumn",       1, 628, 0, 628, 178,   {}},
    Line_Case{"JustBelowLastRow",           1, 0, 178, 628, 178,   {}},
    Line_Case{"SlopedJustBeyondLastColumn", 1, 628, 0, 700, 100,   {}},
    Line_Case{"W2AlongFirstRow",            2, 0, 0, 628, 0,       Block(0, Last_X, 0, 0)},
    Line_Case{"W2AlongLastRow",             2, 628, 177, 0, 177,   Block(0, Last_X, 176, 177)},
    Line_Case{"W2AlongFirstColumn",         2, 0, 178, 0, 0,       Block(0, 0, 0, Last_Y)},
    Line_Case{"W2AlongLastColumn",          2, 627, 0, 627, 178,   Block(626, Last_X, 0, Last_Y)},
    Line_Case{"W2JustBeyondLastColumn",     2, 628, 0, 628, 178,   Block(Last_X, Last_X, 0, Last_Y)},
    Line_Case{"W2JustBelowLastRow",         2, 0, 178, 628, 178,   Block(0, Last_X, Last_Y, Last_Y)},
    Line_Case{"W2JustAboveFirstRow",        2, 0, -1, 628, -1,     {}},
    Line_Case{"W2JustLeftOfFirstColumn",    2, -1, 0, -1, 178,     {}},
    Line_Case{"W2OnePixelInLastCorner",     2, 627, 177, 628, 177, Block(Last_X, Last_X, 176, 177)},
    Line_Case{"W2DiagonalIntoLastCorner",   2, 620, 170, 628, 178, Diagonal_W2_Into_Last_Corner()},
    Line_Case{"W3AlongFirstRow",            3, 0, 0, 628, 0,       Block(0, Last_X, 0, 1)},
    Line_Case{"W3AlongLastRow",             3, 0, 177, 628, 177,   Block(0, Last_X, 176, 177)},
    Line_Case{"W3AlongLastColumn",          3, 627, 178, 627, 0,   Block(626, Last_X, 0, Last_Y)},
    Line_Case{"W3JustBeyondLastColumn",     3, 628, 0, 628, 178,   Block(Last_X, Last_X, 0, Last_Y)},
    Line_Case{"W3JustBelowLastRow",         3, 628, 178, 0, 178,   Block(0, Last_X, Last_Y, Last_Y)},
    Line_Case{"W3JustAboveFirstRow",        3, 0, -1, 628, -1,     Block(0, Last_X, 0, 0)},
    Line_Case{"W3JustLeftOfFirstColumn",    3, -1, 0, -1, 178,     Block(0, 0, 0, Last_Y)}),
    test_names::By_Name{});
// clang-format on

// A disc of radius 10 centred on a corner pixel: along the row and the column
// through the centre the brush fills centre +- 9 and the outline sits at
// centre +- 10, so the fill runs on to the edge line itself.
TEST(Surface_Edge_Discs, FillRunsOnToTheEdgeLines) {
  struct Row {
    const char* name;
    int cx, cy, inward_x, inward_y;
  };
  for (const Row& row : {Row{"LastCorner", Last_X, Last_Y, -1, -1}, Row{"FirstCorner", 0, 0, 1, 1},
                         Row{"TopRightCorner", Last_X, 0, -1, 1}, Row{"BottomLeftCorner", 0, Last_Y, 1, -1}}) {
    SCOPED_TRACE(row.name);
    Surface surface = Red_Pen_Yellow_Brush(1);
    surface.Ellipse(row.cx - 10, row.cy - 10, row.cx + 10, row.cy + 10);
    for (int i = 0; i <= 9; ++i) {
      EXPECT_EQ(surface.Pixel(row.cx, row.cy + i * row.inward_y), Colour_Yellow) << "along the column, " << i;
      EXPECT_EQ(surface.Pixel(row.cx + i * row.inward_x, row.cy), Colour_Yellow) << "along the row, " << i;
    }
    EXPECT_EQ(surface.Pixel(row.cx, row.cy + 10 * row.inward_y), Colour_Red);
    EXPECT_EQ(surface.Pixel(row.cx + 10 * row.inward_x, row.cy), Colour_Red);
  }
}

// ---- Reading beyond the raster ----

TEST(Surface_Edge_Pixels, OutsideTheRasterReadsWhiteEvenWhenEveryPixelIsPainted) {
  Surface surface;
  surface.Pen = {Colour_Red, 3};
  surface.Brush.Color = Colour_Red;
  surface.Rectangle(0, 0, Picture_Width, Picture_Height);
  ASSERT_PRED_FORMAT2(Same_Pixels, Block(0, Last_X, 0, Last_Y), Pixels_Of(surface, Colour_Red));
  EXPECT_EQ(surface.Pixel(Last_X, Last_Y), Colour_Red);
  // Column 628 of row y would otherwise be the first pixel of row y + 1.
  for (int y : {0, 5, Last_Y - 1}) EXPECT_EQ(surface.Pixel(Picture_Width, y), Colour_White) << y;
  EXPECT_EQ(surface.Pixel(Picture_Width, Last_Y), Colour_White);
  EXPECT_EQ(surface.Pixel(0, Picture_Height), Colour_White);
  EXPECT_EQ(surface.Pixel(Last_X, Picture_Height), Colour_White);
  EXPECT_EQ(surface.Pixel(-1, 5), Colour_White);
  EXPECT_EQ(surface.Pixel(5, -1), Colour_White);
}

}  // namespace
