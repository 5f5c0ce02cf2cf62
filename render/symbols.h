#pragma once
// Clearing, the no-solution text and the element symbols with their labels.
// Each symbol returns the coordinate where the next element starts.

#include "render/surface.h"

void Clear_Image(Surface& surface);
void Show_No_Solution(Surface& surface);

void Draw_Dot(Surface& surface, int x, int y);
int Draw_L_Horiz(Surface& surface, int n, int x, int y);
int Draw_L_Vert(Surface& surface, int n, int x, int y);
int Draw_C_Horiz(Surface& surface, int n, int x, int y);
int Draw_C_Vert(Surface& surface, int n, int x, int y);
int Draw_R_Horiz(Surface& surface, int n, int x, int y);
int Draw_R_Vert(Surface& surface, int n, int x, int y);
void Draw_Ground(Surface& surface, int x, int y);
int Draw_Op_Amp(Surface& surface, int n, int x, int y);
