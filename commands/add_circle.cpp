/*
 * Runs the add command for full circles and builds the circles that are given by points and a
 * radius. The current method number selects a function from a table, and repeatMethod calls it and
 * stores its circle until it returns with nothing defined. A method asks for its points, sets a
 * working plane, works out centre and start in that plane and hands them to defineCircle, which
 * fills the shared Circle_Construction_Common and converts it to world coordinates. The small
 * helpers for asking, planes and feet of perpendiculars also serve the line and arc methods.
 */
#include "commands/add_circle.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_commands.h"
#include "commands/circle_group_state.h"
#include "commands/circle_prompts.h"
#include "commands/circle_storing.h"
#include "commands/working_plane.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_records.h"
#include "console/output_areas.h"
#include "graphics/highlight_state.h"
#include "graphics/point_wrappers.h"

YV_ENGINE_RECORD(Add_Circle_Radii_Record, Add_Circle_Radii);

namespace yv::add_circle {

// Message 0 leaves the prompt that is already on the screen. The point's number is dropped; only
// its coordinates go back.
bool askPoint(int message, Point3& p) {
  if (message != 0) Window_Message(message);
  int number = 0, status = 0;
  Get_Point(number, p.x, p.y, p.z, status);
  return status < kCancelled;
}

// The local arrays hold three points, so n must not exceed 3. On a cancel the caller's points stay
// unchanged.
bool askPoints(int n, Point3* points) {
  int numbers[3] = {0, 0, 0};
  double x[3], y[3], z[3];
  int mode = -2;
  Get_N_Points(n, numbers, x, y, z, mode);
  if (mode >= kCancelled) return false;
  for (int i = 0; i < n; ++i) points[i] = {x[i], y[i], z[i]};
  return true;
}

bool pickPoint(Point3& p) {
  int found = 0, status = 0;
  Pick_Point(found, p.x, p.y, p.z, status);
  return status < kCancelled;
}

// The arguments are references because the callers go on with them as plane coordinates; a caller
// that needs the world values later must keep a copy. On false the callers ask for the points
// again.
bool planeOfThree(Point3& a, Point3& b, Point3& c) {
  int failed = 0;
  Set_Plane_From_Three_Points(working_plane::kIntoPlane, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y,
                              c.z, failed);
  return failed == 0;
}

// Reads only x and y, so the points must already be in the plane. A missing circle is signalled by
// the marker value in cx alone, hence the exact comparison.
bool centreOfThree(const Point3* p, int noCircleMessage, double& cx, double& cy) {
  Circle_Centre_3_Points(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, cx, cy);
  if (cx != kNoCircleCentre) return true;
  Prompt_Message(noCircleMessage);
  return false;
}

// Takes coordinates of the working plane, as Construction_To_World converts the record after it is
// filled. Sweep and end point are not touched: arc methods set them themselves before the call.
void defineCircle(double cx, double cy, double cz, double sx, double sy, double sz, int& defined) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  g.centre[0] = cx, g.centre[1] = cy, g.centre[2] = cz;
  g.start[0] = sx, g.start[1] = sy, g.start[2] = sz;
  Construction_To_World();
  defined = 1;
}

// The line is endless, so the foot may fall outside A-B: for (0,0)-(4,0) and the point (6,3) it is
// (6,0).
void footOnLine(double ax, double ay, double bx, double by, double x, double y, double& fx,
                double& fy) {
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(ax, ay, bx, by, a, b, c);
  Foot_Of_Perpendicular_2D(a, b, c, x, y, fx, fy);
}

}  // namespace yv::add_circle

using namespace yv::add_circle;

namespace {

using Method = void (*)(int&);

// These wrappers fix the variant, so that functions with an extra argument fit the one-argument
// table.
void twoLinesAndCircle(int& d) { Circle_Two_Lines_And_Entity(1, d); }
void twoLinesAndPoint(int& d) { Circle_Two_Lines_And_Entity(2, d); }
template <int Variant>
void threeEntities(int& d) {
  Circle_Three_Entities(Variant, d);
}

// Methods 1 to 18 at index method - 1.
constexpr Method kMethods[] = {Circle_Centre_Radius,
                               Circle_Centre_Point,
                               Circle_Diameter,
                               Circle_Three_Points,
                               Circle_Two_Points_Radius,
                               Circle_Tangent_Line_Centre,
                               Circle_Tangent_Point_Radius,
                               Circle_Two_Lines_Tangent_Point,
                               Circle_Two_Lines_Radius,
                               Circle_Three_Lines,
                               twoLinesAndCircle,
                               threeEntities<1>,
                               threeEntities<2>,
                               twoLinesAndPoint,
                               threeEntities<11>,
                               threeEntities<-1>,
                               threeEntities<12>,
                               threeEntities<13>};
constexpr int kMethodCount = sizeof kMethods / sizeof kMethods[0];

Method methodOf(int number) {
  // Number 4 gives kMethods[3], three points; a number outside the table, such as 0 or 19, falls
  // back to centre and radius.
  return number >= 1 && number <= kMethodCount ? kMethods[number - 1] : Circle_Centre_Radius;
}

// The start point at the radius from the centre in the local XY plane.
void Start_Point_From_Radius(double radius) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  double v[3] = {1.0, 0.0, 0.0};
  if (Local_Axes_On() != 0) {
    const double* m = Local_Axes_State.localToWorld;
    const double n[3] = {m[2], m[6], m[10]};
    // n x (0, 1, 0), or n x (0, 0, 1) when the local z axis is world y.
    double u[3] = {-n[2], 0.0, n[0]};
    // Without this second choice the length would be zero and the division below would fail.
    // Whichever is used, u is at right angles to n, so the start stays in the circle's plane.
    if (std::hypot(u[0], u[1], u[2]) < 1e-12) u[0] = n[1], u[1] = -n[0], u[2] = 0.0;
    // A cross product with a tilted axis is shorter than 1: n (0, 0.6, 0.8) gives u (-0.8, 0, 0),
    // which becomes (-1, 0, 0).
    const double length = std::hypot(u[0], u[1], u[2]);
    for (int i = 0; i < 3; ++i) v[i] = u[i] / length;
  }
  for (int i = 0; i < 3; ++i) g.start[i] = g.centre[i] + radius * v[i];
}

}  // namespace

void Add_Circle_Command() {
  Start_Circle_Mode(Circle_Group_State.arcFlag);
  if (Circle_Group_State.arcFlag != 0) {
    Add_Arc_Command();
    return;
  }
  Circle_Construction_Common.sweep = 0.0;
  // A full circle: no end point; centre lines as the settings say.
  yv::add_circle::repeatMethod(
      methodOf(Circle_Group_State.currentMethod), [] { Circle_Construction_Common.endPoint = 0; },
      1);
}

void yv::add_circle::repeatMethod(void (*method)(int&), void (*beforeStore)(), int centreLines) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  // Declared outside the loop on purpose: a method finds 0 on its first call and 1 after a stored
  // circle, which Circle_Centre_Radius uses to ask its radius just once.
  int defined = 0;
  for (;;) {
    Journal_Step(0);
    // Cleared for each circle, so that a plane set by the previous one does not carry over.
    g.workingPlane = 0;
    method(defined);
    if (defined == 0) return;
    beforeStore();
    int circle = 0, reversed = 0;
    Store_Circle(yv::circle_store::kCircleRatio, circle, reversed, centreLines);
  }
}

void Circle_Centre_Radius(int& defined) {
  const bool first = defined == 0;
  if (first) Open_Message_Window();
  Window_Message(kCentreRadiusPrompt);
  if (first) {
    int status = 0;
    Ask_Radius(Add_Circle_Radii.centreRadius, 0, status);
    if (status != 0) return;
  }
  // Cleared only after its old value was read into first. A cancelled centre then returns 0 and
  // ends the loop.
  defined = 0;
  Point3 c;
  if (!askPoint(kCentrePrompt, c)) return;
  Circle_Construction_Record& g = Circle_Construction_Common;
  g.centre[0] = c.x, g.centre[1] = c.y, g.centre[2] = c.z;
  // Centre and start are both world coordinates here, so this method fills the record itself and
  // does not go through defineCircle.
  Start_Point_From_Radius(Add_Circle_Radii.centreRadius);
  defined = 1;
}

void Circle_Centre_Point(int& defined) {
  defined = 0;
  for (;;) {
    Point3 c, p;
    if (!askPoint(kCentrePointPrompt, c)) return;
    Rubber_Band_From(c.x, c.y, c.z);
    Set_Pick_Mode(1);
    // Converted copies for the echo; c keeps its world values for the plane and the circle.
    double lx = c.x, ly = c.y, lz = c.z;
    World_To_Local(lx, ly, lz);
    // The circle echo about the centre follows the pointer.
    Point_Wrapper_State.echoCentre[0] = lx;
    Point_Wrapper_State.echoCentre[1] = ly;
    // The echo is shown only for a centre within 0.001 of the local XY plane; at a local z of 0.5
    // just the rubber band appears.
    int highlight = std::abs(lz) <= 0.001 ? 1 : 0;
    if (highlight != 0) Set_Highlight(highlight);
    const bool given = askPoint(kOnCirclePrompt, p);
    int off = 0;
    // Echo, pick mode and rubber band are put back before the answer is tested, so a cancel leaves
    // none of them on.
    Set_Highlight(off);
    Set_Pick_Mode(0);
    Rubber_Band_Off();
    if (!given) return;
    int result = 0;
    Plane_For_Two_Points(c.x, c.y, c.z, p.x, p.y, p.z, result);
    if (result == yv::working_plane::kThirdPointCancelled) continue;
    return defineCircle(c.x, c.y, c.z, p.x, p.y, p.z, defined);
  }
}

void Circle_Diameter(int& defined) {
  defined = 0;
  Window_Message(kDiameterPrompt);
  for (;;) {
    Point3 p[2];
    int highlight = 3, off = 0;
    Set_Highlight(highlight);
    const bool given = askPoints(2, p);
    Set_Highlight(off);
    if (!given) return;
    int result = 0;
    Plane_For_Two_Points(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, result);
    if (result == yv::working_plane::kThirdPointCancelled) continue;
    // The centre is halfway and the first point is the start: (2,0) and (10,0) give centre (6,0)
    // and radius 4.
    return defineCircle((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, 0, p[0].x, p[0].y, 0,
                        defined);
  }
}

void Circle_Three_Points(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kThreePointsPrompt);
    Point3 p[3];
    int highlight = 4, off = 0;
    Set_Highlight(highlight);
    const bool given = askPoints(3, p);
    Set_Highlight(off);
    if (!given) return;
    if (!planeOfThree(p[0], p[1], p[2])) continue;
    Circle_Construction_Common.workingPlane = 1;
    double cx = 0, cy = 0;
    if (!centreOfThree(p, kNoCircleMessage, cx, cy)) continue;
    return defineCircle(cx, cy, 0, p[0].x, p[0].y, 0, defined);
  }
}

void Circle_Two_Points_Radius(int& defined) {
  defined = 0;
  for (;;) {
    Window_Message(kTwoPointsPrompt);
    Point3 p[2], s;
    if (!askPoints(2, p)) return;
    if (!askPoint(yv::circle_prompts::kSidePointMessage, s)) return;
    if (!planeOfThree(p[0], p[1], s)) continue;
    Circle_Construction_Common.workingPlane = 1;
    const double mx = (p[0].x + p[1].x) / 2, my = (p[0].y + p[1].y) / 2;
    const double h = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) / 2;
    int status = 0;
    for (;;) {
      Ask_Radius(Add_Circle_Radii.twoPoints, 0, status);
      // Asks until the radius reaches half the chord or the question is cancelled. With h 4, a
      // radius of 3 is refused and 4 is accepted.
      if (status != 0 || h <= Add_Circle_Radii.twoPoints) break;
      Prompt_Message(kRadiusTooSmallMessage);
    }
    // Cancelling the radius goes back to the two points; cancelling a point ends the command.
    if (status != 0) continue;
    const double r = Add_Circle_Radii.twoPoints;
    const double k = std::sqrt(std::max(0.0, r * r - h * h));
    // The bisector of the chord; the centre on the side point's side.
    const double ux = -(p[1].y - p[0].y) / (2 * h), uy = (p[1].x - p[0].x) / (2 * h);
    // The sign of S's offset along the bisector picks one of two centres. With points (0,0) and
    // (8,0), radius 5 and S (1,-5), k is 3, the bisector is (0,1) and side is -1, so the centre is
    // (4,-3).
    const double side = (s.x - mx) * ux + (s.y - my) * uy >= 0.0 ? 1.0 : -1.0;
    return defineCircle(mx + side * k * ux, my + side * k * uy, 0, p[0].x, p[0].y, 0, defined);
  }
}
