// Presenting the off-screen picture (surface 10): the choice of the screen
// transition and the plain copy.
#include "links/screen_transitions.h"

#include <algorithm>
#include <cstdlib>

#include "base/pending.h"
#include "console/output_areas.h"
#include "display/viewports.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/view_mode.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/transition_run_state.h"

namespace {

using namespace yv::transition;

constexpr int kOffscreen = 10, kDrawingArea = 1, kFirstViewport = 12;

// The surface the picture goes to: the drawing area, or with several
// viewports the current viewport (12 at least).
int targetSurface() {
  if (Count_Active_Viewports() < 2) return kDrawingArea;
  return std::max(Get_Output_Area(), kFirstViewport);
}

// One copy of the off-screen picture onto the target's own rectangle.
void copyOffscreen(int op, int target) {
  if (Device_State.initialised == 0) return;
  if (target < 0 || target >= yv::kDeviceViewportCount) return;
  const Viewport_Entry& from = Viewport_Table.entry[kOffscreen];
  const Viewport_Entry& to = Viewport_Table.entry[target];
  const int sx = to.left - from.left;
  const int sy = from.top + from.height - to.height - to.top;
  copy_screen_area(op, to.width, to.height, kOffscreen, sx, sy, target, 0, 0);
}

bool followsOtherThanDrawing(int entity) {
  return entity != 0 && std::abs(entity) < yv::hot_link::kDrawingLinkOffset;
}

}  // namespace

int yv::transition::chooseEffect() {
  Presentation_State_Record& p = Presentation_State;
  int effect = std::max(p.lastLinkTransition, 0);
  bool fromDefault = false;
  if (effect == 0 && p.transitionOverride == 0) {
    effect = p.defaultEffect;
    fromDefault = true;
    // A followed link other than a drawing link grows out of the link.
    if (effect > 0 && followsOtherThanDrawing(Link_Display_Words.entity)) {
      effect = effect / kEffectUnit * kEffectUnit + kZoom;
      fromDefault = false;
    }
  }
  if (p.transitionOverride == kNoTransition || View_Mode.mode == yv::view_mode::kRotated) {
    effect = 0;
    p.transitionOverride = 0;
  } else if (p.transitionOverride == kKeepEffect) {
    p.transitionOverride = 0;
  }
  if (effect % kEffectUnit > kMotions) effect = 0;
  // The drawing's own effect may be drawn from its random list.
  if (fromDefault && effect > 1) effect = -effect;
  if (Redraw_Link_State.transitionsOff != 0) effect = 0;
  return effect;
}

void Show_With_Transition(int mode) {
  flushg();
  int& override = Presentation_State.transitionOverride;
  if (override == kSkipPresentation) {
    override = 0;
    return;
  }
  const int target = targetSurface();
  int effect = 0;
  if (mode == 0 && Count_Active_Viewports() < 2) effect = chooseEffect();
  // An override that did not choose is consumed all the same.
  if (override == kNoTransition || override == kKeepEffect) override = 0;
  int retry = 1;
  if (mode == 0 && effect != 0 && target == kDrawingArea && Device_State.initialised != 0) {
    const Viewport_Entry& area = Viewport_Table.entry[target];
    Run_Transition_Effect(effect, kOffscreen, target, area.width, area.height, retry);
  }
  if (retry != 0) copyOffscreen(mode, target);
  Link_Display_Words.entity = 0;
  flushg();
}

// Pending: entities drawn since the last whole redraw go to the window
// only, not to the off-screen surface, so a copy here (the option dialogs
// and toolbox hiding call it) would take them off the screen. Until the
// off-screen picture is kept with them, the screen stays as it is.
void Show_Offscreen_Image(int /*mode*/) {
  YV_PENDING();
  flushg();
}

int Transition_Speed(int speed) { return speed == 1 || speed == 2 ? speed : 0; }
