// The height of the working plane along the local z axis: points given in a
// plain view land on the plane through the local point (0, 0, height).
#include "console/typed_input.h"
#include "display/view_command.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"

namespace {
constexpr int kHeightMessage = 909;
constexpr double kNoRange = 0.0;
}  // namespace

void Set_Plane_Height() {
  Drawing_Plane_Record& p = Drawing_Plane;
  double height = p.level;
  int status = 0;
  Ask_Real(kHeightMessage, p.level, height, kNoRange, kNoRange, status);
  if (status != 0) return;
  p.level = height;
  double x = 0.0, y = 0.0, z = height;
  Local_To_World(x, y, z);
  p.plane[3] = -(x * p.plane[0] + y * p.plane[1] + z * p.plane[2]);
}
