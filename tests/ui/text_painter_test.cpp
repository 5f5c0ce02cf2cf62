// Glyphs from Qt on the picture surface: pure black, only where the glyphs
// are, inside the line box that starts at the given top left corner.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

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

using Glyph_Pixels = std::set<std::pair<int, int>>;

// The black pixels of the text painted at (x, y) on a white surface, seen
// from (x, y).
Glyph_Pixels Glyphs(Qt_Text_Painter& painter, const std::string& text, int x, int y) {
  Surface surface;
  painter.Paint_Text(surface, x, y, text);
  Glyph_Pixels pixels;
  for (int j = 0; j < surface.Height(); ++j)
    for (int i = 0; i < surface.Width(); ++i)
      if (surface.Pixel(i, j) == Colour_Black) pixels.insert({i - x, j - y});
  return pixels;
}

// A text gives the same glyphs wherever it stands and whatever was painted
// before it: a longer text, the same text, or so many others that it has
// long been forgotten.
TEST(Qt_Text_Painter, ATextGivesTheSameGlyphsEveryTime) {
  const std::string texts[] = {"1", "L3 =  12.345 mH", "(A=+2.0)", "Zm\xC4\x95\xC5\x88te"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Qt_Text_Painter fresh(Picture_Font());
    const Glyph_Pixels expected = Glyphs(fresh, text, 40, 30);
    ASSERT_GT(expected.size(), 5u);

    Qt_Text_Painter used(Picture_Font());
    (void)Glyphs(used, "Pro toto zapojen\xC3\xAD \xC5\x99" "e\xC5\xA1" "en\xC3\xAD neexistuje.", 5, 5);
    EXPECT_EQ(Glyphs(used, text, 300, 120), expected) << "after a longer text";
    EXPECT_EQ(Glyphs(used, text, 7, 100), expected) << "again";
    Surface others;
    for (int i = 0; i < 1000; ++i) {
      // Appended, not "C" + ...: GCC 12 sees a false overlap (-Wrestrict) there in a Release build.
      std::string label = "C";
      label += std::to_string(i);
      used.Paint_Text(others, 10, 10, label);
    }
    EXPECT_EQ(Glyphs(used, text, 40, 30), expected) << "after a thousand others";
  }
}

TEST(Qt_Text_Painter, GlyphsOverTheEdgeAreCutNotMoved) {
  Qt_Text_Painter painter(Picture_Font());
  const std::string text = "L12 =  4.700 \xC2\xB5" "F";
  const Glyph_Pixels whole = Glyphs(painter, text, 100, 100);
  struct Corner {
    int x, y;
  };
  for (const Corner corner : {Corner{-6, -5}, Corner{580, 168}, Corner{-30, 170}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    Glyph_Pixels inside;
    for (const auto& [dx, dy] : whole) {
      const int x = corner.x + dx, y = corner.y + dy;
      if (x >= 0 && y >= 0 && x < Picture_Width && y < Picture_Height) inside.insert({dx, dy});
    }
    ASSERT_FALSE(inside.empty());
    ASSERT_LT(inside.size(), whole.size());
    EXPECT_EQ(Glyphs(painter, text, corner.x, corner.y), inside);
  }
}

}  // namespace
