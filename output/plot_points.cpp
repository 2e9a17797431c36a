// Points of the plot in plotter steps: mostly relative to the previous
// point, absolute every 300 moves and whenever the pen may have been moved
// behind the plot's back, so that rounding cannot add up; with the
// software rotation of a plot turned by 90 degrees.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/pen_settings.h"
#include "graphics/view_mode.h"
#include "graphics/world_coordinates.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace {

constexpr int kMovesBetweenAbsolute = 300;
constexpr double kSmallestRotation = 1e-40;

Plotter_State_Record& st() { return Plotter_State; }

bool compactDialect() { return st().dialect == 5 || st().dialect == 6; }

// The wrapper that opens an absolute point: ";" line break "PA" in HP-GL,
// " " line break "A " in the letter code.
void openAbsolute() {
  const bool letterCode = st().syntax == 2;
  Plot_Send_Text(letterCode ? " " : ";");
  Plot_Request_Line_Break();
  Plot_Send_Text(letterCode ? "A " : "PA");
  Plot_Send_Int(yv::plot::kNoSteps);
}

// Back to relative points (and into polygon mode when a fill asked for it).
void closeAbsolute() {
  Plotter_State_Record& s = st();
  if (s.syntax == 2) {
    Plot_Send_Text(" R ");
  } else {
    if (s.polygon_wanted != 0) {
      Plot_Send_Text(";PM0;");
      s.polygon_open = 1;
      s.polygon_wanted = 0;
    }
    Plot_Send_Text(";PR");
  }
  Plot_Send_Int(yv::plot::kNoSteps);
}

// A difference of two step positions, kept within the int range (points
// far off the paper are clamped to its ends and may lie further apart).
int stepsBetween(long long to, long long from) {
  return static_cast<int>(std::clamp<long long>(to - from, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void Plot_To_Steps(double x, double y, int& ix, int& iy, double scale) {
  const View_Transform_Record& t = View_Transform;
  const double u0 = (x - t.xOrigin) * scale, v0 = (y - t.yOrigin) * scale;
  if (std::fabs(View_Mode.angle) < kSmallestRotation) {
    ix = Nearest_Int(u0);
    iy = Nearest_Int(v0);
    return;
  }
  // Turned about the view's pivot, as the screen shows it.
  const double cx = Drawing_Area_Geometry.pivotX / t.xScale * scale;
  const double cy = Drawing_Area_Geometry.pivotY / t.yScale * scale;
  const double u = u0 - cx, v = v0 - cy;
  ix = Nearest_Int(u * View_Mode.cosine - v * View_Mode.sine + cx);
  iy = Nearest_Int(u * View_Mode.sine + v * View_Mode.cosine + cy);
}

void Plot_Send_Point(double x, double y, int& mode) {
  Plotter_State_Record& s = st();
  if (mode != -2) {
    s.move_count += std::abs(mode);
    if (mode == 0) {
      Set_Plot_Sheet_Mode(0);
    } else if (s.move_count >= kMovesBetweenAbsolute) {
      Set_Plot_Sheet_Mode(1);
      s.move_count = 0;
    }
  }
  int ix = 0, iy = 0;
  Plot_To_Steps(x, y, ix, iy, s.steps_per_unit);
  ix = stepsBetween(ix, -static_cast<long long>(s.origin_steps[0]));
  iy = stepsBetween(iy, -static_cast<long long>(s.origin_steps[1]));
  if (mode != 0 && mode != -2 && ix == s.last_steps[0] && iy == s.last_steps[1]) {
    mode = 0;
    return;
  }
  // With no position sent yet a relative point has nothing to be relative
  // to: the first point is absolute wherever absolute points are allowed.
  if (s.last_steps[0] == yv::plot::kNoSteps && s.no_abs == 0) s.abs_next = 1;
  if (mode == -1) Plot_Pen_Up_Down(yv::plot::kPenUp);
  const int ax = ix, ay = iy;
  const bool absolute = s.abs_next != 0;
  if (s.rotated != 0 && absolute) {
    ix = stepsBetween(ax, static_cast<long long>(s.rotate_offset[0]) * s.steps_per_mm);
    iy = stepsBetween(ay, static_cast<long long>(s.rotate_offset[1]) * s.steps_per_mm);
  }
  if (!absolute) {
    ix = stepsBetween(ax, s.last_steps[0]);
    iy = stepsBetween(ay, s.last_steps[1]);
  } else if (s.in_arc_command == 0) {
    openAbsolute();
  }
  s.last_steps[0] = ax;
  s.last_steps[1] = ay;
  mode = 1;
  if (compactDialect()) {
    Plot_Compact_Move(ix, iy);
    return;
  }
  if (s.rotated != 0) {
    Plot_Send_Int(-iy);
    Plot_Send_Int(ix);
  } else {
    Plot_Send_Int(ix);
    Plot_Send_Int(iy);
  }
  if (!absolute) return;
  s.abs_next = 0;
  if (s.in_arc_command == 0) closeAbsolute();
}

void Plot_Set_Rotation(int flag) { st().rotated = flag; }

bool Plot_Is_HPGL2() { return st().dialect == 7; }
