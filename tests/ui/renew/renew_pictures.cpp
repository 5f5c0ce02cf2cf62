// Renews the reference pictures of the picture test: draws every case and
// writes the ones whose picture changed, or that had none; removes the
// references of cases that no longer exist. It writes nothing when the
// picture's font is not the face the references hold, and no picture of a
// case whose steps did not take effect. Run it only on purpose, and look at
// every picture it names before committing it.

#include <cstdio>
#include <set>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>

#include "app_setup.h"
#include "font_faces.h"
#include "picture_cases.h"
#include "test_session.h"

int main(int argc, char** argv) {
  Pin_Test_Session(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of the reference pictures>\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  Pin_Application_Look();

  const std::string locale = Locale_Problem();
  if (!locale.empty()) {
    std::fprintf(stderr, "no reference picture renewed: %s\n", locale.c_str());
    return 1;
  }

  const std::string fonts = Face_Difference(Picture_Face, Picture_Font());
  if (!fonts.empty()) {
    std::fprintf(stderr, "no reference picture renewed: %s\n", fonts.c_str());
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
    return 1;
  }
  int changed = 0, astray = 0;
  std::set<QString> kept;
  for (const Picture_Case& c : Picture_Cases()) {
    const QString file = Reference_File(folder, c);
    kept.insert(QFileInfo(file).fileName());
    const Drawn_Picture drawn = Draw(c.steps);
    if (!drawn.problems.empty()) {
      std::fprintf(stderr, "not renewed: %s, whose steps did not do what its name says:\n", qPrintable(file));
      for (const std::string& problem : drawn.problems) std::fprintf(stderr, "  %s\n", problem.c_str());
      ++astray;
      continue;
    }
    const QImage before(file, "PNG");
    if (!before.isNull() && before.convertToFormat(QImage::Format_RGB32) == drawn.picture) continue;
    if (!drawn.picture.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s %s\n", before.isNull() ? "new:    " : "renewed:", qPrintable(file));
    ++changed;
  }
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files)) {
    if (kept.count(name) != 0) continue;
    QDir(folder).remove(name);
    std::printf("removed: %s\n", qPrintable(QDir(folder).filePath(name)));
    ++changed;
  }
  std::printf("%d of %zu reference pictures changed\n", changed, Picture_Cases().size());
  if (astray != 0) {
    std::fprintf(stderr, "%d cases not renewed: their steps went astray\n", astray);
    return 1;
  }
  return 0;
}
