// The plane scans' helpers: eligibility, outline words and extents.
#include "solids/plane_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "database/records.h"
#include "database/entity_class.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/visibility.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"

namespace yv::plane_scan {

namespace {
constexpr int kPlainKind = 1;
}  // namespace

bool eligible(int n) {
  if (n < 1 || n > highestPlane()) return false;
  if (Is_Entity_Hidden(kPlaneClass, n) != 0) return false;
  return Plane_Kind(n) == kPlainKind;
}

// Loads record n into Current.plane, replacing whatever plane was loaded there; the range test
// comes first so that only numbers in use are loaded.
bool livePlain(int n) {
  if (n < 1 || n > highestPlane()) return false;
  Load_Plane(n);
  if (Current.plane.rec.w[plane::kStyle] == plane::kFree) return false;
  return Plane_Kind(n) == kPlainKind;
}

int highestPlane() { return Drawing_Counts.highest(kPlaneClass); }

std::vector<int> outlineWords(int n, int noClose) {
  int wordCount = 0, pointCount = 0;
  Get_Plane_Points(n, wordCount, pointCount, noClose);
  // Entry 0 of the shared list is skipped: with wordCount 4, entries 1 to 4 are copied. The copy
  // stays valid when another plane's words are fetched.
  const auto& list = Plane_Word_Lists.words;
  return std::vector<int>(list.begin() + 1, list.begin() + 1 + wordCount);
}

std::vector<int> pointWords(int n) {
  const std::vector<int> words = outlineWords(n, 0);
  std::vector<int> points;
  bool reference = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A piece word may itself be negative, so the !reference test keeps it from marking its
    // follower too: 5, -7, -3, 9 skips only -3 and yields 5, 7, 9, then 5 to close.
    const bool isReference = i > 0 && words[i - 1] < 0 && !reference;
    reference = isReference;
    if (isReference) continue;
    points.push_back(std::abs(words[i]));
  }
  if (!points.empty() && points.back() != points.front()) points.push_back(points.front());
  return points;
}

// A zero or negative word fails the test; an empty list passes.
bool plainPoints(const std::vector<int>& words) {
  return std::all_of(words.begin(), words.end(), [](int w) { return w > 0; });
}

// Signs are dropped and the closing word counts once: 4, -7, 9, 4 gives 3.
int distinctPoints(const std::vector<int>& words) {
  std::unordered_set<int> seen;
  for (int w : words) seen.insert(std::abs(w));
  return static_cast<int>(seen.size());
}

Point3 pointAt(int p) {
  Point3 q;
  Get_Point_Xyz(p, q.x, q.y, q.z);
  return q;
}

double distance(const Point3& a, const Point3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// Takes every word's absolute value as a point number, so piece words must be left out beforehand,
// as pointWords does. The limits start inverted so that the first point sets both ends; an empty
// list returns them inverted, minimum 1e30 above maximum -1e30.
Extents extentsOf(const std::vector<int>& words) {
  Extents e{1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
  for (int w : words) {
    const Point3 p = pointAt(std::abs(w));
    e[0] = std::min(e[0], p.x);
    e[1] = std::max(e[1], p.x);
    e[2] = std::min(e[2], p.y);
    e[3] = std::max(e[3], p.y);
    e[4] = std::min(e[4], p.z);
    e[5] = std::max(e[5], p.z);
  }
  return e;
}

void deletePlane(int n) { Plane_Operation(n, entity_mode::kDeleteJournalled); }

}  // namespace yv::plane_scan
