// The add-arc methods that take points only: centre and angle, two points
// and radius, the half circle, and two points and a centre.
#include <cmath>

#include "commands/add_arc.h"
#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_prompts.h"
#include "commands/circle_storing.h"
#include "commands/working_plane.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/point_operations.h"
#include "geometry/plane_geometry.h"

using namespace yv::add_arc;
using yv::add_circle::Point3;

namespace {

constexpr double kPi = 3.141592653589793;
// The largest difference between the start's and the end's distance from the centre that
// Arc_Two_Points_Centre takes without asking.
constexpr double kCoincidence = 0.001;

bool twoPoints(Point3& a, Point3& b) {
  int status = 0;
  Ask_Two_Points(a.x, a.y, a.z, b.x, b.y, b.z, status, 0);
  return status < yv::add_circle::kCancelled;
}

bool sidePoint(int message, Point3& s) {
  int cancelled = 0;
  Ask_Point_Or_Cancel(message, s.x, s.y, s.z, cancelled);
  return cancelled == 0;
}

// The chord P1 P2 and a side point S in plane coordinates: the point at
// distance k from the chord's middle on S's side of it.
void centreOnSide(const Point3& p1, const Point3& p2, const Point3& s, double k, double& cx,
                  double& cy) {
  const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
  double fx = mx, fy = my;
  // The perpendicular bisector runs through M across the chord.
  yv::add_circle::footOnLine(mx, my, mx - (p2.y - p1.y), my + (p2.x - p1.x), s.x, s.y, fx, fy);
  const double d = std::hypot(fx - mx, fy - my);
  cx = mx, cy = my;
  // Go k from M towards the foot of S. With P1 (0,0), P2 (8,0), S (1,5) and k 3, M is (4,0), the
  // foot (4,5) and d 5, so the centre is (4,3). The test keeps d from being a zero divisor.
  if (d > 0.0) cx += k * (fx - mx) / d, cy += k * (fy - my) / d;
}

}  // namespace

void Arc_Centre_Angle(int& defined) {
  defined = 0;
  Window_Message(kCentrePrompt);
  for (;;) {
    Point3 c, s;
    if (!yv::add_circle::askPoint(0, c)) return;
    if (!yv::add_circle::askPoint(kStartPrompt, s)) return;
    int result = 0;
    Plane_For_Two_Points(c.x, c.y, c.z, s.x, s.y, s.z, result);
    if (result == yv::working_plane::kThirdPointCancelled) continue;
    double angle = 0.0;
    Ask_Arc_Angle(angle);
    // An angle this small leaves defined at 0, which ends the add command.
    if (std::abs(angle) < kNoAngle) return;
    double ex = 0, ey = 0;
    // The end is the start turned about the centre, so both lie at one radius.
    Rotate_Point_2D(s.x, s.y, c.x, c.y, angle, ex, ey);
    Circle_Construction_Common.sweep = angle;
    storeEndPoint(ex, ey, c.z);
    return yv::add_circle::defineCircle(c.x, c.y, c.z, s.x, s.y, c.z, defined);
  }
}

void Arc_Two_Points_Radius(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kTwoPointsRadiusPrompt);
    Point3 given[2];
    if (!twoPoints(given[0], given[1])) return;
    // Back to the side point after a radius that is too small.
    for (;;) {
      // planeOfThree takes its points by reference to bring them into the plane, so each pass
      // needs fresh copies; given keeps the picked values for another side point.
      Point3 p1 = given[0], p2 = given[1], s;
      if (!sidePoint(kSidePrompt, s)) break;
      if (!yv::add_circle::planeOfThree(p1, p2, s)) break;
      Circle_Construction_Common.workingPlane = 1;
      const double h = std::hypot(p2.x - p1.x, p2.y - p1.y) / 2;
      // A reference, so a radius raised or typed here is also the one offered for the next arc.
      // Half the chord, h, is the smallest radius that reaches both points.
      double& radius = Add_Arc_Values.twoPointsRadius;
      if (radius < h) radius = h;
      int status = 0;
      Ask_Radius(radius, 1, status);
      if (status != 0) return;
      double k = 0.0;
      // Within this share of h the arc counts as a half circle: k stays 0 and the centre is the
      // chord's middle, even for a radius slightly below h. Otherwise Pythagoras gives k; h 4 and
      // radius 5 make it 3.
      if (std::abs(radius - h) / h >= kHalfCircleShare) {
        if (radius < h) {
          Prompt_Message(kRadiusTooSmallMessage);
          continue;
        }
        k = std::sqrt(radius * radius - h * h);
      }
      double cx = 0, cy = 0;
      centreOnSide(p1, p2, s, k, cx, cy);
      Circle_Construction_Common.sweep = askedSweep(p1.x, p1.y, p2.x, p2.y, cx, cy);
      storeEndPoint(p2.x, p2.y, 0);
      return yv::add_circle::defineCircle(cx, cy, 0, p1.x, p1.y, 0, defined);
    }
  }
}

void Arc_Semicircle(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kSemicirclePrompt);
    Point3 p1, p2, s;
    if (!twoPoints(p1, p2)) return;
    if (!sidePoint(yv::circle_prompts::kSidePointMessage, s)) return;
    if (!yv::add_circle::planeOfThree(p1, p2, s)) continue;
    Circle_Construction_Common.workingPlane = 1;
    const double cx = (p1.x + p2.x) / 2, cy = (p1.y + p2.y) / 2;
    double a = 0.0;
    // The angle runs from P1 to S about the middle. With P1 (0,0), P2 (8,0) and S (4,3), S lies a
    // quarter turn clockwise from P1, so the angle is not between 0 and pi and the arc runs from
    // P2 through S's side to P1.
    Sweep_Angle(p1.x, p1.y, s.x, s.y, cx, cy, a);
    // The half circle runs anticlockwise through S's side.
    const bool fromFirst = a > 0.0 && a < kPi;
    const Point3& start = fromFirst ? p1 : p2;
    const Point3& end = fromFirst ? p2 : p1;
    Circle_Construction_Common.sweep = kPi;
    storeEndPoint(end.x, end.y, end.z);
    return yv::add_circle::defineCircle(cx, cy, 0, start.x, start.y, 0, defined);
  }
}

// The points come as start, end and centre, and the start alone fixes the radius.
void Arc_Two_Points_Centre(int& defined) {
  defined = 0;
  int numbers[3] = {0, 0, 0};
  Point3 p[3];
  for (;;) {
    Window_Message(kTwoPointsCentrePrompt);
    double x[3], y[3], z[3];
    int mode = -2;
    Get_N_Points(3, numbers, x, y, z, mode);
    if (mode >= yv::add_circle::kCancelled) return;
    for (int i = 0; i < 3; ++i) p[i] = {x[i], y[i], z[i]};
    if (yv::add_circle::planeOfThree(p[0], p[1], p[2])) break;
  }
  Circle_Construction_Record& g = Circle_Construction_Common;
  g.workingPlane = 1;
  const double d1 = std::hypot(p[0].x - p[2].x, p[0].y - p[2].y);
  const double d2 = std::hypot(p[1].x - p[2].x, p[1].y - p[2].y);
  if (std::abs(d1 - d2) > kCoincidence) {
    Window_Message(kOffCircleWarning);
    const int answer = Ask_Yes_No(kMoveEndQuestion, 1);
    // A negative answer leaves with nothing defined; 0 goes on with the given end point although
    // it is off the circle.
    if (answer < 0) return;
    if (answer == 0) {
      Window_Message(kEndKeptMessage);
    } else {
      // The end point moves onto the circle along its ray from the centre.
      Point3 moved = p[2];
      if (d2 > 0.0) {
        // Scales the ray to the start's distance: centre (0,0), d1 5 and an end at (0,8) give
        // (0,5).
        moved.x += d1 * (p[1].x - p[2].x) / d2;
        moved.y += d1 * (p[1].y - p[2].y) / d2;
      }
      p[1] = moved;
      storeEndPoint(moved.x, moved.y, moved.z);
      // The new point's number replaces the given one, because endPoint is set from numbers[1]
      // after the sweep is asked.
      numbers[1] = g.endPoint;
    }
  }
  g.sweep = askedSweep(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
  g.endPoint = numbers[1];
  yv::add_circle::defineCircle(p[2].x, p[2].y, 0, p[0].x, p[0].y, 0, defined);
}
