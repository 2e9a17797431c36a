#include "database/point_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_index_hooks.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/spatial_grid.h"
#include "geometry/drawing_scale.h"

namespace yv::point_index {

bool watching = false;

namespace {

// The base cell is a few pick sizes, so that a pick's window meets a few
// cells; when the pick size has changed by more than this factor since the
// build (a zoom far in or out), the index is built again for the new one.
constexpr double kCellPickSizes = 4.0;
constexpr double kRebuildRatio = 32.0;
// Lines whose point numbers lie beyond this are filed loose rather than
// linked to their points (a damaged drawing must not make huge tables).
constexpr int kLinkedPointLimit = 1 << 26;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The index proper: both grids, and for every line filed the points it was
// filed with, linked per point, so that a point move refiles its lines.
struct Index {
  explicit Index(double cell) : points(cell), lines(cell) {}
  double pickSize = 0.0;
  SpatialGrid points, lines;
  int pointsCovered = 0, linesCovered = 0;
  std::vector<std::int32_t> endPoint;          // end node 2n + e: its point, 0 none
  std::vector<std::int32_t> endNext, endPrev;  // the nodes at one point
  std::vector<std::int32_t> endsAt;            // per point: its first end node, -1 none
  std::vector<int> scratch;
};

struct State {
  std::unique_ptr<Index> index;
  bool enabled = true;
};
State state;

void reset() {
  state.index.reset();
  state.enabled = true;
  watching = false;
}
YV_ENGINE_RESET_HOOK(reset);

double pickSize() {
  const double s = Drawing_Scale_Common.displaySize;
  return s > 0.0 && std::isfinite(s) ? s : 1.0;
}

int highestPoint() { return std::max(Drawing_Counts.highest(kPointClass), 0); }
int highestLine() { return std::max(Drawing_Counts.highest(kLineClass), 0); }

void filePoint(Index& ix, int n) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  ix.points.file(n, x, y, x, y);
}

template <class T>
void growTo(std::vector<T>& v, std::size_t size, T fill) {
  if (v.size() >= size) return;
  v.resize(std::max(size, v.size() + v.size() / 2), fill);
}

void unlinkEnd(Index& ix, int node) {
  if (static_cast<std::size_t>(node) >= ix.endPoint.size() || ix.endPoint[node] == 0) return;
  const int before = ix.endPrev[node], after = ix.endNext[node];
  if (before >= 0)
    ix.endNext[before] = after;
  else
    ix.endsAt[ix.endPoint[node]] = after;
  if (after >= 0) ix.endPrev[after] = before;
  ix.endPoint[node] = 0;
}

void linkEnd(Index& ix, int node, int p) {
  growTo(ix.endPoint, static_cast<std::size_t>(node) + 1, 0);
  growTo(ix.endNext, ix.endPoint.size(), -1);
  growTo(ix.endPrev, ix.endPoint.size(), -1);
  growTo(ix.endsAt, static_cast<std::size_t>(p) + 1, -1);
  const int head = ix.endsAt[p];
  ix.endNext[node] = head;
  ix.endPrev[node] = -1;
  if (head >= 0) ix.endPrev[head] = node;
  ix.endsAt[p] = node;
  ix.endPoint[node] = p;
}

void fileLine(Index& ix, int n) {
  unlinkEnd(ix, 2 * n);
  unlinkEnd(ix, 2 * n + 1);
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 <= 0 || p2 <= 0) {
    ix.lines.remove(n);
    return;
  }
  if (p1 > kLinkedPointLimit || p2 > kLinkedPointLimit) {
    ix.lines.file(n, kNaN, kNaN, kNaN, kNaN);  // loose: every search reads it
    return;
  }
  linkEnd(ix, 2 * n, p1);
  linkEnd(ix, 2 * n + 1, p2);
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Point_Xyz(p1, x1, y1, z1);
  Get_Point_Xyz(p2, x2, y2, z2);
  // fmin and fmax pass over a NaN: a line with one is filed loose.
  if (std::isnan(x1 + y1 + x2 + y2)) {
    ix.lines.file(n, kNaN, kNaN, kNaN, kNaN);
    return;
  }
  ix.lines.file(n, std::fmin(x1, x2), std::fmin(y1, y2), std::fmax(x1, x2), std::fmax(y1, y2));
}

// The lines filed with point p as an end, filed again from their records.
void refileLinesAt(Index& ix, int p) {
  if (static_cast<std::size_t>(p) >= ix.endsAt.size()) return;
  ix.scratch.clear();
  for (int node = ix.endsAt[p]; node >= 0; node = ix.endNext[node]) ix.scratch.push_back(node / 2);
  for (int line : ix.scratch) fileLine(ix, line);
}

void coverPoints(Index& ix, int upTo) {
  for (int n = ix.pointsCovered + 1; n <= upTo; ++n) {
    filePoint(ix, n);
    refileLinesAt(ix, n);
  }
  ix.pointsCovered = std::max(ix.pointsCovered, upTo);
}

void coverLines(Index& ix, int upTo) {
  for (int n = ix.linesCovered + 1; n <= upTo; ++n) fileLine(ix, n);
  ix.linesCovered = std::max(ix.linesCovered, upTo);
}

// The index, built or built again when needed, covering every number in use.
Index* ready() {
  if (!state.enabled) return nullptr;
  const double s = pickSize();
  if (state.index) {
    const double ratio = s / state.index->pickSize;
    if (ratio > kRebuildRatio || ratio < 1.0 / kRebuildRatio) state.index.reset();
  }
  if (!state.index) {
    state.index = std::make_unique<Index>(kCellPickSizes * s);
    state.index->pickSize = s;
    watching = true;
  }
  Index& ix = *state.index;
  coverPoints(ix, highestPoint());
  coverLines(ix, highestLine());
  return &ix;
}

bool finiteBox(double x0, double y0, double x1, double y1) {
  return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
         x0 <= x1 && y0 <= y1;
}

void keepRange(std::vector<int>& out, int first, int last) {
  out.erase(std::remove_if(out.begin(), out.end(),
                           [first, last](int n) { return n < first || n > last || n < 1; }),
            out.end());
}

}  // namespace

void pointWritten(int n) {
  if (!state.index || n < 1) return;
  Index& ix = *state.index;
  if (n > ix.pointsCovered) {
    coverPoints(ix, n);
    return;
  }
  filePoint(ix, n);
  refileLinesAt(ix, n);
}

void linePointsWritten(int n) {
  if (!state.index || n < 1) return;
  Index& ix = *state.index;
  if (n > ix.linesCovered)
    coverLines(ix, n);
  else
    fileLine(ix, n);
}

void storesRemade() {
  state.index.reset();
  watching = false;
}

bool pointsInBox(double x0, double y0, double x1, double y1, int first, int last,
                 std::vector<int>& out) {
  out.clear();
  if (!finiteBox(x0, y0, x1, y1)) return false;
  Index* ix = ready();
  if (ix == nullptr) return false;
  ix->points.collect(x0, y0, x1, y1, out);
  keepRange(out, first, last);
  std::sort(out.begin(), out.end(), std::greater<int>());
  return true;
}

bool linesInBox(double x0, double y0, double x1, double y1, int first, int last,
                std::vector<int>& out) {
  out.clear();
  if (!finiteBox(x0, y0, x1, y1)) return false;
  Index* ix = ready();
  if (ix == nullptr) return false;
  ix->lines.collect(x0, y0, x1, y1, out);
  keepRange(out, first, last);
  std::sort(out.begin(), out.end());
  return true;
}

Box boxAround(double x, double y, double h) {
  // The searches compare |p - x| with h after rounding; the margin covers
  // that rounding many times over.
  const double m = (std::fabs(x) + std::fabs(y) + std::fabs(h)) * 1.0e-14 + 1.0e-300;
  return Box{x - h - m, y - h - m, x + h + m, y + h + m};
}

void setEnabled(bool on) { state.enabled = on; }

bool isBuilt() { return state.index != nullptr; }

}  // namespace yv::point_index
