#include "test_session.h"

#include <clocale>
#include <cstring>
#include <string_view>

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>

namespace {

std::string pinned_locale = Users_Locale;

// The Czech locale is made in the build folder at build time, so that no
// root and no system-wide locale is needed.
bool Built_Locale_Exists() {
  return QFileInfo::exists(QStringLiteral(ZENDIR_TEST_LOCALE_DIR "/") + QString::fromStdString(pinned_locale) +
                           QStringLiteral("/LC_NUMERIC"));
}

}  // namespace

void Pin_Test_Session(int& argc, char** argv) {
  constexpr std::string_view flag = "--locale=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.substr(0, flag.size()) == flag) {
      pinned_locale = std::string(argument.substr(flag.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;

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
  if (pinned_locale != Suite_Locale) {
    qputenv("LC_ALL", QByteArray::fromStdString(pinned_locale));
    qputenv("LANG", QByteArray::fromStdString(pinned_locale));
    if (Built_Locale_Exists()) qputenv("LOCPATH", ZENDIR_TEST_LOCALE_DIR);
  }
  // The suite's own font configuration: the system's fonts, rendered as the
  // reference pictures were, and nothing of a user's fonts.conf. A test of
  // the tests may name another one that builds on it.
  const QByteArray fonts = qgetenv("ZENDIR_TEST_FONTCONFIG_FILE");
  qputenv("FONTCONFIG_FILE", fonts.isEmpty() ? QByteArray(ZENDIR_TEST_FONTCONFIG_FILE) : fonts);
  // No test of the window needs a display, and a desktop's own platform
  // (wayland, xcb) would bring its window manager into the verdict.
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

const std::string& Pinned_Locale() { return pinned_locale; }

std::string Locale_Problem() {
  const char* answered = std::setlocale(LC_ALL, nullptr);
  const std::lconv* numbers = std::localeconv();
  const bool czech = pinned_locale == Users_Locale;
  if (answered != nullptr && pinned_locale == answered &&
      (!czech || std::strcmp(numbers->decimal_point, ",") == 0)) {
    return "";
  }
  std::string problem = "the tests should run in the locale " + pinned_locale + ", but the C library runs in " +
                        (answered != nullptr ? answered : "no locale");
  if (czech) {
    problem += Built_Locale_Exists() ? "; the locale made in " ZENDIR_TEST_LOCALE_DIR " does not load"
                                     : "; the build makes it in " ZENDIR_TEST_LOCALE_DIR
                                       " with localedef from the package locales (scripts/packages.txt), "
                                       "which is missing or failed";
  } else if (pinned_locale == Suite_Locale) {
    problem += "; C.UTF-8 comes with the package libc-bin";
  }
  return problem;
}
