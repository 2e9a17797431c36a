#include "base/pending.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"

// Pending: line patterns are not built yet; the move is the plain 3D move.
void Move_To_3D(double x, double y, double z) {
  YV_PENDING();
  Move_To_XYZ(x, y, z);
}
