// The motion records of an animation run, applied frame by frame: symbols
// attached to others, linkage members turned about their pivots, a marked
// point kept on a curve and a drawing shown along a line.
#include <cmath>
#include <utility>

#include "base/engine_reset.h"
#include "console/curve_follow.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/display_state.h"
#include "display/symbol_entity_drawing.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "solids/direction_angles.h"
#include "solids/motion_records.h"

YV_ENGINE_RECORD(Motion_List_State, Motion_List);
YV_ENGINE_RECORD(Animation_Placements, Animation_Placement);

namespace {

// What the load hook hands on while a kind 1 entry draws its symbol.
struct Motion_Hook_State {
  int kind = 0;
  int line = 0;
  int curve = 0;
  double at[3] = {0.0, 0.0, 0.0};
  int curvesBefore = 0;  // the drawing's curves before the shown drawing is loaded
};
YV_ENGINE_RECORD(Motion_Hook_State, Motion_Hook);

enum Kind {
  kAlongLine = 1,
  kOnCurve = 2,
  kAttached = 6,
  kLineLink = 7,
  kCodeLine = 8,
  kTwoCircles = 9,
  kFixedPivot = 10,
  kCarriedPivot = 11
};

// The symbol record words of the ten placement words.
constexpr int kWordAt[10] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26};
constexpr int kX = 1, kAngle = 7;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// A record read from a drawing may name entities the drawing does not hold.
bool symbolExists(int n) {
  if (n < 1 || n > Drawing_Counts.highest(yv::kSymbolClass)) return false;
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}
bool followsNothing(const Motion_Entry& e) {
  switch (e.record.kind) {
    case kAttached:
    case kLineLink:
    case kCodeLine:
    case kTwoCircles:
    case kFixedPivot:
    case kCarriedPivot: return !symbolExists(e.record.follow);
    case kAlongLine: return !symbolExists(e.record.curve);
    default: return false;
  }
}

Placement_Words wordsOf(int symbol) {
  Load_Symbol(symbol);
  Placement_Words p;
  for (int i = 0; i < 10; ++i) p.w[i] = Current.symbol.rec.dbl(kWordAt[i]);
  return p;
}

void store(int symbol, const Placement_Words& p) {
  Load_Symbol(symbol);
  for (int i = 0; i < 10; ++i) Current.symbol.rec.setDbl(kWordAt[i], p.w[i]);
  Put_Symbol(symbol);
}

Vec3 insertion(const Placement_Words& p) { return {p.w[kX], p.w[kX + 1], p.w[kX + 2]}; }
void setInsertion(Placement_Words& p, const Vec3& v) {
  p.w[kX] = v.x;
  p.w[kX + 1] = v.y;
  p.w[kX + 2] = v.z;
}

// A point carried by a symbol: turned by its angles and moved to its
// insertion point, as the symbol's own plane transform does.
Vec3 carried(const Placement_Words& p, const double* local) {
  double m[16];
  Build_Transform_Matrix(1.0, 1.0, 1.0, p.w[kX], p.w[kX + 1], p.w[kX + 2], p.w[kAngle],
                         p.w[kAngle + 1], p.w[kAngle + 2], m);
  Vec3 v{local[0], local[1], local[2]};
  Transform_Point_4x4(m, v.x, v.y, v.z);
  return v;
}

void addChange(Placement_Words& p, const Placement_Words& change, std::initializer_list<int> at) {
  for (int i : at) p.w[i] += change.w[i];
}
void addAll(Placement_Words& p, const Placement_Words& change) {
  for (int i = 0; i < 10; ++i) p.w[i] += change.w[i];
}
constexpr std::initializer_list<int> kSizeAndPosition = {0, 1, 2, 3, 4, 5, 6};
constexpr std::initializer_list<int> kAllButPosition = {0, 4, 5, 6, 7, 8, 9};

void anglesOf(double dx, double dy, double dz, double* a) {
  Angles_From_Direction(dx, dy, dz, a[0], a[1], a[2]);
}
// Linkage members turn in the x-y plane.
void levelAngles(const Vec3& from, const Vec3& to, double* a) {
  anglesOf(to.x - from.x, to.y - from.y, 0.0, a);
}
void setAngles(Placement_Words& p, const double* a, const double* less) {
  for (int i = 0; i < 3; ++i) p.w[kAngle + i] = a[i] - (less ? less[i] : 0.0);
}

// Of the two cut points, the one nearer to `near` (the first at equal
// distances).
Vec3 nearer(double x1, double y1, double x2, double y2, const Vec3& near, double z) {
  const double d1 = Distance_2D(x1, y1, near.x, near.y), d2 = Distance_2D(x2, y2, near.x, near.y);
  return d2 < d1 ? Vec3{x2, y2, z} : Vec3{x1, y1, z};
}

// Kinds 7 and 8: the line (through A and B, or the record's) cut with the
// circle around P of radius |AB|; false when they do not meet.
bool linePivot(const Motion_Entry& e, const Vec3& a, const Vec3& b, const Vec3& p, Vec3& pivot) {
  double la = 0, lb = 0, lc = 0;
  if (e.record.kind == kLineLink) {
    Line_Equation_2D(a.x, a.y, b.x, b.y, la, lb, lc);
  } else {
    int error = 0;
    Direction_From_Code(e.record.code, la, lb, lc, error);
    if (error != 0) return false;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int status = -1;  // no message for a miss: the frame goes on
  Intersect_Line_Circle(p.x, p.y, Distance_2D(a.x, a.y, b.x, b.y), la, lb, lc, x1, y1, x2, y2,
                        status);
  if (status != 0) return false;
  pivot = nearer(x1, y1, x2, y2, b, p.z);
  return true;
}

// Kinds 7 to 10: carried by F at one end, turned about a pivot.
void applyLinkage(const Motion_Entry& e, Placement_Words s, const Placement_Words& change) {
  const Vec3 a = carried(s, e.record.t1), b = carried(s, e.record.t2);
  const Vec3 before = insertion(s);
  addAll(s, change);
  store(e.symbol, s);
  const Vec3 p = carried(wordsOf(e.record.follow), e.startOffset);
  double angles[3] = {}, initial[3] = {};
  Vec3 pivot;
  switch (e.record.kind) {
    case kLineLink:
    case kCodeLine:
      if (!linePivot(e, a, b, p, pivot)) return;  // no cut: no new angles, no move
      levelAngles(pivot, p, angles);
      if (e.record.kind == kCodeLine) {
        anglesOf(e.record.t1[0] - e.record.t2[0], e.record.t1[1] - e.record.t2[1], 0.0, initial);
        setAngles(s, angles, initial);
      } else {
        setAngles(s, angles, nullptr);
      }
      break;
    case kTwoCircles: {
      setInsertion(s, p);
      store(e.symbol, s);
      const Vec3 fixed{e.record.t2[0], e.record.t2[1], e.record.t2[2]};
      const double r1 = Distance_2D(before.x, before.y, a.x, a.y);
      const double r2 = Distance_2D(fixed.x, fixed.y, a.x, a.y);
      pivot = fixed;
      if (r1 >= 0.01 && r2 >= 0.01) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int failure = 0;
        Intersect_Circles(p.x, p.y, fixed.x, fixed.y, r1, r2, x1, y1, x2, y2, failure);
        if (failure != 0) return;  // keeps its new insertion point only
        pivot = nearer(x1, y1, x2, y2, a, p.z);
      }
      levelAngles(pivot, p, angles);
      if (r1 >= 0.01) {
        anglesOf(-e.record.t1[0], -e.record.t1[1], 0.0, initial);
        setAngles(s, angles, initial);
      } else {
        setAngles(s, angles, nullptr);
      }
      break;
    }
    default:  // kFixedPivot
      levelAngles({e.record.t2[0], e.record.t2[1], e.record.t2[2]}, p, angles);
      setAngles(s, angles, nullptr);
      break;
  }
  setInsertion(s, p);
  store(e.symbol, s);
}

void applyAttached(const Motion_Entry& e, Placement_Words s, const Placement_Words& change) {
  const int c = std::abs(e.record.code);
  if (c == 1)
    addChange(s, change, kSizeAndPosition);
  else if (c == 10)
    addChange(s, change, kAllButPosition);
  else
    addAll(s, change);
  store(e.symbol, s);
  setInsertion(s, carried(wordsOf(e.record.follow), e.startOffset));
  store(e.symbol, s);
}

void applyCarriedPivot(const Motion_Entry& e, Placement_Words s, const Placement_Words& change) {
  const Vec3 pivot = carried(wordsOf(e.record.follow), e.record.t1);
  addChange(s, change, kAllButPosition);
  double angles[3] = {};
  levelAngles(pivot, insertion(s), angles);
  setAngles(s, angles, nullptr);
  store(e.symbol, s);
}

// false when the curve has no point at the distance: the frame's remaining
// entries are skipped.
bool applyOnCurve(const Motion_Entry& e, Placement_Words s) {
  const double* t1 = e.record.t1;
  const double d = std::sqrt(t1[0] * t1[0] + t1[1] * t1[1] + t1[2] * t1[2]);
  double initial[3] = {};
  anglesOf(t1[0], t1[1], t1[2], initial);
  const Vec3 g = carried(s, t1), at = insertion(s);
  double guess[3] = {g.x, g.y, g.z};
  const double centre[3] = {at.x, at.y, at.z};
  int status = 0;
  Follow_Curve_Point(centre, d, e.record.curve, guess, status);
  if (status != 0) return false;
  double angles[3] = {};
  anglesOf(guess[0] - at.x, guess[1] - at.y, guess[2] - at.z, angles);
  setAngles(s, angles, initial);
  store(e.symbol, s);
  return true;
}

// Kind 1: the record's symbol drawn off screen in the special output area,
// its drawing placed along the line by the load hook.
void applyAlongLine(const Motion_Entry& e) {
  Placement_Words s = wordsOf(e.symbol);
  const Vec3 at = insertion(s);
  Motion_Hook.kind = kAlongLine;
  Motion_Hook.line = e.record.follow;
  Motion_Hook.curve = e.record.code;
  Motion_Hook.at[0] = at.x;
  Motion_Hook.at[1] = at.y;
  Motion_Hook.at[2] = at.z;
  Motion_Hook.curvesBefore = Drawing_Counts.highest(yv::kCurveClass);
  Output_Area_State.currentArea = 0;
  constexpr int kSpecialArea = 10, kDrawingWindow = 1;
  Select_Output_Area(kSpecialArea);
  const int offscreen = Display_State.offscreenDrawing;
  Display_State.offscreenDrawing = 1;
  int status = 0;
  Draw_Symbol_Entity(e.record.curve, 0, status);
  Display_State.offscreenDrawing = offscreen;
  Motion_Hook.kind = 0;
  Select_Output_Area(kDrawingWindow);
  s = wordsOf(e.symbol);
  setInsertion(s, at);
  store(e.symbol, s);
}

}  // namespace

void Attached_Movement(int follow, Placement_Words& change) {
  change = Placement_Words{};
  const Animation_Placements& a = Animation_Placement;
  for (int i = 0; i < a.count && i < kMaxAnimatedSymbols; ++i) {
    if (a.symbol[i] != follow || follow <= 0) continue;
    const Placement_Words now = wordsOf(follow);
    for (int k = 0; k < 10; ++k) change.w[k] = now.w[k] - a.previous[i].w[k];
    return;
  }
}

void Order_Motion_List() {
  Motion_List_State& m = Motion_List;
  const int n = std::min(m.count, kMaxAnimatedSymbols);
  if (n < 2) return;
  for (int pass = 0; pass < n; ++pass) {
    bool exchanged = false;
    for (int i = 0; i < n; ++i) {
      const int follows = m.entries[i].record.kind == kAlongLine ? 0 : m.entries[i].record.follow;
      if (follows <= 0) continue;
      for (int j = i + 1; j < n; ++j)
        if (m.entries[j].symbol == follows) {
          std::swap(m.entries[i], m.entries[j]);
          exchanged = true;
          break;
        }
    }
    if (!exchanged) return;
  }
}

void Apply_Motion_Records() {
  const Motion_List_State& m = Motion_List;
  for (int i = 0; i < m.count && i < kMaxAnimatedSymbols; ++i) {
    const Motion_Entry& e = m.entries[i];
    if (!symbolExists(e.symbol) || followsNothing(e)) continue;
    const Placement_Words s = wordsOf(e.symbol);
    Placement_Words change;
    if (e.record.kind != kAlongLine && e.record.kind != kOnCurve)
      Attached_Movement(e.record.follow, change);
    switch (e.record.kind) {
      case kAttached: applyAttached(e, s, change); break;
      case kLineLink:
      case kCodeLine:
      case kTwoCircles:
      case kFixedPivot: applyLinkage(e, s, change); break;
      case kCarriedPivot: applyCarriedPivot(e, s, change); break;
      case kOnCurve:
        if (!applyOnCurve(e, s)) return;
        break;
      case kAlongLine: applyAlongLine(e); break;
      default: break;  // other kinds move nothing
    }
  }
}

void Motion_Load_Hook() {
  if (Motion_Hook.kind != kAlongLine) return;
  int status = 0;
  Line_Transform_Setup(-Motion_Hook.line, Motion_Hook.curve + Motion_Hook.curvesBefore,
                       Motion_Hook.at[0], Motion_Hook.at[1], Motion_Hook.at[2], status);
}
