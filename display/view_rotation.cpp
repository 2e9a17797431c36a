// Turning the 2D view of the current viewport, and the View > Rotate command.
#include <algorithm>
#include <iterator>

#include "console/output_areas.h"
#include "console/value_entry.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "geometry/view_records.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kByAngle = 1;
constexpr double kCancelledAngle = -999.0;
constexpr int kAngleCancelled = 8;
constexpr int kPickCancelledFrom = 2, kRedrawBelow = 5;

// Makes the 3D target viewport's own 3D view current again.
void reselect3DView() {
  // Working copies are passed on because Set_3D_View writes into these same viewport tables.
  const auto& s = View3D_State;
  const int v = std::clamp(s.workingViewport, 1, yv::kViewportCount);
  const int i = v - 1;
  double matrix[yv::kMatrixWords], eye[3], target[3], up[3];
  int options[yv::kViewHistoryWords];
  std::copy(std::begin(s.viewportMatrix[i]), std::end(s.viewportMatrix[i]), matrix);
  for (int k = 0; k < 3; ++k) {
    // The eye table holds one row per component and one column per viewport.
    eye[k] = s.View3D_Eye_Table[yv::kEyeX + k][i];
    target[k] = s.View3D_Eye_Table[yv::kTargetX + k][i];
    up[k] = s.View3D_Eye_Table[yv::kUpX + k][i];
  }
  std::copy(std::begin(s.viewportHistoryWords[i]), std::end(s.viewportHistoryWords[i]), options);
  // The mode table is indexed by the viewport number itself, the other tables by that number less
  // one.
  Set_3D_View(matrix, s.viewportEyeDistance[i], eye, target, up, s.viewportMode[v], options);
}

}  // namespace

// Status is written only on cancel; otherwise the caller's value stays, so it must be set
// beforehand.
void Rotate_View(int& status, int mode, double angle) {
  const int window = Viewport_Layout.count >= 2 ? Viewport_Output_State.currentWindow : 1;
  // The step that brings the view back to no rotation is offered; the
  // answer is the step taken.
  double step = -View_Mode.angle;
  if (mode == kByAngle) {
    step = angle;
  } else {
    double sine = 0.0, cosine = 1.0;
    Ask_Angle_Sin_Cos(sine, cosine, step, 0, 0);
  }
  Select_Output_Area(window);
  // A passed-in angle of -999 also counts as cancelled.
  if (step == kCancelledAngle) {
    status = kAngleCancelled;
    return;
  }
  // Pushed after the cancel test, so a cancelled turn adds no history entry, and before the view
  // changes, so the old angle is stored.
  Push_View_History(0);
  reselect3DView();
  double x = 0.0, y = 0.0, scale = 0.0, current = 0.0;
  Get_2D_View(x, y, scale, current);
  // The step is relative: 350 turned by 20 gives 370, stored as 10.
  Set_2D_View(x, y, scale, current + step);
}

void Rotate_View_Command(int& status) {
  Pick_Viewport(status);
  if (status >= kPickCancelledFrom) return;
  Rotate_View(status, 0, 0.0);
  // A cancelled angle gives 8, so nothing is saved or redrawn.
  if (status >= kRedrawBelow) return;
  Save_Viewport_State();
  Limit_To_Current_Viewport(0);
  Redraw_Picture();
  Enable_All_Viewports();
}
