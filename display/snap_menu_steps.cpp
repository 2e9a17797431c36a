// What a snap-menu code does before the point is read: the point picked
// inside the menu, the grid for one point, and the view steps that run in
// the middle of the command.
#include "console/drawing_settings.h"
#include "console/locator_point.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/nearest_point.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/selection_state.h"
#include "database/work_arrays.h"
#include "display/menu_view_commands.h"
#include "display/snap_menu_parts.h"
#include "graphics/grid_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"
#include "graphics/point_wrappers.h"
#include "solids/plane_modify.h"
#include "solids/plane_modify_state.h"

namespace yv::snap_menu {
namespace {

constexpr int kIndicatePoint = 3434, kPointFound = 3442, kPointRefused = 3441;
constexpr int kNotAPoint = 3669, kUseAnyway = 3670;
constexpr int kPointEchoWidth = 612;
constexpr float kPickWindow = 2.0f;
constexpr int kZoomPan = 4, kZoomPanInViewport = 5, kZoomChoice = 1, kZoomInline = 1;
constexpr int kRecallView = 1;

// The points the command marked, marked again after the view changed.
void markPointsAgain() {
  for (int i = 1; i <= Pen_State.markedPoints; ++i) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(Get_Work_Int_1(i), x, y, z);
    Mark_Point(x, y, z, 0, yv::markers::kCross);
  }
  // The outline through the points an outline edit marked.
  Redraw_Marked_Outline(static_cast<int>(Marked_Outline.points.size()));
}

}  // namespace

bool takeMenuPoint() {
  Prompt_Message(kIndicatePoint);
  double x = 0, y = 0, z = 0;
  int key = 0;
  Get_Point_And_Key(x, y, z, key);
  if (key >= kEnded) return false;
  int found = 0;
  Find_Nearest_Point(x, y, z, found, kPickWindow);
  if (found > 0) {
    Show_Message(kPointFound);
  } else {
    Open_Message_Window();
    Show_Message(kNotAPoint);
    Show_Message_Point(kPointEchoWidth, x, y, z);
    Show_Message_Window();
    const bool accepted = Ask_Yes_No(kUseAnyway, 1) == 1;
    Close_Message_Window();
    if (!accepted) {
      Show_Message(kPointRefused);
      return false;
    }
  }
  yv::keepLastPoint(x, y, z);
  return true;
}

void switchGridForPoint(int code) {
  int mode = code - kGridToggle + 1;
  if (code == kGridToggle) mode = Get_Grid_Mode() > 0 ? -1 : 1;
  Set_Grid_Mode(mode);
}

void runViewStep(int code, int status) {
  const int snapMode = Pen_State.snapMode;
  Pen_State.snapMode = kViewStepMode;
  if (code == kStoredView) {
    int item = kRecallView;
    Stored_Views_Command(item);
  } else if (code == kTurnView) {
    int result = 0;
    Rotate_View_Command(result);
  } else {
    double x = 0, y = 0, z = 0;
    yv::lastPoint(x, y, z);
    int zoom = code == kPan ? (status == kRepeated ? kZoomPanInViewport : kZoomPan) : kZoomChoice;
    int sub = kZoomInline;
    Zoom_Command(zoom, sub);
    yv::keepLastPoint(x, y, z);
    Rubber_Band_From(x, y, z);
  }
  markPointsAgain();
  if (code != kPan) yv::showSelectionFenceAfterRedraw();  // the pan draws the fence itself
  Pen_State.snapMode = snapMode;
  Apply_Text_Style();
}

}  // namespace yv::snap_menu
