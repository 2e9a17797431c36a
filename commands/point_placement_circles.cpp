// The placement methods on circles: the meetings of a line and a circle and
// of two circles (or ellipses).
#include <cmath>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/point_placement.h"
#include "commands/point_placement_steps.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/circle_intersections.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "graphics/point_wrappers.h"

namespace {
using yv::placement_steps::Position;
namespace steps = yv::placement_steps;

// Finds where a line meets a circle, or where two circles or ellipses meet, and places points
// there. Circle data and picks are brought into the circle's plane with Apply_Transform_1, the
// meetings are worked out in 2D, and placeMeetings turns them back and passes them to
// steps::place. The plane has to be set before these transforms are used. Intersect_Two_Circles
// solves round circles directly and iterates from a picked position when either one is an ellipse.
// Two typed radii around picked points are the other way to give the circles.
constexpr int kLineCircleMoving = 466, kLineCircleMoving2 = 459, kLineCircleAdding = 258;
constexpr int kTwoCirclesMoving = 465, kTwoCirclesMoving2 = 458;
constexpr int kModeTitle = 2188, kFirstMode = 2245, kCirclePrompt = 1368, kSameCircle = 195;
constexpr int kChoosePrompt = 418, kNoMeeting = 146;
constexpr int kRadius1 = 913, kRadius2 = 914;
constexpr int kCircleMode = 1;
constexpr int kMaxSteps = 1000;
// Ratios within this distance of 1 count as round.
constexpr double kRoundRatio = 1e-6;

struct Two_Radii {
  double r1 = 0.0, r2 = 0.0;
};
Two_Radii g_radii;
YV_ENGINE_RESET_HOOK([] { g_radii = Two_Radii{}; });

// Index of the candidate nearer to (px, py); equal distances give 0.
int nearerOf(const double* xs, const double* ys, double px, double py) {
  return std::hypot(xs[1] - px, ys[1] - py) < std::hypot(xs[0] - px, ys[0] - py) ? 1 : 0;
}

// Both or the nearer intersection stored (in plane coordinates at the level).
void placeMeetings(const double* xs, const double* ys, int count, bool nearerOnly, Position pick,
                   double level, bool plane, int& current) {
  const int first = nearerOnly ? nearerOf(xs, ys, pick.x, pick.y) : 0;
  const int last = nearerOnly || count < 2 ? first : 1;
  for (int i = first; i <= last; ++i) {
    Position at{xs[i], ys[i], level};
    if (plane)
      Apply_Transform_2(at.x, at.y, at.z);
    else
      Local_To_World(at.x, at.y, at.z);
    // Copied for each meeting, so the second one starts from current and not from what placing the
    // first left behind.
    int point = current;
    steps::place(at, point);
  }
}

struct Circle_In_Its_Plane {
  double cx = 0, cy = 0, sx = 0, sy = 0, ratio = 1, radius = 0, level = 0;
};

// Circle n in the plane already set: false when it does not lie at level
// (checked when check is set).
bool circleInPlane(int n, Circle_In_Its_Plane& c, bool check) {
  double cz = 0, sz = 0;
  Get_Circle_Ends_Xyz(n, c.ratio, c.cx, c.cy, cz, c.sx, c.sy, sz, c.radius);
  Apply_Transform_1(c.cx, c.cy, cz);
  Apply_Transform_1(c.sx, c.sy, sz);
  if (!check) {
    c.level = cz;
    return true;
  }
  return Check_Equal_Values(cz, c.level) == 1 && Check_Equal_Values(sz, c.level) == 1;
}

// One run of the ellipse iteration from X; false when it does not settle.
bool ellipseRun(const int* circles, const Circle_In_Its_Plane* k, double e, double& x, double& y) {
  for (int i = 0; i < kMaxSteps; ++i) {
    double next[2][2] = {};
    for (int c = 0; c < 2; ++c) {
      double xs[2], ys[2];
      int status = -1;
      Intersect_Line_Circle_Entity(x, y, k[c].cx, k[c].cy, circles[c], status, xs, ys);
      if (status != 0) return false;
      const int j = nearerOf(xs, ys, x, y);
      next[c][0] = xs[j];
      next[c][1] = ys[j];
    }
    const double nx = next[i % 2][0], ny = next[i % 2][1];
    const bool settled = std::abs(nx - x) <= e && std::abs(ny - y) <= e;
    x = nx;
    y = ny;
    if (settled) return true;
  }
  return false;
}

}  // namespace

void Intersect_Two_Circles(const int* circles, double* x, double* y, int& count, double& pickX,
                           double& pickY, double& pickZ, int& failed) {
  // Set at the start, so each early return reports failure; only the ways out with a result clear
  // it.
  failed = 1;
  const double e = 0.001 * Drawing_Scale_Common.coincidenceTolerance;
  int status = 0;
  Set_Circle_Plane(circles[0], status);
  if (status != 0) return;
  Circle_In_Its_Plane k[2];
  circleInPlane(circles[0], k[0], false);
  k[1].level = k[0].level;
  // The second circle must lie in the plane and at the level of the first; otherwise there is no
  // result and no message.
  if (!circleInPlane(circles[1], k[1], true)) return;
  // Two round circles give both meetings at once, and the pick is neither asked nor used.
  if (std::abs(k[0].ratio - 1.0) <= kRoundRatio && std::abs(k[1].ratio - 1.0) <= kRoundRatio) {
    const double r1 = std::hypot(k[0].sx - k[0].cx, k[0].sy - k[0].cy);
    const double r2 = std::hypot(k[1].sx - k[1].cx, k[1].sy - k[1].cy);
    int failure = 0;
    Intersect_Circles(k[0].cx, k[0].cy, k[1].cx, k[1].cy, r1, r2, x[0], y[0], x[1], y[1], failure);
    if (failure != 0) {
      if (count != -1) Prompt_Message(kNoMeeting);
      count = 0;
      return;
    }
    count = 2;
    failed = 0;
    return;
  }
  // With a count other than 1 or -1 no usable pick was handed in, so it is asked here. It goes
  // back through pickX, pickY and pickZ, which the caller needs to choose the nearer meeting.
  if (std::abs(count) != 1) {
    Show_Message(kChoosePrompt);
    int key = 0;
    Get_Point_And_Key(pickX, pickY, pickZ, key);
    if (key > 2) return;
  }
  double g[3] = {pickX, pickY, pickZ};
  Transform_Onto_Level(g[0], g[1], g[2], k[0].level);
  Apply_Transform_1(g[0], g[1], g[2]);
  double runs[2][2] = {{g[0], g[1]}, {g[0], g[1]}};
  if (count == -1) {
    // The second run from the pick mirrored across the line of the centres.
    double a = 0, b = 0, c = 0, fx = 0, fy = 0;
    Line_Equation_2D(k[0].cx, k[0].cy, k[1].cx, k[1].cy, a, b, c);
    Foot_Of_Perpendicular_2D(a, b, c, g[0], g[1], fx, fy);
    // Twice the foot less the pick is its mirror image: with centres (0, 0) and (10, 0), a pick at
    // (5, 3) has its foot at (5, 0) and starts the second run from (5, -3).
    runs[1][0] = 2 * fx - g[0];
    runs[1][1] = 2 * fy - g[1];
  }
  bool settled[2];
  for (int r = 0; r < 2; ++r) settled[r] = ellipseRun(circles, k, e, runs[r][0], runs[r][1]);
  if (settled[0] && settled[1]) {
    const double xs[2] = {runs[0][0], runs[1][0]}, ys[2] = {runs[0][1], runs[1][1]};
    const int i = nearerOf(xs, ys, g[0], g[1]);
    if (count == -1) {
      x[0] = xs[0], y[0] = ys[0], x[1] = xs[1], y[1] = ys[1];
      count = 2;
    } else {
      // Both slots get the same point, so a caller reading either one finds a valid position.
      x[0] = x[1] = xs[i];
      y[0] = y[1] = ys[i];
      count = 1;
    }
  } else if (settled[0] || settled[1]) {
    const int r = settled[0] ? 0 : 1;
    x[0] = x[1] = runs[r][0];
    y[0] = y[1] = runs[r][1];
    count = 1;
  } else {
    if (count != -1) Prompt_Message(kNoMeeting);
    count = 0;
    return;
  }
  failed = 0;
}

void Place_Point_Line_Circle(int p) {
  if (p == 1)
    Show_Two_Messages(kLineCircleMoving, kLineCircleMoving2);
  else
    Show_Message(kLineCircleAdding);
  for (;;) {
    int current = 0;
    if (p == 1 && !steps::pickPointToMove(current)) return;
    Journal_Step(0);
    Position pick;
    int line = 0, circle = 0, byPosition = 0, key = 0;
    double xs[2], ys[2], level = 0;
    Pick_Line_Circle_Intersection(pick.x, pick.y, pick.z, line, circle, xs, ys, byPosition, key,
                                  level);
    if (key > 1) return;
    double g[3] = {pick.x, pick.y, pick.z};
    Apply_Transform_1(g[0], g[1], g[2]);
    // A moved point can take only one place, so moving uses the nearer meeting. Adding places both
    // unless the pick was made by position.
    placeMeetings(xs, ys, 2, p == 1 || byPosition == 1, {g[0], g[1], g[2]}, level, true, current);
  }
}

// Moving always uses two circles; adding first asks between circles and two centre points with
// radii. Leaving the inner loop goes back to that choice, or, when moving, to the prompt and the
// next point.
void Place_Point_Two_Circles(int p) {
  for (;;) {
    int mode = kCircleMode;
    if (p == 1) {
      Show_Two_Messages(kTwoCirclesMoving, kTwoCirclesMoving2);
    } else {
      int kind = 0;
      Choose_Option(mode, kFirstMode, 2, kind, kModeTitle);
      if (kind > 2 || mode < 1) return;
    }
    for (;;) {
      Journal_Step(0);
      int current = 0;
      if (p == 1 && !steps::pickPointToMove(current)) return;
      double xs[2], ys[2], level = 0;
      int count = 0, failed = 1;
      Position pick;
      bool plane = true;
      if (mode == kCircleMode) {
        int circles[2] = {0, 0}, key = kCirclePrompt;
        Pick_Circle_Option(circles[0], key, pick.x, pick.y, pick.z);
        if (key > 1 || circles[0] <= 0) break;
        for (;;) {
          int second = circles[0], k2 = 0;
          Pick_Circle(second, k2, 0, 0, 0);
          if (k2 > 2 || second <= 0) break;
          // The same circle twice has no distinct meetings, so the second one is asked again.
          if (second == circles[0]) {
            Prompt_Message(kSameCircle);
            continue;
          }
          circles[1] = second;
          break;
        }
        // Still 0 when the second pick was ended.
        if (circles[1] <= 0) break;
        // Neither 1 nor -1, so ellipses make Intersect_Two_Circles ask which meeting is wanted.
        count = 2;
        Intersect_Two_Circles(circles, xs, ys, count, pick.x, pick.y, pick.z, failed);
        Circle_In_Its_Plane k;
        // Called again only for the level, which Intersect_Two_Circles does not return.
        circleInPlane(circles[0], k, false);
        level = k.level;
      } else {
        int numbers[2] = {}, get = 2;
        double px[2], py[2], pz[2];
        Get_N_Points(2, numbers, px, py, pz, get);
        if (get > 2) return;
        for (int i = 0; i < 2; ++i) World_To_Local(px[i], py[i], pz[i]);
        // The two centres must lie at the same local height; otherwise both are picked again.
        if (Check_Equal_Values_Alt(pz[0], pz[1]) == 0) continue;
        int status = 0;
        Ask_Real(kRadius1, g_radii.r1, g_radii.r1, 0.0, 0.0, status);
        if (status != 0) return;
        Ask_Real(kRadius2, g_radii.r1, g_radii.r2, 0.0, 0.0, status);
        if (status != 0) return;
        int failure = 0;
        Intersect_Circles(px[0], py[0], px[1], py[1], g_radii.r1, g_radii.r2, xs[0], ys[0], xs[1],
                          ys[1], failure);
        if (failure != 0) Prompt_Message(kNoMeeting);
        failed = failure;
        count = 2;
        level = pz[0];
        plane = false;
      }
      if (failed != 0) break;
      double g[3] = {pick.x, pick.y, pick.z};
      if (plane) Apply_Transform_1(g[0], g[1], g[2]);
      placeMeetings(xs, ys, count, p == 1, {g[0], g[1], g[2]}, level, plane, current);
    }
  }
}
