#pragma once
// Point markers drawn in the current viewport.

// Draws one marker of a kind at device (x, y).
void Draw_Point_Marker(int x, int y, int mode, int kind);
