// The fonts the window and the picture really get on this machine: the faces
// their layout and the reference pictures were made with. Where a font
// package is missing or another version is installed, this names the face
// expected and the face found, and the tests that depend on the glyphs say
// so instead of failing as broken drawings.

#include "form_fixture.h"
#include "test_names.h"
#include "window_fonts.h"

namespace {

class Fonts : public Form_Test, public ::testing::WithParamInterface<Font_Role> {};

TEST_P(Fonts, EachRoleGetsTheFaceTheWindowWasLaidOutFor) { EXPECT_TRUE(Gets_Its_Face(*form, GetParam())); }

INSTANTIATE_TEST_SUITE_P(Faces, Fonts, ::testing::ValuesIn(Font_Roles), test_names::By_Name());

}  // namespace
