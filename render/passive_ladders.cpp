#include "render/passive_ladders.h"

#include "render/symbols.h"

// Every ladder runs the same frame: the input (Pi: a wire to the first node;
// T: series branch 1), then pairs of a shunt branch and the following series
// branch, and a final shunt branch when the order leaves one. Draw_X is the
// node of the signal line where the next branch starts.

namespace {

using Symbol = int (*)(Surface&, int, int, int);

// Low-pass and high-pass differ only in their symbols.
struct Lp_Hp_Symbols {
  Symbol series;
  Symbol shunt;
};

void Lp_Hp_Shunt(Surface& surface, DesignState& state, const Lp_Hp_Symbols& symbols, int i, int y) {
  const int x = state.Draw_X;
  state.Draw_Y = symbols.shunt(surface, i, x, y);
  surface.Line(x, state.Draw_Y, x, state.Draw_Y + 10);
  state.Draw_Y += 10;
  Draw_Ground(surface, x, state.Draw_Y);
  state.Draw_Y = y;
}

void Draw_Lp_Hp(Surface& surface, DesignState& state, const Lp_Hp_Symbols& symbols, int x, int y) {
  const int n = state.Order;
  state.Draw_Y = y;
  int i = 1;
  if (state.Layout == Layout_T) {
    surface.Line(x, y, x + 10, y);
    symbols.series(surface, 1, x + 10, y);
    surface.Line(x + 60, y, x + 70, y);
    state.Draw_X = x + 70;
    i = 2;
  } else {
    surface.Line(x, y, x + 40, y);
    state.Draw_X = x + 40;
  }
  for (; i < n; i += 2) {
    Draw_Dot(surface, state.Draw_X, y);
    Lp_Hp_Shunt(surface, state, symbols, i, y);
    const int end = symbols.series(surface, i + 1, state.Draw_X, y);
    surface.Line(end, y, end + 10, y);
    state.Draw_X = end + 10;
  }
  if (i == n) {
    Draw_Dot(surface, state.Draw_X, y);
    surface.Line(state.Draw_X, y, state.Draw_X + 30, y);
    Lp_Hp_Shunt(surface, state, symbols, i, y);
  }
}

// Shunt branch of the band-pass ladder: L and C side by side from a 30-px
// crossbar, each to its own ground.
void Bp_Shunt(Surface& surface, DesignState& state, int i, int y) {
  const int x = state.Draw_X;
  Draw_Dot(surface, x, y);
  surface.Line(x, y, x, y + 30);
  surface.Line(x - 15, y + 30, x + 15, y + 30);
  const int l_end = Draw_L_Vert(surface, i, x - 15, y + 30);
  Draw_Dot(surface, x, y + 30);
  surface.Line(x + 15, y + 30, x + 15, y + 35);
  state.Draw_Y = Draw_C_Vert(surface, i, x + 15, y + 35);
  surface.Line(x + 15, state.Draw_Y, x + 15, l_end);
  Draw_Ground(surface, x - 15, l_end);
  Draw_Ground(surface, x + 15, l_end);
  state.Draw_Y = y;
}

// Series branch of the band-pass ladder: the capacitor starts on the
// inductor's output lead, 10 px before its end.
void Bp_Series(Surface& surface, DesignState& state, int i, int y) {
  Draw_L_Horiz(surface, i, state.Draw_X, y);
  Draw_C_Horiz(surface, i, state.Draw_X + 40, y);
  state.Draw_X += 80;
}

// Series branch of the band-stop ladder: L on the upper line 20 px above,
// C in the signal line, joined by vertical wires at both nodes. The lower
// wire runs on 10 px past the new node, to where the next capacitor begins.
// This is the part from the branch's input node at x + 10 on; the T input
// reaches that node from below instead of along the upper line.
void Bs_Series_From_Node(Surface& surface, DesignState& state, int i, int y, bool upper_line_goes_on) {
  const int x = state.Draw_X;
  const int top = y - 20;
  Draw_L_Horiz(surface, i, x + 10, top);
  Draw_C_Horiz(surface, i, x + 10, y);
  surface.Line(x + 60, top, x + 70, top);
  surface.Line(x + 60, y, x + 80, y);
  surface.Line(x + 70, top, x + 70, y);
  if (upper_line_goes_on) Draw_Dot(surface, x + 70, top);
  state.Draw_X = x + 70;
}

void Bs_Series(Surface& surface, DesignState& state, int i, int y, bool upper_line_goes_on) {
  surface.Line(state.Draw_X, y - 20, state.Draw_X + 10, y - 20);
  Bs_Series_From_Node(surface, state, i, y, upper_line_goes_on);
}

// Shunt branch of the band-stop ladder: L above C in series to one ground;
// the capacitor starts on the inductor's lower lead, 10 px before its end.
void Bs_Shunt_Elements(Surface& surface, DesignState& state, int i, int y) {
  const int x = state.Draw_X;
  state.Draw_Y = Draw_L_Vert(surface, i, x, y);
  state.Draw_Y = Draw_C_Vert(surface, i, x, state.Draw_Y - 10);
  Draw_Ground(surface, x, state.Draw_Y);
  state.Draw_Y = y;
}

}  // namespace

void Draw_Passive_LP(Surface& surface, DesignState& state, int x, int y) {
  Draw_Lp_Hp(surface, state, {Draw_L_Horiz, Draw_C_Vert}, x, y);
}

void Draw_Passive_HP(Surface& surface, DesignState& state, int x, int y) {
  Draw_Lp_Hp(surface, state, {Draw_C_Horiz, Draw_L_Vert}, x, y);
}

void Draw_Passive_BP(Surface& surface, DesignState& state, int x, int y) {
  const int n = state.Order;
  state.Draw_Y = y;
  int i = 1;
  if (state.Layout == Layout_T) {
    state.Draw_X = x;
    Bp_Series(surface, state, 1, y);
    i = 2;
  } else {
    surface.Line(x, y, x + 40, y);
    state.Draw_X = x + 40;
  }
  for (; i < n; i += 2) {
    Bp_Shunt(surface, state, i, y);
    Bp_Series(surface, state, i + 1, y);
  }
  if (i == n) {
    Bp_Shunt(surface, state, i, y);
    surface.Line(state.Draw_X, y, state.Draw_X + 40, y);
  }
}

void Draw_Passive_BS(Surface& surface, DesignState& state, int x, int y) {
  const int n = state.Order;
  state.Draw_Y = y;
  int i = 1;
  if (state.Layout == Layout_T) {
    // Series branch 1 with its own input node at x + 10 instead of an
    // upper wire coming from the left.
    surface.Line(x, y, x + 10, y);
    Draw_Dot(surface, x + 10, y);
    surface.Line(x + 10, y - 20, x + 10, y);
    state.Draw_X = x;
    Bs_Series_From_Node(surface, state, 1, y, n > 2);
    i = 2;
  } else {
    // Reaches 10 px past the first node, to where the first series C begins.
    surface.Line(x, y, x + 50, y);
    state.Draw_X = x + 40;
  }
  for (; i < n; i += 2) {
    Draw_Dot(surface, state.Draw_X, y);
    surface.Line(state.Draw_X, y, state.Draw_X, y - 20);
    Bs_Shunt_Elements(surface, state, i, y);
    // The upper line goes on only when a further series branch follows.
    Bs_Series(surface, state, i + 1, y, i + 2 < n);
  }
  if (i == n) {
    // The preceding series branch has drawn the wire up at this node.
    Draw_Dot(surface, state.Draw_X, y);
    surface.Line(state.Draw_X, y, state.Draw_X + 30, y);
    Bs_Shunt_Elements(surface, state, i, y);
  } else {
    Draw_Dot(surface, state.Draw_X, y);
  }
}
