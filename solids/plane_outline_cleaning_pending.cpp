/*
 * Each operation invokes YV_PENDING and touches no outline, point or mark; only the merge writes
 * its output, a count of zero.
 */
#include "base/pending.h"
#include "solids/plane_outline_cleaning.h"

// Pending: outlines are left as they are.
void Replace_Plane_Points(int, const int*, int&) { YV_PENDING(); }
void Set_Point_Mark(int) { YV_PENDING(); }
void Weld_Points_Since_Mark(double) { YV_PENDING(); }
void Merge_Coplanar_Planes(int& count) {
  YV_PENDING();
  count = 0;
}
void Clean_Plane_Outline(int, int) { YV_PENDING(); }
void Clean_All_Plane_Outlines() { YV_PENDING(); }
