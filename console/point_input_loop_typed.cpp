// The answers the point-input loop completes itself: a character for the
// snap menu, typed coordinates, and a typed distance from the last point
// towards the pointer.
#include <cmath>

#include "commands/drag_echoes.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_run.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/auto_save.h"
#include "database/pens.h"
#include "display/snap_menu.h"
#include "geometry/view_points.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"
#include "gui/toolbar.h"
#include "console/point_input_loop_state.h"
#include "shell/engine_start.h"

namespace yv::point_loop {

namespace {

constexpr int kMinimumLayout = 4;  // the minimum and full-screen tool-bar layouts
constexpr int kChooseAgain = -66;
constexpr int kTypedPointMode = 24, kTypedDistanceMode = 17;
constexpr int kHandBackFirst = 15, kHandBackSecond = 16;
constexpr int kNoSnapMode = 25;
constexpr int kLastViewStep = 4;
constexpr int kEntitySnapDefaultMessage = 1148, kViewStepMessage = 472;
constexpr int kDistanceMessage = 2785;
constexpr int kCurrentPointDefault = 99;
constexpr double kSmallestAngleStep = 0.01;
constexpr double kLargestDistance = 1e30;

bool layoutTakesKeys() {
  return Is_Slideshow_Running() != 0 || get_toolbar_mode() < kMinimumLayout;
}

// Area, cursor and pick mode back after the menu or the typed answer.
void backToReading(const Loop_Run& r) {
  Select_Output_Area(area::kDrawingArea);
  int mode = r.savedCursorMode;
  set_cursor_mode(mode);
  Output_Area_State.pickMode = r.savedPickMode;
  Resume_Echo_Keeping_Input();
}

Flow typedPoint(Loop_Run& r, const Loop_Form& f, Loop_Answer& a);

Flow snapKey(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  if (get_toolbar_mode() >= kMinimumLayout && Is_Slideshow_Running() == 0) return Flow::kRestart;
  Rubber_Band_Off();
  Output_Area_State.pickMode = 0;
  int code = 0, repeat = r.repeat;
  // The menu's keys are capitals: a letter typed without Shift chooses too.
  Choose_Snap_Mode(code, r.typedUpper, 1, repeat);
  r.repeat = 0;
  if (code == kChooseAgain) {
    backToReading(r);
    r.firstPoll = true;
    return Flow::kRestart;
  }
  Pen_State_Record& p = Pen_State;
  const int m = std::abs(code);
  if (p.defaultSnapMode != 0 && m == 0 && Default_Snap_Active() != 0)
    Prompt_Message(kEntitySnapDefaultMessage);
  p.defaultSnapMode = code < 1 ? m : 0;
  p.snapMode = m > kLastViewStep && m != kNoSnapMode ? m : 0;
  if (m == kTypedPointMode) {
    a.key = kLastPoint;
    return typedPoint(r, f, a);
  }
  if ((m == kHandBackFirst || m == kHandBackSecond) &&
      (p.commandPhase == 2 || p.commandPhase == 4)) {
    a.key = kFirstButton;
    return Flow::kExit;
  }
  backToReading(r);
  Apply_Current_Pen();
  Set_Pen_Colour(0);
  if (m >= 1 && m <= kLastViewStep) Prompt_Message(kViewStepMessage);
  return Flow::kRestart;
}

// The pointer in model coordinates on z = 0.
void pointerNow(double& x, double& y, double& z) {
  int outside = 0;
  read_locator(x, y, outside);
  x = Nearest_Int(x);
  y = Nearest_Int(y);
  z = 0.0;
  Device_To_Model_Point(x, y, z);
}

// The point at the distance from (lx, ly) along the larger of the two
// offsets (y on a tie), with its sign.
void alongDominantAxis(double lx, double ly, double dx, double dy, double d, double& x, double& y) {
  x = lx, y = ly;
  if (std::fabs(dx) > std::fabs(dy))
    x += dx < 0 ? -d : d;
  else
    y += dy < 0 ? -d : d;
}

// The typed distance; false when the answer was cancelled.
bool typedDistance(const Loop_Form& f, Loop_Answer& a) {
  const bool lock = Check_Command_Lock() != 0;
  const bool constraint = Point_Input_State.angleIncrement > kSmallestAngleStep;
  double px = 0, py = 0, pz = 0;
  pointerNow(px, py, pz);
  double& last = Point_Loop_State.lastDistance[f.plain ? 1 : 0];
  double d = last;
  int status = 0;
  Ask_Real(kDistanceMessage, last, d, -kLargestDistance, kLargestDistance, status);
  if (status != 0) return false;
  last = d;
  const double lx = Last_Point_Common.x, ly = Last_Point_Common.y;
  const double dx = px - lx, dy = py - ly, length = std::hypot(dx, dy);
  const bool turned = !constraint && (lock || f.plain);
  // With the pointer on the last point there is no direction: the axis
  // rule gives one.
  if ((!constraint && !turned) || length == 0.0) {
    alongDominantAxis(lx, ly, dx, dy, d, a.x, a.y);
  } else {
    a.x = lx + dx / length * d;
    a.y = ly + dy / length * d;
    if (turned) Snap_Angle_Increment(lx, ly, a.x, a.y, Misc_Options.InlineAngleConstraint, 0.0, 0);
  }
  a.z = 0.0;
  return true;
}

Flow typedPoint(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  if (!layoutTakesKeys()) return Flow::kRestart;
  // While a recording echoes the answers, the macro state pushed around the
  // prompt is taken off for this entry, so the typed line is recorded.
  const bool echo = macroWord(kMacroFileFlag) != 0 && macroRecordingOn();
  bool popped = false;
  MacroInputState before{};
  if (echo && Is_Slideshow_Running() == 0) {
    if (macroWord(kMacroStackDepth) > 0) {
      before = Macro_Input_State;
      Pop_Macro_State();
      popped = true;
    }
    Write_Mex_Point3(0.0, 0.0, 0.0, kLastPoint, 0);
  }
  bool answered = false;
  if (Pen_State.snapMode == kTypedDistanceMode ||
      Point_Input_State.angleIncrement > kSmallestAngleStep || Check_Command_Lock() != 0) {
    answered = typedDistance(f, a);
  } else {
    double x = Last_Point_Common.x, y = Last_Point_Common.y, z = Last_Point_Common.z;
    int mode = kCurrentPointDefault, status = 0;
    Parse_Typed_Point(x, y, z, mode, status);
    answered = status == 0;
    if (answered) a.x = x, a.y = y, a.z = z;
  }
  if (popped) {
    Push_Macro_State();
    Macro_Input_State = before;
  }
  if (!answered) return Flow::kRestart;
  keepLastPoint(a.x, a.y, a.z);
  backToReading(r);
  Pen_State.snapMode = kTypedPointMode;
  a.key = kLastPoint;
  return Flow::kExit;
}

}  // namespace

Flow Snap_Or_Typed_Point(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  return a.key == kTypedCharacter ? snapKey(r, f, a) : typedPoint(r, f, a);
}

}  // namespace yv::point_loop
