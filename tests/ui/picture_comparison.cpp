/*
 * Compares two pictures pixel by pixel on their RGB alone, ignoring alpha, and reports how many
 * pixels differ, the box around them and the first five. On a failure it saves the picture got,
 * plus a colour-coded difference picture when sizes match, into the folder of the pinned locale.
 * Same_Picture first removes what an earlier failure left under the name, so files stay only after
 * a failure. Picture_Name_In_This_Test builds such names from the running gtest test.
 */
#include "picture_comparison.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <QDir>
#include <QFont>

#include "app_setup.h"
#include "font_faces.h"
#include "test_session.h"

namespace {

struct Difference {
  int count = 0;
  // The bounds mean nothing while count is 0; Compare seeds them from the first differing pixel.
  int x_lo = 0, x_hi = -1, y_lo = 0, y_hi = -1;
  std::string first;  // the first few differing pixels, in row order
};

// Ink is any pixel whose RGB is not pure white, whatever its alpha.
bool Ink(QRgb pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; }

std::string Hex(QRgb pixel) {
  // Eight chars hold the six hex digits of the masked RGB and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "%06X", pixel & 0xFFFFFF);
  return text;
}

// Reads got at every pixel of expected, so it needs got at least as large; Same_Picture calls it
// only on equal sizes.
Difference Compare(const QImage& expected, const QImage& got) {
  Difference d;
  std::ostringstream first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb e = expected.pixel(x, y), g = got.pixel(x, y);
      if ((e & 0xFFFFFF) == (g & 0xFFFFFF)) continue;
      // Seeding from the first difference keeps the initial 0 from sticking as a minimum.
      if (d.count == 0) d.x_lo = d.x_hi = x, d.y_lo = d.y_hi = y;
      d.x_lo = std::min(d.x_lo, x), d.x_hi = std::max(d.x_hi, x);
      d.y_lo = std::min(d.y_lo, y), d.y_hi = std::max(d.y_hi, y);
      // Only five are listed; Same_Picture appends " ..." when count exceeds five.
      if (d.count < 5) first << " (" << x << ", " << y << ") expected " << Hex(e) << " got " << Hex(g) << ";";
      ++d.count;
    }
  }
  d.first = first.str();
  return d;
}

// The reference faded where both agree; red where the reference has ink that
// is missing, blue where ink was added, magenta where one colour became another.
QImage Difference_Picture(const QImage& expected, const QImage& got) {
  QImage out(expected.size(), QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb e = expected.pixel(x, y), g = got.pixel(x, y);
      QRgb shown;
      if ((e & 0xFFFFFF) == (g & 0xFFFFFF)) {
        // Each channel moves three quarters of the way to white: 0 becomes 255 - 255/4 = 192, and
        // 128 becomes 255 - 127/4 = 224.
        shown = qRgb(255 - (255 - qRed(e)) / 4, 255 - (255 - qGreen(e)) / 4, 255 - (255 - qBlue(e)) / 4);
      } else if (!Ink(g)) {
        shown = qRgb(255, 0, 0);
      } else if (!Ink(e)) {
        shown = qRgb(0, 0, 255);
      } else {
        shown = qRgb(255, 0, 255);
      }
      out.setPixel(x, y, shown);
    }
  }
  return out;
}

QDir Failed_Pictures() { return Failed_Pictures_Of(Pinned_Locale()); }

}  // namespace

QDir Failed_Pictures_Of(const std::string& locale) {
  // The macro is a string literal joined with "/" at compile time.
  return QDir(QStringLiteral(ZENDIR_FAILED_PICTURES "/") + QString::fromStdString(locale));
}

void Remove_Kept(const std::string& name) {
  for (const char* ending : {".got.png", ".diff.png"}) {
    Failed_Pictures().remove(QString::fromStdString(name) + QLatin1String(ending));
  }
}

std::string Keep_For_A_Look(const std::string& name, const QImage& got, const QImage* expected) {
  // Creates the locale folder if it is missing.
  Failed_Pictures().mkpath(QStringLiteral("."));
  const QString got_file = Failed_Pictures().filePath(QString::fromStdString(name) + QStringLiteral(".got.png"));
  // A failed save is noted in the message, not reported as an error of its own.
  std::string written = "\n  the picture got: " + got_file.toStdString() + (got.save(got_file) ? "" : " (not written)");
  if (expected != nullptr) {
    const QString diff_file = Failed_Pictures().filePath(QString::fromStdString(name) + QStringLiteral(".diff.png"));
    const bool saved = Difference_Picture(*expected, got).save(diff_file);
    written += "\n  the differences (red: missing, blue: added, magenta: other colour): " + diff_file.toStdString() +
               (saved ? "" : " (not written)");
  }
  return written;
}

::testing::AssertionResult Same_Picture(const std::string& name, const QImage& expected, const std::string& source,
                                        const QImage& got) {
  Remove_Kept(name);
  // Pictures of different sizes cannot be paired pixel for pixel, so only the picture got is kept.
  if (expected.size() != got.size()) {
    return ::testing::AssertionFailure() << "picture " << name << " is " << got.width() << " x " << got.height()
                                         << ", " << source << " " << expected.width() << " x " << expected.height()
                                         << Keep_For_A_Look(name, got, nullptr);
  }
  const Difference d = Compare(expected, got);
  if (d.count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "picture " << name << " differs from " << source << " in " << d.count
                                       << " pixels, within x " << d.x_lo << ".." << d.x_hi << ", y " << d.y_lo
                                       << ".." << d.y_hi << ":" << d.first << (d.count > 5 ? " ..." : "")
                                       << "\n  drawn with " << Face_Found(Picture_Font())
                                       << Keep_For_A_Look(name, got, &expected);
}

std::string Picture_Name_In_This_Test(const std::string& what) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + "_" + what;
  // A parameterised test's name holds slashes, which a file name cannot.
  std::replace(name.begin(), name.end(), '/', '.');
  return name;
}
