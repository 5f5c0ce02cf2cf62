// Whole pictures against the reference pictures kept in the repository:
// every pixel of every kind of picture, glyphs included. A failing case
// writes the picture it got and a picture of the differences, and names
// both.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>

#include "app_setup.h"
#include "font_faces.h"
#include "picture_cases.h"
#include "picture_comparison.h"
#include "test_names.h"

// The cases of picture_cases.h are printed by their names.
using test_names::PrintTo;

namespace {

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
