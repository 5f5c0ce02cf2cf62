#pragma once
// The window's font roles, each with the face it must get and a control
// that shows it, listed once: the font test checks each, and a test that
// depends on glyph sizes or pixels first asserts the roles it draws with,
// so that its failure names the font instead of a broken drawing.

#include <gtest/gtest.h>

#include <string>

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "app_setup.h"
#include "font_faces.h"
#include "test_names.h"
#include "tform1.h"

struct Font_Role {
  const char* name;  // as a test name
  const Font_Face* face;
  QFont (*font_of)(const TForm1&);
};

// clang-format off
inline constexpr Font_Role Default_Font_Role = {"WindowDefault", &Window_Face,
                                                [](const TForm1& f) { return f.Label_bmax->font(); }};
inline constexpr Font_Role Picture_Font_Role = {"Picture", &Picture_Face, [](const TForm1&) { return Picture_Font(); }};
inline constexpr Font_Role Title_Font_Role = {"Titles", &Title_Face, [](const TForm1& f) { return f.Label_Typ->font(); }};
inline constexpr Font_Role Button_Font_Role = {"Buttons", &Title_Face,
                                               [](const TForm1& f) { return f.BitBtn_Uloz_obr->font(); }};
inline constexpr Font_Role Index_Font_Role = {"Index", &Index_Face, [](const TForm1& f) { return f.Label_2->font(); }};

inline constexpr Font_Role Font_Roles[] = {Default_Font_Role, Picture_Font_Role, Title_Font_Role, Button_Font_Role,
                                           Index_Font_Role};
// clang-format on

// A role is printed by its name.
using test_names::PrintTo;

// Success when the window's font of the role gets its face; otherwise the
// role and the sentence that names the face expected, its package, and the
// face found.
inline ::testing::AssertionResult Gets_Its_Face(const TForm1& form, const Font_Role& role) {
  const std::string difference = Face_Difference(*role.face, role.font_of(form));
  if (difference.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << role.name << ": " << difference;
}
