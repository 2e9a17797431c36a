// The inline view control: after the user chose a step, every tick of the
// view timer zooms or pans the view by one step at the pointer, through the
// same zooms as the wheel and the inline keys, until a click or a key ends
// it.
#include "display/view_control.h"

#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "bridge/timers.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "display/link_blink.h"
#include "display/message_choice.h"
#include "display/view_command_log.h"
#include "display/view_commands.h"
#include "display/zoom_points.h"
#include "graphics/point_wrappers.h"
#include "graphics/view_window.h"
#include "gui/screen_layout_services.h"
#include "graphics/world_coordinates.h"
#include "shell/engine_start.h"

YV_ENGINE_RECORD(View_Control_State_Record, View_Control_State);

namespace {

using namespace yv::view_control;

constexpr int kTitleMessage = 4076;
constexpr int kZoomInMessage = 1699, kZoomOutMessage = 1700, kPanMessage = 4077;
constexpr int kNoTimerMessage = yv::link_blink::kNoTimerMessage;
constexpr int kZoomInMode = 2, kZoomOutMode = 3;
constexpr int kPanLeft = 11, kPanRight = 12, kPanUp = 13, kPanDown = 14;

int askStep() {
  const int choice =
      yv::chooseAmongMessages(kTitleMessage, {kZoomInMessage, kZoomOutMessage, kPanMessage});
  return choice == 0 ? 0 : kZoomIn + choice - 1;
}

bool knownStep(int step) { return step >= kZoomIn && step <= kPanToPointer; }

// The pan code toward the pointer: along the axis where it is farther from
// the centre of the window; none while it is at the centre.
int panCodeToPointer() {
  double x = 0, y = 0;
  yv::pointerDevice(x, y);
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  const double dx = x - 0.5 * w, dy = y - 0.5 * h;
  if (dx == 0.0 && dy == 0.0) return 0;
  if (std::fabs(dx) >= std::fabs(dy)) return dx < 0 ? kPanLeft : kPanRight;
  return dy > 0 ? kPanUp : kPanDown;
}

void zoomStep(int mode, double factor) {
  const double zoomFactor = Misc_Options.InlineZoomFactor;
  Misc_Options.InlineZoomFactor = std::pow(zoomFactor, factor);
  Zoom_With_Mode(mode);
  Misc_Options.InlineZoomFactor = zoomFactor;
}

void oneStep(const View_Control_State_Record& st) {
  switch (st.step) {
    case kZoomIn: zoomStep(kZoomInMode, st.factor); return;
    case kZoomOut: zoomStep(kZoomOutMode, st.factor); return;
    case kPanToPointer: {
      const int code = panCodeToPointer();
      if (code != 0) Zoom_With_Code(code);
      return;
    }
    default: return;
  }
}

}  // namespace

void yv::endViewControl() {
  View_Control_State.active = 0;
  View_Control_State.step = 0;
}

void View_Control_Command(double& factor, int& mode) {
  const yv::View_Command_Note note("view control", {mode});
  View_Control_State_Record& st = View_Control_State;
  if (st.active != 0) return;
  const int step = mode == kAsk ? askStep() : mode;
  mode = knownStep(step) ? step : 0;
  if (mode == 0) return;
  // A factor of 0 or less would not move the view: one zoom factor a step.
  if (!(factor > 0.0)) factor = 1.0;
  int status = 0;
  tmSetTimer(yv::link_blink::kTimer, kTickTenths, status);
  if (status == yv::link_blink::kTimerFailed) {
    Window_Message(kNoTimerMessage);
    mode = 0;
    return;
  }
  st = View_Control_State_Record{1, step, factor, 0, 0};
  // The view steps while the user looks; a click or a key ends it.
  Prompt_Message(kTitleMessage);
  double x = 0, y = 0, z = 0;
  int key = 0;
  Get_Point_And_Key(x, y, z, key);
  Cancel_View_Timer(1);
  Clear_Prompt_Line();
}

void View_Timer_Tick(int /*code*/) {
  View_Control_State_Record& st = View_Control_State;
  if (st.active == 0 || st.stepRunning != 0) return;
  st.stepRunning = 1;
  oneStep(st);
  ++st.stepsTaken;
  st.stepRunning = 0;
}

int View_Step_Active() { return View_Control_State.stepRunning; }
