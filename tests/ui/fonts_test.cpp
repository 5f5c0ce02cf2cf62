// The fonts the window and the picture really get on this machine: the faces
// their layout and the reference pictures were made with. Where a font
// package is missing or another version is installed, this names the face
// expected and the face found, and the tests that depend on the glyphs say
// so instead of failing as broken drawings.

#include <QFont>
#include <QLabel>

#include "app_setup.h"
#include "font_faces.h"
#include "form_fixture.h"
#include "test_names.h"

namespace {

struct Role {
  const char* name;
  const Font_Face* face;
  QFont (*font_of)(TForm1&);
};

void PrintTo(const Role& r, std::ostream* os) { *os << r.name; }

class Fonts : public Form_Test, public ::testing::WithParamInterface<Role> {};

TEST_P(Fonts, EachRoleGetsTheFaceTheWindowWasLaidOutFor) {
  EXPECT_EQ(Face_Difference(*GetParam().face, GetParam().font_of(*form)), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faces, Fonts, ::testing::Values(
    Role{"WindowDefault", &Window_Face,  [](TForm1& f) { return f.Label_bmax->font(); }},
    Role{"Picture",       &Picture_Face, [](TForm1&) { return Picture_Font(); }},
    Role{"Titles",        &Title_Face,   [](TForm1& f) { return f.Label_Typ->font(); }},
    Role{"Index",         &Index_Face,   [](TForm1& f) { return f.Label_2->font(); }}),
    test_names::By_Name());
// clang-format on

}  // namespace
