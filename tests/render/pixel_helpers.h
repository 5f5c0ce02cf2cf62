#pragma once
// Pixel sets for render tests: build the expected pixels from column and row
// ranges and compare them with what a surface holds.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "render/surface.h"

using Pixel_Set = std::set<std::pair<int, int>>;  // (x, y)

// Every pixel of columns x_lo..x_hi and rows y_lo..y_hi, both ends included.
inline Pixel_Set Block(int x_lo, int x_hi, int y_lo, int y_hi) {
  Pixel_Set set;
  for (int y = y_lo; y <= y_hi; ++y)
    for (int x = x_lo; x <= x_hi; ++x) set.insert({x, y});
  return set;
}

inline Pixel_Set Union(std::initializer_list<Pixel_Set> parts) {
  Pixel_Set set;
  for (const Pixel_Set& part : parts) set.insert(part.begin(), part.end());
  return set;
}

inline Pixel_Set Minus(Pixel_Set set, const Pixel_Set& removed) {
  for (const auto& p : removed) set.erase(p);
  return set;
}

inline Pixel_Set Shifted(const Pixel_Set& set, int dx, int dy) {
  Pixel_Set out;
  for (const auto& [x, y] : set) out.insert({x + dx, y + dy});
  return out;
}

// The pixels of the set for which keep(x, y) holds.
template <typename Keep>
Pixel_Set Filter_Pixels(const Pixel_Set& set, Keep keep) {
  Pixel_Set out;
  for (const auto& [x, y] : set)
    if (keep(x, y)) out.insert({x, y});
  return out;
}

// The width-1 ring of a circle of radius 5 about (cx, cy): per quadrant the
// pixel nearest to the curve along each row and each column, offsets (0,5)
// (1,5) (2,5) (3,4) (4,3) (5,2) (5,1) (5,0) mirrored; 28 pixels.
inline Pixel_Set Ring_Radius_5(int cx, int cy) {
  const std::pair<int, int> quadrant[] = {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}};
  Pixel_Set ring;
  for (const auto& [dx, dy] : quadrant)
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) ring.insert({cx + sx * dx, cy + sy * dy});
  return ring;
}

// ---- Comparing pixel sets ----

// A run of pixels along one row (y_lo == y_hi) or down one column.
struct Pixel_Run {
  int x_lo, x_hi, y_lo, y_hi;
};

// The set as the fewest runs down columns, in column order (the set's own).
inline std::vector<Pixel_Run> Column_Runs(const Pixel_Set& set) {
  std::vector<Pixel_Run> runs;
  for (const auto& [x, y] : set) {
    if (!runs.empty() && runs.back().x_lo == x && runs.back().y_hi + 1 == y) {
      runs.back().y_hi = y;
    } else {
      runs.push_back({x, x, y, y});
    }
  }
  return runs;
}

// The set as the fewest runs along rows, in row order: the column runs of
// the set mirrored about its diagonal, mirrored back.
inline std::vector<Pixel_Run> Row_Runs(const Pixel_Set& set) {
  Pixel_Set mirrored;
  for (const auto& [x, y] : set) mirrored.insert({y, x});
  std::vector<Pixel_Run> runs = Column_Runs(mirrored);
  for (Pixel_Run& r : runs) r = {r.y_lo, r.y_hi, r.x_lo, r.x_hi};
  return runs;
}

// Beyond this many runs a list gives only the count of the rest: a shape
// that went wholly wrong is seen from its first runs.
inline constexpr std::size_t Most_Runs_Listed = 128;

// "(x, y)" for a pixel, "(x_lo..x_hi, y)" for a run along a row and
// "(x, y_lo..y_hi)" for one down a column, by rows or by columns, whichever
// takes fewer runs, so that a missing last column is one entry.
inline std::string Pixel_List(const Pixel_Set& set) {
  const std::vector<Pixel_Run> rows = Row_Runs(set);
  const std::vector<Pixel_Run> columns = Column_Runs(set);
  const bool by_columns = columns.size() < rows.size();
  const std::vector<Pixel_Run>& runs = by_columns ? columns : rows;
  std::ostringstream os;
  os << set.size() << (set.size() == 1 ? " pixel" : " pixels");
  if (set.empty()) return os.str();
  os << (by_columns ? ", by columns:" : ", by rows:");
  std::size_t listed_pixels = 0;
  for (std::size_t i = 0; i < runs.size() && i < Most_Runs_Listed; ++i) {
    const Pixel_Run& r = runs[i];
    const auto range = [&os](int lo, int hi) {
      os << lo;
      if (hi != lo) os << ".." << hi;
    };
    os << " (";
    range(r.x_lo, r.x_hi);
    os << ", ";
    range(r.y_lo, r.y_hi);
    os << ")";
    listed_pixels += static_cast<std::size_t>(r.x_hi - r.x_lo + 1) * static_cast<std::size_t>(r.y_hi - r.y_lo + 1);
  }
  if (runs.size() > Most_Runs_Listed) {
    os << " ... and " << runs.size() - Most_Runs_Listed << " more runs holding " << set.size() - listed_pixels
       << " pixels";
  }
  return os.str();
}

// For EXPECT_PRED_FORMAT2(Same_Pixels, expected, got): on a difference it
// lists the pixels missing from got and the extra ones in it, instead of
// the first pixels of each side, which a difference at the end never shows.
inline ::testing::AssertionResult Same_Pixels(const char* expected_text, const char* got_text,
                                              const Pixel_Set& expected, const Pixel_Set& got) {
  if (expected == got) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got_text << " (" << got.size() << " pixels) differs from " << expected_text
                                       << " (" << expected.size() << " pixels).\n  missing, expected but not got: "
                                       << Pixel_List(Minus(expected, got))
                                       << "\n  extra, got but not expected: " << Pixel_List(Minus(got, expected));
}

// For EXPECT_PRED_FORMAT2(Holds_Pixels, required, got): every required
// pixel is in got, which may hold others; lists the missing ones.
inline ::testing::AssertionResult Holds_Pixels(const char* required_text, const char* got_text,
                                               const Pixel_Set& required, const Pixel_Set& got) {
  const Pixel_Set missing = Minus(required, got);
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got_text << " lacks pixels of " << required_text
                                       << ".\n  missing: " << Pixel_List(missing);
}

// The set to compare with where nothing may be painted.
inline const Pixel_Set No_Pixels;

// The pixels of the surface that hold the colour.
inline Pixel_Set Pixels_Of(const Surface& surface, Colour colour) {
  Pixel_Set set;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) == colour) set.insert({x, y});
  return set;
}

// The pixels that differ from white.
inline Pixel_Set Painted(const Surface& surface) {
  Pixel_Set set;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) != Colour_White) set.insert({x, y});
  return set;
}

// A picture to draw on with a red pen of the width and a yellow brush, so
// that a shape's outline and its inside can be told apart.
inline Surface Red_Pen_Yellow_Brush(int pen_width) {
  Surface surface;
  surface.Pen = {Colour_Red, pen_width};
  surface.Brush.Color = Colour_Yellow;
  return surface;
}

// A line drawn with a black pen of the width, and the pixels it must paint.
struct Line_Case {
  const char* name;
  int width;
  int x1, y1, x2, y2;
  Pixel_Set expected;
};

inline void PrintTo(const Line_Case& c, std::ostream* os) {
  *os << c.name << ": width " << c.width << " from (" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2
      << ")";
}

// What the line of the case paints on a white picture.
inline Pixel_Set Line_Pixels(const Line_Case& c) {
  Surface surface;
  surface.Pen.Width = c.width;
  surface.Line(c.x1, c.y1, c.x2, c.y2);
  return Painted(surface);
}
