#pragma once
// Output areas of the drawing window.

// Selects where drawing goes (1 the drawing area, 10 the saved area ...).
void Select_Output_Area(int area);
// Pen mode and line width (at least 1) of the current output area.
void Set_Area_Pen_Mode(int mode);
void Set_Area_Line_Width(int width);
