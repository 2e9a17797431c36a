#include "shell/scaled_points.h"

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"

namespace {

// The stored extents of an entity that hangs on a moved point no longer
// hold: they are found again when it is next drawn, so that neither the
// display nor the selection goes by the old ones.
template <typename Load, typename Put, typename Area>
void forgetExtents(Load load, Put put, Area& area, int n, int word) {
  load(n);
  area.rec.resetExtents(word);
  put(n);
}

void forgetExtentsOnPoint(int p) {
  for (int w : yv::chainWords(p)) {
    int cls = 0, n = 0;
    if (w <= 0) continue;
    yv::decodeEntityWord(w, cls, n);
    switch (cls) {
      case yv::kCurveClass:
        forgetExtents(Load_Curve, Put_Curve, Current.curve, n, yv::curve::kExtents);
        break;
      case yv::kCircleClass:
        forgetExtents(Load_Circle, Put_Circle, Current.circle, n, yv::circle::kExtents);
        break;
      case yv::kPlaneClass:
        forgetExtents(Load_Plane, Put_Plane, Current.plane, n, yv::plane::kExtents);
        break;
      case yv::kDimensionClass:
        forgetExtents(Load_Dimension, Put_Dimension, Current.dimension, n, yv::dimension::kExtents);
        break;
      default: break;  // lines keep no extents; symbols are changed themselves
    }
  }
}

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
    forgetExtentsOnPoint(n);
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
