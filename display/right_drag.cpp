// The right drag in the drawing window: the user drags with the right
// button, chooses a view action from the right-drag choice and the action
// is carried out on the dragged points, as the zoom and pan commands would
// do them with the same points given by clicks.
#include "base/engine_reset.h"
#include "display/menu_view_commands.h"
#include "display/message_choice.h"
#include "display/right_drag.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"
#include "display/zoom_pan.h"
#include "display/zoom_points.h"
#include "graphics/input_state.h"
#include "gui/command_path.h"

namespace {

constexpr int kTitleMessage = 4074;
constexpr int kPanMessage = 4075;
constexpr int kZoomMenuCode = 1, kPanCode = 4;

// The right-drag choice, codes 2 to 7: the message shown for it, the zoom
// command's code and the zoom menu's choice (0: none, the pan).
struct Drag_Action_Row {
  int code;
  int message;
  int zoomCode;
  int menuChoice;
};
constexpr Drag_Action_Row kDragActions[] = {
    {2, 1696, kZoomMenuCode, 3},    // Zoom in (box): the dragged box fills the window
    {3, 1697, kZoomMenuCode, 4},    // Zoom out (box): the window shrinks into it
    {4, kPanMessage, kPanCode, 0},  // Pan: the start point moves to the end point
    {5, 1699, kZoomMenuCode, 6},    // Zoom in (factor) about the start point
    {6, 1700, kZoomMenuCode, 7},    // Zoom out (factor) about the start point
    {7, 1694, kZoomMenuCode, 1},    // Zoom to fit
};

// Whether a right drag's action runs (a second drag meanwhile does nothing).
struct Right_Drag_State_Record {
  int running = 0;
};
YV_ENGINE_RECORD(Right_Drag_State_Record, Right_Drag_State);

// The drag's points stand in for the zoom's point input while it runs.
class Drag_Points_Given {
 public:
  Drag_Points_Given(int x0, int y0, int x1, int y1) {
    Drag_Zoom_Points = Drag_Zoom_Points_Record{1,
                                               static_cast<double>(x0),
                                               static_cast<double>(y0),
                                               static_cast<double>(x1),
                                               static_cast<double>(y1),
                                               0};
  }
  ~Drag_Points_Given() { Drag_Zoom_Points = Drag_Zoom_Points_Record{}; }
  Drag_Points_Given(const Drag_Points_Given&) = delete;
  Drag_Points_Given& operator=(const Drag_Points_Given&) = delete;
};

int askDragAction() {
  const int choice = yv::chooseAmongMessages(
      kTitleMessage, {kDragActions[0].message, kDragActions[1].message, kDragActions[2].message,
                      kDragActions[3].message, kDragActions[4].message, kDragActions[5].message});
  return choice == 0 ? 0 : kDragActions[choice - 1].code;
}

}  // namespace

void yv::runRightDragAction(int code, int x0, int y0, int x1, int y1) {
  for (const Drag_Action_Row& row : kDragActions) {
    if (row.code != code) continue;
    const Drag_Points_Given given(x0, y0, x1, y1);
    if (row.menuChoice != 0) yvSetMenuOption(row.menuChoice, 1);
    int zoomCode = row.zoomCode, sub = 0;
    Zoom_Command(zoomCode, sub);
    return;
  }
}

void Right_Drag_Action(int x, int y) {
  const yv::View_Command_Note note("right drag", {x, y});
  Right_Drag_State_Record& st = Right_Drag_State;
  if (st.running != 0) return;
  // A drag that ended where it started is a click: the window enquired at
  // the point, and there is nothing to zoom or pan by.
  const int endX = Input_State.rightDragEndX, endY = Input_State.rightDragEndY;
  if (endX == x && endY == y) return;
  st.running = 1;
  const int code = askDragAction();
  if (code != 0) yv::runRightDragAction(code, x, y, endX, endY);
  st.running = 0;
}
