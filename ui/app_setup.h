#pragma once
// The look the form's pixel places were laid out for, the same on every
// machine: one style and one default font whose one-line label is 14 px high.

inline constexpr char Default_Font_Family[] = "DejaVu Sans";
inline constexpr int Default_Font_Pixel_Size = 12;

// Call once the QApplication exists and before the window is built.
void Pin_Application_Look();
