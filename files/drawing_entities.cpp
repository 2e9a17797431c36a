/*
 * Wraps the database's creation and delete services for code that adds entities in bulk and may
 * have to take them out again. The creators hand back the new number, or 0 with a nonzero status.
 * The removals delete the records, clear the chain heads and lower the highest-number counters.
 */
#include "files/drawing_entities.h"

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/point_operations.h"
#include "database/records.h"

namespace yv::drawing {

namespace {
// A delete that writes no image and frees the record (every kind).
constexpr int kPlainDelete = entity_mode::kDeleteLast;

// The chain a curve, plane or dimension heads (0 for the other kinds).
int ownChainHead(int cls, int n) {
  switch (cls) {
    case kCurveClass: return Chains.curveOffset + n;
    case kPlaneClass: return Chains.planeOffset + n;
    case kDimensionClass: return Chains.dimensionOffset + n;
    default: return 0;
  }
}
}  // namespace

int newPointRecord(double x, double y, double z, int& status) {
  int n = 0;
  status = 0;
  New_Point_Record(x, y, z, n, status);
  return status == 0 ? n : 0;
}

int newLineRecord(int p1, int p2, int styleWord, int layerWord, int& status) {
  // The layer word is passed to the creation through this shared field, so the previous value is
  // put back even when no line was made.
  const int keep = Current.attrLayerWord;
  Current.attrLayerWord = layerWord;
  const int points[2] = {p1, p2};
  int line = 0;
  status = 0;
  New_Line_Record(line, points, styleWord, 0, 0, status);
  Current.attrLayerWord = keep;
  return status == 0 ? line : 0;
}

void registerWithPoint(int p, int entityWord) {
  if (p > 0) Add_Ref_To_Point(p, entityWord);
}

void removeSince(const int* highest) {
  // Entities first (they leave their points' chains), the points after.
  for (int c = kDimensionClass; c >= kLineClass; --c) {
    // Runs downwards: with a highest number of 12 and a mark of 9, entities 12, 11 and 10 go and 9
    // stays.
    for (int n = Drawing_Counts.highest(c); n > highest[c]; --n) {
      yv::entityOperation(c, n, kPlainDelete);
      if (const int head = ownChainHead(c, n); head != 0) Put_Chain_Node(head, 0, 0);
    }
    Drawing_Counts.highest(c) = highest[c];
  }
  for (int p = Drawing_Counts.highest(kPointClass); p > highest[kPointClass]; --p)
    Point_Entities_Operation(p, kPlainDelete);
  Drawing_Counts.highest(kPointClass) = highest[kPointClass];
}

void dropLastCurve(int n) {
  yv::entityOperation(kCurveClass, n, kPlainDelete);
  Put_Chain_Node(Chains.curveOffset + n, 0, 0);
  // Lowered only when n is still the highest, as a later curve would otherwise lie above the
  // counter.
  if (Drawing_Counts.highest(kCurveClass) == n) Drawing_Counts.highest(kCurveClass) = n - 1;
}

}  // namespace yv::drawing
