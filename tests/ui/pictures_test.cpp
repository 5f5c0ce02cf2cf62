// Whole pictures against the reference pictures kept in the repository:
// every pixel of every kind of picture, glyphs included. A failing case
// writes the picture it got and a picture of the differences, and names
// both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

#include <QDir>
#include <QFont>
#include <QImage>

#include "app_setup.h"
#include "font_faces.h"
#include "picture_cases.h"
#include "test_names.h"

void PrintTo(const Picture_Case& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Restart_Case& c, std::ostream* os) { *os << c.name; }

namespace {

struct Difference {
  int count = 0;
  int x_lo = 0, x_hi = -1, y_lo = 0, y_hi = -1;
  std::string first;  // the first few differing pixels, in row order
};

bool Ink(QRgb pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; }

std::string Hex(QRgb pixel) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", pixel & 0xFFFFFF);
  return text;
}

Difference Compare(const QImage& expected, const QImage& got) {
  Difference d;
  std::ostringstream first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb e = expected.pixel(x, y), g = got.pixel(x, y);
      if ((e & 0xFFFFFF) == (g & 0xFFFFFF)) continue;
      if (d.count == 0) d.x_lo = d.x_hi = x, d.y_lo = d.y_hi = y;
      d.x_lo = std::min(d.x_lo, x), d.x_hi = std::max(d.x_hi, x);
      d.y_lo = std::min(d.y_lo, y), d.y_hi = std::max(d.y_hi, y);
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

// Where a failing case leaves what it got, and the differences, for a look.
QDir Failed_Pictures() { return QDir(QStringLiteral(ZENDIR_FAILED_PICTURES)); }

// The pictures a failed run of the case left: gone once the case passes, or
// replaced by those of its new failure.
void Remove_Kept(const std::string& name) {
  for (const char* ending : {".got.png", ".diff.png"}) {
    Failed_Pictures().remove(QString::fromStdString(name) + QLatin1String(ending));
  }
}

// The picture got, and the differences when there is a picture to compare
// with, beside the build; their names for the failure message.
std::string Keep_For_A_Look(const std::string& name, const QImage& got, const QImage* expected) {
  Failed_Pictures().mkpath(QStringLiteral("."));
  const QString got_file = Failed_Pictures().filePath(QString::fromStdString(name) + QStringLiteral(".got.png"));
  std::string written = "\n  the picture got: " + got_file.toStdString() + (got.save(got_file) ? "" : " (not written)");
  if (expected != nullptr) {
    const QString diff_file = Failed_Pictures().filePath(QString::fromStdString(name) + QStringLiteral(".diff.png"));
    const bool saved = Difference_Picture(*expected, got).save(diff_file);
    written += "\n  the differences (red: missing, blue: added, magenta: other colour): " + diff_file.toStdString() +
               (saved ? "" : " (not written)");
  }
  return written;
}

// Every pixel of the picture got against the one expected, as the case's
// verdict; a failure names where the pixels differ and leaves both pictures
// for a look.
::testing::AssertionResult Same_Picture(const std::string& name, const QImage& expected, const std::string& source,
                                        const QImage& got) {
  Remove_Kept(name);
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

// The references hold the glyphs of one face: with another, every picture
// with text differs, and no difference says anything of the drawing.
::testing::AssertionResult Drawn_With_The_Reference_Face() {
  static const std::string difference = Face_Difference(Picture_Face, Picture_Font());
  if (difference.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not compared, because " << difference
                                       << "; the reference pictures hold the glyphs of " << Picture_Face.family
                                       << " " << Picture_Face.version;
}

::testing::AssertionResult Steps_Took_Effect(const std::string& name, const Step_Problems& problems) {
  if (problems.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "the steps of " << name << " did not do what its name says:";
  for (const std::string& problem : problems) failure << "\n  " << problem;
  return failure;
}

class Whole_Picture : public ::testing::TestWithParam<Picture_Case> {};

TEST_P(Whole_Picture, MatchesItsReference) {
  const Picture_Case& c = GetParam();
  ASSERT_TRUE(Drawn_With_The_Reference_Face());
  const Drawn_Picture drawn = Draw(c.steps);
  ASSERT_TRUE(Steps_Took_Effect(c.name, drawn.problems));
  const QString file = Reference_File(QStringLiteral(ZENDIR_REFERENCE_PICTURES), c);
  const QImage reference(file, "PNG");
  if (reference.isNull()) {
    Remove_Kept(c.name);
    FAIL() << "picture " << c.name << ": no reference picture " << file.toStdString()
           << " (scripts/renew-pictures makes it)" << Keep_For_A_Look(c.name, drawn.picture, nullptr);
  }
  EXPECT_TRUE(Same_Picture(c.name, reference.convertToFormat(QImage::Format_RGB32), file.toStdString(), drawn.picture));
}

INSTANTIATE_TEST_SUITE_P(Pictures, Whole_Picture, ::testing::ValuesIn(Picture_Cases()), test_names::By_Name());

class Restart : public ::testing::TestWithParam<Restart_Case> {};

// No reference of its own: whatever the fresh window draws, which its own
// case compares with its reference.
TEST_P(Restart, DrawsWhatAStartOnAFreshWindowDraws) {
  const Restart_Case& c = GetParam();
  const Picture_Case* fresh = Picture_Case_Named(c.draws_as);
  ASSERT_NE(fresh, nullptr) << "no picture case " << c.draws_as;
  const Drawn_Picture expected = Draw(fresh->steps);
  ASSERT_TRUE(Steps_Took_Effect(fresh->name, expected.problems));
  const Drawn_Picture got = Draw(c.steps);
  ASSERT_TRUE(Steps_Took_Effect(c.name, got.problems));
  EXPECT_TRUE(Same_Picture("Restart_" + c.name, expected.picture, "the picture of " + fresh->name + " on a fresh window",
                           got.picture));
}

INSTANTIATE_TEST_SUITE_P(Restarts, Restart, ::testing::ValuesIn(Restart_Cases()), test_names::By_Name());

}  // namespace
