// Merging two points and moving one point reference of an entity.
#include "database/merge_points.h"

#include <cstdlib>
#include <vector>

#include "base/engine_reset.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"

YV_ENGINE_RECORD(Point_Merge_State_Record, Point_Merge_State);

using namespace yv;

namespace {

constexpr int kFree = -9999;
constexpr int kJournalBefore = 2, kJournalChanged = 3;

int chainNode(int cls, int n) {
  switch (cls) {
    case kCurveClass: return n + Chains.curveOffset;
    case kPlaneClass: return n + Chains.planeOffset;
    default: return n + Chains.dimensionOffset;
  }
}

void removeFromPoint(int p, int word) { Remove_Point_Refs(1, &p, word); }

// The entity word moves from b's chain to a's.
void moveWord(int a, int b, int word) {
  removeFromPoint(b, word);
  Add_Ref_To_Point(a, word);
}

// b in a point word (its sign kept) becomes a.
bool repoint(std::int32_t& w, int a, int b) {
  if (w == 0 || std::abs(w) != b) return false;
  w = w < 0 ? -a : a;
  return true;
}

// A plane or a curve names its points in its chain alone: the chain and the
// points' entity lists take a for b between the before and after images of
// its words.
void mergePointInChainOnly(int cls, int n, int a, int b, void (*putWords)(int, int&, int)) {
  int count = 0;
  putWords(n, count, kJournalBefore);
  Replace_Point_In_Chain(a, b, chainNode(cls, n));
  moveWord(a, b, entityWord(cls, n));
  putWords(n, count, kJournalChanged);
}

}  // namespace

void Replace_Point_In_Chain(int a, int b, int node) {
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0) {
    if (std::abs(word) == b) Put_Chain_Node(node, word < 0 ? -a : a, next);
    if (next == 0) break;
    node = next;
    Get_Chain_Node(node, word, next);
  }
}

void Move_Point_Ref(int& slot, int newPoint, int entityWord) {
  if (slot == newPoint || newPoint == 0) return;
  removeFromPoint(std::abs(slot), entityWord);
  slot = newPoint;
  Add_Ref_To_Point(std::abs(newPoint), entityWord);
}

void Merge_Point_In_Line(int n, int a, int b, int& done) {
  done = 0;
  int p[2] = {0, 0};
  Get_Line_Points(n, p[0], p[1]);
  if (p[0] <= 0) return;
  for (int& q : p)
    if (std::abs(q) == b) q = q < 0 ? -a : a, done = 1;
  // Replace_Line_Points moves the chains and journals the change.
  if (done != 0) Replace_Line_Points(n, p);
}

void Merge_Point_In_Circle(int n, int a, int b, int& done) {
  done = 0;
  Load_Circle(n);
  if (Current.circle.rec.w[circle::kCentre] == 0) return;
  // The before image first, so that undo puts the circle back on b.
  Put_Circle_J(n, kJournalBefore);
  const int word = entityWord(kCircleClass, n);
  removeFromPoint(b, word);
  done = 1;
  for (int i : {circle::kCentre, circle::kStart, circle::kEnd})
    repoint(Current.circle.rec.w[i], a, b);
  Add_Ref_To_Point(a, word);
  Put_Circle_J(n, kJournalChanged);
}

void Merge_Point_In_Plane(int n, int a, int b, int& done) {
  done = 0;
  Load_Plane(n);
  if (Current.plane.rec.w[plane::kStyle] == kFree) return;
  mergePointInChainOnly(kPlaneClass, n, a, b, Put_Plane_Words_J);
  done = 1;
}

void Merge_Point_In_Dimension(int n, int a, int b, int& done) {
  done = 0;
  Load_Dimension(n);
  if (Current.dimension.rec.w[dimension::kFirstPoint] <= 0) return;
  Put_Dimension_J(n, kJournalBefore);
  Replace_Point_In_Chain(a, b, chainNode(kDimensionClass, n));
  moveWord(a, b, entityWord(kDimensionClass, n));
  // The two measured points of the record name a as well, or the
  // dimension would still measure from the deleted point.
  Load_Dimension(n);
  for (int i : {dimension::kFirstPoint, dimension::kSecondPoint})
    repoint(Current.dimension.rec.w[i], a, b);
  Put_Dimension_J(n, kJournalChanged);
  done = 1;
}

void Merge_Point_In_Curve(int n, int a, int b, int& done) {
  done = 0;
  Load_Curve(n);
  if (Current.curve.rec.w[curve::kStyle] == kFree) return;
  mergePointInChainOnly(kCurveClass, n, a, b, Put_Curve_Words_J);
  done = 1;
}

void Merge_Point_In_Symbol(int n, int a, int b, int& done) {
  done = 0;
  Load_Symbol(n);
  if (Current.symbol.rec.w[symbol::kCode] == 0) return;
  Put_Symbol_J(n, kJournalBefore);
  bool changed = false;
  for (int i : {symbol::kTie1, symbol::kTie2}) {
    std::int32_t& t = Current.symbol.rec.w[i];
    const bool noLengthen = std::abs(t) > symbol::kTieNoLengthen;
    std::int32_t base = noLengthen ? std::abs(t) - symbol::kTieNoLengthen : t;
    if (!repoint(base, a, b)) continue;
    t = noLengthen ? base + symbol::kTieNoLengthen : base;
    changed = true;
  }
  if (!changed) return;
  const int word = entityWord(kSymbolClass, n);
  removeFromPoint(b, word);
  Put_Symbol_J(n, kJournalChanged);
  done = 1;
}

void Merge_Points(int a, int b) {
  if (a == b) return;
  const int answer = Ask_Yes_No(point_merge::kQuestion, Point_Merge_State.lastAnswer);
  if (answer < 0) return;
  Point_Merge_State.lastAnswer = answer;
  if (answer == 0) return;
  // The words are taken first: each routine takes its word out of b's chain.
  for (int word : chainWords(b)) {
    if (word <= 0) continue;
    int cls = 0, n = 0;
    decodeEntityWord(word, cls, n);
    int done = 0;
    switch (cls) {
      case kLineClass: Merge_Point_In_Line(n, a, b, done); break;
      case kCurveClass: Merge_Point_In_Curve(n, a, b, done); break;
      case kCircleClass: Merge_Point_In_Circle(n, a, b, done); break;
      case kSymbolClass: Merge_Point_In_Symbol(n, a, b, done); break;
      case kPlaneClass: Merge_Point_In_Plane(n, a, b, done); break;
      case kDimensionClass: Merge_Point_In_Dimension(n, a, b, done); break;
      default: break;
    }
    Add_Ref_To_Point(a, word);
  }
  Delete_Point_Record(b);
}
