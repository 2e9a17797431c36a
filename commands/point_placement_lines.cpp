// The placement methods on lines: relative to a line (plain and polar), on a
// line or circle, at a prescribed spacing and at the meeting of two lines.
#include <cmath>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/point_placement.h"
#include "commands/point_placement_steps.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_pick_state.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/local_axes.h"
#include "geometry/circle_intersections.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/level_projection.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"
#include "graphics/space_lines.h"

namespace {
using namespace yv::placement;
using yv::placement_steps::Position;
namespace steps = yv::placement_steps;

// Places points by reference to lines and circles: offset from a line, projected onto a line or
// circle, spaced between two positions, or at the meeting of two lines. The methods open a journal
// step, ask for their references, compute a position and hand it to steps::place. For the
// on-line-or-circle method pickTarget first fills an On_Target with the geometry and the
// projection rule, and onLine or onCircle then turns positions into places on it. onCircle works
// in the plane pickTarget has set, so that plane must still be in force. Answers in g_kept become
// the defaults of the next use.
constexpr int kToLineMoving = 471, kToLineAdding = 274, kPolarPrompt = 276;
constexpr int kOffsetsPrompt = 558, kPolarOffsetPrompt = 557;
constexpr int kSpacedPrompt = 271, kPositionPrompt = 476;
constexpr int kTwoLinesMoving = 467, kTwoLinesAdding = 257, kMeetingPrompt = 426;
constexpr int kSecondLinePrompt = 419, kSameLine = 195, kNoLineNear = 136, kParallel = 146;
constexpr int kPerpendicularQuestion = 1155, kKeepTitle = 3326, kKeepFirst = 3327;
constexpr int kArcLengthQuestion = 1268, kOffCircle = 1269, kArcLengthPrompt = 913;
constexpr int kArcSidePrompt = 1241, kChoosePrompt = 418;
constexpr int kTypedKind = 99, kAsTyped = -99;
constexpr int kMeetOnly = -1, kNearestAtOnce = -9;
constexpr double kNoOffset = 1e-20, kDegree = 3.14159265358979323846 / 180.0;
// The first is a share of the radius, the second the smallest line coefficient accepted as a
// divisor.
constexpr double kOnCircleShare = 0.001, kSteepLimit = 0.0001;
constexpr int kPerpendicular = 0, kKeepY = 1, kKeepX = 2;

// Answers kept for the next use.
struct Placement_Defaults {
  int perpendicular = 1;  // the last on-line projection answer
  int arcLength = 0;      // the last answer to the arc-length question
  double length = 0.0;    // the last arc length, 0 none
};
Placement_Defaults g_kept;
YV_ENGINE_RESET_HOOK([] { g_kept = Placement_Defaults{}; });

// The two ends of a picked line and its unit direction from a to b.
struct Line_Ref {
  Position a, b;
  double u[3] = {};
};

bool askLine(Line_Ref& l) {
  int line = 0, status = 0;
  Ask_Line(line, l.a.x, l.a.y, l.a.z, l.b.x, l.b.y, l.b.z, status);
  // Only status 1 means a line was given; here the other values all end the question.
  if (status != 1) return false;
  double length = 0;
  Direction_And_Length_3D(l.a.x, l.a.y, l.a.z, l.b.x, l.b.y, l.b.z, l.u[0], l.u[1], l.u[2], length);
  return true;
}

Position foot(const Line_Ref& l, Position p) {
  Position f;
  Foot_Of_Perpendicular_3D(p.x, p.y, p.z, l.a.x, l.a.y, l.a.z, l.u[0], l.u[1], l.u[2], f.x, f.y,
                           f.z);
  return f;
}

// A zero vector stays zero instead of being divided by its length, so an offset along it adds
// nothing.
void unit(double& x, double& y, double& z) {
  const double n = std::sqrt(x * x + y * y + z * z);
  if (n > 0.0) x /= n, y /= n, z /= n;
}

// Moving: the point to move; then an undo step and the reference line.
// false when either was ended.
bool pointAndLine(int p, int& current, Line_Ref& l) {
  if (p == 1 && !steps::pickPointToMove(current)) return false;
  Journal_Step(0);
  return askLine(l);
}

bool askReference(Position& r) {
  int number = 0, status = 0;
  Ask_Point(number, r.x, r.y, r.z, status);
  return status <= 2;
}

// The answers of a typed triple, as typed; false when cancelled.
bool askTyped(int message, int kind, double& a, double& b, double& c) {
  Show_Message(message);
  a = b = c = 0.0;
  int status = 0;
  Parse_Typed_Point(a, b, c, kind, status);
  if (status != 0) return false;
  // The parser returns world values; turning them to local gives back the numbers as typed.
  World_To_Local(a, b, c);
  return true;
}

// The projection of a position onto a line: perpendicular, or keeping the
// cursor's y or x; choice 0 ends the method.
int askProjection() {
  if (Is_3D_Active() != 0) return kPerpendicular;
  const int answer = Ask_Yes_No(kPerpendicularQuestion, g_kept.perpendicular);
  if (answer < 0) return -1;
  g_kept.perpendicular = answer;
  if (answer == 1) return kPerpendicular;
  int choice = 0, kind = 0;
  Choose_Option(choice, kKeepFirst, 2, kind, kKeepTitle);
  if (kind > 2 || choice == 0) return -1;
  return choice == 1 ? kKeepY : kKeepX;
}

// Where a line or circle reference places a given position.
struct On_Target {
  bool circle = false;
  Line_Ref line;
  double a = 0, b = 0, c = 0;  // the line's 2D equation
  int number = 0;              // the circle
  Position centre;             // in the circle's plane
  double radius = 0, ratio = 1, level = 0;
  bool byArcLength = false;
  int rule = kPerpendicular;
};

// Keeping y solves the line equation for x, and keeping x solves it for y. On x - 2y = 0, a
// position with y = 3 gives x = 6. pickTarget has refused lines whose divisor would be near zero,
// so no check is needed here.
bool onLine(On_Target& t, Position p, Position& out) {
  if (t.rule == kPerpendicular) {
    out = foot(t.line, p);
  } else if (t.rule == kKeepY) {
    out = {-(t.c + t.b * p.y) / t.a, p.y, 0.0};
  } else {
    out = {p.x, -(t.a * p.x + t.c) / t.b, 0.0};
  }
  return true;
}

bool chooseNearer(const double* xs, const double* ys, Position& out) {
  Show_Message(kChoosePrompt);
  Position q;
  int key = 0;
  Get_Point_And_Key(q.x, q.y, q.z, key);
  if (key > 2) return false;
  const int i = std::hypot(xs[1] - q.x, ys[1] - q.y) < std::hypot(xs[0] - q.x, ys[0] - q.y);
  out = {xs[i], ys[i], 0.0};
  return true;
}

// false: no position this time; *back set when the method goes back to the
// target.
bool onCircle(On_Target& t, Position p, Position& out, bool& back) {
  // The position is first brought to the circle's level and then into its plane, where the 2D work
  // below is done.
  Transform_Onto_Level(p.x, p.y, p.z, t.level);
  Apply_Transform_1(p.x, p.y, p.z);
  const double cx = t.centre.x, cy = t.centre.y;
  if (t.ratio != 1.0) {
    double xs[2], ys[2];
    int status = -1;
    // For an ellipse the place is where the line from the centre through the position crosses it,
    // on the position's side.
    Intersect_Line_Circle_Entity(cx, cy, p.x, p.y, t.number, status, xs, ys);
    if (status != 0) return false;
    const int i = std::hypot(xs[1] - p.x, ys[1] - p.y) < std::hypot(xs[0] - p.x, ys[0] - p.y);
    out = {xs[i], ys[i], t.level};
  } else if (t.byArcLength) {
    Position q;
    for (;;) {
      if (!askReference(q)) {
        back = true;
        return false;
      }
      Apply_Transform_1(q.x, q.y, q.z);
      // The reference may be off the circle by a thousandth of the radius: 0.05 for a radius of
      // 50. Beyond that it is asked again.
      if (std::abs(std::hypot(q.x - cx, q.y - cy) - t.radius) <= t.radius * kOnCircleShare) break;
      Prompt_Message(kOffCircle);
    }
    double length = 0.0;
    int status = 0;
    // The last length is the default; when none is kept the radius is offered, which is a turn of
    // one radian.
    Ask_Real(kArcLengthPrompt, g_kept.length != 0.0 ? g_kept.length : t.radius, length, 0.0, 0.0,
             status);
    if (status != 0) {
      back = true;
      return false;
    }
    g_kept.length = length;
    Show_Message(kArcSidePrompt);
    Position side;
    int key = 0;
    Get_Point_And_Key(side.x, side.y, side.z, key);
    if (key > 2) {
      back = true;
      return false;
    }
    Transform_Onto_Level(side.x, side.y, side.z, t.level);
    Apply_Transform_1(side.x, side.y, side.z);
    double xs[2], ys[2];
    // Length over radius is the angle in radians: 25 on a radius of 50 turns by 0.5. Both
    // directions are worked out, and the side point then picks the nearer end.
    Rotate_Point_2D(q.x, q.y, cx, cy, length / t.radius, xs[0], ys[0]);
    Rotate_Point_2D(q.x, q.y, cx, cy, -length / t.radius, xs[1], ys[1]);
    const int i =
        std::hypot(xs[1] - side.x, ys[1] - side.y) < std::hypot(xs[0] - side.x, ys[0] - side.y);
    out = {xs[i], ys[i], t.level};
  } else if (t.rule == kPerpendicular) {
    const double d = std::hypot(p.x - cx, p.y - cy);
    // A position at the centre gives no direction, so nothing is placed and the caller asks again.
    if (d <= 0.0) return false;
    // Moves the position along its radius onto the circle: with centre (0, 0) and radius 5, (6, 8)
    // is 10 away and becomes (3, 4).
    out = {cx + t.radius * (p.x - cx) / d, cy + t.radius * (p.y - cy) / d, t.level};
  } else {
    // The horizontal or vertical through the position, in the drawing.
    const double a = t.rule == kKeepY ? 0.0 : 1.0, b = t.rule == kKeepY ? 1.0 : 0.0;
    const double c = t.rule == kKeepY ? -p.y : -p.x;
    double xs[2], ys[2];
    int status = -1;
    Intersect_Line_Circle(cx, cy, t.radius, a, b, c, xs[0], ys[0], xs[1], ys[1], status);
    if (status != 0) return false;
    return chooseNearer(xs, ys, out);
  }
  Apply_Transform_2(out.x, out.y, out.z);
  return true;
}

// An ellipse is accepted without further questions and keeps the perpendicular rule. A round
// circle is first offered by arc length, and only a no leads on to the projection question, which
// lines get as well.
bool pickTarget(On_Target& t, int flag) {
  t.circle = flag == kOnCircle;
  if (!t.circle) {
    if (!askLine(t.line)) return false;
    Line_Equation_2D(t.line.a.x, t.line.a.y, t.line.b.x, t.line.b.y, t.a, t.b, t.c);
  } else {
    for (;;) {
      int key = 0;
      t.number = 0;
      Pick_Circle(t.number, key, 0, 0, 0);
      if (key > 1 || t.number <= 0) return false;
      Position s;
      Get_Circle_Ends_Xyz(t.number, t.ratio, t.centre.x, t.centre.y, t.centre.z, s.x, s.y, s.z,
                          t.radius);
      int status = 0;
      Set_Circle_Plane(t.number, status);
      // Without its plane the circle cannot be used, so another one is picked; the transform of
      // the centre relies on this plane.
      if (status != 0) continue;
      Apply_Transform_1(t.centre.x, t.centre.y, t.centre.z);
      t.level = t.centre.z;
      if (t.ratio != 1.0) return true;
      const int answer = Ask_Yes_No(kArcLengthQuestion, g_kept.arcLength);
      if (answer < 0) continue;
      g_kept.arcLength = answer;
      t.byArcLength = answer == 1;
      if (t.byArcLength) return true;
      break;
    }
  }
  for (;;) {
    t.rule = askProjection();
    if (t.rule < 0) return false;
    if (t.circle) return true;
    // Keeping y divides by a and keeping x divides by b. A line that runs almost along the kept
    // direction has no usable crossing, so the projection is asked again.
    if ((t.rule == kKeepY && std::abs(t.a) < kSteepLimit) ||
        (t.rule == kKeepX && std::abs(t.b) < kSteepLimit)) {
      Prompt_Message(kParallel);
      continue;
    }
    return true;
  }
}

}  // namespace

// The first offset runs along the line, from the reference's foot towards the side point's foot; a
// negative one runs the other way. The other two use only their size, since the side point gives
// the direction. With the X axis as line, reference (2, 1, 0), side point (10, 5, 0) and offsets
// 3, 4, 0, the feet are (2, 0, 0) and (10, 0, 0), and the point lands at (5, 4, 0).
void Place_Point_To_Line(int p) {
  Show_Message(p == 1 ? kToLineMoving : kToLineAdding);
  for (;;) {
    int current = 0;
    Line_Ref l;
    if (!pointAndLine(p, current, l)) return;
    Position r, c;
    if (!askReference(r)) return;
    double d1 = 0, d2 = 0, d3 = 0;
    if (!askTyped(kOffsetsPrompt, kTypedKind, d1, d2, d3)) return;
    if (!steps::askSidePoint(c)) return;
    const Position f1 = foot(l, r), f2 = foot(l, c);
    double u[3] = {f2.x - f1.x, f2.y - f1.y, f2.z - f1.z};
    unit(u[0], u[1], u[2]);
    double v[3] = {c.x - f2.x, c.y - f2.y, c.z - f2.z};
    unit(v[0], v[1], v[2]);
    Position n{f1.x + d1 * u[0], f1.y + d1 * u[1], f1.z + d1 * u[2]};
    if (std::abs(d2) > kNoOffset)
      n = {n.x + std::abs(d2) * v[0], n.y + std::abs(d2) * v[1], n.z + std::abs(d2) * v[2]};
    if (std::abs(d3) > kNoOffset) {
      double w[3] = {};
      // The third direction is square to both the line and the direction towards the side point.
      Cross_Product_3D(u[0], u[1], u[2], v[0], v[1], v[2], w[0], w[1], w[2]);
      unit(w[0], w[1], w[2]);
      n = {n.x + std::abs(d3) * w[0], n.y + std::abs(d3) * w[1], n.z + std::abs(d3) * w[2]};
    }
    steps::place(n, current);
  }
}

// Worked in local axes at the height of the line. The line's ends and the reference must share
// that height; if not, the round starts again from the beginning.
void Place_Point_To_Line_Polar(int p) {
  Show_Two_Messages(p == 1 ? kToLineMoving : kToLineAdding, kPolarPrompt);
  for (;;) {
    int current = 0;
    Line_Ref l;
    if (!pointAndLine(p, current, l)) return;
    World_To_Local(l.a.x, l.a.y, l.a.z);
    World_To_Local(l.b.x, l.b.y, l.b.z);
    const double z0 = l.a.z;
    if (Check_Equal_Values(l.b.z, z0) == 0) continue;
    Position r, c;
    if (!askReference(r)) return;
    World_To_Local(r.x, r.y, r.z);
    if (Check_Equal_Values(r.z, z0) == 0) continue;
    double radius = 0, theta = 0, unused = 0;
    if (!askTyped(kPolarOffsetPrompt, kAsTyped, radius, theta, unused)) return;
    // Splits the radius into a part along the line and one across it: radius 10 at 30 degrees
    // gives about 8.66 and 5.
    const double dx = radius * std::cos(theta * kDegree), dy = radius * std::sin(theta * kDegree);
    if (!steps::askSidePoint(c)) return;
    // The side point is brought to the line's level before it is turned to local, so that the 2D
    // feet compare points in one plane.
    Point_Onto_Level_In_View(c.x, c.y, c.z, z0);
    World_To_Local(c.x, c.y, c.z);
    double a = 0, b = 0, k = 0;
    Line_Equation_2D(l.a.x, l.a.y, l.b.x, l.b.y, a, b, k);
    Position f1, f2;
    Foot_Of_Perpendicular_2D(a, b, k, r.x, r.y, f1.x, f1.y);
    Foot_Of_Perpendicular_2D(a, b, k, c.x, c.y, f2.x, f2.y);
    double ux = f2.x - f1.x, uy = f2.y - f1.y, uz = 0.0;
    unit(ux, uy, uz);
    Position n{f1.x + dx * ux, f1.y + dx * uy, z0};
    if (dy != 0.0) {
      // Across the line, towards the side point's foot on that perpendicular.
      double pa = 0, pb = 0, pc = 0, gx = 0, gy = 0;
      Perpendicular_Line_2D(a, b, n.x, n.y, pa, pb, pc);
      Foot_Of_Perpendicular_2D(pa, pb, pc, c.x, c.y, gx, gy);
      double wx = gx - n.x, wy = gy - n.y, wz = 0.0;
      unit(wx, wy, wz);
      // Only the size of dy counts, because the side point decides the side: angles of 30 and -30
      // give the same place.
      n.x += std::abs(dy) * wx;
      n.y += std::abs(dy) * wy;
    }
    Local_To_World(n.x, n.y, n.z);
    steps::place(n, current);
  }
}

// One target serves many points: the inner loop goes on until a position is ended, which returns
// to picking a target. When moving, ending the pick of the point ends the method.
void Place_Point_On_Line_Or_Circle(int p, int flag) {
  // Flag 1 or 2 selects the message: 469 or 470 when moving, 272 or 273 when adding.
  Show_Message(flag + (p == 1 ? 468 : 271));
  for (;;) {
    On_Target t;
    if (!pickTarget(t, flag)) return;
    for (;;) {
      int current = 0;
      Position at;
      if (p == 1) {
        if (!steps::pickPointToMove(current)) return;
        Get_Point_Xyz(current, at.x, at.y, at.z);
      } else if (!t.byArcLength) {
        Show_Message(kPositionPrompt);
        int number = 0, status = 0;
        Get_Point(number, at.x, at.y, at.z, status);
        if (status > 2) break;
      }
      Journal_Step(0);
      Position out;
      bool back = false;
      const bool placed = t.circle ? onCircle(t, at, out, back) : onLine(t, at, out);
      if (back) break;
      if (!placed) continue;
      steps::place(out, current);
    }
  }
}

// Places count points between two picked positions, all in one step. p is not needed, as runMethod
// comes here only when adding.
void Place_Points_Spaced(int /*p*/, int spacingMode, int count) {
  Show_Message(kSpacedPrompt);
  const double* w = steps::spacings();
  for (;;) {
    Journal_Step(0);
    int numbers[2] = {}, mode = 0;
    double xs[2], ys[2], zs[2];
    Get_N_Points(2, numbers, xs, ys, zs, mode);
    if (mode >= 3) return;
    double total = 0.0;
    // Runs up to and including count, because count points leave count + 1 gaps; the last gap ends
    // at the second position.
    for (int k = 0; k <= count; ++k) total += w[k];
    const double d[3] = {xs[1] - xs[0], ys[1] - ys[0], zs[1] - zs[0]};
    const double distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Relative spacings are shares of the whole: 1, 1, 2 over a distance of 8 give a total of 4
    // and points at 2 and 4.
    double step[3] = {d[0] / total, d[1] / total, d[2] / total};
    if (spacingMode == kAbsoluteSpacing && distance > 0.0)
      for (double& s : step) s = s * total / distance;
    double sum = 0.0;
    for (int k = 0; k < count; ++k) {
      sum += w[k];
      // Absolute spacings may be longer than the distance: 3, 3, 3 over 8 places points at 3 and 6
      // and stops before 9.
      if (spacingMode == kAbsoluteSpacing && sum > distance) break;
      int point = 0;
      steps::place({xs[0] + sum * step[0], ys[0] + sum * step[1], zs[0] + sum * step[2]}, point);
    }
  }
}

// Works in space from an end and the direction of each line. Any status but 0 counts as no
// meeting, and the message is shown here, so callers need not repeat it.
void Intersect_Two_Lines(int line1, int line2, double& x, double& y, double& z, int& failed) {
  double a[2][3], b[2][3], u[2][3];
  const int lines[2] = {line1, line2};
  for (int i = 0; i < 2; ++i)
    Line_Direction_By_Ref(lines[i], a[i][0], a[i][1], a[i][2], b[i][0], b[i][1], b[i][2], u[i][0],
                          u[i][1], u[i][2]);
  int status = 0;
  Intersect_Lines_3D(u[0][0], u[0][1], u[0][2], a[0][0], a[0][1], a[0][2], u[1][0], u[1][1],
                     u[1][2], a[1][0], a[1][1], a[1][2], x, y, z, status);
  failed = status != 0 ? 1 : 0;
  if (failed != 0) Prompt_Message(kParallel);
}

// A single pick close to a meeting is tried first. When that finds nothing, the line nearest to
// the same pick becomes the first line and a second one is asked. Failed attempts stay in the
// inner loop, so a point already picked for moving is kept.
void Place_Point_Two_Lines(int p) {
  Show_Message(p == 1 ? kTwoLinesMoving : kTwoLinesAdding);
  for (;;) {
    int current = 0;
    if (p == 1 && !steps::pickPointToMove(current)) return;
    for (;;) {
      Show_Message(kMeetingPrompt);
      Journal_Step(0);
      Position at;
      int key = 0;
      Get_Point_And_Key(at.x, at.y, at.z, key);
      if (key > 2) return;
      // The searches get copies of the pick, so the first cannot change the position the second
      // starts from.
      Position meet = at;
      int found = 0;
      // Set only around this search, because finding no meeting here is normal and leads to the
      // second way; it must be cleared again for later picks.
      Point_Pick_State.quiet = 1;
      Find_Nearest_Line(meet.x, meet.y, meet.z, found, kMeetOnly);
      Point_Pick_State.quiet = 0;
      if (found <= 0) {
        int first = 0;
        Position near = at;
        Find_Nearest_Line(near.x, near.y, near.z, first, kNearestAtOnce);
        if (first <= 0) {
          Prompt_Message(kNoLineNear);
          continue;
        }
        int second = 0, status = 0;
        for (;;) {
          Prompt_Message_Append(kSecondLinePrompt, "2", 1);
          Pick_Line(second, status);
          if (status > 2 || second <= 0) break;
          if (second != first) break;
          Prompt_Message(kSameLine);
        }
        if (status > 2 || second <= 0) continue;
        int failed = 0;
        Intersect_Two_Lines(first, second, meet.x, meet.y, meet.z, failed);
        if (failed != 0) continue;
      }
      steps::place(meet, current);
      break;
    }
  }
}
