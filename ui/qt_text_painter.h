#pragma once
// Glyphs for the picture surface, painted by Qt in one fixed font.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include "render/surface.h"

class Qt_Text_Painter : public Text_Painter {
 public:
  // Antialiasing is switched off, so that every glyph pixel is pure black and
  // every other pixel keeps its colour.
  explicit Qt_Text_Painter(const QFont& font);

  void Paint_Text(Surface& surface, int x, int y, std::string_view text) override;

  const QFont& Font() const { return font_; }

 private:
  // A run of glyph pixels in one row, from the top left corner of the line box.
  struct Ink_Run {
    int dx, dy, length;
  };
  using Ink = std::vector<Ink_Run>;

  const Ink& Ink_Of(std::string_view text);
  Ink Render(std::string_view text);

  QFont font_;
  QFontMetrics metrics_;
  QImage scratch_;  // reused from text to text, grown when a text needs more
  std::vector<QRgb> blank_row_;  // a transparent row of the scratch image
  // The font draws a text the same wherever it stands, so a text once drawn
  // is remembered: the recent ones, and those of the generation before.
  std::unordered_map<std::string, Ink> recent_;
  std::unordered_map<std::string, Ink> older_;
};
