#include "qt_text_painter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QPainter>
#include <QString>

namespace {

// Enough for every text of a few pictures; twice as many are kept at most.
constexpr std::size_t Remembered_Texts = 128;

QFont Glyph_Font(QFont font) {
  font.setStyleStrategy(QFont::NoAntialias);
  // Whole-pixel advances: fractional ones round into uneven letter gaps.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

Qt_Text_Painter::Qt_Text_Painter(const QFont& font) : font_(Glyph_Font(font)), metrics_(font_) {}

void Qt_Text_Painter::Paint_Text(Surface& surface, int x, int y, std::string_view text) {
  for (const Ink_Run& run : Ink_Of(text)) surface.Fill_Row(x + run.dx, y + run.dy, run.length, Colour_Black);
}

const Qt_Text_Painter::Ink& Qt_Text_Painter::Ink_Of(std::string_view text) {
  std::string key(text);
  if (const auto hit = recent_.find(key); hit != recent_.end()) return hit->second;
  if (recent_.size() >= Remembered_Texts) older_ = std::exchange(recent_, {});
  if (auto node = older_.extract(key)) return recent_.insert(std::move(node)).position->second;
  Ink ink = Render(text);
  return recent_.emplace(std::move(key), std::move(ink)).first->second;
}

// The text in an image of its advance and line height with room around them
// for glyphs that overhang the line box (accents, bearings); the image's
// pixels of at least half coverage are the ink.
Qt_Text_Painter::Ink Qt_Text_Painter::Render(std::string_view text) {
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (line.isEmpty()) return {};
  const int pad = metrics_.height();
  const int width = metrics_.horizontalAdvance(line) + 2 * pad;
  const int height = metrics_.height() + 2 * pad;
  // The scratch image is transparent between texts: the scan below clears
  // every row that a text painted.
  if (scratch_.width() < width || scratch_.height() < height) {
    scratch_ = QImage(std::max(width, scratch_.width()), std::max(height, scratch_.height()),
                      QImage::Format_ARGB32_Premultiplied);
    scratch_.fill(Qt::transparent);
    blank_row_.assign(static_cast<std::size_t>(scratch_.width()), QRgb{0});
  }
  {
    QPainter painter(&scratch_);
    // Glyphs reaching beyond the line's image are cut off as in an image of
    // just that size.
    painter.setClipRect(0, 0, width, height);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(pad, pad + metrics_.ascent(), line);
  }
  Ink ink;
  const auto row_bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  for (int row = 0; row < height; ++row) {
    auto* scan = reinterpret_cast<QRgb*>(scratch_.scanLine(row));
    if (std::memcmp(scan, blank_row_.data(), row_bytes) == 0) continue;
    for (int col = 0; col < width;) {
      if (qAlpha(scan[col]) < 128) {
        ++col;
        continue;
      }
      const int start = col;
      while (col < width && qAlpha(scan[col]) >= 128) ++col;
      ink.push_back({start - pad, row - pad, col - start});
    }
    std::fill_n(scan, width, QRgb{0});
  }
  return ink;
}
