/*
 * Turns console input into a displacement vector or a plane equation. A displacement is either
 * typed, which ends the call at once, or worked out as target minus base, with the selection
 * captured at the base point before the target is asked. Either way the drawing is marked 3D when
 * z changes by more than 0.00001. Points for both uses come through one helper, and a cancelled
 * point ends the call through status.
 */
#include "commands/move_displacement.h"

#include <cmath>

#include "commands/selection_drawing.h"
#include "display/capture_buffer.h"
#include "graphics/pen_moves.h"
#include "database/selection_state.h"

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"

using namespace yv::move_input;

namespace {
constexpr int kTypedBlank = -2;
constexpr int kNothingTyped = -1;
constexpr int kPointCancelled = 3;
constexpr double kFlat = 0.00001;
constexpr double kPointTolerance = -0.01;

bool askPoint(double* p) {
  int number = 0, status = 0;
  Get_Point(number, p[0], p[1], p[2], status);
  return status < kPointCancelled;
}

// The entities being moved, captured at the base point for the drag to the
// target.
void captureForDrag(const double* base) {
  Set_Capture_Mode(1, base[0], base[1], base[2]);
  // The selection list comes first; the drag drawing is used only when the list is empty.
  if (Selection_State.count >= 1) {
    int result = 0;
    Draw_Selection_List(0, result);
  } else if (Selection_Drag.dragging != 0) {
    Draw_Selected_For_Drag();
  }
  End_Capture();
}
}  // namespace

void Ask_Move_Displacement(double* displacement, double* base, int& typed, int& status, int first) {
  status = 0;
  typed = 0;
  for (int i = 0; i < 3; ++i) displacement[i] = 0.0;
  // A move or copy from an entity report starts where the entity was
  // picked: only the target is asked.
  const bool fromReport = first >= 0 && Current.reportFollowUp == 1;
  if (first == 1 && !fromReport) {
    for (int i = 0; i < 3; ++i) base[i] = 0.0;
    Window_Message(kTypedMessage);
    double x = 0, y = 0, z = 0;
    int mode = kTypedBlank, answer = 0;
    Parse_Typed_Point(x, y, z, mode, answer);
    if (answer == 0) {
      displacement[0] = x, displacement[1] = y, displacement[2] = z;
      typed = 1;
      if (std::fabs(z) > kFlat) Mark_Drawing_3D();
      return;
    }
    // Nothing typed (-1) goes on to picking; any other non-zero answer cancels with the
    // displacement still zero.
    if (answer != kNothingTyped) {
      status = kCancelled;
      return;
    }
  }
  if (fromReport) {
    base[0] = Current.pickX, base[1] = Current.pickY, base[2] = Current.pickZ;
  } else if (first >= 0) {
    Window_Message(kBaseMessage);
    if (!askPoint(base)) {
      status = kCancelled;
      return;
    }
  } else {
    // x and y are used as the caller left them, so base must still hold the earlier base point.
    base[2] = 0.0;
  }
  captureForDrag(base);
  Window_Message(kTargetMessage);
  Show_Message(kTargetLine);
  Rubber_Band_From(base[0], base[1], base[2]);
  double target[3] = {base[0], base[1], base[2]};
  const bool taken = askPoint(target);
  // Cleared before the answer is tested, so a cancelled target resets it too.
  Selection_Drag.reduced = 0;
  if (!taken) {
    status = kCancelled;
    return;
  }
  for (int i = 0; i < 3; ++i) displacement[i] = target[i] - base[i];
  if (std::fabs(displacement[2]) > kFlat) Mark_Drawing_3D();
}

void Ask_Plane_Three_Points(int message, double* plane, int& status) {
  status = 0;
  Window_Message(message);
  for (;;) {
    double p[3][3] = {};
    for (int i = 0; i < 3; ++i) {
      Show_Message_Int(kPlanePointMessage, i + 1);
      if (!askPoint(p[i])) {
        status = 1;
        return;
      }
      int number = 0;
      Store_Point(p[i][0], p[i][1], p[i][2], number, kPointTolerance);
    }
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The length is twice the triangle's area, so coinciding points end up here as well; the
    // division below needs it non-zero.
    if (l < 1e-12) {
      Prompt_Message(kCollinearMessage);
      continue;
    }
    for (int i = 0; i < 3; ++i) plane[i] = n[i] / l;
    // For (0,0,5), (1,0,5), (0,1,5) the normal is (0,0,1) and d is -5; swapping the last two
    // points gives (0,0,-1) and 5.
    plane[3] = -(plane[0] * p[0][0] + plane[1] * p[0][1] + plane[2] * p[0][2]);
    return;
  }
}
