#pragma once
// The print page around a regeneration and the print progress it reports.

// Starts the print page; status non-zero when it cannot be started.
void begin_print_output(int& status);
void end_print_output();
// Converts the pen widths for the printer.
void Print_Pen_Widths();
// The printing progress step (percent).
void Print_Line_Width(int percent);
