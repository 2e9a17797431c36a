/*
 * Intersects a line with each polygon edge in x and y, after signed vertex distances have ruled
 * out polygons that do not reach both sides of it. Hits at a vertex are settled by where its
 * neighbours lie, so a mere touch is dropped. The remaining hits lose their duplicates, are
 * numbered in outline order and then sorted along the line, and an odd number is refused because
 * callers take them in pairs. The extents test stands apart and shares no state with this.
 */
#include "solids/plane_crossings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/prompt_line.h"
#include "geometry/plane_geometry.h"

using namespace yv::crossings;

namespace {

constexpr double kSideDistance = 0.01;    // vertices nearer the line count on neither side
constexpr double kParallelShare = 0.001;  // of the line's larger extent
constexpr double kEnd = 1e-4;             // parameter nearness to 0 and 1
constexpr double kEdgeEnd = 1.00001;
constexpr double kFlat = 1e-8;       // neighbours' distance that counts as on the line
// In units of 1e-5 of p-q, so 10 is 1e-4 of its length: 0.1 when q is 1000 away.
constexpr int kDuplicateUnits = 10;  // rounded parameters nearer than this are one crossing

struct Crossing {
  double x, y;
  int t, edge, sequence, s;
};

struct Polygon_View {
  const double* rows;
  int vertices;  // distinct vertices: the closing row is left out
  double x(int i) const { return rows[3 * wrap(i)]; }
  double y(int i) const { return rows[3 * wrap(i) + 1]; }
  // The second modulus brings negative indices into range: with 4 vertices, -1 gives 3 and 4 gives
  // 0.
  int wrap(int i) const { return ((i % vertices) + vertices) % vertices; }
};

int distinctVertices(int n, const double* rows) {
  if (n < 2) return n;
  const double* last = rows + 3 * (n - 1);
  const bool closed =
      std::fabs(last[0] - rows[0]) <= kFlat && std::fabs(last[1] - rows[1]) <= kFlat;
  return closed ? n - 1 : n;
}

// A vertex of the line is crossed there only when its neighbours lie on
// opposite sides (or both on the line); a touch from one side is no crossing.
bool vertexIsCrossed(const std::vector<double>& distance, const Polygon_View& poly, int i) {
  // Neighbours are measured relative to this vertex, so a small offset of its own does not matter.
  // Differences of 5 and -3 are a crossing, 5 and 3 a touch; with just one neighbour on the line
  // the answer is no.
  const double here = distance[poly.wrap(i)];
  const double next = distance[poly.wrap(i + 1)] - here;
  const double previous = distance[poly.wrap(i - 1)] - here;
  const bool nextOn = std::fabs(next) <= kFlat, previousOn = std::fabs(previous) <= kFlat;
  if (nextOn && previousOn) return true;
  return !nextOn && !previousOn && (next > 0) != (previous > 0);
}

bool inside(double v, double high) { return v > -kEnd && v < high; }

}  // namespace

void Line_Polygon_Crossings(int n, const double* polygon, const double* p, const double* q,
                            double& a, double& b, double& c, double (*points)[2], int (*table)[4],
                            int& count, int all, int report) {
  count = 0;
  Line_Equation_2D(p[0], p[1], q[0], q[1], a, b, c);
  const Polygon_View poly{polygon, distinctVertices(n, polygon)};
  // a, b and c are already set here, so the caller gets them even when count stays 0.
  if (poly.vertices < 3) return;
  std::vector<double> distance(poly.vertices);
  bool left = false, right = false;
  for (int i = 0; i < poly.vertices; ++i) {
    Distance_Point_Line_2D(a, b, c, poly.x(i), poly.y(i), distance[i]);
    left = left || distance[i] >= kSideDistance;
    right = right || distance[i] <= -kSideDistance;
  }
  if (!left || !right) return;

  const double dx = q[0] - p[0], dy = q[1] - p[1];
  // cross grows with the line's length, so the limit does too. For dx = 10, dy = 0 it is 0.01, and
  // an edge is parallel when it rises less than 0.001.
  const double parallel = kParallelShare * std::max(std::fabs(dx), std::fabs(dy));
  std::vector<Crossing> found;
  bool previousParallel = false;
  for (int i = 0; i < poly.vertices; ++i) {
    const double ex = poly.x(i + 1) - poly.x(i), ey = poly.y(i + 1) - poly.y(i);
    const double cross = dx * ey - dy * ex;
    if (std::fabs(cross) < parallel) {
      previousParallel = true;
      continue;
    }
    const bool afterParallel = previousParallel;
    previousParallel = false;
    const double wx = poly.x(i) - p[0], wy = poly.y(i) - p[1];
    // Solves p + t * d = vertex + s * e. With p (0, 0), q (10, 0) and an edge from (4, -2) to (4,
    // 2), cross is 40, t = 16 / 40 = 0.4 and s = 20 / 40 = 0.5.
    double t = (wx * ey - wy * ex) / cross;
    const double s = (wx * dy - wy * dx) / cross;
    if (!inside(s, kEdgeEnd) || (all == 0 && !inside(t, kEdgeEnd))) continue;
    double x = p[0] + t * dx, y = p[1] + t * dy;
    if (s > kEnd) {
      // A crossing at the edge's end vertex is that vertex's to decide.
      if (s >= 1.0 - kEnd) {
        if (!vertexIsCrossed(distance, poly, i + 1)) continue;
        x = poly.x(i + 1);
        y = poly.y(i + 1);
      }
    } else {
      // After an edge running along the line, its end vertex is not taken as a crossing.
      if (afterParallel || !vertexIsCrossed(distance, poly, i)) continue;
      if (all == 0 && !(t > kEnd && t < 1.0 - kEnd)) continue;
      x = poly.x(i);
      y = poly.y(i);
    }
    if (all == 0) t = t <= kEnd ? 0.0 : t >= 1.0 - kEnd ? 1.0 : t;
    // Callers size their arrays to this limit, so later edges are ignored once it is reached.
    if (static_cast<int>(found.size()) >= kMaxCrossings) break;
    found.push_back({x, y, static_cast<int>(std::lround(t * kParameterUnits)), i + 1, 0,
                     static_cast<int>(std::lround(s * kParameterUnits))});
  }

  // One crossing met from both edges of a vertex is kept once.
  std::vector<Crossing> kept;
  for (const Crossing& k : found) {
    const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const Crossing& e) {
      // Comparing t is enough, since equal t on one line is the same place; the hit from the
      // earlier edge stays.
      return std::abs(e.t - k.t) < kDuplicateUnits;
    });
    if (!repeated) kept.push_back(k);
  }
  // Numbered before the sort, so the walk that cuts a plane can still find where the outline first
  // met the line.
  for (std::size_t k = 0; k < kept.size(); ++k) kept[k].sequence = static_cast<int>(k) + 1;
  if (kept.size() % 2 != 0) {
    if (report > 0) Show_Message(kOddCountMessage);
    return;
  }
  // Once sorted, rows 0 and 1, 2 and 3 and so on bound the stretches inside; the cutting walk
  // finds a partner as k ^ 1.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Crossing& l, const Crossing& r) { return l.t < r.t; });
  for (const Crossing& k : kept) {
    points[count][0] = k.x;
    points[count][1] = k.y;
    table[count][kLineParameter] = k.t;
    table[count][kEdge] = k.edge;
    table[count][kSequence] = k.sequence;
    table[count][kEdgeParameter] = k.s;
    ++count;
  }
}

void Extents_Overlap(const double* a, const double* b, int& result) {
  result = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const double aMax = a[2 * axis], aMin = a[2 * axis + 1];
    const double bMax = b[2 * axis], bMin = b[2 * axis + 1];
    // One separated axis is enough to clear the result. Ranges 0 to 5 and 5 to 8 still overlap, 0
    // to 5 and 6 to 8 do not.
    if (aMin > bMax || bMin > aMax) result = 0;
  }
}
