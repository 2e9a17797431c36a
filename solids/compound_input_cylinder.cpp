// Cylinders and cones (kind 11) and their partial form (12): from points
// only, from two circles, or from one circle and one, three or six points.
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "geometry/plane_geometry.h"
#include "database/circle_plane.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "solids/compound_input_defaults.h"
#include "solids/compound_input_families.h"

namespace yv::compound_input {

namespace {

constexpr double kQuarterTurn = 1.570796326794896;
constexpr double kPointTolerance = -0.01;
constexpr int kOptionCount = 5;
enum Option {
  kPointsOnly = 1,
  kTwoCircles,
  kOneCircleOnePoint,
  kOneCircleThreePoints,
  kOneCircleSixPoints
};

struct Form {
  int kind, listFirst, listTitle, pointsMessage, pointCount;
  int threePointKind, sixPointKind;
};
constexpr Form kForms[] = {
    {kCylinder, 2286, 2285, 835, 4, kCylinderThreePoints, kCylinderSixPoints},
    {kPartialCylinder, 2280, 2279, 814, 6, kPartialThreePoints, kPartialSixPoints},
};

struct Circle_Words {
  int centre = 0, start = 0, end = 0;
};

bool fullCircle(int start, int end) { return end == 0 || end == start; }

// The start rotated a quarter turn about the centre in the circle's own
// plane, stored as a point.
int quarterTurnPoint(int circle, int centre, int start) {
  int status = 0;
  Set_Circle_Plane(circle, status);
  double c[3], s[3];
  Get_Point_Xyz(centre, c[0], c[1], c[2]);
  Get_Point_Xyz(start, s[0], s[1], s[2]);
  Apply_Transform_1(c[0], c[1], c[2]);
  Apply_Transform_1(s[0], s[1], s[2]);
  double r[3] = {0, 0, s[2]};
  Rotate_Point_2D(s[0], s[1], c[0], c[1], kQuarterTurn, r[0], r[1]);
  Apply_Transform_2(r[0], r[1], r[2]);
  int number = 0;
  Store_Point(r[0], r[1], r[2], number, kPointTolerance);
  return number;
}

// A picked circle's centre, start and end; a full circle ends on its axis
// point (two circles) or on its start turned a quarter (one circle).
bool pickCircle(bool quarterTurnEnd, Circle_Words& w, int& circle) {
  int key = 0;
  circle = 0;
  Pick_Circle(circle, key, Last_Point_Common.x, Last_Point_Common.y, Last_Point_Common.z);
  if (key > 2 || circle <= 0) return false;
  int axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(circle, w.centre, w.start, w.end, axis, spare, ratio);
  if (fullCircle(w.start, w.end))
    w.end =
        quarterTurnEnd ? quarterTurnPoint(circle, w.centre, w.start) : (axis > 0 ? axis : w.start);
  return true;
}

Outcome twoCircles(Entity_Input& e) {
  Circle_Words a, b;
  int first = 0, second = 0;
  if (!pickCircle(false, a, first)) return Outcome::kCancelled;
  if (!pickCircle(false, b, second)) return Outcome::kCancelled;
  recordCircleAngles(first);
  e.before = {a.centre, b.centre, a.start, b.start, a.end, b.end};
  return Outcome::kDone;
}

Outcome oneCircle(Entity_Input& e, const Form& f, int option) {
  Circle_Words w;
  int circle = 0;
  if (!pickCircle(true, w, circle)) return Outcome::kCancelled;
  recordCircleAngles(circle);
  e.circleWords = {w.centre, w.start, w.end};
  const int points = option == kOneCircleOnePoint ? 1 : option == kOneCircleThreePoints ? 3 : 6;
  if (option == kOneCircleThreePoints) e.stored = f.threePointKind;
  if (option == kOneCircleSixPoints) e.stored = f.sixPointKind;
  e.numberedPoints = option != kOneCircleOnePoint;
  e.target = e.minimum = points;
  return Outcome::kDone;
}

// The end question of kind 11, its answer the next default.
Outcome endQuestion(Entity_Input& e) {
  int& remembered = Compound_Input_Defaults.cylinderEnds;
  const int answer = Ask_Yes_No(kEndQuestion, remembered);
  if (answer < 0) return Outcome::kCancelled;
  remembered = answer;
  e.endOffset = answer == 1 ? kEndOptionOffset : 0;
  return Outcome::kDone;
}

}  // namespace

Outcome cylinderInput(Entity_Input& e) {
  const Form& f = e.kind == kCylinder ? kForms[0] : kForms[1];
  recordLocalAxesAngles();
  int option = 0, kind = 0;
  Choose_Option(option, f.listFirst, kOptionCount, kind, f.listTitle);
  if (kind > 2) return Outcome::kCancelled;
  if (e.kind == kCylinder && endQuestion(e) == Outcome::kCancelled) return Outcome::kCancelled;
  switch (option) {
    case kPointsOnly:
      Show_Message(f.pointsMessage);
      e.target = e.minimum = f.pointCount;
      return Outcome::kDone;
    case kTwoCircles: return twoCircles(e);
    default: return oneCircle(e, f, option);
  }
}

}  // namespace yv::compound_input
