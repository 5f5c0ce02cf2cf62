/*
 * Draw_Tolerance_Scheme reads the option buttons into the state and fills in the window settings.
 * It then clears the surface and draws one sketch for each checked filter-kind button, followed by
 * the frequency unit. Each sketch builder turns the state's normalised texts into a Sketch of
 * fixed coordinates, moving some labels left by their length. Draw_Sketch paints that Sketch in a
 * fixed order and leaves the pen red at width 1.
 */
#include "render/tolerance_scheme.h"

#include <string_view>
#include <vector>

#include "render/symbols.h"

namespace {

// text views a string inside the DesignState the builder read, so a Sketch stays valid only while
// those texts are unchanged.
struct Placed_Text {
  int x, y;
  std::string_view text;
};

struct Segment {
  int x1, y1, x2, y2;
};

// One sketch: texts first, then the yellow zones (outlined with the pen as it
// is, white after the clear), then the black edges at width 2, then the two
// red level lines at width 1.
struct Sketch {
  std::vector<Placed_Text> texts;
  std::vector<Segment> zones;
  std::vector<Segment> edges;
  std::vector<Segment> levels;
};

void Draw_Sketch(Surface& surface, const Sketch& sketch) {
  for (const Placed_Text& t : sketch.texts) surface.TextOut(t.x, t.y, t.text);
  surface.Brush.Color = Colour_Yellow;
  for (const Segment& z : sketch.zones) surface.Rectangle(z.x1, z.y1, z.x2, z.y2);
  surface.Pen.Color = Colour_Black;
  for (const Segment& e : sketch.edges) surface.Line(e.x1, e.y1, e.x2, e.y2);
  surface.Pen.Width = 1;
  surface.Pen.Color = Colour_Red;
  for (const Segment& l : sketch.levels) surface.Line(l.x1, l.y1, l.x2, l.y2);
}

// Converts the byte count to int so that 120 - 7 * Len stays signed and goes negative for a long
// text instead of wrapping as an unsigned size.
int Len(const std::string& text) { return static_cast<int>(text.size()); }

// Texts with a 7-pixel-per-byte term end at a fixed x; the band-stop f3 and f4
// move left by only 2 per byte.

Sketch Low_Pass(const DesignState& s) {
  // With F1_Text "1.00" (4 bytes), f1 starts at 120 - 28 = 92 and so ends near x 120, where f2
  // begins; B_Max sits beside the level line at y 20 and B_Min beside the one at y 80.
  return {{{10, 5, s.B_Max_Text}, {120 - 7 * Len(s.F1_Text), 100, s.F1_Text}, {120, 80, s.F2_Text},
           {220, 65, s.B_Min_Text}},
          {{60, 20, 110, 100}, {130, 10, 210, 80}},
          {{60, 20, 110, 20}, {110, 20, 110, 100}, {130, 10, 130, 80}, {130, 80, 210, 80}},
          {{10, 20, 60, 20}, {210, 80, 260, 80}}};
}

Sketch High_Pass(const DesignState& s) {
  return {{{10, 65, s.B_Min_Text}, {120 - 7 * Len(s.F1_Text), 80, s.F1_Text}, {120, 100, s.F2_Text},
           {220, 25, s.B_Max_Text}},
          {{50, 80, 110, 20}, {130, 40, 210, 100}},
          {{50, 80, 110, 80}, {110, 20, 110, 80}, {130, 40, 130, 100}, {130, 40, 210, 40}},
          {{10, 80, 50, 80}, {210, 40, 260, 40}}};
}

// f1 and f2 are right-aligned to x 90 and x 110, and f3 and f4 start at x 120 and x 140. The B_Min
// level runs at the left at y 80 and the B_Max level runs at the right at y 40.
Sketch Band_Pass(const DesignState& s) {
  return {{{10, 65, s.B_Min_Text}, {90 - 7 * Len(s.F1_Text), 80, s.F1_Text},
           {110 - 7 * Len(s.F2_Text), 100, s.F2_Text}, {120, 100, s.F3_Text}, {140, 80, s.F4_Text},
           {190, 25, s.B_Max_Text}},
          {{50, 80, 80, 20}, {100, 100, 130, 40}, {150, 80, 190, 20}},
          {{50, 80, 80, 80}, {80, 80, 80, 20}, {100, 100, 100, 40}, {100, 40, 130, 40}, {130, 100, 130, 40},
           {150, 80, 190, 80}, {150, 80, 150, 20}},
          {{10, 80, 50, 80}, {130, 40, 230, 40}}};
}

Sketch Band_Stop(const DesignState& s) {
  return {{{10, 5, s.B_Max_Text}, {90 - 7 * Len(s.F1_Text), 80, s.F1_Text},
           {110 - 7 * Len(s.F2_Text), 100, s.F2_Text}, {130 - 2 * Len(s.F3_Text), 100, s.F3_Text},
           {150 - 2 * Len(s.F4_Text), 80, s.F4_Text}, {200, 90, s.B_Min_Text}},
          {{50, 20, 80, 80}, {100, 100, 130, 40}, {150, 80, 190, 20}},
          {{50, 20, 80, 20}, {80, 20, 80, 80}, {100, 40, 100, 100}, {100, 100, 130, 100}, {130, 100, 130, 40},
           {150, 20, 190, 20}, {150, 80, 150, 20}},
          {{10, 20, 50, 20}, {130, 100, 195, 100}}};
}

}  // namespace

Scheme_Controls Draw_Tolerance_Scheme(Surface& surface, DesignState& state, const Option_States& buttons) {
  Read_Options(state, buttons);

  Scheme_Controls controls;
  controls.Label_OhmZdr_Caption = "\xCE\xA9";  // U+03A9
  controls.Label_OhmZat_Caption = "\xCE\xA9";
  // The f3 and f4 edits are enabled only for a passive band-pass or band-stop design; an active
  // design or a low- or high-pass kind disables both.
  const bool band_edits = buttons.RadioButton_Pas && (buttons.RadioButton_PP || buttons.RadioButton_PZ);
  controls.Edit_f3_Enabled = band_edits;
  controls.Edit_f4_Enabled = band_edits;

  Clear_Image(surface);
  // Width 2 serves the zone outlines and the edges; Draw_Sketch lowers it to 1 only for the red
  // level lines.
  surface.Pen.Width = 2;
  surface.Brush.Color = Colour_White;

  // The buttons themselves choose the sketch, each tested on its own.
  if (buttons.RadioButton_DP) Draw_Sketch(surface, Low_Pass(state));
  if (buttons.RadioButton_HP) Draw_Sketch(surface, High_Pass(state));
  if (buttons.RadioButton_PP) Draw_Sketch(surface, Band_Pass(state));
  if (buttons.RadioButton_PZ) Draw_Sketch(surface, Band_Stop(state));

  surface.TextOut(100, 140, "[ " + state.Freq_Unit + " ]");
  return controls;
}
