// Cleaning of a plane outline: points that nearly repeat the next one,
// spikes (out to a point and back) and points on straight runs are dropped,
// and the outline may be made to start at its lowest point.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/plane_space.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/plane_scan.h"

namespace {

using yv::plane_scan::Point3;
using yv::plane_scan::pointAt;

constexpr double kSamePoint = 0.01;
constexpr double kStraightAngle = 0.1;  // radian
constexpr double kLowestStart = 999999.0, kLowerBy = 1.0;
constexpr int kTriangle = 3;

using Ring = std::vector<int>;  // the outline's points, not closed

void dropRepeatedPoints(Ring& ring) {
  const std::size_t m = ring.size();
  Ring kept;
  for (std::size_t i = 0; i < m; ++i)
    if (Points_Closer_Than(ring[i], ring[(i + 1) % m], kSamePoint) == 0) kept.push_back(ring[i]);
  ring = kept;
}

// A point i whose next-but-one point k comes back to it: the two points
// after i are a spike and go.
void dropSpikes(Ring& ring) {
  for (bool removed = true; removed && ring.size() >= kTriangle;) {
    removed = false;
    for (std::size_t i = 0; i < ring.size() && ring.size() >= kTriangle; ++i) {
      const std::size_t m = ring.size(), j = (i + 1) % m, k = (i + 2) % m;
      if (Points_Closer_Than(ring[i], ring[k], kSamePoint) == 0) continue;
      // Erase the later index first so that the earlier stays valid.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::max(j, k)));
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::min(j, k)));
      removed = true;
      break;
    }
  }
}

bool straight(int a, int b, int c) {
  const Point3 p = pointAt(a), q = pointAt(b), r = pointAt(c);
  return Points_Collinear_Strict(p.x, p.y, p.z, q.x, q.y, q.z, r.x, r.y, r.z, kStraightAngle) != 0;
}

// Drops the middle point of three on a straight run, the test going on
// with the following point in its place; true when one was dropped. A
// triangle keeps its points.
bool dropStraightRuns(Ring& ring) {
  bool any = false;
  for (bool removed = true; removed;) {
    removed = false;
    for (std::size_t i = 0; i < ring.size() && ring.size() > kTriangle; ++i) {
      const std::size_t m = ring.size(), j = (i + 1) % m, k = (i + 2) % m;
      if (!straight(ring[i], ring[j], ring[k])) continue;
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(j));
      removed = any = true;
      if (j < i) --i;
      --i;  // i again, with the following point in j's place
    }
  }
  return any;
}

// The ring turned to start at its lowest point (a point is lower only when
// it lies more than 1.0 below); when that is the first point and the last
// one lies within 1.0 of its height, at the last one.
void startAtLowest(Ring& ring) {
  double lowest = kLowestStart;
  std::size_t at = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double z = pointAt(ring[i]).z;
    if (z < lowest - kLowerBy) {
      lowest = z;
      at = i;
    }
  }
  if (at == 0 && ring.size() > 1 && std::abs(pointAt(ring.back()).z - lowest) <= kLowerBy)
    at = ring.size() - 1;
  std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(at), ring.end());
}

// One cleaning pass; true when a point on a straight run was dropped (the
// cleaning then runs again on the stored outline).
bool cleanOnce(int n, int lowestStart) {
  if (!yv::plane_scan::livePlain(n)) return false;
  const std::vector<int> words = yv::plane_scan::outlineWords(n, 1);
  // Arc, curve and jump pieces carry words that are no points: such an
  // outline (a half disc has two points only) is kept as it is rather than
  // broken apart or deleted.
  if (!yv::plane_scan::plainPoints(words)) return false;
  const int distinct = yv::plane_scan::distinctPoints(words);
  if (distinct < kTriangle) {
    yv::plane_scan::deletePlane(n);
    return false;
  }
  if (distinct == kTriangle) return false;
  Ring ring = words;
  if (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
  dropRepeatedPoints(ring);
  dropSpikes(ring);
  const bool straightRun = dropStraightRuns(ring);
  if (ring.size() < kTriangle) {
    yv::plane_scan::deletePlane(n);
    return false;
  }
  if (lowestStart != 0) startAtLowest(ring);
  ring.push_back(ring.front());
  std::vector<int> closed = words;
  if (closed.back() != closed.front()) closed.push_back(closed.front());
  if (ring == closed) return false;  // nothing to change: no journal records
  int count = static_cast<int>(ring.size());
  Replace_Plane_Points(n, ring.data(), count);
  return straightRun;
}

}  // namespace

void Clean_Plane_Outline(int n, int lowestStart) {
  while (cleanOnce(n, lowestStart)) {}
}

void Clean_All_Plane_Outlines() {
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1; n <= highest; ++n)
    if (yv::plane_scan::eligible(n)) Clean_Plane_Outline(n, 0);
}
