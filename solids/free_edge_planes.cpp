// Removing the planes that have free edges (edges no other plane shares),
// pass after pass, since each removal may free edges of the neighbours.
// Low edges that run flat are ignored: a floor has no neighbours there.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/journal.h"
#include "solids/plane_scan.h"
#include "solids/whole_drawing_planes.h"

namespace {

using yv::plane_scan::Point3;
using yv::plane_scan::pointAt;

constexpr double kLowestStart = 99999.0;
constexpr double kRise = 5.0, kLowBand = 50.0;
constexpr double kNear = 5.0, kGrowth = 5.0, kMargin = 10.0;
constexpr int kSmallListWords = 5;
constexpr int kFreeEdgesToDelete = 2;

struct Scanned_Plane {
  int n = 0;
  std::vector<Point3> points;  // closed
  yv::plane_scan::Extents box{};
  bool present = true;
};

double dist(const Point3& a, const Point3& b) { return yv::plane_scan::distance(a, b); }

Point3 foot(const Point3& p, const Point3& a, const Point3& d) {
  const double t = (p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z;
  return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z};
}

bool ignored(const Point3& p, const Point3& q, double lowest) {
  return std::abs(p.z - q.z) < kRise && p.z < lowest + kLowBand;
}

bool boxesOverlap(const yv::plane_scan::Extents& a, const yv::plane_scan::Extents& b) {
  for (int k = 0; k < 6; k += 2)
    if (a[k] - kMargin > b[k + 1] || b[k] - kMargin > a[k + 1]) return false;
  return true;
}

std::vector<Scanned_Plane> scanPlanes() {
  std::vector<Scanned_Plane> planes;
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1; n <= highest; ++n) {
    if (!yv::plane_scan::eligible(n)) continue;
    Scanned_Plane s;
    s.n = n;
    const std::vector<int> words = yv::plane_scan::pointWords(n);
    for (int w : words) s.points.push_back(pointAt(w));
    s.box = yv::plane_scan::extentsOf(words);
    planes.push_back(std::move(s));
  }
  return planes;
}

// Whether another present plane has an edge along p's edge from a to b.
bool shared(const std::vector<Scanned_Plane>& planes, const Scanned_Plane& p, const Point3& a,
            const Point3& b, double lowest) {
  double length = dist(a, b);
  if (length == 0.0) return false;
  const Point3 d{(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
  for (const Scanned_Plane& q : planes) {
    if (!q.present || q.n == p.n || !boxesOverlap(p.box, q.box)) continue;
    for (std::size_t e = 0; e + 1 < q.points.size(); ++e) {
      const Point3 &q1 = q.points[e], &q2 = q.points[e + 1];
      if (ignored(q1, q2, lowest)) continue;
      const Point3 f1 = foot(q1, a, d), f2 = foot(q2, a, d);
      if (dist(f1, q1) > kNear || dist(f2, q2) > kNear) continue;
      length += kGrowth;  // the growth stays for the rest of this edge
      const double allowance = dist(f1, f2) + kNear;
      const double ds[4] = {dist(f1, a), dist(f1, b), dist(f2, a), dist(f2, b)};
      const auto within = [&](double limit) {
        return std::all_of(std::begin(ds), std::end(ds), [&](double v) { return v <= limit; });
      };
      if (within(length) || within(allowance)) return true;
    }
  }
  return false;
}

// True when plane p has free edges enough to go.
bool hasFreeEdges(const std::vector<Scanned_Plane>& planes, const Scanned_Plane& p, double lowest) {
  int free = 0;
  for (std::size_t e = 0; e + 1 < p.points.size(); ++e) {
    const Point3 &a = p.points[e], &b = p.points[e + 1];
    if (ignored(a, b, lowest) || shared(planes, p, a, b, lowest)) continue;
    // A short list (a triangle) goes at its first free edge.
    free = static_cast<int>(p.points.size()) < kSmallListWords ? kFreeEdgesToDelete : free + 1;
    if (free >= kFreeEdgesToDelete) return true;
  }
  return false;
}

}  // namespace

void Remove_Planes_With_Free_Edges() {
  Journal_Step(0);
  double lowest = kLowestStart;
  for (const Scanned_Plane& p : scanPlanes()) lowest = std::min(lowest, p.box[4]);
  for (bool deleted = true; deleted;) {
    deleted = false;
    std::vector<Scanned_Plane> planes = scanPlanes();
    for (Scanned_Plane& p : planes) {
      if (!hasFreeEdges(planes, p, lowest)) continue;
      yv::plane_scan::deletePlane(p.n);
      p.present = false;
      deleted = true;
    }
  }
}
