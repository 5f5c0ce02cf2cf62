// The pictures a failing comparison leaves, kept apart per locale: the whole
// pictures run in the users' locale and once more in the suite's neutral
// one under the same names, and a fault that only one locale shows must
// not lose its pictures to the other run, which passes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <QFile>
#include <QImage>

#include "picture_comparison.h"
#include "test_session.h"

namespace {

QImage Filled(Qt::GlobalColor colour) {
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

TEST(Failed_Pictures, AreKeptPerLocaleAndRemovedOnlyByTheirOwnLocale) {
  const std::string other_locale = Pinned_Locale() == Users_Locale ? Suite_Locale : Users_Locale;
  const QDir own = Failed_Pictures_Of(Pinned_Locale()), other = Failed_Pictures_Of(other_locale);
  ASSERT_NE(own.absolutePath().toStdString(), other.absolutePath().toStdString());

  const std::string name = Picture_Name_In_This_Test("probe");
  const QString got_file = QString::fromStdString(name) + QStringLiteral(".got.png");
  const QString diff_file = QString::fromStdString(name) + QStringLiteral(".diff.png");
  // What a failure of the same case in the other locale left.
  ASSERT_TRUE(other.mkpath(QStringLiteral(".")));
  ASSERT_TRUE(Filled(Qt::black).save(other.filePath(got_file)));
  ASSERT_TRUE(Filled(Qt::black).save(other.filePath(diff_file)));

  const ::testing::AssertionResult failed =
      Same_Picture(name, Filled(Qt::white), "a white picture", Filled(Qt::black));
  EXPECT_FALSE(failed);
  // The message names where this run left its pictures.
  const std::string message = failed.message();
  for (const QString& file : {got_file, diff_file}) {
    const std::string path = own.filePath(file).toStdString();
    EXPECT_NE(message.find(path), std::string::npos) << "the message does not name " << path << ":\n" << message;
    EXPECT_TRUE(QFile::exists(own.filePath(file))) << path;
  }

  EXPECT_TRUE(Same_Picture(name, Filled(Qt::white), "a white picture", Filled(Qt::white)));
  for (const QString& file : {got_file, diff_file}) {
    EXPECT_FALSE(QFile::exists(own.filePath(file))) << own.filePath(file).toStdString();
    EXPECT_TRUE(QFile::exists(other.filePath(file)))
        << other.filePath(file).toStdString() << " removed by a pass in " << Pinned_Locale();
    QFile::remove(other.filePath(file));
  }
}

}  // namespace
