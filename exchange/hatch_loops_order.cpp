// The fall-back loop writer: the edges in the order they were stored, the
// corner between two straight edges that do not meet found by intersecting
// their lines.
#include <cmath>

#include "exchange/dxf_point_store.h"
#include "exchange/hatch_loop_words.h"
#include "exchange/hatch_loops.h"
#include "graphics/space_lines.h"

namespace {

// Crossings count when both line parameters lie within (-0.01, 1.01).
constexpr double kMargin = 0.01, kLimit = 1.01;
constexpr int kDefaultReach = 100;

}  // namespace

int rdwg_corner_point(const Rdwg_Hatch_Edge& e, const Rdwg_Hatch_Edge& next) {
  double a[3], b[3], c[3], d[3];
  yv::dxfStoredPoint(e.start, a);
  yv::dxfStoredPoint(e.end, b);
  yv::dxfStoredPoint(next.start, c);
  yv::dxfStoredPoint(next.end, d);
  double t1 = 0, t2 = 0, x = 0, y = 0;
  int status = 1;
  Line_Pair_Intersect_2D(a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1], t1, t2, x, y, kMargin,
                         kLimit, status);
  if (status != 0) return e.end;
  const double corner[3]{x, y, b[2]};
  int number = 0;
  Dxf_Store_Points(corner, &number, 1, status, kDefaultReach);
  return status == 0 ? number : e.end;
}

void rdwg_loop_in_order(const Rdwg_Hatch_Row& row, std::vector<int>& words) {
  using namespace yv::hatch_words;
  const auto& edges = row.edges;
  const std::size_t n = edges.size();
  if (n == 0) return;
  const bool polyline = (row.flags & yv::hatch_path::kPolyline) != 0;
  int before = edges[n - 1].end;  // the point written before the first edge
  for (std::size_t i = 0; i < n; ++i) {
    const Rdwg_Hatch_Edge& e = edges[i];
    const Rdwg_Hatch_Edge& next = edges[(i + 1) % n];
    if (isArc(e)) {
      const bool endFirst =
          !polyline && pointDistance(before, e.end) < pointDistance(before, e.start);
      const int from = endFirst ? e.end : e.start, to = endFirst ? e.start : e.end;
      putArc(words, from, to, circleWord(e));
      before = to;
      continue;
    }
    const bool corner = !isArc(next) && next.start != e.end;
    before = corner ? rdwg_corner_point(e, next) : e.end;
    put(words, before);
  }
}
