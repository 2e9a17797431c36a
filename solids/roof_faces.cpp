// Roof faces: each edge's face starts as the region between its eaves and
// the hip lines at its two ends (a triangle when the hips meet above the
// edge, else a strip reaching beyond the roof); what is left of it is where
// it lies lowest among the faces whose regions hold the point, inside the
// roof's plan. Faces of one slope along one line are joined, points on a
// straight edge dropped.
#include "solids/roof_faces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace {

using yv::roof::Roof_Borders;
using yv::roof::Roof_Points;
using yv::roof::Roof_Result;

constexpr double kEps = 1e-6;
constexpr double kClipEps = 1e-7;
constexpr double kMinimumAngle = 0.01;  // degrees; flatter faces reach too far

struct P2 {
  double x = 0.0, y = 0.0;
};
using Polygon = std::vector<P2>;

// The face of one edge: height h(p) = base + slope * (p - origin) . inward.
struct Edge_Face {
  P2 from, to, inward;
  double base = 0.0, slope = 0.0, cot = 0.0, angle = 0.0;
  bool vertical = false;
  Polygon region;
  double height(const P2& p) const {
    return base + slope * ((p.x - from.x) * inward.x + (p.y - from.y) * inward.y);
  }
};

double cross(const P2& a, const P2& b) { return a.x * b.y - a.y * b.x; }

double area(const Polygon& poly) {
  double s = 0.0;
  for (std::size_t i = 0; i < poly.size(); ++i) s += cross(poly[i], poly[(i + 1) % poly.size()]);
  return 0.5 * s;
}

// Keeps the part of a convex polygon where a x + b y + c <= 0.
Polygon clipHalfPlane(const Polygon& poly, double a, double b, double c) {
  Polygon out;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P2& p = poly[i];
    const P2& q = poly[(i + 1) % n];
    const double fp = a * p.x + b * p.y + c, fq = a * q.x + b * q.y + c;
    if (fp <= kClipEps) out.push_back(p);
    if ((fp < -kClipEps && fq > kClipEps) || (fp > kClipEps && fq < -kClipEps)) {
      const double t = fp / (fp - fq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

// The part of a convex polygon inside another convex polygon (anticlockwise).
Polygon clipConvex(Polygon poly, const Polygon& by) {
  for (std::size_t i = 0; i < by.size() && poly.size() >= 3; ++i) {
    const P2& p = by[i];
    const P2& q = by[(i + 1) % by.size()];
    // Inside is to the left of p -> q.
    const double a = q.y - p.y, b = p.x - q.x;
    poly = clipHalfPlane(poly, a, b, -(a * p.x + b * p.y));
  }
  return poly;
}

// The plan displacement per unit of height along the hip between the face
// ending at a point (before) and the one starting there (after).
P2 hipDirection(const Edge_Face& before, const Edge_Face& after) {
  const double det = after.inward.x * before.inward.y - after.inward.y * before.inward.x;
  if (std::fabs(det) < 1e-9) return {after.inward.x * after.cot, after.inward.y * after.cot};
  // inward_after . d = cot_after, inward_before . d = cot_before.
  const double dx = (after.cot * before.inward.y - before.cot * after.inward.y) / det;
  const double dy = (after.inward.x * before.cot - before.inward.x * after.cot) / det;
  return {dx, dy};
}

std::vector<Edge_Face> Roof_Edge_Geometry(const Roof_Borders& b) {
  std::vector<Edge_Face> faces;
  for (int i = 0; i < b.borderCount(); ++i) {
    const int first = b.start[i], last = b.start[i + 1] - 1;
    for (int k = first; k <= last; ++k) {
      const int j = k == last ? first : k + 1;
      Edge_Face f;
      f.from = {b.points.x[k], b.points.y[k]};
      f.to = {b.points.x[j], b.points.y[j]};
      const double dx = f.to.x - f.from.x, dy = f.to.y - f.from.y;
      const double length = std::hypot(dx, dy);
      f.inward = length > 0.0 ? P2{-dy / length, dx / length} : P2{};
      f.base = b.level[i];
      f.angle = b.angle[k];
      f.vertical = std::fabs(f.angle - 90.0) < kEps;
      const double a = std::max(std::fabs(f.angle), kMinimumAngle) * std::numbers::pi / 180.0;
      f.slope = f.vertical ? 0.0 : std::tan(a);
      f.cot = f.vertical ? 0.0 : 1.0 / std::tan(a);
      faces.push_back(f);
    }
  }
  return faces;
}

double extent(const Roof_Borders& b) {
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int k = 1; k <= b.pointCount(); ++k) {
    lo[0] = std::min(lo[0], b.points.x[k]);
    hi[0] = std::max(hi[0], b.points.x[k]);
    lo[1] = std::min(lo[1], b.points.y[k]);
    hi[1] = std::max(hi[1], b.points.y[k]);
  }
  return std::max({hi[0] - lo[0], hi[1] - lo[1], 1.0});
}

// The initial region of every face from its hip lines.
void initialRegions(const Roof_Borders& b, std::vector<Edge_Face>& faces) {
  const double reach = 4.0 * extent(b);
  for (int i = 0; i < b.borderCount(); ++i) {
    const int first = b.start[i] - 1, last = b.start[i + 1] - 2;
    for (int k = first; k <= last; ++k) {
      Edge_Face& f = faces[k];
      if (f.vertical) continue;
      const Edge_Face& before = faces[k == first ? last : k - 1];
      const Edge_Face& after = faces[k == last ? first : k + 1];
      const P2 hk = hipDirection(before, f), hj = hipDirection(f, after);
      const P2 e{f.to.x - f.from.x, f.to.y - f.from.y};
      const double closing = (hk.x - hj.x) * e.x + (hk.y - hj.y) * e.y;
      const double length2 = e.x * e.x + e.y * e.y;
      const double t = std::fabs(closing) > kEps ? length2 / closing : -1.0;
      if (t > 0.0 && t * f.cot < reach) {
        f.region = {f.from, f.to, {f.from.x + t * hk.x, f.from.y + t * hk.y}};
      } else {
        const double tf = reach / f.cot;
        f.region = {f.from,
                    f.to,
                    {f.to.x + tf * hj.x, f.to.y + tf * hj.y},
                    {f.from.x + tf * hk.x, f.from.y + tf * hk.y}};
      }
      if (area(f.region) < 0.0) std::reverse(f.region.begin(), f.region.end());
    }
  }
}

// Where face f lies above face g: a x + b y + c > 0 (false for one plane).
bool aboveLine(const Edge_Face& f, const Edge_Face& g, double& a, double& b, double& c) {
  a = f.slope * f.inward.x - g.slope * g.inward.x;
  b = f.slope * f.inward.y - g.slope * g.inward.y;
  c = f.height({0.0, 0.0}) - g.height({0.0, 0.0});
  return std::hypot(a, b) >= 1e-9;
}

constexpr double kAreaEps = 1e-9;
constexpr std::size_t kMaxPieces = 4000;  // a face split further keeps its pieces

bool hasArea(const Polygon& poly) { return poly.size() >= 3 && std::fabs(area(poly)) > kAreaEps; }

// The part of a convex polygon inside a convex region, and the pieces of it
// outside the region (one per region side that cuts it).
void splitByRegion(const Polygon& poly, const Polygon& region, Polygon& inside,
                   std::vector<Polygon>& outside) {
  Polygon rest = poly;
  for (std::size_t i = 0; i < region.size() && rest.size() >= 3; ++i) {
    const P2& p = region[i];
    const P2& q = region[(i + 1) % region.size()];
    const double a = q.y - p.y, b = p.x - q.x, c = -(a * p.x + b * p.y);
    const Polygon out = clipHalfPlane(rest, -a, -b, -c);
    if (hasArea(out)) outside.push_back(out);
    rest = clipHalfPlane(rest, a, b, c);
  }
  inside = rest;
}

// Inside the roof's plan: inside the outer border and outside the holes.
bool inPlan(const Roof_Borders& b, const P2& p) {
  bool inside = false;
  for (int i = 0; i < b.borderCount(); ++i) {
    const int first = b.start[i], last = b.start[i + 1] - 1;
    for (int k = first; k <= last; ++k) {
      const int j = k == last ? first : k + 1;
      const double xk = b.points.x[k], yk = b.points.y[k];
      const double xj = b.points.x[j], yj = b.points.y[j];
      if ((yk > p.y) != (yj > p.y) && p.x < xk + (p.y - yk) * (xj - xk) / (yj - yk))
        inside = !inside;
    }
  }
  return inside;
}

P2 centroid(const Polygon& poly) {
  P2 c;
  const double n = static_cast<double>(poly.size());
  for (const P2& p : poly) {
    c.x += p.x / n;
    c.y += p.y / n;
  }
  return c;
}

// Face k as convex pieces: its region less, for every face whose region
// overlaps it, the part where that face lies lower; pieces outside the
// roof's plan are dropped.
std::vector<Polygon> facePieces(const Roof_Borders& borders, const std::vector<Edge_Face>& faces,
                                std::size_t k) {
  const Edge_Face& f = faces[k];
  std::vector<Polygon> pieces{f.region};
  for (std::size_t j = 0; j < faces.size() && pieces.size() < kMaxPieces; ++j) {
    const Edge_Face& g = faces[j];
    double a, b, c;
    if (j == k || g.vertical || g.region.size() < 3 || !aboveLine(f, g, a, b, c)) continue;
    if (!hasArea(clipConvex(f.region, g.region))) continue;
    std::vector<Polygon> next;
    for (const Polygon& piece : pieces) {
      if (!hasArea(clipConvex(piece, g.region))) {
        next.push_back(piece);
        continue;
      }
      Polygon inside;
      splitByRegion(piece, g.region, inside, next);
      const Polygon lower = clipHalfPlane(inside, a, b, c);
      if (hasArea(lower)) next.push_back(lower);
    }
    pieces.swap(next);
  }
  std::vector<Polygon> kept;
  for (const Polygon& piece : pieces)
    if (inPlan(borders, centroid(piece))) kept.push_back(piece);
  return kept;
}

using Rings = std::vector<std::vector<int>>;

// The pieces' corners as roof points, one ring per piece.
Rings pieceRings(const std::vector<Polygon>& pieces, const Edge_Face& f, Roof_Points& points) {
  Rings rings;
  for (const Polygon& piece : pieces) {
    std::vector<int> ring;
    for (const P2& p : piece) {
      int index = 0;
      Find_Or_Add_Roof_Point(p.x, p.y, f.height(p), points, index);
      if (ring.empty() || ring.back() != index) ring.push_back(index);
    }
    while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
    if (ring.size() >= 3) rings.push_back(ring);
  }
  return rings;
}

// The directed edges of the rings, split where another ring's corner lies
// on them, each edge two rings share (once each way) dropped.
std::multimap<int, int> outerEdges(const Rings& rings, const Roof_Points& points) {
  std::set<int> corners;
  for (const auto& ring : rings) corners.insert(ring.begin(), ring.end());
  std::map<std::pair<int, int>, int> edges;
  for (const auto& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const int a = ring[i], b = ring[(i + 1) % ring.size()];
      const double ax = points.x[a], ay = points.y[a];
      const double dx = points.x[b] - ax, dy = points.y[b] - ay, l2 = dx * dx + dy * dy;
      std::vector<std::pair<double, int>> on;
      for (int c : corners) {
        if (c == a || c == b || l2 <= 0.0) continue;
        const double cx = points.x[c] - ax, cy = points.y[c] - ay;
        const double t = (cx * dx + cy * dy) / l2;
        const double off = std::fabs(cy * dx - cx * dy) / std::sqrt(l2);
        if (t > 1e-9 && t < 1 - 1e-9 && off < 1e-6) on.push_back({t, c});
      }
      std::sort(on.begin(), on.end());
      int from = a;
      for (const auto& hit : on) {
        ++edges[{from, hit.second}];
        from = hit.second;
      }
      ++edges[{from, b}];
    }
  }
  std::multimap<int, int> boundary;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    const int opposite = back == edges.end() ? 0 : back->second;
    for (int n = count - opposite; n > 0; --n) boundary.insert({edge.first, edge.second});
  }
  return boundary;
}

// The outline of the pieces' union, chained from the face's eaves start.
std::vector<int> faceOutline(const std::vector<Polygon>& pieces, const Edge_Face& f, int eaveStart,
                             Roof_Points& points) {
  std::multimap<int, int> boundary = outerEdges(pieceRings(pieces, f, points), points);
  std::vector<int> ids;
  if (boundary.empty()) return ids;
  int at = boundary.count(eaveStart) != 0 ? eaveStart : boundary.begin()->first;
  const int start = at;
  const std::size_t most = boundary.size();
  while (ids.size() <= most) {
    ids.push_back(at);
    const auto next = boundary.find(at);
    if (next == boundary.end()) break;
    at = next->second;
    boundary.erase(next);
    if (at == start) break;
  }
  if (at != start || ids.size() < 3) ids.clear();
  return ids;
}

// The roof point index of the first point of edge k (border points keep
// their indices).
int eaveStartOf(int k) { return k + 1; }

bool sameSlopeOnOneLine(const Edge_Face& f, const Edge_Face& g) {
  const double along = Round_To_Decimal(f.inward.x * g.inward.x + f.inward.y * g.inward.y, -2);
  const double offset =
      Round_To_Decimal((g.from.y - f.from.y) * f.inward.y + (g.from.x - f.from.x) * f.inward.x, -2);
  return std::fabs(along - 1.0) < kEps && std::fabs(f.angle - g.angle) < kEps &&
         std::fabs(offset) < kEps && std::fabs(f.base - g.base) < kEps;
}

// Joins outline b into a when they share an edge (a runs p -> q, b q -> p).
bool joinAlongEdge(std::vector<int>& a, std::vector<int>& b) {
  const std::size_t na = a.size(), nb = b.size();
  for (std::size_t i = 0; i < na; ++i) {
    const int p = a[i], q = a[(i + 1) % na];
    for (std::size_t m = 0; m < nb; ++m) {
      if (b[m] != q || b[(m + 1) % nb] != p) continue;
      std::vector<int> joined;
      for (std::size_t s = 0; s <= i; ++s) joined.push_back(a[s]);
      for (std::size_t s = 2; s < nb; ++s) joined.push_back(b[(m + s) % nb]);
      for (std::size_t s = i + 1; s < na; ++s) joined.push_back(a[s]);
      a = joined;
      b.clear();
      return true;
    }
  }
  return false;
}

// Drops each vertex that lies on the straight line of its neighbours.
void dropStraightVertices(std::vector<int>& ids, const Roof_Points& pts) {
  bool dropped = true;
  while (dropped && ids.size() > 3) {
    dropped = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const int a = ids[(i + ids.size() - 1) % ids.size()], b = ids[i],
                c = ids[(i + 1) % ids.size()];
      const double c2 = (pts.x[b] - pts.x[a]) * (pts.y[c] - pts.y[a]) -
                        (pts.y[b] - pts.y[a]) * (pts.x[c] - pts.x[a]);
      if (Round_To_Decimal(c2, -4) == 0.0 && i != 0) {
        ids.erase(ids.begin() + static_cast<long>(i));
        dropped = true;
        break;
      }
    }
  }
}

// Border points keep 1 .. N; the other used points follow in index order,
// one index for points within 0.001 of one another; unused points go.
void renumber(Roof_Result& r, int borderPoints) {
  const Roof_Points& old = r.points;
  std::vector<int> map(old.x.size(), 0);
  Roof_Points kept;
  for (int k = 1; k <= borderPoints; ++k) {
    kept.add(old.x[k], old.y[k], old.z[k]);
    map[k] = k;
  }
  std::vector<bool> used(old.x.size(), false);
  for (const auto& face : r.faces)
    for (int id : face) used[id] = true;
  for (int k = borderPoints + 1; k <= old.count(); ++k) {
    if (!used[k]) continue;
    for (int m = borderPoints + 1; m <= kept.count() && map[k] == 0; ++m)
      if (std::hypot(std::hypot(kept.x[m] - old.x[k], kept.y[m] - old.y[k]), kept.z[m] - old.z[k]) <
          0.001)
        map[k] = m;
    if (map[k] == 0) {
      kept.add(old.x[k], old.y[k], old.z[k]);
      map[k] = kept.count();
    }
  }
  for (auto& face : r.faces)
    for (int& id : face) id = map[id];
  r.points = kept;
}

}  // namespace

double Round_To_Decimal(double value, int p) {
  const double unit = std::pow(10.0, p);
  const double magnitude = std::fabs(value);
  const double whole = std::floor(magnitude);
  const double fraction = std::floor((magnitude - whole) / unit + 0.5) * unit;
  return Sign_Of(value) * (whole + fraction);
}

double Sign_Of(double value) { return value < 0.0 ? -1.0 : 1.0; }
int Int_Sign_Of(double value) { return value < 0.0 ? -1 : 1; }

void Find_Or_Add_Roof_Point(double x, double y, double z, Roof_Points& points, int& index) {
  for (int k = 1; k <= points.count(); ++k) {
    if (Round_To_Decimal(points.x[k] - x, -2) == 0.0 &&
        Round_To_Decimal(points.y[k] - y, -2) == 0.0 &&
        Round_To_Decimal(points.z[k] - z, -2) == 0.0) {
      index = k;
      return;
    }
  }
  points.add(x, y, z);
  index = points.count();
}

namespace yv::roof {

void orientBorders(Roof_Borders& b) {
  for (int i = 0; i < b.borderCount(); ++i) {
    const int first = b.start[i], last = b.start[i + 1] - 1;
    double s = 0.0;
    for (int k = first; k <= last; ++k) {
      const int j = k == last ? first : k + 1;
      s += (b.points.y[j] + b.points.y[k]) * (b.points.x[j] - b.points.x[k]);
    }
    const bool reverse = i == 0 ? s > 0.0 : s <= 0.0;
    if (!reverse) continue;
    std::reverse(b.points.x.begin() + first + 1, b.points.x.begin() + last + 1);
    std::reverse(b.points.y.begin() + first + 1, b.points.y.begin() + last + 1);
    std::reverse(b.points.z.begin() + first + 1, b.points.z.begin() + last + 1);
    // The edge from point k now runs the old edge into k backwards.
    std::reverse(b.angle.begin() + first, b.angle.begin() + last + 1);
  }
}

Roof_Result Compute_Roof_Faces(const Roof_Borders& b) {
  Roof_Result r;
  r.points = b.points;
  std::vector<Edge_Face> faces = Roof_Edge_Geometry(b);
  initialRegions(b, faces);
  for (std::size_t k = 0; k < faces.size(); ++k) {
    r.angle.push_back(faces[k].angle);
    if (faces[k].vertical) {
      r.faces.emplace_back();
      continue;
    }
    r.faces.push_back(
        faceOutline(facePieces(b, faces, k), faces[k], eaveStartOf(static_cast<int>(k)), r.points));
  }
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j)
      if (!r.faces[i].empty() && !r.faces[j].empty() && !faces[i].vertical &&
          sameSlopeOnOneLine(faces[i], faces[j]))
        joinAlongEdge(r.faces[i], r.faces[j]);
  for (auto& face : r.faces) dropStraightVertices(face, r.points);
  renumber(r, b.pointCount());
  return r;
}

}  // namespace yv::roof
