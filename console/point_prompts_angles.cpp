// Distances and angles of stored points, and the lines between two points.
#include <cstdlib>
#include <initializer_list>

#include "database/circle_plane.h"
#include "console/point_angles.h"
#include "console/point_prompts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"

void Point_Distance(int p, int q, double& d) {
  double px = 0, py = 0, pz = 0, qx = 0, qy = 0, qz = 0;
  Get_Point_Xyz(p, px, py, pz);
  Get_Point_Xyz(q, qx, qy, qz);
  d = Distance_3D(px, py, pz, qx, qy, qz);
}

void Arc_Angle_Of_Points(int circle, int start, int centre, int end, double& angle) {
  angle = 0.0;
  // Equal point numbers give 0, not a full turn; end 0 means there is no end point.
  if (start == end || end == 0) return;
  int status = 0;
  Set_Circle_Plane(circle, status);
  double s[3], c[3], e[3];
  Get_Point_Xyz(start, s[0], s[1], s[2]);
  Get_Point_Xyz(centre, c[0], c[1], c[2]);
  Get_Point_Xyz(end, e[0], e[1], e[2]);
  // Sweep_Angle takes only x and y, so all three points must first be brought into the circle's
  // plane, set above. With centre (0, 0), start (1, 0) and end (0, 1) the sweep is a quarter turn.
  for (double* p : {s, c, e}) Apply_Transform_1(p[0], p[1], p[2]);
  Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], angle);
}

void Angle_Between_Segments(double ax, double ay, double az, double bx, double by, double bz,
                            double cx, double cy, double cz, double& angle) {
  angle = 0.0;
  double u[3], v[3], lu = 0, lv = 0;
  // Both directions start at B; swapping the ends of one would turn the angle by half a turn.
  Direction_And_Length_3D(bx, by, bz, ax, ay, az, u[0], u[1], u[2], lu);
  Direction_And_Length_3D(bx, by, bz, cx, cy, cz, v[0], v[1], v[2], lv);
  // A segment of no length has no direction: no angle.
  if (Take_Vector_Error() != 0 || lu <= 0.0 || lv <= 0.0) return;
  Oriented_Angle_3D(u[0], u[1], u[2], v[0], v[1], v[2], angle);
}

void Angle_At_Point(int a, int b, int c, double& angle) {
  angle = 0.0;
  // The test compares numbers, not places: a equal to b passes it and ends as 0 through the zero
  // length in Angle_Between_Segments.
  if (a == c || c == 0) return;
  double pa[3], pb[3], pc[3];
  Get_Point_Xyz(a, pa[0], pa[1], pa[2]);
  Get_Point_Xyz(b, pb[0], pb[1], pb[2]);
  Get_Point_Xyz(c, pc[0], pc[1], pc[2]);
  Angle_Between_Segments(pa[0], pa[1], pa[2], pb[0], pb[1], pb[2], pc[0], pc[1], pc[2], angle);
}

void Lines_Joining_Points(int p, int q, int& first, int& count) {
  first = 0;
  count = 0;
  if (p < 1) return;
  for (int word : yv::chainWords(p)) {
    // Only words from 1 to below kCurveWordBase are read as line numbers; the others in the chain
    // are passed over.
    if (word <= 0 || word >= yv::kCurveWordBase) continue;
    if (Is_Entity_Hidden(yv::kLineClass, word) != 0) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(word, p1, p2);
    // The first end's number may carry a sign, which is dropped before comparing.
    if (std::abs(p1) != q && p2 != q) continue;
    if (count == 0) first = word;
    ++count;
  }
}
