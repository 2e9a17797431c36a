// Facet point lists between the point store and memory: loading one facet
// (optionally without the crossing points that earlier clipping inserted,
// and closed by its first point) and writing a changed list back.
#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "solids/hidden_line_work.h"

YV_ENGINE_RECORD(Hidden_Line_Blocks_Record, Hidden_Line_Blocks);

// Codes are small: rounding half away from zero without the library call.
int Rounded_Code(double code) {
  return code >= 0 ? static_cast<int>(code + 0.5) : -static_cast<int>(0.5 - code);
}

int Piece_Number(double code) {
  const double m = std::fabs(code);
  if (m <= 1.0 || m >= 2.0) return 0;
  return static_cast<int>(std::lround(m * 1000000.0) % 1000000);
}

namespace {
// The facet's plane: the stored normal (Newell's of the points when none)
// and the constant through its first point.
void planeOf(int k, Facet_Points& f) {
  double rec[4] = {0, 0, 0, 0};
  Get_Facet_Record(yv::facets::kPlanes, k, rec);
  double n[3] = {rec[0], rec[1], rec[2]};
  if (std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) < 1e-12 && f.p.size() >= 3) {
    n[0] = n[1] = n[2] = 0;
    for (std::size_t i = 0; i < f.p.size(); ++i) {
      const Hidden_Point& a = f.p[i];
      const Hidden_Point& b = f.p[(i + 1) % f.p.size()];
      n[0] += (a.y - b.y) * (a.depth + b.depth);
      n[1] += (a.depth - b.depth) * (a.x + b.x);
      n[2] += (a.x - b.x) * (a.y + b.y);
    }
  }
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len < 1e-12 || f.edge()) {
    n[0] = n[1] = 0;
    n[2] = 1;
  } else {
    for (double& c : n) c /= len;
  }
  std::copy(n, n + 3, f.n);
  f.d = f.p.empty() ? 0.0 : n[0] * f.p[0].x + n[1] * f.p[0].y + n[2] * f.p[0].depth;
}
}  // namespace

void Load_Facet_Points(int k, bool dropCrossings, bool close, Facet_Points& f) {
  // The buffer keeps its room from one facet to the next.
  f.p.clear();
  f.dropped = f.closed = false;
  f.n[0] = f.n[1] = 0;
  f.n[2] = 1;
  f.d = 0;
  f.count = 0;
  const Facet_Head_Pair& h = Hidden_Line_Blocks.heads[static_cast<std::size_t>(k)];
  f.first = std::abs(h.first);
  f.last = std::abs(h.last);
  f.facet = h.count < 0 ? -k : k;
  if (h.first == 0 || f.first < 1) return;
  const int n = std::min(f.last - f.first + 1, yv::hidden::kMostPoints);
  for (int i = 0; i < n; ++i) {
    double v[4];
    Get_Facet_Record(yv::facets::kPoints, f.first + i, v);
    if (dropCrossings && std::abs(Rounded_Code(v[3])) == 1) {
      f.dropped = true;
      continue;
    }
    f.p.push_back({v[0], v[1], v[2], v[3]});
  }
  f.count = static_cast<int>(f.p.size());
  planeOf(k, f);
  if (close && !f.edge() && !f.p.empty()) {
    f.p.push_back(f.p.front());
    f.closed = true;
  }
}

void Store_Facet_Points(int k, Facet_Points& f) {
  if (f.closed && !f.p.empty()) {
    f.p.pop_back();
    f.closed = false;
  }
  Facet_Head_Pair& h = Hidden_Line_Blocks.heads[static_cast<std::size_t>(k)];
  const int n = static_cast<int>(f.p.size());
  const int oldFirst = std::abs(h.first), oldLast = std::abs(h.last);
  const bool fits = oldFirst >= 1 && n <= oldLast - oldFirst + 1;
  const int first = fits ? oldFirst : Facet_Stores.nextPoint;
  for (int i = 0; i < n; ++i) {
    const double v[4] = {f.p[i].x, f.p[i].y, f.p[i].depth, f.p[i].code};
    Put_Facet_Record(yv::facets::kPoints, first + i, v);
  }
  if (fits) {
    // Records left over keep a null point that draws no line.
    const double null[4] = {0, 0, 0, yv::facets::kInnerEdge};
    for (int i = first + n; i <= oldLast; ++i) Put_Facet_Record(yv::facets::kPoints, i, null);
  } else {
    Facet_Stores.nextPoint = first + n;
  }
  const int sign = h.first < 0 ? -1 : 1;
  h.first = sign * first;
  h.last = sign * (first + n - 1);
  if (n != std::abs(h.count)) h.count = h.count < 0 ? -n : n;
  f.first = first;
  f.last = first + n - 1;
  f.count = n;
}
