// The add-arc methods that touch a picked line: centre, tangent and angle;
// tangent point and end point; tangent point, radius and angle; and the two
// fillet arcs between two lines.
#include <cmath>

#include "commands/add_arc.h"
#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_fillets.h"
#include "commands/circle_prompts.h"
#include "commands/circle_storing.h"
#include "commands/plane_lines.h"
#include "console/point_prompts.h"
#include "database/entity_picking.h"
#include "database/edit_permission.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"

using namespace yv::add_arc;
using yv::add_circle::Point3;

namespace {

// A picked line and its ends; false when the pick was cancelled.
bool pickLine(Point3& a, Point3& b) {
  Window_Message(kPickLinePrompt);
  int line = 0, status = 0;
  Pick_Line_Ends(line, a.x, a.y, a.z, b.x, b.y, b.z, status);
  return status < yv::add_circle::kCancelled && line != 0;
}

// The tangent point on the picked line (message 174 when it is not); the
// ends are exchanged when the point is the second end, so that the line
// from the point to the second end gives the tangent.
bool onLine(const Point3& t, Point3& a, Point3& b) {
  int mode = 1;
  Check_Point_On_Line_3D(t.x, t.y, t.z, a.x, a.y, a.z, b.x, b.y, b.z, mode);
  return mode == 0;
}

// The centre at distance r from T on the normal of the line T->B, on S's
// side of it (plane coordinates); false when S lies on the line.
bool centreBeside(const Point3& t, const Point3& b, const Point3& s, double r, double& cx,
                  double& cy) {
  double fx = 0, fy = 0;
  yv::add_circle::footOnLine(t.x, t.y, t.x - (b.y - t.y), t.y + (b.x - t.x), s.x, s.y, fx, fy);
  const double d = std::hypot(fx - t.x, fy - t.y);
  if (d < kNoAngle) return false;
  cx = t.x + r * (fx - t.x) / d;
  cy = t.y + r * (fy - t.y) / d;
  return true;
}

}  // namespace

void Arc_Centre_Tangent_Angle(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kCentreTangentPrompt);
    Window_Message(kCentreOfArcPrompt);
    Point3 c, a, b;
    if (!yv::add_circle::askPoint(0, c)) return;
    if (!pickLine(a, b)) return;
    if (!yv::add_circle::planeOfThree(a, b, c)) continue;
    Circle_Construction_Common.workingPlane = 1;
    double angle = 0.0;
    Ask_Arc_Angle(angle);
    if (std::abs(angle) < kNoAngle) return;
    // The arc starts where it touches the line.
    double sx = 0, sy = 0, ex = 0, ey = 0;
    yv::add_circle::footOnLine(a.x, a.y, b.x, b.y, c.x, c.y, sx, sy);
    if (std::hypot(sx - c.x, sy - c.y) < kNoAngle) return;
    Rotate_Point_2D(sx, sy, c.x, c.y, angle, ex, ey);
    Circle_Construction_Common.sweep = angle;
    storeEndPoint(ex, ey, 0);
    return yv::add_circle::defineCircle(c.x, c.y, 0, sx, sy, 0, defined);
  }
}

void Arc_Tangent_Point_End_Point(int& defined) {
  defined = 0;
  Window_Message(kTangentEndPrompt);
  for (;;) {
    Window_Message(kTangentPointPrompt);
    Point3 t, a, b, e;
    if (!yv::add_circle::pickPoint(t)) return;
    if (!pickLine(a, b)) return;
    if (!onLine(t, a, b)) continue;
    Window_Message(kEndPointPrompt);
    int end = 0, status = 0;
    Pick_Point(end, e.x, e.y, e.z, status);
    if (status >= yv::add_circle::kCancelled) return;
    if (!yv::add_circle::planeOfThree(a, b, e)) continue;
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 1;
    Apply_Transform_1(t.x, t.y, t.z);
    int choice = 1;
    Ask_Short_Arc(choice);
    // The centre: on the normal at T and on the perpendicular bisector of
    // T E; none when E lies on the tangent.
    using namespace yv::plane_lines;
    const Line2 normal = perpendicularAt(through(t.x, t.y, b.x, b.y), t.x, t.y);
    const Line2 bisector =
        perpendicularAt(through(t.x, t.y, e.x, e.y), (t.x + e.x) / 2, (t.y + e.y) / 2);
    double cx = 0, cy = 0;
    if (!meet(normal, bisector, cx, cy, 1)) return;
    double sweep = 0.0;
    Sweep_Angle(t.x, t.y, e.x, e.y, cx, cy, sweep);
    Normalise_Sweep(choice, sweep);
    g.sweep = sweep;
    g.endPoint = end;
    return yv::add_circle::defineCircle(cx, cy, 0, t.x, t.y, t.z, defined);
  }
}

void Arc_Tangent_Point_Radius_Angle(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kTangentRadiusPrompt);
    Window_Message(kTangentPointPrompt);
    Point3 t, a, b, s;
    if (!yv::add_circle::pickPoint(t)) return;
    if (!pickLine(a, b)) return;
    if (!onLine(t, a, b)) continue;
    int cancelled = 0;
    Ask_Point_Or_Cancel(yv::circle_prompts::kSidePointMessage, s.x, s.y, s.z, cancelled);
    if (cancelled != 0) return;
    if (!yv::add_circle::planeOfThree(a, b, s)) continue;
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 1;
    Apply_Transform_1(t.x, t.y, t.z);
    int status = 0;
    Ask_Radius(Add_Arc_Values.tangentRadius, 0, status);
    if (status != 0) return;
    double angle = 0.0;
    Ask_Arc_Angle(angle);
    if (std::abs(angle) < kNoAngle) return;
    double cx = 0, cy = 0, ex = 0, ey = 0;
    if (!centreBeside(t, b, s, Add_Arc_Values.tangentRadius, cx, cy)) continue;
    Rotate_Point_2D(t.x, t.y, cx, cy, angle, ex, ey);
    g.sweep = angle;
    storeEndPoint(ex, ey, t.z);
    return yv::add_circle::defineCircle(cx, cy, 0, t.x, t.y, t.z, defined);
  }
}

void Arc_Two_Lines_Tangent_Point(int& defined) {
  using yv::add_circle::Lines_Result;
  defined = 0;
  Window_Message(kTwoLinesPointPrompt);
  for (;;) {
    Window_Message(kTangentPointPrompt);
    Point3 t, s;
    if (!yv::add_circle::pickPoint(t)) return;
    yv::add_circle::Picked_Lines l;
    const Lines_Result picked = yv::add_circle::pickLinesInPlane(2, l);
    if (picked == Lines_Result::cancelled) return;
    if (picked == Lines_Result::retry) continue;
    Apply_Transform_1(t.x, t.y, t.z);
    // Unlike the circle of two lines, the point must lie on the first line.
    int mode = 1;
    Check_Point_On_Line_2D(t.x, t.y, l.x[0], l.y[0], l.x[1], l.y[1], mode);
    if (mode != 0) continue;
    l.x[0] = t.x, l.y[0] = t.y, l.z[0] = t.z;
    if (!yv::add_circle::sidePointAtLevel(s, t.z)) return;
    int choice = 1, failed = 0;
    Ask_Short_Arc(choice);
    double ex = 0, ey = 0;
    Fillet_Centre_Tangent_Point(l.x, l.y, s.x, s.y, choice, failed, ex, ey);
    if (failed != 0) return;
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 1;
    storeEndPoint(ex, ey, t.z);
    return yv::add_circle::defineCircle(g.centre[0], g.centre[1], t.z, g.start[0], g.start[1], t.z,
                                        defined);
  }
}

void Arc_Two_Lines_Radius(int& defined) {
  using yv::add_circle::Lines_Result;
  defined = 0;
  for (;;) {
    Window_Message(kTwoLinesRadiusPrompt);
    yv::add_circle::Picked_Lines l;
    const Lines_Result picked = yv::add_circle::pickLinesInPlane(2, l);
    if (picked == Lines_Result::cancelled) return;
    if (picked == Lines_Result::retry) continue;
    const double level = l.z[0];
    int status = 0;
    Ask_Radius(Add_Arc_Values.twoLinesRadius, 0, status);
    if (status != 0) return;
    Point3 s;
    if (!yv::add_circle::sidePointAtLevel(s, level)) return;
    int choice = 1, failed = 0;
    Ask_Short_Arc(choice);
    double ex = 0, ey = 0;
    // The fillet construction takes the arc to world coordinates and
    // stores its end point.
    Fillet_Centre_Radius(1, l.x, l.y, Add_Arc_Values.twoLinesRadius, s.x, s.y, choice, failed, ex,
                         ey, level);
    if (failed != 0) return;
    Circle_Construction_Common.workingPlane = 1;
    defined = 1;
    return;
  }
}
