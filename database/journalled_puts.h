#pragma once
// Journalled stores of curves, circles, planes and dimensions: each writes
// the undo record of the change, then stores the current record.
//
// Modes: 0 a new entity, 1 restored under its own number (the number is taken
// back), 2 take the before image only (nothing stored while journalling),
// 3 changed, with the before image of mode 2, any other value changed.

void Put_Curve_J(int n, int mode);
void Put_Circle_J(int n, int mode);
void Put_Plane_J(int n, int mode);
void Put_Dimension_J(int n, int mode);

// Registration of a circle with its centre, start, end and axis points, and
// of a dimension with its points (their reference chains).
void Register_Circle_Points(int n);
void Register_Dimension_Points(int n);
