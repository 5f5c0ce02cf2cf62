#include "render/active_chains.h"

#include "render/symbols.h"

// A chain of an optional first-order RC section and one to three Sallen-Key
// sections with a +A amplifier each. Element numbers count down from the
// order, op-amp numbers from the section count, so that both end at 1 on
// the right.

namespace {

using Symbol = int (*)(Surface&, int, int, int);

struct Chain_Symbols {
  Symbol series;  // along the rail
  Symbol shunt;   // across: to ground, or from the feedback wire
};

void Draw_Chain(Surface& surface, DesignState& state, const Chain_Symbols& symbols, int sections, int order,
                int x, int y) {
  // The first element starts at x as well; its lead covers the stub.
  surface.Line(x, y, x + 10, y);
  state.Draw_X = x;
  state.Draw_Y = y;
  int k = state.Order;
  int p = state.Sections;
  int m = order;
  int remaining = sections;
  do {
    int& cursor = state.Draw_X;
    if (m == 3 || m == 5) {
      symbols.series(surface, k, cursor, y);
      Draw_Dot(surface, cursor + 50, y);
      const int bottom = symbols.shunt(surface, k, cursor + 50, y);
      Draw_Ground(surface, cursor + 50, bottom);
      cursor += 50;
      k -= 1;
      m -= 1;
    }
    const int feedback = y - 50;
    symbols.series(surface, k, cursor, y);
    Draw_Dot(surface, cursor + 50, y);
    // From the feedback wire down to the rail; the shorter capacitor leaves
    // a gap that a wire closes.
    const int upper_end = symbols.shunt(surface, k, cursor + 50, feedback);
    if (upper_end < y) surface.Line(cursor + 50, upper_end, cursor + 50, y);
    symbols.series(surface, k - 1, cursor + 50, y);
    Draw_Dot(surface, cursor + 100, y);
    const int bottom = symbols.shunt(surface, k - 1, cursor + 100, y);
    Draw_Ground(surface, cursor + 100, bottom);
    const int output = Draw_Op_Amp(surface, p, cursor + 100, y);
    surface.Line(cursor + 50, feedback, output, feedback);
    surface.Line(output, feedback, output, y);
    Draw_Dot(surface, output, y);
    cursor += 160;
    k -= 2;
    p -= 1;
    m -= 2;
    --remaining;
  } while (remaining > 0);
  surface.Line(state.Draw_X, y, state.Draw_X + 20, y);
}

}  // namespace

void Draw_Active_LP(Surface& surface, DesignState& state, int sections, int order, int x, int y) {
  Draw_Chain(surface, state, {Draw_R_Horiz, Draw_C_Vert}, sections, order, x, y);
}

void Draw_Active_HP(Surface& surface, DesignState& state, int sections, int order, int x, int y) {
  Draw_Chain(surface, state, {Draw_C_Horiz, Draw_R_Vert}, sections, order, x, y);
}
