#include "links/screen_transitions.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "display/viewports.h"
#include "geometry/clocks.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "links/hot_link_mode.h"

namespace {

constexpr int kOffscreen = 10, kDrawingArea = 1, kFirstViewport = 12;

std::int64_t (*g_clock)() = yv::monotonicMilliseconds;
YV_ENGINE_RESET_HOOK([] { g_clock = yv::monotonicMilliseconds; });

// The surface the picture goes to: the drawing area, or with several
// viewports the current viewport (12 at least).
int targetSurface() {
  if (Count_Active_Viewports() < 2) return kDrawingArea;
  return std::max(Get_Output_Area(), kFirstViewport);
}

// One copy of the off-screen picture onto the target's own rectangle.
void copyOffscreen(int op, int target) {
  if (target < 0 || target >= yv::kDeviceViewportCount) return;
  const Viewport_Entry& from = Viewport_Table.entry[kOffscreen];
  const Viewport_Entry& to = Viewport_Table.entry[target];
  const int sx = to.left - from.left;
  const int sy = from.top + from.height - to.height - to.top;
  copy_screen_area(op, to.width, to.height, kOffscreen, sx, sy, target, 0, 0);
}

}  // namespace

std::int64_t yv::transitionMilliseconds() { return g_clock(); }
void yv::useTransitionClock(std::int64_t (*clock)()) {
  g_clock = clock != nullptr ? clock : yv::monotonicMilliseconds;
}

void Show_With_Transition(int mode) {
  flushg();
  int& override = Presentation_State.transitionOverride;
  if (override == yv::transition::kSkipPresentation) {
    override = 0;
    return;
  }
  // Every effect is shown as the plain copy, the picture the effect ends on.
  override = 0;
  if (Device_State.initialised != 0) copyOffscreen(mode, targetSurface());
  flushg();
}

int Transition_Speed(int speed) { return speed == 1 || speed == 2 ? speed : 0; }

void Wait_Until_Elapsed(std::int64_t start, std::int64_t& now, int mode, int delay, int& done) {
  const std::int64_t cap = mode == 1 ? 50 : mode == 2 ? 150 : delay;
  constexpr std::int64_t kPumpStep = 5;  // messages are handled at least this often
  done = 0;
  for (now = g_clock(); now - start < delay; now = g_clock()) {
    int noWait = 1;
    pump_message(noWait);
    const std::int64_t step = std::min({cap, delay - (now - start), kPumpStep});
    if (step > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step));
  }
  done = 1;
}
