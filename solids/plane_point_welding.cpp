// The point mark and the welding of points made since it onto older points
// nearby, so that outlines cut apart meet again at the same points.
#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/space_vectors.h"
#include "solids/plane_outline_cleaning.h"

YV_ENGINE_RECORD(Point_Mark_Record, Point_Mark);

void Set_Point_Mark(int flag) {
  Point_Mark.mark = flag != 0 ? Drawing_Counts.highest(yv::kPointClass) : -1;
}

void Weld_Points_Since_Mark(double tolerance) {
  if (Point_Mark.mark < 0) return;
  const int highest = Drawing_Counts.highest(yv::kPointClass);
  // From the first point made after the mark; each move is journalled so
  // that undo puts the older point back.
  for (int i = Point_Mark.mark + 1; i <= highest; ++i) {
    if (Point_Exists(i) != 0) continue;
    double xi = 0, yi = 0, zi = 0;
    Get_Point_Xyz(i, xi, yi, zi);
    for (int j = 1; j < i; ++j) {
      if (Point_Exists(j) != 0) continue;
      double xj = 0, yj = 0, zj = 0;
      Get_Point_Xyz(j, xj, yj, zj);
      if (Distance_3D(xi, yi, zi, xj, yj, zj) >= tolerance) continue;
      if (xi == xj && yi == yj && zi == zj) continue;
      Move_Point_Record(xi, yi, zi, j);
    }
  }
}
