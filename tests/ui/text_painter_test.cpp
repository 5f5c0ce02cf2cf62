// Glyphs from Qt on the picture surface: pure black, only where the glyphs
// are, inside the line box that starts at the given top left corner.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "qt_text_painter.h"

namespace {

struct Painted {
  int black = 0;
  int other_changed = 0;
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Paints on a yellow surface and looks at what changed.
Painted Paint(const char* text, int x, int y) {
  Surface surface;
  for (int j = 0; j < surface.Height(); ++j)
    for (int i = 0; i < surface.Width(); ++i) surface.Set_Pixel(i, j, Colour_Yellow);
  Qt_Text_Painter painter(QApplication::font());
  painter.Paint_Text(surface, x, y, text);
  Painted result;
  for (int j = 0; j < surface.Height(); ++j) {
    for (int i = 0; i < surface.Width(); ++i) {
      const Colour c = surface.Pixel(i, j);
      if (c == Colour_Yellow) continue;
      if (c != Colour_Black) {
        ++result.other_changed;
        continue;
      }
      ++result.black;
      result.left = std::min(result.left, i), result.right = std::max(result.right, i);
      result.top = std::min(result.top, j), result.bottom = std::max(result.bottom, j);
    }
  }
  return result;
}

TEST(Qt_Text_Painter, GlyphsArePureBlackWithoutBackground) {
  for (const char* text : {"C1", "Stupeň (3):", "Zmĕňte zesílení", "10.00 kΩ", "4.700 µF"}) {
    const Painted p = Paint(text, 50, 50);
    EXPECT_GT(p.black, 10) << text;
    EXPECT_EQ(p.other_changed, 0) << text;
  }
}

TEST(Qt_Text_Painter, LineBoxStartsAtTheGivenTopLeftCorner) {
  const QFontMetrics metrics(QApplication::font());
  const Painted p = Paint("TL", 100, 40);
  // Capital letters start below the top of the line box and stand on the baseline.
  EXPECT_GE(p.top, 40);
  EXPECT_LE(p.top, 40 + metrics.ascent() - metrics.capHeight() + 1);
  EXPECT_EQ(p.bottom, 40 + metrics.ascent() - 1);
  EXPECT_GE(p.left, 100);
  EXPECT_LT(p.right, 100 + metrics.horizontalAdvance(QStringLiteral("TL")));
}

TEST(Qt_Text_Painter, TextBeyondTheEdgeIsCut) {
  const Painted p = Paint("Pro toto zapojení", 620, 170);
  EXPECT_GT(p.black, 0);
  EXPECT_LE(p.right, 627);
  EXPECT_LE(p.bottom, 177);
}

TEST(Qt_Text_Painter, EmptyTextPaintsNothing) { EXPECT_EQ(Paint("", 10, 10).black, 0); }

}  // namespace
