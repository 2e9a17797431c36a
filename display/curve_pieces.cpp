// Chord generation of polylines with arc pieces and of smooth curves.
#include "display/curve_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "commands/circle_storing.h"
#include "console/prompt_line.h"
#include "database/point_operations.h"
#include "display/curve_draw_state.h"
#include "display/curve_output.h"
#include "display/curve_plane_pairs.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/transform_stack.h"
#include "geometry/point_transform.h"
#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "geometry/direction_length.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/interrupt_polling.h"
#include "graphics/view_window.h"
#include "output/print_view.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::curve_rows;
using namespace yv::curve_pieces;

namespace {

constexpr double kSweepSlack = 1e-6;
constexpr double kFlatZ = 0.0001;
constexpr double kNoLength = 1e-20;
constexpr double kRightAngleCosine = 1e-8;
constexpr double kSmallGrowth = 0.001;
constexpr int kPollEvery = 8;

Curve_Draw_State_Record& st() { return Curve_Draw_State; }
const double* rowOf(int r) { return Curve_Point_Coords.row(r); }
bool isPointRow(int r) { return !isMarker(rowOf(r)[0]); }
bool printing() { return Print_View_Common.printerOutput != 0; }
bool dxfPolylines() { return Dxf_Output_State.running != 0 && st().dxfPolylines != 0; }

// The next point row after r up to last (0 when none); breaks counts the
// break rows passed.
int nextPointRow(int r, int last, int* breaks = nullptr) {
  for (int k = r + 1; k <= last; ++k) {
    if (isPointRow(k)) return k;
    if (breaks != nullptr && !isArcMarker(rowOf(k)[0])) ++*breaks;
  }
  return 0;
}

// The length of chord (x, y). The turns are taken row after row, so the
// chord after one turn is the chord before the next: the last length is
// kept with its chord and given again for the same numbers.
double chordLength(double x, double y) {
  static double lastX = std::numeric_limits<double>::quiet_NaN(), lastY = lastX, length = 0.0;
  if (x != lastX || y != lastY) {
    lastX = x;
    lastY = y;
    length = std::hypot(x, y);
  }
  return length;
}

// The chord from row i to row j, with its length.
struct Chord {
  double x, y, length;
};
[[gnu::always_inline]] inline Chord chordBetween(int i, int j) {
  const double* a = rowOf(i);
  const double* b = rowOf(j);
  const double x = b[0] - a[0], y = b[1] - a[1];
  return {x, y, chordLength(x, y)};
}

// cos and sin of the turn from chord u to chord v; false when a chord has
// no length.
bool turnBetween(const Chord& u, const Chord& v, double& cosine, double& sine) {
  if (u.length < kNoLength || v.length < kNoLength) return false;
  cosine = (u.x * v.x + u.y * v.y) / (u.length * v.length);
  sine = (u.x * v.y - u.y * v.x) / (u.length * v.length);
  return true;
}

// The turn at the point row after k, as Half_Turn_Slope and Full_Turn_Slope
// take it; false when there is no turn to take (an end, or no length).
// Inline: the smooth pass takes a turn for every piece.
[[gnu::always_inline]] inline bool turnAfter(int& k, double& cosine, double& sine) {
  const int j = nextPointRow(k, st().rows);
  if (j == 0) return false;
  const int i = k;
  k = j;
  const int next = nextPointRow(j, st().rows);
  if (next == 0 || !isPointRow(i)) return false;
  // In this order: the chord in is the last one out, its length kept.
  const Chord in = chordBetween(i, j);
  const Chord out = chordBetween(j, next);
  return turnBetween(in, out, cosine, sine);
}

// tan(d / 2) of the turn d from its cosine and sine, or kReversal for a
// turn back.
double halfTurnSlope(double cosine, double sine) {
  return 1.0 + cosine < kRightAngleCosine ? kReversal : sine / (1.0 + cosine);
}

// Half_Turn_Slope's slope at the point row after k (k left as it is).
[[gnu::always_inline]] inline double halfTurnAfter(int k) {
  double cosine = 1.0, sine = 0.0;
  return turnAfter(k, cosine, sine) ? halfTurnSlope(cosine, sine) : 0.0;
}

// Where a row lies against the view's window: -1, 0 or 1 in x and y.
struct Window_Place {
  int x = 0, y = 0;
  bool inside() const { return x == 0 && y == 0; }
  bool beyondSameEdge(const Window_Place& o) const { return x == o.x && y == o.y; }
};

int side(double v, double low, double high) { return v < low ? -1 : (v > high ? 1 : 0); }

Window_Place placeOf(int r) {
  double x = rowOf(r)[0], y = rowOf(r)[1], z = rowOf(r)[2];
  if (transformPairOn(transform::kCurvePair) != 0) {
    z = 0.0;
    // Apply_Transform_10 inline, its pair known to be on: called per row.
    transformPoint4x4(transformMatrix(10), x, y, z);
  }
  // A plain view projects a point onto itself.
  double u = x, v = y;
  if (viewIs3D()) View_Project_Point(x, y, z, u, v);
  const View_Window_Record& w = View_Window_State;
  return {side(u, w.worldXMin, w.worldXMax), side(v, w.worldYMin, w.worldYMax)};
}

// True when every point row up to count lies inside the window of a 2D
// view, as placeOf places it: culling then skips no piece. The rows are
// mapped out of the plane with placeOf's arithmetic, x and y together, and
// their lowest and highest places compared with the window's edges (a row
// not a number, which placeOf places inside, widens neither).
bool rowsInsideWindow(int count) {
  const View_Window_Record& w = View_Window_State;
  const bool plane = transformPairOn(transform::kCurvePair) != 0;
  const Plane_Point_Map map(transformMatrix(10));
  constexpr double kNone = std::numeric_limits<double>::infinity();
  Coordinate_Pair lowest = {kNone, kNone}, highest = {-kNone, -kNone};
  for (int r = 1; r <= count; ++r) {
    const double* p = rowOf(r);
    if (isMarker(p[0])) continue;
    const Coordinate_Pair xy = plane ? map.xy(p[0], p[1]) : Coordinate_Pair{p[0], p[1]};
    lowest = xy < lowest ? xy : lowest;
    highest = highest < xy ? xy : highest;
  }
  return !(lowest[0] < w.worldXMin || lowest[1] < w.worldYMin || highest[0] > w.worldXMax ||
           highest[1] > w.worldYMax);
}

void drawRow(int r, int status = 0) {
  const double* p = rowOf(r);
  Curve_Draw_To(p[0], p[1], p[2], status);
}

void flipPen() { st().penDown = st().penDown != 0 ? 0 : 1; }

// The chord tolerance of arc pieces.
double arcTolerance() {
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  if (Reference_Symbol_State.expanding != 0) return d.sizeFactor * d.baseScale;
  const double scale =
      Display_State.recording != 0 ? d.drawingScale : std::min(d.baseScale, d.drawingScale);
  double u = d.sizeFactor * scale / st().instanceScale;
  const bool fine = d.fastDraw != 0 || printing() || st().draw == curve_state::kMeasure ||
                    Display_State.recording;
  return fine ? u / 2.0 : u * 2.0;
}

int arcChords(double sweep, double radius) {
  const double u = arcTolerance();
  const int q0 = u > 0.0 ? static_cast<int>(std::min(std::fabs(sweep) * radius / u, 1e6)) + 1 : 3;
  const int degrees = static_cast<int>(std::fabs(sweep) * 180.0 / kPi);
  int n = 0;
  if (Curve_Path_Collection.next > 0) {
    n = static_cast<int>(degrees / 360.0 * Curve_Path_Collection.segmentsPerTurn + 0.5);
  } else if (Drawing_Scale_Common.fastDraw != 0 || printing()) {
    n = std::min(q0, degrees);
  } else {
    n = std::min(q0, degrees / 5);
  }
  n = std::max(n, kFewestArcChords);
  if (st().dxfFineArcs != 0) n *= 4;
  if (Curve_Path_Collection.subdivision > 0 && Curve_Path_Division.on == 0 &&
      Curve_Path_Collection.next == 0)
    n = Curve_Path_Collection.subdivision;
  return n;
}

void collectPathPoint(double x, double y, double z, double w) {
  Curve_Path_Collection_Record& c = Curve_Path_Collection;
  if (c.next < 1 || c.next > path_collection::kEntries) return;
  double* e = &c.xyzw[4 * static_cast<std::size_t>(c.next)];
  e[0] = x;
  e[1] = y;
  e[2] = z;
  e[3] = w;
  ++c.next;
}

bool arcAsEntity(const double* s, const double* c, const double* e) {
  const Curve_Draw_State_Record& d = st();
  if (d.entityOutput == 0 || d.boundary != 0 || d.dxfFineArcs != 0) return false;
  double p[3][3] = {{s[0], s[1], s[2]}, {c[0], c[1], c[2]}, {e[0], e[1], e[2]}};
  for (auto& q : p) Apply_Transform_10(q[0], q[1], q[2]);
  for (const auto& q : p)
    if (std::fabs(q[2]) >= kFlatZ) return false;
  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) Store_Point(p[i][0], p[i][1], p[i][2], numbers[i], 0.0);
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(numbers[1], numbers[0], numbers[2], 0, 0, segments, 0, circle, 1);
  st().lastOutput[0] = e[0];
  st().lastOutput[1] = e[1];
  st().lastOutput[2] = e[2];
  return true;
}

// A slope found only when a piece needs it: halfTurnAfter(row), which the
// rows alone decide, until then. A piece that joins the kept chords with
// its chord alone draws the same for any slopes.
class Slope {
 public:
  static Slope of(double value) { return Slope(0, value); }
  static Slope after(int row) { return Slope(row, 0.0); }
  double value() {
    if (row_ != 0) {
      value_ = halfTurnAfter(row_);
      row_ = 0;
    }
    return value_;
  }

 private:
  Slope(int row, double value) : row_(row), value_(value) {}
  int row_;  // 0 once the value is known
  double value_;
};

// The steps of a smooth piece whose chord is that long.
int pieceSteps(double length) {
  const double step = st().step;
  int m = step > 0.0 ? static_cast<int>(std::min(length / step, 1e6)) : 0;
  if (st().stepMode == curve_state::kCoarse) m = std::min(m, kCoarseChords);
  return m;
}

// True when the piece from row k to row j has a length and at most one
// step: Draw_Smooth_Piece draws it as its chord.
bool oneStepChord(int k, int j) {
  const double* p = rowOf(k);
  const double* q = rowOf(j);
  const double length = unitDirectionLength2D(q[0] - p[0], q[1] - p[1]);
  return length >= kNoLength && pieceSteps(length) <= 1;
}

// The piece from row k to row j drawn as Draw_Smooth_Piece draws a piece of
// at most one step, when its move would join the kept chords: its chord to
// row j, whatever its slopes (a steep piece draws it with no move). False,
// with nothing drawn, for any other piece.
bool joinedChord(int k, int j) { return oneStepChord(k, j) && keepJoinedChord(rowOf(k), rowOf(j)); }

// The smooth curves' pass: rows first .. last in the loop, then the last
// piece; the slopes and the pen as the kind gives them.
struct Smooth_Pass {
  Smooth_Pass(int c, int k, int noCull, int& s) : count(c), kind(k), noCulling(noCull), status(s) {}
  int count, kind, noCulling;
  int& status;
  Slope previousEnd = Slope::of(0.0);  // the end slope of the last piece
  bool culling = false;
  Window_Place kept;
  // The user may stop the pass, which polls the input every few pieces: the
  // output's modes stay as they are between the polls.
  bool polling = false;
  void findPolling() { polling = st().interruptible != 0 && curveOutputDraws(); }

  bool startSlope() {
    int k = 1;
    double slope = 0.0;
    if (kind != 0) {
      Half_Turn_Slope(k, slope);
      previousEnd = Slope::of(slope);
      return true;
    }
    int failed = 0;
    Full_Turn_Slope(k, slope, failed);
    previousEnd = Slope::of(slope);
    if (failed == 0) return true;
    Prompt_Message(kRightAngleAtStart);
    return false;
  }

  // True when the piece to row j lies beyond one edge of the window with
  // the kept point: it is skipped.
  bool skipped(int j) {
    if (!culling) return false;
    const Window_Place here = placeOf(j);
    if (!here.inside() && !kept.inside() && here.beyondSameEdge(kept)) return true;
    kept = here;
    return false;
  }

  // True when the piece was kept as a joined chord.
  bool piece(int k, int j, Slope b) {
    bool joined = false;
    if (!skipped(j)) {
      joined = joinedChord(k, j);
      if (!joined) Draw_Smooth_Piece(k, j, -previousEnd.value(), b.value());
    }
    previousEnd = b;
    return joined;
  }

  // True when the pass polls the input before the piece of this step.
  bool pollsAt(int steps) const { return polling && steps % kPollEvery == kPollEvery - 1; }

  // The pieces from row k on after a joined chord, while each is a chord
  // of one step with no break before it, up to the next poll or row last:
  // kept together, as the loop of run() keeps them one by one (culling
  // off). Gives the row reached, steps the step of the last piece kept.
  int joinPieces(int k, int last, int& steps) {
    int rows[kPollEvery];
    const double* ends[kPollEvery];
    int n = 0;
    for (int at = k; n < kPollEvery && at <= last && !pollsAt(steps + n + 1); ++n) {
      int breaks = 0;
      const int j = nextPointRow(at, count, &breaks);
      if (j == 0 || breaks > 0 || !oneStepChord(at, j)) break;
      rows[n] = j;
      ends[n] = rowOf(j);
      at = j;
    }
    const int kept = keepJoinedChords(rowOf(k), ends, n);
    if (kept == 0) return k;
    previousEnd = Slope::after(kept == 1 ? k : rows[kept - 2]);
    steps += kept;
    return rows[kept - 1];
  }

  void run() {
    if (!startSlope()) return;
    // The pieces' chords join while each starts where the last one ended.
    const Curve_Piece_Run pieces;
    const bool negative = kind < 0;
    int first = negative ? 1 : 2;
    const int last = negative ? count - 2 : count - 3;
    // A curve that starts at a break starts with the pen up.
    st().penDown = isPointRow(first) ? 1 : 0;
    while (first <= last && !isPointRow(first)) ++first;
    if (first > last + 1) return;
    const double* p = rowOf(first);
    Curve_Move_To(1, p[0], p[1], p[2]);
    culling = noCulling == 0 && st().cullingOff == 0 && Draw_Switches.noCulling == 0 &&
              !printing() && Refsym_Level() == 0 && st().draw != curve_state::kMeasure;
    // Rows all inside the window of a 2D view: no piece is skipped.
    if (culling && !viewIs3D() && rowsInsideWindow(count)) culling = false;
    if (culling) kept = placeOf(first);
    int k = first;
    findPolling();
    for (int steps = 0; k <= last; ++steps) {
      if (pollsAt(steps)) {
        flushCurvePieces();
        int word = 0;
        Check_Interrupt(word);
        if (word != 0) {
          status = 1;
          return;
        }
        findPolling();
      }
      int breaks = 0;
      const int j = nextPointRow(k, count, &breaks);
      if (j == 0) return;
      if (breaks > 0) flushCurvePieces();
      for (int i = 0; i < breaks; ++i) flipPen();
      if (breaks > 0) flush_polyline();
      const bool joined = piece(k, j, Slope::after(k));
      k = j;
      if (joined && !culling) k = joinPieces(k, last, steps);
    }
    lastPiece(k);
  }

  void lastPiece(int k) {
    if (k < 1 || k > count || !isPointRow(k)) return;
    int breaks = 0;
    const int j = nextPointRow(k, count, &breaks);
    if (j == 0 || breaks > 0) return;  // the curve ends at a break
    Slope b = previousEnd;
    if (kind == 1) {
      b = Slope::after(k);
    } else if (kind == 0) {
      int at = k, failed = 0;
      double slope = 0.0;
      Full_Turn_Slope(at, slope, failed);
      if (failed != 0) {
        flushCurvePieces();
        Prompt_Message(kRightAngleAtEnd);
        return;
      }
      b = Slope::of(slope);
    }
    piece(k, j, b);
    finalChord(j);
  }

  // Entity output ends exactly at the last row.
  void finalChord(int j) {
    Curve_Draw_State_Record& d = st();
    if (d.entityOutput == 0) return;
    const double* p = rowOf(j);
    if (d.lastOutput[0] == p[0] && d.lastOutput[1] == p[1]) return;
    const double kept = d.tolerance;
    d.tolerance = 0.0;
    drawRow(j);
    d.tolerance = kept;
  }
};

void drawPolyline(int count, int& status) {
  Curve_Draw_State_Record& d = st();
  d.penDown = 0;
  int dxfFirst = dxfPolylines() ? 1 : 0;
  bool firstMove = true, togglePending = false;
  const bool collecting = Curve_Path_Collection.next > 0;
  for (int k = 1; k <= count; ++k) {
    const double* p = rowOf(k);
    if (isArcMarker(p[0])) {
      if (k >= 2 && k + 2 <= count) {
        const double* s = rowOf(k - 1);
        const double* c = rowOf(k + 1);
        const double* e = rowOf(k + 2);
        Draw_Arc_Piece(s[0], s[1], s[2], c[0], c[1], c[2], e[0], e[1], e[2], status,
                       isLargeArcMarker(p[0]) ? 1 : 0);
      }
      k += 2;
      continue;
    }
    if (isMarker(p[0])) {
      togglePending = !togglePending;
      continue;
    }
    if (collecting) {
      double x = p[0], y = p[1], z = p[2];
      Apply_Transform_10(x, y, z);
      collectPathPoint(x, y, z, 1.0);
    } else if (d.penDown != 0) {
      Curve_Draw_To(p[0], p[1], p[2], dxfFirst);
      dxfFirst = 0;
    } else {
      Curve_Move_To(firstMove ? 1 : 2, p[0], p[1], p[2]);
      if (firstMove) d.penDown = 1;
      firstMove = false;
    }
    if (togglePending) {
      flipPen();
      togglePending = false;
    }
  }
}

}  // namespace

void Draw_Curve_Pieces(int count, int kind, int& status, int noCulling) {
  status = 0;
  st().rows = count;
  if (kind == 6 || kind == 7) {
    if (count >= 2) drawPolyline(count, status);
    return;
  }
  if ((kind <= 1) && count >= 3) {
    Smooth_Pass pass(count, kind, noCulling, status);
    pass.run();
  }
}

void Draw_Arc_Piece(double sx, double sy, double sz, double cx, double cy, double cz, double ex,
                    double ey, double ez, int& status, int otherWay) {
  status = 0;
  double s[3] = {sx, sy, sz}, c[3] = {cx, cy, cz}, e[3] = {ex, ey, ez};
  if (arcAsEntity(s, c, e)) return;
  // The arc in a plane of its own (pair 1), put back as it was afterwards.
  int& pairOn = transformPairOn(transform::kCirclePair);
  const int pairBefore = pairOn;
  double matricesBefore[2][transform::kMatrixWords];
  std::copy_n(transformMatrix(1), transform::kMatrixWords, matricesBefore[0]);
  std::copy_n(transformMatrix(2), transform::kMatrixWords, matricesBefore[1]);
  int on = 0;
  Entity_Plane_Matrix(1, c, s, e, transformMatrix(1), transformMatrix(2), on,
                      Transform_Stack.angleOverride);
  pairOn = on;
  double sweep = 0.0;
  Sweep_Angle(s[0], s[1], e[0], e[1], c[0], c[1], sweep);
  if (sweep > kPi + kSweepSlack) sweep -= 2.0 * kPi;
  if (sweep < -(kPi - kSweepSlack)) sweep += 2.0 * kPi;
  if (otherWay != 0) sweep += sweep >= 0.0 ? -2.0 * kPi : 2.0 * kPi;
  double radius = 0.0, start = 0.0;
  Length_And_Angle_2D(c[0], c[1], s[0], s[1], radius, start);
  double ts = 0.0, tc = 1.0;
  int flag = 0;
  Sin_Cos_Snapped(start, ts, tc, flag);
  const double endRadius = Distance_2D(c[0], c[1], e[0], e[1]);
  const int degrees = static_cast<int>(std::fabs(sweep) * 180.0 / kPi);
  const bool ellipse = degrees == 90 || degrees == 270;
  const int n = arcChords(sweep, std::max(radius, endRadius));
  double xr = radius, yr = ellipse ? endRadius : radius;
  double growth = ellipse ? 0.0 : (endRadius - radius) / n;
  if (Draw_Switches.entityVisible != 0 &&
      std::fabs(endRadius - radius) <= kSmallGrowth * std::max(radius, endRadius))
    growth = 0.0;
  const double turnCos = std::cos(sweep / n), turnSin = std::sin(sweep / n);
  double cosine = 1.0, sine = 0.0;
  const bool collecting = Curve_Path_Collection.next > 0 && Curve_Path_Division.on == 0;
  Curve_Draw_Batch draws(0);
  for (int i = 1; i <= n; ++i) {
    const double nc = cosine * turnCos - sine * turnSin;
    sine = sine * turnCos + cosine * turnSin;
    cosine = nc;
    xr += growth;
    yr += growth;
    double u = cosine * xr, v = sine * yr;
    if (start != 0.0) {
      const double tu = u * tc - v * ts;
      v = u * ts + v * tc;
      u = tu;
    }
    double x = c[0] + u, y = c[1] + v, z = c[2];
    Apply_Transform_2(x, y, z);
    if (collecting) {
      double mx = x, my = y, mz = z;
      Apply_Transform_10(mx, my, mz);
      collectPathPoint(mx, my, mz, 1.0);
    } else {
      draws.add(x, y, z);
    }
  }
  // The draws go out while the arc's own plane is still set.
  draws.flush();
  pairOn = pairBefore;
  std::copy_n(matricesBefore[0], transform::kMatrixWords, transformMatrix(1));
  std::copy_n(matricesBefore[1], transform::kMatrixWords, transformMatrix(2));
}

void Draw_Smooth_Piece(int k, int j, double a, double b) {
  const double* p = rowOf(k);
  const double* q = rowOf(j);
  if (std::fabs(a) > kSteepSlope || std::fabs(b) > kSteepSlope) {
    drawRow(j);
    endCurvePiece();
    return;
  }
  double sine = 0.0, cosine = 0.0, length = 0.0;
  Unit_Direction_2D(p[0], p[1], q[0], q[1], sine, cosine, length);
  if (length < kNoLength) return;
  const int m = pieceSteps(length);
  // The piece draws at least its last row after the move: where the pieces
  // join on the screen the move would change nothing.
  if (!curveMoveJoinsKeptChords(p[0], p[1], p[2])) Curve_Move_To(2, p[0], p[1], p[2]);
  if (m <= 1) {
    // A single step's point only starts the turn test: the piece is its
    // chord to row j.
    drawRow(j);
    endCurvePiece();
    return;
  }
  const double c1 = -(2.0 * a + b) / length, c2 = (a + b) / (length * length);
  // A point is output where the direction from the last output point has
  // turned by kTurnToOutput or more: the cosine of the turn is compared.
  static const double kLeastTurnCosine = std::cos(kTurnToOutput);
  double lastX = p[0], lastY = p[1], ux = 1.0, uy = 0.0;
  bool output = false;
  Curve_Draw_Batch draws(0);
  for (int i = 1; i <= m; ++i) {
    const double s = i * length / m;
    const double e = a * s + c1 * s * s + c2 * s * s * s;
    const double x = p[0] + s * cosine - e * sine, y = p[1] + s * sine + e * cosine;
    const double vx = x - lastX, vy = y - lastY;
    const double v = std::sqrt(vx * vx + vy * vy);
    if (v < kNoLength) continue;
    if (i == 1) {
      ux = vx / v;
      uy = vy / v;
      continue;
    }
    if ((ux * vx + uy * vy) / v > kLeastTurnCosine) continue;
    draws.add(x, y, p[2]);
    lastX = x;
    lastY = y;
    ux = vx / v;
    uy = vy / v;
    output = true;
  }
  if (!(output && lastX == q[0] && lastY == q[1])) draws.add(q[0], q[1], q[2]);
  draws.flush();
  endCurvePiece();
}

void Half_Turn_Slope(int& k, double& slope) {
  double cosine = 1.0, sine = 0.0;
  slope = turnAfter(k, cosine, sine) ? halfTurnSlope(cosine, sine) : 0.0;
}

void Full_Turn_Slope(int& k, double& slope, int& failure) {
  double cosine = 1.0, sine = 0.0;
  slope = 0.0;
  failure = 0;
  if (!turnAfter(k, cosine, sine)) return;
  if (std::fabs(cosine) <= kRightAngleCosine) {
    slope = kReversal;
    failure = 1;
    return;
  }
  slope = sine / cosine;
}

void Next_Point_Rows(int& row, int& next, int& nextNext) {
  Skip_Break_Row(row, next);
  int after = next;
  Skip_Break_Row(after, nextNext);
}

void Skip_Break_Row(int& row, int& next) {
  if (row >= 1 && isMarker(rowOf(row)[0])) ++row;
  next = row + 1;
  if (isMarker(rowOf(next)[0]) && !isArcMarker(rowOf(next)[0])) ++next;
}
