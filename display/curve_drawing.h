#pragma once
// Drawing one curve and the passes over its rows (Redraw_Curve itself is
// declared with the other entity drawers, display/entity_drawing.h).

// Rows 1 .. count of a curve of the given kind through the curve output
// under the chord tolerance; status 1 when the user interrupted (or a pick
// had already found the curve).
void Draw_Curve_Points(int count, int kind, int& status);
// Redraw_Curve with the status of the drawing: 1 when interrupted.
void Redraw_Curve_Status(int n, int colour, int& status);
// The length of curve n, measured by a pass that draws nothing.
void Curve_Length(int n, double& length);
// Curve n expanded and passed through the output as the caller set
// Curve_Draw_State up (picking, crossings, measuring), drawing nothing of
// its own colour; count and kind of its rows.
void Curve_Silent_Pass(int n, int& count, int& kind);
