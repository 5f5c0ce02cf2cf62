// Renews the reference pictures of the picture test: draws every case and
// writes the ones whose picture changed, or that had none; removes the
// references of cases that no longer exist. Run it only on purpose, and look
// at every picture it names before committing it.

#include <cstdio>
#include <set>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "app_setup.h"
#include "picture_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of the reference pictures>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Pin_Application_Look();

  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
    return 1;
  }
  int changed = 0;
  std::set<QString> kept;
  for (const Picture_Case& c : Picture_Cases()) {
    const QString file = Reference_File(folder, c);
    kept.insert(QFileInfo(file).fileName());
    const QImage picture = Picture_Of(c).convertToFormat(QImage::Format_RGB32);
    const QImage before(file, "PNG");
    if (!before.isNull() && before.convertToFormat(QImage::Format_RGB32) == picture) continue;
    if (!picture.save(file, "PNG")) {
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
  return 0;
}
