#pragma once
// The plotter output of the drawing primitives.

// Selects the plotter pen (-99 keeps it) and line style.
void Plot_Select_Pen(int& pen, int lineStyle);
