#pragma once
// Drawing single entities of the drawing in every viewport, the whole
// picture, and the readers of plane outlines.

// Line n in the current colour.
void Redraw_Line(int n);
// Curve, circle, symbol, plane and dimension n in the given device colour
// (0 the entity's own colour).
void Redraw_Curve(int n, int colour);
// Circle entity n in every viewport that is on; reverse 1 runs from its end
// to its start.
void Redraw_Circle(int n, int reverse);
// The same for one entity: arrival (a point number, 0 none) reverses the arc
// when its end is not that point; keepStyle leaves the pen style as set.
void Draw_Circle_In_Viewports(int n, int reverse, int arrival, int keepStyle);
// Circle entity n in the current output area only (the range drawers).
void Draw_Circle_Entity(int n, int reverse);
// Symbol n in every viewport in the device colour (Set_Pen_Colour; 0 its
// own); the drawer with its draw modes is in display/symbol_entity_drawing.h.
void Draw_Symbol_Entity(int n, int colour);
// Plane n in every viewport that is on: colour -1000 also marks every
// outline point, -999 and below draw in colour 0; status 1 when the user
// interrupted before it was drawn.
void Draw_Plane_Entity(int n, int colour, int& status);
void Redraw_Dimension(int n, int colour);
// Redraws the whole picture unless a redraw is running.
void Redraw_Picture();
// True when |word| is below 350,000,000 (a point reference).
bool Is_Point_Word(int word);
// Chords of the arc about centre c from start s to end e, axis point w
// (points of three reals); sweep in radians, exactly 2 pi a full circle;
// ratio the axis ratio (1.0 a circle). n: the entity whose extents follow
// the chords (0 none; -k stores the chords in block k of Arc_Chord_Table
// instead of drawing them); code the chord code; reverse 1 runs from e to s;
// planeCode modulo 100 zero builds the arc's plane from its points, 90 and
// above keeps the arc out of the display list.
void Draw_Arc_Geometry(int n, double sweep, double ratio, const double* c, const double* s,
                       const double* e, const double* w, int code, int reverse, int planeCode);

namespace yv {
inline constexpr int kPointWordLimit = 350000000;
}  // namespace yv
