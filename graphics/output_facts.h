#pragma once
// What the drawing settings and the output say about how the drawing is
// drawn, for code outside the kernel that writes it elsewhere (the DXF
// export).

// The printed width in millimetres of line-style code 0 to 31 (0 outside).
double Line_Style_Print_Width(int code);
// 1 while symbol line types are drawn solid (the tools setting).
int Line_Types_Drawn_Solid();
// 1 while the printer is the output.
int Printer_Is_Output();
