#pragma once
// Pixel sets for render tests: build the expected pixels from column and row
// ranges and compare them with what a surface holds.

#include <initializer_list>
#include <ostream>
#include <set>
#include <utility>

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
