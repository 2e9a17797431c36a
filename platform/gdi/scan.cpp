/*
 * Converts closed contours to pixel spans with a sweep from top to bottom. Sides that are not
 * horizontal become edges sorted by first row. Each row adds the edges that start, drops those
 * that have ended, sorts the crossings at its centre line and reports the stretches the fill rule
 * counts as inside. All contours share one winding count, so overlapping ones act together.
 */
#include "platform/gdi/scan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace pl::raster {

namespace {

struct Edge {
  int yTop;     // first row whose centre the edge crosses
  int yBottom;  // first row it no longer crosses
  double x0, y0, dxdy;
  int dir;
};

struct Crossing {
  double x;
  int dir;
};

// First pixel (row or column) whose centre, at index + 0.5, is at or after v.
int firstCentreFrom(double v) { return static_cast<int>(std::ceil(v - 0.5)); }

}  // namespace

void scanPolygons(std::span<const std::vector<PointD>> contours, FillMode mode, int yMin, int yMax,
                  const std::function<void(int, int, int)>& span) {
  std::vector<Edge> edges;
  for (const auto& pts : contours) {
    const std::size_t n = pts.size();
    if (n < 3) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const PointD a = pts[i];
      const PointD b = pts[(i + 1) % n];
      // A horizontal side crosses no row centre and would divide by zero in the slope.
      if (a.y == b.y) continue;
      const PointD& lo = a.y < b.y ? a : b;
      const PointD& hi = a.y < b.y ? b : a;
      Edge e;
      // Half-open in y: crosses row centres in [lo.y, hi.y).
      e.yTop = std::max(firstCentreFrom(lo.y), yMin);
      e.yBottom = std::min(firstCentreFrom(hi.y), yMax);
      if (e.yTop >= e.yBottom) continue;
      e.x0 = lo.x;
      e.y0 = lo.y;
      e.dxdy = (hi.x - lo.x) / (hi.y - lo.y);
      e.dir = a.y < b.y ? 1 : -1;
      edges.push_back(e);
    }
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
  int top = edges.front().yTop;
  int bottom = INT_MIN;
  for (const Edge& e : edges) bottom = std::max(bottom, e.yBottom);

  // Holds pointers into edges, which must stay unchanged from here on.
  std::vector<const Edge*> active;
  std::vector<Crossing> xs;
  std::size_t next = 0;
  for (int y = top; y < bottom; ++y) {
    while (next < edges.size() && edges[next].yTop <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
    if (active.empty()) {
      // Jumps over the empty rows between separate shapes; the loop's own step adds the 1 back.
      if (next < edges.size()) y = edges[next].yTop - 1;
      continue;
    }
    xs.clear();
    const double yc = y + 0.5;
    // Computed afresh from the unrounded upper end, so an edge cut off at yMin is still placed
    // right and rounding errors do not add up.
    for (const Edge* e : active) xs.push_back({e->x0 + (yc - e->y0) * e->dxdy, e->dir});
    std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) {
      return l.x < r.x || (l.x == r.x && l.dir < r.dir);
    });
    int winding = 0;
    int pendingStart = INT_MIN;
    int lastEnd = INT_MIN;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const bool wasInside = mode == FillMode::Winding ? winding != 0 : (winding & 1) != 0;
      // Alternate counts crossings and looks at the parity. Winding adds directions, so two nested
      // contours running the same way reach 2 and stay inside.
      winding += mode == FillMode::Winding ? xs[i].dir : 1;
      const bool isInside = mode == FillMode::Winding ? winding != 0 : (winding & 1) != 0;
      if (!wasInside && isInside) {
        pendingStart = firstCentreFrom(xs[i].x);
      } else if (wasInside && !isInside) {
        int x0 = std::max(pendingStart, lastEnd);
        int x1 = firstCentreFrom(xs[i].x);
        if (x1 > x0) {
          span(y, x0, x1);
          lastEnd = x1;
        }
      }
    }
  }
}

}  // namespace pl::raster
