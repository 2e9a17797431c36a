// The full redraw after inline view steps, left until the user has rested
// for a second with no window message waiting.
#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_state.h"
#include "console/view_step_marks.h"
#include "display/display_state.h"
#include "graphics/device_primitives.h"
#include "graphics/device_services.h"
#include "graphics/redraw_timing.h"
#include "graphics/wakeup_timer.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_mode.h"

YV_ENGINE_RECORD(Deferred_Redraw_State_Record, Deferred_Redraw_State);

namespace {

constexpr std::int64_t kQuietHundredths = 100;
constexpr int kWakeupMilliseconds = 1000 + 10;  // just past the quiet second

// The redraw with the overlay, without a screen transition. The echo
// marks on the screen (drawn in exclusive-or) are taken away first and
// drawn again after it: left under the new picture, the next move of the
// pointer would draw them a second time at their old place.
void redrawNow(int overlayFlag) {
  Presentation_State_Record& p = Presentation_State;
  const Presentation_State_Record saved = p;
  p.transitionOverride = 0;
  p.lastLinkTransition = 0;
  const bool marksShown = Point_Loop_State.echoRemoved == 0;
  if (marksShown) Take_Echo_Marks_Away();
  // Bitmap pictures left at their old reduction are decoded afresh now.
  Bitmap_Display_Mode_Record& bitmaps = Bitmap_Display_Mode_Word;
  bitmaps.reloadNow = bitmaps.reloadPending;
  bitmaps.reloadPending = 0;
  Redraw_With_Overlay(overlayFlag);
  bitmaps.reloadNow = 0;
  Redraw_View_Step_Marks();
  if (marksShown) Restore_Echo_Marks();
  p = saved;
  Deferred_Redraw_State.redrawPending = 0;
  Deferred_Redraw_State.quietSince = -1;
}

}  // namespace

// Waiting here would block the message loop: the call only looks at the
// monotonic clock and returns; the idle pump calls again after the next
// message, and a one-shot wake-up makes sure that message comes.
void Deferred_Redraw(int mode) {
  Deferred_Redraw_State_Record& s = Deferred_Redraw_State;
  if (s.redrawPending == 0) return;
  if (mode == 1) {
    redrawNow(8);
    return;
  }
  if (input_pending() != 0) {
    s.quietSince = -1;
    return;
  }
  const std::int64_t now = yv::timingHundredths();
  if (s.quietSince < 0) {
    s.quietSince = now;
    start_wakeup_timer(kWakeupMilliseconds);
    return;
  }
  if (now - s.quietSince <= kQuietHundredths) return;
  Output_Area_State.inlineViewStep = 0;
  redrawNow(0);
  flush_output();
}
