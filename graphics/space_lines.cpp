/*
 * Computes where lines meet in space and in the plane, turns direction codes into vectors, and
 * searches entity chains for a line ending at a point. The intersections work on their arguments
 * alone, apart from the tolerance read from the drawing scale. The decoder and the chain searches
 * read line ends from the database, the searches through a shared end test. Results come back
 * through reference parameters, with status 0 for success, except in Point_Lacks_Line_To, which
 * returns its answer.
 */
#include "graphics/space_lines.h"

#include <cmath>
#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/visibility.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "symbols/symbol_services.h"

#include "geometry/drawing_scale.h"

// Solved in the coordinate plane where the cross product of the directions is
// largest; the third coordinate must agree within a thousandth of the
// coincidence tolerance.
void Intersect_Lines_3D(double d1x, double d1y, double d1z, double p1x, double p1y, double p1z,
                        double d2x, double d2y, double d2z, double p2x, double p2y, double p2z,
                        double& x, double& y, double& z, int& status) {
  const double d1[3] = {d1x, d1y, d1z};
  const double d2[3] = {d2x, d2y, d2z};
  const double p1[3] = {p1x, p1y, p1z};
  const double p2[3] = {p2x, p2y, p2z};
  const double gz = d2x * d1y - d1x * d2y;
  const double gy = d2x * d1z - d1x * d2z;
  const double gx = d2y * d1z - d1y * d2z;
  x = y = z = 0.0;
  status = 1;
  constexpr double kParallel = 0.001;
  // The limit is absolute, so it depends on the lengths of the direction vectors as well as on
  // their angle.
  if (std::fmax(std::fabs(gx), std::fmax(std::fabs(gy), std::fabs(gz))) < kParallel) return;
  // u, v: the plane's coordinates; w: the tested one.
  int u = 0, v = 1, w = 2;
  // Leaving out the axis of the largest component makes det that component, so its size is at
  // least 0.001. Directions (1, 0, 0) and (0, 1, 0) are solved in x and y, and z is compared.
  if (std::fabs(gx) >= std::fabs(gy) && std::fabs(gx) >= std::fabs(gz)) {
    u = 1, v = 2, w = 0;
  } else if (std::fabs(gy) >= std::fabs(gz) && std::fabs(gy) >= std::fabs(gx)) {
    u = 0, v = 2, w = 1;
  }
  const double det = d2[u] * d1[v] - d1[u] * d2[v];
  const double ru = p2[u] - p1[u];
  const double rv = p2[v] - p1[v];
  const double t1 = (d2[u] * rv - d2[v] * ru) / det;
  const double t2 = (d1[u] * rv - d1[v] * ru) / det;
  const double q1w = p1[w] + t1 * d1[w];
  const double q2w = p2[w] + t2 * d2[w];
  if (std::fabs(q1w - q2w) > Drawing_Scale_Common.coincidenceTolerance * 0.001) return;
  double m[3];
  // In the two solved coordinates both points agree up to rounding; the averaging matters for the
  // tested one.
  for (int k = 0; k < 3; ++k) m[k] = (p1[k] + t1 * d1[k] + p2[k] + t2 * d2[k]) / 2.0;
  x = m[0];
  y = m[1];
  z = m[2];
  status = 0;
}

void Line_Pair_Intersect_2D(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double& t1, double& t2, double& x, double& y,
                            double margin, double limit, int& status) {
  status = 1;
  const double d = (x2 - x1) * (y3 - y4) - (x4 - x3) * (y1 - y2);
  constexpr double kParallel = 1e-8;
  if (std::fabs(d) < kParallel) return;
  t1 = ((y3 - y4) * (x3 - x1) + (x4 - x3) * (y3 - y1)) / d;
  // Returning here leaves t2, x and y as the caller had them. Both bounds are excluded, so margin
  // 0 and limit 1 refuse a crossing at an end point.
  if (t1 <= -margin || t1 >= limit) return;
  t2 = ((y1 - y2) * (x3 - x1) + (x2 - x1) * (y3 - y1)) / d;
  if (t2 <= -margin || t2 >= limit) return;
  x = x1 + (x2 - x1) * t1;
  y = y1 + (y2 - y1) * t1;
  status = 0;
}

namespace {

using namespace yv::direction_code;

void axisDirection(int code, double& dx, double& dy) {
  if (code == 0 || code == kXAxis) {
    dx = 1.0;
    dy = 0.0;
  } else if (code > kXAxis) {
    // Code 3014500 gives 45 degrees. Code 3022000 gives 120, which becomes -60: the same line with
    // the opposite sense.
    double a = (code - kXAxis) * 0.01;
    if (a > 90.0) a -= 180.0;
    int exact = 0;
    Sin_Cos_Snapped(Degrees_To_Radians(a), dy, dx, exact);
  } else {
    dx = 0.0;
    dy = 1.0;
  }
}

}  // namespace

void Decode_Direction_Code(int code, double& dx, double& dy, double& dz, double px, double py,
                           double pz, int& status) {
  status = 0;
  dz = 0.0;
  // Axis codes must be handled before the remainder below, which would turn them into line codes.
  if (code == 0 || code >= kFirstYAxis) {
    axisDirection(code, dx, dy);
    return;
  }
  if (code < 0) {  // no direction of the table
    dx = dy = 0.0;
    status = 1;
    return;
  }
  int line = code % kAcrossBase;
  double a[3] = {}, b[3] = {};
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  if (p1 == 0) {
    dx = dy = 0.0;
    status = 1;
    return;
  }
  Get_Line_End_Coords(line, a[0], a[1], a[2], b[0], b[1], b[2]);
  Apply_Transform_5(a[0], a[1], a[2]);
  Apply_Transform_5(b[0], b[1], b[2]);
  double length = 0.0;
  Direction_And_Length_3D(a[0], a[1], a[2], b[0], b[1], b[2], dx, dy, dz, length);
  if (code <= kAcrossBase) return;
  // Copied because dx, dy and dz are also the outputs of the next call.
  const double d[3] = {dx, dy, dz};
  Perpendicular_Direction_3D(px, py, pz, a[0], a[1], a[2], d[0], d[1], d[2], dx, dy, dz, status);
}

namespace {

// The signs of the stored point numbers are ignored, but q is compared as given, so a negative q
// matches nothing.
bool lineEndsAt(int line, int q) {
  int a = 0, b = 0;
  Get_Line_Points(line, a, b);
  return std::abs(a) == q || std::abs(b) == q;
}

}  // namespace

void Find_Line_To_Point(int head, int q, int& line) {
  line = 0;
  int word = 0, next = 0;
  for (int node = head; node > 0; node = next) {
    Get_Chain_Node(node, word, next);
    // A zero or negative word ends this search, whereas Point_Lacks_Line_To stops at zero and
    // steps over negative words.
    if (word < 1) return;
    constexpr int kHiddenTest = 2;
    if (word < yv::kCurveWordBase && Is_Entity_Hidden(kHiddenTest, word) == 0 &&
        lineEndsAt(word, q)) {
      line = word;
      return;
    }
  }
}

// Hidden lines count here, unlike in Find_Line_To_Point. A non-zero Refsym_Level answers 0 without
// reading the chain, and an empty chain answers 1.
int Point_Lacks_Line_To(int head, int q) {
  if (Refsym_Level() != 0) return 0;
  int word = 0, next = 0;
  for (int node = head; node > 0; node = next) {
    Get_Chain_Node(node, word, next);
    if (word == 0) return 1;
    if (word > 0 && word <= yv::kCurveWordBase && lineEndsAt(word, q)) return 0;
  }
  return 1;
}
