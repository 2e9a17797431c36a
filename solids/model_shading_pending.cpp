#include "base/pending.h"
#include "solids/model_shading.h"

// Pending: the 3D model engine is not built yet; it builds no facets and
// keeps no per-point normals.
void Shade_And_Output_Model(int /*mode*/) { YV_PENDING(); }

bool Model_Point_Normal(int /*p*/, double& nx, double& ny, double& nz) {
  YV_PENDING();
  nx = ny = nz = 0.0;
  return false;
}
