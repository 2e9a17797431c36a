// Line > Add Special > Bisect: division marks across a line at its equal
// partitions, or lines from the vertex dividing an angle into equal parts.
#include <cmath>
#include <numbers>
#include <string>

#include "base/engine_reset.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edits.h"
#include "commands/line_points.h"
#include "commands/working_plane.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "graphics/text_bridges.h"

namespace {

constexpr int kTitle = 3342, kAngleLabel = 2252, kLineLabel = 2253, kPartsLabel = 932;
constexpr int kTwoPointsPrompt = 437, kThreePointsPrompt = 157, kSidePointPrompt = 1342;
// The two boxes end the dialog when clicked, so that they act as a pair.
constexpr int kExitBox = -1, kWholeNumber = 2;
// The dialog's result is the number of the box that was clicked, counted from 1.
constexpr int kAngleItem = 1, kLineItem = 2;
constexpr double kMostParts = 5000;

// The dialog values, kept between runs.
struct Divide_Settings {
  // One of the two boxes is 1 and the other 0; askSettings always sets them together.
  double angleBox = 0, lineBox = 1, parts = 2;
};
Divide_Settings g_settings;
YV_ENGINE_RESET_HOOK([] { g_settings = Divide_Settings{}; });

using Xyz = yv::line_points::Position;
using yv::line_points::joinWithCurrentPen;
using yv::line_points::storeWorldPoint;

// False when the dialog was cancelled.
bool askSettings() {
  for (;;) {
    const int kinds[3] = {kExitBox, kExitBox, kWholeNumber};
    const int labels[3] = {kAngleLabel, kLineLabel, kPartsLabel};
    double values[3] = {g_settings.angleBox, g_settings.lineBox, g_settings.parts};
    std::string texts[3] = {"+-", "+-", "+-"};
    const double ranges[6] = {0, 0, 0, 0, 0, kMostParts};
    int result = 0;
    Option_Dialog(kTitle, 3, kinds, labels, values, texts, 1, ranges, result);
    // Cancelling does not undo box clicks made before it, as those were already stored.
    if (result < 0) {
      yvDlgCloseOptions();
      return false;
    }
    // Stored before the boxes are looked at, so that a number typed before a box was clicked is
    // still there when the dialog opens again.
    g_settings.parts = values[2];
    if (result == kAngleItem || result == kLineItem) {
      g_settings.angleBox = result == kAngleItem ? 1 : 0;
      g_settings.lineBox = result == kLineItem ? 1 : 0;
      continue;
    }
    yvDlgCloseOptions();
    return true;
  }
}

// False when the command ends.
bool divideLine(int n) {
  int line = 0, status = 0;
  double a = 0, b = 0, c = 0;
  Pick_Reference_Line(line, a, b, c, status);
  if (status != 1 || line <= 0) return false;
  Xyz s, e, d;
  Line_Direction_By_Ref(line, s.x, s.y, s.z, e.x, e.y, e.z, d.x, d.y, d.z);
  Show_Message(kTwoPointsPrompt);
  Xyz p1, p2;
  constexpr int kNoStore = 1;
  Ask_Two_Points(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, status, kNoStore);
  if (status > 2) return false;
  // The marks run across the line, from P1's side to P2's.
  Xyz w;
  int onLine = 0;
  Perpendicular_Direction_3D(p1.x, p1.y, p1.z, s.x, s.y, s.z, d.x, d.y, d.z, w.x, w.y, w.z, onLine);
  // A point on the line gives no direction across it, so the second point is tried. With both on
  // the line there is nothing to span and the command ends.
  if (onLine != 0)
    Perpendicular_Direction_3D(p2.x, p2.y, p2.z, s.x, s.y, s.z, d.x, d.y, d.z, w.x, w.y, w.z,
                               onLine);
  if (onLine != 0) return false;
  // n parts need n - 1 marks: for 4 they lie at 0.25, 0.5 and 0.75 of the line, and for 1 there
  // are none.
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    const Xyz m{s.x + t * (e.x - s.x), s.y + t * (e.y - s.y), s.z + t * (e.z - s.z)};
    Xyz f1, f2;
    // Dropping both points on the cross line through m makes each mark reach as far as they do. On
    // a line from (0,0) to (12,0) with points (3,2) and (5,-1) and 3 parts, the marks stand at x 4
    // and 8, from y 2 to y -1.
    Foot_Of_Perpendicular_3D(p1.x, p1.y, p1.z, m.x, m.y, m.z, w.x, w.y, w.z, f1.x, f1.y, f1.z);
    Foot_Of_Perpendicular_3D(p2.x, p2.y, p2.z, m.x, m.y, m.z, w.x, w.y, w.z, f2.x, f2.y, f2.z);
    const int first = storeWorldPoint(f1);
    joinWithCurrentPen(first, storeWorldPoint(f2));
  }
  return true;
}

// False when the command ends.
bool divideAngle(int n) {
  Show_Message(kThreePointsPrompt);
  Xyz p[3];
  // Asks again until the three points, with the vertex second, define a plane.
  for (;;) {
    int numbers[3] = {0, 0, 0};
    double x[3], y[3], z[3];
    int mode = -2;  // positions, none given twice
    Get_N_Points(3, numbers, x, y, z, mode);
    if (mode > 2) return false;
    for (int i = 0; i < 3; ++i) p[i] = {x[i], y[i], z[i]};
    int failed = 0;
    Set_Plane_From_Three_Points(yv::working_plane::kQuietKeep, x[0], y[0], z[0], x[1], y[1], z[1],
                                x[2], y[2], z[2], failed);
    if (failed == 0) break;
  }
  // The vertex is stored while p still holds world positions; the next line takes all three points
  // into the plane.
  const int vertex = storeWorldPoint(p[1]);
  for (Xyz& q : p) Apply_Transform_1(q.x, q.y, q.z);
  // In the plane's coordinates the three points share one z, which the side point and the new ends
  // are given too.
  const double level = p[0].z;
  Show_Message(kSidePointPrompt);
  int number = 0, status = 0;
  Xyz q;
  Get_Point(number, q.x, q.y, q.z, status);
  if (status > 2) return false;
  Transform_Onto_Level(q.x, q.y, q.z, level);
  double alpha = 0, beta = 0;
  // Both sweeps start at the first arm, so comparing them tells whether Q lies between the arms.
  // With 90 degrees between the arms and Q at 45, three parts give lines at 30 and 60. With Q at
  // 200, alpha becomes -270 and the lines turn by -90 and -180.
  Sweep_Angle(p[0].x, p[0].y, p[2].x, p[2].y, p[1].x, p[1].y, alpha);
  Sweep_Angle(p[0].x, p[0].y, q.x, q.y, p[1].x, p[1].y, beta);
  // Q in the other angle: that one is divided, clockwise.
  if (beta > alpha) alpha -= 2 * std::numbers::pi;
  // The dividing lines are as long as Q is far from the vertex, so the first arm is scaled to that
  // length before it is turned.
  const double reach = std::hypot(q.x - p[1].x, q.y - p[1].y);
  const double arm = std::hypot(p[0].x - p[1].x, p[0].y - p[1].y);
  const Xyz start{p[1].x + reach * (p[0].x - p[1].x) / arm,
                  p[1].y + reach * (p[0].y - p[1].y) / arm, level};
  for (int i = 1; i < n; ++i) {
    Xyz r{0, 0, level};
    Rotate_Point_2D(start.x, start.y, p[1].x, p[1].y, i * alpha / n, r.x, r.y);
    // Back to world coordinates, which storeWorldPoint takes.
    Apply_Transform_2(r.x, r.y, r.z);
    joinWithCurrentPen(storeWorldPoint(r), vertex);
  }
  return true;
}

}  // namespace

// Each round is one journal step, so the lines of one division are undone together. The dialog
// returns after a finished division; a cancelled input ends the command.
void Divide_Command() {
  for (;;) {
    if (!askSettings()) return;
    const bool angle = g_settings.angleBox == 1;
    const int n = static_cast<int>(g_settings.parts);
    Journal_Step(0);
    if (!(angle ? divideAngle(n) : divideLine(n))) return;
  }
}
