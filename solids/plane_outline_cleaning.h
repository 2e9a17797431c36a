#pragma once
// Joining and cleaning plane outlines: an outline's word list replaced with
// its journal records, near-duplicate points, spikes and points on straight
// runs dropped, new points welded onto older ones, and neighbouring planes
// of one plane joined into one. None of them asks or draws.
#include <vector>

// The point mark: the highest point number when it was set, -1 for none.
// Points above it are the ones a run of KIRN steps has made since.
struct Point_Mark_Record {
  int mark = 0;
};
extern Point_Mark_Record Point_Mark;

// Replaces plane n's outline by words[0..count-1]; count becomes the stored
// outline's word count.
void Replace_Plane_Points(int n, const int* words, int& count);
// flag non-zero: the mark becomes the highest point number; 0 clears it (-1).
void Set_Point_Mark(int flag);
// Moves every older point closer than the tolerance to a point made since
// the mark onto that point, each move journalled.
void Weld_Points_Since_Mark(double tolerance);
// Joins coplanar neighbours over the whole drawing; count = the joins made.
void Merge_Coplanar_Planes(int& count);
// lowestStart non-zero: the cleaned outline starts at its lowest point.
void Clean_Plane_Outline(int n, int lowestStart);
void Clean_All_Plane_Outlines();
// The closed point-word list `words` (outline A) and plane m's outline
// joined along their first shared edge into `joined`; count is the word
// count of words on entry and of joined on return. words keeps the points of
// m inserted into its edges, also when the join fails. failure 1: no edge
// is shared (or an outline holds arc or curve pieces); joined is then empty.
void Union_Adjacent_Outlines(int m, std::vector<int>& words, std::vector<int>& joined, int& count,
                             int& failure);
// 1 when points a and b lie closer than the distance, else 0.
int Points_Closer_Than(int a, int b, double distance);
// Writes plane n's outline points with their coordinates to the trace.
void Dump_Plane_Points(int n);

// The names KIRN programs call.
inline void Mark_Point_Count(int n) { Set_Point_Mark(n); }
inline void Plane_Pass_D(int& result) { Merge_Coplanar_Planes(result); }
