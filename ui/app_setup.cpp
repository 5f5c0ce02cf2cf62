#include "app_setup.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

void Pin_Application_Look() {
  if (QStyle* style = QApplication::setStyle(QStringLiteral("Fusion"))) {
    QApplication::setPalette(style->standardPalette());
  }
  QFont font(QString::fromLatin1(Default_Font_Family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Default_Font_Pixel_Size);
  QApplication::setFont(font);
}
