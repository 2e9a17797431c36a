// Whether a point lies inside a plane outline held in the shared plane point
// list: the edges a ray from the point towards +x crosses, counted with a
// half-open span in y so that a ray through a vertex is counted once where
// the outline passes through it and twice (or not) at a top or bottom.
#include <cstddef>

#include "display/plane_outlines.h"
#include "display/plane_points.h"

int Point_In_Plane_Outline(int count, double px, double py, int& crossings) {
  crossings = 0;
  const double* xyz = Plane_Points_Common.xyz.data();
  const int rows = count < yv::plane_points::kRows ? count : yv::plane_points::kRows;
  for (int i = 1; i < rows; ++i) {
    const double xi = xyz[3 * static_cast<std::size_t>(i)];
    const double yi = xyz[3 * static_cast<std::size_t>(i) + 1];
    const double xj = xyz[3 * static_cast<std::size_t>(i + 1)];
    const double yj = xyz[3 * static_cast<std::size_t>(i + 1) + 1];
    if (xi < px && xj < px) continue;
    if (yi == yj) continue;
    const bool spans = (yi <= py && py < yj) || (yj <= py && py < yi);
    if (!spans) continue;
    const double x = xi + (xj - xi) / (yj - yi) * (py - yi);
    if (x >= px) ++crossings;
  }
  return crossings % 2 == 1 ? 1 : 0;
}
