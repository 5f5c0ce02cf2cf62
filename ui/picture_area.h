#pragma once
// The picture area of the window: shows the picture surface pixel for pixel.

#include <QImage>
#include <QWidget>

#include "render/surface.h"

// The surface's raster seen as a Qt image, without a copy: it stays valid
// while the surface lives, and shows every later drawing.
QImage Screen_Image(const Surface& surface);

// The surface as a Qt image of its own, colour for colour.
QImage To_QImage(const Surface& surface);

class Picture_Area : public QWidget {
  Q_OBJECT

 public:
  explicit Picture_Area(QWidget* parent = nullptr);

  // Not owned; nullptr shows white.
  void Set_Surface(const Surface* surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Surface* surface_ = nullptr;
};
