#pragma once
// The default text height across a drawing load.

// Mode 0 remembers the current default text height; mode 1 adapts it when
// it is still the remembered one and the display factor exceeds 1, from the
// limits window of the drawing read (extents order: x max, x min, y max,
// y min, z max, z min).
void Adapt_Default_Text_Height(int mode, const double* limits);
