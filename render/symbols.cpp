#include "render/symbols.h"

#include <string>

#include "state/number_text.h"

namespace {

// The letter followed by n in plain decimal ("C" and 12 give "C12").
std::string Label(std::string_view letter, int n) { return std::string(letter) + Integer_Text(n); }

}  // namespace

void Clear_Image(Surface& surface) {
  surface.Brush.Color = Colour_White;
  surface.Pen.Color = Colour_White;
  surface.Brush.Style = Brush_Style::Solid;
  // The column of the larger x and the row of the larger y lie just outside a
  // rectangle, so the box of the full size covers the last column and row.
  surface.Rectangle(0, 0, surface.Width(), surface.Height());
  surface.Refresh();
}

void Show_No_Solution(Surface& surface) {
  // The message colour; text has no background, so the lines stand on white.
  surface.Brush.Color = Colour_Pink;
  surface.TextOut(50, 50, "Pro toto zapojení řešení neexistuje.");
  surface.TextOut(50, 70, "Zm\xC4\x95ňte zesílení opračních zesilovačů.");  // U+0115 after "Zm"
}

void Draw_Dot(Surface& surface, int x, int y) {
  surface.Brush.Color = Colour_Black;
  surface.Ellipse(x - 2, y - 2, x + 2, y + 2);
}

int Draw_L_Horiz(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x + 10, y);
  for (int i = 0; i < 3; ++i) {
    const int left = x + 10 + 10 * i;
    surface.Arc(left, y - 5, left + 10, y + 5, left + 10, y, left, y);
  }
  surface.Line(x + 40, y, x + 50, y);
  surface.TextOut(x + 18, y - 20, Label("L", n));
  return x + 50;
}

int Draw_L_Vert(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x, y + 10);
  for (int i = 0; i < 3; ++i) {
    const int top = y + 10 + 10 * i;
    surface.Arc(x - 5, top, x + 5, top + 10, x, top + 10, x, top);
  }
  surface.Line(x, y + 40, x, y + 50);
  surface.TextOut(x - 17, y + 20, Label("L", n));
  return y + 50;
}

int Draw_C_Horiz(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x + 20, y);
  for (int k = 20; k <= 23; ++k) surface.Line(x + k, y - 7, x + k, y + 7);
  for (int k = 30; k >= 27; --k) surface.Line(x + k, y - 7, x + k, y + 7);
  surface.Line(x + 30, y, x + 50, y);
  surface.TextOut(x + 18, y - 20, Label("C", n));
  return x + 50;
}

int Draw_C_Vert(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x, y + 15);
  for (int k = 15; k <= 18; ++k) surface.Line(x - 7, y + k, x + 7, y + k);
  for (int k = 25; k >= 22; --k) surface.Line(x - 7, y + k, x + 7, y + k);
  surface.Line(x, y + 25, x, y + 40);
  surface.TextOut(x - 17, y + 25, Label("C", n));
  return y + 40;
}

int Draw_R_Horiz(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x + 10, y);
  surface.Rectangle(x + 10, y - 5, x + 40, y + 5);
  surface.Line(x + 40, y, x + 50, y);
  surface.TextOut(x + 18, y + 5, Label("R", n));
  return x + 50;
}

int Draw_R_Vert(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x, y + 10);
  surface.Rectangle(x - 5, y + 10, x + 5, y + 40);
  surface.Line(x, y + 40, x, y + 50);
  surface.TextOut(x - 22, y + 10, Label("R", n));
  return y + 50;
}

void Draw_Ground(Surface& surface, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Pen.Width = 3;
  surface.Line(x - 9, y, x + 9, y);
  surface.Pen.Width = 1;
}

int Draw_Op_Amp(Surface& surface, int n, int x, int y) {
  surface.Brush.Color = Colour_White;
  surface.Line(x, y, x + 15, y);
  // Each corner of the triangle is painted by the line that starts there.
  surface.Line(x + 15, y - 20, x + 45, y);
  surface.Line(x + 15, y + 20, x + 45, y);
  surface.Line(x + 15, y - 20, x + 15, y + 20);
  surface.Line(x + 45, y, x + 60, y);
  surface.TextOut(x + 17, y - 8, "+A");
  // Appended step by step: GCC 12 sees a false overlap (-Wrestrict) in
  // "[" + ... + "]" in a Release build.
  std::string number = "[";
  number += Label("", n);
  number += "]";
  surface.TextOut(x + 10, y - 45, number);
  return x + 60;
}
