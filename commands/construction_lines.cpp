/*
 * Construction_Lines splits the kind into a direction type and a form, then alternates two steps:
 * askDirection fixes a line equation, and addOneLine adds lines with that direction until its Next
 * result says to ask for the direction again or to stop. The typed distance stays in
 * Construction_Lines_Settings between calls, the angle in the caller's variable.
 */
#include "commands/construction_lines.h"

#include <cmath>

#include "base/engine_reset.h"
#include "commands/add_lines.h"
#include "console/point_prompts.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

Construction_Lines_Record Construction_Lines_Settings;
YV_ENGINE_RESET_HOOK([] { Construction_Lines_Settings = Construction_Lines_Record{}; });

namespace {
using namespace yv::construction;

constexpr int kCancelled = 3;

// The direction as the line a*x + b*y + c = 0, drawn along (-b, a).
struct Direction {
  double a = 0.0, b = 1.0, c = 0.0;
};

// What follows a step: another line in the same direction, a new direction, or the end of the
// command.
enum class Next { line, direction, done };

// Step 1: the direction of the kind's lines; false when cancelled.
bool askDirection(int type, double& angle, Direction& d) {
  switch (type) {
    case kHorizontal: d = {0.0, 1.0, 0.0}; return true;
    case kVertical: d = {1.0, 0.0, 0.0}; return true;
    case kAtAngle: {
      double answer = angle;
      int status = 0;
      Ask_Real(kAnglePrompt, angle, answer, -kAngleLimit, kAngleLimit, status);
      if (status != 0) return false;
      angle = answer;
      const double theta = Degrees_To_Radians(angle);
      // Gives the drawing direction (-b, a) = (cos, sin): at 90 degrees a is 1 and b is 0, so the
      // line runs along (0, 1). The caller's angle changes only once an answer is accepted.
      d = {std::sin(theta), -std::cos(theta), 0.0};
      return true;
    }
    default: {
      int line = 0, status = 0;
      double x1, y1, z1, x2, y2, z2;
      Ask_Line(line, x1, y1, z1, x2, y2, z2, status);
      if (status > 2) return false;
      Line_Equation_2D(x1, y1, x2, y2, d.a, d.b, d.c);
      return true;
    }
  }
}

// The point on the line through the position the user gives nearest it;
// false when cancelled.
bool footOnLine(const Direction& d, double c, double& fx, double& fy) {
  int n = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(n, x, y, z, status);
  if (status > 2) return false;
  Foot_Of_Perpendicular_2D(d.a, d.b, c, x, y, fx, fy);
  return true;
}

// Step 2: one line through a position the user gives.
Next addOneLine(int type, bool infinite, const Direction& d) {
  double& distance = Construction_Lines_Settings.distance;
  if (type == kParallelAtDistance) {
    double answer = distance;
    int status = 0;
    Ask_Real(kDistancePrompt, distance, answer, 0.0, 0.0, status);
    if (status != 0) return Next::direction;
    distance = answer;
    Window_Message(kSideMessage);
  } else {
    Window_Message(kPointMessage);
  }
  int number = 0, status = 0;
  double px = 0, py = 0, pz = 0;
  Get_Point(number, px, py, pz, status);
  if (status >= kCancelled) {
    // A cancel goes back one question: to the distance, or to the angle. The other types end here;
    // horizontal and vertical have no direction question at which the user could cancel.
    if (type == kParallelAtDistance) return Next::line;
    return type == kAtAngle ? Next::direction : Next::done;
  }
  if (type == kParallelAtDistance) {
    double fx = 0, fy = 0;
    // The line is moved from the reference line towards the given point, whose own distance does
    // not matter. With the reference y = 0, distance 10 and the point (3,7), the foot is (3,0) and
    // the line passes through (3,10).
    Foot_Of_Perpendicular_2D(d.a, d.b, d.c, px, py, fx, fy);
    double sine = 0, cosine = 0, length = 0;
    Unit_Direction_2D(fx, fy, px, py, sine, cosine, length);
    if (length <= 0.0) {  // on the reference line: the side of its normal
      const double norm = std::hypot(d.a, d.b);
      cosine = d.a / norm;
      sine = d.b / norm;
    }
    px = fx + distance * cosine;
    py = fy + distance * sine;
  }
  // Keeps the direction and shifts the line so that it passes through (px, py).
  const double c = -(d.a * px + d.b * py);
  int pair[2] = {0, 0};
  if (infinite) {
    const double length = 2.0 * yv::coordinateLimit();
    // Dividing by the norm makes the step a unit vector whatever the scale of a and b, so both
    // ends lie exactly length away from the point.
    const double norm = std::hypot(d.a, d.b);
    const double ux = -d.b / norm, uy = d.a / norm;
    double x1 = px - length * ux, y1 = py - length * uy;
    double x2 = px + length * ux, y2 = py + length * uy;
    Store_Point(x1, y1, 0.0, pair[0], yv::add_lines::kPointTolerance);
    Store_Point(x2, y2, 0.0, pair[1], yv::add_lines::kPointTolerance);
  } else {
    Clear_Prompt_Line();
    Window_Message(kSegmentMessage);
    // Both feet are stored once both are given: a cancel leaves no point.
    double f[2][2];
    if (!footOnLine(d, c, f[0][0], f[0][1]) || !footOnLine(d, c, f[1][0], f[1][1]))
      return Next::line;
    for (int j = 0; j < 2; ++j)
      Store_Point(f[j][0], f[j][1], 0.0, pair[j], yv::add_lines::kPointTolerance);
  }
  Restore_Attributes();
  Set_Pen_Colour(0);
  Reset_Transforms();
  int line = 0;
  Add_Line_Current_Pen(pair, line, status);
  return Next::line;
}
}  // namespace

void Construction_Lines(int kind, double& angle) {
  if (kind < kFirstKind || kind > kLastKind) return;
  // Kinds 7 and 8 both give type 4, the first as a segment and the second infinite. Kinds 5 and 6
  // give type 3, which has no direction, and return at once.
  const int type = (kind + 1) / 2;
  const bool infinite = kind % 2 == 0;
  if (type == kNoDirection) return;
  for (;;) {
    Direction d;
    if (!askDirection(type, angle, d)) return;
    Next next = Next::line;
    while (next == Next::line) next = addOneLine(type, infinite, d);
    if (next == Next::done) return;
  }
}
