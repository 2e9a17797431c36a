#pragma once
// Entities of every kind built for tests as the commands build them: the
// record in its current-record area, the journalled put, the registration
// with its points.
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"

namespace yv::test {

inline int makePoint(double x, double y, double z = 0.0) {
  int n = 0;
  Store_Point(x, y, z, n, 0.5);
  return n;
}

inline int makeLine(int a, int b) {
  const int pair[2] = {a, b};
  int n = 0, status = 0;
  Add_Line(pair, n, status);
  return status == 0 ? n : 0;
}

inline int makeCurve(const std::vector<int>& points, int style = 5) {
  int failed = 0, n = 0;
  New_Curve_Numbers(1, failed, n);
  Load_Curve(n);
  Current.curve.rec.zero(0, curve::kExtents);
  Current.curve.rec.w[curve::kStyle] = style;
  Current.curve.rec.w[curve::kKind] = curve::kPointToPoint;
  Store_Curve_Words(n, points.data(), static_cast<int>(points.size()));
  Load_Curve(n);
  Put_Curve_J(n, 0);
  return n;
}

inline int makeCircle(int centre, int start, int end = 0) {
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  Load_Circle(n);
  Current.circle.rec.zero(0, circle::kExtents);
  Current.circle.rec.w[circle::kCentre] = centre;
  Current.circle.rec.w[circle::kStart] = start;
  Current.circle.rec.w[circle::kEnd] = end;
  Current.circle.rec.w[circle::kStyle] = 7;
  Put_Circle_J(n, 0);
  Register_Circle_Points(n);
  return n;
}

inline int makeSymbol(int tie1, int tie2 = 0, int code = 1) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  Load_Symbol(n);
  Current.symbol.rec.zero(0, symbol::kExtents);
  Current.symbol.rec.w[symbol::kCode] = code;
  Current.symbol.rec.w[symbol::kTie1] = tie1;
  Current.symbol.rec.w[symbol::kTie2] = tie2;
  Current.symbol.rec.setDbl(symbol::kPosition, 1.0);
  Current.symbol.rec.setDbl(symbol::kPosition + 2, 2.0);
  Put_Symbol_J(n, 0);
  Register_Symbol_Points(n);
  return n;
}

// A plane record of the code word whose chain holds the words as given,
// registered with no point: `fill` sets its further words before it is put.
template <class Fill>
inline int makePlaneWithChain(int code, const std::vector<int>& words, Fill fill) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  Current.plane.rec.zero(0, plane::kWords);
  Current.plane.rec.resetExtents(plane::kExtents);
  Current.plane.rec.w[plane::kKindHatch] = code;
  fill(Current.plane.rec);
  Put_Plane(n);
  int node = n + Chains.planeOffset;
  for (int w : words) Append_Chain_Word(w, node);
  int old = 0, next = 0;
  Get_Chain_Node(node, old, next);
  Put_Chain_Node(node, 0, next);
  return n;
}

inline int makePlane(const std::vector<int>& outline) {
  int n = 0;
  Store_Plane_Record(outline.data(), static_cast<int>(outline.size()), 0, 0, n, 0);
  return n;
}

// A plane with the fill kind in its code word (hatch 0), as a plane drawn
// with that fill current; a plane whose fill and hatch are both 0 is not
// drawn in the drawing window.
inline int makeFilledPlane(const std::vector<int>& outline, int fillKind) {
  const int n = makePlane(outline);
  Load_Plane(n);
  Current.plane.rec.w[plane::kKindHatch] = fillKind;
  Put_Plane(n);
  return n;
}

inline int makeDimension(int first, int second, const std::vector<int>& further = {}) {
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  Load_Dimension(n);
  Current.dimension.rec.zero(0, dimension::kExtents);
  Current.dimension.rec.w[dimension::kFirstPoint] = first;
  Current.dimension.rec.w[dimension::kSecondPoint] = second;
  Current.dimension.rec.w[dimension::kKind] = 4;
  int node = 0;
  if (!further.empty())
    Store_Dimension_Point_Chain(further.data(), n, static_cast<int>(further.size()), node);
  Load_Dimension(n);
  Put_Dimension_J(n, 0);
  const int pair[2] = {first, second};
  Register_Dimension_Point_List(n, pair, second >= 1 ? 2 : 1);
  return n;
}

// The words of point p's chain, in order.
inline std::vector<int> chainOf(int p) { return yv::chainWords(p); }

inline bool chainHas(int p, int word) {
  for (int w : chainOf(p))
    if (w == word) return true;
  return false;
}

}  // namespace yv::test
