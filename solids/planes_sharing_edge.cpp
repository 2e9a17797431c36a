/*
 * Scans plane numbers from 1 to the highest in use and collects those other than n that are
 * visible, plain and have the asked points in their chains; the global function copies that result
 * into the caller's array.
 */
#include "solids/planes_sharing_edge.h"

#include <algorithm>
#include <cstdlib>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"

namespace {

// Visible and plain: hatched planes count, generated kinds do not.
bool visiblePlain(int n) {
  // The record is read through the shared Current.plane, so a scan changes which plane is loaded
  // there.
  Load_Plane(n);
  const Plane_Record& rec = Current.plane.rec;
  const int kind = rec.w[yv::plane::kKindHatch];
  const bool generated = kind < yv::plane::kGeneratedBase && kind != yv::plane::kPlain;
  return rec.w[yv::plane::kStyle] >= 0 && !generated;
}

}  // namespace

std::vector<int> yv::planesSharingEdge(int p, int q, int n) {
  std::vector<int> found;
  const int highest = Drawing_Counts.highest(yv::kPlaneClass);
  for (int m = 1; m <= highest; ++m) {
    if (m == n || !visiblePlain(m)) continue;
    const std::vector<int> words = yv::chainWords(Chains.planeOffset + m);
    auto holds = [&](int point) {
      // The sign of a chain word is ignored: -12 matches point 12.
      return std::any_of(words.begin(), words.end(), [&](int w) { return std::abs(w) == point; });
    };
    if (holds(p) && (q == 0 || holds(q))) found.push_back(m);
  }
  return found;
}

void Planes_Sharing_Edge(int p, int q, int n, int& count, int* list, int room) {
  const std::vector<int> found = yv::planesSharingEdge(p, q, n);
  count = static_cast<int>(found.size());
  // count may exceed room, so a caller must not read list beyond room entries.
  for (int i = 0; i < count && i < room; ++i) list[i] = found[static_cast<std::size_t>(i)];
}
