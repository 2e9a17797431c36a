#include "geometry/view_setup.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/pending.h"
#include "geometry/matrices.h"
#include "geometry/view_direction_setup.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "solids/facet_cache.h"

namespace {
// A plan look-at has these diagonal elements within this of 1.
constexpr double kPlanDiagonal = 1e-6;
constexpr double kAlongZ = 1e-4;
}  // namespace

namespace yv {

void finishViewSetup(int n) {
  auto& v = View3D_State;
  const int i = n - 1;
  const auto& t = v.View3D_Eye_Table;
  double* m = v.viewportMatrix[i];
  Build_View_Matrix(t[kEyeX][i], t[kEyeY][i], t[kEyeZ][i], t[kTargetX][i], t[kTargetY][i],
                    t[kTargetZ][i], t[kUpX][i], t[kUpY][i], t[kUpZ][i], m,
                    v.viewportEyeDistance[i]);
  bool plan = true;
  for (int k : {0, 5, 10, 15}) plan = plan && std::fabs(m[k] - 1.0) <= kPlanDiagonal;
  if (plan) v.viewportMode[n] = kViewPlain;
  double inverse[kMatrixWords];
  std::memcpy(inverse, m, sizeof inverse);
  double determinant = 0;
  int error = 0;
  Invert_Matrix(4, inverse, 4, determinant, error);
  if (error == 0) std::memcpy(v.viewportInverse[i], inverse, sizeof inverse);
  v.viewportMode[0] = kNoCurrentViewport;
  if (v.perspective != 0) v.viewportMode[n] = kViewPerspective;
  if (v.viewportMode[n] == kViewParallel && std::fabs(t[kEyeX][i] - t[kTargetX][i]) < kAlongZ &&
      std::fabs(t[kEyeY][i] - t[kTargetY][i]) < kAlongZ && std::fabs(t[kUpZ][i]) < kAlongZ)
    v.viewportMode[n] = kViewAlongZ;
  Select_View(n);
}

}  // namespace yv

void View_3D_Setup(int n, int& status, int code) {
  status = 0;
  Reset_3D_Facet_Cache();
  auto& v = View3D_State;
  v.defaultEyeDistance = Default_Eye_Distance();
  const bool validViewport = n >= 1 && n <= yv::kViewportCount;
  if ((code == yv::kPerspectiveOn || code == yv::kPerspectiveOff) && validViewport) {
    v.perspective = code == yv::kPerspectiveOn ? 1 : 0;
    v.viewportEyeDistance[n - 1] = v.defaultEyeDistance;
    v.viewportMode[n] = yv::kViewParallel;
    yv::finishViewSetup(n);
    return;
  }
  if (n == 0) {
    yv::resetView3D();
    Select_View(0);
    return;
  }
  if (code == yv::kViewDirectionCode) {
    yv::viewDirectionSetup(n, status);
    return;
  }
  // The standard-view list, the eye/target/up and perspective dialogs are
  // not built yet: the command ends as cancelled.
  YV_PENDING();
  status = 1;
}
