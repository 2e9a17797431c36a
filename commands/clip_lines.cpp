// Edit > Clip: lines cut at the nearest cutting elements on either side of
// a point, by pick or where a drawn cut line crosses them. The piece that
// holds the point is removed (the line split when it lies inside), or kept
// alone and, with extend, carried on to cutting elements beyond its ends.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "commands/construction_tools.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/selection_commands.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "graphics/space_lines.h"
#include "graphics/text_bridges.h"

// Clip_Command runs the dialog, which fills Clip_Options, then one of two loops: pickLoop clips
// the entity picked, cutLineLoop the lines and circles that a drawn line crosses. Both pass an
// entity number and a point to Clip_Entity_At_Point, which finds the nearest crossing on each side
// as a parameter along the line and rewrites its end points; circles go to clipCircle. Short lines
// are deleted after each pick or cut line. Pen_State.drawingStyle8 is shared state: the loops
// switch it between finding and clipping, and Clip_Command puts the caller's value back.
YV_ENGINE_RECORD(Clip_Options_Record, Clip_Options);

using namespace yv::clip;

namespace {

constexpr int kCheck = 1, kText = 5, kReal = 3;
constexpr int kLineKind = 2, kCircleKind = 4;
constexpr int kEnded = 3, kPickAny = 99, kDeleteMode = 2;
// kNone marks a side on which no crossing was found. kUnset lies one below it, so the test for a
// found crossing needs no exact comparison of doubles.
constexpr double kNone = 99999.0, kUnset = 99998.0;
constexpr double kEdge = 0.0001;
constexpr double kPointTolerance = -0.01;
constexpr double kShortest = 0.001;
constexpr double kParallel = 1e-8;

// Switches are held as doubles like the other dialog values; rounding makes 0.4 off and 0.6 on.
bool on(double v) { return std::lround(v) != 0; }

struct Line3 {
  int p1 = 0, p2 = 0;
  double a[3] = {}, b[3] = {};
};

// False when the start point is 0, which lets loops over a number range skip such entries. The
// start point number can come back negative, so its sign is dropped before the coordinates are
// fetched.
bool readLine(int n, Line3& l) {
  Get_Line_Points(n, l.p1, l.p2);
  if (l.p1 == 0) return false;
  l.p1 = std::abs(l.p1);
  Get_Point_Xyz(l.p1, l.a[0], l.a[1], l.a[2]);
  Get_Point_Xyz(l.p2, l.b[0], l.b[1], l.b[2]);
  return true;
}

// The result stays 0 when Store_Point assigns no number; Clip_Entity_At_Point reads 0 as no new
// end on that side.
int storeAt(const double* p) {
  double x = p[0], y = p[1];
  int n = 0;
  Store_Point(x, y, p[2], n, kPointTolerance);
  return n;
}

// The filter answers 0 for an entity that passes, so the sense is turned round here.
bool passes(int kind, int n) { return Entity_Passes_Filter(kind, n) == 0; }

// The dialog until it asks for something to cut with and something to
// clip; false when cancelled.
bool clipDialog() {
  Clip_Options_Record& o = Clip_Options;
  for (;;) {
    int kinds[kItems] = {kCheck, kCheck, kCheck, kCheck, kCheck, kText, kCheck,
                         kCheck, kCheck, kCheck, kText,  kCheck, kReal};
    int labels[kItems];
    for (int i = 0; i < kItems; ++i) labels[i] = kFirstLabel + i;
    std::string texts[kItems];
    for (std::string& t : texts) t = "+-";
    double ranges[2 * kItems] = {};
    double values[kItems];
    std::copy(o.items, o.items + kItems, values);
    int result = 0;
    Option_Dialog(kTitle, kItems, kinds, labels, values, texts, 1, ranges, result);
    if (result < 0) {
      yvDlgCloseOptions();
      return false;
    }
    // Stored before the checks below, so refused choices come up again as entered when the dialog
    // reopens. A cancel returns before this copy.
    std::copy(values, values + kItems, o.items);
    if (!on(o.items[kCutByLines]) && !on(o.items[kCutByCircles])) {
      Show_Message_Lines(1, kNoCuttersMessage, 0);
      continue;
    }
    if (!on(o.items[kClipLines]) && !on(o.items[kClipCircles])) {
      Show_Message_Lines(1, kNothingToClipMessage, 0);
      continue;
    }
    yvDlgCloseOptions();
    return true;
  }
}

// The cutting elements highlighted: lines and circles of the kinds that cut.
void flashCutters() {
  const Clip_Options_Record& o = Clip_Options;
  // Both ranges start out empty (0 to -1), so a kind that does not cut is passed on without any
  // numbers.
  int l1 = 0, l2 = -1, c1 = 0, c2 = -1;
  if (on(o.items[kCutByLines])) Kind_Number_Range(kLineKind, l1, l2);
  if (on(o.items[kCutByCircles])) Kind_Number_Range(kCircleKind, c1, c2);
  Flash_Lines_Circles(l1, l2, c1, c2);
}

void deleteShortAndRedraw() {
  Delete_Short_Lines(kShortest);
  // With a slow redraw the picture waits until Clip_Command ends; with a fast one the cutters are
  // highlighted again on the new picture.
  if (redraw_is_fast() != 0) {
    Redraw_Picture();
    flashCutters();
  }
}

void pickLoop() {
  const Clip_Options_Record& o = Clip_Options;
  for (;;) {
    Journal_Step(0);
    Window_Message(kPickPrompt);
    // The style word has one value for the pick and another for clipping. The second is set before
    // the exit test, so a cancelled pick leaves it in place too.
    Pen_State.drawingStyle8 = on(o.items[kPickStyle8Shown]) ? 0 : 1;
    int status = 0, kind = 0, n = 0;
    double x = 0, y = 0, z = 0;
    Pick_Line_Or_Circle(status, kPickAny, kind, n, x, y, z, on(o.items[kClipLines]) ? 1 : 0,
                        on(o.items[kClipCircles]) ? 1 : 0);
    Pen_State.drawingStyle8 = on(o.items[kStyle8Hidden]) ? 1 : 0;
    if (status >= kEnded || n == 0) return;
    Clip_Entity_At_Point(kind, n, x, y, z, on(o.items[kCutByLines]) ? 1 : 0,
                         on(o.items[kCutByCircles]) ? 1 : 0, o.items[kGap],
                         on(o.items[kKeep]) ? 1 : 0, on(o.items[kExtend]) ? 1 : 0);
    deleteShortAndRedraw();
  }
}

void cutLineLoop() {
  const Clip_Options_Record& o = Clip_Options;
  for (;;) {
    Journal_Step(0);
    Window_Message(kCutLinePrompt);
    int number = 0, status = 0;
    double A[3], B[3];
    Get_Point(number, A[0], A[1], A[2], status);
    if (status >= kEnded) return;
    Get_Point(number, B[0], B[1], B[2], status);
    if (status >= kEnded) return;
    if (on(o.items[kClipLines])) {
      int first = 0, last = 0;
      // Read once per cut line, so a rest piece that clipping adds above last is not visited by
      // the same cut.
      Kind_Number_Range(kLineKind, first, last);
      for (int n = first; n <= last; ++n) {
        Pen_State.drawingStyle8 = on(o.items[kPickStyle8Shown]) ? 0 : 1;
        const bool hidden = Is_Entity_Hidden(kLineKind, n) != 0;
        // Set back before the continue below, because Clip_Entity_At_Point tests visibility again
        // and must do so under the clipping value.
        Pen_State.drawingStyle8 = on(o.items[kStyle8Hidden]) ? 1 : 0;
        Line3 l;
        if (hidden || !readLine(n, l)) continue;
        double at[3];
        if (!yv::clip::cutLineCrossing(A, B, l.a, l.b, at)) continue;
        Clip_Entity_At_Point(kLineKind, n, at[0], at[1], at[2], on(o.items[kCutByLines]) ? 1 : 0,
                             on(o.items[kCutByCircles]) ? 1 : 0, o.items[kGap],
                             on(o.items[kKeep]) ? 1 : 0, on(o.items[kExtend]) ? 1 : 0);
      }
    }
    if (on(o.items[kClipCircles])) {
      Pen_State.drawingStyle8 = on(o.items[kPickStyle8Shown]) ? 0 : 1;
      // The search runs under the pick's style value, so the callback changes to the clipping
      // value for its one circle and back before the search goes on. It captures nothing and reads
      // Clip_Options itself.
      yv::clip::clipCirclesOnCutLine(A, B, [](int m, double* at) {
        const Clip_Options_Record& c = Clip_Options;
        Pen_State.drawingStyle8 = on(c.items[kStyle8Hidden]) ? 1 : 0;
        Clip_Entity_At_Point(kCircleKind, m, at[0], at[1], at[2], on(c.items[kCutByLines]) ? 1 : 0,
                             on(c.items[kCutByCircles]) ? 1 : 0, c.items[kGap],
                             on(c.items[kKeep]) ? 1 : 0, on(c.items[kExtend]) ? 1 : 0);
        Pen_State.drawingStyle8 = on(c.items[kPickStyle8Shown]) ? 0 : 1;
      });
      Pen_State.drawingStyle8 = on(o.items[kStyle8Hidden]) ? 1 : 0;
    }
    deleteShortAndRedraw();
  }
}

}  // namespace

// Solves the two line equations by determinants. With A (0,0), B (10,0), P (4,-2) and Q (4,6), D
// is -80, s is -32 / -80 = 0.4 and t is -20 / -80 = 0.25, so the crossing is (4,0).
bool yv::clip::cutLineCrossing(const double* A, const double* B, const double* P, const double* Q,
                               double* at) {
  // In the plan: s on the cut line, t on P-Q; both strictly inside.
  const double D = (B[0] - A[0]) * (P[1] - Q[1]) - (Q[0] - P[0]) * (A[1] - B[1]);
  // D is the cross product of the plan directions. It nears 0 when they are parallel or when
  // either has no plan length, and s and t could not be divided by it.
  if (std::abs(D) < kParallel) return false;
  const double s = ((Q[0] - P[0]) * (P[1] - A[1]) + (P[1] - Q[1]) * (P[0] - A[0])) / D;
  const double t = ((B[0] - A[0]) * (P[1] - A[1]) + (A[1] - B[1]) * (P[0] - A[0])) / D;
  // The bounds reach 0.00001 past both ends, so a crossing exactly at an end point counts.
  const auto inside = [](double v) { return v > -0.00001 && v < 1.00001; };
  if (!inside(s) || !inside(t)) return false;
  // Interpolated along P-Q in all three coordinates, so the point lies on the line to be clipped
  // even where the cut line has another z.
  for (int i = 0; i < 3; ++i) at[i] = P[i] + (Q[i] - P[i]) * t;
  return true;
}

void Clip_Entity_At_Point(int kind, int n, double x, double y, double z, int cutByLines,
                          int cutByCircles, double gap, int keep, int extend) {
  if (Is_Entity_Hidden(kind, n) != 0) return;
  if (kind == kCircleKind) {
    yv::clip::clipCircle(n, x, y, z, cutByLines, cutByCircles, keep, extend);
    return;
  }
  Line3 l;
  if (!readLine(n, l)) return;
  double d[3], L = 0;
  Direction_And_Length_3D(l.a[0], l.a[1], l.a[2], l.b[0], l.b[1], l.b[2], d[0], d[1], d[2], L);
  if (L <= 0.0) return;
  double f[3];
  Foot_Of_Perpendicular_3D(x, y, z, l.a[0], l.a[1], l.a[2], d[0], d[1], d[2], f[0], f[1], f[2]);
  // The point's place along the line, from the foot of its perpendicular. The clamp keeps it off
  // both ends, so a crossing at the very start still counts as low and one at the very end as
  // high.
  const double tp =
      std::clamp(std::hypot(f[0] - l.a[0], f[1] - l.a[1], f[2] - l.a[2]) / L, 0.0001, 0.9999);
  // Only a kept piece can be extended: then crossings beyond the line's own ends count as well,
  // and the box test below is skipped.
  const bool unbounded = keep != 0 && extend != 0;
  const double lo = unbounded ? kNone : kEdge, hi = unbounded ? kNone : 1.0 + kEdge;
  // The gap is applied in whole units: 2.4 becomes 2.
  const double whole = std::round(gap);
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  View_Project_Point(l.a[0], l.a[1], l.a[2], u1, v1);
  View_Project_Point(l.b[0], l.b[1], l.b[2], u2, v2);
  double tLow = -kNone, tHigh = kNone;
  bool counted = false;
  if (cutByLines != 0) {
    int first = 0, last = 0;
    Kind_Number_Range(kLineKind, first, last);
    for (int m = first; m <= last; ++m) {
      Line3 c;
      if (m == n || !passes(kLineKind, m) || !readLine(m, c)) continue;
      double cu1 = 0, cv1 = 0, cu2 = 0, cv2 = 0;
      View_Project_Point(c.a[0], c.a[1], c.a[2], cu1, cv1);
      View_Project_Point(c.b[0], c.b[1], c.b[2], cu2, cv2);
      // A cheap rejection by the boxes of the two lines in the view. It holds only for a bounded
      // line, as an extended one may meet cutters outside its box.
      if (!unbounded &&
          (std::max(cu1, cu2) < std::min(u1, u2) || std::min(cu1, cu2) > std::max(u1, u2) ||
           std::max(cv1, cv2) < std::min(v1, v2) || std::min(cv1, cv2) > std::max(v1, v2)))
        continue;
      double t = 0, u = 0, cx = 0, cy = 0;
      int status = 1;
      Line_Pair_Intersect_2D(u1, v1, u2, v2, cu1, cv1, cu2, cv2, t, u, cx, cy, lo, hi, status);
      // u is the parameter on the cutter, which is never extended: it must reach the crossing
      // itself, apart from the small edge tolerance.
      if (status != 0 || u < -kEdge || u > 1.0 + kEdge) continue;
      counted = true;
      // The largest parameter below the point and the smallest above it survive, which are the
      // crossings next to the piece that holds the point.
      if (t <= tp)
        tLow = std::max(tLow, t);
      else
        tHigh = std::min(tHigh, t);
    }
  }
  // Circles narrow the same tLow and tHigh, so the nearest crossing wins whichever kind of cutter
  // made it.
  if (cutByCircles != 0)
    yv::clip::circleCrossingsOfLine(l.a, l.b, tp, unbounded, tLow, tHigh, counted);
  if (!counted) return;
  int low = 0, high = 0;
  if (tLow > -kUnset) {
    const double s = L * tLow - whole;
    const double p[3] = {l.a[0] + s * d[0], l.a[1] + s * d[1], l.a[2] + s * d[2]};
    low = storeAt(p);
  }
  if (tHigh < kUnset) {
    const double s = L * tHigh + whole;
    const double p[3] = {l.a[0] + s * d[0], l.a[1] + s * d[1], l.a[2] + s * d[2]};
    high = storeAt(p);
  }
  if (low == 0 && high == 0) return;
  int styleWord = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(n, styleWord, colour, layerWord);
  // A side without a crossing keeps the line's own end point.
  if (keep != 0) {
    const int ends[2] = {low != 0 ? low : l.p1, high != 0 ? high : l.p2};
    Set_Line_End_Points(n, ends);
  } else if (low != 0) {
    const int ends[2] = {l.p1, low};
    Set_Line_End_Points(n, ends);
    if (high != 0) {
      const int rest[2] = {high, l.p2};
      int line = 0, status = 0;
      Add_Line_Between_Points(rest, styleWord, 0, 0, 1, line, status);
      // The rest of a selected cutting line keeps cutting.
      if (line > 0 && passes(kLineKind, n))
        yv::addToSelectionStore(yv::entityWord(yv::kLineClass, line));
    }
  } else {
    const int ends[2] = {high, l.p2};
    Set_Line_End_Points(n, ends);
  }
}

// Covers every visible line in the drawing, not just those clipped. A length equal to the limit is
// deleted too.
void Delete_Short_Lines(double limit) {
  int first = 0, last = 0;
  Kind_Number_Range(kLineKind, first, last);
  for (int n = first; n <= last; ++n) {
    Line3 l;
    if (Is_Entity_Hidden(kLineKind, n) != 0 || !readLine(n, l)) continue;
    if (std::hypot(l.b[0] - l.a[0], l.b[1] - l.a[1], l.b[2] - l.a[2]) <= limit)
      Line_Operation(n, kDeleteMode);
  }
}

void Clip_Command() {
  // Saved before the dialog and put back on both ways out, since the loops overwrite it.
  const int hidden = Pen_State.drawingStyle8;
  if (!clipDialog()) {
    Pen_State.drawingStyle8 = hidden;
    return;
  }
  // Every line is a cutting element unless a selection names them.
  if (on(Clip_Options.items[kFromSelection])) {
    Window_Message(kSelectPrompt);
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, kSelectionCode, 0);
  } else {
    Set_Highlight_Suppressed(1);
  }
  // Set before the first highlight and before either loop, so the cutters are shown under the
  // value that clipping uses.
  Pen_State.drawingStyle8 = on(Clip_Options.items[kStyle8Hidden]) ? 1 : 0;
  flashCutters();
  if (on(Clip_Options.items[kCutLineMode]))
    cutLineLoop();
  else
    pickLoop();
  Pen_State.drawingStyle8 = hidden;
  Set_Highlight_Suppressed(0);
  Redraw_Picture();
}
