#pragma once
// The picture area of the window: shows the picture surface pixel for pixel.

#include <QImage>
#include <QWidget>

#include "render/surface.h"

// The surface as a Qt image of the same size, colour for colour.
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
