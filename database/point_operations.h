#pragma once
// Points and lines made and moved by the commands, with their undo records.
#include "database/journal.h"  // Journal_Step, the start of an undo step

// The number of a stored point at (x, y, z): |z| under 0.00001 becomes 0;
// a negative tolerance also draws the point.
void Store_Point(double x, double y, double z, int& number, double tolerance);
// number 0 stores a new point (Store_Point) and gives its number; otherwise
// point `number` is moved to (x, y, z) with its undo record (operation 103,
// old and new coordinates) and its entities redrawn.
void Set_Point_Position(double x, double y, double z, int& number, double tolerance);
// A line between points[0] and points[1] with the current pen.
void Add_Line_Current_Pen(const int* points, int word1, int word2);

namespace yv {
inline constexpr int kJournalPointMove = 103;
}  // namespace yv
