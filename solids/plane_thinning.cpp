// Thinning the drawing's planes by size: planes with edges of a length in a
// range, short edges, small planes.
#include <vector>

#include "database/journal.h"
#include "display/plane_measurement.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/plane_scan.h"
#include "solids/whole_drawing_planes.h"

namespace {

constexpr int kTriangle = 3, kLeastPointsKept = 4;
constexpr int kEdgesToDelete = 2;

double edgeLength(int a, int b) {
  return yv::plane_scan::distance(yv::plane_scan::pointAt(a), yv::plane_scan::pointAt(b));
}

// Each eligible plane up to the highest number at the start.
template <class Visit>
void forEachEligiblePlane(Visit visit) {
  const int highest = yv::plane_scan::highestPlane();
  for (int n = 1; n <= highest; ++n)
    if (yv::plane_scan::eligible(n)) visit(n);
}

}  // namespace

void Remove_Planes_By_Edge_Length(double low, double high) {
  Journal_Step(0);
  forEachEligiblePlane([&](int n) {
    const std::vector<int> words = yv::plane_scan::pointWords(n);
    int inRange = 0;
    for (std::size_t e = 0; e + 1 < words.size(); ++e) {
      const double length = edgeLength(words[e], words[e + 1]);
      if (length > low && length < high) ++inRange;
    }
    if (yv::plane_scan::distinctPoints(words) < kTriangle || inRange >= kEdgesToDelete)
      yv::plane_scan::deletePlane(n);
  });
}

void Remove_Short_Edges(double length) {
  Journal_Step(0);
  forEachEligiblePlane([&](int n) {
    const std::vector<int> words = yv::plane_scan::outlineWords(n, 0);
    if (!yv::plane_scan::plainPoints(words) ||
        yv::plane_scan::distinctPoints(words) <= kLeastPointsKept)
      return;
    std::vector<int> kept;
    for (std::size_t e = 0; e + 1 < words.size(); ++e)
      if (edgeLength(words[e], words[e + 1]) >= length) kept.push_back(words[e]);
    // Nothing dropped, or too little left for a plane: the outline stays.
    if (kept.size() + 1 == words.size() || kept.size() < kTriangle) return;
    kept.push_back(kept.front());
    int count = static_cast<int>(kept.size());
    Replace_Plane_Points(n, kept.data(), count);
  });
}

void Remove_Small_Planes(double area) {
  Journal_Step(0);
  forEachEligiblePlane([&](int n) {
    double a = 0, perimeter = 0;
    int status = 0;
    Plane_Area(n, a, perimeter, status);
    if (status == 0 && a < area) yv::plane_scan::deletePlane(n);
  });
}
