// Line ends and circles in their own plane for the snaps.
#include "console/snap_geometry.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "database/circle_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "console/point_snaps.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"

namespace yv::snap {

// Takes the mark off a found entity. The sign of a stored point number is the mark: the centre for
// a circle, the first point for a line. An unmarked circle or line is left as it is; the other
// kinds are shown again without a test.
void unmarkFind(int kind, int number) {
  if (kind == kCircleClass) {
    Load_Circle(number);
    // This call toggles, so without the sign test an unmarked circle would become marked.
    if (Current.circle.rec.w[circle::kCentre] < 0) Toggle_Circle_Mark(number);
    return;
  }
  if (kind != kLineClass) {
    entityOperation(kind, number, entity_mode::kShow);
    return;
  }
  int p1 = 0, p2 = 0;
  Get_Line_Points(number, p1, p2);
  // A first point of -7 goes back as 7; the second point is passed on unchanged.
  if (p1 < 0) Put_Line_Points(number, -p1, p2);
}

Line_Ends lineEnds(int line) {
  Line_Ends e;
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  // A marked line carries its first point negated.
  Get_Point_Xyz(std::abs(p1), e.a[0], e.a[1], e.a[2]);
  Get_Point_Xyz(std::abs(p2), e.b[0], e.b[1], e.b[2]);
  return e;
}

Circle_In_Plane circleInPlane(int circle) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0, status = 0;
  double ratio = 1, c[3] = {}, s[3] = {}, radius = 0;
  Get_Circle_Geometry(circle, centre, start, end, axis, spare, ratio, c[0], c[1], c[2], s[0], s[1],
                      s[2], radius);
  // The plane must be set before the points are transformed, and it stays set for the
  // toCirclePlane and fromCirclePlane calls that follow.
  Set_Circle_Plane(circle, status);
  Apply_Transform_1(c[0], c[1], c[2]);
  Apply_Transform_1(s[0], s[1], s[2]);
  Circle_In_Plane k;
  k.cx = c[0], k.cy = c[1], k.level = c[2];
  // Measured between the transformed points: centre (1, 2) and start (4, 6) give 5.
  k.radius = std::hypot(s[0] - c[0], s[1] - c[1]);
  k.startAngle = std::atan2(s[1] - c[1], s[0] - c[0]);
  k.sweep = 2.0 * std::numbers::pi;
  // Without an end point, or with the end on the start point, the full circle set above stands; so
  // it does when the computed sweep is not positive.
  if (end > 0 && end != start) {
    double e[3] = {};
    Get_Point_Xyz(end, e[0], e[1], e[2]);
    Apply_Transform_1(e[0], e[1], e[2]);
    double sweep = 0.0;
    Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], sweep);
    if (sweep > 0.0) k.sweep = sweep;
  }
  return k;
}

void toCirclePlane(double& x, double& y, double& z, double level) {
  int edgeOn = 0;
  Pick_Onto_Plane(x, y, z, level, edgeOn);
}

void fromCirclePlane(double& x, double& y, double& z) { Apply_Transform_2(x, y, z); }

int nearestOf(int n, const double* x, const double* y, double px, double py) {
  int index = 1;
  double distance = 0.0;
  // Nearest_Point_2D counts candidates from 1, hence the starting value and the subtraction below.
  Nearest_Point_2D(n, x, y, px, py, index, distance);
  return index - 1;
}

}  // namespace yv::snap
