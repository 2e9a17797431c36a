/*
 * Times each full redraw in hundredths of a second and judges from the last result whether the
 * next one is quick enough to do at once. redraw_timed stores the duration that redraw_is_fast
 * compares with the limit, and a stored 0 stands for no measurement. The stopwatch reads the same
 * clock but keeps its own start.
 */
#include "graphics/redraw_timing.h"

#include <cmath>

#include "console/output_areas.h"
#include "display/view_commands.h"
#include "geometry/clocks.h"
#include "graphics/device_output.h"
#include "graphics/startup_services.h"
#include "graphics/view_window.h"
#include "graphics/axes_icon.h"

namespace {
std::int64_t monotonicHundredths() { return yv::monotonicMilliseconds() / 10; }

std::int64_t (*g_clock)() = monotonicHundredths;
double g_limitSeconds = 2.0;
int g_lastRedraw = 0;
std::int64_t g_stopwatchStart = 0;
}  // namespace

std::int64_t yv::timingHundredths() { return g_clock(); }
void yv::useTimingClock(std::int64_t (*clock)()) {
  g_clock = clock != nullptr ? clock : monotonicHundredths;
}

void set_auto_redraw_time(double seconds) { g_limitSeconds = seconds; }
void forget_redraw_time() { g_lastRedraw = 0; }
int last_redraw_time() { return g_lastRedraw; }

int redraw_is_fast() {
  // The default limit of 2.0 s becomes 200, so a redraw of 199 hundredths is fast and one of 200
  // is not.
  const auto limit = static_cast<std::int64_t>(std::lround(g_limitSeconds * 100.0));
  return g_lastRedraw < limit ? 1 : 0;
}

void redraw_timed(int& mode) {
  mask_fp_exceptions();
  const int area = Get_Output_Area();
  const std::int64_t start = yv::timingHundredths();
  // During a view step the caller's mode is ignored and 2 is used.
  if (View_Step_Active() != 0) {
    Compute_View_Window();
    Redraw_Display(2);
  } else {
    if (mode != 2) {
      int all = 1;
      Draw_Axes_Icon(all);
      flushg();
    }
    Compute_View_Window();
    Redraw_Display(mode);
  }
  flushg();
  Select_Output_Area(area);
  g_lastRedraw = static_cast<int>(yv::timingHundredths() - start);
}

void Button_Stopwatch(int& start, int& elapsed) {
  const std::int64_t now = yv::timingHundredths();
  if (start == 0) {
    g_stopwatchStart = now;
    elapsed = 0;
    return;
  }
  elapsed = static_cast<int>(now - g_stopwatchStart);
}
