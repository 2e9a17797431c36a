#pragma once
// Extents of model boxes in the current view, grown by the pick margin, and
// the tests whether a picked view position falls on a box's projection.
// Model box: x max, x min, y max, y min, z max, z min (empty when x max lies
// below -1e13). View extents: x max, x min, y max, y min; view box adds the
// depth max and min. Results left at -1e19 / 1e20 read as empty.

void View_Box_Extents(const double* box, double* extents);
void View_Box_Extents_3D(const double* box, double* viewBox);
// Also keeps the box's transformed corners for Point_In_View_Box.
void View_Box_Extents_Margin(const double* box, double* extents);
// -1 empty box, 0 the position falls on the box, 1 it does not.
int Point_In_View_Box(const double* box, double x, double y);
// The same test under the name the entity searches use.
int Point_In_View_Extents(const double* box, double u, double v);
// Even-odd rule; polygon: n (x, y) pairs. crossings out; returns 1 inside.
int Point_In_Polygon_2D(const double* polygon, int n, double px, double py, int& crossings);
// 1 when (x, y) lies in the extents grown by the pick margin.
int Point_In_Extents_Margin(double x, double y, const double* extents);

namespace yv {
inline constexpr double kEmptyBoxBelow = static_cast<double>(-1e13f);
inline constexpr double kSearchMaxStart = -1e19;
inline constexpr double kSearchMinStart = 1e20;
}  // namespace yv
