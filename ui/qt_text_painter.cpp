#include "qt_text_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

Qt_Text_Painter::Qt_Text_Painter(const QFont& font) : font_(font) {
  font_.setStyleStrategy(QFont::NoAntialias);
  // Whole-pixel advances: fractional ones round into uneven letter gaps.
  font_.setHintingPreference(QFont::PreferFullHinting);
}

void Qt_Text_Painter::Paint_Text(Surface& surface, int x, int y, std::string_view text) {
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (line.isEmpty()) return;
  const QFontMetrics metrics(font_);
  // Room around the line box for glyphs that overhang it (accents, bearings).
  const int pad = metrics.height();
  QImage glyphs(metrics.horizontalAdvance(line) + 2 * pad, metrics.height() + 2 * pad,
                QImage::Format_ARGB32_Premultiplied);
  glyphs.fill(Qt::transparent);
  {
    QPainter painter(&glyphs);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(pad, pad + metrics.ascent(), line);
  }
  for (int row = 0; row < glyphs.height(); ++row) {
    const auto* scan = reinterpret_cast<const QRgb*>(glyphs.constScanLine(row));
    for (int col = 0; col < glyphs.width(); ++col) {
      if (qAlpha(scan[col]) >= 128) surface.Set_Pixel(x - pad + col, y - pad + row, Colour_Black);
    }
  }
}
