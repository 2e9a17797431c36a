#include "display/curve_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "database/extent_widening.h"
#include "database/point_operations.h"
#include "display/curve_draw_state.h"
#include "display/curve_plane_pairs.h"
#include "display/plane_points.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/point_transform.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "graphics/chord_run.h"
#include "graphics/line_patterns.h"
#include "graphics/styled_drawing.h"

using namespace yv;
using namespace yv::curve_state;
namespace pd = yv::path_division;

namespace {

constexpr double kOnTheLine = 1e-20;
constexpr double kDivisionSlack = 0.1;
constexpr double kChordEndSlack = 1e-9;
constexpr double kSameCrossing = 1e-9;

Curve_Draw_State_Record& st() { return Curve_Draw_State; }

struct Point {
  double x, y, z;
};

bool planeOn() { return transformPairOn(transform::kCurvePair) != 0; }

// Transformation 10 (Apply_Transform_10), applied here without the calls:
// it maps every chord end (inline with drawn, keep and widenExtents, for
// the kept chord's short path).
[[gnu::always_inline]] inline Point mapped(Point p) {
  if (planeOn()) transformPoint4x4(transformMatrix(10), p.x, p.y, p.z);
  return p;
}

// In the drawing with z 0 while the curve's plane is on.
[[gnu::always_inline]] inline Point drawn(Point p) {
  if (!planeOn()) return p;
  p.z = 0.0;
  return mapped(p);
}

double distance3(const double* a, const Point& b) {
  return std::sqrt((b.x - a[0]) * (b.x - a[0]) + (b.y - a[1]) * (b.y - a[1]) +
                   (b.z - a[2]) * (b.z - a[2]));
}

[[gnu::always_inline]] inline void keep(double* to, const Point& p) {
  to[0] = p.x;
  to[1] = p.y;
  to[2] = p.z;
}

// The point as the crossing tests take it: in the view while the instance-
// view flag is set, else in the curve's own coordinates.
Point crossingFrame(Point p) {
  if (st().instanceView != 0) {
    Instance_Transform_Point(p.x, p.y, p.z);
    View_Transform_Point(p.x, p.y, p.z);
  }
  return p;
}

double crossingValue(const Point& raw) {
  const Point p = crossingFrame(raw);
  if (st().intersection == kCircleCrossing)
    return std::hypot(p.x - st().centreX, p.y - st().centreY) - st().radius;
  return st().a * p.x + st().b * p.y + st().c;
}

// The pick position's view of a raw point.
void viewOf(Point p, double& u, double& v) {
  p = drawn(p);
  if (st().instanceView != 0) Instance_Transform_Point(p.x, p.y, p.z);
  View_Project_Point(p.x, p.y, p.z, u, v);
}

// Into the plane boundary: in the drawing, then in the plane's own frame.
void appendBoundary(Point p) {
  p = mapped(p);
  Apply_Transform_3(p.x, p.y, p.z);
  int status = 0;
  Append_Work_Point(st().boundaryCount, p.x, p.y, 0.0, status);
}

// The drawn points of the kept chords (x, y, z in turn), while a chord run
// is on (curveChordRunOn). The buffer only grows: a point is written in
// place with one room check, and the run is emptied by its count.
struct Kept_Chords {
  std::size_t used = 0;
  std::vector<double> xyz;
  // Whether the kept chords, drawn, would leave a move to their end nothing
  // to change (runEndLeavesMoveAsIs): -1 until a move asks, and again once
  // they are drawn. While chords are kept the output is handed nothing but
  // moves and draws (the generators draw them before anything else reaches
  // the pen or the device), so one answer holds for the whole run.
  int runEnd = -1;
  // Set while Curve_Draw_State.previous is the raw point of the last move or
  // kept chord of the run, drawn at lastDrawn, by which the extents have
  // been widened: a move to the same raw point draws there again.
  bool endsAtPrevious = false;
  double lastDrawn[3] = {};

  void drewAt(const Point& p) {
    endsAtPrevious = true;
    lastDrawn[0] = p.x;
    lastDrawn[1] = p.y;
    lastDrawn[2] = p.z;
  }

  // Room for n more values. The growing is out of line: the kept chord's
  // short path then needs no frame for it.
  void reserve(std::size_t n) {
    if (used + n > xyz.size()) grow(n);
  }
  [[gnu::noinline]] void grow(std::size_t n) { xyz.resize(2 * (used + n) + 3 * 64); }
  void add(double x, double y, double z) {
    reserve(3);
    double* at = xyz.data() + used;
    at[0] = x;
    at[1] = y;
    at[2] = z;
    used += 3;
  }
};
Kept_Chords keptRun;
Kept_Chords& keptChords() { return keptRun; }

void drawKeptChords() {
  Kept_Chords& k = keptChords();
  if (k.used == 0) return;
  Draw_Chords_To_3D(static_cast<int>(k.used / 3), k.xyz.data());
  k.used = 0;
  k.runEnd = -1;
}

bool keptRunEndLeavesMoveAsIs() {
  Kept_Chords& k = keptChords();
  if (k.runEnd < 0) k.runEnd = runEndLeavesMoveAsIs() ? 1 : 0;
  return k.runEnd != 0;
}

[[gnu::always_inline]] inline void widenExtents(const Point& p) {
  if (st().extentsOn != 0) widenExtents3D(st().extents.v, p.x, p.y, p.z);
}

bool entityOutput(const Point& p, int status) {
  Curve_Draw_State_Record& s = st();
  const double d = distance3(s.lastOutput, p);
  s.lastChord = d;
  const bool dxf = Dxf_Output_State.running != 0;
  if (d < s.tolerance && !(dxf && status != 0) && planeOn()) return true;  // merged on
  Point a{s.lastOutput[0], s.lastOutput[1], s.lastOutput[2]}, b = p;
  if (planeOn()) {
    a = mapped(a);
    b = mapped(b);
  }
  if (dxf) {
    Dxf_Out_3D_Segment(a.x, a.y, a.z, b.x, b.y, b.z, status);
    if (s.boundary != 0) appendBoundary(p);
  } else if (s.boundary != 0) {
    appendBoundary(p);
  } else {
    int line = 0, failed = 0;
    Add_Line_By_Coordinates(a.x, a.y, a.z, b.x, b.y, b.z, line, failed);
  }
  keep(s.lastOutput, p);
  return true;
}

bool pickHit(const Point& p) {
  const Curve_Draw_State_Record& s = st();
  const double w = 2.0 * Drawing_Scale_Common.displaySize;
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  viewOf({s.previous[0], s.previous[1], s.previous[2]}, u1, v1);
  viewOf(p, u2, v2);
  if (s.pickX < std::min(u1, u2) - w || s.pickX > std::max(u1, u2) + w ||
      s.pickY < std::min(v1, v2) - w || s.pickY > std::max(v1, v2) + w)
    return false;
  const double length = std::hypot(u2 - u1, v2 - v1);
  if (length < kOnTheLine) return std::hypot(s.pickX - u1, s.pickY - v1) < w;
  double a = 0, b = 0, c = 0, d = 0;
  Line_Equation_2D(u1, v1, u2, v2, a, b, c);
  Distance_Point_Line_2D(a, b, c, s.pickX, s.pickY, d);
  return std::fabs(d) < w;
}

void addCrossing(double x, double y) {
  Curve_Draw_State_Record& s = st();
  if (s.crossings > kMaxCrossings) return;
  s.crossX[s.crossings - 1] = x;
  s.crossY[s.crossings - 1] = y;
}

// The line's crossing of one chord: where the chord's ends change sides,
// or at a chord end on the line.
void lineCrossing(const Point& a, const Point& b, double v) {
  Curve_Draw_State_Record& s = st();
  if (!(v * s.previousValue < 0.0 || std::fabs(v) < kOnTheLine)) return;
  double x = b.x, y = b.y;
  int failed = 0;
  if (std::fabs(v) >= kOnTheLine) {
    double la = 0, lb = 0, lc = 0;
    Line_Equation_2D(a.x, a.y, b.x, b.y, la, lb, lc);
    Intersect_Lines_2D(s.a, s.b, s.c, la, lb, lc, x, y, failed, 0);
  }
  if (failed != 0) return;
  ++s.crossings;
  addCrossing(x, y);
}

// The circle's meetings with one chord. A chord whose ends lie on the same
// side may still pass through the circle, so every chord is met with it and
// only meetings on the chord itself count; a meeting at a chord end shared
// with the chord before counts once.
void circleCrossings(const Point& a, const Point& b) {
  Curve_Draw_State_Record& s = st();
  double la = 0, lb = 0, lc = 0;
  Line_Equation_2D(a.x, a.y, b.x, b.y, la, lb, lc);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int failed = -1;
  Intersect_Line_Circle(s.centreX, s.centreY, s.radius, la, lb, lc, x1, y1, x2, y2, failed);
  if (failed != 0) return;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t[2] = {0.0, 0.0};
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  const int meetings = x1 == x2 && y1 == y2 ? 1 : 2;
  for (int i = 0; i < meetings; ++i)
    t[i] = l2 > 0.0 ? ((px[i] - a.x) * dx + (py[i] - a.y) * dy) / l2 : 0.0;
  const int first = meetings == 2 && t[1] < t[0] ? 1 : 0;
  for (int k = 0; k < meetings; ++k) {
    const int i = (first + k) % meetings;
    if (t[i] < -kChordEndSlack || t[i] > 1.0 + kChordEndSlack) continue;
    const int last = s.crossings - 1;
    if (last >= 0 && std::hypot(px[i] - s.crossX[last], py[i] - s.crossY[last]) < kSameCrossing)
      continue;
    if (s.crossings >= kMaxCrossings) return;
    ++s.crossings;
    addCrossing(px[i], py[i]);
  }
}

// One chord's crossings; false when more than ten were counted, so that
// the point is measured instead.
bool crossing(const Point& raw) {
  Curve_Draw_State_Record& s = st();
  const double v = crossingValue(raw);
  if (s.crossings <= kMaxCrossings) {
    const Point a = crossingFrame({s.previous[0], s.previous[1], s.previous[2]});
    const Point b = crossingFrame(raw);
    if (s.intersection == kCircleCrossing)
      circleCrossings(a, b);
    else
      lineCrossing(a, b, v);
  }
  s.previousValue = v;
  return s.crossings <= kMaxCrossings;
}

int divisionIndex(double length) {
  const Curve_Path_Division_Record& d = Curve_Path_Division;
  const int n = d.entries;
  if (n < 2 || d.total <= 0.0) return 1;
  if (d.mode == pd::kGrowing || d.mode == pd::kShrinking) {
    const double unit = d.total / ((n - 1) * n / 2.0);
    const int r = static_cast<int>(length / unit + kDivisionSlack) + 1;
    int sum = 0;
    for (int k = 1; k <= n; ++k) {
      sum += d.mode == pd::kGrowing ? k : n - k;
      if (sum >= r) return k;
    }
    return n;
  }
  const double unit = d.total / (n - 1);
  return std::min(static_cast<int>(length / unit + kDivisionSlack) + 1, n);
}

double divisionDistance(int e) {
  const Curve_Path_Division_Record& d = Curve_Path_Division;
  const int n = d.entries;
  switch (d.mode) {
    case pd::kGrowing: return (e - 1) * e / 2.0 * (d.total / ((n - 1) * n / 2.0));
    case pd::kShrinking:
      return d.total - (n - e + 1) * (n - e) / 2.0 * (d.total / ((n - 1) * n / 2.0));
    default: return (e - 1) * (d.total / (n - 1));
  }
}

void setEntry(int e, const Point& p) {
  Curve_Path_Division_Record& d = Curve_Path_Division;
  if (e < 1 || e > pd::kEntries || d.list < 1 || d.list > pd::kLists) return;
  d.x[d.list][e] = p.x;
  d.y[d.list][e] = p.y;
  d.z[d.list][e] = p.z;
  d.set[d.list][e] = 1;
}

void divide(const Point& raw, double before) {
  Curve_Path_Division_Record& d = Curve_Path_Division;
  const int index = std::min(divisionIndex(st().length), pd::kEntries);
  if (index <= d.lastFilled) return;
  if (d.mode == pd::kAtPoint) {
    setEntry(index, mapped(raw));
  } else if (d.entries >= 2) {
    const Point a = drawn({st().previous[0], st().previous[1], st().previous[2]});
    const Point b = drawn(raw);
    double dx = 0, dy = 0, dz = 0, l = 0;
    Direction_And_Length_3D(a.x, a.y, a.z, b.x, b.y, b.z, dx, dy, dz, l);
    const double unit = d.total / (d.entries - 1);
    for (int e = d.lastFilled + 1; e <= index; ++e) {
      const double along = divisionDistance(e) - before;
      if (along < -kDivisionSlack * unit) continue;
      setEntry(e, {a.x + along * dx, a.y + along * dy, a.z + along * dz});
    }
  }
  d.lastFilled = index;
}

// True while a Curve_Piece_Run lets the pieces' kept chords join.
bool piecesJoin = false;

// True when a move to the drawn point p continues the kept chords: they end
// there and, drawn now, would leave the move nothing to change.
bool continuesKeptChords(const Point& p) {
  const Kept_Chords& k = keptChords();
  if (k.used == 0 || curvePiecesApart()) return false;
  const double* last = k.xyz.data() + k.used - 3;
  return last[0] == p.x && last[1] == p.y && keptRunEndLeavesMoveAsIs();
}

}  // namespace

YV_ENGINE_RESET_HOOK([] {
  yv::curveOutputObserver() = nullptr;
  curveChordRunOn() = false;
  keptChords().used = 0;
  keptChords().runEnd = -1;
  keptChords().endsAtPrevious = false;
  piecesJoin = false;
  curvePiecesApart() = false;
});

// A run's extents are the curve's: what an earlier curve drew at widened
// other extents.
yv::Curve_Chord_Run::Curve_Chord_Run(bool on) : kept_(on && !curveChordRunOn()) {
  if (!kept_) return;
  curveChordRunOn() = true;
  keptChords().endsAtPrevious = false;
}

yv::Curve_Chord_Run::~Curve_Chord_Run() {
  if (!kept_) return;
  drawKeptChords();
  curveChordRunOn() = false;
  keptChords().endsAtPrevious = false;
}

void yv::endCurvePiece() {
  if (!piecesJoin || curvePiecesApart()) drawKeptChords();
}

yv::Curve_Piece_Run::Curve_Piece_Run() : joins_(!piecesJoin) { piecesJoin = true; }

yv::Curve_Piece_Run::~Curve_Piece_Run() {
  if (!joins_) return;
  drawKeptChords();
  piecesJoin = false;
}

void yv::flushCurvePieces() { drawKeptChords(); }

namespace {

// True when a later move to raw, with a kept chord drawn straight after it,
// would change nothing the chord does not set again. The move goes to the
// point the run last drew at (raw is the same point, up to the signs of
// zeros, so its drawn point is lastDrawn, a number in each part checked
// here): the extents are widened by it already, and the move either
// continues the kept chords or, with none kept, leaves the pen as it is.
bool moveChangesNothing(const Point& raw) {
  const Kept_Chords& k = keptChords();
  const double* previous = st().previous;
  if (!k.endsAtPrevious || !curveDrawsKeepChords() || raw.x != previous[0] ||
      raw.y != previous[1] || raw.z != previous[2])
    return false;
  const double* d = k.lastDrawn;
  if (!(d[0] == d[0] && d[1] == d[1] && d[2] == d[2])) return false;
  if (k.used != 0) return !curvePiecesApart() && keptRunEndLeavesMoveAsIs();
  return moveLeavesPenAsIs(d[0], d[1]);
}

}  // namespace

bool yv::curveMoveJoinsKeptChords(double x, double y, double z) {
  return moveChangesNothing({x, y, z});
}

void Curve_Move_To(int mode, double x, double y, double z) {
  if (Curve_Output_Observer o = curveOutputObserver()) o('m', x, y, z);
  Curve_Draw_State_Record& s = st();
  const Point raw{x, y, z};
  // The drawing state is the same before and after the kept chords are
  // drawn, and so is the drawn point.
  const bool draws = curveOutputDraws();
  const Point p = draws ? drawn(raw) : raw;
  const bool continues = draws && curveChordRunOn() && continuesKeptChords(p);
  if (!continues) drawKeptChords();
  keep(s.previous, raw);
  Curve_Path_Division_Record& d = Curve_Path_Division;
  if (d.on != 0 && mode == 1 && d.lastFilled <= 1) {
    d.lastFilled = 1;
    setEntry(1, mapped(raw));
  }
  if (s.intersection != kNoCrossing) s.previousValue = crossingValue(raw);
  if (mode == 1) keep(s.lastOutput, raw);
  Kept_Chords& k = keptChords();
  k.endsAtPrevious = false;
  if (draws) {
    // The smooth pieces start with a move to where the last one ended.
    if (!continues && (!curveChordRunOn() || !moveLeavesPenAsIs(p.x, p.y)))
      Move_To_3D(p.x, p.y, p.z);
    widenExtents(p);
    k.drewAt(p);
  }
  if (s.boundary != 0 && s.entityOutput == 0) appendBoundary(raw);
}

namespace {

// Every draw but a kept chord of a solid curve on the screen. Kept out of
// Curve_Draw_To so that the kept chord's short path does not set up this
// one's frame.
[[gnu::noinline]] void drawOtherwise(const Point& raw, int status) {
  Curve_Draw_State_Record& s = st();
  drawKeptChords();
  keptChords().endsAtPrevious = false;
  if (s.entityOutput != 0) {
    entityOutput(raw, status);
    keep(s.previous, raw);
    return;
  }
  if (s.pick != 0) {
    if (s.found != 0) return;
    if (pickHit(raw)) {
      s.found = 1;
      return;
    }
    keep(s.previous, raw);
    return;
  }
  if (s.draw == kMeasure) {
    const bool measured = s.intersection == kNoCrossing || !crossing(raw);
    if (measured) {
      const double before = s.length;
      s.length += distance3(s.previous, raw);
      if (Curve_Path_Division.on != 0) divide(raw, before);
    }
    keep(s.previous, raw);
    return;
  }
  keep(s.previous, raw);
  if (s.boundary != 0) {
    appendBoundary(raw);
    return;
  }
  const Point p = drawn(raw);
  if (s.penDown != 0)
    Draw_To_3D(p.x, p.y, p.z);
  else if (s.colourCode != 0)
    Advance_Pattern_Phase(p.x, p.y, p.z);
  widenExtents(p);
}

}  // namespace

namespace {

// A kept chord end (the path of every chord end of a solid curve on the
// screen): previous takes the raw point, the kept chords and the extents
// the drawn one.
[[gnu::always_inline]] inline void keepChord(const Point& raw) {
  keep(st().previous, raw);
  const Point p = drawn(raw);
  Kept_Chords& k = keptChords();
  k.add(p.x, p.y, p.z);
  widenExtents(p);
  k.drewAt(p);
}

}  // namespace

void Curve_Draw_To(double x, double y, double z, int status) {
  if (Curve_Output_Observer o = curveOutputObserver()) o('d', x, y, z);
  if (!curveKeepsChords()) {
    drawOtherwise({x, y, z}, status);
    return;
  }
  keepChord({x, y, z});
}

namespace {

// How a run's points are drawn: as they are, mapped out of the plane, or
// moved out of a plane whose frame only moves (all at one z then).
struct As_They_Are {
  static constexpr bool kOneZ = false;
  Coordinate_Pair xy(const double* p) const { return Coordinate_Pair{p[0], p[1]}; }
  double z(const double* p) const { return p[2]; }
};
struct Mapped_Out {
  static constexpr bool kOneZ = false;
  Plane_Point_Map map;
  Coordinate_Pair xy(const double* p) const { return map.xy(p[0], p[1]); }
  double z(const double* p) const { return map.z(p[0], p[1]); }
};
struct Moved_Out {
  static constexpr bool kOneZ = true;
  Plane_Point_Shift shift;
  Coordinate_Pair xy(const double* p) { return shift.xy(Coordinate_Pair{p[0], p[1]}); }
  double z(const double*) const { return shift.z(); }
};

// keepChord point by point for a run of at least one point: each point
// drawn into out and the extents widened by it, x and y worked on together
// (Extents_Pairs).
template <bool kExtents, typename Draw>
void keepRun(int count, const double* xyz, double* out, double* block, Draw& draw) {
  Extents_Pairs extents(block);
  for (const double* p = xyz; p < xyz + 3 * count; p += 3, out += 3) {
    const Coordinate_Pair xy = draw.xy(p);
    const double z = draw.z(p);
    out[0] = xy[0];
    out[1] = xy[1];
    out[2] = z;
    if constexpr (kExtents && !Draw::kOneZ) extents.widen(xy, z);
    if constexpr (kExtents && Draw::kOneZ) extents.widenXy(xy);
  }
  if constexpr (kExtents && Draw::kOneZ) extents.widenZ(draw.z(xyz));
  if constexpr (kExtents) extents.store(block);
}

// keepRun out of the curve's plane. In a frame that only moves the points
// are moved (Plane_Point_Shift); when one was not two numbers, they are all
// mapped again from the extents as they were.
template <bool kExtents>
void keepPlaneRun(int count, const double* xyz, double* out, double* block) {
  const double* m = transformMatrix(10);
  if (Plane_Point_Shift::fits(m)) {
    double kept[6];
    if constexpr (kExtents) std::copy(block, block + 6, kept);
    Moved_Out moved{Plane_Point_Shift(m)};
    keepRun<kExtents>(count, xyz, out, block, moved);
    if (moved.shift.allNumbers()) return;
    if constexpr (kExtents) std::copy(kept, kept + 6, block);
  }
  Mapped_Out mapped{Plane_Point_Map(m)};
  keepRun<kExtents>(count, xyz, out, block, mapped);
}

}  // namespace

void Curve_Draw_Run(int count, const double* xyz, int status) {
  if (count <= 0) return;
  // A kept chord changes none of what curveKeepsChords asks, so it is asked
  // once.
  if (!curveDrawsKeepChords()) {
    for (const double* p = xyz; p < xyz + 3 * count; p += 3)
      Curve_Draw_To(p[0], p[1], p[2], status);
    return;
  }
  Curve_Draw_State_Record& s = st();
  Kept_Chords& kept = keptChords();
  const std::size_t values = 3 * static_cast<std::size_t>(count);
  kept.reserve(values);
  double* const out = kept.xyz.data() + kept.used;
  const double* const end = xyz + values;
  const bool plane = planeOn();
  if (s.extentsOn == 0) {
    if (plane)
      keepPlaneRun<false>(count, xyz, out, s.extents.v);
    else
      std::copy(xyz, end, out);
  } else if (plane) {
    keepPlaneRun<true>(count, xyz, out, s.extents.v);
  } else {
    As_They_Are same;
    keepRun<true>(count, xyz, out, s.extents.v, same);
  }
  std::copy(end - 3, end, s.previous);
  kept.used += values;
  const double* last = out + values - 3;
  kept.drewAt({last[0], last[1], last[2]});
}

bool yv::keepJoinedChord(const double* from, const double* to) {
  if (!moveChangesNothing({from[0], from[1], from[2]})) return false;
  keepChord({to[0], to[1], to[2]});
  endCurvePiece();
  return true;
}

// Each piece's end draws nothing while the pieces join. After the first
// chord the move from the last point kept joins as moveChangesNothing
// finds: the kept chords and the pen stand as it found them at `from`, the
// move goes to the output's previous point, and chords are kept; what is
// left to ask is whether the point and its drawn point are numbers and the
// kept chords' end leaves a move as it is.
int yv::keepJoinedChords(const double* from, const double* const* to, int count) {
  if (count <= 0 || !piecesJoin || curvePiecesApart() ||
      !moveChangesNothing({from[0], from[1], from[2]}))
    return 0;
  Kept_Chords& k = keptChords();
  k.reserve(3 * static_cast<std::size_t>(count));
  double* out = k.xyz.data() + k.used;
  const bool plane = planeOn();
  const bool extentsOn = st().extentsOn != 0;
  const Plane_Point_Map map(transformMatrix(10));
  Extents_Pairs extents(st().extents.v);
  int kept = 0;
  for (; kept < count; ++kept, out += 3) {
    if (kept == 1 && !keptRunEndLeavesMoveAsIs()) break;
    const double* r = to[kept];
    if (kept > 0) {
      const double* q = to[kept - 1];
      if (!(q[0] == q[0] && q[1] == q[1] && q[2] == q[2] && out[-3] == out[-3] &&
            out[-2] == out[-2] && out[-1] == out[-1]))
        break;
    }
    Coordinate_Pair xy = {r[0], r[1]};
    double z = r[2];
    if (plane) {
      xy = map.xy(r[0], r[1]);
      z = map.z(r[0], r[1]);
    }
    out[0] = xy[0];
    out[1] = xy[1];
    out[2] = z;
    if (extentsOn) extents.widen(xy, z);
    k.used += 3;
  }
  if (kept == 0) return 0;
  const double* last = to[kept - 1];
  keep(st().previous, {last[0], last[1], last[2]});
  if (extentsOn) extents.store(st().extents.v);
  k.drewAt({out[-3], out[-2], out[-1]});
  return kept;
}
