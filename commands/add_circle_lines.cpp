// The add-circle methods that touch picked lines.
#include <cmath>

#include "commands/add_circle.h"
#include "commands/add_circle_steps.h"
#include "commands/circle_fillets.h"
#include "commands/two_line_plane.h"
#include "commands/circle_prompts.h"
#include "console/point_prompts.h"
#include "database/edit_permission.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"

using namespace yv::add_circle;

// Line i has its ends at 2i and 2i+1. The plane must be set first, and a second call would
// transform the ends twice.
void yv::add_circle::Picked_Lines::intoPlane(int count) {
  for (int e = 0; e < 2 * count; ++e) Apply_Transform_1(x[e], y[e], z[e]);
}

// Uses x and y only, so intoPlane has to come first. The caller's array needs room for three
// coefficients.
void yv::add_circle::Picked_Lines::equation(int i, double* line) const {
  Line_Equation_2D(x[2 * i], y[2 * i], x[2 * i + 1], y[2 * i + 1], line[0], line[1], line[2]);
}

// The first two lines alone fix the plane; a third is only transformed into it, so its level is
// left for the caller to check. Callers end on cancelled and ask again on retry.
yv::add_circle::Lines_Result yv::add_circle::pickLinesInPlane(int n, Picked_Lines& l) {
  double cx = 0, cy = 0, cz = 0;
  int status = 0;
  Pick_N_Lines(n, l.numbers, l.x, l.y, l.z, cx, cy, cz, status);
  if (status >= kCancelled) return Lines_Result::cancelled;
  Set_Two_Line_Plane(l.numbers[0], l.numbers[1], status);
  if (status != 0) return Lines_Result::retry;
  Circle_Construction_Common.workingPlane = 1;
  l.intoPlane(n);
  return Lines_Result::ready;
}

// The level is that of the picked lines in the plane, which need not be 0.
bool yv::add_circle::sidePointAtLevel(Point3& s, double level) {
  if (!askPoint(yv::circle_prompts::kSidePointMessage, s)) return false;
  Transform_Onto_Level(s.x, s.y, s.z, level);
  return true;
}

namespace {

bool meet(const double* p, const double* q, double& x, double& y, int show) {
  int failure = 0;
  Intersect_Lines_2D(p[0], p[1], p[2], q[0], q[1], q[2], x, y, failure, show);
  return failure == 0;
}

void foot(const double* l, double x, double y, double& fx, double& fy) {
  Foot_Of_Perpendicular_2D(l[0], l[1], l[2], x, y, fx, fy);
}

}  // namespace

void Circle_Tangent_Line_Centre(int& defined) {
  defined = 0;
  Window_Message(kTangentLinePrompt);
  for (;;) {
    Window_Message(kPickLinePrompt);
    int line = 0, status = 0;
    Point3 a, b, c;
    Pick_Line_Ends(line, a.x, a.y, a.z, b.x, b.y, b.z, status);
    if (status >= kCancelled || line == 0) return;
    if (!askPoint(kCentrePrompt, c)) return;
    if (!planeOfThree(a, b, c)) continue;
    Circle_Construction_Common.workingPlane = 1;
    double fx = 0, fy = 0;
    footOnLine(a.x, a.y, b.x, b.y, c.x, c.y, fx, fy);
    // No radius is asked: it is the distance from the centre to the foot. For a line along y = 0
    // and centre (3,4) the circle starts at (3,0) with radius 4.
    return defineCircle(c.x, c.y, c.z, fx, fy, c.z, defined);
  }
}

void Circle_Tangent_Point_Radius(int& defined) {
  defined = 0;
  Window_Message(kTangentPointRadiusPrompt);
  for (;;) {
    Window_Message(kTangentPointPrompt);
    Point3 t, a, b, s;
    if (!pickPoint(t)) return;
    Window_Message(kPickLinePrompt);
    int line = 0, status = 0;
    Pick_Line_Ends(line, a.x, a.y, a.z, b.x, b.y, b.z, status);
    if (status >= kCancelled || line == 0) return;
    int mode = 1;
    Check_Point_On_Line_3D(t.x, t.y, t.z, a.x, a.y, a.z, b.x, b.y, b.z, mode);
    if (mode != 0) continue;
    Ask_Radius(Add_Circle_Radii.tangentPoint, 0, status);
    if (status != 0) return;
    if (!askPoint(yv::circle_prompts::kSidePointMessage, s)) return;
    if (!planeOfThree(s, a, b)) continue;
    Circle_Construction_Common.workingPlane = 1;
    // T was not among the three points that set the plane, so it is brought into it separately.
    Apply_Transform_1(t.x, t.y, t.z);
    // The centre lies on the normal at T, on the side point's side.
    double fx = 0, fy = 0;
    // The second point is T plus the line's direction turned by 90 degrees. With T (2,0), B (6,0),
    // S (5,3) and radius 10 it is (2,4), the foot is (2,3), d is 3 and the centre is (2,10).
    footOnLine(t.x, t.y, t.x - (b.y - t.y), t.y + (b.x - t.x), s.x, s.y, fx, fy);
    const double d = std::hypot(fx - t.x, fy - t.y);
    // A side point on the line has its foot at T and shows no side, so everything is asked again.
    if (d < 1e-20) continue;
    const double r = Add_Circle_Radii.tangentPoint;
    return defineCircle(t.x + r * (fx - t.x) / d, t.y + r * (fy - t.y) / d, t.z, t.x, t.y, t.z,
                        defined);
  }
}

void Circle_Two_Lines_Tangent_Point(int& defined) {
  defined = 0;
  Window_Message(kTwoLinesPointPrompt);
  for (;;) {
    Picked_Lines l;
    const Lines_Result picked = pickLinesInPlane(2, l);
    if (picked == Lines_Result::cancelled) return;
    if (picked == Lines_Result::retry) continue;
    Window_Message(kTangentPointPrompt);
    Point3 t, s;
    if (!pickPoint(t)) return;
    Apply_Transform_1(t.x, t.y, t.z);
    // The plane check on the line below looks at x and y only, so a point at another height has to
    // be turned away here.
    if (Check_Equal_Values(t.z, l.z[0]) == 0) continue;
    bool onLine = false;
    for (int attempt = 0; attempt < 2 && !onLine; ++attempt) {
      // T may lie on either line. The exchange makes the line that holds it the first, whose first
      // end T then replaces.
      if (attempt == 1) l.exchange(0, 1);
      double ax = l.x[0], ay = l.y[0], bx = l.x[1], by = l.y[1];
      int mode = 0;
      Check_Point_On_Line_2D(t.x, t.y, ax, ay, bx, by, mode);
      onLine = mode == 0;
    }
    if (!onLine) continue;
    l.x[0] = t.x, l.y[0] = t.y, l.z[0] = t.z;
    if (!sidePointAtLevel(s, t.z)) return;
    int failed = 0;
    double ex = 0, ey = 0;
    Fillet_Centre_Tangent_Point(l.x, l.y, s.x, s.y, 0, failed, ex, ey);
    if (failed != 0) continue;
    const Circle_Construction_Record& g = Circle_Construction_Common;
    // The fillet construction leaves centre and start in the shared record, still in the plane;
    // defineCircle adds the level and converts them.
    return defineCircle(g.centre[0], g.centre[1], t.z, g.start[0], g.start[1], t.z, defined);
  }
}

void Circle_Two_Lines_Radius(int& defined) {
  defined = 0;
  Window_Message(kTwoLinesRadiusPrompt);
  for (;;) {
    Picked_Lines l;
    const Lines_Result picked = pickLinesInPlane(2, l);
    if (picked == Lines_Result::cancelled) return;
    if (picked == Lines_Result::retry) continue;
    const double level = l.z[0];
    int status = 0;
    Ask_Radius(Add_Circle_Radii.twoLines, 0, status);
    if (status != 0) return;
    Point3 s;
    if (!sidePointAtLevel(s, level)) return;
    int failed = 0;
    double ex = 0, ey = 0;
    Fillet_Centre_Radius(1, l.x, l.y, Add_Circle_Radii.twoLines, s.x, s.y, 0, failed, ex, ey,
                         level);
    // Lines and side point are asked again, and the typed radius stays as the next default.
    if (failed != 0) continue;
    const Circle_Construction_Record& g = Circle_Construction_Common;
    return defineCircle(g.centre[0], g.centre[1], level, g.start[0], g.start[1], level, defined);
  }
}

void Circle_Three_Lines(int& defined) {
  defined = 0;
  Window_Message(kThreeLinesPrompt);
  for (;;) {
    Picked_Lines l;
    const Lines_Result picked = pickLinesInPlane(3, l);
    if (picked == Lines_Result::cancelled) return;
    if (picked == Lines_Result::retry) continue;
    const double level = l.z[0];
    bool level3 = true;
    // Since the plane comes from two lines, this is what rejects a third line that is not level
    // with them.
    for (int e = 1; e < 6 && level3; ++e) level3 = Check_Equal_Values(l.z[e], level) != 0;
    if (!level3) continue;
    // The corners of lines A-B and B-C; one pair of parallel lines is
    // tried once more with the lines exchanged.
    double A[3], B[3], C[3], v12[2], v23[2];
    bool corners = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
      l.equation(0, A), l.equation(1, B), l.equation(2, C);
      const bool ab = meet(A, B, v12[0], v12[1], attempt);
      const bool bc = meet(B, C, v23[0], v23[1], attempt);
      if (ab && bc) {
        corners = true;
        break;
      }
      // B has to cross both other lines. With A y = 0, B y = 4 and C x = 0, A and B do not meet,
      // so B and C change places and the corners become (0,0) and (0,4). Three parallel lines fail
      // twice and are asked for again.
      if (attempt == 0) l.exchange(1, ab ? 0 : 2);
    }
    if (!corners) continue;
    double v31[2];
    // When C and A are parallel there is no third corner, and the middle of line C's ends stands
    // in for it.
    if (!meet(C, A, v31[0], v31[1], 0))
      v31[0] = (l.x[4] + l.x[5]) / 2, v31[1] = (l.y[4] + l.y[5]) / 2;
    Point3 s;
    // Unlike in the two-line methods, a cancelled side point starts again with the lines.
    if (!sidePointAtLevel(s, level)) continue;
    // A far point beyond S, seen from line B, selects the circle.
    double vs[3];
    Line_Equation_2D(v31[0], v31[1], s.x, s.y, vs[0], vs[1], vs[2]);
    double qx = 0, qy = 0;
    // Q is where the line from the third corner through S reaches B. Without it, or with S on B,
    // no direction can be formed.
    if (!meet(vs, B, qx, qy, 1)) continue;
    const double far = 100.0 * std::hypot(s.x - v31[0], s.y - v31[1]);
    const double qs = std::hypot(s.x - qx, s.y - qy);
    if (qs < 1e-20) continue;
    // Take A x = 0, B y = 0, C x + y = 4 and S (1,1). The third corner is (0,4), Q is (1.33,0) and
    // the far point is (-99,301). Its feet, (0,301) on A and (-198,202) on C, show which way to go
    // along each line from its corner with B.
    const double wx = s.x + far * (s.x - qx) / qs, wy = s.y + far * (s.y - qy) / qs;
    double fax = 0, fay = 0, fcx = 0, fcy = 0, b1[3], b2[3];
    foot(A, wx, wy, fax, fay);
    Angle_Bisector_Line(fax, fay, v12[0], v12[1], v23[0], v23[1], b1[0], b1[1], b1[2]);
    foot(C, wx, wy, fcx, fcy);
    Angle_Bisector_Line(fcx, fcy, v23[0], v23[1], v12[0], v12[1], b2[0], b2[1], b2[2]);
    double cx = 0, cy = 0;
    // Each bisector holds the points equally far from B and one other line, so their crossing is
    // equally far from all three. In the example this is the inscribed circle, with centre
    // (1.17,1.17).
    if (!meet(b1, b2, cx, cy, 1)) continue;
    double tx = 0, ty = 0;
    foot(B, cx, cy, tx, ty);
    return defineCircle(cx, cy, level, tx, ty, level, defined);
  }
}
