// Fillet arcs of a given radius touching two circles, a circle and a point,
// a circle and a line, or a line and a point, on the side the user shows. A
// point counts as a circle of radius 0. The elements themselves stay.
#include <cmath>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/circle_storing.h"
#include "commands/construction_tools.h"
#include "commands/working_plane.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "graphics/point_wrappers.h"

// The radius for circle pairs and the one for lines are remembered in separate fields.
YV_ENGINE_RECORD(Circle_Fillet_Options_Record, Circle_Fillet_Options);

using namespace yv::circle_fillet;

namespace {

constexpr double kSmallest = 1e-6, kLargest = 1e12;
constexpr double kRatioSlack = 0.0001;
constexpr double kPointTolerance = -0.01;
// Stands in for both coordinates of a candidate centre that does not exist. It lies so far off
// that a real candidate wins the nearest-point search.
constexpr double kMarker = -1e19;
constexpr int kEnded = 3;
constexpr int kCircleCircle = 1;

// One side of a fillet. A radius of 0 marks a point element, and its point number stays 0 for a
// typed position until storeOwnPoint stores it.
struct Element {
  double cx = 0, cy = 0, cz = 0;  // centre (the point itself for a point)
  double qx = 0, qy = 0, qz = 0;  // where it was picked
  double sx = 0, sy = 0, sz = 0;  // a circle's start point
  double r = 0;
  int point = 0;  // the stored point of a point element
  int circle = 0;
};

bool askRadius(double& remembered) {
  double r = remembered;
  int status = 0;
  Ask_Real(kRadiusPrompt, remembered, r, kSmallest, kLargest, status);
  // A cancelled prompt leaves the remembered radius untouched.
  if (status != 0) return false;
  remembered = r;
  return true;
}

// A point typed or picked; false when cancelled.
bool takePoint(Element& e) {
  int status = 0;
  Get_Point(e.point, e.cx, e.cy, e.cz, status);
  if (status >= kEnded) return false;
  e.qx = e.cx, e.qy = e.cy, e.qz = e.cz;
  e.r = 0.0;
  return true;
}

// The commands end on cancelled, but start their loop again on refused.
enum class Pick { done, cancelled, refused };

// A circle or arc that is not elliptic.
Pick pickCircle(Element& e) {
  int key = 0;
  Pick_Circle_Option(e.circle, key, e.qx, e.qy, e.qz);
  if (key >= kEnded || e.circle <= 0) return Pick::cancelled;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Geometry(e.circle, centre, start, end, axis, spare, ratio, e.cx, e.cy, e.cz, e.sx,
                      e.sy, e.sz, e.r);
  // A circle has an axis ratio of 1; a ratio more than 0.0001 away from it counts as an ellipse
  // and is refused.
  if (std::abs(ratio - 1.0) > kRatioSlack) {
    Prompt_Message(kEllipseMessage);
    return Pick::refused;
  }
  return Pick::done;
}

void intoPlane(double& x, double& y, double& z) { Apply_Transform_1(x, y, z); }

// The side point, in the plane on its level; false when cancelled.
bool sidePoint(double level, double& px, double& py) {
  Show_Message(kSidePrompt);
  double pz = 0;
  int key = 0;
  Get_Point_And_Key(px, py, pz, key);
  if (key >= kEnded) return false;
  Transform_Onto_Level(px, py, pz, level);
  return true;
}

// A stored point at (x, y) of the plane on its level.
int storeAt(double x, double y, double level) {
  // Working on a copy keeps the caller's level in plane coordinates for further points.
  double z = level;
  Apply_Transform_2(x, y, z);
  int n = 0;
  Store_Point(x, y, z, n, kPointTolerance);
  return n;
}

// The point at distance s from F towards the centre of e (the point itself
// for a point element).
int tangentPoint(const Element& e, double fx, double fy, double s, double level) {
  // An existing point is reused, so the arc ends on the point itself and not on a new one beside
  // it.
  if (e.r == 0.0 && e.point > 0) return e.point;
  const double d = Distance_2D(fx, fy, e.cx, e.cy);
  if (d == 0.0) return storeAt(fx, fy, level);
  // A negative s goes away from the centre, as needed when the fillet lies inside the circle. With
  // F (0, 0), a circle of radius 8 about (3, 0) and s = -5, the result is (-5, 0), which is 8 from
  // that centre.
  return storeAt(fx + s * (e.cx - fx) / d, fy + s * (e.cy - fy) / d, level);
}

// The point of a point element, stored when it was a typed position.
void storeOwnPoint(Element& e, double level) {
  if (e.point <= 0) e.point = storeAt(e.cx, e.cy, level);
}

void addArc(int centre, int from, int to) {
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(centre, from, to, 0, 0, segments, 0, circle, 1);
}

}  // namespace

void yv::circle_fillet::filletCentreOfTwoCircles(const double* cx, const double* cy,
                                                 const double* r, const double* a, const double* b,
                                                 double radius, double px, double py, double& fx,
                                                 double& fy) {
  // Outer distances A, inner distances B; a radius below R takes only
  // the first combination.
  const bool one = r[0] < radius || r[1] < radius;
  // Each pair holds the distances of a possible fillet centre from the two given centres. Circles
  // with these radii cross in up to two places, so four pairs give up to eight candidates.
  const double pairs[4][2] = {{a[0], a[1]}, {a[0], b[1]}, {b[0], a[1]}, {b[0], b[1]}};
  double x[8], y[8];
  const int combinations = one ? 1 : 4;
  for (int k = 0; k < combinations; ++k) {
    int failure = 0;
    Intersect_Circles(cx[0], cy[0], cx[1], cy[1], pairs[k][0], pairs[k][1], x[2 * k], y[2 * k],
                      x[2 * k + 1], y[2 * k + 1], failure);
    if (failure != 0) x[2 * k] = y[2 * k] = x[2 * k + 1] = y[2 * k + 1] = kMarker;
  }
  int index = 1;
  double distance = 0;
  Nearest_Point_2D(2 * combinations, x, y, px, py, index, distance);
  // The index counts from 1. If no pair crosses, the marker itself is returned, and the caller
  // tests for it.
  fx = x[index - 1], fy = y[index - 1];
}

void Fillet_Circle_Circle_Command(int sub) {
  Window_Message(sub == kCircleCircle ? kCirclesWindow : kCirclePointWindow);
  for (;;) {
    if (!askRadius(Circle_Fillet_Options.circleRadius)) return;
    const double R = Circle_Fillet_Options.circleRadius;
    Element e[2];
    if (sub != kCircleCircle && !takePoint(e[0])) return;
    Journal_Step(0);
    Reset_Transforms();
    Pick picked = Pick::done;
    // A point element already fills e[0], so only the second pick is made for it. The loop stops
    // at the first pick that is not done.
    for (int i = sub == kCircleCircle ? 0 : 1; i < 2 && picked == Pick::done; ++i)
      picked = pickCircle(e[i]);
    if (picked == Pick::cancelled) return;
    if (picked == Pick::refused) continue;
    int status = 0;
    // Element 1 is a circle in both forms of the command, so its plane serves for the whole
    // construction.
    Set_Circle_Plane(e[1].circle, status);
    if (status != 0) continue;
    intoPlane(e[1].cx, e[1].cy, e[1].cz);
    intoPlane(e[1].sx, e[1].sy, e[1].sz);
    intoPlane(e[0].cx, e[0].cy, e[0].cz);
    const double level = e[1].cz;
    if (Check_Equal_Values(e[0].cz, level) == 0) continue;
    if (sub == kCircleCircle) {
      // A circle tilted about its centre could have the centre on the level and still leave the
      // plane, so its start is tested too.
      intoPlane(e[0].sx, e[0].sy, e[0].sz);
      if (Check_Equal_Values(e[0].sz, level) == 0) continue;
    }
    for (Element& x : e) intoPlane(x.qx, x.qy, x.qz);
    if (sub != kCircleCircle) e[0].qx = e[0].cx, e[0].qy = e[0].cy;
    // Centres this close count as coinciding; circles about one shared centre have no separate
    // crossing points to choose from.
    if (Distance_2D(e[0].cx, e[0].cy, e[1].cx, e[1].cy) < Drawing_Scale_Common.displaySize) {
      Prompt_Message(kNoCentreMessage);
      continue;
    }
    double px = 0, py = 0;
    if (!sidePoint(level, px, py)) continue;
    double cx[2], cy[2], r[2], a[2], b[2];
    for (int i = 0; i < 2; ++i) {
      cx[i] = e[i].cx, cy[i] = e[i].cy, r[i] = e[i].r;
      // The fillet touches from outside at R + r, and with one circle inside the other at the
      // difference. With R = 5 and r = 8 these are 13 and 3.
      a[i] = R + r[i];
      b[i] = std::abs(R - r[i]);
      const double toCentre = Distance_2D(px, py, cx[i], cy[i]);
      // A side point inside the circle, or nearer to its centre than to the place it was picked,
      // asks for inner contact; the outer distance is then replaced, so both choices are inner.
      if (toCentre < Distance_2D(px, py, e[i].qx, e[i].qy) || toCentre < r[i]) a[i] = b[i];
    }
    double fx = 0, fy = 0;
    yv::circle_fillet::filletCentreOfTwoCircles(cx, cy, r, a, b, R, px, py, fx, fy);
    if (fx == kMarker) {
      Prompt_Message(kNoCentreMessage);
      continue;
    }
    const int centre = storeAt(fx, fy, level);
    int tangent[2] = {};
    for (int i = 0; i < 2; ++i) {
      const double t = Distance_2D(fx, fy, cx[i], cy[i]);
      // Only a fillet lying inside the circle has its centre at r - R, and its tangent point is
      // then away from the circle's centre. With r = 8 and R = 5, t = 3 gives -R; with r = 3 and R
      // = 5, t = 2 gives +R, past the centre.
      const bool outer = std::abs(t - (r[i] - R)) >= Drawing_Scale_Common.coincidenceTolerance;
      // Has to come before tangentPoint, which then returns the stored number.
      if (r[i] == 0.0) storeOwnPoint(e[i], level);
      tangent[i] = tangentPoint(e[i], fx, fy, outer ? R : -R, level);
    }
    addArc(centre, tangent[0], tangent[1]);
  }
}

void Fillet_Circle_Line_Command(int sub) {
  Window_Message(sub == kCircleCircle ? kCircleLineWindow : kLinePointWindow);
  for (;;) {
    Element e;
    // Here the constant's value selects circle and line; another value of sub means line and
    // point.
    if (sub == kCircleCircle) {
      const Pick picked = pickCircle(e);
      if (picked == Pick::cancelled) return;
      if (picked == Pick::refused) continue;
    } else if (!takePoint(e)) {
      return;
    }
    Journal_Step(0);
    Reset_Transforms();
    int line = 0, status = 0;
    double l[2][3];
    Ask_Line(line, l[0][0], l[0][1], l[0][2], l[1][0], l[1][1], l[1][2], status);
    if (status >= kEnded || line == 0) return;
    double level = 0;
    if (sub == kCircleCircle) {
      Set_Circle_Plane(e.circle, status);
      if (status != 0) continue;
      intoPlane(e.cx, e.cy, e.cz);
      intoPlane(e.sx, e.sy, e.sz);
      level = e.cz;
      bool flat = true;
      for (auto& p : l) {
        intoPlane(p[0], p[1], p[2]);
        // Both ends have to be on the circle's level, which puts the whole line in its plane. The
        // transformed ends are used from here on.
        flat = flat && Check_Equal_Values(p[2], level) != 0;
      }
      if (!flat) continue;
    } else {
      int failed = 0;
      // With no circle to supply a plane, one is laid through the line's ends and the point. The
      // level is read from e.cz after this call.
      Set_Plane_From_Three_Points(yv::working_plane::kIntoPlane, l[0][0], l[0][1], l[0][2], l[1][0],
                                  l[1][1], l[1][2], e.cx, e.cy, e.cz, failed);
      if (failed != 0) continue;
      level = e.cz;
    }
    // Cancelling the radius goes back to picking the elements; the command ends at those picks.
    if (!askRadius(Circle_Fillet_Options.lineRadius)) continue;
    const double R = Circle_Fillet_Options.lineRadius;
    double px = 0, py = 0;
    if (!sidePoint(level, px, py)) continue;
    double fx = 0, fy = 0;
    int inner = 0;
    if (!yv::circle_fillet::filletCentreOfCircleAndLine(e.cx, e.cy, e.r, l[0][0], l[0][1], l[1][0],
                                                        l[1][1], R, px, py, fx, fy, inner))
      continue;
    const int centre = storeAt(fx, fy, level);
    double a = 0, b = 0, c = 0, tx = 0, ty = 0;
    Line_Equation_2D(l[0][0], l[0][1], l[1][0], l[1][1], a, b, c);
    // The centre is R from the line, so the arc touches it at the foot of the perpendicular. The
    // line counts as unlimited, so this point can lie beyond its ends.
    Foot_Of_Perpendicular_2D(a, b, c, fx, fy, tx, ty);
    const int onLine = storeAt(tx, ty, level);
    if (e.r == 0.0) storeOwnPoint(e, level);
    // Inner contact turns the direction round only when the fillet is smaller than the circle; a
    // larger fillet encloses it and touches beyond its centre.
    const int onCircle = tangentPoint(e, fx, fy, inner != 0 && R < e.r ? -R : R, level);
    addArc(centre, onLine, onCircle);
  }
}

bool yv::circle_fillet::filletCentreOfCircleAndLine(double cx, double cy, double r, double x1,
                                                    double y1, double x2, double y2, double radius,
                                                    double px, double py, double& fx, double& fy,
                                                    int& inner) {
  double a = 0, b = 0, c = 0, moved = 0;
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  // Moving the line by the radius towards the side point gives the line on which the fillet centre
  // must lie.
  Offset_Line_2D(a, b, c, x1, y1, px, py, radius, moved);
  double x[4], y[4];
  int status = -1;  // no message of its own
  Intersect_Line_Circle(cx, cy, r + radius, a, b, moved, x[0], y[0], x[1], y[1], status);
  // If the moved line misses this circle, it also misses the smaller one for inner contact, so
  // there is no centre at all.
  if (status != 0) return false;
  int count = 2;
  double d = 0;
  Distance_Point_Line_2D(a, b, moved, cx, cy, d);
  // Inner candidates are added only when the moved line really crosses the inner circle. With the
  // moved line y = 2, centre (0, 5), r = 6 and radius 2, the distance 3 is below 4, giving x of
  // about 7.42 and 2.65 on either side, four candidates in all.
  if (std::abs(d) < std::abs(radius - r)) {
    status = -1;
    Intersect_Line_Circle(cx, cy, std::abs(radius - r), a, b, moved, x[2], y[2], x[3], y[3],
                          status);
    if (status == 0) count = 4;
  }
  int index = 1;
  double distance = 0;
  Nearest_Point_2D(count, x, y, px, py, index, distance);
  fx = x[index - 1], fy = y[index - 1];
  // The index counts from 1, so 3 and 4 are the inner candidates.
  inner = index > 2 ? 1 : 0;
  return true;
}
