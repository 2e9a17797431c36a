#pragma once
// The plotter output of the drawing primitives.

// Selects the plotter pen (-99 keeps it) and line style.
void Plot_Select_Pen(int& pen, int lineStyle);
// Sends a 2D segment (world coordinates) to the plotter, from the end
// nearer the plotter pen.
void Plot_Line_Nearest(double x1, double y1, double x2, double y2);
