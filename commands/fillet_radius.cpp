/*
 * Resizes picked arcs by moving their centre, start and end points. The command loop picks an arc,
 * refuses unsuitable ones, opens a journal step and redraws; the resize asks for the radius, works
 * out the new positions and stores them. The accepted radius stays in Fillet_Radius as the next
 * default.
 */
#include "commands/fillet_radius.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"

YV_ENGINE_RECORD(Fillet_Radius_Record, Fillet_Radius);

using namespace yv::fillet_radius;

namespace {

constexpr double kSmallest = 1e-12, kLargest = 1e12;
constexpr double kMoveTolerance = 0.01;

struct Vec {
  double x = 0, y = 0, z = 0;
};

Vec pointOf(int n) {
  Vec v;
  Get_Point_Xyz(n, v.x, v.y, v.z);
  return v;
}

double length(const Vec& v) { return std::hypot(v.x, v.y, v.z); }

Vec unit(const Vec& from, const Vec& to) {
  Vec d{to.x - from.x, to.y - from.y, to.z - from.z};
  const double l = length(d);
  // Coinciding points give a zero vector instead of a division by zero.
  if (l > 0.0) d = {d.x / l, d.y / l, d.z / l};
  return d;
}

void moveTo(int n, double x, double y, double z) {
  int number = n;
  Set_Point_Position(x, y, z, number, kMoveTolerance);
}

}  // namespace

void Resize_Polyline_Arc(int start, int centre, int end) {
  double radius = Fillet_Radius.lastRadius;
  int status = 0;
  Ask_Real(kRadiusPrompt, Fillet_Radius.lastRadius, radius, kSmallest, kLargest, status);
  if (status != 0) return;
  Fillet_Radius.lastRadius = radius;
  const Vec c = pointOf(centre), s = pointOf(start), e = pointOf(end);
  const Vec u1 = unit(c, s), u2 = unit(c, e);
  const double d = length({e.x - c.x, e.y - c.y, e.z - c.z});
  // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
  const double half = std::acos(std::clamp(u1.x * u2.x + u1.y * u2.y + u1.z * u2.z, -1.0, 1.0)) / 2;
  Vec b{u1.x + u2.x, u1.y + u2.y, u1.z + u2.z};
  const double lb = length(b);
  // A half circle has no corner to slide towards.
  if (lb < 1e-12 || std::cos(half) < 1e-12) return;
  b = {b.x / lb, b.y / lb, b.z / lb};
  // The tangents at both ends meet d / cos(half) from the centre, and this shift keeps that corner
  // fixed. With centre (0,0), ends (10,0) and (0,10) and radius 4, it is 6 / 0.707 = 8.49: the
  // centre goes to (6,6), the ends to (10,6) and (6,10). A larger radius makes it negative, away
  // from the corner.
  const double shift = (d - radius) / std::cos(half);
  const Vec n{c.x + b.x * shift, c.y + b.y * shift, c.z + b.z * shift};
  moveTo(centre, n.x, n.y, n.z);
  moveTo(start, n.x + radius * u1.x, n.y + radius * u1.y, n.z + radius * u1.z);
  moveTo(end, n.x + radius * u2.x, n.y + radius * u2.y, n.z + radius * u2.z);
}

void Edit_Fillet_Radius_Command() {
  for (;;) {
    Window_Message(kPickPrompt);
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    if (key != yv::pick_loop::kLeftButton || circle <= 0) return;
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 0;
    Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
    // A missing end point, or one equal to the start, leaves no two ends to work from.
    if (ratio != 1.0 || end == start || end == 0) {
      Prompt_Message(kNotAnArcMessage);
      continue;
    }
    // The three moves are one step: one undo gives the old arc back.
    Journal_Step(0);
    Resize_Polyline_Arc(start, centre, end);
    Redraw_Picture();
  }
}
