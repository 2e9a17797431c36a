// Line > Break (a line broken at the points on it) and ... Alternate (5):
// gaps cut at a picked point, at the midpoint or between two points, the
// part inside a symbol's box cut out, a split at a point, and the fences
// that break every crossed line at its points, at a reference line or at a
// circle. Every piece keeps the broken line's layer, pen, style and
// non-graphic attributes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "commands/line_edits.h"
#include "commands/point_display.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/view_transforms.h"
#include "geometry/circle_intersections.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/record_sort.h"
#include "geometry/space_vectors.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/space_lines.h"
#include "graphics/text_bridges.h"

namespace {

using namespace yv::line_edit;
using yv::line_points::unit;

constexpr int kBreakMessage = 303, kLinePrompt = 419, kNoInnerPoints = 144, kNewLines = 635;
constexpr int kGapPrompt = 640, kFootOutside = 177, kNotOnLine = 174, kFencePrompt = 1292;
constexpr int kOptionsTitle = 2157, kNotAtLevel = 486;
constexpr int kEnded = 3;
constexpr int kLineKind = 2;
constexpr double kSegmentMargin = 0.1;   // of the display size: the box round the line
constexpr double kBreakDistance = 10.0;  // coincidence tolerances off the line
constexpr double kOrderTolerance = 0.01;
constexpr double kFenceMargin = 0.00001;
constexpr double kCrossingDeterminant = 1e-8;

enum Item {
  kGapAtPoint = 1,
  kGapAtMidpoint,
  kGapBetweenPoints,
  kSymbolBox,
  kSplitAtPoint,
  kFenceAtPoints,
  kFenceAtReference,
  kFenceAtCircle
};
constexpr int kItems = 8;

double g_gap = 10.0;  // the gap last used
YV_ENGINE_RESET_HOOK([] { g_gap = 10.0; });

// The points that lie on line e, as rows (key coordinate, point number) in
// the order found; a row with the key of the row kept before it is left out.
std::vector<double> rowsOnLine(const Line_Ends& e, const std::vector<int>& candidates,
                               double limit) {
  const double size = Drawing_Scale_Common.displaySize;
  const double m = kSegmentMargin * size;
  const Position lo{std::min(e.a.x, e.b.x) - m, std::min(e.a.y, e.b.y) - m,
                    std::min(e.a.z, e.b.z) - m};
  const Position hi{std::max(e.a.x, e.b.x) + m, std::max(e.a.y, e.b.y) + m,
                    std::max(e.a.z, e.b.z) + m};
  const int key = hi.x - lo.x >= 0.5 * size ? 0 : (hi.y - lo.y >= 0.5 * size ? 1 : 2);
  const Position d = unit(e.b - e.a);
  std::vector<double> rows;
  for (int p : candidates) {
    const Position q = pointPosition(p);
    if (q.x < lo.x || q.x > hi.x || q.y < lo.y || q.y > hi.y || q.z < lo.z || q.z > hi.z) continue;
    double distance = 0;
    Distance_Point_Line_3D(q.x, q.y, q.z, e.a.x, e.a.y, e.a.z, d.x, d.y, d.z, distance);
    if (distance > limit) continue;
    const double k = key == 0 ? q.x : (key == 1 ? q.y : q.z);
    if (!rows.empty() && rows[rows.size() - 2] == k) continue;
    rows.push_back(k);
    rows.push_back(p);
  }
  return rows;
}

// Replaces the line by the lines between consecutive rows once sorted; the
// count of new lines, 0 when fewer than three points were found.
int breakAtRows(int line, std::vector<double>& rows, int direction, int endsOnly) {
  const int n = static_cast<int>(rows.size() / 2);
  if (n < 3) return 0;
  Line_Operation(line, yv::entity_mode::kMark);
  Sort_Real_Rows(rows.data(), n, 2, 1, 0, direction);
  int made = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const int a = static_cast<int>(std::lround(rows[2 * i + 1]));
    const int b = static_cast<int>(std::lround(rows[2 * i + 3]));
    const bool own = endsOnly == 0 || i == 0 || i + 2 == n;
    if ((own ? addLineLike(line, a, b) : addLineCurrent(line, a, b)) != 0) ++made;
  }
  Line_Operation(line, yv::entity_mode::kDeleteJournalled);
  Restore_Attributes();
  return made;
}

std::vector<int> everyPoint() {
  std::vector<int> points;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p)
    if (Point_Exists(p) == 0) points.push_back(p);
  return points;
}

// The piece before b1 and the piece after b2 replace the line.
void cutOut(const Line_Ends& e, int b1, int b2) {
  Line_Operation(e.line, yv::entity_mode::kMark);
  addLineLike(e.line, e.p1, b1);
  addLineLike(e.line, b2, e.p2);
  Line_Operation(e.line, yv::entity_mode::kDeleteJournalled);
}

bool askPoint(Position& p) {
  int number = 0, status = 0;
  Get_Point(number, p.x, p.y, p.z, status);
  return status < kEnded;
}

// Parameter of the foot of p along a->b (0 at a, 1 at b) and the foot.
double footOnLine(const Line_Ends& e, Position p, Position& foot) {
  const Position d = unit(e.b - e.a);
  Foot_Of_Perpendicular_3D(p.x, p.y, p.z, e.a.x, e.a.y, e.a.z, d.x, d.y, d.z, foot.x, foot.y,
                           foot.z);
  double t = 0;
  Line_Parameter_3D(foot.x, foot.y, foot.z, e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, t);
  return t;
}

bool inside01(double t) { return t >= 0.0 && t <= 1.0; }

// The 2D crossings of the line a->b with the symbol box's edges, as line
// parameters strictly inside both segments.
std::vector<double> boxCrossings(const Line_Ends& e, const double* corners) {
  std::vector<double> found;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double ex = corners[2 * j] - corners[2 * i], ey = corners[2 * j + 1] - corners[2 * i + 1];
    const double lx = e.b.x - e.a.x, ly = e.b.y - e.a.y;
    const double det = lx * ey - ly * ex;
    if (std::abs(det) < kCrossingDeterminant) continue;
    const double wx = corners[2 * i] - e.a.x, wy = corners[2 * i + 1] - e.a.y;
    const double t = (wx * ey - wy * ex) / det;  // along the line
    const double s = (wx * ly - wy * lx) / det;  // along the edge
    if (t > 0.0 && t < 1.0 && s > 0.0 && s < 1.0) found.push_back(t);
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool strictlyInsideBox(Position p, const double* extents) {
  return p.x < extents[0] && p.x > extents[1] && p.y < extents[2] && p.y > extents[3];
}

// Item 4: true when the line was cut (or shortened); false to pick again.
bool cutSymbolBox(const Line_Ends& e) {
  int symbol = 0, status = 0, confirmed = 0;
  Position k;
  constexpr int kAnySymbol = 7;
  Pick_Symbol(symbol, k.x, k.y, k.z, status, confirmed, kAnySymbol);
  if (status >= kEnded || symbol == 0) return false;
  Load_Symbol(symbol);
  const yv::Extents_Block box = Current.symbol.rec.extents(yv::symbol::kExtents);
  double corners[8];
  Box_Corners(corners, box.v);
  const std::vector<double> t = boxCrossings(e, corners);
  auto at = [&](double u) { return storeAt(e.a + u * (e.b - e.a)); };
  if (t.size() == 2) {
    cutOut(e, at(t[0]), at(t[1]));
    return true;
  }
  if (t.size() == 1) {
    const int cut = at(t[0]);
    if (strictlyInsideBox(e.a, box.v))
      reconnect(e.line, cut, e.p2);
    else
      reconnect(e.line, e.p1, cut);
    return true;
  }
  return false;
}

enum class Next { pickLine, dialog };

// One line of items 1 to 5.
Next breakPicked(int item, double gap) {
  Show_Message(kLinePrompt);
  int line = 0, status = 0;
  Position k;
  Pick_Line_Or_Key(line, k.x, k.y, k.z, status);
  if (status >= kEnded) return Next::dialog;
  Journal_Step(0);
  Line_Ends e;
  if (!readLine(line, e)) return Next::pickLine;
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(line, style, colour, layerWord);
  Set_Current_Layer(layerWord);
  const double l = length(e.b - e.a);
  if (!(l > 0.0)) return Next::pickLine;
  const Position d = unit(e.b - e.a);
  switch (item) {
    case kGapAtPoint:
    case kGapBetweenPoints: {
      const bool twoPoints = item == kGapBetweenPoints || gap == 0.0;
      if (!twoPoints) Show_Message(kGapPrompt);
      Position p, f, g2;
      if (!askPoint(p)) return Next::dialog;
      if (!inside01(footOnLine(e, p, f))) {
        Show_Message(kFootOutside);
        return Next::pickLine;
      }
      Position g1 = f;
      if (twoPoints) {
        if (!askPoint(p)) return Next::dialog;
        footOnLine(e, p, g2);
      } else {
        g1 = f - (0.5 * gap) * d;
        g2 = f + (0.5 * gap) * d;
      }
      double t1 = 0, t2 = 0;
      Line_Parameter_3D(g1.x, g1.y, g1.z, e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, t1);
      Line_Parameter_3D(g2.x, g2.y, g2.z, e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, t2);
      if (!inside01(t1) || !inside01(t2)) {
        Show_Message(kFootOutside);
        return Next::pickLine;
      }
      if (t1 > t2) std::swap(g1, g2);
      cutOut(e, storeAt(g1), storeAt(g2));
      break;
    }
    case kGapAtMidpoint: {
      if (gap >= l) {
        Show_Message(kFootOutside);
        return Next::pickLine;
      }
      const double a = 0.5 * (l - gap);
      cutOut(e, storeAt(e.a + a * d), storeAt(e.a + (a + gap) * d));
      break;
    }
    case kSymbolBox:
      if (!cutSymbolBox(e)) return Next::pickLine;
      break;
    default: {  // a split at an existing point
      int point = 0;
      Position p;
      Pick_Point(point, p.x, p.y, p.z, status);
      if (status >= kEnded) return Next::dialog;
      if (point == 0 || point == e.p1 || point == e.p2 ||
          Points_Collinear_3D(e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, p.x, p.y, p.z) != 1) {
        Show_Message(kNotOnLine);
        return Next::pickLine;
      }
      cutOut(e, point, point);
      break;
    }
  }
  redrawWhenFast();
  Restore_Attributes();
  return Next::pickLine;
}

// A fence in view coordinates; false when cancelled.
bool askFence(View_Point& f1, View_Point& f2) {
  Show_Message(kFencePrompt);
  Position p, q;
  if (!askPoint(p)) return false;
  Set_Pick_Mode(1);
  const bool given = askPoint(q);
  Set_Pick_Mode(0);
  if (!given) return false;
  f1 = inView(p);
  f2 = inView(q);
  return true;
}

bool crossesFence(View_Point f1, View_Point f2, const Line_Ends& e) {
  const View_Point a = inView(e.a), b = inView(e.b);
  double t1 = 0, t2 = 0, u = 0, v = 0;
  int status = 0;
  Line_Pair_Intersect_2D(f1.u, f1.v, f2.u, f2.v, a.u, a.v, b.u, b.v, t1, t2, u, v, kFenceMargin,
                         1.0 + kFenceMargin, status);
  return status == 0;
}

// Item 7: the line split where it meets the reference line r. A meeting
// point outside the line would give a piece lying back over it: such a
// line stays whole.
void splitAtReference(const Line_Ends& e, const Line_Ends& r) {
  const Position d1 = unit(e.b - e.a), d2 = unit(r.b - r.a);
  Position y;
  int status = 0;
  Intersect_Lines_3D(d1.x, d1.y, d1.z, e.a.x, e.a.y, e.a.z, d2.x, d2.y, d2.z, r.a.x, r.a.y, r.a.z,
                     y.x, y.y, y.z, status);
  if (status != 0) return;
  double t = 0;
  Line_Parameter_3D(y.x, y.y, y.z, e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z, t);
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance / length(e.b - e.a);
  if (t <= tolerance || t >= 1.0 - tolerance) return;
  const int split = storeAt(y);
  reconnect(e.line, e.p1, split);
  addLineLike(e.line, split, e.p2);
}

// The circle of the circle fence, in its own plane (transformation 1).
struct Fence_Circle {
  int circle = 0;
  double level = 0;
};

// False when no circle was picked.
bool pickFenceCircle(Fence_Circle& f) {
  int key = 0;
  f.circle = 0;
  Pick_Circle(f.circle, key, 0, 0, 0);
  if (key >= kEnded || f.circle <= 0) return false;
  int status = 0;
  Set_Circle_Plane(f.circle, status);
  double ratio = 1, radius = 0;
  Position c, s;
  Get_Circle_Ends_Xyz(f.circle, ratio, c.x, c.y, c.z, s.x, s.y, s.z, radius);
  Apply_Transform_1(c.x, c.y, c.z);
  f.level = c.z;
  return true;
}

// The line's ends in the circle's plane; false when either lies off its
// level.
bool endsInPlane(const Fence_Circle& f, const Line_Ends& e, Position& a, Position& b) {
  a = e.a;
  b = e.b;
  Apply_Transform_1(a.x, a.y, a.z);
  Apply_Transform_1(b.x, b.y, b.z);
  return Check_Equal_Values(a.z, f.level) != 0 && Check_Equal_Values(b.z, f.level) != 0;
}

// Item 8: the line split where it crosses the circle: the piece from the
// nearer end to each crossing becomes a line of its own.
void splitAtCircle(const Fence_Circle& f, int line) {
  Line_Ends e;
  Position a, b;
  if (!readLine(line, e)) return;
  if (!endsInPlane(f, e, a, b)) {
    Show_Message(kNotAtLevel);
    return;
  }
  double x[2] = {0, 0}, y[2] = {0, 0};
  int status = -1;  // quietly: a line that misses it is passed over
  Intersect_Line_Circle_Entity(a.x, a.y, b.x, b.y, f.circle, status, x, y);
  if (status != 0) return;
  for (int k = 0; k < 2; ++k) {
    if (k == 1 && x[1] == x[0] && y[1] == y[0]) break;  // a touching line
    // The ends as the first split left them.
    if (!readLine(line, e) || !endsInPlane(f, e, a, b)) return;
    int on = 0, middle = 0;
    Point_On_Circle_Entity(f.circle, x[k], y[k], on);
    Middle_Of_Three_Points(x[k], y[k], a.x, a.y, b.x, b.y, middle);
    if (on == 0 || middle != 0) continue;
    Position w{x[k], y[k], f.level};
    Apply_Transform_2(w.x, w.y, w.z);
    const int split = storeAt(w);
    if (split == e.p1 || split == e.p2) continue;  // at an end: nothing to split
    const double ex[2] = {a.x, b.x}, ey[2] = {a.y, b.y};
    int nearer = 1;
    double d = 0;
    Nearest_Point_2D(2, ex, ey, x[k], y[k], nearer, d);
    if (nearer == 1) {
      addLineLike(line, e.p1, split);
      reconnect(line, split, e.p2);
    } else {
      reconnect(line, e.p1, split);
      addLineLike(line, split, e.p2);
    }
  }
}

Next breakByFence(int item) {
  Line_Ends reference;
  Fence_Circle circle;
  if (item == kFenceAtCircle && !pickFenceCircle(circle)) return Next::dialog;
  if (item == kFenceAtReference) {
    int line = 0, status = 0;
    double a = 0, b = 0, c = 0;
    Pick_Reference_Line(line, a, b, c, status);
    if (status >= kEnded || !readLine(line, reference)) return Next::dialog;
  }
  for (;;) {
    View_Point f1, f2;
    if (!askFence(f1, f2)) return item == kFenceAtPoints ? Next::dialog : Next::pickLine;
    Journal_Step(0);
    int first = 0, last = 0;
    Kind_Number_Range(yv::kLineClass, first, last);
    for (int n = first; n <= last; ++n) {
      Line_Ends e;
      if (n == reference.line || Is_Entity_Hidden(kLineKind, n) != 0 || !readLine(n, e) ||
          !crossesFence(f1, f2, e))
        continue;
      int style = 0, colour = 0, layerWord = 0;
      Get_Line_Attr_Full(n, style, colour, layerWord);
      Set_Current_Layer(layerWord);
      if (item == kFenceAtPoints)
        Break_Line_Into_Segments(n);
      else if (item == kFenceAtCircle)
        splitAtCircle(circle, n);
      else
        splitAtReference(e, reference);
    }
    redrawWhenFast();
    Restore_Attributes();
  }
}

// The eight-item dialog; the item chosen, 0 or below to end.
int breakOptions(double& gap) {
  int kinds[kItems] = {-3, -3, -6, -6, -6, -6, -6, -6};
  const int labels[kItems] = {1743, 1744, 1745, 1746, 1747, 1742, 1748, 1793};
  double values[kItems] = {g_gap, g_gap};
  std::string codes[kItems];
  for (std::string& c : codes) c = "YN";
  const double ranges[2 * kItems] = {};
  int result = 0;
  Option_Dialog(kOptionsTitle, kItems, kinds, labels, values, codes, 1, ranges, result);
  yvDlgCloseOptions();
  if (result == kGapAtPoint || result == kGapAtMidpoint) g_gap = values[result - 1];
  gap = result == kGapBetweenPoints ? 0.0 : g_gap;
  return result;
}

void breakByOptions() {
  for (;;) {
    double gap = 0.0;
    const int item = breakOptions(gap);
    if (item <= 0) return;
    if (item >= kFenceAtPoints) {
      while (breakByFence(item) == Next::pickLine) {}
      continue;
    }
    while (breakPicked(item, gap) == Next::pickLine) {}
  }
}

void breakByPicks() {
  for (;;) {
    Show_Message(kBreakMessage);
    Show_Message(kLinePrompt);
    int line = 0, status = 0;
    Pick_Line(line, status);
    if (status != 1 || line == 0) return;
    int style = 0, colour = 0, layerWord = 0;
    Get_Line_Attr_Full(line, style, colour, layerWord);
    Set_Current_Layer(layerWord);
    Journal_Step(0);
    Break_Line_Into_Segments(line);
  }
}

}  // namespace

void Break_Command(int mode) {
  Show_Points_Mode(2);
  const int layer = Current_Layer();
  if (mode == 2)
    breakByOptions();
  else
    breakByPicks();
  Set_Current_Layer(layer);
  Show_Points_Mode(0);
}

void Break_Line_Into_Segments(int line) {
  Line_Ends e;
  if (!readLine(line, e)) return;
  std::vector<double> rows =
      rowsOnLine(e, everyPoint(), kBreakDistance * Drawing_Scale_Common.coincidenceTolerance);
  const bool descending = e.a.x - kOrderTolerance > e.b.x ||
                          (std::abs(e.b.x - e.a.x) <= kOrderTolerance && e.b.y < e.a.y);
  const int made = breakAtRows(line, rows, descending ? -1 : 1, 0);
  if (made == 0) {
    Prompt_Message(kNoInnerPoints);
    return;
  }
  Show_Message_Int(kNewLines, made);
}

void Break_Line_At_Listed_Points(int line, const int* points, int count, int endsOnly) {
  Line_Ends e;
  if (!readLine(line, e)) return;
  std::vector<int> listed;
  for (int i = 0; i < count; ++i)
    if (points[i] >= 1 && Point_Exists(points[i]) == 0) listed.push_back(points[i]);
  std::vector<double> rows = rowsOnLine(e, listed, Drawing_Scale_Common.coincidenceTolerance);
  breakAtRows(line, rows, 1, endsOnly);
}

void Box_Corners(double* corners, const double* extents) {
  const double xMax = extents[0], xMin = extents[1], yMax = extents[2], yMin = extents[3];
  const double c[8] = {xMin, yMin, xMax, yMin, xMax, yMax, xMin, yMax};
  std::copy(c, c + 8, corners);
}
