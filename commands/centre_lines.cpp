#include "commands/centre_lines.h"

#include <cmath>

#include "commands/circle_construction.h"
#include "commands/circle_group_state.h"
#include "commands/circle_storing.h"
#include "database/point_operations.h"
#include "graphics/pen_state.h"

namespace {

constexpr int kHalfLines = 4;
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
  const double length =
      std::hypot(g.start[0] - c[0], g.start[1] - c[1], g.start[2] - c[2]) * s.lengthFactor;
  const double directions[2][2] = {{s.directionCosine, s.directionSine},
                                   {-s.directionSine, s.directionCosine}};
  Restore_Attributes();
  for (const auto& d : directions) {
    if (s.centreLineMode == kHalfLines) {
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
