// The corner of two picked lines: the lines in their common plane, where
// they meet, and which end of each stays when the corner is rounded or cut.
#include <cmath>

#include "commands/two_line_plane.h"
#include "commands/construction_tools.h"
#include "console/pick_n_points.h"
#include "database/entities.h"
#include "database/journal.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"

namespace {

constexpr double kAtEnd = 1e-10;

bool positive(double d) { return d >= 0.0; }

// The end that stays: the far end when the corner lies at or beyond an end,
// else the end on the side where the line was picked.
int keptEnd(const double* x, const double* y, double px, double py, double cx, double cy) {
  double a = 0, b = 0, c = 0, pa = 0, pb = 0, pc = 0;
  Line_Equation_2D(x[0], y[0], x[1], y[1], a, b, c);
  Perpendicular_Line_2D(a, b, cx, cy, pa, pb, pc);
  double d1 = 0, d2 = 0, dp = 0;
  Distance_Point_Line_2D(pa, pb, pc, x[0], y[0], d1);
  Distance_Point_Line_2D(pa, pb, pc, x[1], y[1], d2);
  if (std::abs(d1) < kAtEnd || std::abs(d2) < kAtEnd || positive(d1) == positive(d2))
    return std::abs(d1) <= std::abs(d2) ? 2 : 1;
  Distance_Point_Line_2D(pa, pb, pc, px, py, dp);
  return positive(dp) == positive(d1) ? 1 : 2;
}

}  // namespace

void Pick_Line_Corner(int* lines, int (*points)[2], double (*endX)[2], double (*endY)[2], int* kept,
                      double& cornerX, double& cornerY, double& level, int& status) {
  Reset_Transforms();
  Journal_Step(0);
  for (;;) {
    double ex[4], ey[4], ez[4], px[2], py[2], pz[2];
    Pick_N_Points(2, lines, ex, ey, ez, px, py, pz, status);
    if (status != yv::corner::kPicked) return;
    int failed = 0;
    Set_Two_Line_Plane(lines[0], lines[1], failed);
    if (failed != 0) continue;
    for (int i = 0; i < 4; ++i) Apply_Transform_1(ex[i], ey[i], ez[i]);
    for (int i = 0; i < 2; ++i) Apply_Transform_1(px[i], py[i], pz[i]);
    level = ez[0];
    double eq[2][3];
    for (int i = 0; i < 2; ++i) {
      Get_Line_Points(lines[i], points[i][0], points[i][1]);
      points[i][0] = std::abs(points[i][0]);  // a marked line keeps its first point negative
      for (int e = 0; e < 2; ++e) endX[i][e] = ex[2 * i + e], endY[i][e] = ey[2 * i + e];
      Line_Equation_2D(endX[i][0], endY[i][0], endX[i][1], endY[i][1], eq[i][0], eq[i][1],
                       eq[i][2]);
    }
    int parallel = 0;
    Intersect_Lines_2D(eq[0][0], eq[0][1], eq[0][2], eq[1][0], eq[1][1], eq[1][2], cornerX, cornerY,
                       parallel, 1);
    if (parallel != 0) continue;
    for (int i = 0; i < 2; ++i) kept[i] = keptEnd(endX[i], endY[i], px[i], py[i], cornerX, cornerY);
    return;
  }
}
