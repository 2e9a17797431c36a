#pragma once
// The fill words of a plane made from a hatch or a wipeout: the fill code,
// the pattern and its angle.

// Sets the current plane's words 2 (fill code low, pattern high), 4 (the
// angle in tenths of a degree) and, for a solid fill, 11-12 (1.0): pattern
// -1 solid (fill code the density class of the percentage), 0 to 1000 a
// program hatch pattern (fill code 0), above 1000 a symbol fill (fill code
// the pattern).
void Dxf_Hatch_Style(int pattern, double angle, int percent, int& fill_code);
// The density class (1 to 14) of a fill percentage; 0 when none.
void Dxf_Density_Class(int percent, int& density_class);
