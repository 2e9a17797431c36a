// Holes bridged into the loops around them. The loops are looked at in the
// plane of the outer loops (the two axes the largest normal component
// leaves); a hole runs against its outer loop and is joined to it at the
// pair of vertices, one of each, whose bridge crosses no edge and is the
// shortest.
#include "exchange/fill_loop_holes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace yv::fill {
namespace {

struct Axes {
  int u = 0, v = 1;
};

Axes planeAxes(const std::vector<Loop>& loops) {
  double n[3] = {0, 0, 0};
  for (const Loop& l : loops)
    for (std::size_t i = 0; i < l.size(); ++i) {
      const Point& p = l[i];
      const Point& q = l[(i + 1) % l.size()];
      n[0] += (p[1] - q[1]) * (p[2] + q[2]);
      n[1] += (p[2] - q[2]) * (p[0] + q[0]);
      n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
  const double ax = std::abs(n[0]), ay = std::abs(n[1]), az = std::abs(n[2]);
  if (ax >= ay && ax >= az) return {1, 2};
  if (ay >= az) return {0, 2};
  return {0, 1};
}

double signedArea(const Loop& l, Axes a) {
  double s = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Point& p = l[i];
    const Point& q = l[(i + 1) % l.size()];
    s += p[a.u] * q[a.v] - q[a.u] * p[a.v];
  }
  return s / 2;
}

bool inside(const Point& p, const Loop& l, Axes a) {
  bool in = false;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
    const double yi = l[i][a.v], yj = l[j][a.v];
    if ((yi > p[a.v]) == (yj > p[a.v])) continue;
    const double x = l[j][a.u] + (p[a.v] - yj) * (l[i][a.u] - l[j][a.u]) / (yi - yj);
    if (p[a.u] < x) in = !in;
  }
  return in;
}

double cross(const Point& o, const Point& p, const Point& q, Axes a) {
  return (p[a.u] - o[a.u]) * (q[a.v] - o[a.v]) - (p[a.v] - o[a.v]) * (q[a.u] - o[a.u]);
}

bool same(const Point& p, const Point& q, Axes a) { return p[a.u] == q[a.u] && p[a.v] == q[a.v]; }

// Whether the segments pq and rs cross at a point inside both (touching
// at an end does not count).
bool crosses(const Point& p, const Point& q, const Point& r, const Point& s, Axes a) {
  if (same(p, r, a) || same(p, s, a) || same(q, r, a) || same(q, s, a)) return false;
  const double d1 = cross(p, q, r, a), d2 = cross(p, q, s, a);
  const double d3 = cross(r, s, p, a), d4 = cross(r, s, q, a);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool bridgeIsClear(const Point& p, const Point& q, const std::vector<Loop>& edges, Axes a) {
  for (const Loop& l : edges)
    for (std::size_t i = 0; i < l.size(); ++i)
      if (crosses(p, q, l[i], l[(i + 1) % l.size()], a)) return false;
  return true;
}

// Joins the hole into the ring at the shortest clear bridge (given back
// as a loop of its two ends); false when every bridge crosses an edge.
bool join(Loop& ring, const Loop& hole, const std::vector<Loop>& edges, Axes a, Loop& bridge) {
  double best = std::numeric_limits<double>::infinity();
  std::size_t at = 0, from = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    for (std::size_t k = 0; k < hole.size(); ++k) {
      const double du = ring[i][a.u] - hole[k][a.u], dv = ring[i][a.v] - hole[k][a.v];
      const double d = du * du + dv * dv;
      if (d >= best || !bridgeIsClear(ring[i], hole[k], edges, a)) continue;
      best = d;
      at = i;
      from = k;
    }
  if (!std::isfinite(best)) return false;
  bridge = {ring[at], hole[from]};
  Loop joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(from + k) % hole.size()]);
  joined.push_back(ring[at]);
  joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(at) + 1, ring.end());
  ring = std::move(joined);
  return true;
}

}  // namespace

std::vector<Loop> joinHoles(const std::vector<Loop>& loops) {
  const std::size_t n = loops.size();
  if (n < 2) return loops;
  const Axes a = planeAxes(loops);
  // How deep each loop lies, and the smallest loop around it.
  std::vector<int> depth(n, 0);
  std::vector<std::ptrdiff_t> around(n, -1);
  std::vector<double> area(n);
  for (std::size_t i = 0; i < n; ++i) area[i] = std::abs(signedArea(loops[i], a));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j || loops[i].empty() || !inside(loops[i][0], loops[j], a)) continue;
      ++depth[i];
      if (around[i] < 0 || area[j] < area[static_cast<std::size_t>(around[i])])
        around[i] = static_cast<std::ptrdiff_t>(j);
    }
  std::vector<Loop> rings;
  std::vector<std::ptrdiff_t> ringOf(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 != 0) continue;
    ringOf[i] = static_cast<std::ptrdiff_t>(rings.size());
    rings.push_back(loops[i]);
  }
  // The edges a bridge may not cross: every loop's and the bridges made.
  std::vector<Loop> edges = loops;
  for (std::size_t i = 0; i < n; ++i) {
    if (depth[i] % 2 == 0) continue;
    const std::ptrdiff_t outer = around[i];
    const std::ptrdiff_t r = outer >= 0 ? ringOf[static_cast<std::size_t>(outer)] : -1;
    if (r < 0) continue;
    Loop& ring = rings[static_cast<std::size_t>(r)];
    // A hole runs against the ring it is joined to.
    Loop hole = loops[i];
    if ((signedArea(hole, a) > 0) == (signedArea(ring, a) > 0))
      std::reverse(hole.begin(), hole.end());
    Loop bridge;
    if (join(ring, hole, edges, a, bridge)) edges.push_back(bridge);
  }
  return rings;
}

}  // namespace yv::fill
