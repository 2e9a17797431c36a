// Lines tangent to circles and arcs: from a point, through a point on the
// circle, parallel to a line, at an angle, and between two circles. Each
// works in the plane of the (first) picked circle.
#include <cmath>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/line_commands_handlers.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/view_projection.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "gui/command_path.h"

namespace {

constexpr int kStartPrompt = 551, kOnCirclePrompt = 2046, kFirstMethod = 2045, kMethodTitle = 2180;
constexpr int kEllipse = 56, kInside = 167, kOffCircle = 796, kSidePrompt = 418;
constexpr int kOffsetPrompt = 1605, kExtentPrompt = 790, kAnglePrompt3D = 788;
constexpr int kCircleToCircle = 265, kConcentric = 81, kNoTangent = 212;
constexpr int kPointToCircle = 1, kPointOnCircle = 2, kParallelToLine = 3, kAtAngle = 4;
constexpr double kTolerance = -0.01, kCancelledAngle = -999.0;
constexpr double kPi = 3.14159265358979323846;

// The outward offset of the parallel and angle methods, kept between runs.
double g_offset = 0.0;
// An engine reset also clears the remembered offset, so that it does not carry over.
YV_ENGINE_RESET_HOOK([] { g_offset = 0.0; });

struct Xy {
  double x = 0, y = 0;
};

// The circle in its own plane: centre, radius and level; false for an
// ellipse (message 56).
struct Plane_Circle {
  // Centre and level are in plane coordinates, valid only while the plane set by circleInItsPlane
  // stays current.
  Xy c;
  double radius = 0, level = 0;
};
// The ellipse test comes before Set_Circle_Plane, so a refused ellipse leaves the current plane as
// it was. Only after that call does Apply_Transform_1 give coordinates in this circle's plane; the
// transformed z of the centre becomes the level against which other points are compared.
bool circleInItsPlane(int n, Plane_Circle& k) {
  double ratio = 1, cz = 0, sx = 0, sy = 0, sz = 0;
  Get_Circle_Ends_Xyz(n, ratio, k.c.x, k.c.y, cz, sx, sy, sz, k.radius);
  if (ratio != 1.0) {
    Prompt_Message(kEllipse);
    return false;
  }
  int status = 0;
  Set_Circle_Plane(n, status);
  Apply_Transform_1(k.c.x, k.c.y, cz);
  k.level = cz;
  return true;
}

// A plane position (at the level) stored as a point of the drawing.
int storeAtLevel(Xy p, double level) {
  // Apply_Transform_2 undoes Apply_Transform_1, so the circle's plane must still be current here.
  double x = p.x, y = p.y, z = level;
  Apply_Transform_2(x, y, z);
  int number = 0;
  Store_Point(x, y, z, number, kTolerance);
  return number;
}

void addLine(int a, int b) {
  const int pair[2] = {a, b};
  int line = 0, status = 0;
  Add_Line_Current_Pen(pair, line, status);
}

// A position taken onto the level and into the plane.
Xy ontoLevel(double x, double y, double z, double level) {
  // The point is moved to the level in drawing coordinates first; its z is then no longer needed
  // and only x and y are returned.
  Transform_Onto_Level(x, y, z, level);
  Apply_Transform_1(x, y, z);
  return {x, y};
}

// The tangent line a x + b y + c = 0 drawn between the feet of two further
// points; false when cancelled.
bool drawBetweenFeet(double a, double b, double c, double level) {
  // Each given point is dropped at a right angle onto the tangent, so the user need not hit the
  // line; only the extent comes from the points, not the direction.
  Show_Message(kExtentPrompt);
  int ends[2] = {};
  for (int& e : ends) {
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status > 2) return false;
    const Xy p = ontoLevel(x, y, z, level);
    Xy f;
    Foot_Of_Perpendicular_2D(a, b, c, p.x, p.y, f.x, f.y);
    e = storeAtLevel(f, level);
  }
  addLine(ends[0], ends[1]);
  return true;
}

// Tells the command loop what follows: kMethod shows the method list, kStartPoint runs the same
// method again.
enum class Next { kMethod, kStartPoint };

// An undo step opened and the circle picked in its plane, with the cursor
// position of the pick; false with the next step when it was ended or an
// ellipse.
bool pickCircle(Plane_Circle& k, double& kx, double& ky, double& kz, Next& next) {
  Journal_Step(0);
  int circle = 0, key = 0;
  Pick_Circle_Option(circle, key, kx, ky, kz);
  next = Next::kMethod;
  if (key > 2 || circle <= 0) return false;
  // Set before the ellipse test, so that an ellipse lets the user retry the same method, while an
  // ended pick goes back to the list.
  next = Next::kStartPoint;
  return circleInItsPlane(circle, k);
}

// Methods 1 and 2, from the start point on: one tangent.
Next fromPoint(int method) {
  Show_Message(kStartPrompt);
  if (method == kPointOnCircle) Show_Message(kOnCirclePrompt);
  int start = 0, status = 0;
  double px = 0, py = 0, pz = 0;
  Get_Point_Stored(start, px, py, pz, status);
  if (status > 2) return Next::kMethod;
  Plane_Circle k;
  double kx = 0, ky = 0, kz = 0;
  Next next = Next::kMethod;
  if (!pickCircle(k, kx, ky, kz, next)) return next;
  // The start point was taken before any circle was known, so it can go into the plane only now. A
  // point off the circle's level has no tangent in that plane and leads back to the method list.
  Apply_Transform_1(px, py, pz);
  if (Check_Equal_Values(pz, k.level) == 0) return Next::kMethod;
  const Xy cursor = ontoLevel(kx, ky, kz, k.level);
  const double d = std::hypot(px - k.c.x, py - k.c.y);
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  // A start point on the circle is handled alike for both methods: the tangent is the
  // perpendicular to the radius there, and two more points give its ends. The cases below can then
  // assume a point clearly off the circle.
  if (std::abs(d - k.radius) < tolerance) {
    double a = 0, b = 0, c = 0, ta = 0, tb = 0, tc = 0;
    Line_Equation_2D(k.c.x, k.c.y, px, py, a, b, c);
    Perpendicular_Line_2D(a, b, px, py, ta, tb, tc);
    return drawBetweenFeet(ta, tb, tc, k.level) ? Next::kStartPoint : Next::kMethod;
  }
  if (method == kPointOnCircle) {
    Prompt_Message(kOffCircle);
    return Next::kStartPoint;
  }
  if (d <= k.radius) {
    Prompt_Message(kInside);
    return Next::kStartPoint;
  }
  // Radius, tangent and centre distance form a right triangle: d 5 and radius 3 give t 4. The
  // touching points are therefore where a circle of radius t about the start point meets the
  // picked circle.
  const double t = std::sqrt(std::max(0.0, d * d - k.radius * k.radius));
  Xy s[2];
  int failure = 0;
  Intersect_Circles(px, py, k.c.x, k.c.y, t, k.radius, s[0].x, s[0].y, s[1].x, s[1].y, failure);
  if (failure != 0) return Next::kStartPoint;
  // The comparison serves as the index: 1 when the second touching point is nearer to the pick, 0
  // otherwise, also on a tie.
  const int i = std::hypot(s[1].x - cursor.x, s[1].y - cursor.y) <
                std::hypot(s[0].x - cursor.x, s[0].y - cursor.y);
  addLine(start, storeAtLevel(s[i], k.level));
  return Next::kStartPoint;
}

// Methods 3 and 4: a tangent of a given direction; then its extent.
Next ofDirection(int method) {
  Plane_Circle k;
  double kx = 0, ky = 0, kz = 0;
  Next next = Next::kMethod;
  if (!pickCircle(k, kx, ky, kz, next)) return next;
  double a = 0, b = 0, c = 0;
  if (method == kParallelToLine) {
    int line = 0, status = 0;
    double e[6] = {};
    Ask_Line(line, e[0], e[1], e[2], e[3], e[4], e[5], status);
    if (status > 2) return Next::kMethod;
    Apply_Transform_1(e[0], e[1], e[2]);
    Apply_Transform_1(e[3], e[4], e[5]);
    // Both ends of the line must lie at the circle's level, since a line leaving the plane has no
    // parallel tangent in it.
    if (Check_Equal_Values(e[2], k.level) == 0 || Check_Equal_Values(e[5], k.level) == 0)
      return Next::kMethod;
    Line_Equation_2D(e[0], e[1], e[3], e[4], a, b, c);
  } else {
    if (Is_3D_Active() != 0) {
      Open_Message_Window();
      Show_Message(kAnglePrompt3D);
    }
    double sine = 0, cosine = 1, angle = 0;
    Ask_Angle_Direction(sine, cosine, angle);
    // A cancelled angle goes back to the method list.
    if (angle == kCancelledAngle) return Next::kMethod;
    const double theta = angle * kPi / 180.0;
    // (a, b) is the normal of a line at angle theta: 90 degrees gives about (1, 0), a line of
    // constant x. The constant c stays open until the touching point is known.
    a = std::sin(theta);
    b = -std::cos(theta);
  }
  double na = 0, nb = 0, nc = 0;
  // This line through the centre at a right angle to the tangent holds both possible touching
  // points; the side point's foot on it chooses between them.
  Perpendicular_Line_2D(a, b, k.c.x, k.c.y, na, nb, nc);
  Show_Message(kSidePrompt);
  double qx = 0, qy = 0, qz = 0;
  int key = 0;
  Get_Point_And_Key(qx, qy, qz, key);
  if (key > 2) return Next::kMethod;
  const Xy q = ontoLevel(qx, qy, qz, k.level);
  double offset = 0;
  int status = 0;
  Ask_Real(kOffsetPrompt, g_offset, offset, 0.0, 0.0, status);
  if (status != 0) return Next::kMethod;
  g_offset = offset;
  Xy f;
  Foot_Of_Perpendicular_2D(na, nb, nc, q.x, q.y, f.x, f.y);
  const double towards = std::hypot(f.x - k.c.x, f.y - k.c.y);
  // A foot on the centre names no side and would divide by zero below, so the method starts again.
  if (towards <= 0.0) return Next::kStartPoint;
  // With the centre at (0, 0), radius 10, offset 2 and the foot at (0, 4), t becomes (0, 12): the
  // foot gives the direction only, not the distance.
  const double reach = k.radius + offset;
  const Xy t{k.c.x + reach * (f.x - k.c.x) / towards, k.c.y + reach * (f.y - k.c.y) / towards};
  // Replaces any c found from the picked line, which belonged to that line and not to the parallel
  // through t.
  Line_Constant_Through_Point(a, b, t.x, t.y, c);
  storeAtLevel(t, k.level);
  return drawBetweenFeet(a, b, c, k.level) ? Next::kStartPoint : Next::kMethod;
}

}  // namespace

void Tangent_To_Circle_Command() {
  int method = 0, flag = 0;
  yvTakeMenuOption(method, flag);
  if (flag > 2 || method < kPointToCircle || method > kAtAngle) return;
  // The menu supplies the first method and the list each later one. The auxiliary style is set
  // again on every pass, and leaving through the list restores the attributes.
  for (;;) {
    int auxCode = 0;
    Set_Aux_Style_Code(auxCode);
    const Next next = method <= kPointOnCircle ? fromPoint(method) : ofDirection(method);
    if (next == Next::kStartPoint) continue;
    int choice = 0, kind = 0;
    Choose_Option(choice, kFirstMethod, 4, kind, kMethodTitle);
    if (kind > 2 || choice < 1) {
      Restore_Attributes();
      return;
    }
    method = choice;
  }
}

void Tangent_Circle_To_Circle_Command() {
  for (;;) {
    Set_Aux_Style_Code(0);
    Show_Message(kCircleToCircle);
    int circles[2] = {};
    double kx[2], ky[2], kz[2];
    Plane_Circle k[2];
    bool ellipse = false;
    for (int i = 0; i < 2; ++i) {
      int key = 0;
      Pick_Circle_Option(circles[i], key, kx[i], ky[i], kz[i]);
      if (key != 1 || circles[i] <= 0) {
        Restore_Attributes();
        return;
      }
    }
    // Sets the plane in which both circles are worked out, so it must come before the transforms
    // below.
    if (!circleInItsPlane(circles[0], k[0])) ellipse = true;
    if (ellipse) continue;
    // The second circle in the first one's plane.
    double ratio = 1, cz = 0, sx = 0, sy = 0, sz = 0, s1x = 0, s1y = 0, s1z = 0, r0 = 0;
    // Read directly rather than through circleInItsPlane, which would make the second circle's
    // plane current and spoil the first one's coordinates.
    Get_Circle_Ends_Xyz(circles[1], ratio, k[1].c.x, k[1].c.y, cz, sx, sy, sz, k[1].radius);
    if (ratio != 1.0) {
      Prompt_Message(kEllipse);
      continue;
    }
    double c0x = 0, c0y = 0, c0z = 0;
    Get_Circle_Ends_Xyz(circles[0], ratio, c0x, c0y, c0z, s1x, s1y, s1z, r0);
    Apply_Transform_1(s1x, s1y, s1z);
    Apply_Transform_1(k[1].c.x, k[1].c.y, cz);
    Apply_Transform_1(sx, sy, sz);
    // The first circle's end and the second one's centre and end must share one level; comparing
    // centres alone would let through a tilted circle whose centre happens to lie in the plane.
    if (Check_Equal_Values(s1z, k[0].level) == 0 || Check_Equal_Values(cz, k[0].level) == 0 ||
        Check_Equal_Values(sz, k[0].level) == 0)
      continue;
    const Xy picks[2] = {ontoLevel(kx[0], ky[0], kz[0], k[0].level),
                         ontoLevel(kx[1], ky[1], kz[1], k[0].level)};
    double length = 0, theta = 0;
    Length_And_Angle_2D(k[0].c.x, k[0].c.y, k[1].c.x, k[1].c.y, length, theta);
    // Circles about one centre have no centre line to measure from, and the length is a divisor
    // below.
    if (length < 1e-20) {
      Prompt_Message(kConcentric);
      continue;
    }
    double a = 0, b = 0, c = 0, s1 = 0, s2 = 0;
    Line_Equation_2D(k[0].c.x, k[0].c.y, k[1].c.x, k[1].c.y, a, b, c);
    Distance_Point_Line_2D(a, b, c, picks[0].x, picks[0].y, s1);
    Distance_Point_Line_2D(a, b, c, picks[1].x, picks[1].y, s2);
    Journal_Step(0);
    // The signed distances tell on which side of the centre line each pick lies. Picks on the same
    // side ask for an outer tangent; picks on opposite sides, or one exactly on the line, give the
    // inner one that crosses it.
    const bool outer = s1 * s2 > 0;
    const double d = outer ? k[0].radius - k[1].radius : k[0].radius + k[1].radius;
    // This is the cosine of the angle between the centre line and the radius to the touching
    // point. Radii 5 and 2 at distance 10 give 0.3 for the outer tangent and 0.7 for the inner
    // one.
    const double q = d / length;
    // Beyond 1 acos has no value and no such tangent exists: radii 5 and 2 at distance 6 give 7/6
    // for the inner one, as the circles overlap.
    if (std::abs(q) > 1.0) {
      Prompt_Message(kNoTangent);
      continue;
    }
    const double phi = std::acos(q);
    double sigma = 0;
    Sweep_Angle(k[1].c.x, k[1].c.y, picks[0].x, picks[0].y, k[0].c.x, k[0].c.y, sigma);
    // Plus and minus phi are the two mirror images about the centre line; the sweep to the first
    // pick decides which one is drawn.
    double alpha = sigma > 0 && sigma < kPi ? theta + phi : theta - phi;
    if (alpha > kPi) alpha -= 2 * kPi;
    if (alpha < -kPi) alpha += 2 * kPi;
    // The radii to the touching points are parallel: they point the same way for an outer tangent
    // and opposite ways for an inner one, hence the added half turn.
    const double alphas[2] = {alpha, outer ? alpha : alpha + kPi};
    double t[2][3];
    for (int i = 0; i < 2; ++i) {
      t[i][0] = k[i].c.x + k[i].radius * std::cos(alphas[i]);
      t[i][1] = k[i].c.y + k[i].radius * std::sin(alphas[i]);
      t[i][2] = k[0].level;
      Apply_Transform_2(t[i][0], t[i][1], t[i][2]);
    }
    int line = 0, status = 0;
    Add_Line_By_Coordinates(t[0][0], t[0][1], t[0][2], t[1][0], t[1][1], t[1][2], line, status);
  }
}
