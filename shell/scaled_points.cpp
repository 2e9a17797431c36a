#include "shell/scaled_points.h"

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"

namespace {

template <typename Move>
void movePoints(bool (*moves)(int), Move move) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kPointClass, first, last);
  for (int n = first; n <= last; ++n) {
    if (Point_Exists(n) != 0 || !moves(n)) continue;
    double p[3] = {0, 0, 0};
    Get_Point_Xyz(n, p[0], p[1], p[2]);
    move(p);
    Move_Point_Record(p[0], p[1], p[2], n);
  }
}

}  // namespace

void yv::scalePoints(const double* base, const scaling::Axis_Factors& f, bool (*moves)(int)) {
  const double factors[3] = {f.x, f.y, f.z};
  movePoints(moves, [&](double* p) {
    for (int axis = 0; axis < 3; ++axis)
      if (factors[axis] != 1.0) p[axis] = (p[axis] - base[axis]) * factors[axis] + base[axis];
  });
}

void yv::shearPoints(double baseY, double shear, bool (*moves)(int)) {
  movePoints(moves, [&](double* p) { p[0] += (p[1] - baseY) * shear; });
}
