#pragma once
// The attribute questions of one line of a multi-line.

// The pen (0 to 63, -1 when none was chosen), the line-style code and the
// colour and auxiliary codes of the line-type choice; the current attributes
// are put back afterwards.
void Ask_Line_Attributes(int& pen, int& style, int& colour, int& aux);
