/*
 * Asks the dialog for a viewing direction and, on OK, makes it the parallel view of one viewport,
 * with the eye table filled before finishViewSetup runs.
 */
#include "geometry/view_direction_setup.h"

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/view_direction_dialog.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"

namespace yv {

void viewDirectionSetup(int n, int& status) {
  status = 1;
  if (n < 1 || n > kViewportCount) return;
  auto& v = View3D_State;
  // The eye table and matrices count viewports from 0, while viewportMode is indexed by the
  // viewport number itself: viewport 3 uses column 2 but mode entry 3.
  const int i = n - 1;
  double a1 = 0, a2 = 0, a3 = 0;
  int error = 0;
  View_Matrix_To_Angles(v.viewportMatrix[i], a1, a2, a3, error);
  double ex = 0, ey = 0, ez = 1, ux = 0, uy = 1, uz = 0;
  int result = 0;
  View_Direction_Dialog(a1, a2, a3, ex, ey, ez, ux, uy, uz, result);
  if (result != 1) return;
  status = 0;
  v.viewportMode[n] = kViewParallel;
  Normalise_Vector_3D(ex, ey, ez);
  Normalise_Vector_3D(ux, uy, uz);
  const double d = v.defaultEyeDistance;
  auto& t = v.View3D_Eye_Table;
  const double eye[3] = {ex * d, ey * d, ez * d}, up[3] = {ux, uy, uz};
  for (int k = 0; k < 3; ++k) {
    t[kEyeX + k][i] = eye[k];
    t[kTargetX + k][i] = 0;
    t[kUpX + k][i] = up[k];
  }
  finishViewSetup(n);
}

}  // namespace yv
