#include "database/plane_exchange.h"

#include <algorithm>
#include <set>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/plane_words.h"

using namespace yv;

namespace {

constexpr int kAreaKindDigit = 9;

bool planeInUse(int n) {
  if (n < 1 || n > Drawing_Counts.highest(kPlaneClass)) return false;
  Load_Plane(n);
  return Current.plane.rec.w[plane::kStyle] != plane::kFree;
}

// The points plane n names: its outline points, the centres of its arc
// pieces and its hatch reference point.
void collectPoints(int n, std::set<int>& points) {
  int words = 0, count = 0;
  Get_Plane_Points(-n, words, count, 1);
  for (int i = 1; i <= count; ++i)
    if (Plane_Word_Lists.points[static_cast<std::size_t>(i)] > 0)
      points.insert(Plane_Word_Lists.points[static_cast<std::size_t>(i)]);
  Load_Plane(n);
  if (Current.plane.rec.w[plane::kHoleOf] > 0) points.insert(Current.plane.rec.w[plane::kHoleOf]);
}

// In point p's reference chain, a's word becomes b's and b's a's in one
// walk: a point both planes use keeps one reference to each (replacing a by
// b and then b by a would leave it two references to a).
void swapPointReferences(int p, int a, int b) {
  const int wordA = kPlaneWordBase + a, wordB = kPlaneWordBase + b;
  int node = p, word = 0, next = 0, steps = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0 && steps++ <= Chains.nextNode) {
    if (word == wordA) Put_Chain_Node(node, wordB, next);
    if (word == wordB) Put_Chain_Node(node, wordA, next);
    if (next == 0) break;
    node = next;
    Get_Chain_Node(node, word, next);
  }
}

void swapChainHeads(int a, int b) {
  int wordA = 0, nextA = 0, wordB = 0, nextB = 0;
  Get_Chain_Node(a + Chains.planeOffset, wordA, nextA);
  Get_Chain_Node(b + Chains.planeOffset, wordB, nextB);
  Put_Chain_Node(a + Chains.planeOffset, wordB, nextB);
  Put_Chain_Node(b + Chains.planeOffset, wordA, nextA);
}

// Area dimensions (kinds ending in 9) name their plane in the reference word.
void swapDimensionReferences(int a, int b) {
  for (int d = 1; d <= Drawing_Counts.highest(kDimensionClass); ++d) {
    Load_Dimension(d);
    Dimension_Record& r = Current.dimension.rec;
    if (r.w[dimension::kFirstPoint] == 0) continue;
    int kind = 0, high = 0;
    Split_Halves(r.w[dimension::kKind], kind, high);
    if (kind % 10 != kAreaKindDigit) continue;
    const int reference = r.w[dimension::kReference];
    if (reference != a && reference != b) continue;
    r.w[dimension::kReference] = reference == a ? b : a;
    Put_Dimension(d);
  }
}

}  // namespace

int Exchange_Plane_Numbers(int a, int b) {
  if (a == b || !planeInUse(a) || !planeInUse(b)) return 0;
  std::set<int> points;
  collectPoints(a, points);
  collectPoints(b, points);
  Load_Plane(a);
  const Plane_Record first = Current.plane.rec;
  Load_Plane(b);
  const Plane_Record second = Current.plane.rec;
  Current.plane.rec = first;
  Put_Plane(b);
  Current.plane.rec = second;
  Put_Plane(a);
  for (const int p : points) swapPointReferences(p, a, b);
  swapChainHeads(a, b);
  swapDimensionReferences(a, b);
  Swap_NGA_Chains(kPlaneClass, a, b);
  return 1;
}
