// Edit > Clip on circles and arcs: the arc between the nearest cutting
// crossings on either side of the point removed or kept, circles as cutting
// elements of lines, and the circles a drawn cut line crosses.
#include <cmath>

#include "database/circle_plane.h"
#include "commands/circle_storing.h"
#include "commands/construction_tools.h"
#include "commands/point_placement.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/circle_intersections.h"
#include "geometry/drawing_scale.h"
#include "graphics/kernel_aliases.h"

namespace {

constexpr int kLineKind = 2, kCircleKind = 4;
// kNone marks a side without a crossing, and kUnset lies just inside it, so that hasLow and
// hasHigh need no exact comparison of doubles.
constexpr double kNone = 99999.0, kUnset = 99998.0;
// Slack for two kinds of value: a fraction of the segment's length in alongSegment, and radians
// where arc angles are compared with a sweep.
constexpr double kEdge = 0.0001;
constexpr double kPointTolerance = -0.01;
constexpr double kTwoPi = 6.283185307179586;
constexpr int kHighlight = 1, kDelete = 2;

bool samePlace(const double* p, const double* q) {
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) <=
         Drawing_Scale_Common.coincidenceTolerance;
}

// Converts to a pointer into itself, so pointAt's result can be passed straight to samePlace. The
// pointer is good only while the object lives, which for a temporary is the full expression.
struct Xyz {
  double v[3] = {0, 0, 0};
  operator const double*() const { return v; }
};
Xyz pointAt(int p) {
  Xyz at;
  if (p > 0) Get_Point_Xyz(p, at.v[0], at.v[1], at.v[2]);
  return at;
}

bool passes(int kind, int n) { return Entity_Passes_Filter(kind, n) == 0; }
bool alongSegment(double t) { return t >= -kEdge && t <= 1.0 + kEdge; }

int storeAt(const double* p) {
  double x = p[0], y = p[1];
  int n = 0;
  Store_Point(x, y, p[2], n, kPointTolerance);
  return n;
}

// A crossing on the circle being clipped: its angle from the start and
// where it lies in the model.
struct Cut {
  double angle;
  double at[3] = {0, 0, 0};
};

// The cut window of the circle: the highest crossing at or below the pick
// angle and the lowest above it; on a full circle every crossing is also
// offered to the other side one turn away.
struct Cut_Window {
  double pick = 0;
  bool full = false;
  Cut low{-kNone}, high{kNone};
  bool counted = false;
  void offerLow(double a, const double* p) {
    if (a <= low.angle) return;
    low.angle = a;
    for (int i = 0; i < 3; ++i) low.at[i] = p[i];
  }
  void offerHigh(double a, const double* p) {
    if (a >= high.angle) return;
    high.angle = a;
    for (int i = 0; i < 3; ++i) high.at[i] = p[i];
  }
  // On a full circle with the pick at 1.0, a crossing at 0.5 gives low 0.5 and high 6.783; a
  // second at 4.0 then lowers high to 4.0, while its copy at -2.283 does not raise low. A single
  // crossing ends up on both sides at the same place, which clipCircle refuses.
  void offer(double a, const double* p) {
    counted = true;
    if (a <= pick) {
      offerLow(a, p);
      if (full) offerHigh(a + kTwoPi, p);
    } else {
      offerHigh(a, p);
      if (full) offerLow(a - kTwoPi, p);
    }
  }
};

// A point of pair 1's plane at the level of the circle's centre, in the model.
void planeToModel(double x, double y, double level, double* p) {
  p[0] = x;
  p[1] = y;
  p[2] = level;
  Apply_Transform_2(p[0], p[1], p[2]);
}

// The level of circle n's centre in its own plane (pair 1 set to it).
double centreLevel(int n) {
  // Leaves pair 1 on the plane of n, and the callers rely on this side effect: planeToModel gives
  // the right place only after it.
  int status = 0;
  Set_Circle_Plane(n, status);
  double c[3] = {0, 0, 0};
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0, s[3], radius = 0;
  Get_Circle_Geometry(n, centre, start, end, axis, spare, ratio, c[0], c[1], c[2], s[0], s[1], s[2],
                      radius);
  Apply_Transform_1(c[0], c[1], c[2]);
  return c[2];
}

void crossingsWithLines(int n, bool unbounded, Cut_Window& w) {
  int first = 0, last = 0;
  Kind_Number_Range(kLineKind, first, last);
  for (int m = first; m <= last; ++m) {
    if (!passes(kLineKind, m)) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(m, p1, p2);
    if (p1 == 0) continue;
    double a[3], b[3];
    Get_Point_Xyz(std::abs(p1), a[0], a[1], a[2]);
    Get_Point_Xyz(p2, b[0], b[1], b[2]);
    double x[2], y[2], t[2], angle[2], sweep = 0;
    int status = 0;
    Intersect_Segment_Circle_Entity(a[0], a[1], a[2], b[0], b[1], b[2], n, 0, x, y, t[0], t[1],
                                    sweep, angle[0], angle[1], status);
    if (status != 0) continue;
    const double level = centreLevel(n);
    for (int k = 0; k < 2; ++k) {
      if (!alongSegment(t[k])) continue;
      // On an arc, crossings past its end count only when the kept piece may be extended to them.
      if (!unbounded && !w.full && angle[k] > sweep) continue;
      double p[3];
      planeToModel(x[k], y[k], level, p);
      w.offer(angle[k], p);
    }
  }
}

void crossingsWithCircles(int n, Cut_Window& w) {
  int first = 0, last = 0;
  Kind_Number_Range(kCircleKind, first, last);
  for (int m = first; m <= last; ++m) {
    if (m == n || !passes(kCircleKind, m)) continue;
    Load_Circle(m);
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    const int pair[2] = {n, m};
    double x[2], y[2], px = 0, py = 0, pz = 0;
    int count = -1, failed = 0;
    Intersect_Two_Circles(pair, x, y, count, px, py, pz, failed);
    if (failed != 0 || count < 1) continue;
    const double level = centreLevel(n);
    double p[2][3];
    // The points go to the model before the angle calls below, so a change of pair 1 in those
    // calls cannot affect them.
    for (int k = 0; k < count; ++k) planeToModel(x[k], y[k], level, p[k]);
    for (int k = 0; k < count; ++k) {
      double sweep = 0, angle = 0, mine = 0;
      int full = 0, status = 0;
      Arc_Angle_Of_Point(p[k][0], p[k][1], p[k][2], m, sweep, angle, full, status);
      // A crossing has to lie on the cutting arc m as well as on n. The second call overwrites
      // sweep, so each test has to follow its own call.
      if (status != 0 || angle > sweep + kEdge) continue;
      Arc_Angle_Of_Point(p[k][0], p[k][1], p[k][2], n, sweep, mine, full, status);
      if (status != 0 || mine > sweep + kEdge) continue;
      w.offer(mine, p[k]);
    }
  }
}

}  // namespace

void Get_Circle_Layer_Word(int circle, int& word) {
  Load_Circle(circle);
  word = Current.circle.rec.w[yv::circle::kLayer];
}

void Set_Circle_Layer_Word(int circle, int word) {
  Load_Circle(circle);
  Current.circle.rec.w[yv::circle::kLayer] = word;
  Put_Circle(circle);
}

void Set_Arc_Ends(int circle, int newStart, int newEnd) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
  Set_Pen_Colour(1);
  Redraw_Circle(circle, 0);
  Put_Circle_J(circle, 2);
  const int word = yv::kCircleWordBase + circle;
  const int old[2] = {start, end};
  // An end of 0, or one equal to the start, has no reference of its own to remove. Removal comes
  // before the additions, so that a point serving as both an old and a new end keeps its
  // reference.
  Remove_Point_Refs(end != 0 && end != start ? 2 : 1, old, word);
  Load_Circle(circle);
  Circle_Record& r = Current.circle.rec;
  r.w[yv::circle::kStart] = newStart;
  r.w[yv::circle::kEnd] = newEnd;
  Put_Circle(circle);
  Add_Circle_Ref_To_Point(newStart, circle);
  if (newEnd != newStart && newEnd != 0) Add_Circle_Ref_To_Point(newEnd, circle);
  // The axis point lost its reference when it was one of the old ends.
  if (axis > 0 && axis != newStart && axis != newEnd && (axis == start || axis == end))
    Add_Circle_Ref_To_Point(axis, circle);
  Put_Circle_J(circle, 3);
  Set_Pen_Colour(0);
  Redraw_Circle(circle, 0);
}

// Gathers the crossings into a window around the pick angle, turns the two cuts into point
// numbers, with 0 for no cut on that side, and then changes the arc according to which numbers are
// left. With keep the piece holding the pick stays; without it that piece goes. Crossings with
// lines beyond an arc's end are admitted only when keep and extend are both set.
void yv::clip::clipCircle(int n, double x, double y, double z, int cutByLines, int cutByCircles,
                          int keep, int extend) {
  Load_Circle(n);
  if (Current.circle.rec.w[yv::circle::kCentre] <= 0) return;
  double sweep = 0;
  int full = 0, status = 0;
  Cut_Window w;
  Arc_Angle_Of_Point(x, y, z, n, sweep, w.pick, full, status);
  if (status != 0) return;
  w.full = full != 0;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  const bool unbounded = keep != 0 && extend != 0;
  if (cutByLines != 0) crossingsWithLines(n, unbounded, w);
  if (cutByCircles != 0) crossingsWithCircles(n, w);
  if (!w.counted) return;
  const bool hasLow = w.low.angle > -kUnset, hasHigh = w.high.angle < kUnset;
  // A full circle needs a cut on both sides, at two distinct places.
  if (w.full && (!hasLow || !hasHigh || samePlace(w.low.at, w.high.at))) return;
  // A cut on an arc's end is that end.
  int low = 0, high = 0;
  if (hasLow) low = !w.full && samePlace(w.low.at, pointAt(start)) ? start : storeAt(w.low.at);
  if (hasHigh) high = !w.full && samePlace(w.high.at, pointAt(end)) ? end : storeAt(w.high.at);
  if (low == 0 && high == 0) return;
  int layer = 0;
  Get_Circle_Layer_Word(n, layer);
  // Arcs run anticlockwise from start to end, so exchanging the cuts selects the other piece: with
  // cuts at 0.5 and 4.0 and the pick at 1.0, keeping gives 0.5 to 4.0, and removing leaves 4.0
  // through the old start to 0.5.
  if (w.full) {
    if (keep != 0)
      Set_Arc_Ends(n, low, high);
    else
      Set_Arc_Ends(n, high, low);
    return;
  }
  if (keep != 0) {
    Set_Arc_Ends(n, low != 0 ? low : start, high != 0 ? high : end);
    return;
  }
  if (low == start && high == end) {
    Circle_Operation(n, kHighlight);
    Circle_Operation(n, kDelete);
    return;
  }
  // A cut on an end has nothing beyond it to preserve, so it counts as no cut from here on. When
  // both numbers are 0 the arc stays as it is.
  if (low == start) low = 0;
  if (high == end) high = 0;
  if (low != 0 && high == 0) {
    Set_Arc_Ends(n, start, low);
  } else if (low == 0 && high != 0) {
    Set_Arc_Ends(n, high, end);
  } else if (low != 0 && high != 0) {
    // The piece is taken out of the middle: for an arc from 0 to 3 with cuts at 1 and 2, this
    // record keeps 0 to 1 and a new arc takes 2 to 3.
    Set_Arc_Ends(n, start, low);
    int segments = 0, piece = 0;
    const int ratioWord = static_cast<int>(std::lround(ratio * yv::circle::kRatioScale));
    Add_Arc_Centre_Ends(centre, high, end, axis, 0, segments, ratioWord, piece, 0);
    // Store_Circle_Record built the new arc's layer word from the current layer, so the word of
    // the clipped arc is written over it.
    if (piece != 0) Set_Circle_Layer_Word(piece, layer);
    // The rest of a selected cutting arc keeps cutting.
    if (piece > 0 && passes(kCircleKind, n))
      yv::addToSelectionStore(yv::entityWord(yv::kCircleClass, piece));
  }
}

// Narrows tLow and tHigh around tp without setting them first, so the caller has to supply wide
// enough starting values and a cleared counted. A crossing exactly at tp goes to the low side.
void yv::clip::circleCrossingsOfLine(const double* a, const double* b, double tp, bool unbounded,
                                     double& tLow, double& tHigh, bool& counted) {
  int first = 0, last = 0;
  Kind_Number_Range(kCircleKind, first, last);
  for (int m = first; m <= last; ++m) {
    if (!passes(kCircleKind, m)) continue;
    Load_Circle(m);
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    double x[2], y[2], t[2], angle[2];
    int status = 0;
    Intersect_Segment_Arc_Entity(a[0], a[1], a[2], b[0], b[1], b[2], m, x, y, t[0], t[1], angle[0],
                                 angle[1], status);
    if (status != 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (angle[k] < 0.0 || (!unbounded && !alongSegment(t[k]))) continue;
      counted = true;
      if (t[k] <= tp)
        tLow = std::fmax(tLow, t[k]);
      else
        tHigh = std::fmin(tHigh, t[k]);
    }
  }
}

// Each circle is clipped at one crossing per pass. When a circle had two valid crossings, a second
// pass runs to deal with the other one, and it reads the number range again, so that arcs created
// meanwhile with higher numbers are included.
void yv::clip::clipCirclesOnCutLine(const double* A, const double* B, void (*clip)(int, double*)) {
  bool again = false;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 && !again) break;
    int first = 0, last = 0;
    Kind_Number_Range(kCircleKind, first, last);
    for (int m = first; m <= last; ++m) {
      Load_Circle(m);
      if (Current.circle.rec.w[yv::circle::kCentre] <= 0 || Is_Entity_Hidden(kCircleKind, m) != 0)
        continue;
      double x[2], y[2], t[2], angle[2], sweep = 0;
      int status = 0;
      Intersect_Segment_Circle_Entity(A[0], A[1], A[2], B[0], B[1], B[2], m, 0, x, y, t[0], t[1],
                                      sweep, angle[0], angle[1], status);
      if (status != 0) continue;
      bool counts[2];
      for (int k = 0; k < 2; ++k) counts[k] = alongSegment(t[k]) && angle[k] <= sweep;
      if (!counts[0] && !counts[1]) continue;
      const int k = counts[0] ? 0 : 1;
      if (counts[0] && counts[1]) again = true;
      double p[3];
      // centreLevel is evaluated as an argument, so pair 1 is on m's plane before the body of
      // planeToModel applies the transform.
      planeToModel(x[k], y[k], centreLevel(m), p);
      clip(m, p);
    }
  }
}
