#pragma once
// Joining and cleaning plane outlines: an outline's word list replaced with
// its journal records, near-duplicate points, spikes and points on straight
// runs dropped, new points welded onto older ones, and neighbouring planes
// of one plane joined into one. None of them asks or draws.

// Replaces plane n's outline by words[0..count-1]; count becomes the stored
// outline's word count.
void Replace_Plane_Points(int n, const int* words, int& count);
// flag non-zero: the mark becomes the highest point number; 0 clears it (-1).
void Set_Point_Mark(int flag);
void Weld_Points_Since_Mark(double tolerance);
// Joins coplanar neighbours over the whole drawing; count = the joins made.
void Merge_Coplanar_Planes(int& count);
// lowestStart non-zero: the cleaned outline starts at its lowest point.
void Clean_Plane_Outline(int n, int lowestStart);
void Clean_All_Plane_Outlines();
