/*
 * Runs the blink as a small state machine driven by Transition_Image_Step. A start or restart
 * marks the link symbols, draws the plain picture and sets the timer; later ticks advance
 * blinkTick and toggle the image. Stopping kills the timer and undoes a swap still showing. The
 * blink state lives in Regeneration_State.
 */
#include "display/link_blink.h"

#include "bridge/timers.h"
#include "console/output_areas.h"
#include "database/edit_permission.h"
#include "database/int_stacks.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "display/view_control.h"
#include "display/view_commands.h"
#include "graphics/device_output.h"

using namespace yv::link_blink;

namespace {

constexpr int kSavedArea = 10, kDrawingArea = 1;
constexpr int kPlainPictureMode = 4;
constexpr int kLinkSymbols = 164;

void stop() {
  Cancel_View_Timer(0);
  Regeneration_State.blinkOn = 0;
}

void restart() {
  Select_Output_Area(kDrawingArea);
  int none = 0;
  Mark_Symbols_Of_Kind(kLinkSymbols, none);
  Start_Link_Blink();
  Regeneration_State.blinkTick = 1;
}

void tick() {
  Regeneration_State_Record& st = Regeneration_State;
  // The count runs from 1 to 19 and wraps: toggles at 7 and 11 leave one picture up for 4 ticks
  // and the other for 15. While blinkOn is 0 it still advances, without toggling.
  const int c = st.blinkTick++;
  if ((c == kHideTick || c == kShowTick) && st.blinkOn == 1) {
    Toggle_Transition_Image();
  } else if (c == kLastTick) {
    st.blinkTick = 1;
  }
}

}  // namespace

void Start_Link_Blink() {
  Regeneration_State_Record& st = Regeneration_State;
  Rubber_Band_Off();
  Select_Output_Area(kSavedArea);
  Clear_Output_Area(yv::area::kWholeWindow);
  st.symbolsOnly = 1;
  const int offscreen = Display_State.offscreenDrawing;
  Display_State.offscreenDrawing = 1;
  // Set aside so that the plain picture is drawn with no overlay kind; push and pop must stay
  // paired.
  Push_Int(st.overlayKind);
  st.overlayKind = 0;
  Regenerate_Display(kPlainPictureMode);
  flushg();
  Pop_Int(st.overlayKind);
  Display_State.offscreenDrawing = offscreen;
  st.symbolsOnly = 0;
  st.blinkReady = 1;
  Resume_Cursor_Echo();
  st.blinkShown = 0;
  int status = 0;
  tmSetTimer(kTimer, kTenths, status);
  // Without ticks nothing would ever toggle: the blinking stays off.
  if (status == kTimerFailed) {
    st.blinkOn = 0;
    Window_Message(kNoTimerMessage);
    return;
  }
  st.blinkOn = 1;
}

void Cancel_View_Timer(int mode) {
  Regeneration_State_Record& st = Regeneration_State;
  tmKillTimer(kTimer);
  // The timer also steps the view control: without it the stepping ends.
  yv::endViewControl();
  // Must come before the flags are cleared, since blinkShown decides whether to toggle back.
  if (mode == 0 && st.blinkShown != 0) Toggle_Transition_Image();
  st.blinkShown = st.blinkReady = st.blinkOn = 0;
}

void Transition_Image_Step(int code) {
  Output_Area_State_Record& out = Output_Area_State;
  const int area = out.requestedArea;
  out.requestedArea = 0;
  switch (code) {
    case kStop:
    case kStopAgain:
    case kStopOther: stop(); break;
    case kRestart: restart(); break;
    case kStart:
      stop();
      flushg();
      Redraw_With_Overlay(1);
      restart();
      break;
    default: tick(); break;
  }
  flushg();
  // The steps above select other areas, so the caller's request is put back last.
  out.requestedArea = area;
}
