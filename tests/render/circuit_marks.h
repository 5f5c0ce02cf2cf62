#pragma once
// The marks of a drawn circuit, checked on its black pixels: the dot of a
// junction and the bar of a ground.

#include <gtest/gtest.h>

#include "render/pixel_helpers.h"
#include "render/surface.h"

// A junction dot: a black disc of radius 2, so its centre and the 8 pixels
// around it are black.
inline void Expect_Dot(const Surface& surface, int x, int y) {
  EXPECT_PRED_FORMAT2(Holds_Pixels, Block(x - 1, x + 1, y - 1, y + 1), Pixels_Of(surface, Colour_Black))
      << "dot at (" << x << ", " << y << ")";
}

// A ground bar centred on (x, y): columns x-9..x+8, rows y-1..y+1, and
// nothing directly left, right or below it.
inline void Expect_Ground(const Surface& surface, int x, int y) {
  EXPECT_PRED_FORMAT2(Holds_Pixels, Block(x - 9, x + 8, y - 1, y + 1), Pixels_Of(surface, Colour_Black))
      << "ground at (" << x << ", " << y << ")";
  const Pixel_Set around =
      Union({Block(x - 10, x - 10, y, y), Block(x + 9, x + 9, y, y), Block(x - 9, x + 8, y + 2, y + 2)});
  const Pixel_Set black_around =
      Filter_Pixels(around, [&surface](int px, int py) { return surface.Pixel(px, py) == Colour_Black; });
  EXPECT_PRED_FORMAT2(Same_Pixels, No_Pixels, black_around)
      << "left of, right of or below the ground at (" << x << ", " << y << ")";
}
