#include "app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

namespace {

// Full hinting gives whole-pixel advances: without anti-aliasing, fractional
// ones round into uneven gaps between letters.
QFont Pinned_Font(const char* family, int pixel_size) {
  QFont font(QString::fromLatin1(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Qt's own texts (context menus of the edits, standard dialog buttons) in
// Czech like the rest of the window, whatever the user's locale.
void Load_Czech_Qt_Texts() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void Pin_Application_Look() {
  if (QStyle* style = QApplication::setStyle(QStringLiteral("Fusion"))) {
    QApplication::setPalette(style->standardPalette());
  }
  QApplication::setFont(Pinned_Font(Default_Font_Family, Default_Font_Pixel_Size));
  Load_Czech_Qt_Texts();
}

QFont Picture_Font() { return Pinned_Font(Picture_Font_Family, Picture_Font_Pixel_Size); }
