// Reading the current 3D view as a whole and keeping one copy of it across a
// drawing load.
#include <algorithm>
#include <iterator>

#include "base/engine_reset.h"
#include "database/pens.h"
#include "display/view_history.h"
#include "geometry/view_records.h"

namespace {

// The one kept copy of Keep_3D_View.
struct Kept_3D_View_Record {
  double matrix[yv::kMatrixWords];
  double eyeDistance;
  double eye[3], target[3], up[3];
  int mode;
  int options[yv::kViewHistoryWords];
  int penMask1, penMask2;
};
YV_ENGINE_RECORD(Kept_3D_View_Record, Kept_3D_View);

}  // namespace

void Get_3D_View(double* matrix, double& eyeDistance, double* eye, double* target, double* up,
                 int& mode, int* options) {
  const auto& s = View3D_State;
  std::copy(std::begin(s.currentMatrix), std::end(s.currentMatrix), matrix);
  eyeDistance = s.currentEyeDistance;
  mode = s.currentMode;
  // Element 0 of viewportMode holds the number of the current viewport; the modes themselves start
  // at element 1. A number out of range reads viewport 1, so 0 gives i = 0.
  const int v = s.viewportMode[0];
  const int i = (v >= 1 && v <= yv::kViewportCount ? v : 1) - 1;
  for (int k = 0; k < 3; ++k) {
    eye[k] = s.View3D_Eye_Table[yv::kEyeX + k][i];
    target[k] = s.View3D_Eye_Table[yv::kTargetX + k][i];
    up[k] = s.View3D_Eye_Table[yv::kUpX + k][i];
  }
  std::copy(std::begin(s.viewportHistoryWords[i]), std::end(s.viewportHistoryWords[i]), options);
}

void Keep_3D_View(int mode) {
  auto& k = Kept_3D_View;
  // Mode 1 stores the view and other values put it back. A second store overwrites the first, so
  // keeps do not nest.
  if (mode == 1) {
    Get_3D_View(k.matrix, k.eyeDistance, k.eye, k.target, k.up, k.mode, k.options);
    Get_Pen_Off_Masks(k.penMask1, k.penMask2);
    return;
  }
  // Set_3D_View writes the working viewport, while the copy was read from the current one, so the
  // two can differ.
  Set_3D_View(k.matrix, k.eyeDistance, k.eye, k.target, k.up, k.mode, k.options);
  Set_Pen_Off_Masks(k.penMask1, k.penMask2);
}
