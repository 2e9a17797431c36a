// Continuous cursor tracking: the drawing window is put in drag mode for the
// wait, so a press and a release come as their own locator codes and no
// press pans the view; moves with the button down are reported one by one.
#include "console/cursor_tracking.h"

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "geometry/view_points.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "graphics/world_coordinates.h"

namespace {

using namespace yv::tracking;

constexpr int kEscape = 27;
constexpr int kLeftPress = yv::kDragPressBase + 1, kLeftRelease = yv::kDragReleaseBase + 1;
constexpr int kOtherPresses[] = {yv::kDragPressBase + 2, yv::kDragPressBase + 4};
constexpr char kCancelKeys[] = {static_cast<char>(kEscape), '!', ']'};

// The stroke being tracked: open once it reported a position and until it
// ends; held by the press and release codes read from the ring (the
// window may have handled input ahead of the events still to be read, so
// the button's present state is not the state at an event).
struct Stroke {
  bool open = false;
  bool held = false;
};
Stroke& stroke() {
  static Stroke s;
  return s;
}
YV_ENGINE_RESET_HOOK([] { stroke() = Stroke{}; });

bool leftHeld() { return Input_State.leftHeld != 0; }

// The model position of the event just taken.
void eventPosition(double& x, double& y, double& z) {
  double px = 0, py = 0;
  int outside = 0;
  read_event_locator(px, py, outside);
  x = Nearest_Int(px), y = Nearest_Int(py), z = 0.0;
  Device_To_Model_Point(x, y, z);
}

// The next answer of a playing macro; false when the user answers.
bool macroPosition(int& status, double& x, double& y, double& z) {
  if (yv::macroWord(yv::kMacroPlaying) == 0) return false;
  int kind = 0, flag = 0, end = 0;
  Read_Mex_Point3(kind, flag, x, y, z, end);
  if (end != 0) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    return false;
  }
  if (kind == yv::kMacroQuestionKind) return false;
  status = kind;
  return true;
}

bool cancelKeyTyped() {
  for (;;) {
    char c = 0;
    read_key(c);
    if (c == 0) return false;
    for (char k : kCancelKeys)
      if (c == k) return true;
  }
}

// The status of one locator event of the wait; -1 reads on.
int eventStatus(int code) {
  if (code == kLeftPress) {
    stroke().held = true;
    return kHeld;
  }
  if (code == kLeftRelease) {
    stroke().held = false;
    return kReleased;
  }
  for (int other : kOtherPresses)
    if (code == other) return kCancelled;
  if (code == 0 && stroke().held) return kHeld;
  return -1;
}

bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }

int trackInDragMode(double& x, double& y, double& z) {
  // The release was handled outside drag mode and nothing is left to read.
  if (stroke().open && !leftHeld() && ringEmpty()) return kReleased;
  // Still held from the press that gave the point before the stroke.
  if (!stroke().open && leftHeld() && ringEmpty()) stroke().held = true;
  int lastX = Device_State.pointerX, lastY = Device_State.pointerY;
  for (;;) {
    // A key counts once the locator events before it were read.
    if (Input_State.quitSeen != 0 || (ringEmpty() && cancelKeyTyped())) return kCancelled;
    int code = 0;
    wait_locator(code);
    const int status = eventStatus(code);
    if (status < 0) continue;
    // The last event read with the button up by now: its release was
    // handled outside drag mode and gave no release code.
    if (code == 0 && !leftHeld() && ringEmpty()) {
      stroke().held = false;
      if (stroke().open) return kReleased;
      continue;
    }
    // A release before the stroke gave any position ends the click that
    // gave the point before it: the stroke is still to come.
    if (status == kReleased && !stroke().open) continue;
    // A move to the same pixel brings nothing new.
    const bool same = Device_State.pointerX == lastX && Device_State.pointerY == lastY;
    if (code == 0 && same) continue;
    lastX = Device_State.pointerX, lastY = Device_State.pointerY;
    eventPosition(x, y, z);
    return status;
  }
}

int trackContinuous(double& x, double& y, double& z) {
  // No rubber band while sketching: with one on, moves reach no ring.
  Rubber_Band_Off();
  const int wasDragMode = Input_State.dragMode;
  int on = 1;
  set_drag_mode(on);
  const int status = trackInDragMode(x, y, z);
  int restore = wasDragMode;
  set_drag_mode(restore);
  return status;
}

}  // namespace

void Track_Cursor_Position(int& status, double& x, double& y, double& z, int mode) {
  if (macroPosition(status, x, y, z)) {
    stroke().open = status < kReleased;
    return;
  }
  if (mode != kContinuous) {
    double px = 0, py = 0;
    int outside = 0;
    read_locator(px, py, outside);
    x = Nearest_Int(px), y = Nearest_Int(py), z = 0.0;
    Device_To_Model_Point(x, y, z);
    status = leftHeld() ? kHeld : kResting;
    return;
  }
  status = trackContinuous(x, y, z);
  stroke().open = status < kReleased;
  if (!stroke().open) stroke().held = false;
  if (yv::macroRecordingOn() && yv::macroWord(yv::kMacroPlaying) == 0)
    Write_Mex_Point3(x, y, z, status, 0);
}
