#pragma once
// What the whole-drawing plane operations share: which planes they visit,
// an outline as its list of point words, the extents of such a list, and
// the deletion that undo restores.
#include <array>
#include <vector>

namespace yv::plane_scan {

// A plain plane that is shown: not deleted, not on a hidden or frozen
// layer, its pen not off.
bool eligible(int n);
// A plane number in use whose record is not free and that is a plain plane
// (hidden or not): the only planes whose outline words may be rewritten.
bool livePlain(int n);
// The highest plane number taken (scans stop there: planes made on the way
// are not visited).
int highestPlane();
// Plane n's outline words as Get_Plane_Points gives them (1-based entries
// copied from 0); noClose 0 closes the list on its first word.
std::vector<int> outlineWords(int n, int noClose);
// The point words of the outline (the word after a negative point word is
// that piece's arc or curve word, not a point, and is left out); closed.
std::vector<int> pointWords(int n);
// True when the words are all plain point numbers (no arc, curve or jump).
bool plainPoints(const std::vector<int>& words);
// Distinct point numbers of a list.
int distinctPoints(const std::vector<int>& words);

struct Point3 {
  double x = 0, y = 0, z = 0;
};
Point3 pointAt(int p);
double distance(const Point3& a, const Point3& b);

// x min, x max, y min, y max, z min, z max of the listed points.
using Extents = std::array<double, 6>;
Extents extentsOf(const std::vector<int>& words);

// Deletes plane n with its journal record (undo restores it).
void deletePlane(int n);

}  // namespace yv::plane_scan
