// The union of two neighbouring outlines of one plane: each outline first
// takes the other's points that lie on its edges, then the two are joined
// along the first pair of edges they share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "solids/plane_outline_cleaning.h"
#include "solids/plane_scan.h"

namespace {

using yv::plane_scan::Point3;
using yv::plane_scan::pointAt;

constexpr double kNear = 5.0;  // the join's distance tolerance
constexpr double kShortestEdge = 1.0;

using List = std::vector<int>;  // a closed list of point words

Point3 minus(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dist(const Point3& a, const Point3& b) { return yv::plane_scan::distance(a, b); }

// The foot of p on the line through a and b (a itself when a = b).
Point3 foot(const Point3& p, const Point3& a, const Point3& b) {
  const Point3 d = minus(b, a);
  const double dd = dot(d, d);
  if (dd == 0.0) return a;
  const double t = dot(minus(p, a), d) / dd;
  return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z};
}

// Every point of `other` that lies on an edge of `list` (its foot less than
// 5.0 away, at least 5.0 from both ends and within the edge) is put into
// that edge, in order of its distance from the edge start.
List insertPointsOnEdges(const List& list, const List& other) {
  List result;
  const std::size_t others = other.size() > 1 ? other.size() - 1 : other.size();
  for (std::size_t e = 0; e + 1 < list.size(); ++e) {
    result.push_back(list[e]);
    const Point3 a = pointAt(list[e]), b = pointAt(list[e + 1]);
    const double length = dist(a, b);
    std::vector<std::pair<double, int>> onEdge;
    for (std::size_t k = 0; k < others; ++k) {
      const Point3 p = pointAt(other[k]);
      const Point3 f = foot(p, a, b);
      const double fromA = dist(f, a), fromB = dist(f, b);
      if (dist(p, f) < kNear && fromA >= kNear && fromB >= kNear && fromA <= length &&
          fromB <= length)
        onEdge.emplace_back(fromA, other[k]);
    }
    std::stable_sort(onEdge.begin(), onEdge.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [along, p] : onEdge) result.push_back(p);
  }
  if (!list.empty()) result.push_back(list.back());
  return result;
}

// The first pair (A edge i, B edge j) that lie along each other; false when
// none does.
bool findSharedEdge(const List& a, const List& b, std::size_t& i, std::size_t& j) {
  for (i = 0; i + 1 < a.size(); ++i) {
    const Point3 a1 = pointAt(a[i]), a2 = pointAt(a[i + 1]);
    const double length = dist(a1, a2);
    if (length < kShortestEdge) continue;
    for (j = 0; j + 1 < b.size(); ++j) {
      const Point3 b1 = pointAt(b[j]), b2 = pointAt(b[j + 1]);
      const Point3 f1 = foot(b1, a1, a2), f2 = foot(b2, a1, a2);
      if (dist(f1, b1) > kNear || dist(f2, b2) > kNear) continue;
      const double d11 = dist(f1, a1), d12 = dist(f1, a2), d21 = dist(f2, a1), d22 = dist(f2, a2);
      const double reach = length + kNear, inside = length - kNear;
      const bool both = d11 < reach && d12 < reach && d21 < reach && d22 < reach;
      if (both || (d11 < inside && d12 < inside) || (d21 < inside && d22 < inside)) return true;
    }
  }
  return false;
}

// Appends p unless it lies within 5.0 of the last point taken.
void takeUnlessNear(List& out, int p) {
  if (!out.empty() && dist(pointAt(out.back()), pointAt(p)) <= kNear) return;
  out.push_back(p);
}

// A's points up to edge i, B around from the end of edge j back to its
// start, then the rest of A; closed.
List joinAlong(const List& a, const List& b, std::size_t i, std::size_t j) {
  const std::size_t lastEdge = a.size() - 2, distinctB = b.size() - 1;
  List out;
  for (std::size_t k = i == lastEdge ? 1 : 0; k <= i; ++k) out.push_back(a[k]);
  takeUnlessNear(out, b[(j + 1) % distinctB]);
  for (std::size_t t = j + 2; t <= j + distinctB; ++t) out.push_back(b[t % distinctB]);
  takeUnlessNear(out, a[i + 1]);
  const std::size_t end = i == lastEdge ? a.size() - 1 : a.size();
  for (std::size_t k = i + 2; k < end; ++k) out.push_back(a[k]);
  if (out.back() != out.front()) out.push_back(out.front());
  return out;
}

bool closedPlain(const List& list) {
  return list.size() >= 4 && list.front() == list.back() && yv::plane_scan::plainPoints(list);
}

}  // namespace

void Union_Adjacent_Outlines(int m, std::vector<int>& words, std::vector<int>& joined, int& count,
                             int& failure) {
  failure = 1;
  joined.clear();
  words.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(words.size()))));
  List b = yv::plane_scan::livePlain(m) ? yv::plane_scan::outlineWords(m, 0) : List{};
  if (!closedPlain(words) || !closedPlain(b)) {
    count = 0;
    return;
  }
  words = insertPointsOnEdges(words, b);
  b = insertPointsOnEdges(b, words);
  std::size_t i = 0, j = 0;
  if (findSharedEdge(words, b, i, j)) {
    joined = joinAlong(words, b, i, j);
    failure = 0;
  }
  count = static_cast<int>(joined.size());
}
