#pragma once
// The look the form's pixel places were laid out for, the same on every
// machine: one style, Czech texts in Qt's own dialogs and menus, and one
// default font whose one-line label is 14 px high.

class QFont;

// A condensed face, so that the longest captions fit their buttons with the
// indicator beside them.
inline constexpr char Default_Font_Family[] = "DejaVu Sans Condensed";
inline constexpr int Default_Font_Pixel_Size = 12;

// The glyphs on the picture keep the wider face they were laid out for.
inline constexpr char Picture_Font_Family[] = "DejaVu Sans";
inline constexpr int Picture_Font_Pixel_Size = 12;

// Call once the QApplication exists and before the window is built.
void Pin_Application_Look();

QFont Picture_Font();
