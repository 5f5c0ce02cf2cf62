#pragma once
// The window's twelve edits, listed once: each takes only the characters of
// a number, and none takes composed text past the key filter.

#include <QLineEdit>

#include "test_names.h"
#include "tform1.h"

struct Window_Edit {
  const char* name;  // as a test name
  QLineEdit* TForm1::*edit;
};

// An edit is printed by its name.
using test_names::PrintTo;

// clang-format off
inline constexpr Window_Edit Window_Edits[] = {
    {"bmax",  &TForm1::Edit_bmax},  {"bmin",  &TForm1::Edit_bmin},
    {"f1",    &TForm1::Edit_f1},    {"f2",    &TForm1::Edit_f2},
    {"f3",    &TForm1::Edit_f3},    {"f4",    &TForm1::Edit_f4},
    {"Rzdr",  &TForm1::Edit_Rzdr},  {"Rzat",  &TForm1::Edit_Rzat},
    {"Hodn1", &TForm1::Edit_Hodn1}, {"Hodn2", &TForm1::Edit_Hodn2},
    {"Hodn3", &TForm1::Edit_Hodn3}, {"Zesil", &TForm1::Edit_Zesil}};
// clang-format on
