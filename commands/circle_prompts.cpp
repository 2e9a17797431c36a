/*
 * Puts the shared questions to the user and turns the answers into values for the constructions.
 * The radius and angle prompts offer what Circle_Remembered_Values holds and store an answer there
 * only on status 0.
 */
#include "commands/circle_prompts.h"

#include "commands/circle_group_state.h"
#include "console/point_input.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "geometry/plane_geometry.h"

using namespace yv::circle_prompts;

namespace {
constexpr int kFirstCancelStatus = 3;
constexpr double kSmallestRadius = 1e-20, kLargestRadius = 1e12;
constexpr double kFullTurnDegrees = 360.0;
}  // namespace

void Ask_Point_Or_Cancel(int message, double& x, double& y, double& z, int& cancelled) {
  Window_Message(message);
  int number = 0, status = 0;
  Get_Point(number, x, y, z, status);
  cancelled = status >= kFirstCancelStatus ? 1 : 0;
}

void Ask_Radius(double& radius, int mode, int& status) {
  double& remembered = Circle_Remembered_Values.radius;
  // This happens before the question, so the given radius stays remembered even if the prompt is
  // cancelled.
  if (mode == 1) remembered = radius;
  double answer = remembered;
  Ask_Real(kRadiusMessage, remembered, answer, kSmallestRadius, kLargestRadius, status);
  if (status == 0) radius = remembered = answer;
}

void Ask_Arc_Angle(double& angle) {
  double& remembered = Circle_Remembered_Values.arcAngle;
  double answer = remembered;
  int status = 0;
  Ask_Real(kArcAngleMessage, remembered, answer, -kFullTurnDegrees, kFullTurnDegrees, status);
  if (status != 0) {
    angle = 0.0;
    return;
  }
  remembered = answer;
  // Degrees are remembered and radians returned: 90 is kept as 90 and handed back as about 1.5708.
  angle = Degrees_To_Radians(answer);
}

void Ask_Short_Arc(int& choice) { choice = Ask_Yes_No(kShortArcMessage, 1) == 0 ? -1 : 1; }
