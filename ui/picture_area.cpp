/*
 * Paints the picture surface into the widget by wrapping its raster in a QImage that shares its
 * pixels; To_QImage copies that view when an image of its own is needed.
 */
#include "picture_area.h"

#include <QPaintEvent>
#include <QPainter>

QImage Screen_Image(const Surface& surface) {
  // The surface keeps its raster as 0xFFRRGGBB, Qt's RGB32.
  const auto* bits = reinterpret_cast<const uchar*>(surface.Screen_Pixels().data());
  // The stride is width times four bytes, so rows are taken to lie back to back with no padding
  // between them.
  return QImage(bits, surface.Width(), surface.Height(), static_cast<qsizetype>(surface.Width()) * 4,
                QImage::Format_RGB32);
}

QImage To_QImage(const Surface& surface) { return Screen_Image(surface).copy(); }

Picture_Area::Picture_Area(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture_Area::Set_Surface(const Surface* surface) {
  surface_ = surface;
  update();
}

void Picture_Area::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (surface_ == nullptr) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const QImage picture = Screen_Image(*surface_);
  // Only the part of the damaged rectangle that the picture covers is drawn; nothing is painted
  // outside the picture.
  const QRect area = event->rect() & picture.rect();
  painter.drawImage(area.topLeft(), picture, area);
}
