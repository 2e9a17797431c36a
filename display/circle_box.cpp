/*
 * Boxes a circle by its radius either side of the centre.
 */
#include "display/circle_box.h"

#include <cmath>

void Circle_Box(double cx, double cy, double r, double* extents, double z) {
  // A negative radius would swap each maximum with its minimum.
  r = std::fabs(r);
  extents[0] = cx + r;
  extents[1] = cx - r;
  extents[2] = cy + r;
  extents[3] = cy - r;
  extents[4] = extents[5] = z;
}
