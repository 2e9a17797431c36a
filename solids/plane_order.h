#pragma once
// Surface > Adjust: dragging a plane's points, a pipe's radius, and the
// drawing order of planes (planes are drawn in number order, so exchanging
// two planes' numbers changes which covers which).

void Adjust_Plane_Points();
void Change_Pipe_Radius();
void Swap_Plane_Order();
void Plane_To_Top();
// Exchanges planes a and b: records, outlines, point references,
// attributes and the dimensions that refer to either.
// Journalled as one record (620) that undo and redo reverse.
void Swap_Plane_Numbers(int a, int b);
// The name KIRN programs call the exchange by.
inline void Exchange_Plane_Records(int a, int b) { Swap_Plane_Numbers(a, b); }
