#include "database/extents.h"

#include <algorithm>

#include "base/pending.h"

void Extend_Extents_3D(double* extents, double x, double y, double z) {
  YV_PENDING();
  const double p[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    extents[2 * k] = std::max(extents[2 * k], p[k]);
    extents[2 * k + 1] = std::min(extents[2 * k + 1], p[k]);
  }
}
