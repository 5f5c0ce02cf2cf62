#pragma once
// Glyphs for the picture surface, painted by Qt in one fixed font.

#include <QFont>

#include "render/surface.h"

class Qt_Text_Painter : public Text_Painter {
 public:
  // Antialiasing is switched off, so that every glyph pixel is pure black and
  // every other pixel keeps its colour.
  explicit Qt_Text_Painter(const QFont& font);

  void Paint_Text(Surface& surface, int x, int y, std::string_view text) override;

  const QFont& Font() const { return font_; }

 private:
  QFont font_;
};
