// The filter of the selection: whether entity n of a class belongs to the
// current selection (list, group list or area).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/pending.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"

using namespace yv;
using namespace yv::selection;

namespace {

// The tests named for lying outside return these values too and are compared with 0, so kInside
// has to stay 0.
constexpr int kInside = 0, kOutside = 1, kPartly = 2, kHidden = -1;
constexpr int kAnySymbolCode = 999;
constexpr double kBreakBelow = static_cast<double>(-1e18f);
constexpr double kOnVertex = 1e-8;
constexpr double kMergeFactor = 0.01;

// A store count of 0 is still a list, one that holds nothing; the area is asked only at a negative
// count without a group list.
bool listMode() { return Selection_List.count > 0 || Selection_State.count >= 0; }

// The last digit of a code is its class, 75 giving 5; 999 would give 9, so it is handled apart.
int classOfCode(int k) { return k == kAnySymbolCode ? kSymbolClass : k % 10; }

// The group list decides.
int groupTest(int word) {
  const int* w = Selection_List.words;
  return std::find(w, w + std::min(Selection_List.count, kGroupMax), word) !=
                 w + std::min(Selection_List.count, kGroupMax)
             ? kInside
             : kOutside;
}

// The sorted non-point run, searched from where the last search of the
// same class stopped.
int entityListTest(int cls, int word) {
  Selection_State_Record& s = Selection_State;
  const int last = std::min(std::abs(s.nonPoint), static_cast<int>(s.store.size()));
  // A pass that asks for rising words resumes where it stopped and walks the run once. With 20,
  // 40, 60 stored, asking 40 stops at entry 2, and asking 50 goes on from there to 60, which is
  // larger, so 50 is outside. Code that changes the store has to reset cacheClass to 0.
  int i = (s.cacheClass == cls && s.cacheWord < word && s.cacheIndex >= 1) ? s.cacheIndex : 1;
  s.cacheWord = word;
  s.cacheClass = cls;
  for (; i <= last; ++i) {
    s.cacheIndex = i;
    const int e = s.store[static_cast<std::size_t>(i - 1)];
    if (e == word) return kInside;
    if (e > word || e < 0) return kOutside;
  }
  return kOutside;
}

// The point run (ascending point numbers after the entities).
int pointListTest(int p) {
  Selection_State_Record& s = Selection_State;
  const int first = std::abs(s.nonPoint) + 1,
            last = std::min(s.count, static_cast<int>(s.store.size()));
  // cacheWord holds the negated point, so the comparison is turned round: after point 5, point 8
  // may resume because -5 > -8.
  int i = (s.cacheClass == kPointClass && s.cacheWord > -p && s.cacheIndex >= first) ? s.cacheIndex
                                                                                     : first;
  s.cacheWord = -p;
  s.cacheClass = kPointClass;
  for (; i <= last; ++i) {
    s.cacheIndex = i;
    const int e = s.store[static_cast<std::size_t>(i - 1)];
    if (!isSelectionPointEntry(e)) continue;
    // Decoding drops the shared bit, so shared and unshared points compare by number alone.
    const int q = selectionEntryPoint(e);
    if (q == p) return kInside;
    if (q > p) return kOutside;
  }
  return kOutside;
}

int listTest(int cls, int n) {
  if (cls < kPointClass || cls > kDimensionClass) return kOutside;
  const int word = entityWord(cls, n);
  // In list mode a negative count means that the group list led here, not the store.
  if (Selection_State.count < 0) return groupTest(word);
  return cls == kPointClass ? pointListTest(n) : entityListTest(cls, word);
}

void project(double x, double y, double z, double& u, double& v) {
  View_Project_Point(x, y, z, u, v);
}

bool boxOutside(const double* b, double u, double v) {
  return u > b[kXMax] || u < b[kXMin] || v > b[kYMax] || v < b[kYMin];
}

// Even-odd rule over the fence (a point on a vertex is outside).
int fenceTest(const std::vector<double>& f, int m, double u, double v) {
  m = std::min(m, static_cast<int>(f.size() / 3));  // never beyond the stored vertices
  int crossings = 0;
  // A ray runs from the position towards larger u, and the edges it meets are counted. The loop
  // does not join the last vertex to the first, so an outline has to repeat its first vertex to be
  // closed.
  for (int i = 0; i + 1 < m; ++i) {
    const double x1 = f[3 * i], y1 = f[3 * i + 1], x2 = f[3 * i + 3], y2 = f[3 * i + 4];
    if (x1 <= kBreakBelow || x2 <= kBreakBelow) continue;
    if (u > x1 && u > x2) continue;
    if (std::abs(u - x1) < kOnVertex && std::abs(v - y1) < kOnVertex) return kOutside;
    if (y1 == y2) continue;
    // The upper end of an edge is left out, so a ray through the vertex between a lower and an
    // upper edge counts it once. For a square from 0 to 10, position (4, 5) meets the right edge
    // alone and is inside; (12, 5) meets none and is outside.
    if (v >= std::min(y1, y2) && v < std::max(y1, y2)) {
      const double x = x1 + (v - y1) * (x2 - x1) / (y2 - y1);
      if (x >= u) ++crossings;
    }
  }
  return crossings % 2 == 1 ? kInside : kOutside;
}

bool hasFence() { return Selection_State.fenceCount > 0; }

// The area test of a view point against an outline and its box.
int outlineTest(const std::vector<double>& outline, const double* box, double u, double v) {
  if (Selection_State.wholeDrawing != 0) return kInside;
  // Without a fence the box decides, and kNoArea takes nothing, whatever the box holds.
  if (!hasFence())
    return boxOutside(box, u, v) || Selection_State.fenceCount == kNoArea ? kOutside : kInside;
  return fenceTest(outline, Selection_State.fenceCount, u, v);
}

int viewPointTest(double u, double v) {
  return outlineTest(Selection_State.fence, Selection_State.box, u, v);
}

int pointOutside(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return Position_Outside_Selection(x, y, z);
}

// Two model end points, as a line is tested.
int segmentTest(int p1, int p2) {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0, u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  Get_Point_Xyz(p1, x1, y1, z1);
  Get_Point_Xyz(p2, x2, y2, z2);
  project(x1, y1, z1, u1, v1);
  project(x2, y2, z2, u2, v2);
  const double* b = Selection_State.box;
  if (std::max(u1, u2) < b[kXMin] || std::min(u1, u2) > b[kXMax] || std::max(v1, v2) < b[kYMin] ||
      std::min(v1, v2) > b[kYMax])
    return kOutside;
  const bool in1 = Position_Outside_Selection(x1, y1, z1) == 0;
  const bool in2 = Position_Outside_Selection(x2, y2, z2) == 0;
  if (in1 && in2) return kInside;
  if (in1 || in2) return kPartly;
  // Both ends are out here. If they leave the box's range in both directions, the segment may just
  // pass a corner. With a box from 0 to 10, the line through (-8, 5) and (5, 18) meets the sides
  // at heights 13 and 23, so it is outside.
  const bool xOut = u1 < b[kXMin] || u1 > b[kXMax] || u2 < b[kXMin] || u2 > b[kXMax];
  const bool yOut = v1 < b[kYMin] || v1 > b[kYMax] || v2 < b[kYMin] || v2 > b[kYMax];
  if (xOut && yOut && Line_Crosses_Box(u1, v1, u2, v2) == 0) return kOutside;
  return kPartly;
}

bool extentsSet(const Extents_Block& e) {
  // Compared in float precision. Below the limit the extents count as not set, and areaTest falls
  // back on a symbol's position, a dimension's first point or a circle's start and end.
  return static_cast<double>(static_cast<float>(e.v[0])) >= kEmptyBoxBelow;
}

// 1 disjoint, 2 not wholly inside, 0 wholly inside the area box; the view
// box in vb.
int extentsTest(const Extents_Block& e, double* vb) {
  View_Box_Extents(e.v, vb);
  const double* b = Selection_State.box;
  if (vb[kXMax] < b[kXMin] || vb[kXMin] > b[kXMax] || vb[kYMax] < b[kYMin] || vb[kYMin] > b[kYMax])
    return kOutside;
  if (vb[kXMax] > b[kXMax] || vb[kXMin] < b[kXMin] || vb[kYMax] > b[kYMax] || vb[kYMin] < b[kYMin])
    return kPartly;
  return kInside;
}

int cornersTest(const double* vb) {
  // One corner off the fence is enough for partly inside; even with all four off, the answer is
  // not kOutside.
  for (double u : {vb[kXMin], vb[kXMax]})
    for (double v : {vb[kYMin], vb[kYMax]})
      if (Point_Outside_Fence(u, v) != 0) return kPartly;
  return kInside;
}

int curvePointsTest(int n) {
  int previous = 0;
  // A curve is judged by its points, since the corners of its box may lie off it. A point named
  // twice in a row is tested once, points not in use are passed over, and the first one outside
  // settles the answer.
  for (int w : chainWords(Chains.curveOffset + n)) {
    if (!Is_Point_Word(w)) continue;
    const int p = std::abs(w);
    if (p == previous || Point_Exists(p) != 0) continue;
    previous = p;
    if (pointOutside(p) != 0) return kPartly;
  }
  return kInside;
}

int boxedTest(int cls, int n, const Extents_Block& e) {
  double vb[6];
  const int r = extentsTest(e, vb);
  if (r != kInside || !hasFence()) return r;
  return cls == kCurveClass ? curvePointsTest(n) : cornersTest(vb);
}

// Curves, planes, symbols, dimensions and circles are read from the current record, not loaded by
// n, so entity n has to be current already; Entity_Passes_Filter relies on Is_Entity_Hidden for
// that.
int areaTest(int cls, int n) {
  Use_Viewport_View();
  switch (cls) {
    case kLineClass: {
      if (n < 1) return kOutside;
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      return segmentTest(std::abs(p1), p2);
    }
    case kCurveClass: return boxedTest(cls, n, Current.curve.rec.extents(curve::kExtents));
    case kPlaneClass: return boxedTest(cls, n, Current.plane.rec.extents(plane::kExtents));
    case kSymbolClass: {
      const Extents_Block e = Current.symbol.rec.extents(symbol::kExtents);
      if (extentsSet(e)) return boxedTest(cls, n, e);
      const Symbol_Record& r = Current.symbol.rec;
      return Position_Outside_Selection(r.dbl(symbol::kPosition), r.dbl(symbol::kPosition + 2),
                                        r.dbl(symbol::kPosition + 4));
    }
    case kDimensionClass: {
      const Extents_Block e = Current.dimension.rec.extents(dimension::kExtents);
      if (extentsSet(e)) return boxedTest(cls, n, e);
      return pointOutside(std::abs(Current.dimension.rec.w[dimension::kFirstPoint]));
    }
    case kCircleClass: {
      const Circle_Record r = Current.circle.rec;
      const Extents_Block e = r.extents(circle::kExtents);
      const int start = r.w[circle::kStart];
      // With an end of 0 the start serves as both ends, and segmentTest then judges a single
      // position.
      const int end = r.w[circle::kEnd] != 0 ? r.w[circle::kEnd] : start;
      if (!extentsSet(e)) return segmentTest(start, end);
      double vb[6];
      const int boxed = extentsTest(e, vb);
      if (boxed != kInside) return boxed;
      // Wholly inside the box: a fence the outline crosses leaves it partly
      // inside; otherwise the centre decides.
      if (hasFence() && cornersTest(vb) != kInside) return kPartly;
      return pointOutside(std::abs(r.w[circle::kCentre]));
    }
    default: return pointOutside(n);
  }
}

}  // namespace

int Entity_Passes_Filter(int code, int n) {
  const int k = std::abs(code);
  // Code 0 names no entity: it makes the next list search start from the front.
  if (k == 0) {
    Selection_State.cacheClass = 0;
    return kInside;
  }
  if (Is_Entity_Hidden(code, n) != 0) return kHidden;
  return yv::shownEntityPassesFilter(code, n);
}

bool yv::wholeDrawingSelected() {
  return Selection_State.wholeDrawing != 0 && Selection_State.count < 1;
}

int yv::shownEntityPassesFilter(int code, int n) {
  // Entity_Passes_Filter returns on code 0 before it would call back here, so the two do not
  // recurse endlessly.
  if (code == 0) return Entity_Passes_Filter(code, n);
  // Asked first: a pass over everything asks of every entity.
  if (wholeDrawingSelected()) return kInside;
  const int cls = classOfCode(std::abs(code));
  if (listMode()) return listTest(cls, n);
  return areaTest(cls, n);
}

void Set_Highlight_Suppressed(int flag) {
  Selection_State.wholeDrawing = flag;
  // An earlier list has to give way, as wholeDrawingSelected requires a count below 1.
  if (flag != 0) Selection_State.count = 0;
}

int Position_Outside_Selection(double x, double y, double z) {
  // In list mode the position is turned into the point found there, and it is inside if the group
  // list names that point or a selected entity uses it. Where no point is found, it is outside.
  if (listMode()) {
    int p = 0;
    Find_Merge_Point(x, y, z, p, kMergeFactor);
    if (p <= 0) return kOutside;
    if (Selection_State.count < 1) return groupTest(-p);
    for (int w : chainWords(p)) {
      if (w <= 0) continue;
      const auto& st = Selection_State.store;
      if (std::find(st.begin(),
                    st.begin() + std::min<std::size_t>(
                                     st.size(), static_cast<std::size_t>(Selection_State.count)),
                    w) !=
          st.begin() +
              std::min<std::size_t>(st.size(), static_cast<std::size_t>(Selection_State.count)))
        return kInside;
    }
    return kOutside;
  }
  if (Selection_State.wholeDrawing != 0) return kInside;
  double u = 0, v = 0;
  project(x, y, z, u, v);
  return viewPointTest(u, v);
}

int Point_Outside_Fence(double u, double v) { return viewPointTest(u, v); }

int Point_Outside_Frame(double u, double v) {
  // The frame has an outline and box of its own but shares fenceCount, so its vertices have to
  // match the fence's in number.
  return outlineTest(Selection_State.frame, Selection_State.frameBox, u, v);
}

int Line_Crosses_Box(double x1, double y1, double x2, double y2) {
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  if (b == 0.0) return 0;  // a vertical line meets neither side edge
  const double* box = Selection_State.box;
  for (double x : {box[kXMax], box[kXMin]}) {
    // Solves a x + b y + c = 0 for y at the right and then the left side; a height within the box,
    // edges included, is a crossing.
    const double y = -(a * x + c) / b;
    if (y >= box[kYMin] && y <= box[kYMax]) return 1;
  }
  return 0;
}
