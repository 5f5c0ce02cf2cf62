#pragma once
// Saving the picture as a numbered BMP file in the working directory.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class QImage;

struct Save_Outcome {
  bool Saved = false;
  std::uint16_t Number = 0;  // the number the file got, when saved
  // The file written, or the one whose opening or writing failed (a file
  // whose write failed is removed again); empty when there was no file to
  // try: the picture could not be encoded, or every number was taken.
  std::string File_Name;
  std::string Error_Message; // Czech, for the user, when not saved
};

// Writes bytes to an open file as write(2) does: the number of bytes taken,
// or -1 with errno set.
using Byte_Writer = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// write(2) itself.
ssize_t Write_To_File(int fd, const void* data, std::size_t size);

// Writes prefix + number + ".bmp" with the first number from first_number on
// (modulo 65536) whose file does not exist yet. An existing file is never
// replaced, and a file that fails half-way is removed again.
Save_Outcome Save_Picture(const QImage& image, const std::string& prefix, std::uint16_t first_number,
                          const Byte_Writer& write = Write_To_File);

// "tol_sch-" + "7" + ".bmp".
std::string Picture_File_Name(const std::string& prefix, std::uint16_t number);
