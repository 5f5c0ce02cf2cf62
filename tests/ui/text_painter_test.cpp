// Glyphs from Qt on the picture surface: pure black, only where the glyphs
// are, inside the line box that starts at the given top left corner.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "app_setup.h"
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
  Qt_Text_Painter painter(Picture_Font());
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
  const QFontMetrics metrics(Qt_Text_Painter(Picture_Font()).Font());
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

// A run of one letter must repeat with one whole-pixel period: fractional
// advances, rounded glyph by glyph, leave uneven gaps ("z apojení").
TEST(Qt_Text_Painter, LettersAreEvenlySpaced) {
  Qt_Text_Painter painter(Picture_Font());
  const QFontMetrics metrics(painter.Font());
  for (const char* letter : {"z", "e", "a", "o", "0", "1", ".", "n", "í", "\xCE\xA9", "\xC2\xB5"}) {
    std::string run;
    for (int i = 0; i < 9; ++i) run += letter;
    Surface surface;
    painter.Paint_Text(surface, 10, 10, run);
    const int period = metrics.horizontalAdvance(QString::fromUtf8(letter));
    ASSERT_GT(period, 0) << letter;
    int differing = 0;
    // From the second copy to the eighth, each column equals the one a period on.
    for (int x = 10 + period; x < 10 + 8 * period; ++x) {
      for (int y = 0; y < 40; ++y) differing += surface.Pixel(x, y) != surface.Pixel(x + period, y);
    }
    EXPECT_EQ(differing, 0) << letter;
  }
}

TEST(Qt_Text_Painter, EmptyTextPaintsNothing) { EXPECT_EQ(Paint("", 10, 10).black, 0); }

}  // namespace
