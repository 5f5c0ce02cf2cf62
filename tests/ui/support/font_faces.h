#pragma once
// The font faces that the window's layout and the reference pictures were
// made with, and the face a font really gets on this machine: a missing font
// package or another version of it moves glyphs and sizes, and a test that
// depends on them says so instead of failing as a broken drawing.

#include <string>

class QFont;

struct Font_Face {
  const char* role;     // what the window uses it for
  const char* family;   // as the font itself names it
  const char* style;
  // The name of its file, wherever that lies; without extension where the
  // face comes in several files of one design (OpenType and Type 1), which
  // the font engine does not tell apart.
  const char* file;
  const char* version;  // the font's own revision, where the glyphs must be its own
  const char* package;  // the Debian package that installs it (scripts/packages.txt)
};

// clang-format off
inline constexpr Font_Face Window_Face = {"the window's default font", "DejaVu Sans Condensed", "Condensed",
                                          "DejaVuSansCondensed.ttf", "2.37", "fonts-dejavu-extra"};
inline constexpr Font_Face Picture_Face = {"the picture's font", "DejaVu Sans", "Book", "DejaVuSans.ttf", "2.37",
                                           "fonts-dejavu-core"};
inline constexpr Font_Face Title_Face = {"the titles' font", "Nimbus Roman", "Bold", "NimbusRoman-Bold", nullptr,
                                         "fonts-urw-base35"};
inline constexpr Font_Face Index_Face = {"the index font", "Nimbus Mono PS", "Bold", "NimbusMonoPS-Bold", nullptr,
                                         "fonts-urw-base35"};
// clang-format on

// The face the font gets: family, style, file and version, e.g.
// "DejaVu Sans, Book (/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf, version 2.37)".
std::string Face_Found(const QFont& font);

// Empty when the font gets the face; otherwise one sentence that names the
// face expected, its package, and the face found.
std::string Face_Difference(const Font_Face& face, const QFont& font);
