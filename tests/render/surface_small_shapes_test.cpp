// The smallest shapes and the rounding ties: one-pixel and zero-length lines,
// the nearest pixel when two are equally near, and ellipses and arcs of the
// smallest boxes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "render/pixel_helpers.h"
#include "render/surface.h"
#include "test_names.h"

namespace {

class Surface_Short_Lines : public ::testing::TestWithParam<Line_Case> {};
class Surface_Line_Ties : public ::testing::TestWithParam<Line_Case> {};
class Surface_Band_Sides : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Surface_Short_Lines, PaintExactlyTheirPixels) {
  EXPECT_PRED_FORMAT2(Same_Pixels, GetParam().expected, Line_Pixels(GetParam()));
}

TEST_P(Surface_Line_Ties, PaintTheNearerPixelAndOnATieTheOneFurtherFromTheStart) {
  EXPECT_PRED_FORMAT2(Same_Pixels, GetParam().expected, Line_Pixels(GetParam()));
}

TEST_P(Surface_Band_Sides, HoldTheCentresOnASideWhenTheBandLiesToTheirRight) {
  EXPECT_PRED_FORMAT2(Same_Pixels, GetParam().expected, Line_Pixels(GetParam()));
}

// One step from (10, 20) in each of the eight directions. Width 1 paints the
// start alone. Wider, the band between the two points: along an axis the
// columns (or rows) from the smaller to the larger one left out, w rows (or
// columns) across; on a diagonal the centres within w/2 of the segment. Of
// the centres on a cap, those of the cap whose outward normal points left
// count: the start's when the line runs right, the end's when it runs left.
// Width 2 down-right: (10, 20), (11, 20), (10, 21); width 3 adds (11, 19) and
// (9, 21) at a distance sqrt 2 < 1.5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(OneStep, Surface_Short_Lines, ::testing::Values(
    Line_Case{"Right",         1, 10, 20, 11, 20, {{10, 20}}},
    Line_Case{"Left",          1, 10, 20, 9, 20,  {{10, 20}}},
    Line_Case{"Down",          1, 10, 20, 10, 21, {{10, 20}}},
    Line_Case{"Up",            1, 10, 20, 10, 19, {{10, 20}}},
    Line_Case{"RightDown",     1, 10, 20, 11, 21, {{10, 20}}},
    Line_Case{"RightUp",       1, 10, 20, 11, 19, {{10, 20}}},
    Line_Case{"LeftDown",      1, 10, 20, 9, 21,  {{10, 20}}},
    Line_Case{"LeftUp",        1, 10, 20, 9, 19,  {{10, 20}}},
    Line_Case{"W2Right",       2, 10, 20, 11, 20, {{10, 19}, {10, 20}}},
    Line_Case{"W2Left",        2, 10, 20, 9, 20,  {{9, 19}, {9, 20}}},
    Line_Case{"W2Down",        2, 10, 20, 10, 21, {{9, 20}, {10, 20}}},
    Line_Case{"W2Up",          2, 10, 20, 10, 19, {{9, 19}, {10, 19}}},
    Line_Case{"W2RightDown",   2, 10, 20, 11, 21, {{10, 20}, {11, 20}, {10, 21}}},
    Line_Case{"W2RightUp",     2, 10, 20, 11, 19, {{10, 19}, {10, 20}, {11, 20}}},
    Line_Case{"W2LeftDown",    2, 10, 20, 9, 21,  {{9, 20}, {9, 21}, {10, 21}}},
    Line_Case{"W2LeftUp",      2, 10, 20, 9, 19,  {{9, 19}, {10, 19}, {9, 20}}},
    Line_Case{"W3Right",       3, 10, 20, 11, 20, {{10, 19}, {10, 20}, {10, 21}}},
    Line_Case{"W3Left",        3, 10, 20, 9, 20,  {{9, 19}, {9, 20}, {9, 21}}},
    Line_Case{"W3Down",        3, 10, 20, 10, 21, {{9, 20}, {10, 20}, {11, 20}}},
    Line_Case{"W3Up",          3, 10, 20, 10, 19, {{9, 19}, {10, 19}, {11, 19}}},
    Line_Case{"W3RightDown",   3, 10, 20, 11, 21, {{10, 20}, {11, 20}, {10, 21}, {11, 19}, {9, 21}}},
    Line_Case{"W3RightUp",     3, 10, 20, 11, 19, {{10, 19}, {10, 20}, {11, 20}, {9, 19}, {11, 21}}},
    Line_Case{"W3LeftDown",    3, 10, 20, 9, 21,  {{9, 20}, {9, 21}, {10, 21}, {8, 20}, {10, 22}}},
    Line_Case{"W3LeftUp",      3, 10, 20, 9, 19,  {{9, 19}, {10, 19}, {9, 20}, {8, 20}, {10, 18}}}),
    test_names::By_Name{});

// A line from a point to itself: a thin one leaves out its end, which is its
// start; a band of no length holds no centre.
INSTANTIATE_TEST_SUITE_P(ZeroLength, Surface_Short_Lines, ::testing::Values(
    Line_Case{"Thin",          1, 10, 20, 10, 20,   {}},
    Line_Case{"W2",            2, 10, 20, 10, 20,   {}},
    Line_Case{"W3",            3, 10, 20, 10, 20,   {}},
    Line_Case{"W3InLastCorner", 3, 627, 177, 627, 177, {}},
    Line_Case{"W3InFirstCorner", 3, 0, 0, 0, 0,    {}}),
    test_names::By_Name{});

// The shorter coordinate is the exact one rounded to the nearest pixel. Four
// columns for one row: at the middle step the exact row lies half-way (.5) and
// the pixel further from the start is taken, in whichever direction the line
// runs: 0, .25, .5 and .75 become 0, 0, 1, 1 steps towards the end. Six for
// three: every odd step is a tie (.5, 1.5, 2.5). At 45 degrees there is no
// tie: the diagonal pixels, the end left out.
INSTANTIATE_TEST_SUITE_P(Directions, Surface_Line_Ties, ::testing::Values(
    Line_Case{"RightDownXMajor", 1, 10, 10, 14, 11, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
    Line_Case{"RightUpXMajor",   1, 10, 11, 14, 10, {{10, 11}, {11, 11}, {12, 10}, {13, 10}}},
    Line_Case{"LeftDownXMajor",  1, 14, 10, 10, 11, {{14, 10}, {13, 10}, {12, 11}, {11, 11}}},
    Line_Case{"LeftUpXMajor",    1, 14, 11, 10, 10, {{14, 11}, {13, 11}, {12, 10}, {11, 10}}},
    Line_Case{"RightDownYMajor", 1, 10, 10, 11, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}}},
    Line_Case{"LeftDownYMajor",  1, 11, 10, 10, 14, {{11, 10}, {11, 11}, {10, 12}, {10, 13}}},
    Line_Case{"RightUpYMajor",   1, 10, 14, 11, 10, {{10, 14}, {10, 13}, {11, 12}, {11, 11}}},
    Line_Case{"LeftUpYMajor",    1, 11, 14, 10, 10, {{11, 14}, {11, 13}, {10, 12}, {10, 11}}},
    Line_Case{"RightDownEveryOtherStep", 1, 10, 10, 16, 13,
                     {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}, {15, 13}}},
    Line_Case{"LeftUpEveryOtherStep",    1, 16, 13, 10, 10,
                     {{16, 13}, {15, 12}, {14, 12}, {13, 11}, {12, 11}, {11, 10}}},
    Line_Case{"RightUpEveryOtherStep",   1, 10, 13, 16, 10,
                     {{10, 13}, {11, 12}, {12, 12}, {13, 11}, {14, 11}, {15, 10}}},
    Line_Case{"LeftDownEveryOtherStep",  1, 16, 10, 10, 13,
                     {{16, 10}, {15, 11}, {14, 11}, {13, 12}, {12, 12}, {11, 13}}},
    Line_Case{"DownRightEveryOtherStep", 1, 10, 10, 13, 16,
                     {{10, 10}, {11, 11}, {11, 12}, {12, 13}, {12, 14}, {13, 15}}},
    Line_Case{"UpLeftEveryOtherStep",    1, 13, 16, 10, 10,
                     {{13, 16}, {12, 15}, {12, 14}, {11, 13}, {11, 12}, {10, 11}}},
    Line_Case{"UpRightEveryOtherStep",   1, 10, 16, 13, 10,
                     {{10, 16}, {11, 15}, {11, 14}, {12, 13}, {12, 12}, {13, 11}}},
    Line_Case{"DownLeftEveryOtherStep",  1, 13, 10, 10, 16,
                     {{13, 10}, {12, 11}, {12, 12}, {11, 13}, {11, 14}, {10, 15}}},
    Line_Case{"RightDown45",     1, 10, 10, 14, 14, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
    Line_Case{"RightUp45",       1, 10, 14, 14, 10, {{10, 14}, {11, 13}, {12, 12}, {13, 11}}},
    Line_Case{"LeftDown45",      1, 14, 10, 10, 14, {{14, 10}, {13, 11}, {12, 12}, {11, 13}}},
    Line_Case{"LeftUp45",        1, 14, 14, 10, 10, {{14, 14}, {13, 13}, {12, 12}, {11, 11}}}),
    test_names::By_Name{});

// Width 2 along (3, 4), a side length 5: centres at distance exactly 1 from
// the segment lie on the band's sides. From (20, 20) to (23, 24): along =
// 3px + 4py in [0, 25], cross = 3py - 4px in [-5, 5]. On the side cross = 5,
// (21, 23), the outward normal (-4, 3) points left: it counts; on the side
// cross = -5, (22, 21), it points right: it does not. The start (20, 20)
// counts (cap normal (-3, -4)) and the end (23, 24) does not. The same band
// drawn from its other end, or mirrored, keeps this left-over-right choice.
Pixel_Set Band_Steep_Down() {
  return {{20, 20}, {21, 20}, {20, 21}, {21, 21}, {21, 22}, {22, 22}, {21, 23}, {22, 23}, {23, 23}, {22, 24}};
}
Pixel_Set Band_Steep_Up() {
  return {{22, 20}, {21, 21}, {22, 21}, {23, 21}, {21, 22}, {22, 22}, {20, 23}, {21, 23}, {20, 24}, {21, 24}};
}
Pixel_Set Band_Flat_Down() {
  return {{20, 20}, {21, 20}, {20, 21}, {21, 21}, {22, 21}, {21, 22}, {22, 22}, {23, 22}, {24, 22}, {23, 23}};
}
Pixel_Set Band_Flat_Up() {
  return {{23, 20}, {21, 21}, {22, 21}, {23, 21}, {24, 21}, {20, 22}, {21, 22}, {22, 22}, {20, 23}, {21, 23}};
}

INSTANTIATE_TEST_SUITE_P(Slope3To4, Surface_Band_Sides, ::testing::Values(
    Line_Case{"W2RightDownYMajor", 2, 20, 20, 23, 24, Band_Steep_Down()},
    Line_Case{"W2LeftUpYMajor",    2, 23, 24, 20, 20, Band_Steep_Down()},
    Line_Case{"W2RightUpYMajor",   2, 20, 24, 23, 20, Band_Steep_Up()},
    Line_Case{"W2LeftDownYMajor",  2, 23, 20, 20, 24, Band_Steep_Up()},
    Line_Case{"W2RightDownXMajor", 2, 20, 20, 24, 23, Band_Flat_Down()},
    Line_Case{"W2LeftUpXMajor",    2, 24, 23, 20, 20, Band_Flat_Down()},
    Line_Case{"W2RightUpXMajor",   2, 20, 23, 24, 20, Band_Flat_Up()},
    Line_Case{"W2LeftDownXMajor",  2, 24, 20, 20, 23, Band_Flat_Up()}),
    test_names::By_Name{});
// clang-format on

// A band is a shape: it holds the same centres whichever end the line starts
// from, also where centres lie on its caps or sides (steep lines one column
// across, 45 degrees, side lengths 5 and 10).
TEST(Surface_Wide_Lines, PaintTheSameBandFromEitherEnd) {
  struct Row {
    int width;
    int x1, y1, x2, y2;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {2, 10, 30, 11, 10}, {2, 10, 10, 11, 30}, {3, 10, 30, 11, 10}, {2, 10, 30, 30, 31},
      {2, 10, 31, 30, 30}, {3, 10, 10, 30, 11}, {2, 10, 10, 20, 20}, {3, 10, 20, 20, 10},
      {2, 20, 20, 23, 24}, {2, 20, 24, 23, 20}, {3, 20, 20, 26, 28}, {3, 20, 28, 26, 20},
      {2, 20, 20, 24, 23}, {4, 20, 20, 26, 28}, {3, 5, 7, 60, 33},   {5, 100, 20, 40, 90},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "width " << r.width << " (" << r.x1 << ", " << r.y1 << ") - (" << r.x2 << ", "
                                    << r.y2 << ")");
    Surface forward, backward;
    forward.Pen.Width = backward.Pen.Width = r.width;
    forward.Line(r.x1, r.y1, r.x2, r.y2);
    backward.Line(r.x2, r.y2, r.x1, r.y1);
    EXPECT_FALSE(Painted(forward).empty());
    EXPECT_PRED_FORMAT2(Same_Pixels, Painted(forward), Painted(backward));
  }
}

// ---- Ellipses of the smallest boxes ----

struct Small_Ellipse_Case {
  const char* name;
  int width;
  int x1, y1, x2, y2;
  Pixel_Set inside;   // brush
  Pixel_Set outline;  // pen
};

void PrintTo(const Small_Ellipse_Case& c, std::ostream* os) {
  *os << c.name << ": width " << c.width << ", box (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2
      << ")";
}

class Surface_Small_Ellipses : public ::testing::TestWithParam<Small_Ellipse_Case> {};

TEST_P(Surface_Small_Ellipses, PaintExactlyTheirInsideAndOutline) {
  const Small_Ellipse_Case& c = GetParam();
  Surface surface = Red_Pen_Yellow_Brush(c.width);
  surface.Ellipse(c.x1, c.y1, c.x2, c.y2);
  EXPECT_PRED_FORMAT2(Same_Pixels, c.inside, Pixels_Of(surface, Colour_Yellow));
  EXPECT_PRED_FORMAT2(Same_Pixels, c.outline, Pixels_Of(surface, Colour_Red));
}

Pixel_Set Corners(int lo, int hi) { return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}}; }

// Box sides n = 0..4 from (20, 20): a circle of radius n/2 about
// (20 + n/2, 20 + n/2) through the centres of the box's sides. The brush
// takes the centres inside it; the thin outline in every column and every row
// the pixel nearest to each crossing of the curve, a tie (a crossing half-way
// between two centres) going away from the ellipse's centre.
//   n = 0: the point itself. n = 1: the curve crosses each of the two columns
//   at the centre row 20.5, a tie both ways: the 2 x 2 block, nothing inside.
//   n = 2: radius 1 through the four neighbours of (21, 21), which alone is
//   inside. n = 3: radius 1.5, the four inner centres at 0.71 inside, the
//   eight around them nearest to the curve. n = 4: radius 2, 3 x 3 inside.
// A box with no width is the segment between its corners, every row of it
// nearest to the curve; one column wide, each row's two crossings lie within
// half a pixel of x = 20.5, in columns 20 and 21. Half axes 5 and 1 about
// (25, 21): in column 21 the curve is 0.6 above and below the centre row,
// nearer to rows 20 and 22, as in every column up to 29.
// Wider pens: the band between the circles w/2 further out and further in;
// for the point, the disc of radius w/2, of which a centre on its boundary
// counts when the disc lies to its right or below it: width 2 adds (19, 20)
// and (20, 19) to the point, not (21, 20) or (20, 21). A side of 2 has no
// inner curve at width 2, so the band is the whole outer ellipse and leaves
// nothing to the brush: half axes 2 and 6 about (21, 25) hold columns 20..22
// of rows 20..30, and on its boundary (21, 19) above and (19, 25) left.
// A side of 3 leaves an inner curve of half a pixel, through (25, 21) and
// (25, 22) for the box 10 x 3: the upper one counts as inside it and stays
// to the brush, the lower one goes to the band; the outer curve, half axes
// 6 and 2.5, takes columns 21..29 of rows 20 and 23, 20..30 of rows 21 and
// 22, and (25, 19) on its top.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, Surface_Small_Ellipses, ::testing::Values(
    Small_Ellipse_Case{"Point",         1, 20, 20, 20, 20, {}, {{20, 20}}},
    Small_Ellipse_Case{"OneByOne",      1, 20, 20, 21, 21, {}, Block(20, 21, 20, 21)},
    Small_Ellipse_Case{"TwoByTwo",      1, 20, 20, 22, 22, {{21, 21}}, {{21, 20}, {20, 21}, {22, 21}, {21, 22}}},
    Small_Ellipse_Case{"ThreeByThree",  1, 20, 20, 23, 23, Block(21, 22, 21, 22),
                       Minus(Block(20, 23, 20, 23), Union({Block(21, 22, 21, 22), Corners(20, 23)}))},
    Small_Ellipse_Case{"FourByFour",    1, 20, 20, 24, 24, Block(21, 23, 21, 23),
                       Minus(Block(20, 24, 20, 24), Union({Block(21, 23, 21, 23), Corners(20, 24)}))},
    Small_Ellipse_Case{"ThreeByThreeFromBottomRight", 1, 23, 23, 20, 20, Block(21, 22, 21, 22),
                       Minus(Block(20, 23, 20, 23), Union({Block(21, 22, 21, 22), Corners(20, 23)}))},
    Small_Ellipse_Case{"ThreeByThreeFromBottomLeft",  1, 20, 23, 23, 20, Block(21, 22, 21, 22),
                       Minus(Block(20, 23, 20, 23), Union({Block(21, 22, 21, 22), Corners(20, 23)}))},
    Small_Ellipse_Case{"NoWidth",       1, 20, 20, 20, 30, {}, Block(20, 20, 20, 30)},
    Small_Ellipse_Case{"NoHeight",      1, 30, 20, 20, 20, {}, Block(20, 30, 20, 20)},
    Small_Ellipse_Case{"OneWide",       1, 20, 20, 21, 30, {}, Block(20, 21, 20, 30)},
    Small_Ellipse_Case{"OneHigh",       1, 20, 21, 30, 20, {}, Block(20, 30, 20, 21)},
    Small_Ellipse_Case{"TenByTwo",      1, 20, 20, 30, 22, Block(21, 29, 21, 21),
                       Union({Block(21, 29, 20, 20), Block(21, 29, 22, 22), {{20, 21}, {30, 21}}})},
    Small_Ellipse_Case{"TwoByTen",      1, 20, 20, 22, 30, Block(21, 21, 21, 29),
                       Union({Block(20, 20, 21, 29), Block(22, 22, 21, 29), {{21, 20}, {21, 30}}})},
    Small_Ellipse_Case{"PointW2",       2, 20, 20, 20, 20, {}, {{20, 20}, {19, 20}, {20, 19}}},
    Small_Ellipse_Case{"PointW3",       3, 20, 20, 20, 20, {}, Block(19, 21, 19, 21)},
    Small_Ellipse_Case{"TwoByTwoW2",    2, 20, 20, 22, 22, {}, Union({Block(20, 22, 20, 22), {{19, 21}, {21, 19}}})},
    Small_Ellipse_Case{"TwoByTenW2",    2, 20, 20, 22, 30, {}, Union({Block(20, 22, 20, 30), {{21, 19}, {19, 25}}})},
    Small_Ellipse_Case{"TenByTwoW2",    2, 20, 20, 30, 22, {}, Union({Block(20, 30, 20, 22), {{25, 19}, {19, 21}}})},
    Small_Ellipse_Case{"TenByThreeW2",  2, 20, 20, 30, 23, {{25, 21}},
                       Minus(Union({Block(21, 29, 20, 23), Block(20, 20, 21, 22), Block(30, 30, 21, 22), {{25, 19}}}),
                             {{25, 21}})},
    Small_Ellipse_Case{"ThreeByTenW2",  2, 20, 20, 23, 30, {{21, 25}},
                       Minus(Union({Block(20, 23, 21, 29), Block(21, 22, 20, 20), Block(21, 22, 30, 30), {{19, 25}}}),
                             {{21, 25}})}),
    test_names::By_Name{});
// clang-format on

// The centres strictly between the circles of radius r_in and r_out about
// (cx, cy), and those on the two circles where the band lies to their right,
// or straight below: on the outer circle the band's outward normal is the
// offset (dx, dy) itself, on the inner one its opposite.
Pixel_Set Circle_Band(int cx, int cy, int r_in, int r_out) {
  const auto counts = [](int nx, int ny) { return nx < 0 || (nx == 0 && ny < 0); };
  Pixel_Set set;
  for (int dy = -r_out; dy <= r_out; ++dy) {
    for (int dx = -r_out; dx <= r_out; ++dx) {
      const int d2 = dx * dx + dy * dy;
      const bool inside = (d2 > r_in * r_in && d2 < r_out * r_out) || (d2 == r_out * r_out && counts(dx, dy)) ||
                          (d2 == r_in * r_in && counts(-dx, -dy));
      if (inside) set.insert({cx + dx, cy + dy});
    }
  }
  return set;
}

// Width 2 on circles of radius 4 and 6: the bands 3..5 and 5..7, whose
// boundaries pass through centres at the 3-4-5 offsets. Of (+-3, +-4) on the
// outer circle of the first only those on the left count; on the inner circle
// of the second only those on the right. The thin ring of the curve itself
// lies inside the band.
TEST(Surface_Wide_Ellipses, CentresOnTheBandsBoundaryCountWhenTheBandLiesToTheirRight) {
  struct Row {
    int left, radius;
  };
  for (const Row& row : {Row{20, 4}, Row{40, 6}}) {
    SCOPED_TRACE(row.radius);
    Surface surface;
    surface.Pen.Width = 2;
    surface.Brush.Style = Brush_Style::Clear;
    const int c = row.left + row.radius;
    surface.Ellipse(row.left, row.left, row.left + 2 * row.radius, row.left + 2 * row.radius);
    const Pixel_Set band = Circle_Band(c, c, row.radius - 1, row.radius + 1);
    EXPECT_PRED_FORMAT2(Same_Pixels, band, Painted(surface));
    // The boundary cases themselves, so that a wrong expectation cannot hide them.
    if (row.radius == 4) {
      EXPECT_EQ(band.count({c - 3, c - 4}) + band.count({c - 4, c + 3}), 2u);
      EXPECT_EQ(band.count({c + 3, c - 4}) + band.count({c + 4, c - 3}) + band.count({c + 5, c}), 0u);
      EXPECT_EQ(band.count({c, c - 5}) + band.count({c - 5, c}), 2u);
    } else {
      EXPECT_EQ(band.count({c + 3, c - 4}) + band.count({c + 4, c + 3}) + band.count({c, c + 5}), 3u);
      EXPECT_EQ(band.count({c - 3, c - 4}) + band.count({c - 4, c + 3}) + band.count({c, c - 5}), 0u);
    }
  }
}

// ---- Arcs ----

// An arc paints the pieces of the ellipse's outline whose direction from the
// centre C = ((x1 + x2) div 2, (y1 + y2) div 2) lies within its sweep, both
// ends included: each half circle is the outline on its side of C, the row
// or column through C included. The halves together are the whole outline;
// the corners may come in any order.
TEST(Surface_Small_Arcs, EachHalfIsTheOutlineOnItsSideOfTheCentre) {
  struct Box {
    int x1, y1, x2, y2;
  };
  // The last box, of radius 80, has outline pixels within a degree of the axes.
  for (const Box& b : {Box{20, 20, 20, 20}, Box{20, 20, 21, 21}, Box{20, 20, 22, 22}, Box{20, 20, 23, 23},
                       Box{20, 20, 24, 24}, Box{20, 20, 22, 26}, Box{20, 20, 27, 22}, Box{100, 10, 260, 170}}) {
    SCOPED_TRACE(testing::Message() << "box " << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2);
    Surface ellipse;
    ellipse.Brush.Style = Brush_Style::Clear;
    ellipse.Ellipse(b.x1, b.y1, b.x2, b.y2);
    const Pixel_Set ring = Painted(ellipse);
    const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;

    const auto arc = [&](int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
      Surface surface;
      surface.Brush.Color = Colour_Black;  // never used by an arc
      surface.Pen.Color = Colour_Red;
      surface.Arc(x1, y1, x2, y2, sx, sy, ex, ey);
      EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, Pixels_Of(surface, Colour_Black));
      return Pixels_Of(surface, Colour_Red);
    };
    // Start and end 10 pixels out: straight right, left, above and below C.
    const Pixel_Set upper = arc(b.x1, b.y1, b.x2, b.y2, cx + 10, cy, cx - 10, cy);
    const Pixel_Set lower = arc(b.x1, b.y1, b.x2, b.y2, cx - 10, cy, cx + 10, cy);
    EXPECT_PRED_FORMAT2(Same_Pixels, ring, Union({upper, lower}));
    EXPECT_PRED_FORMAT2(Same_Pixels, upper, arc(b.x2, b.y2, b.x1, b.y1, cx + 10, cy, cx - 10, cy))
        << "corners exchanged";
    EXPECT_PRED_FORMAT2(Same_Pixels, lower, arc(b.x1, b.y2, b.x2, b.y1, cx - 10, cy, cx + 10, cy)) << "corners mixed";

    // The pixel at C itself, which only the two smallest boxes have on their
    // outline, has no direction of its own.
    if (ring.count({cx, cy})) continue;
    const Pixel_Set right = arc(b.x1, b.y1, b.x2, b.y2, cx, cy + 10, cx, cy - 10);
    const Pixel_Set left = arc(b.x1, b.y1, b.x2, b.y2, cx, cy - 10, cx, cy + 10);
    EXPECT_PRED_FORMAT2(Same_Pixels, Filter_Pixels(ring, [&](int, int y) { return y <= cy; }), upper);
    EXPECT_PRED_FORMAT2(Same_Pixels, Filter_Pixels(ring, [&](int, int y) { return y >= cy; }), lower);
    EXPECT_PRED_FORMAT2(Same_Pixels, Filter_Pixels(ring, [&](int x, int) { return x >= cx; }), right);
    EXPECT_PRED_FORMAT2(Same_Pixels, Filter_Pixels(ring, [&](int x, int) { return x <= cx; }), left);
  }
}

// Directions are rounded to 1/16 degree and 360 degrees is 0: an end point
// less than 1/32 degree below the start's 0 degrees gives a sweep of nothing,
// and the arc paints what the start direction alone paints; 1/10 degree below
// it, the sweep is all but that and takes in the whole ring of radius 5.
TEST(Surface_Arc_Sweep, EndRoundedTo360DegreesIsTheStartDirection) {
  const auto arc = [](int ex, int ey) {
    Surface surface;
    surface.Arc(0, 0, 10, 10, 10, 5, ex, ey);
    return Painted(surface);
  };
  // Seen from the centre (5, 5): (10005, 8) lies 0.017 degrees, (10005, 22) 0.097 degrees below the right.
  EXPECT_PRED_FORMAT2(Same_Pixels, arc(10, 5), arc(10005, 8));
  EXPECT_PRED_FORMAT2(Same_Pixels, (Pixel_Set{{10, 5}}), arc(10, 5));
  EXPECT_PRED_FORMAT2(Same_Pixels, Ring_Radius_5(5, 5), arc(10005, 22));
}

}  // namespace
