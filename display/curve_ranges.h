#pragma once
// The range drawer of curves.

// Draws curves first..last with their filters and culling; status 0 unless
// the user interrupted.
void Draw_Curve_Range(int first, int last, int& status);
