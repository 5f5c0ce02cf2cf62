#include "font_faces.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFileInfo>
#include <QFont>
#include <QRawFont>
#include <QString>
#include <QtEndian>

#include <charconv>
#include <vector>

namespace {

// The files that fontconfig holds for the family and style.
std::vector<QString> Files_Of(const QString& family, const QString& style) {
  std::vector<QString> files;
  if (!FcInit()) return files;
  const QByteArray family_bytes = family.toUtf8(), style_bytes = style.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_bytes.constData()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style_bytes.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        files.push_back(QString::fromUtf8(reinterpret_cast<const char*>(file)));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

struct Face_In_Use {
  QString family, style;
  std::vector<QString> files;  // one when its tables tell it apart; else every candidate
  std::string version;         // the font revision of its head table, "2.37"
};

// The revision, a 16.16 fixed-point number at byte 4 of the head table, to
// three decimals without trailing zeros.
std::string Revision_Of(const QByteArray& head) {
  if (head.size() < 8) return "";
  const double revision = qFromBigEndian<qint32>(head.constData() + 4) / 65536.0;
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, revision, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return std::string(text, end);
}

Face_In_Use Face_Of(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray head = raw.fontTable("head");
  Face_In_Use face{raw.familyName(), raw.styleName(), {}, Revision_Of(head)};
  // Several files can hold one family and style (OpenType and Type 1 of the
  // same face): the one in use has the same head table, which holds the
  // file's checksum and dates.
  const std::vector<QString> candidates = Files_Of(face.family, face.style);
  for (const QString& file : candidates) {
    const QRawFont candidate(file, font.pixelSize() > 0 ? font.pixelSize() : 12);
    if (!head.isEmpty() && candidate.isValid() && candidate.fontTable("head") == head) {
      face.files = {file};
      return face;
    }
  }
  face.files = candidates;
  return face;
}

std::string Described(const Face_In_Use& face) {
  std::string text = face.family.toStdString() + ", " + face.style.toStdString() + " (";
  if (face.files.empty()) text += "no file of fontconfig's";
  for (std::size_t i = 0; i < face.files.size(); ++i) {
    text += (i == 0 ? "" : " or ") + face.files[i].toStdString();
  }
  if (!face.version.empty()) text += ", version " + face.version;
  return text + ")";
}

}  // namespace

std::string Face_Found(const QFont& font) { return Described(Face_Of(font)); }

std::string Face_Difference(const Font_Face& expected, const QFont& font) {
  const Face_In_Use face = Face_Of(font);
  const QString file = QString::fromUtf8(expected.file);
  bool same = face.family == QString::fromUtf8(expected.family) && face.style == QString::fromUtf8(expected.style) &&
              !face.files.empty() && (expected.version == nullptr || face.version == expected.version);
  for (const QString& found : face.files) {
    const QFileInfo info(found);
    same = same && (info.fileName() == file || info.completeBaseName() == file);
  }
  if (same) return "";
  std::string wanted = std::string(expected.family) + ", " + expected.style + " (" + expected.file;
  if (expected.version != nullptr) wanted += ", version " + std::string(expected.version);
  return std::string(expected.role) + " should be " + wanted + ", from the package " + expected.package +
         "), but it is " + Described(face);
}
