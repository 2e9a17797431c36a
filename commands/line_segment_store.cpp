// A pair of points made into a stored line, its ends moved by the offsets.
#include <cmath>

#include "commands/add_lines.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "graphics/pen_state.h"

// Points i and i+1 of the array become one stored line. With a non-zero offset both ends shift
// along the unit direction from first to second point, so a positive end offset lengthens the
// line; coincident points have no direction and are used unshifted.
void Store_Line_Segment(const int* points, int& line, double startOffset, double endOffset,
                        int& status) {
  int pair[2] = {points[0], points[1]};
  if (startOffset != 0.0 || endOffset != 0.0) {
    double a[3], b[3];
    Get_Point_Xyz(points[0], a[0], a[1], a[2]);
    Get_Point_Xyz(points[1], b[0], b[1], b[2]);
    const double length = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                    (b[2] - a[2]) * (b[2] - a[2]));
    // From (0,0,0) to (10,0,0), offsets 1 and -2 give ends at x = 1 and x = 8.
    if (length > 0.0) {
      double u[3];
      for (int i = 0; i < 3; ++i) u[i] = (b[i] - a[i]) / length;
      double ax = a[0] + startOffset * u[0], ay = a[1] + startOffset * u[1];
      double bx = b[0] + endOffset * u[0], by = b[1] + endOffset * u[1];
      Store_Point(ax, ay, a[2] + startOffset * u[2], pair[0], yv::add_lines::kPointTolerance);
      Store_Point(bx, by, b[2] + endOffset * u[2], pair[1], yv::add_lines::kEndTolerance);
    }
  }
  Restore_Attributes();
  Add_Line(pair, line, status);
}
