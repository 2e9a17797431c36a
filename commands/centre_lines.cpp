/*
 * Draws two perpendicular centre lines through a circle and runs the dialogue that sets them up.
 * Draw_Centre_Lines takes its geometry from the shared construction record and its mode, length
 * factor and direction from the shared group record, so both must be filled before it is called.
 * The command either leaves a mode in the group record for later use, or loads each picked circle
 * into the construction record and draws at once.
 */
#include "commands/centre_lines.h"

#include <cmath>

#include "commands/circle_construction.h"
#include "commands/circle_group_state.h"
#include "commands/circle_storing.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "graphics/pen_state.h"

namespace {

// Each value equals the number of lines one circle gets: two directions with one line each, or two
// with two halves. Mode 0 draws none.
constexpr int kFullLines = 2, kHalfLines = 4;
constexpr int kQuestion = 842, kSwitchedOff = 305, kSwitchedOn = 306, kToPickedCircles = 261;
constexpr int kFactorPrompt = 1003, kKindTitle = 2188, kFirstKind = 2243;
constexpr double kShortestFactor = 0.1, kLongestFactor = 10.0, kNoAngle = -999.0;
constexpr int kLastGoodStatus = 2;
// The auxiliary style codes of the half-line towards and away from the centre.
constexpr int kTowardsCentreCode = 9760, kAwayFromCentreCode = 8230;

int pointAt(double x, double y, double z) {
  int n = 0;
  Store_Point(x, y, z, n, yv::circle_store::kPointTolerance);
  return n;
}

void addLine(int from, int to) {
  const int points[2] = {from, to};
  int line = 0, status = 0;
  Add_Line(points, line, status);
}

}  // namespace

void Draw_Centre_Lines() {
  const Circle_Group_State_Record& s = Circle_Group_State;
  if (s.centreLineMode == 0) return;
  const Circle_Construction_Record& g = Circle_Construction_Common;
  const double* c = g.centre;
  // The radius times the factor is the reach on each side of the centre. With radius 10, factor
  // 1.2 and direction (1, 0), the ends are 12 left, right, below and above the centre.
  const double length =
      std::hypot(g.start[0] - c[0], g.start[1] - c[1], g.start[2] - c[2]) * s.lengthFactor;
  const double directions[2][2] = {{s.directionCosine, s.directionSine},
                                   {-s.directionSine, s.directionCosine}};
  Restore_Attributes();
  for (const auto& d : directions) {
    if (s.centreLineMode == kHalfLines) {
      // Both halves run the same way along d: the negative one ends at the centre, the positive
      // one starts there.
      for (int sign : {-1, 1}) {
        Set_Aux_Style_Code(sign < 0 ? kTowardsCentreCode : kAwayFromCentreCode);
        const int end = pointAt(c[0] + sign * length * d[0], c[1] + sign * length * d[1], c[2]);
        const int centre = pointAt(c[0], c[1], c[2]);
        if (sign < 0)
          addLine(end, centre);
        else
          addLine(centre, end);
      }
    } else {
      addLine(pointAt(c[0] - length * d[0], c[1] - length * d[1], c[2]),
              pointAt(c[0] + length * d[0], c[1] + length * d[1], c[2]));
    }
  }
  Restore_Attributes();
}

void Centre_Lines_Command() {
  Circle_Group_State_Record& s = Circle_Group_State;
  const int answer = Ask_Yes_No(kQuestion, 0);
  if (answer < 0) return;
  if (answer == 1) {
    if (s.centreLineMode != 0) {
      s.centreLineMode = 0;
      Window_Message(kSwitchedOff);
      return;
    }
    Window_Message(kSwitchedOn);
  } else {
    Window_Message(kToPickedCircles);
  }
  int status = 0;
  double factor = s.lengthFactor;
  Ask_Real(kFactorPrompt, s.lengthFactor, factor, kShortestFactor, kLongestFactor, status);
  if (status != 0) return;
  // Kept even if a later question is abandoned; the mode is stored only after the last one.
  s.lengthFactor = factor;
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstKind, 2, kind, kKindTitle);
  if (kind > kLastGoodStatus || choice <= 0) return;
  const int mode = choice == 1 ? kFullLines : kHalfLines;
  double angle = 0.0;
  Ask_Angle_Direction(s.directionSine, s.directionCosine, angle);
  if (angle == kNoAngle) return;
  if (answer == 1) {
    s.centreLineMode = mode;
    return;
  }
  Circle_Construction_Record& g = Circle_Construction_Common;
  for (;;) {
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    if (key != yv::pick_loop::kLeftButton || circle <= 0) return;
    Journal_Step(0);
    double ratio = 0, radius = 0;
    Get_Circle_Ends_Xyz(circle, ratio, g.centre[0], g.centre[1], g.centre[2], g.start[0],
                        g.start[1], g.start[2], radius);
    // Draw_Centre_Lines returns at once in mode 0, so the chosen mode is lent to it and the
    // standing setting put back afterwards.
    const int kept = s.centreLineMode;
    s.centreLineMode = mode;
    Draw_Centre_Lines();
    s.centreLineMode = kept;
  }
}
