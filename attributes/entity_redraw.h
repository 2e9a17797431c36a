#pragma once
// Redrawing one entity by its class number.

// Redraws entity n of class 2 to 7 with its own attributes; other classes
// are left alone.
void Redraw_Entity_By_Class(int cls, int n);
// The same by the kind number the attribute commands use (kind 1, points,
// has nothing to redraw).
void Redraw_Entity_By_Kind(int kind, int number);
