// Saving onto a disk that fills up half-way: run only by full_disk.sh, on a
// small file system of its own that it mounts where no one else sees it.

#include <QDir>
#include <QImage>

#include "form_fixture.h"
#include "picture_area.h"

namespace {

using Full_Disk = Form_Test;

// Two pictures fit on the 800 KiB, the third fills the disk half-way.
TEST_F(Full_Disk, AFullDiskIsNamedAsSuch) {
  const QString small_disk = qEnvironmentVariable("ZENDIR_FULL_DISK_DIR");
  ASSERT_FALSE(small_disk.isEmpty()) << "ZENDIR_FULL_DISK_DIR names no small file system: full_disk.sh runs this";
  ASSERT_TRUE(QDir::setCurrent(small_disk));
  for (int i = 0; i < 3; ++i) Click(form->BitBtn_Uloz_obr);
  EXPECT_EQ(QDir().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name),
            (QStringList{"tol_sch-0.bmp", "tol_sch-1.bmp"}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "Obrázek se nepodařilo uložit do souboru tol_sch-2.bmp: na disku není místo.");
  EXPECT_EQ(form->State().Pic_Counter, 2);
  EXPECT_EQ(QImage(QStringLiteral("tol_sch-1.bmp"), "BMP").convertToFormat(QImage::Format_RGB32),
            To_QImage(form->Picture()));
}

}  // namespace
