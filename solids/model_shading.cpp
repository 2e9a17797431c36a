// The 3D model engine as the model exchange writer uses it: a facet pass
// that fills the facet stores and the per-point normal sums, drawing
// nothing and writing no file.
#include "solids/model_shading.h"

#include <cmath>

#include "solids/facet_pass.h"
#include "solids/facet_stores.h"
#include "solids/model_output.h"

namespace {
constexpr int kStoresOnly = -1, kNoDialog = -2;
}  // namespace

void Shade_And_Output_Model(int mode) {
  if (mode != kStoresOnly) return;
  // With the model output inactive the pass creates the stores after its
  // reset and only collects into them.
  Model_Output_State.active = 0;
  int status = 0;
  Facet_Model_Pass(kNoDialog, 0, status);
}

bool Model_Point_Normal(int p, double& nx, double& ny, double& nz) {
  nx = ny = nz = 0.0;
  if (Point_Normal_Sums.sums == nullptr || p < 1) return false;
  double sum[4] = {0, 0, 0, 0};
  Get_Point_Normal_Sum(p, sum);
  const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
  if (sum[3] <= 0 || length <= 0) return false;
  nx = sum[0] / length;
  ny = sum[1] / length;
  nz = sum[2] / length;
  return true;
}
