// Picking an existing point: a typed point number, the nearest point, or
// the meeting point of two lines at the position, stored as a point.
#include "console/macro_state.h"
#include "base/engine_reset.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/entity_picking.h"
#include "database/nearest_point.h"
#include "database/point_pick_state.h"
#include "database/point_store.h"
#include "graphics/point_wrappers.h"

YV_ENGINE_RECORD(Point_Pick_State_Record, Point_Pick_State);

using namespace yv;

namespace {

constexpr float kPickPointFactor = 2.0f;
constexpr int kNoPointHereMessage = 171, kPointCoordinatesMessage = 613;
// The line search's mode that stores the meeting point of two lines.
constexpr int kMeetingPointStored = 2;

// The meeting point of two lines at the position, stored as a point (0
// when the lines there do not meet); the line search keeps quiet about a
// failure meanwhile.
int meetingPoint(double& x, double& y, double& z) {
  Point_Pick_State.quiet = 1;
  int point = 0;
  Find_Nearest_Line(x, y, z, point, kMeetingPointStored);
  Point_Pick_State.quiet = 0;
  return point > 0 ? point : 0;
}

}  // namespace

void Pick_Point(int& found, double& x, double& y, double& z, int& status) {
  found = 0;
  for (;;) {
    int typed = 0;
    Get_Point(typed, x, y, z, status);
    if (status > pick_loop::kMiddleButton) return;
    if (typed > 0) {
      found = typed;
      Get_Point_Xyz(found, x, y, z);
    } else {
      int point = 0;
      Find_Nearest_Point(x, y, z, point, kPickPointFactor);
      found = point > 0 ? point : meetingPoint(x, y, z);
    }
    if (found > 0) break;
    // A search of a class band has said what it missed.
    if (Pick_Candidate_List.w[0] == 0) Prompt_Message(kNoPointHereMessage);
    Mex_Step_Back(1);
    Erase_Rubber_Band();
  }
  Rubber_Band_From(x, y, z);
  Show_Message_Point(kPointCoordinatesMessage, x, y, z);
}

void Snap_Point_Or_Entity(double& x, double& y, double& z, int& found, double factor) {
  found = 0;
  Find_Nearest_Point(x, y, z, found, static_cast<float>(factor));
  if (found <= 0) found = meetingPoint(x, y, z);
}
