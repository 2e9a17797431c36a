#pragma once
// Line weights and polyline widths of imported entities as the program's
// line-style codes.

#include "graphics/line_code_widths.h"

// The line-style code of a DWG line weight (hundredths of a millimetre; a
// negative weight, by layer or by block, counts as 25).
int dwg_line_weight_code(int weight);
// Works on the current attributes: the line weight held in the line-style
// code word becomes its line-style code; colour code -99 gives the
// background pen and colour code 0.
void Snap_Line_Weight();
// The line-style code for a width in millimetres; a width below 0.0001
// keeps style.
int Dxf_Width_Style(double width, int style);
