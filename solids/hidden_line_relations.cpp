// How two facets lie to each other: their boxes, the side of a point or a
// polygon against a facet's plane, a point inside a facet's outline, and
// the probes near a vertex.
#include <algorithm>
#include <cmath>

#include "solids/hidden_line_work.h"

// Scales the tolerances to the model: t1 to t4 follow the larger x or y extent, t5 and t6 the
// depth range. A span of 200 and depth range of 50 give t1 = 2e-4, t4 = 4e-8 and t5 = 5e-3.
Hidden_Tolerances Hidden_Line_Tolerances(const Facet_Extents& o) {
  Hidden_Tolerances t;
  double span =
      std::max(static_cast<double>(o.xMax) - o.xMin, static_cast<double>(o.yMax) - o.yMin);
  if (!(span > 0)) span = 1.0;
  // The floor of 1 keeps t5 and t6 above zero when all facets lie at one depth.
  const double dz = std::max(1.0, static_cast<double>(o.depthMax) - o.depthMin);
  t.t1 = t.t2 = span * 1e-6;
  t.t3 = span * 1e-5;
  t.t4 = t.t1 * t.t1;
  t.t5 = dz * 1e-4;
  t.t6 = dz * 1e-5;
  return t;
}

// Boxes that only touch, or overlap by no more than t1, count as apart and give 0. Otherwise -1
// means b lies within a, -2 a within b, and 1 a partial overlap; equal boxes give -1 because that
// test comes first.
int Facet_Extents_Overlap(const Facet_Extents& a, const Facet_Extents& b, double t1) {
  if (b.xMin >= a.xMax - t1 || a.xMin >= b.xMax - t1) return 0;
  if (b.yMin >= a.yMax - t1 || a.yMin >= b.yMax - t1) return 0;
  auto inside = [t1](const Facet_Extents& in, const Facet_Extents& out) {
    return in.xMin >= out.xMin - t1 && in.xMax <= out.xMax + t1 && in.yMin >= out.yMin - t1 &&
           in.yMax <= out.yMax + t1;
  };
  if (inside(b, a)) return -1;
  if (inside(a, b)) return -2;
  return 1;
}

double Point_Plane_Depth(const Facet_Points& f, double x, double y, double depth) {
  const double nz = f.n[2];
  // A plane seen edge-on has no single depth at x, y; 0 makes the callers treat the point as on
  // the plane.
  if (std::fabs(nz) < 1e-12) return 0.0;
  const double planeDepth = (f.d - f.n[0] * x - f.n[1] * y) / nz;
  // The factor |nz| turns the gap measured along the depth axis into the perpendicular distance,
  // positive when the plane's depth is the greater.
  return std::fabs(nz) * (planeDepth - depth);
}

int Point_Side_Of_Plane(const Facet_Points& plane, const Hidden_Point& p, double t5) {
  const double s = Point_Plane_Depth(plane, p.x, p.y, p.depth);
  return s > t5 ? 2 : (s < -t5 ? 1 : 0);
}

int Polygon_Side_Of_Plane(const Facet_Points& plane, const Facet_Points& polygon, double t5) {
  int side = 0;
  const std::size_t n = polygon.closed ? polygon.p.size() - 1 : polygon.p.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Rounded_Code(polygon.p[i].code) < -2) continue;
    // A point behind (2) makes the polygon's side 1, in front (1) side 2.
    const int s = 3 - Point_Side_Of_Plane(plane, polygon.p[i], t5);
    if (s == 3) continue;
    if (side != 0 && s != side) return 0;
    side = s;
  }
  // Still 0 when every point counted lay within t5 of the plane, the same answer as for a polygon
  // that straddles it.
  return side;
}

namespace {
// The squared distance of a point from a segment.
double segmentDistance2(double px, double py, const Hidden_Point& a, const Hidden_Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0.0;
  // Clamping measures to the nearer end beyond the segment: from (0,0)-(10,0), point (13,4) has t
  // = 1.3, cut to 1, giving 9 + 16 = 25.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
  return ex * ex + ey * ey;
}
}  // namespace

int Point_In_Facet(const Facet_Points& f, double x, double y, double depth, bool askSide,
                   double threshold, double t1) {
  const std::size_t n = f.closed ? f.p.size() - 1 : f.p.size();
  if (n < 3) return 0;
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Hidden_Point& a = f.p[i];
    const Hidden_Point& b = f.p[(i + 1) % n];
    // Separators join outlines of one face; their sides still bound it.
    if (segmentDistance2(x, y, a, b) <= t1 * t1) return -1;
    // Counting one end as above only when strictly higher makes a shared vertex count once, and
    // skips level edges, so the division below never meets zero.
    if ((a.y > y) != (b.y > y)) {
      const double xc = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (xc > x) inside = !inside;
    }
  }
  if (!inside) return 0;
  if (!askSide) return 1;
  const double s = Point_Plane_Depth(f, x, y, depth);
  if (s > threshold) return 2;
  if (s < -threshold) return 1;
  return -1;
}

// Retries with growing steps while the probe lands on b's outline or, with askSide, within the
// threshold of its plane; -1 means that no probe was decisive.
int Test_Point_Near_Vertex(const Facet_Points& a, int r, const Facet_Points& b, bool askSide,
                           double threshold, double t1) {
  // The repeated closing point is left out, as it would pull the centre towards the first vertex.
  const std::size_t n = a.closed ? a.p.size() - 1 : a.p.size();
  if (n == 0) return -1;
  double cx = 0, cy = 0, cz = 0;
  for (std::size_t i = 0; i < n; ++i) {
    cx += a.p[i].x;
    cy += a.p[i].y;
    cz += a.p[i].depth;
  }
  cx /= static_cast<double>(n);
  cy /= static_cast<double>(n);
  cz /= static_cast<double>(n);
  const Hidden_Point& v = a.p[static_cast<std::size_t>(r)];
  for (double f = 1e-4; f < 0.1; f *= 5) {
    // Toward the centre by f, then a further 10 f away from the vertex.
    const double g = std::min(10 * f + f, 1.0);
    const double x = v.x + g * (cx - v.x), y = v.y + g * (cy - v.y),
                 z = v.depth + g * (cz - v.depth);
    const int answer = Point_In_Facet(b, x, y, z, askSide, threshold, t1);
    if (answer != -1) return answer;
  }
  return -1;
}
