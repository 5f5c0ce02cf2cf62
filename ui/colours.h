#pragma once
// Colours of the design ($00BBGGRR) on Qt widgets.

#include <QColor>

#include "render/surface.h"

class QWidget;

inline QColor To_QColor(Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

inline Colour From_QColor(const QColor& c) {
  return static_cast<Colour>(c.red()) | (static_cast<Colour>(c.green()) << 8) | (static_cast<Colour>(c.blue()) << 16);
}

// The background of an edit, memo or spin box while it is enabled.
void Set_Base_Colour(QWidget* widget, Colour colour);
Colour Base_Colour(const QWidget* widget);

// The colour of the figures or text of a control.
void Set_Text_Colour(QWidget* widget, Colour colour);
Colour Text_Colour(const QWidget* widget);
