#include "base/pending.h"
#include "geometry/level_projection.h"
#include "geometry/local_axes.h"

// Pending: the view direction is taken as the local Z axis (a plan view),
// so the point keeps its local x and y.
void Point_Onto_Level_In_View(double& x, double& y, double& z, double level) {
  YV_PENDING();
  World_To_Local(x, y, z);
  z = level;
}
