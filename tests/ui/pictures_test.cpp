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
#include <QImage>

#include "picture_cases.h"

void PrintTo(const Picture_Case& c, std::ostream* os) { *os << c.name; }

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

class Whole_Picture : public ::testing::TestWithParam<Picture_Case> {
 protected:
  // The picture got, and the differences when there is a reference, beside
  // the build; their names for the failure message.
  std::string Keep_For_A_Look(const QImage& got, const QImage* expected) const {
    const QDir folder(QStringLiteral(ZENDIR_FAILED_PICTURES));
    folder.mkpath(QStringLiteral("."));
    const QString name = QString::fromStdString(GetParam().name);
    const QString got_file = folder.filePath(name + QStringLiteral(".got.png"));
    std::string written = "\n  the picture got: " + got_file.toStdString() + (got.save(got_file) ? "" : " (not written)");
    if (expected != nullptr) {
      const QString diff_file = folder.filePath(name + QStringLiteral(".diff.png"));
      const bool saved = Difference_Picture(*expected, got).save(diff_file);
      written += "\n  the differences (red: missing, blue: added, magenta: other colour): " +
                 diff_file.toStdString() + (saved ? "" : " (not written)");
    }
    return written;
  }
};

TEST_P(Whole_Picture, MatchesItsReference) {
  const Picture_Case& c = GetParam();
  const QImage got = Picture_Of(c).convertToFormat(QImage::Format_RGB32);
  const QString file = Reference_File(QStringLiteral(ZENDIR_REFERENCE_PICTURES), c);
  const QImage reference(file, "PNG");
  if (reference.isNull()) {
    FAIL() << "picture " << c.name << ": no reference picture " << file.toStdString()
           << " (scripts/renew-pictures makes it)" << Keep_For_A_Look(got, nullptr);
  }
  const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
  if (expected.size() != got.size()) {
    FAIL() << "picture " << c.name << " is " << got.width() << " x " << got.height() << ", its reference "
           << file.toStdString() << " " << expected.width() << " x " << expected.height()
           << Keep_For_A_Look(got, nullptr);
  }
  const Difference d = Compare(expected, got);
  EXPECT_EQ(d.count, 0) << "picture " << c.name << " differs from " << file.toStdString() << " in " << d.count
                        << " pixels, within x " << d.x_lo << ".." << d.x_hi << ", y " << d.y_lo << ".." << d.y_hi
                        << ":" << d.first << (d.count > 5 ? " ..." : "") << Keep_For_A_Look(got, &expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Whole_Picture, ::testing::ValuesIn(Picture_Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
