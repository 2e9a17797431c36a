#include "geometry/view_records.h"

#include "base/engine_reset.h"

namespace {
// Program start: everything zero but the navigation step and the composite
// instance matrix, so that instance points pass unchanged before the first
// reset of the view.
View3D_State_Record startView() {
  View3D_State_Record v{};
  v.stepAngle = 15.0;
  v.compositeInstanceMatrix[0] = 1.0;
  v.compositeInstanceMatrix[5] = 1.0;
  v.compositeInstanceMatrix[10] = 1.0;
  v.compositeInstanceMatrix[15] = 1.0;
  return v;
}
}  // namespace

YV_ENGINE_RECORD(View3D_State_Record, View3D_State, startView());
YV_ENGINE_RECORD(Local_Axes_State_Record, Local_Axes_State);
YV_ENGINE_RECORD(Drawing_Plane_Record, Drawing_Plane);
