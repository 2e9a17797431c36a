#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "display/segment_polyline.h"
#include "geometry/drawing_scale.h"

using namespace yv::segment_polyline;

namespace {

struct Limits {
  double margin;     // widens the segment's bounding box
  double low, high;  // a crossing lies strictly between them on both
};

bool isBreak(const double* row) { return !(row[0] > kBreakAbove); }

void intersect(const Limits& lim, int count, const double* polyline, double x1, double y1,
               double x2, double y2, double* hits, int& found) {
  found = 0;
  const double sxMin = std::min(x1, x2) - lim.margin, sxMax = std::max(x1, x2) + lim.margin;
  const double syMin = std::min(y1, y2) - lim.margin, syMax = std::max(y1, y2) + lim.margin;
  const double dx = x2 - x1, dy = y2 - y1;
  std::vector<double> along;
  for (int j = 1; j < count; ++j) {
    const double* p = polyline + 3 * (j - 1);
    const double* q = p + 3;
    // A break on either end leaves no piece between them.
    if (isBreak(p) || isBreak(q)) continue;
    if (std::max(p[0], q[0]) < sxMin || std::min(p[0], q[0]) > sxMax) continue;
    if (std::max(p[1], q[1]) < syMin || std::min(p[1], q[1]) > syMax) continue;
    const double ex = q[0] - p[0], ey = q[1] - p[1];
    const double det = dx * ey - dy * ex;
    if (std::abs(det) < kParallel) continue;
    const double wx = p[0] - x1, wy = p[1] - y1;
    const double t = (wx * ey - wy * ex) / det;
    const double u = (wx * dy - wy * dx) / det;
    if (t > lim.low && t < lim.high && u > lim.low && u < lim.high) along.push_back(t);
  }
  std::sort(along.begin(), along.end());
  for (std::size_t i = 0; i < along.size(); ++i) {
    // A crossing with a twin just after it is a touch: both go.
    if (i + 1 < along.size() && along[i + 1] - along[i] < kPairedCrossing) {
      ++i;
      continue;
    }
    hits[2 * found] = x1 + along[i] * dx;
    hits[2 * found + 1] = y1 + along[i] * dy;
    ++found;
  }
}

}  // namespace

void Intersect_Segment_Polyline(int count, const double* polyline, double x1, double y1, double x2,
                                double y2, double* hits, int& found) {
  intersect({0.0, 0.0, 1.0}, count, polyline, x1, y1, x2, y2, hits, found);
}

void Intersect_Segment_Polyline_Tolerant(int count, const double* polyline, double x1, double y1,
                                         double x2, double y2, double* hits, int& found) {
  const Limits lim{Drawing_Scale_Common.coincidenceTolerance, -kTolerantParameter,
                   1.0 + kTolerantParameter};
  intersect(lim, count, polyline, x1, y1, x2, y2, hits, found);
}
