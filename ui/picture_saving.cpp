#include "picture_saving.h"

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include "state/number_text.h"

namespace {

std::string Open_Cause(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "přístup odepřen";
    case ENOENT:
    case ENOTDIR:
      return "složka neexistuje";
    case ENOSPC:
    case EDQUOT:
      return "na disku není místo";
    case EROFS:
      return "disk je jen pro čtení";
    case EISDIR:
      return "je to složka";
    case EMFILE:
    case ENFILE:
      return "příliš mnoho otevřených souborů";
    default:
      return "chyba systému č. " + Integer_Text(error);
  }
}

std::string Failed(const std::string& file_name, const std::string& cause) {
  return "Obrázek se nepodařilo uložit do souboru " + file_name + ": " + cause + ".";
}

}  // namespace

std::string Picture_File_Name(const std::string& prefix, std::uint16_t number) {
  return prefix + Integer_Text(number) + ".bmp";
}

Save_Outcome Save_Picture(const QImage& image, const std::string& prefix, std::uint16_t first_number) {
  Save_Outcome outcome;
  for (unsigned tried = 0; tried < 65536; ++tried) {
    const auto number = static_cast<std::uint16_t>(first_number + tried);
    outcome.File_Name = Picture_File_Name(prefix, number);
    const QString name = QString::fromUtf8(outcome.File_Name);
    QFile file(name);
    errno = 0;
    // NewOnly creates the file exclusively: a file that appears meanwhile is
    // not replaced either.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      const int error = errno;
      if (error == EEXIST || QFileInfo::exists(name)) continue;
      outcome.Error_Message = Failed(outcome.File_Name, Open_Cause(error));
      return outcome;
    }
    QImageWriter writer(&file, "bmp");
    const bool encoded = writer.write(image);
    // Flushed even after a failed write: a disk that fills up half-way first
    // shows as a plain write error, and as out of space only once the rest
    // of the buffer meets it.
    const bool flushed = file.flush();
    const bool written = encoded && flushed;
    const bool disk_full = file.error() == QFileDevice::ResourceError;
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      file.remove();
      outcome.Error_Message = Failed(outcome.File_Name, disk_full ? "na disku není místo" : "zápis selhal");
      return outcome;
    }
    outcome.Saved = true;
    outcome.Number = number;
    return outcome;
  }
  outcome.File_Name.clear();
  outcome.Error_Message = "Obrázek se nepodařilo uložit: soubory " + Picture_File_Name(prefix, 0) + " až " +
                          Picture_File_Name(prefix, 65535) + " už všechny existují.";
  return outcome;
}
