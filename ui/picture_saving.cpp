#include "picture_saving.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "state/number_text.h"

namespace {

// Out of space, whether the disk or the user's quota ran out.
bool Out_Of_Space(int error) { return error == ENOSPC || error == EDQUOT; }

std::string Open_Cause(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "přístup odepřen";
    case ENOENT:
    case ENOTDIR:
      return "složka neexistuje";
    case EROFS:
      return "disk je jen pro čtení";
    case EISDIR:
      return "je to složka";
    case EMFILE:
    case ENFILE:
      return "příliš mnoho otevřených souborů";
    default:
      if (Out_Of_Space(error)) return "na disku není místo";
      return "chyba systému č. " + Integer_Text(error);
  }
}

std::string Write_Cause(int error) { return Out_Of_Space(error) ? "na disku není místo" : "zápis selhal"; }

// All bytes, in as many writes as it takes; 0, or the errno of the write
// that failed. A write that takes nothing and names no error counts as an
// I/O error, so that a stalled writer cannot loop for ever; so does one that
// claims more than it was given, which would send the loop past the bytes.
int Write_All(const Byte_Writer& write, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    errno = 0;
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno != 0 ? errno : EIO;
    }
    if (written == 0) return errno != 0 ? errno : EIO;
    if (static_cast<std::size_t>(written) > size) return EIO;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

std::string Failed(const std::string& file_name, const std::string& cause) {
  return "Obrázek se nepodařilo uložit do souboru " + file_name + ": " + cause + ".";
}

}  // namespace

std::string Picture_File_Name(const std::string& prefix, std::uint16_t number) {
  return prefix + Integer_Text(number) + ".bmp";
}

ssize_t Write_To_File(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

Save_Outcome Save_Picture(const QImage& image, const std::string& prefix, std::uint16_t first_number,
                          const Byte_Writer& write) {
  Save_Outcome outcome;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Nothing was opened yet, so the message names no file.
    if (!writer.write(image)) {
      outcome.Error_Message = "Obrázek se nepodařilo uložit: převod do formátu BMP selhal.";
      return outcome;
    }
  }
  for (unsigned tried = 0; tried < 65536; ++tried) {
    const auto number = static_cast<std::uint16_t>(first_number + tried);
    outcome.File_Name = Picture_File_Name(prefix, number);
    // O_EXCL creates the file exclusively: a file that appears meanwhile is
    // not replaced either.
    const int fd = ::open(outcome.File_Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int error = errno;
      if (error == EEXIST) continue;
      outcome.Error_Message = Failed(outcome.File_Name, Open_Cause(error));
      return outcome;
    }
    int error = Write_All(write, fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Some file systems (quotas over the network among them) report the
    // failure of a write only when the file is closed.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) {
      ::unlink(outcome.File_Name.c_str());
      outcome.Error_Message = Failed(outcome.File_Name, Write_Cause(error));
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
