/*
 * Switches the global 3D view state to a front view and back.
 */
#include "database/tests/front_view.h"

#include "geometry/view_projection.h"
#include "geometry/view_records.h"

void yv::test::useFrontView() {
  resetView3D();
  View3D_State.currentMode = kViewParallel;
  // By rows, (x, y, z) becomes (x, z, -y): (1, 2, 3) gives (1, 3, -2).
  const double rows[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) View3D_State.currentMatrix[k] = rows[k];
  const double sight[3] = {0, -1, 0};
  for (int k = 0; k < 3; ++k) View3D_State.viewDirection[k] = sight[k];
}

void yv::test::usePlainView() { resetView3D(); }
