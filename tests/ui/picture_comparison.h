#pragma once
// Whole pictures compared pixel for pixel. A difference names how many
// pixels differ, within which columns and rows, and the first of them, and
// leaves the picture got and a picture of the differences in
// failed_pictures/LOCALE/ of the build, for a look, LOCALE being the one
// the tests run in.

#include <gtest/gtest.h>

#include <string>

#include <QDir>
#include <QImage>

// Every pixel of the picture got against the one expected, colour for
// colour. `name` names the pair in the message and the files a failure
// leaves; `source` says where the expected picture comes from.
::testing::AssertionResult Same_Picture(const std::string& name, const QImage& expected, const std::string& source,
                                        const QImage& got);

// Where a failing comparison of a run in the locale leaves its pictures. The
// same cases run in more than one locale under the same names: each locale
// has a folder of its own, so that a case which passes in one removes only
// its own stale pictures, never those a failure in the other left.
QDir Failed_Pictures_Of(const std::string& locale);

// Removes the pictures a failed run in this locale left under the name: gone
// once the comparison passes, or replaced by those of its new failure.
void Remove_Kept(const std::string& name);

// Leaves the picture got, and the differences when there is a picture to
// compare with, in the folder of this locale; their file names, for a
// failure message.
std::string Keep_For_A_Look(const std::string& name, const QImage& got, const QImage* expected);

// A name for a comparison in the running test, unique across the suite:
// the test's full name and what is compared, "Suite.Test_what".
std::string Picture_Name_In_This_Test(const std::string& what);
