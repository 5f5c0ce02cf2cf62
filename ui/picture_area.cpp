#include "picture_area.h"

#include <QPainter>

QImage To_QImage(const Surface& surface) {
  QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
  const auto& pixels = surface.Pixels();
  for (int y = 0; y < surface.Height(); ++y) {
    auto* scan = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < surface.Width(); ++x) {
      const Colour c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Width()) +
                              static_cast<std::size_t>(x)];
      scan[x] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    }
  }
  return image;
}

Picture_Area::Picture_Area(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture_Area::Set_Surface(const Surface* surface) {
  surface_ = surface;
  update();
}

void Picture_Area::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (surface_ == nullptr) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.drawImage(0, 0, To_QImage(*surface_));
}
