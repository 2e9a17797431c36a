#pragma once
// The table Cut_Planes_By_Intersections works on: the planes taking part,
// each with its plane, its outline points and the cut lines found for it.
#include <vector>

#include "solids/plane_scan.h"

namespace yv::plane_cuts {

struct Cut_Line {
  plane_scan::Point3 from, to;
};

struct Cut_Plane {
  int n = 0;
  plane_scan::Point3 centre;
  double a = 0, b = 0, c = 0, d = 0;  // unit normal and constant
  std::vector<int> words;             // closed list of point words
  plane_scan::Extents box{};
  std::vector<Cut_Line> cuts;  // at most kCutLineLimit
};

struct Cut_Table {
  std::vector<Cut_Plane> planes;
  std::vector<int> small;  // planes below the least area, to be deleted
  double lowest = 0;       // the lowest z of the planes taken
};

// The planes that qualify, and the small ones; false (the table then holds
// more than 300 planes and nothing may change) when too many qualify.
bool collectPlanes(Cut_Table& table);
// Cut lines of every plane of the table; further lines past the limit of a
// plane are refused.
void findCutLines(Cut_Table& table, int mode);
// Cuts the plane along its cut lines, piece after piece.
void splitAlongCuts(const Cut_Plane& plane, int mode);

}  // namespace yv::plane_cuts
