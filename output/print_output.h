#pragma once
// The print page around a regeneration and the print progress it reports.
// The page's framing (begin_print_output, end_print_output) is the display
// device's.
#include "graphics/print_framing.h"

// Converts the widths of the 32 line-style codes to printer pixels, once a
// page (Print_Page_View.penWidths).
void Print_Pen_Widths();
// The printing progress step (percent); a composed drawing counts its
// sub-drawings.
void Print_Line_Width(int percent);
