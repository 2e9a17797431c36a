#pragma once
// Coordinates coded for a symbol definition: hundredths of a grid cell from
// the export's origin, plus one cell.

// Codes the point (x, y) and, for a code of the letter table above 0,
// writes it with that letter; the codes come back in lastX and lastY.
void Convr8(int mode, int code, double x, double y, int& lastX, int& lastY);
