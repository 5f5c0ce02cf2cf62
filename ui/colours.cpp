#include "colours.h"

#include <QPalette>
#include <QWidget>

void Set_Base_Colour(QWidget* widget, Colour colour) {
  QPalette palette = widget->palette();
  // Not the disabled group: a disabled edit looks like every other disabled
  // edit, and shows its colour again once enabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, To_QColor(colour));
  }
  widget->setPalette(palette);
}

Colour Base_Colour(const QWidget* widget) {
  return From_QColor(widget->palette().color(QPalette::Active, QPalette::Base));
}

void Set_Text_Colour(QWidget* widget, Colour colour) {
  QPalette palette = widget->palette();
  // All groups: a disabled selector keeps the colour the design gave it.
  palette.setColor(QPalette::Text, To_QColor(colour));
  palette.setColor(QPalette::WindowText, To_QColor(colour));
  widget->setPalette(palette);
}

Colour Text_Colour(const QWidget* widget) { return From_QColor(widget->palette().color(QPalette::Text)); }
