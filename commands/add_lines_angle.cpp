// The angle steps of Add Lines: the snapping of a free point to the steps,
// and the entry of the two angle-constraint menu commands.
#include <cmath>

#include "commands/add_lines.h"
#include "commands/drag_echoes.h"
#include "database/multi_line_definition.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "display/inline_angle_constraint.h"
#include "geometry/plane_geometry.h"
#include "shell/engine_start.h"

namespace {
// An angle answer not above this is a cancel (-999).
constexpr double kCancelledAngle = -400.0;
constexpr double kHalfTurn = 3.141592653589793, kFullTurn = 2.0 * kHalfTurn;
}  // namespace

void Snap_Angle_Increment(double bx, double by, double& px, double& py, double increment,
                          double reference, int echo) {
  if (std::fabs(increment) < yv::add_lines::kNoIncrement) return;
  const double step = Degrees_To_Radians(std::fabs(increment));
  double length = 0.0, angle = 0.0;
  Length_And_Angle_2D(bx, by, px, py, length, angle);
  // The turn from the reference, taken the short way round: a reference
  // line's direction and the point's angle may lie on either side of +-pi.
  double d = std::remainder(angle - reference, kFullTurn);
  if (d == -kHalfTurn) d = kHalfTurn;
  double snapped = std::round(std::fabs(d) / step) * step;  // halves away from zero
  if (d < 0.0) snapped = -snapped;
  if (echo != 0) Show_Message_Real(yv::add_lines::kSnappedMessage, Radians_To_Degrees(snapped));
  px = bx + length * std::cos(snapped + reference);
  py = by + length * std::sin(snapped + reference);
}

void Angle_Constraint_Lines(int& xAxisReference) {
  double increment = Misc_Options.InlineAngleConstraint;
  Show_Message(yv::add_lines::kIncrementPrompt);
  double sine = 0.0, cosine = 1.0, answer = increment;
  Ask_Angle_Direction(sine, cosine, answer);
  if (answer > kCancelledAngle) increment = answer;  // a cancel keeps the previous step
  Misc_Options.InlineAngleConstraint = increment;
  Save_Inline_Angle_Constraint(0);
  Multi_Line_Definition.angleIncrement = increment;
  int mode = yv::add_lines::kPlain;
  Add_Lines_Command(mode, xAxisReference);
  Multi_Line_Definition.angleIncrement = 0.0;
}
