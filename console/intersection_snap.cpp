// The intersection snap: two lines meeting near the position, a line and a
// circle or two circles there, or with a second entity picked afterwards;
// the intersection nearest the position is stored as a point.
#include "console/locator_point.h"
#include "console/point_input.h"
#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/snap_geometry.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "database/point_pick_state.h"
#include "geometry/circle_intersections.h"
#include "geometry/plane_geometry.h"

using namespace yv::snap;

namespace {

constexpr int kMeetOnly = -1;  // the line search reports the meeting point
constexpr int kNearestLine = -9;
constexpr int kFoundMessage = 637, kSecondEntityPrompt = 1010, kSameLineMessage = 195,
              kTwoCandidatesMessage = 1011;
constexpr int kSecondReadings = 20;  // a second pick that keeps missing ends

struct Position {
  double x, y, z;
};

int lineAt(Position p) {
  int line = 0;
  Find_Nearest_Line(p.x, p.y, p.z, line, kNearestLine);
  return line > 0 ? line : 0;
}

int circleAt(Position p, int leaveOut = 0) {
  int circle = leaveOut, mode = 0;
  Find_Nearest_Circle(circle, mode, p.x, p.y, p.z);
  return circle > 0 ? circle : 0;
}

// Of the two crossings on the circle's plane the one nearer the position,
// back in the model.
bool nearerCrossing(const Circle_In_Plane& k, const double* xs, const double* ys, Position& at) {
  double px = at.x, py = at.y, pz = at.z;
  toCirclePlane(px, py, pz, k.level);
  const int i = nearestOf(2, xs, ys, px, py);
  at = {xs[i], ys[i], k.level};
  fromCirclePlane(at.x, at.y, at.z);
  return true;
}

bool lineCircle(int line, int circle, Position& at) {
  const Line_Ends e = lineEnds(line);
  const Circle_In_Plane k = circleInPlane(circle);
  double xs[2], ys[2], t1 = 0, t2 = 0, sweep = 0, a1 = 0, a2 = 0;
  int status = -1;
  Intersect_Segment_Circle_Entity(e.a[0], e.a[1], e.a[2], e.b[0], e.b[1], e.b[2], circle, 0, xs, ys,
                                  t1, t2, sweep, a1, a2, status);
  if (status != 0) return false;
  Window_Message(kTwoCandidatesMessage);
  circleInPlane(circle);  // its plane again for the way back
  return nearerCrossing(k, xs, ys, at);
}

bool twoCircles(int first, int second, Position& at) {
  const Circle_In_Plane k2 = circleInPlane(second);
  const Circle_In_Plane k1 = circleInPlane(first);
  // Both in the first circle's plane.
  double c2[3] = {k2.cx, k2.cy, k2.level};
  circleInPlane(second);
  fromCirclePlane(c2[0], c2[1], c2[2]);
  circleInPlane(first);
  toCirclePlane(c2[0], c2[1], c2[2], k1.level);
  double xs[2], ys[2];
  int failure = 0;
  Intersect_Circles(k1.cx, k1.cy, c2[0], c2[1], k1.radius, k2.radius, xs[0], ys[0], xs[1], ys[1],
                    failure);
  if (failure != 0) return false;
  return nearerCrossing(k1, xs, ys, at);
}

bool twoLines(int first, int second, Position& at) {
  const Line_Ends p = lineEnds(first), q = lineEnds(second);
  double a1, b1, c1, a2, b2, c2;
  Line_Equation_2D(p.a[0], p.a[1], p.b[0], p.b[1], a1, b1, c1);
  Line_Equation_2D(q.a[0], q.a[1], q.b[0], q.b[1], a2, b2, c2);
  int failure = 0;
  double x = 0, y = 0;
  Intersect_Lines_2D(a1, b1, c1, a2, b2, c2, x, y, failure, 0);
  if (failure != 0) return false;
  at = {x, y, p.a[2]};
  return true;
}

// Level 2: a second entity picked after the prompt for the entity already
// found (a line, else a circle).
bool withSecondPick(int line, int circle, Position& at) {
  for (int tries = 0; tries < kSecondReadings; ++tries) {
    Window_Message(kSecondEntityPrompt);
    Position second = at;
    if (readPosition(second.x, second.y, second.z) > kMiddleButton) return false;
    const int line2 = lineAt(second);
    if (line > 0 && line2 > 0 && line2 != line) return twoLines(line, line2, at);
    if (line > 0 && line2 == line) {
      const int c = circleAt(second);
      if (c > 0) return lineCircle(line, c, at);
      Prompt_Message(kSameLineMessage);
      continue;
    }
    if (line2 > 0) return lineCircle(line2, circle, at);
    const int c = circleAt(second, circle);
    if (c <= 0) return false;
    return line > 0 ? lineCircle(line, c, at) : twoCircles(circle, c, at);
  }
  return false;
}

bool meetingOfLines(Position& at) {
  Point_Pick_State.quiet = 1;
  int second = 0;
  Find_Nearest_Line(at.x, at.y, at.z, second, kMeetOnly);
  Point_Pick_State.quiet = 0;
  return second > 0;
}

}  // namespace

void Snap_To_Intersection(double& x, double& y, double& z, int& number, int level, int& failed) {
  failed = 1;
  number = 0;
  Position at{x, y, z};
  bool met = meetingOfLines(at);
  if (met) {
    Open_Message_Window();
    Show_Message(kFoundMessage);
  } else if (level > 0) {
    const Position given = at;
    const int line = lineAt(given);
    const int circle = circleAt(given);
    if (line > 0 && circle > 0) {
      met = lineCircle(line, circle, at);
    } else if (circle > 0) {
      const int other = circleAt(given, circle);
      if (other > 0)
        met = twoCircles(circle, other, at);
      else if (level == 2)
        met = withSecondPick(0, circle, at);
    } else if (line > 0 && level == 2) {
      met = withSecondPick(line, 0, at);
    }
  }
  if (!met) return;
  Set_Pick_Layer_Mode(0);
  Store_Point(at.x, at.y, at.z, number, kStoreTolerance);
  if (number <= 0) return;
  x = at.x, y = at.y, z = at.z;
  failed = 0;
}
