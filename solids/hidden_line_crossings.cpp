// Where the outlines of two facets cross: the overall crossing test of two
// outlines and the crossings (and piercing points) along one edge.
#include <algorithm>
#include <cmath>

#include "solids/hidden_line_work.h"

namespace {
namespace H = yv::hidden;

// A closed outline repeats its first point at the end, and that copy is not counted. A face has as
// many sides as points, the last one running back to the first, while an edge of two points has a
// single side.
std::size_t sides(const Facet_Points& f) {
  const std::size_t n = f.closed ? f.p.size() - 1 : f.p.size();
  return f.edge() ? (n >= 2 ? n - 1 : 0) : n;
}
const Hidden_Point& from(const Facet_Points& f, std::size_t i) { return f.p[i]; }
const Hidden_Point& to(const Facet_Points& f, std::size_t i) {
  const std::size_t n = f.closed ? f.p.size() - 1 : f.p.size();
  return f.p[(i + 1) % n];
}
bool drawn(const Hidden_Point& p) { return Rounded_Code(p.code) >= 1; }
bool noLine(const Hidden_Point& p) { return Rounded_Code(p.code) < -2; }

// Parameters s along (a, b) and u along (c, d) of the crossing of the two
// lines; false when they are parallel (cross product below t4).
bool crossing(const Hidden_Point& a, const Hidden_Point& b, const Hidden_Point& c,
              const Hidden_Point& d, double t4, double& s, double& u) {
  const double rx = b.x - a.x, ry = b.y - a.y, qx = d.x - c.x, qy = d.y - c.y;
  const double cross = rx * qy - ry * qx;
  if (std::fabs(cross) < t4) return false;
  s = ((c.x - a.x) * qy - (c.y - a.y) * qx) / cross;
  u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / cross;
  return true;
}
bool interior(double s) { return s > H::kInteriorLow && s < H::kInteriorHigh; }
bool onSegment(double s) { return s >= H::kOnLow && s <= H::kOnHigh; }
}  // namespace

// Gives 1 at the first crossing where the depths differ by t5 or more, -1 when the crossings found
// all have nearly equal depths, 2 when nothing crosses but one side of B is touched at its ends at
// least twice, else 0. aFarther is set only with 1, and the smaller depth is the farther.
int Outline_Crossing_Test(const Facet_Points& a, const Facet_Points& b, const Hidden_Tolerances& t,
                          int& aFarther) {
  aFarther = 0;
  int result = 0;
  for (std::size_t j = 0; j < sides(b); ++j) {
    if (noLine(from(b, j))) continue;
    const Hidden_Point &c = from(b, j), &d = to(b, j);
    int touches = 0;
    for (std::size_t i = 0; i < sides(a); ++i) {
      if (!drawn(from(a, i))) continue;
      const Hidden_Point &p = from(a, i), &q = to(a, i);
      double s = 0, u = 0;
      if (!crossing(p, q, c, d, t.t4, s, u)) continue;
      if (onSegment(s) && (std::fabs(u) < H::kInteriorLow || std::fabs(u - 1) < H::kInteriorLow))
        ++touches;
      if (!interior(s) || !interior(u)) continue;
      const double za = p.depth + s * (q.depth - p.depth);
      const double zb = c.depth + u * (d.depth - c.depth);
      if (std::fabs(za - zb) >= t.t5) {
        aFarther = za < zb ? 1 : 0;
        return 1;
      }
      // The search goes on, since a later crossing with a clear depth difference still gives 1;
      // touches no longer change the result.
      result = -1;
    }
    if (result == 0 && touches >= 2) result = 2;
  }
  return result;
}

void Edge_Crossings(const Hidden_Point& p, const Hidden_Point& q, const Facet_Points& b,
                    int relation, const Hidden_Tolerances& t, std::vector<double>& at,
                    std::vector<char>& piercing) {
  at.clear();
  piercing.clear();
  if (!b.edge()) {
    for (std::size_t j = 0; j < sides(b) && at.size() < H::kMostCrossings; ++j) {
      double s = 0, u = 0;
      // Crossings at p or q are left out because the caller already cuts there. B's side counts
      // with its ends, so a line through a corner of B is not missed but may be entered twice.
      if (crossing(p, q, from(b, j), to(b, j), t.t4, s, u) && interior(s) && onSegment(u))
        at.push_back(s);
    }
  }
  std::sort(at.begin(), at.end());
  piercing.assign(at.size(), 0);
  // With the depth order known no piercing point is sought; the flags already match the sorted
  // crossings in number, as the caller indexes both.
  if (relation != 0 || b.edge() || at.size() > H::kMostForPiercing) return;
  // Between consecutive points of the edge: where it passes through B's plane.
  std::vector<double> ends{0.0};
  ends.insert(ends.end(), at.begin(), at.end());
  ends.push_back(1.0);
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    auto depthAt = [&](double s) {
      return Point_Plane_Depth(b, p.x + s * (q.x - p.x), p.y + s * (q.y - p.y),
                               p.depth + s * (q.depth - p.depth));
    };
    const double d0 = depthAt(ends[i]), d1 = depthAt(ends[i + 1]);
    if (!((d0 > t.t6 && d1 < -t.t6) || (d0 < -t.t6 && d1 > t.t6))) continue;
    // Depths of 3 at 0.2 and -1 at 0.6 give 0.2 + 0.4 * 3 / 4 = 0.5.
    const double s = ends[i] + (ends[i + 1] - ends[i]) * d0 / (d0 - d1);
    if (!interior(s)) continue;
    // B's plane reaches beyond B, so the point must also lie inside the outline; depth is not
    // tested here.
    if (Point_In_Facet(b, p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), 0, false, 0, t.t1) != 1)
      continue;
    at.push_back(s);
    piercing.push_back(1);
  }
  // Keep both lists in order along the edge.
  std::vector<std::size_t> order(at.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indices keeps each flag with its parameter: 0.3, 0.8, 0.5 with flags 0, 0, 1 become
  // 0.3, 0.5, 0.8 with 0, 1, 0.
  std::sort(order.begin(), order.end(),
            [&](std::size_t x, std::size_t y) { return at[x] < at[y]; });
  std::vector<double> a2;
  std::vector<char> p2;
  for (std::size_t i : order) {
    a2.push_back(at[i]);
    p2.push_back(piercing[i]);
  }
  at.swap(a2);
  piercing.swap(p2);
}
