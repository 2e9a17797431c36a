#pragma once
// Circles, arcs and ellipses written into a symbol definition.

// Writes circle `circle`: its arc parameters when it is elliptic or drawn
// with few segments (and an ellipse's axis point), then the centre and the
// two arc points. Pen and colour of its style and layer words come back;
// failed 1 when a write failed.
void Upkcir(int mode, int circle, int previousPoint, int& pen, int& colour, int& failed);
