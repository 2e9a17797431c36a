#include "display/arc_plot_hook.h"

#include <cmath>

#include "display/arc_modes.h"
#include "display/draw_switches.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "geometry/view_projection.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
// Relative tolerance for the arc's image being a true ellipse in the plane.
constexpr double kSquareness = 1e-9;
constexpr double kFlat = 1e-9;

struct Vec {
  double x, y, z;
};

// A point of the arc's plane in the drawing, as the chords would reach it.
Vec drawn(double x, double y, double z) {
  Apply_Transform_2(x, y, z);
  Vec v{0.0, 0.0, z};
  View_Project_Point(x, y, z, v.x, v.y);
  return v;
}

bool plainArcOnPlot(int entity, const Plane_Arc& arc) {
  return Pen_Moves_State.diversion > 0 && Plotter_State.no_native_arcs == 0 && entity >= 0 &&
         Arc_Modes.pointStoring == 0 && Arc_Modes.fenceMode == 0 && arc.radiusChange == 0.0 &&
         Pen_State.colourCode <= 0 && Pen_Moves_State.captureFlag == 0 &&
         Draw_Switches.entityVisible != 0 && View_Window_State.areaKind == yv::area_kind::kNone &&
         Viewport_Layout.count < 2 && Any_View_Is_3D(0) == 0;
}
}  // namespace

bool Plot_Arc_If_Native(int entity, const Plane_Arc& arc) {
  if (!plainArcOnPlot(entity, arc)) return false;
  // The images of the centre and of the ends of both semi-axes.
  const Vec c = drawn(arc.cx, arc.cy, arc.z);
  const Vec pa = drawn(arc.cx + arc.a * arc.axisCosine, arc.cy + arc.a * arc.axisSine, arc.z);
  const Vec pb = drawn(arc.cx - arc.b * arc.axisSine, arc.cy + arc.b * arc.axisCosine, arc.z);
  const Vec u{pa.x - c.x, pa.y - c.y, pa.z - c.z}, v{pb.x - c.x, pb.y - c.y, pb.z - c.z};
  const double r1 = std::hypot(u.x, u.y), r2 = std::hypot(v.x, v.y);
  if (r1 <= 0.0 || r2 <= 0.0) return false;
  const double scale = std::max(r1, r2);
  // Only an arc whose plane lies in the drawing plane keeps its shape.
  if (std::fabs(u.z) > kFlat * scale || std::fabs(v.z) > kFlat * scale) return false;
  if (std::fabs(u.x * v.x + u.y * v.y) > kSquareness * r1 * r2) return false;
  // A mirrored plane runs the arc the other way round.
  const double turn = u.x * v.y - u.y * v.x >= 0.0 ? 1.0 : -1.0;
  const double t0 = turn * arc.t0, sweep = turn * arc.sweep;
  const double axisSin = u.y / r1, axisCos = u.x / r1;
  const double sx = c.x + r1 * std::cos(t0) * axisCos - r2 * std::sin(t0) * axisSin;
  const double sy = c.y + r2 * std::sin(t0) * axisCos + r1 * std::cos(t0) * axisSin;
  Plot_Arc(c.x, c.y, sx, sy, r1, r2, t0, sweep, axisSin, axisCos);
  return true;
}
