// Registration of curves, circles, symbols, planes and dimensions with the
// points they use, and the point-word lists of their chains.
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/utilities.h"
#include "database/work_arrays.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/plane_outlines.h"
#include "solids/plane_modify.h"

using namespace yv;

namespace {
constexpr int kSymbolTieBand = 1600000;
constexpr int kDimensionLineLimit = 3000000;
constexpr int kDimensionLineBand = 1500000;

// The outline words of a plane from integer work array 1: registers the
// plane with each point, for an arc along a circle with its centre, start
// and end, and for a curve piece with the curve's points. The word after a
// negated point names a circle only below the bulge codes; a jump names
// nothing, nor does a bulge code.
void registerOutline(int n, int count) {
  for (int i = 1; i <= count; ++i) {
    const int w = Get_Work_Int_1(i);
    if (w == 0 || w == kOutlineStop || !Is_Point_Word(w)) continue;
    Add_Plane_Ref_To_Point(std::abs(w), n);
    if (w > 0 || i >= count) continue;
    const int piece = Get_Work_Int_1(++i);
    if (piece > 0 && piece < kOutlineFarWord) {
      int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
      double ratio = 0;
      Get_Circle_Points(piece, centre, start, end, axis, spare, ratio);
      Add_Plane_Ref_To_Point(centre, n);
      Add_Plane_Ref_To_Point(start, n);
      Add_Plane_Ref_To_Point(end, n);
    } else if (piece < 0 && piece != yv::plane_outline::kLoopBreak &&
               piece != yv::plane_outline::kHiddenLoopBreak) {
      Update_Plane_Point_Refs(1, -piece, n);
    }
  }
}
}  // namespace

void Get_Curve_Words(int n, int& count) {
  count = 0;
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.curveOffset, word, next);
  while (word != 0) {
    Set_Work_Int_1(++count, word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

void Get_Plane_Words(int n, int& count) {
  count = 0;
  int word = 0, next = 0, steps = 0;
  Get_Chain_Node(n + Chains.planeOffset, word, next);
  // A chain that loops ends after as many steps as there are nodes.
  while (word != 0 && steps++ <= Chains.nextNode) {
    Set_Work_Int_1(++count, word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

void Store_Curve_Words(int n, const int* words, int count) {
  int node = n + Chains.curveOffset;
  for (int i = 0; i < count; ++i) {
    Append_Chain_Word(words[i], node);
    // Point words and the end points of arc pieces; bulge markers name none.
    const int w = words[i];
    if (yv::curve_words::isPoint(w)) Add_Curve_Ref_To_Point(std::abs(w), n);
    if (yv::curve_words::isArcEnd(w)) Add_Curve_Ref_To_Point(w - yv::curve_words::kArcEndBase, n);
  }
  // The chain ends after the list: a shorter list leaves no old words behind.
  Put_Chain_Node(node, 0, 0);
}

void Register_Curve_Points(int n) {
  int count = 0;
  Get_Curve_Words(n, count);
  std::vector<int> words(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) words[static_cast<std::size_t>(i)] = Get_Work_Int_1(i + 1);
  Store_Curve_Words(n, words.data(), count);
}

void Register_Circle_Points(int n) {
  Load_Circle(n);
  const Circle_Record& r = Current.circle.rec;
  const int centre = std::abs(r.w[circle::kCentre]), start = r.w[circle::kStart],
            end = r.w[circle::kEnd];
  const int axis = r.w[circle::kAxisPoint];
  Add_Arc_Ref_To_Points(centre, start, end, n);
  Add_Circle_Ref_To_Point(axis, n);
}

void Register_Symbol_Points(int n) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  // A bitmap symbol holds its picture handle in word 6, not a point.
  if (std::abs(r.w[symbol::kCode]) == symbol::kBitmapCode) return;
  const int tie1 = r.w[symbol::kTie1], tie2 = r.w[symbol::kTie2];
  if (tie1 != 0) Add_Symbol_Ref_To_Point(std::abs(tie1) % kSymbolTieBand, n);
  if (tie2 > 0) Add_Symbol_Ref_To_Point(tie2 % kSymbolTieBand, n);
}

void Plane_Anchor_Ref(int n, int mode) {
  Load_Plane(n);
  const int anchor = Current.plane.rec.w[plane::kHoleOf];
  if (anchor == 0 || Point_Exists(anchor) != 0) return;
  if (mode == 1) {
    const int p[1] = {anchor};
    Remove_Point_Refs(1, p, kPlaneWordBase + n);
  } else {
    Add_Plane_Ref_To_Point(anchor, n);
  }
}

void Register_Plane_Points(int n) {
  int count = 0;
  Get_Plane_Words(n, count);
  registerOutline(n, count);
  Plane_Anchor_Ref(n, 2);
}

void Store_Plane_Words(int n, int count) {
  int node = n + Chains.planeOffset;
  for (int i = 1; i <= count; ++i) Append_Chain_Word(Get_Work_Int_1(i), node);
  Append_Chain_Word(0, node);
  registerOutline(n, count);
  Plane_Anchor_Ref(n, 2);
}

void Get_Dimension_Points(int n, int& count, int* list, int flag) {
  Load_Dimension(n);
  const Dimension_Record& r = Current.dimension.rec;
  count = 0;
  if (flag == 0) {
    list[count++] = r.w[dimension::kFirstPoint];
    if (r.w[dimension::kSecondPoint] >= 1) list[count++] = r.w[dimension::kSecondPoint];
    int kind = 0, high = 0;
    Split_Halves(r.w[dimension::kKind], kind, high);
    const int reference = r.w[dimension::kReference];
    if (kind != 8 && kind % 10 != 9 && reference != 0 && reference < kDimensionLineLimit) {
      int a = 0, b = 0;
      Get_Line_Points(reference % kDimensionLineBand, a, b);
      list[count++] = a;
      list[count++] = b;
    }
  }
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.dimensionOffset, word, next);
  while (word != 0 && count < kDimensionListRoom) {
    list[count++] = word;
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

void Register_Dimension_Point_List(int n, const int* list, int count) {
  for (int i = 0; i < count; ++i)
    if (list[i] != 0) Add_Dimension_Ref_To_Point(std::abs(list[i]), n);
}

void Register_Dimension_Points(int n) {
  std::vector<int> list(kDimensionListRoom);
  int count = 0;
  Get_Dimension_Points(n, count, list.data(), 0);
  Register_Dimension_Point_List(n, list.data(), count);
}
