/*
 * Finds where a line or segment meets a circle or ellipse entity, and where points lie along its
 * arc. The work is done in two dimensions: entity and line are taken through transformation 1, and
 * their x and y are then solved as a plain circle or as an ellipse turned to its own axes. The
 * entity's plane has to be set before any point is transformed; most entry points do this through
 * prepare, while Intersect_Line_Circle_Entity relies on its caller. One prepared entity is kept
 * between calls so that many segments can be tested against it.
 */
#include "geometry/circle_intersections.h"

#include <cmath>

#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "geometry/kernel_messages.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_space.h"
#include "display/view_transforms.h"
#include "database/circle_plane.h"
#include "console/point_angles.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"

namespace {

// A ratio of 1.0000005 still counts as a circle, 1.00001 as an ellipse.
constexpr double kCircleRatio = 1e-6;
constexpr double kTiny = 1e-12;
constexpr double kShortestSegment = 1e-5;
constexpr double kFullSweep = 1e-4;
constexpr double kAngleSnap = 1e-5;
constexpr double kTwoPi = 6.283185307179586;
constexpr int kMessageMissesEllipse = 135;
constexpr int kMessagePickLine = 426;
constexpr int kMessagePickCircle = 412;
constexpr int kKeyFailed = 4;

// An entity read and taken into the drawing plane.
struct Prepared_Circle {
  int centre = 0, start = 0, end = 0, axisPoint = 0;
  // The half-width across the axis point's direction as a fraction of the one towards it: with 0.5
  // and a semi-axis of 2, the other is 1.
  double ratio = 1.0;
  double c[3] = {0, 0, 0};  // centre, through transformation 1
  double s[3] = {0, 0, 0};  // start point, through transformation 1
  double radius = 0;
  bool isCircle() const { return std::fabs(ratio - 1.0) <= kCircleRatio; }
};

// Written by Intersect_Segment_Circle_Entity when keep is 0 and read by its later calls; a change
// to the entity does not show until it is prepared again.
Prepared_Circle lastPrepared;

// Reads circle n; false when it or one of its points is gone.
bool readCircle(int n, Prepared_Circle& p) {
  int spare = 0;
  // Zeroed first, so a read that leaves it unset counts as failed.
  p.centre = 0;
  Get_Circle_Geometry(n, p.centre, p.start, p.end, p.axisPoint, spare, p.ratio, p.c[0], p.c[1],
                      p.c[2], p.s[0], p.s[1], p.s[2], p.radius);
  return p.centre > 0;
}

// The axis point (the start point when there is none), through
// transformation 1.
void axisPointOf(const Prepared_Circle& p, double& ax, double& ay) {
  // The start point in p has already been transformed, but a stored axis point has not, so only
  // the latter goes through the transformation below.
  if (p.axisPoint == 0) {
    ax = p.s[0];
    ay = p.s[1];
    return;
  }
  double z = 0;
  Get_Point_Xyz(p.axisPoint, ax, ay, z);
  Apply_Transform_1(ax, ay, z);
}

// The line through (x1, y1) and (x2, y2) met with the ellipse of centre c,
// axis point (ax, ay) and ratio rho. Returns false when it misses.
bool lineMeetsEllipse(double x1, double y1, double x2, double y2, const double* c, double ax,
                      double ay, double rho, double* x, double* y) {
  double s = 0, k = 0, semiAxis = 0;
  Unit_Direction_2D(c[0], c[1], ax, ay, s, k, semiAxis);
  // Moves the line into the ellipse's own frame, with the centre at the origin and u along the
  // axis point. With the centre at (0, 0) and the axis point at (0, 2), s is 1 and k is 0, and the
  // point (0, 1) becomes u = 1, v = 0.
  const double u1 = (x1 - c[0]) * k + (y1 - c[1]) * s, v1 = -(x1 - c[0]) * s + (y1 - c[1]) * k;
  const double u2 = (x2 - c[0]) * k + (y2 - c[1]) * s, v2 = -(x2 - c[0]) * s + (y2 - c[1]) * k;
  double a = 0, b = 0, cc = 0;
  Line_Equation_2D(u1, v1, u2, v2, a, b, cc);
  // Scaled so that the largest coefficient is 1, which gives the comparisons with kTiny the same
  // meaning for any size of line.
  const double largest = std::fmax(std::fabs(a), std::fmax(std::fabs(b), std::fabs(cc)));
  if (largest > 0.0) {
    a /= largest;
    b /= largest;
    cc /= largest;
  }
  double px[2] = {0, 0}, py[2] = {0, 0};
  const double aa = semiAxis * semiAxis;
  if (std::fabs(b) >= kTiny) {
    // The line is v = j u - l, put into the ellipse equation. For a semi-axis of 2, a ratio of 0.5
    // and the line v = 0, q is 0.25, delta is 1 and the roots are u = 2 and u = -2.
    const double j = -a / b, l = cc / b;
    const double q = j * j + rho * rho;
    double delta = 4.0 * j * j * l * l - 4.0 * q * (l * l - aa * rho * rho);
    // Rounding can push a tangent line slightly below zero; snapping makes it two equal points
    // instead of a miss.
    if (std::fabs(delta) < kTiny) delta = 0.0;
    if (delta < 0.0) return false;
    const double root = std::sqrt(delta);
    px[0] = (2.0 * j * l + root) / (2.0 * q);
    px[1] = (2.0 * j * l - root) / (2.0 * q);
    py[0] = j * px[0] - l;
    py[1] = j * px[1] - l;
  } else if (std::fabs(a) >= kTiny) {
    // A line of constant u has no slope, so v comes straight from the ellipse. The sign of a
    // decides which of the two points is first.
    const double xc = -cc / a;
    const double m = (1.0 - xc * xc / aa) * aa * rho * rho;
    double h = 0.0;
    if (std::fabs(m) >= kTiny) {
      if (m < 0.0) return false;
      h = std::copysign(std::sqrt(m), a);
    }
    px[0] = px[1] = xc;
    py[0] = h;
    py[1] = -h;
  } else {
    px[0] = px[1] = semiAxis;
  }
  for (int i = 0; i < 2; ++i) {
    // Turns and shifts the points back from the ellipse's frame to the plane.
    x[i] = px[i] * k - py[i] * s + c[0];
    y[i] = px[i] * s + py[i] * k + c[1];
  }
  return true;
}

// The line through two plane points met with the prepared entity; show < 0
// keeps the circle's miss message off.
bool lineMeetsEntity(double x1, double y1, double x2, double y2, const Prepared_Circle& p, int show,
                     double* x, double* y) {
  if (p.isCircle()) {
    double a = 0, b = 0, c = 0;
    Line_Equation_2D(x1, y1, x2, y2, a, b, c);
    // Carries the message choice in and the outcome out, so it must be a copy of show.
    int status = show;
    Intersect_Line_Circle(p.c[0], p.c[1], p.radius, a, b, c, x[0], y[0], x[1], y[1], status);
    return status == 0;
  }
  double ax = 0, ay = 0;
  axisPointOf(p, ax, ay);
  return lineMeetsEllipse(x1, y1, x2, y2, p.c, ax, ay, p.ratio, x, y);
}

// Reads the entity, sets its plane and takes centre and start point through
// transformation 1; false (status set) when it cannot.
bool prepare(int entity, Prepared_Circle& p, int& status) {
  // The plane comes first, since the centre and start point below have to be transformed for this
  // entity's plane.
  Set_Circle_Plane(entity, status);
  if (status != 0) return false;
  if (!readCircle(entity, p)) {
    status = 1;
    return false;
  }
  Apply_Transform_1(p.c[0], p.c[1], p.c[2]);
  Apply_Transform_1(p.s[0], p.s[1], p.s[2]);
  return true;
}

// The segment's line (its ends through transformation 1) met with the
// prepared entity: the points, their parameters along the segment and their
// angles from the arc's start. False when the line misses.
bool segmentMeetsEntity(const Prepared_Circle& p, double x1, double y1, double z1, double x2,
                        double y2, double z2, double* x, double* y, double& t1, double& t2,
                        double* const* alpha) {
  double q1[3] = {x1, y1, z1}, q2[3] = {x2, y2, z2};
  Apply_Transform_1(q1[0], q1[1], q1[2]);
  Apply_Transform_1(q2[0], q2[1], q2[2]);
  // Only x and y are used, so a segment outside the plane is met through its projection onto it.
  if (!lineMeetsEntity(q1[0], q1[1], q2[0], q2[1], p, -1, x, y)) return false;
  // The points lie on the segment's line and are not limited to the segment; t1 and t2 let the
  // caller decide.
  Line_Parameter_2D(x[0], y[0], q1[0], q1[1], q2[0], q2[1], t1);
  Line_Parameter_2D(x[1], y[1], q1[0], q1[1], q2[0], q2[1], t2);
  for (int k = 0; k < 2; ++k) Sweep_Angle(p.s[0], p.s[1], x[k], y[k], p.c[0], p.c[1], *alpha[k]);
  return true;
}

double arcAngle(const Prepared_Circle& p) {
  double angle = 0;
  Angle_At_Point(p.start, p.centre, p.end, angle);
  return angle;
}

}  // namespace

// A non-zero keep skips the reading and reuses lastPrepared, so it needs an earlier successful
// call with keep 0 and that entity's plane still in force. sweep is then left unchanged.
void Intersect_Segment_Circle_Entity(double x1, double y1, double z1, double x2, double y2,
                                     double z2, int entity, int keep, double* x, double* y,
                                     double& t1, double& t2, double& sweep, double& alpha1,
                                     double& alpha2, int& status) {
  status = 0;
  // So short a segment gives no dependable direction for its line.
  if (Distance_3D(x1, y1, z1, x2, y2, z2) < kShortestSegment) {
    status = 1;
    return;
  }
  if (keep == 0) {
    Prepared_Circle p;
    if (!prepare(entity, p, status)) return;
    lastPrepared = p;
    double angle = arcAngle(p);
    // Start and end in the same direction mean a whole circle: an angle of 0.00005 becomes a full
    // turn.
    if (std::fabs(angle) <= kFullSweep) angle = kTwoPi;
    sweep = angle;
  }
  const Prepared_Circle& p = lastPrepared;
  double* alpha[2] = {&alpha1, &alpha2};
  if (!segmentMeetsEntity(p, x1, y1, z1, x2, y2, z2, x, y, t1, t2, alpha)) {
    status = 1;
    return;
  }
  for (double* a : alpha) {
    // An angle a hair below a full turn is the start point itself, so 6.28318 becomes 0.
    if (std::fabs(*a - kTwoPi) < kAngleSnap) *a = 0.0;
  }
}

void Intersect_Segment_Arc_Entity(double x1, double y1, double z1, double x2, double y2, double z2,
                                  int entity, double* x, double* y, double& t1, double& t2,
                                  double& alpha1, double& alpha2, int& status) {
  status = 0;
  Prepared_Circle p;
  if (!prepare(entity, p, status)) return;
  double extent = arcAngle(p);
  // The margin keeps a point at the arc's very end inside: a quarter arc accepts angles up to
  // about 1.57081. An angle of exactly 0 stands for the whole circle.
  extent = extent != 0.0 ? extent + kAngleSnap : kTwoPi;
  double* alpha[2] = {&alpha1, &alpha2};
  if (!segmentMeetsEntity(p, x1, y1, z1, x2, y2, z2, x, y, t1, t2, alpha)) {
    status = 1;
    return;
  }
  for (double* a : alpha) {
    // Only the angle is marked: the point and its parameter stay filled in and status stays 0, so
    // callers must look at each alpha.
    if (*a > extent) *a = yv::kOutsideArc;
  }
}

void Intersect_Line_Circle_Entity(double x1, double y1, double x2, double y2, int entity,
                                  int& status, double* x, double* y) {
  // On entry status says whether a miss may be announced (negative keeps quiet); on return it
  // holds the result.
  const int show = status;
  status = 0;
  Prepared_Circle p;
  // Uses readCircle and not prepare, so the plane must already be set and the line given in
  // transformed coordinates.
  if (!readCircle(entity, p)) {
    status = 1;
    return;
  }
  Apply_Transform_1(p.c[0], p.c[1], p.c[2]);
  Apply_Transform_1(p.s[0], p.s[1], p.s[2]);
  if (lineMeetsEntity(x1, y1, x2, y2, p, show, x, y)) return;
  if (!p.isCircle() && show >= 0) yv::showKernelMessage(kMessageMissesEllipse);
  status = 1;
}

void Arc_Angle_Of_Point(double px, double py, double pz, int entity, double& sweep, double& alpha,
                        int& full, int& status) {
  full = 0;
  Prepared_Circle p;
  status = 0;
  if (!prepare(entity, p, status)) return;
  sweep = arcAngle(p);
  // Both a sweep near 0 and one near a full turn are reported as full, but only the first is
  // replaced by the exact value.
  if (std::fabs(sweep) < kAngleSnap) {
    sweep = kTwoPi;
    full = 1;
  } else if (std::fabs(sweep - kTwoPi) < kAngleSnap) {
    full = 1;
  }
  double q[3] = {px, py, pz};
  Apply_Transform_1(q[0], q[1], q[2]);
  Sweep_Angle(p.s[0], p.s[1], q[0], q[1], p.c[0], p.c[1], alpha);
  if (std::fabs(alpha - kTwoPi) < kAngleSnap) alpha = 0.0;
}

// A line or circle number given on entry is used in place of a pick. key comes back as 1 on
// success, kKeyFailed when there is no usable intersection, or the key that ended a pick.
void Pick_Line_Circle_Intersection(double& wx, double& wy, double& wz, int& line, int& circle,
                                   double* x, double* y, int& byPosition, int& key,
                                   double& planeZ) {
  key = 1;
  if (line == 0) {
    Window_Message(kMessagePickLine);
    Pick_Line_Or_Key(line, wx, wy, wz, key);
    if (key > 2) return;
  }
  Window_Message(kMessagePickCircle);
  if (circle == 0) {
    int searchKey = 1;
    Find_Nearest_Circle(circle, searchKey, wx, wy, wz);
  }
  int status = 0;
  // Repeats until the plane of a circle can be set. byPosition ends as 0 only when the circle came
  // from Pick_Circle, and as 1 when it was given or found nearest to the position.
  for (;;) {
    if (circle != 0) {
      byPosition = 1;
    } else {
      byPosition = 0;
      int pickKey = 0;
      Pick_Circle(circle, pickKey, wx, wy, wz);
      if (pickKey > 1 || circle == 0) {
        key = pickKey > 1 ? pickKey : kKeyFailed;
        return;
      }
    }
    Set_Circle_Plane(circle, status);
    if (status == 0) break;
    circle = 0;
    int searchKey = 1;
    Find_Nearest_Circle(circle, searchKey, wx, wy, wz);
  }
  double p[3] = {wx, wy, wz};
  Apply_Transform_1(p[0], p[1], p[2]);
  planeZ = p[2];
  int p1 = 0, p2 = 0;
  double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};
  // The read works on a copy, so the caller keeps its line number even when the copy comes back as
  // 0.
  int lineNumber = line;
  Get_Line_Ends_Abs(lineNumber, p1, p2, e1[0], e1[1], e1[2], e2[0], e2[1], e2[2]);
  if (lineNumber == 0) {
    key = kKeyFailed;
    return;
  }
  Apply_Transform_1(e1[0], e1[1], e1[2]);
  Apply_Transform_1(e2[0], e2[1], e2[2]);
  // Both ends must lie at the depth of the picked position; otherwise the line is not in that
  // plane and x and y alone would give a false intersection.
  if (Check_Equal_Values(e1[2], planeZ) == 0 || Check_Equal_Values(e2[2], planeZ) == 0) {
    key = kKeyFailed;
    return;
  }
  // Zero on entry lets the call announce a miss to the user.
  status = 0;
  Intersect_Line_Circle_Entity(e1[0], e1[1], e2[0], e2[1], circle, status, x, y);
  if (status != 0) key = kKeyFailed;
}
