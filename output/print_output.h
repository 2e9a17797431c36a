#pragma once
// The print page around a regeneration and the print progress it reports.
// The page's framing (begin_print_output, end_print_output) is the display
// device's.
#include "graphics/print_framing.h"

// Converts the pen widths for the printer.
void Print_Pen_Widths();
// The printing progress step (percent).
void Print_Line_Width(int percent);
