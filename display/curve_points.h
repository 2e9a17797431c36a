#pragma once
// A curve expanded into the shared list of generated rows
// (Curve_Point_Coords, display/curve_draw_state.h) with the point number of
// each row in Curve_Point_List (0 for generated rows and markers): its
// points in its own plane, break rows where the pen lifts, and arc markers
// each followed by the arc's centre and end.

#include <vector>

// Appends (x, y, z) as row count + 1 with point number 0. An append to 44246
// rows shows messages 181 and 634 (44250) and is still stored; later ones
// are refused with status 1.
void Append_Curve_Point(int& count, double x, double y, double z, int& status);
// Appends curve |n|'s rows after row count and gives the new count and the
// curve's kind. A positive number takes the saved points of a curve that
// has them; a negative one always expands the chain.
void Get_Curve_Points(int n, int& count, int& kind);
// Drops, for the kinds that do not repeat points (0, 1, negative, 6 to 10),
// each point row equal to the point row before it, from row start to count.
void Compact_Curve_Points(int start, int& count, int n);
// The kind of curve |n| (the low half of its kind word); the curve is loaded.
int Curve_Kind(int n);
// True when curve n's points are saved in the scratch store.
bool Curve_Has_Scratch_Points(int n);
// The first count point numbers of the list into numbers[0 .. count - 1].
void Copy_Curve_Point_Numbers(int count, int* numbers);
// The first two point numbers of curve n (0 where there is none).
void Curve_First_Point_Numbers(int n, int& first, int& second);
// The coordinates of the point whose number stands in row `row`.
void Get_Listed_Point_Xyz(int row, double* xyz);

// For a visible curve: sets its transform and gives the absolute first and
// last words of its chain (a missing point ends the walk) and 1 in scratch
// when it keeps generated points in the scratch store. Nothing for a
// hidden curve (all 0).
void Curve_End_Points(int curve, int& first, int& last, int& scratch);

namespace yv {
// The point numbers of curve n's chain in order, up to a missing point.
std::vector<int> curveChainPoints(int n);
// The kinds whose rows are taken in the view without the curve's plane.
bool curveKindWithoutPlane(int kind);
// The kinds whose repeated points are dropped.
bool curveKindCompacted(int kind);
}  // namespace yv
