// Circles tangent to three entities, each a circle, a point (a circle of
// radius 0) or a line (methods 12, 13, 15 to 18). For each choice of inner
// or outer tangency the conditions on centre (x, y) and radius r are one
// quadratic (the first circle) and two linear equations (the others taken
// from it, or a line's distance); they are solved exactly and the side
// point chooses the circle whose centre lies nearest to it.
#include <array>
#include <cmath>
#include <vector>

#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_storing.h"
#include "commands/working_plane.h"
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

namespace {

enum class Kind { circle, point, line };

// The order of kinds is the order in which the user is asked and the order the solver sees. The
// first kind must have a centre, a circle or a point, because rowOf and solveCase measure from it;
// a line there would be read as a circle round its first end.
struct Variant {
  int number, message;
  Kind kinds[3];
};

// Lines stand last in each row that has one: setPlane looks for a line at index 2 only, and
// pickLineEntity counts on earlier answers being there to throw away when it is cancelled.
constexpr Variant kVariants[] = {
    {1, 1095, {Kind::circle, Kind::circle, Kind::line}},
    {2, 1096, {Kind::circle, Kind::circle, Kind::circle}},
    {-1, 1097, {Kind::circle, Kind::circle, Kind::point}},
    {11, 1098, {Kind::point, Kind::point, Kind::circle}},
    {12, 1099, {Kind::point, Kind::point, Kind::line}},
    {13, 1100, {Kind::point, Kind::circle, Kind::line}},
};

constexpr int kPicked = 1, kPickPromptBase = 1199, kSameCircleMessage = 195;
constexpr int kEllipseMessage = 56, kSideMessage = 400, kNoSolutionMessage = 90;
constexpr int kPickLinePrompt = 430;
constexpr int kLateVariant = -1;  // its point is asked once the plane is set

// An entity: a circle's centre and start, a point twice, or a line's ends.
struct Entity {
  // The default matters: an entity not asked yet counts as a point, so the search for a circle
  // picked twice passes over it.
  Kind kind = Kind::point;
  int circle = 0;
  double x[2] = {}, y[2] = {}, z[2] = {};
  // Stays 0 for points and lines; the choice of the start point at the end of the command relies
  // on that.
  double r = 0;
};

// The centre and radius of a solution.
struct Solution {
  double x = 0, y = 0, r = 0;
};

// A linear condition p x + q y + u r + w = 0.
struct Row {
  double p = 0, q = 0, u = 0, w = 0;
};

// Subtracting the condition of e from that of the first circle cancels the squares of x, y and r
// and leaves a linear row. With radius 5 at (0, 0) and at (20, 0) and both signs +1 the row is 40
// x - 400 = 0, so the centre lies on x = 10.
Row rowOf(const Entity& first, double s1, const Entity& e, double s) {
  if (e.kind == Kind::line) {
    double a = 0, b = 0, c = 0;
    Line_Equation_2D(e.x[0], e.y[0], e.x[1], e.y[1], a, b, c);
    const double n = std::hypot(a, b);
    // Dividing by the length of the normal turns the left side into a true distance, so it can be
    // set equal to r; the sign s chooses the side of the line.
    return {a / n, b / n, -s, c / n};  // signed distance = s r
  }
  const double x1 = first.x[0], y1 = first.y[0], r1 = s1 * first.r;
  const double xj = e.x[0], yj = e.y[0], rj = s * e.r;
  return {-2 * (x1 - xj), -2 * (y1 - yj), -2 * (r1 - rj),
          (x1 * x1 + y1 * y1 - first.r * first.r) - (xj * xj + yj * yj - e.r * e.r)};
}

// The first circle's condition |X - C1| = |r + s1 R1| met with the rows.
void solveCase(const Entity& first, double s1, const Row& a, const Row& b,
               std::vector<Solution>& out) {
  const double cx = first.x[0], cy = first.y[0], e = s1 * first.r;
  // This is zero when both rows have the same direction, as for three centres in a row or a line
  // at right angles to the join of the two centres.
  const double det = a.p * b.q - a.q * b.p;
  if (std::abs(det) > 1e-12) {
    // x = x0 + xr r, y = y0 + yr r.
    const double x0 = (-a.w * b.q + b.w * a.q) / det, xr = (-a.u * b.q + b.u * a.q) / det;
    const double y0 = (-a.p * b.w + b.p * a.w) / det, yr = (-a.p * b.u + b.p * a.u) / det;
    const double dx = x0 - cx, dy = y0 - cy;
    // Putting x and y as functions of r into (x - cx)^2 + (y - cy)^2 = (r + e)^2 gives qa r^2 + qb
    // r + qc = 0.
    const double qa = xr * xr + yr * yr - 1, qb = 2 * (dx * xr + dy * yr - e),
                 qc = dx * dx + dy * dy - e * e;
    std::vector<double> roots;
    // With qa near 0 the squares of r cancel and one root is left; the quadratic formula would
    // divide by almost nothing.
    if (std::abs(qa) < 1e-12) {
      if (std::abs(qb) > 1e-12) roots.push_back(-qc / qb);
    } else if (const double disc = qb * qb - 4 * qa * qc; disc >= 0) {
      roots.push_back((-qb + std::sqrt(disc)) / (2 * qa));
      roots.push_back((-qb - std::sqrt(disc)) / (2 * qa));
    }
    // Negative radii go in too. Each is the same circle with all three signs reversed, which
    // another of the eight cases finds with a positive radius, so the caller can drop them.
    for (double r : roots) out.push_back({x0 + xr * r, y0 + yr * r, r});
    return;
  }
  // The rows share their direction: a combination without x and y gives r;
  // the other row is then a line that meets the first circle.
  const bool aFlat = std::abs(a.p) + std::abs(a.q) < 1e-12;
  // Dividing by the larger component keeps a zero out of the divisor. For circles of radius 5 at
  // (0, 0) and (20, 0) and the line x = 20, k is 1/40, the flat row gives r = 10 and the centres
  // are (10, 11.18) and (10, -11.18).
  const double k = aFlat ? 0.0 : (std::abs(b.p) > std::abs(b.q) ? b.p / a.p : b.q / a.q);
  const Row flat = aFlat ? a : Row{0, 0, b.u - k * a.u, b.w - k * a.w};
  const Row& line = aFlat ? b : a;
  // Without an r in the flat row the radius is either free or contradictory, and without a
  // direction in the other row there is no line to intersect; this case then adds nothing.
  if (std::abs(flat.u) < 1e-12 || std::abs(line.p) + std::abs(line.q) < 1e-12) return;
  const double r = -flat.w / flat.u;
  const double n = std::hypot(line.p, line.q);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int status = -1;
  Intersect_Line_Circle(cx, cy, std::abs(r + e), line.p / n, line.q / n, (line.u * r + line.w) / n,
                        x1, y1, x2, y2, status);
  if (status != 0) return;
  out.push_back({x1, y1, r});
  out.push_back({x2, y2, r});
}

// Whether the circle touches the entity.
bool touches(const Solution& c, const Entity& e) {
  // The tolerance grows with the radius, as rounding does: about 1e-4 for a radius of 100.
  const double tolerance = 1e-6 * (1 + c.r);
  if (e.kind == Kind::line) {
    double a = 0, b = 0, l = 0, d = 0;
    Line_Equation_2D(e.x[0], e.y[0], e.x[1], e.y[1], a, b, l);
    Distance_Point_Line_2D(a, b, l, c.x, c.y, d);
    return std::abs(std::abs(d) - c.r) < tolerance;
  }
  const double d = std::hypot(c.x - e.x[0], c.y - e.y[0]);
  return std::abs(d - (c.r + e.r)) < tolerance || std::abs(d - std::abs(c.r - e.r)) < tolerance;
}

// All eight sign choices are solved and each result is measured against the entities again, since
// squaring can let in circles that do not touch. The same circle may turn up several times, which
// does no harm when one nearest is kept. On false, best is left as it was.
bool nearestSolution(const std::array<Entity, 3>& e, double sx, double sy, Solution& best) {
  std::vector<Solution> all;
  for (double s1 : {1.0, -1.0}) {
    for (double s2 : {1.0, -1.0}) {
      for (double s3 : {1.0, -1.0}) {
        solveCase(e[0], s1, rowOf(e[0], s1, e[1], s2), rowOf(e[0], s1, e[2], s3), all);
      }
    }
  }
  bool found = false;
  for (const Solution& c : all) {
    // Written as a negated comparison so that a radius that is not a number is dropped as well.
    if (!(c.r > 1e-9) || !touches(c, e[0]) || !touches(c, e[1]) || !touches(c, e[2])) continue;
    if (!found || std::hypot(c.x - sx, c.y - sy) < std::hypot(best.x - sx, best.y - sy)) best = c;
    found = true;
  }
  return found;
}

enum class Step { stop, restart, ready };

// The caller decides what a cancel means: it ends the command for points asked in gather, but
// starts the questions again for the point asked after the plane is set.
Step askPointEntity(Entity& e, Step onCancel) {
  int number = 0, status = 0;
  Get_Point(number, e.x[0], e.y[0], e.z[0], status);
  if (status >= kCancelled) return onCancel;
  if (number <= 0) {
    double x = e.x[0], y = e.y[0];
    Store_Point(x, y, e.z[0], number, yv::circle_store::kPointTolerance);
  }
  e.kind = Kind::point;
  // Both ends are filled because intoPlane transforms and checks two ends whatever the kind.
  e.x[1] = e.x[0], e.y[1] = e.y[0], e.z[1] = e.z[0];
  e.r = 0;
  return Step::ready;
}

Step pickCircleEntity(Entity& e, int j, int circlesAsked, const std::array<Entity, 3>& all) {
  for (;;) {
    // The key carries the prompt number in and the outcome back. Prompts 1200 to 1202 tell the
    // circles apart when several are asked; a single circle passes 0.
    int circle = 0, key = circlesAsked > 1 ? kPickPromptBase + j : 0;
    Pick_Circle(circle, key, 0.0, 0.0, 0.0);
    // Cancelling ends the command at the first entity; later it discards the answers so far and
    // asks from the beginning.
    if (key != kPicked || circle <= 0) return j == 1 ? Step::stop : Step::restart;
    bool twice = false;
    for (const Entity& other : all)
      twice = twice || (other.kind == Kind::circle && other.circle == circle);
    if (twice) {
      Prompt_Message(kSameCircleMessage);
      continue;
    }
    double ratio = 0;
    Get_Circle_Ends_Xyz(circle, ratio, e.x[0], e.y[0], e.z[0], e.x[1], e.y[1], e.z[1], e.r);
    if (ratio != 1.0) {
      Prompt_Message(kEllipseMessage);
      return Step::restart;
    }
    e.kind = Kind::circle;
    e.circle = circle;
    return Step::ready;
  }
}

Step pickLineEntity(Entity& e) {
  Window_Message(kPickLinePrompt);
  int line = 0, status = 0;
  Pick_Line_Ends(line, e.x[0], e.y[0], e.z[0], e.x[1], e.y[1], e.z[1], status);
  if (status >= kCancelled || line == 0) return Step::restart;
  e.kind = Kind::line;
  return Step::ready;
}

Step gather(const Variant& v, std::array<Entity, 3>& e) {
  int circlesAsked = 0;
  for (Kind k : v.kinds) circlesAsked += k == Kind::circle ? 1 : 0;
  for (int j = 0; j < 3; ++j) {
    Step step = Step::ready;
    // The late point matches no branch here: it stays at its defaults, step stays ready, and the
    // command asks for it after setPlane.
    if (v.kinds[j] == Kind::point && v.number != kLateVariant)
      step = askPointEntity(e[j], Step::stop);
    else if (v.kinds[j] == Kind::circle)
      step = pickCircleEntity(e[j], j + 1, circlesAsked, e);
    else if (v.kinds[j] == Kind::line)
      step = pickLineEntity(e[j]);
    if (step != Step::ready) return step;
  }
  return Step::ready;
}

bool setPlane(const Variant& v, std::array<Entity, 3>& e) {
  double p[3][3];
  auto take = [&p](int i, const Entity& en, int end) {
    p[i][0] = en.x[end], p[i][1] = en.y[end], p[i][2] = en.z[end];
  };
  if (v.kinds[2] == Kind::line) {
    take(0, e[0], 0), take(1, e[2], 0), take(2, e[2], 1);
  } else if (v.number == kLateVariant) {
    // Two circles give only two centres, so the start point of the second one serves as the third
    // point of the plane.
    take(0, e[0], 0), take(1, e[1], 0), take(2, e[1], 1);
  } else {
    take(0, e[0], 0), take(1, e[2], 0), take(2, e[1], 0);
  }
  int failed = 0;
  Set_Plane_From_Three_Points(yv::working_plane::kKeepPoints, p[0][0], p[0][1], p[0][2], p[1][0],
                              p[1][1], p[1][2], p[2][0], p[2][1], p[2][2], failed);
  return failed == 0;
}

// Changes e in place, so it may run once for each entity. Testing a circle's start as well as its
// centre catches circles that lean out of the plane. After false e may be half transformed and has
// to be thrown away.
bool intoPlane(Entity& e, double level) {
  for (int end = 0; end < 2; ++end) {
    Apply_Transform_1(e.x[end], e.y[end], e.z[end]);
    if (Check_Equal_Values(e.z[end], level) == 0) return false;
  }
  return true;
}

}  // namespace

void Circle_Three_Entities(int variant, int& defined) {
  defined = 0;
  const Variant* v = nullptr;
  for (const Variant& candidate : kVariants)
    if (candidate.number == variant) v = &candidate;
  if (v == nullptr) return;
  Window_Message(v->message);
  for (;;) {
    // Fresh entities in each round: the last round may have left transformed coordinates and
    // circle numbers that would count as picked twice.
    std::array<Entity, 3> e{};
    const Step step = gather(*v, e);
    if (step == Step::stop) return;
    if (step == Step::restart || !setPlane(*v, e)) continue;
    Circle_Construction_Common.workingPlane = 1;
    // The level comes from copies, because intoPlane still has to transform the first entity
    // itself.
    double level = e[0].z[0], x = e[0].x[0], y = e[0].y[0];
    Apply_Transform_1(x, y, level);
    bool inPlane = true;
    for (int j = 0; j < 3 && inPlane; ++j)
      if (!(v->number == kLateVariant && j == 2)) inPlane = intoPlane(e[j], level);
    if (!inPlane) continue;
    if (v->number == kLateVariant) {
      if (askPointEntity(e[2], Step::restart) != Step::ready || !intoPlane(e[2], level)) continue;
    }
    Point3 s;
    if (!askPoint(kSideMessage, s)) continue;
    Transform_Onto_Level(s.x, s.y, s.z, level);
    Solution c;
    if (!nearestSolution(e, s.x, s.y, c)) {
      Prompt_Message(kNoSolutionMessage);
      continue;
    }
    // The start: where the circle touches the first entity.
    double ux = e[0].x[0] - c.x, uy = e[0].y[0] - c.y;
    const double d = std::hypot(ux, uy);
    if (d > 1e-20) {
      ux /= d, uy /= d;
    } else {
      ux = 1, uy = 0;
    }
    // When the new circle lies inside the first one they touch on the side away from the first
    // centre. For radius 10 at (0, 0) and a new circle of radius 4 at (6, 0), u is (-1, 0), and
    // side -1 gives the start (10, 0).
    const double side = e[0].r > 0 && d < e[0].r - 1e-9 && c.r < e[0].r ? -1.0 : 1.0;
    return defineCircle(c.x, c.y, level, c.x + side * c.r * ux, c.y + side * c.r * uy, level,
                        defined);
  }
}
