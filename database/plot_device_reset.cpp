/*
 * Returns the shared Plotter_State to its starting values and works out the steps per drawing unit
 * from the drawing scale. It reads steps_per_mm without setting it, so that value must be in place
 * before the call.
 */
#include "database/plot_device_reset.h"

#include "geometry/drawing_scale.h"
#include "output/plotter_state.h"

namespace {
constexpr double kStartPenWidth = 0.25;
constexpr double kNowhere = -10000.0;
// A drawing scale this small would make the plot scale infinite.
constexpr double kSmallestScale = 1e-12;
}  // namespace

void Reset_Plot_Device(int flag) {
  if (flag < 0) return;
  auto& s = Plotter_State;
  s.last_logical_pen = yv::plot::kNoPen;
  s.line_code = 0;
  const double scale = Drawing_Scale_Common.drawingScale;
  // Must precede the division below: scale 50 at 40 steps per mm gives 0.8 steps per unit.
  s.mm_per_unit = scale >= kSmallestScale ? scale : 1.0;
  s.steps_per_unit = s.steps_per_mm / s.mm_per_unit;
  s.pen_width[0] = kStartPenWidth;
  s.last_point[0] = s.last_point[1] = kNowhere;
  s.origin_steps[0] = s.origin_steps[1] = 0;
  s.last_steps[0] = s.last_steps[1] = 0;
  s.near_point[0] = s.near_point[1] = 0.0;
  s.near_valid = 0;
  s.last_kind = 0;
  s.moved = 0;
  s.stroke_counter = 0;
  s.strip_region = 0;
}
