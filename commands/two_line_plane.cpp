// The plane two picked lines lie in.
#include <cmath>

#include "commands/two_line_plane.h"
#include "commands/working_plane.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_space.h"

namespace {

struct Two_Lines {
  double p[4][3];  // line 1's ends, then line 2's
};

Two_Lines endsOf(int line1, int line2) {
  Two_Lines t{};
  int a = 0, b = 0;
  Get_Line_Ends_Abs(line1, a, b, t.p[0][0], t.p[0][1], t.p[0][2], t.p[1][0], t.p[1][1], t.p[1][2]);
  Get_Line_Ends_Abs(line2, a, b, t.p[2][0], t.p[2][1], t.p[2][2], t.p[3][0], t.p[3][1], t.p[3][2]);
  return t;
}

bool collinear(const double* a, const double* b, const double* c) {
  return Points_Collinear_3D(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]) != 0;
}

}  // namespace

int Two_Lines_Coplanar(int line1, int line2) {
  const Two_Lines t = endsOf(line1, line2);
  int third = 2, fourth = 3;
  if (collinear(t.p[0], t.p[1], t.p[2])) {
    if (collinear(t.p[0], t.p[1], t.p[3])) return 0;
    third = 3, fourth = 2;
  }
  const double* c = t.p[third];
  double a = 0, b = 0, n = 0, d = 0;
  int status = 0;
  Plane_Of_Three_Points(t.p[0][0], t.p[0][1], t.p[0][2], t.p[1][0], t.p[1][1], t.p[1][2], c[0],
                        c[1], c[2], a, b, n, d, status);
  if (status != 0) return 0;
  const double* q = t.p[fourth];
  const double distance = std::abs(a * q[0] + b * q[1] + n * q[2] + d) / std::hypot(a, b, n);
  return distance <= Drawing_Scale_Common.coincidenceTolerance ? 1 : 0;
}

void Set_Two_Line_Plane(int line1, int line2, int& status) {
  status = 1;
  if (Two_Lines_Coplanar(line1, line2) == 0) {
    Prompt_Message(yv::circle_plane::kNotCoplanarMessage);
    return;
  }
  Two_Lines t = endsOf(line1, line2);
  // Line 2's second end when its first lies on line 1's line.
  double* third = collinear(t.p[0], t.p[1], t.p[2]) ? t.p[3] : t.p[2];
  const int mode = collinear(t.p[0], t.p[1], t.p[2]) ? yv::working_plane::kKeepPoints
                                                     : yv::working_plane::kQuietKeep;
  int failed = 0;
  Set_Plane_From_Three_Points(mode, t.p[0][0], t.p[0][1], t.p[0][2], t.p[1][0], t.p[1][1],
                              t.p[1][2], third[0], third[1], third[2], failed);
  status = failed;
}
