/*
 * Grows a view's 2D box, and in some entries the model's 3D box, to take in points or whole
 * blocks. A point that passes the limit tests widens the model box by its own coordinates and the
 * view box by its projected ones, or by plain x and y when no 3D view applies.
 */
#include <algorithm>
#include <cmath>

#include "database/extents.h"
#include "database/records.h"
#include "display/draw_switches.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

using namespace yv;

namespace {
bool beyondLimit(double x, double y, double z) {
  const double limit = modelLimit();
  return std::fabs(x) > limit || std::fabs(y) > limit || std::fabs(z) > limit;
}

bool shownIn3D() { return View3D_State.drawing3D != 0 || View3D_State.currentMode != kViewPlain; }

void widenModel(double x, double y, double z) {
  double m[6];
  getModelExtents(m);
  Extend_Extents_3D(m, x, y, z);
  setModelExtents(m);
}

void widenView(double* view, double x, double y, double z) {
  if (shownIn3D()) {
    double u = 0, v = 0;
    View_Project_Point(x, y, z, u, v);
    Extend_Extents_2D(view, u, v);
  } else {
    Extend_Extents_2D(view, x, y);
  }
}
}  // namespace

void Extend_View_Extents(double* view, double x, double y, double z) {
  if (Draw_Switches.frozen != 0) return;
  if (beyondLimit(x, y, z)) {
    Draw_Switches.outOfLimits = 1;
    return;
  }
  // A point outside the model window widens neither box.
  if (outsideModelWindow(x, y, z)) return;
  widenModel(x, y, z);
  widenView(view, x, y, z);
}

void Extend_View_Only(double* view, double x, double y, double z) {
  if (Draw_Switches.frozen != 0) return;
  if (beyondLimit(x, y, z)) {
    Draw_Switches.outOfLimits = 1;
    return;
  }
  widenView(view, x, y, z);
}

void Extend_View_And_Model(double* view, double x, double y, double z) {
  if (!shownIn3D()) {
    const double limit = modelLimit();
    // In the plain view z is not tested, the model box stays as it is, and a point beyond the
    // limit is dropped without setting outOfLimits.
    if (std::fabs(x) <= limit && std::fabs(y) <= limit) Extend_Extents_2D(view, x, y);
    return;
  }
  if (beyondLimit(x, y, z)) {
    Draw_Switches.outOfLimits = 1;
    return;
  }
  widenModel(x, y, z);
  widenView(view, x, y, z);
}

void Merge_View_Extents(double* view, const double* block) {
  // Tested before the merge, so a block skipped in perspective leaves the model box alone too.
  if (View3D_State.perspective != 0 && block[4] > 0.0) return;
  Merge_Model_Extents(block);
  double range[4];
  View_Box_Extents(block, range);
  // Slots 0 and 2 are maxima, 1 and 3 minima: x 10, 2 merged with 12, 5 gives 12, 2.
  view[0] = std::max(view[0], range[0]);
  view[1] = std::min(view[1], range[1]);
  view[2] = std::max(view[2], range[2]);
  view[3] = std::min(view[3], range[3]);
}
