// Saving through a writer that fails as a file system can: the cause the
// user is told, and no half-written file left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "picture_saving.h"
#include "test_names.h"

namespace {

using test_names::PrintTo;

// Takes at most `chunk` bytes a call; once `fail_after` bytes are written,
// every call fails with `error` (or, for error 0, takes nothing).
struct Failing_Writer {
  std::size_t chunk;
  std::size_t fail_after;
  int error;
  int interrupted = 0;  // calls that fail with EINTR first
  std::size_t written = 0;

  ssize_t operator()(int fd, const void* data, std::size_t size) {
    if (interrupted > 0) {
      --interrupted;
      errno = EINTR;
      return -1;
    }
    if (written >= fail_after) {
      if (error == 0) return 0;
      errno = error;
      return -1;
    }
    const std::size_t take = std::min({size, chunk, fail_after - written});
    const ssize_t done = Write_To_File(fd, data, take);
    if (done > 0) written += static_cast<std::size_t>(done);
    return done;
  }
};

class Picture_Saving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    picture.fill(qRgb(0x12, 0x34, 0x56));
  }
  void TearDown() override { QDir::setCurrent(previous); }

  static QStringList Saved() { return QDir().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name); }
  static QByteArray Contents(const char* name) {
    QFile file(QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir work;
  QString previous;
  QImage picture{628, 178, QImage::Format_RGB32};
};

constexpr std::size_t All = std::size_t(-1);

struct Failed_Write {
  const char* name;
  Failing_Writer writer;
  const char* cause;
};

class Failed_Writes : public Picture_Saving, public ::testing::WithParamInterface<Failed_Write> {};

TEST_P(Failed_Writes, NameTheirCauseAndLeaveNoFile) {
  const Save_Outcome outcome = Save_Picture(picture, "tol_sch-", 3, Failing_Writer(GetParam().writer));
  EXPECT_FALSE(outcome.Saved);
  EXPECT_EQ(outcome.Error_Message,
            std::string("Obrázek se nepodařilo uložit do souboru tol_sch-3.bmp: ") + GetParam().cause + ".");
  EXPECT_TRUE(Saved().isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Writers, Failed_Writes, ::testing::Values(
    Failed_Write{"QuotaAtOnce",       {All, 0,      EDQUOT}, "na disku není místo"},
    Failed_Write{"QuotaHalfWay",      {4096, 100000, EDQUOT}, "na disku není místo"},
    Failed_Write{"DiskFullHalfWay",   {4096, 100000, ENOSPC}, "na disku není místo"},
    Failed_Write{"IOError",           {All, 5000,   EIO},    "zápis selhal"},
    Failed_Write{"TakesNothing",      {All, 5000,   0},      "zápis selhal"}),
    test_names::By_Name());
// clang-format on

// Started with its standard input closed, the program gets descriptor 0 for
// the picture file: a descriptor like any other.
TEST_F(Picture_Saving, APictureFileMayGetDescriptorZero) {
  const int input = ::dup(0);
  ASSERT_GE(input, 0);
  ::close(0);
  const Save_Outcome outcome = Save_Picture(picture, "tol_sch-", 0);
  ASSERT_EQ(::dup2(input, 0), 0);
  ::close(input);
  ASSERT_TRUE(outcome.Saved) << outcome.Error_Message;
  EXPECT_EQ(QImage(QStringLiteral("tol_sch-0.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(Picture_Saving, AWriterThatClaimsMoreThanItWasGivenIsAnIOError) {
  int calls = 0;
  const Save_Outcome outcome =
      Save_Picture(picture, "tol_sch-", 0, [&calls](int fd, const void* data, std::size_t size) -> ssize_t {
        // A second call could only come from a loop that went past the bytes.
        if (++calls > 1) {
          errno = EIO;
          return -1;
        }
        const ssize_t done = Write_To_File(fd, data, size);
        return done < 0 ? done : done + 1;
      });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(outcome.Saved);
  EXPECT_EQ(outcome.Error_Message, "Obrázek se nepodařilo uložit do souboru tol_sch-0.bmp: zápis selhal.");
  EXPECT_TRUE(Saved().isEmpty());
}

TEST_F(Picture_Saving, AWriteThatFailsNamingNoErrorIsAnIOError) {
  const Save_Outcome outcome = Save_Picture(picture, "tol_sch-", 0, [](int, const void*, std::size_t) -> ssize_t {
    errno = 0;
    return -1;
  });
  EXPECT_FALSE(outcome.Saved);
  EXPECT_EQ(outcome.Error_Message, "Obrázek se nepodařilo uložit do souboru tol_sch-0.bmp: zápis selhal.");
  EXPECT_TRUE(Saved().isEmpty());
}

// A short write that leaves a single byte: that byte is written too.
TEST_F(Picture_Saving, TheLastByteOfAShortWriteIsWrittenToo) {
  bool first = true;
  const Save_Outcome outcome =
      Save_Picture(picture, "zendr-", 0, [&first](int fd, const void* data, std::size_t size) -> ssize_t {
        const std::size_t take = first && size > 1 ? size - 1 : size;
        first = false;
        return Write_To_File(fd, data, take);
      });
  ASSERT_TRUE(outcome.Saved) << outcome.Error_Message;
  EXPECT_EQ(QImage(QStringLiteral("zendr-0.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(Picture_Saving, APictureThatCannotBeEncodedNamesNoFileAndLeavesTheEarlierOnes) {
  ASSERT_TRUE(Save_Picture(picture, "tol_sch-", 0).Saved);
  ASSERT_TRUE(Save_Picture(picture, "zendr-", 0).Saved);
  const QByteArray earlier = Contents("tol_sch-0.bmp");
  ASSERT_GT(earlier.size(), 628 * 178 * 3);
  ASSERT_EQ(Contents("zendr-0.bmp"), earlier);

  const Save_Outcome outcome = Save_Picture(QImage(), "tol_sch-", 0);
  EXPECT_FALSE(outcome.Saved);
  EXPECT_EQ(outcome.File_Name, "");
  EXPECT_EQ(outcome.Error_Message, "Obrázek se nepodařilo uložit: převod do formátu BMP selhal.");
  EXPECT_EQ(Saved(), (QStringList{"tol_sch-0.bmp", "zendr-0.bmp"}));
  EXPECT_EQ(Contents("tol_sch-0.bmp"), earlier);
  EXPECT_EQ(Contents("zendr-0.bmp"), earlier);
}

TEST_F(Picture_Saving, ShortAndInterruptedWritesStillSaveTheWholePicture) {
  Failing_Writer writer{1000, All, 0};
  writer.interrupted = 2;
  const Save_Outcome outcome = Save_Picture(picture, "zendr-", 0, std::ref(writer));
  ASSERT_TRUE(outcome.Saved) << outcome.Error_Message;
  EXPECT_EQ(outcome.Number, 0);
  EXPECT_EQ(Saved(), QStringList{"zendr-0.bmp"});
  EXPECT_EQ(QImage(QStringLiteral("zendr-0.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), picture);
  // Many calls of at most 1000 bytes: 628·178·3 bytes of pixels and more.
  EXPECT_GT(writer.written, 628u * 178u * 3u);
}

// A picture is an ordinary file: readable and writable as the user's umask
// allows any new file, and never executable.
TEST_F(Picture_Saving, ThePictureFileHasTheModeOfAnyNewFile) {
  const mode_t umask_was = ::umask(022);
  const Save_Outcome outcome = Save_Picture(picture, "tol_sch-", 0);
  ::umask(umask_was);
  ASSERT_TRUE(outcome.Saved) << outcome.Error_Message;
  struct stat status {};
  ASSERT_EQ(::stat("tol_sch-0.bmp", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

}  // namespace
