#include "files/drawing_entities.h"

#include <cstdlib>
#include <vector>

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"

namespace yv::drawing {

int newPointRecord(double x, double y, double z, int& status) {
  int failed = 0, n = 0;
  New_Point_Numbers(1, failed, n);
  status = failed != 0 ? 1 : 0;
  if (status != 0) return 0;
  Put_Chain_Node(n, 0, 0);
  Put_Point_Xyz(n, x, y, z);
  Extend_Model_Extents(x, y, z);
  return n;
}

int newLineRecord(int p1, int p2, int styleWord, int layerWord, int& status) {
  int failed = 0, n = 0;
  New_Line_Numbers(1, failed, n);
  status = failed != 0 ? 1 : 0;
  if (status != 0) return 0;
  Put_Line_Points(n, p1, p2);
  const std::int32_t pair[2] = {styleWord, layerWord};
  Put_Store_Pair(Stores.lineAttrs, n, pair);
  registerWithPoint(p1, n);
  registerWithPoint(p2, n);
  return n;
}

void registerWithPoint(int p, int entityWord) {
  if (p <= 0) return;
  // A chain ends at its first node whose word is 0; that node takes the word.
  int node = p, word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0) {
    if (word == entityWord) return;
    if (next == 0) {
      next = Chains.nextNode++;
      Put_Chain_Node(node, word, next);
    }
    node = next;
    Get_Chain_Node(node, word, next);
  }
  Append_Chain_Word(entityWord, node);
}

void removeSince(const int* highest) {
  // Older points lose the words of the entities that go.
  for (int p = 1; p <= highest[kPointClass]; ++p) {
    std::vector<int> gone;
    int word = 0, next = 0;
    Get_Chain_Node(p, word, next);
    while (word != 0) {
      int cls = 0, n = 0;
      if (word > 0) decodeEntityWord(word, cls, n);
      if (cls >= kLineClass && n > highest[cls]) gone.push_back(word);
      if (next == 0) break;
      Get_Chain_Node(next, word, next);
    }
    for (int w : gone) Remove_Point_Refs(1, &p, w);
  }
  for (int c = kLineClass; c <= kDimensionClass; ++c) {
    for (int n = Drawing_Counts.highest(c); n > highest[c]; --n) {
      switch (c) {
        case kLineClass: Put_Line_Points(n, 0, 0); break;
        case kCurveClass:
          Load_Curve(n);
          Current.curve.rec.w[curve::kStyle] = curve::kFree;
          Put_Curve(n);
          Put_Chain_Node(Chains.curveOffset + n, 0, 0);
          break;
        case kCircleClass:
          Load_Circle(n);
          Current.circle.rec.w[circle::kCentre] = 0;
          Put_Circle(n);
          break;
        case kSymbolClass:
          Load_Symbol(n);
          Current.symbol.rec.w[symbol::kCode] = 0;
          Put_Symbol(n);
          break;
        case kPlaneClass:
          Load_Plane(n);
          Current.plane.rec.w[plane::kStyle] = plane::kFree;
          Put_Plane(n);
          Put_Chain_Node(Chains.planeOffset + n, 0, 0);
          break;
        default:
          Load_Dimension(n);
          Current.dimension.rec.w[dimension::kFirstPoint] = 0;
          Put_Dimension(n);
          Put_Chain_Node(Chains.dimensionOffset + n, 0, 0);
          break;
      }
      int failed = 0, number = 0;
      Reserve_Entity_Numbers(-1, c, failed, number);
    }
  }
  for (int p = Drawing_Counts.highest(kPointClass); p > highest[kPointClass]; --p) Delete_Point_Record(p);
  for (int c = 1; c <= kClassCount; ++c) Drawing_Counts.highest(c) = highest[c];
}

}  // namespace yv::drawing
