#include "commands/move_copy_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "attributes/nga_copy.h"
#include "base/engine_reset.h"
#include "commands/curve_fixing.h"
#include "commands/move_copy.h"
#include "database/move_transform.h"
#include "console/pen_settings.h"
#include "database/chain_node_view.h"
#include "database/chain_visibility.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/line_store_views.h"
#include "database/numbering.h"
#include "database/point_exists_view.h"
#include "database/point_move_batch.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/utilities.h"
#include "database/visibility.h"
#include "database/work_arrays.h"
#include "display/curve_points.h"
#include "display/regeneration.h"
#include "geometry/view_projection.h"
#include "graphics/attribute_words.h"

YV_ENGINE_RECORD(Move_Copy_Pass_Record, Move_Copy_Pass);

using namespace yv::move_pass;
using yv::kPointClass, yv::kLineClass, yv::kCurveClass, yv::kCircleClass, yv::kSymbolClass,
    yv::kPlaneClass, yv::kDimensionClass;

namespace {

constexpr int kSymbolFilter = 75;
constexpr int kSelected = 0, kPartly = 2;
constexpr double kFlat = 0.00001;
constexpr int kAllHidden = 1;
constexpr int kMoveInPlace = 60000000;

Move_Copy_Pass_Record& st() { return Move_Copy_Pass; }
bool copying() { return st().operation != kMove; }
// The map entry of entity n of the class; the map grows for numbers made
// during the passes, and a negative number has a scratch entry of 0.
int& growEntry(int cls, int n) {
  static int none = 0;
  if (n < 0) return none = 0;
  std::vector<int>& m = Move_Copy_Pass.map[cls];
  m.resize(static_cast<std::size_t>(n) + 1, 0);
  return m[static_cast<std::size_t>(n)];
}
inline int& entry(int cls, int n) {
  std::vector<int>& m = Move_Copy_Pass.map[cls];
  if (static_cast<std::size_t>(n) < m.size()) return m[static_cast<std::size_t>(n)];
  return growEntry(cls, n);
}
// The map of a class as one array for a loop over its numbers up to the
// last, in which nothing makes room in the map: the room is made here.
int* entries(int cls) {
  std::vector<int>& m = Move_Copy_Pass.map[cls];
  const std::size_t size = static_cast<std::size_t>(std::max(0, st().last[cls])) + 1;
  if (m.size() < size) m.resize(size, 0);
  return m.data();
}
int* pointEntries() { return entries(kPointClass); }
// The point p maps to in the point map m (its entries 0 .. count - 1).
inline int mappedIn(const int* m, int count, int p) {
  if (p <= 0) return p;
  const int e = p < count ? m[p] : 0;
  return e > 0 ? e : p;
}
// The point a point maps to (yv::mappedPoint).
inline int mapped(int p) {
  const std::vector<int>& m = Move_Copy_Pass.map[kPointClass];
  return mappedIn(m.data(), static_cast<int>(m.size()), p);
}
int filterOf(int cls) { return cls == kSymbolClass ? kSymbolFilter : cls; }
int passes(int cls, int n) { return Entity_Passes_Filter(filterOf(cls), n); }
int firstOf(int cls) { return std::max(1, static_cast<int>(Drawing_Counts.first(cls))); }
void eraseWith(void (*operation)(int, int), int n) {
  if (st().erase != 0) operation(n, yv::entity_mode::kErase);
}

// The transformed position of point p stored as a new point.
int newPointFor(int p, const yv::Move_Transform_View& move) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  double tx = x, ty = y, tz = z;
  move(x, y, z, tx, ty, tz);
  if (std::fabs(tz) > kFlat)
    Mark_Drawing_3D();
  else
    tz = 0.0;
  int number = 0;
  Store_Point(tx, ty, tz, number, kPassTolerance);
  if (number > 0 && number != p) Copy_Entity_NGA(kPointClass, p, number);
  return number;
}

// The style word of a copy: the symbol that a symbol line type names goes
// with the symbol to its copy in this pass; a symbol left out of the pass
// keeps its number. The translation table is filled for that one index
// before the remap reads it.
int copiedStyle(int style, int layerWord) {
  constexpr int kFirstFixedIndex = 30000;
  int low = 0, high = 0;
  Split_Halves_Unsigned(style, low, high);
  if (high >= 1 && high < kFirstFixedIndex) {
    const int e = entry(kSymbolClass, high);
    Set_Work_Int_6(high, e > 0 ? e : high);
  }
  Remap_Attribute_Index(style, Attribute_Line_Type(layerWord));
  return style;
}

bool pointLive(int p) { return p >= 1 && Point_Exists(p) == 0; }

// The command redraws the whole picture once the passes of a selection end,
// so copied lines are not drawn one by one as well (unless that redraw
// cannot happen now).
bool copiesDrawnLater() { return yv::pictureRedrawAllowed(); }

// Whether each line is hidden, asked once in the marking of a pass: the
// marking meets every line at both of its points and then by itself, and
// nothing it does shows or hides a line (-1: not asked yet).
std::vector<signed char> lineHidden;
// The lines met in turn mostly share their style and layer words.
yv::Style_Layer_Answer lastStyleLayer;

// Line n asked the first time, its words read through the caller's views
// of their stores when it has them.
[[gnu::noinline]] int lineHiddenAsked(int n, const yv::Line_Store_Views* lines) {
  const int hidden = lines != nullptr ? yv::lineHiddenAnswering(n, lastStyleLayer, *lines)
                                      : yv::lineHiddenAnswering(n, lastStyleLayer);
  lineHidden[static_cast<std::size_t>(n)] = hidden != 0 ? 1 : 0;
  return hidden != 0 ? 1 : 0;
}

inline int hiddenOnce(int cls, int n, const yv::Line_Store_Views* lines = nullptr) {
  if (cls != kLineClass || n < 0 || static_cast<std::size_t>(n) >= lineHidden.size())
    return Is_Entity_Hidden(cls, n);
  const signed char h = lineHidden[static_cast<std::size_t>(n)];
  return h >= 0 ? h : lineHiddenAsked(n, lines);
}

// The whole drawing is the selection, where the filter passes every shown
// entity: the passes ask it nothing.
bool everythingSelected() { return st().generalWay == 0 && yv::wholeDrawingSelected(); }

// The filter's answer for line n; everything: everythingSelected().
int linePasses(int n, const yv::Line_Store_Views& lines, bool everything) {
  constexpr int kHidden = -1;
  if (hiddenOnce(kLineClass, n, &lines) != 0) return kHidden;
  return everything ? kSelected : yv::shownEntityPassesFilter(kLineClass, n);
}

// Whether a move keeps point p to move in place: unless every entity on
// it is hidden. word and next: the head node of its chain. Most points
// stand on one line alone (the chain ends at the node after it), whose
// answer is all the walk would ask.
template <class Hidden_Test>
[[gnu::noinline]] bool chainKeeps(int p, const Hidden_Test& hidden,
                                  const yv::Chain_Node_View& chains) {
  return yv::chainVisibilityWith(p, p, hidden, chains) != kAllHidden;
}

// general: the general way, the walk whatever the chain.
template <class Hidden_Test>
[[gnu::always_inline]] inline bool keptInPlace(int p, int word, int next, const Hidden_Test& hidden,
                                               const yv::Chain_Node_View& chains, bool general) {
  if (general) return chainKeeps(p, hidden, chains);
  if (word < 1) return true;  // nothing on the point: the chain is empty
  if (word <= yv::kCurveWordBase) {
    int after = 0, afterNext = 0;
    if (next != 0) chains(next, after, afterNext);
    if (after < 1) return hidden(kLineClass, word) == 0;
  }
  return chainKeeps(p, hidden, chains);
}

// The points of the first pass: -p for a point the filter selects, else 0;
// for a move, p for a selected point kept to move in place. A live point is
// a shown one (a point is hidden exactly when it is not in use), so the
// filter is asked without testing that again. Nothing here changes the
// chains or the line stores (so their views hold for the loops) or makes
// room in the map. A move of the whole drawing asks the filter nothing: its
// points are marked and kept in one loop.
void markPoints() {
  const bool everything = everythingSelected();
  int* const e = pointEntries();
  const int last = st().last[kPointClass];
  if (!everything || copying()) {
    const yv::Point_Exists_View inUse;
    for (int p = 1; p <= last; ++p)
      e[p] =
          inUse(p) == 0 && (everything || yv::shownEntityPassesFilter(kPointClass, p) == kSelected)
              ? -p
              : 0;
    if (copying()) return;
  }
  const yv::Point_Exists_View heads;
  const yv::Chain_Node_View chains;
  const yv::Line_Store_Views lines;
  const auto hidden = [&lines](int cls, int n) { return hiddenOnce(cls, n, &lines); };
  const bool general = st().generalWay != 0;
  for (int p = 1; p <= last; ++p) {
    int word = 0, next = 0;
    const bool marked = (everything || e[p] != 0) && heads.inUse(p, word, next);
    e[p] = marked && keptInPlace(p, word, next, hidden, chains, general) ? p : 0;
  }
}

void markEntities() {
  Move_Copy_Pass_Record& s = st();
  lineHidden.assign(static_cast<std::size_t>(s.last[kLineClass]) + 1, -1);
  lastStyleLayer = {};
  for (int n = firstOf(kCircleClass); n <= s.last[kCircleClass]; ++n) {
    entry(kCircleClass, n) = 0;
    const int r = passes(kCircleClass, n);
    if (r == kSelected) entry(kCircleClass, n) = -n;
    if (!copying() && r == kPartly) entry(kCircleClass, n) = n;
  }
  markPoints();
}

void handlePoints(int first) {
  if (first != 0 && !copying()) return;  // the marking kept the points to move in place
  Move_Copy_Pass_Record& s = st();
  const yv::Move_Transform_View move;
  const auto hidden = [](int cls, int n) { return hiddenOnce(cls, n); };
  for (int p = 1; p <= s.last[kPointClass]; ++p) {
    int& e = entry(kPointClass, p);
    if (e == 0) continue;
    if (first != 0) {
      e = 0;
      if (yv::chainVisibilityWith(p, p, hidden) == kAllHidden) continue;
    } else if (s.scratchCurvesHandled != 0 && e == p) {
      continue;
    }
    const int q = newPointFor(p, move);
    entry(kPointClass, p) = q > 0 ? q : 0;
  }
}

// The extrusion's extras of line n copied as a' b' from a b.
void extrudeLine(int n, int a, int b, int a2, int b2, double dz) {
  Move_Copy_Pass_Record& s = st();
  if (Move_Transform_State.backExtrusionOn != 0) {
    double pa[3], pb[3], qa[3], qb[3];
    Get_Point_Xyz3(a, pa);
    Get_Point_Xyz3(b, pb);
    Get_Point_Xyz3(a2, qa);
    Get_Point_Xyz3(b2, qb);
    Extrude_Point_Back(qa, pa);
    Extrude_Point_Back(qb, pb);
    int na = 0, nb = 0;
    Store_Point(pa[0], pa[1], pa[2], na, kPassTolerance);
    Store_Point(pb[0], pb[1], pb[2], nb, kPassTolerance);
    if (na > 0 && nb > 0) {
      a = na, b = nb;
      const int back[2] = {a, b};
      int line = 0, status = 0;
      Add_Line_Between_Points(back, Get_Line_Attr(n), 1, 0, 1, line, status);
    }
  }
  const int x = dz >= 0.0 ? b : a2, y = dz >= 0.0 ? a2 : b;
  Set_Merge_Flags(-2);
  Set_Merge_Flags(0);
  const int style = Get_Line_Attr(n);
  const auto side = [style](int from, int to) {
    const int points[2] = {from, to};
    int line = 0, status = 0;
    Add_Line_Between_Points(points, style, 0, 0, 1, line, status);
  };
  side(a, a2);
  side(b, b2);
  Set_Merge_Flags(2);
  if (s.surfaces != 0) {
    const int loop[5] = {a, x, b2, y, a};
    int plane = 0;
    Store_Plane_Record(loop, 5, 0, 0, plane, 1);
  }
}

// Line n of points a b handled: a move gives it its mapped points a2 b2,
// a copy adds a line between them.
void moveOrCopyLine(int n, int a, int b, int a2, int b2, double dz) {
  Move_Copy_Pass_Record& s = st();
  const int points[2] = {a2, b2};
  if (!copying()) {
    Replace_Line_Points(n, points);
    return;
  }
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(n, style, colour, layerWord);
  style = copiedStyle(style, layerWord);
  int line = 0, status = 0;
  Add_Line_Between_Points(points, style, 1, 0, copiesDrawnLater() ? 0 : 1, line, status);
  if (status != 0 || line <= 0) return;
  entry(kLineClass, n) = line;
  Copy_Entity_NGA(kLineClass, n, line);
  if (s.extrusion != 0) extrudeLine(n, a, b, a2, b2, dz);
}

// The lines' stores are read through views, and the maps as arrays, taken
// again after each call that may change them.
void handleLines(int first, double dz) {
  Move_Copy_Pass_Record& s = st();
  const bool everything = everythingSelected();
  yv::Line_Store_Views lines;
  const int last = s.last[kLineClass];
  int* lineMap = entries(kLineClass);
  const std::vector<int>* pointMap = &s.map[kPointClass];
  const int* points = pointMap->data();
  int pointCount = static_cast<int>(pointMap->size());
  const auto renew = [&] {
    lines.renew();
    lineMap = entries(kLineClass);
    points = pointMap->data();
    pointCount = static_cast<int>(pointMap->size());
  };
  for (int n = firstOf(kLineClass); n <= last; ++n) {
    int p1 = 0, p2 = 0;
    lines.points(n, p1, p2);
    if (p1 == 0) continue;
    int& e = lineMap[n];
    if (first != 0) {
      e = 0;
      const int r = linePasses(n, lines, everything);
      if (r == kSelected || (!copying() && r == kPartly)) {
        if (s.erase != 0) {
          Line_Operation(n, yv::entity_mode::kErase);
          renew();
        }
      }
      if (r != kPartly && r >= 0) e = -n;
      if (!copying() && r == kPartly) e = -n;
    }
    if (e == 0) continue;
    e = n;
    const int a = std::abs(p1), b = p2;
    const int a2 = mappedIn(points, pointCount, a), b2 = mappedIn(points, pointCount, b);
    if (a2 == a && b2 == b) continue;
    moveOrCopyLine(n, a, b, a2, b2, dz);
    renew();
  }
}

void movePointRef(int oldPoint, int newPoint, int word) {
  if (oldPoint == newPoint || oldPoint <= 0) return;
  Remove_Point_Refs(1, &oldPoint, word);
  Add_Ref_To_Point(newPoint, word);
}

void handleCircles() {
  Move_Copy_Pass_Record& s = st();
  const int merge = Point_Switches.pointMerge;
  Point_Switches.pointMerge = 1;
  const yv::Move_Transform_View move;
  for (int n = firstOf(kCircleClass); n <= s.last[kCircleClass] && s.outOfNumbers == 0; ++n) {
    int& e = entry(kCircleClass, n);
    if (e == 0) continue;
    eraseWith(Circle_Operation, n);
    e = n;
    Load_Circle(n);
    Circle_Record r = Current.circle.rec;
    if (r.w[yv::circle::kCentre] == 0) continue;
    constexpr int kPointWords[4] = {yv::circle::kCentre, yv::circle::kStart, yv::circle::kEnd,
                                    yv::circle::kAxisPoint};
    int mapped[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
      const int p = std::abs(r.w[kPointWords[i]]);
      if (p == 0) continue;
      if (entry(kPointClass, p) <= 0) entry(kPointClass, p) = newPointFor(p, move);
      mapped[i] = yv::mappedPoint(p);
    }
    int target = n;
    if (copying()) {
      int failed = 0;
      New_Circle_Numbers(1, failed, target);
      if (failed != 0) {
        s.outOfNumbers = 1;
        break;
      }
    } else {
      Put_Circle_J(n, 2);
      const int word = yv::kCircleWordBase + n;
      for (int i = 0; i < 4; ++i) movePointRef(std::abs(r.w[kPointWords[i]]), mapped[i], word);
    }
    for (int i = 0; i < 4; ++i)
      if (r.w[kPointWords[i]] != 0) r.w[kPointWords[i]] = mapped[i];
    double a[3];
    for (int i = 0; i < 3; ++i) a[i] = r.dbl(yv::circle::kAngles + 2 * i);
    Transform_Entity_Angles(a[0], a[1], a[2], 0);
    for (int i = 0; i < 3; ++i) r.setDbl(yv::circle::kAngles + 2 * i, a[i]);
    r.resetExtents(yv::circle::kExtents);
    Current.circle.rec = r;
    if (copying()) {
      r.w[yv::circle::kStyle] = copiedStyle(r.w[yv::circle::kStyle], r.w[yv::circle::kLayer]);
      Current.circle.rec = r;
      Add_Arc_Ref_To_Points(mapped[0], mapped[1], mapped[2], target);
      if (mapped[3] != 0 && mapped[3] != mapped[1]) Add_Circle_Ref_To_Point(mapped[3], target);
      Put_Circle_J(target, 0);
      Copy_Entity_NGA(kCircleClass, n, target);
      entry(kCircleClass, n) = target;
    } else {
      Put_Circle_J(n, 3);
    }
  }
  Point_Switches.pointMerge = merge;
}

void handleCurves(int first) {
  Move_Copy_Pass_Record& s = st();
  if (first != 0)
    for (int n = firstOf(kCurveClass); n <= s.last[kCurveClass]; ++n)
      entry(kCurveClass, n) = passes(kCurveClass, n) == kSelected ? -n : 0;
  for (int n = firstOf(kCurveClass); n <= s.last[kCurveClass] && s.outOfNumbers == 0; ++n) {
    if (entry(kCurveClass, n) == 0) continue;
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    eraseWith(Curve_Operation, n);
    int result = 0;
    Copy_Curve_Transformed(n, s.operation, result, s.reverse);
    if (result <= 0) {
      if (copying()) s.outOfNumbers = 1;
      continue;
    }
    entry(kCurveClass, n) = result;
    if (result != n) entry(kCurveClass, result) = -result;
  }
}

bool keepsOrientation(int n) {
  Load_Symbol(n);
  return std::abs(Current.symbol.rec.w[yv::symbol::kCode]) >= 1000;
}

void handleSymbols(int first, double scale) {
  Move_Copy_Pass_Record& s = st();
  if (s.extrusion != 0) return;
  if (first != 0)
    for (int n = firstOf(kSymbolClass); n <= s.last[kSymbolClass]; ++n)
      entry(kSymbolClass, n) = passes(kSymbolClass, n) == kSelected ? -n : 0;
  for (int n = firstOf(kSymbolClass); n <= s.last[kSymbolClass] && s.outOfNumbers == 0; ++n) {
    if (entry(kSymbolClass, n) == 0) continue;
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    eraseWith(Symbol_Operation, n);
    entry(kSymbolClass, n) = n;
    double at[3];
    for (int i = 0; i < 3; ++i) at[i] = Current.symbol.rec.dbl(yv::symbol::kPosition + 2 * i);
    double to[3] = {at[0], at[1], at[2]};
    Transform_Point_Move(at[0], at[1], at[2], to[0], to[1], to[2]);
    int orientation = s.orientation;
    if (orientation == kKeepMarkedSymbols && (s.keepMarkedSymbols == 0 || !keepsOrientation(n)))
      orientation = kTurnSymbols;
    int result = 0;
    Copy_Symbol_Transformed(copying() ? n : kMoveInPlace + n, to, result, orientation);
    if (result <= 0) {
      if (copying()) s.outOfNumbers = 1;
      continue;
    }
    Load_Symbol(result);
    Symbol_Record& r = Current.symbol.rec;
    r.setDbl(yv::symbol::kHeight, r.dbl(yv::symbol::kHeight) * std::fabs(scale));
    Put_Symbol(result);
    entry(kSymbolClass, n) = result;
  }
}

void markPlanesAndDimensions() {
  Move_Copy_Pass_Record& s = st();
  for (int n = firstOf(kPlaneClass); n <= s.last[kPlaneClass]; ++n) {
    const int r = passes(kPlaneClass, n);
    entry(kPlaneClass, n) = (std::abs(r) != 1 && !(copying() && r == kPartly)) ? -n : 0;
  }
  for (int n = firstOf(kDimensionClass); n <= s.last[kDimensionClass]; ++n) {
    const int r = passes(kDimensionClass, n);
    entry(kDimensionClass, n) = 0;
    if (r == kSelected || (!copying() && r == kPartly)) {
      eraseWith(Dimension_Operation, n);
      entry(kDimensionClass, n) = -n;
    }
  }
}

void movePointsInPlace() {
  Move_Copy_Pass_Record& s = st();
  for (int n = firstOf(kPlaneClass); n <= s.last[kPlaneClass]; ++n)
    if (entry(kPlaneClass, n) != 0) eraseWith(Plane_Operation, n);
  // The points kept in place, each moved as by Move_Point_Record, which
  // marks the drawing 3D for a height off the drawing plane.
  const yv::Move_Transform_View move;
  const int* const e = pointEntries();
  if (s.generalWay != 0) {
    for (int p = 1; p <= s.last[kPointClass]; ++p) {
      if (e[p] != p) continue;
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      double tx = x, ty = y, tz = z;
      move(x, y, z, tx, ty, tz);
      if (std::fabs(tz) > kFlat) Mark_Drawing_3D();
      Move_Point_Record(tx, ty, tz, p);
    }
    return;
  }
  yv::movePointRecords(
      s.last[kPointClass], [e](int p) { return e[p] == p; },
      [&move](int, double x, double y, double z, double& tx, double& ty, double& tz) {
        move(x, y, z, tx, ty, tz);
      });
}

void handleScratchCurves(int firstMade) {
  Move_Copy_Pass_Record& s = st();
  const int merge = Point_Switches.pointMerge;
  Point_Switches.pointMerge = 1;
  const int from = copying() ? firstMade : firstOf(kCurveClass);
  for (int n = std::max(from, 1); n <= Drawing_Counts.highest(kCurveClass); ++n) {
    if (entry(kCurveClass, n) == 0 || !Curve_Has_Scratch_Points(n)) continue;
    Transform_Curve_Scratch_Points(copying() ? kCopy : kMove, n);
    entry(kCurveClass, n) = n;
    s.scratchCurvesHandled = 1;
  }
  Point_Switches.pointMerge = merge;
}

void handlePlanes(double firstAngle) {
  Move_Copy_Pass_Record& s = st();
  for (int n = firstOf(kPlaneClass); n <= s.last[kPlaneClass] && s.outOfNumbers == 0; ++n) {
    if (entry(kPlaneClass, n) == 0) continue;
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    entry(kPlaneClass, n) = n;
    int result = 0;
    Copy_Plane_Transformed(n, s.operation, result, firstAngle, s.reverse);
    if (result <= 0) continue;
    if (s.erase != 0) Plane_Operation(n, yv::entity_mode::kMarkOnly);
    entry(kPlaneClass, n) = result;
  }
}

void handleDimensions() {
  Move_Copy_Pass_Record& s = st();
  if (s.extrusion != 0) return;
  for (int n = firstOf(kDimensionClass); n <= s.last[kDimensionClass]; ++n) {
    if (entry(kDimensionClass, n) == 0) continue;
    if (passes(kDimensionClass, n) == kPartly && copying()) continue;
    int result = 0;
    Copy_Dimension_Transformed(n, s.operation, result, s.reverse);
    if (result > 0) entry(kDimensionClass, n) = result;
  }
}

}  // namespace

void yv::noteMoveCopyLastNumbers() {
  Move_Copy_Pass_Record& s = st();
  for (int cls = kPointClass; cls <= kDimensionClass; ++cls) {
    s.last[cls] = Drawing_Counts.highest(cls);
    s.map[cls].assign(static_cast<std::size_t>(s.last[cls]) + 1, 0);
  }
}

int& yv::moveCopyEntry(int cls, int n) { return entry(cls, n); }

void yv::mapPointForCopy(int p) {
  if (p <= 0 || p > st().last[kPointClass]) return;
  if (entry(kPointClass, p) <= 0) entry(kPointClass, p) = newPointFor(p, yv::Move_Transform_View{});
}

int yv::mappedPoint(int p) { return mapped(p); }

void Transform_Selection_List(int operation, double /*tolerance*/, int erase) {
  Move_Copy_Pass_Record& s = st();
  for (int cls = kPointClass; cls <= kDimensionClass; ++cls)
    std::fill(s.map[cls].begin(), s.map[cls].end(), 0);
  const int count =
      std::min<int>(Selection_State.count, static_cast<int>(Selection_State.store.size()));
  const yv::Move_Transform_View move;
  for (int i = 0; i < count; ++i) {
    const int w = Selection_State.store[static_cast<std::size_t>(i)];
    if (yv::isSelectionPointEntry(w)) {
      // A copy gives every point a new one. A move carries every point in
      // place, those shared with entities left out too: an unselected line
      // that shares an end with a moved one stretches to follow it.
      const int p = yv::selectionEntryPoint(w);
      if (!pointLive(p)) continue;
      if (operation != kMove) {
        entry(kPointClass, p) = newPointFor(p, move);
      } else {
        entry(kPointClass, p) = p;
      }
      continue;
    }
    int cls = 0, n = 0;
    yv::decodeEntityWord(w, cls, n);
    if (cls < kLineClass || cls > kDimensionClass || n <= 0) continue;
    entry(cls, n) = -n;
    if (erase != 0 && (cls == kLineClass || cls == kDimensionClass))
      yv::entityOperation(cls, n, yv::entity_mode::kErase);
  }
}

void Move_Copy_One_Pass(double scale, const double* displacement, const double* angles, int first) {
  Move_Copy_Pass_Record& s = st();
  Apply_Move_Transform(scale, scale, scale, displacement[0], displacement[1], displacement[2],
                       angles[0], angles[1], angles[2], 1);
  // A selection list is taken afresh on every pass; otherwise the entities
  // are marked by the filter on the first pass of a parameter set.
  const bool fromList = Selection_State.count >= 1;
  const int mark = first != 0 && !fromList ? 1 : 0;
  const int firstMade = Drawing_Counts.highest(kCurveClass) + 1;
  if (fromList) {
    Transform_Selection_List(s.operation, kPassTolerance, s.erase);
  } else {
    if (first != 0) markEntities();
    handlePoints(first);
  }
  if (mark != 0) {
    for (int n = firstOf(kCircleClass); n <= s.last[kCircleClass]; ++n)
      if (entry(kCircleClass, n) >= 1) {
        eraseWith(Circle_Operation, n);
        entry(kCircleClass, n) = 0;
      }
    markPlanesAndDimensions();
  }
  handleSymbols(mark, scale);
  handleLines(mark, displacement[2]);
  handleCircles();
  if (s.extrusion == 0) handleCurves(mark);
  if (!copying()) movePointsInPlace();
  handleScratchCurves(firstMade);
  handlePlanes(angles[0]);
  handleDimensions();
  Show_All_Class_Usage();
  Apply_Move_Transform(scale, scale, scale, displacement[0], displacement[1], displacement[2],
                       angles[0], angles[1], angles[2], 2);
}
