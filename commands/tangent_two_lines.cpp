// Circles tangent to two lines and a circle or a point (methods 11 and 14):
// the centre lies on the line that halves the angle holding the side point
// (the mid-parallel of parallel lines), where the distance to the circle or
// point equals the radius given by the distance to the lines. Along that
// line the condition is a quadratic, solved exactly; of its roots the side
// point chooses the one nearest its own foot.
#include <cmath>
#include <vector>

#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_fillets.h"
#include "commands/two_line_plane.h"
#include "commands/circle_storing.h"
#include "commands/plane_lines.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"

using namespace yv::add_circle;
using namespace yv::plane_lines;

namespace {

constexpr int kCircleVariant = 1;
constexpr int kCircleMessage = 1190, kPointMessage = 1191, kPickCirclePrompt = 1200;
constexpr int kSideMessage = 400, kNoSolutionMessage = 90, kEllipseMessage = 56;
constexpr int kPicked = 1;

// The entity the circle touches besides the lines: its centre and radius
// in the plane (radius 0 for a point).
struct Target {
  double x = 0, y = 0, r = 0;
};

// The search line: origin O, unit direction u; the radius of the circle
// centred at O + s u is k s + w.
struct Search {
  double ox = 0, oy = 0, ux = 0, uy = 0, k = 0, w = 0;
  bool ray = false;  // only s >= 0 (from the lines' crossing)
};

bool searchLine(const Line2& A, const Line2& B, double sx, double sy, Search& m) {
  double ix = 0, iy = 0;
  int parallel = 0;
  Intersect_Lines_2D(A.a, A.b, A.c, B.a, B.b, B.c, ix, iy, parallel, 0);
  if (parallel != 0) {
    // The mid-parallel, from the middle of the side point's feet on the lines.
    double ax = 0, ay = 0, bx = 0, by = 0;
    footOn(A, sx, sy, ax, ay);
    footOn(B, sx, sy, bx, by);
    m.ox = (ax + bx) / 2, m.oy = (ay + by) / 2;
    m.ux = -A.b, m.uy = A.a;
    const double length = std::hypot(m.ux, m.uy);
    m.ux /= length, m.uy /= length;
    m.w = std::hypot(bx - ax, by - ay) / 2;
    return m.w >= 1e-20;
  }
  double fax = 0, fay = 0, fbx = 0, fby = 0, a = 0, b = 0, c = 0;
  footOn(A, sx, sy, fax, fay);
  footOn(B, sx, sy, fbx, fby);
  if (std::hypot(sx - ix, sy - iy) < 1e-20) return false;
  Angle_Bisector_Line(fax, fay, ix, iy, fbx, fby, a, b, c);
  m.ox = ix, m.oy = iy;
  m.ux = -b, m.uy = a;
  const double length = std::hypot(m.ux, m.uy);
  if (length < 1e-20) return false;
  m.ux /= length, m.uy /= length;
  // Towards the angle that holds the side point.
  if ((sx - ix) * m.ux + (sy - iy) * m.uy < 0) m.ux = -m.ux, m.uy = -m.uy;
  m.k = distanceTo(A, ix + m.ux, iy + m.uy);
  m.ray = true;
  return true;
}

// The parameter of the tangent circle's centre nearest the parameter of the
// side point's foot; false when there is none.
bool solve(const Search& m, const Target& t, double sideS, double& best) {
  const double px = t.x - m.ox, py = t.y - m.oy;
  const double p = px * m.ux + py * m.uy;
  const double h2 = std::max(0.0, px * px + py * py - p * p);
  std::vector<double> roots;
  // |C - target| = radius + e with e = +-R: (s - p)^2 + h^2 = (k s + w + e)^2.
  for (double e : {t.r, -t.r}) {
    const double f = m.w + e;
    const double qa = 1 - m.k * m.k, qb = -2 * (p + m.k * f), qc = p * p + h2 - f * f;
    if (std::abs(qa) < 1e-12) {
      if (std::abs(qb) > 1e-12) roots.push_back(-qc / qb);
      continue;
    }
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) continue;
    roots.push_back((-qb + std::sqrt(disc)) / (2 * qa));
    roots.push_back((-qb - std::sqrt(disc)) / (2 * qa));
  }
  bool found = false;
  for (double s : roots) {
    if (m.ray && s <= 0) continue;
    if (m.k * s + m.w <= 0) continue;
    if (!found || std::abs(s - sideS) < std::abs(best - sideS)) best = s;
    found = true;
  }
  return found;
}

struct Lines_In_Plane {
  int numbers[2] = {0, 0};
  double x[4] = {}, y[4] = {}, z[4] = {};
};

enum class Step { cancelled, restart, ready };

Step linesInPlane(Lines_In_Plane& l) {
  double cx = 0, cy = 0, cz = 0;
  int status = 0;
  Pick_N_Lines(2, l.numbers, l.x, l.y, l.z, cx, cy, cz, status);
  if (status >= kCancelled) return Step::cancelled;
  Set_Two_Line_Plane(l.numbers[0], l.numbers[1], status);
  if (status != 0) return Step::restart;
  Circle_Construction_Common.workingPlane = 1;
  for (int e = 0; e < 4; ++e) Apply_Transform_1(l.x[e], l.y[e], l.z[e]);
  for (int e = 1; e < 4; ++e)
    if (Check_Equal_Values(l.z[e], l.z[0]) == 0) return Step::restart;
  return Step::ready;
}

// The circle (variant 1) or point (variant 2) in the plane at the level.
bool targetInPlane(int variant, double level, Target& t) {
  double x = 0, y = 0, z = 0;
  if (variant == kCircleVariant) {
    int circle = 0, key = kPickCirclePrompt;
    Pick_Circle(circle, key, 0.0, 0.0, 0.0);
    if (key != kPicked || circle <= 0) return false;
    double ratio = 0, sx = 0, sy = 0, sz = 0;
    Get_Circle_Ends_Xyz(circle, ratio, x, y, z, sx, sy, sz, t.r);
    if (ratio != 1.0) {
      Prompt_Message(kEllipseMessage);
      return false;
    }
    Apply_Transform_1(sx, sy, sz);
    if (Check_Equal_Values(sz, level) == 0) return false;
  } else {
    int number = 0, status = 0;
    Get_Point(number, x, y, z, status);
    if (status >= kCancelled) return false;
    if (number <= 0) {
      double px = x, py = y;
      Store_Point(px, py, z, number, yv::circle_store::kPointTolerance);
    }
    t.r = 0;
  }
  Apply_Transform_1(x, y, z);
  if (Check_Equal_Values(z, level) == 0) return false;
  t.x = x, t.y = y;
  return true;
}

}  // namespace

void Circle_Two_Lines_And_Entity(int variant, int& defined) {
  defined = 0;
  Window_Message(variant == kCircleVariant ? kCircleMessage : kPointMessage);
  for (;;) {
    Lines_In_Plane l;
    const Step step = linesInPlane(l);
    if (step == Step::cancelled) return;
    if (step == Step::restart) continue;
    const double level = l.z[0];
    Target target;
    if (!targetInPlane(variant, level, target)) continue;
    Point3 s;
    if (!askPoint(kSideMessage, s)) continue;
    Transform_Onto_Level(s.x, s.y, s.z, level);
    const Line2 A = through(l.x[0], l.y[0], l.x[1], l.y[1]);
    const Line2 B = through(l.x[2], l.y[2], l.x[3], l.y[3]);
    Search m;
    double at = 0;
    if (!searchLine(A, B, s.x, s.y, m) ||
        !solve(m, target, (s.x - m.ox) * m.ux + (s.y - m.oy) * m.uy, at)) {
      Prompt_Message(kNoSolutionMessage);
      continue;
    }
    const double cx = m.ox + at * m.ux, cy = m.oy + at * m.uy;
    double tx = 0, ty = 0;
    footOn(A, cx, cy, tx, ty);
    return defineCircle(cx, cy, level, tx, ty, level, defined);
  }
}
