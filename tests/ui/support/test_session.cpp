#include "test_session.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

void Pin_Test_Session() {
  // The entries of tests/session_environment.txt: a bare name is removed,
  // NAME=value is set.
  for (const QByteArray& entry : QByteArray(ZENDIR_SESSION_ENVIRONMENT).split(' ')) {
    if (entry.isEmpty()) continue;
    const qsizetype equals = entry.indexOf('=');
    if (equals < 0) {
      qunsetenv(entry.constData());
    } else {
      qputenv(entry.left(equals).constData(), entry.mid(equals + 1));
    }
  }
  // No test of the window needs a display, and a desktop's own platform
  // (wayland, xcb) would bring its window manager into the verdict.
  qputenv("QT_QPA_PLATFORM", "offscreen");
}
