// Line > Change Line Attributes and Change (Partial/Global), Line > Merge >
// Two Lines and Block: lines restyled one by one or over a filter, two
// lines joined between their far ends, and every overlapping or touching
// collinear pair of one pen and colour merged into one line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "attributes/nga_copy.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "commands/line_edits.h"
#include "commands/point_deletion.h"
#include "console/pick_n_points.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"
#include "display/selection_options.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/record_sort.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/point_markers.h"

namespace {

using namespace yv::line_edit;

// Picked pairs and whole blocks take different routes here. The pair merge compares two lines in
// view coordinates, adds a new line between their far ends and deletes both old ones. The block
// merge describes lines as rows of five reals, sorts similar rows next to each other, then
// lengthens or deletes existing lines within a group. Both work on line ends read by readLine
// before the database is changed. The current layer and the highlight state are shared, so code
// that changes them must set them back before it returns.
constexpr int kAllButLayer = -9;
constexpr int kChangePrompt = 422, kJoinPrompt = 1067, kMergeQuestion = 281;
constexpr int kBlockMessage = 801, kContinue = 824, kGapPrompt = 1401, kKeyPrompt = 1402;
constexpr int kSecondCarriesAttributes = 4970;
constexpr int kLineFilter = 22, kLineFilterCode = 2, kSelectionOwner = 200;
// A style word whose high half equals this is not read as two terminator bytes: changeLine carries
// the value over or clears it, and terminatorAt counts it as no terminators.
constexpr unsigned kHalf = 0xFFFFu;

// ---- Change attributes.

void changeLine(int line, int code) {
  // This first drawing has to come before any attribute is stored, because Redraw_Line is given
  // just the line number; the call at the end shows the new attributes.
  Set_Pen_Colour(1);
  Redraw_Line(line);
  Set_Pen_Colour(0);
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(line, style, colour, layerWord);
  // The cast matters for a style such as 0xFFFF0003, which is negative as an int: a signed shift
  // would spread the sign bit, and the result would not compare equal to kHalf.
  const unsigned high = static_cast<std::uint32_t>(style) >> 16;
  if (code == yv::selection_options::kKindToggle) {
    int kind = 1 - yv::bitOfWord(layerWord, yv::layer_word::kBit31);
    // For a line with the 0xFFFF half the toggle clears that half and sets kind 0, whatever bit 31
    // said.
    if (high == kHalf) {
      style = static_cast<int>(static_cast<std::uint32_t>(style) & kHalf);
      kind = 0;
    }
    Set_Entity_Attribute_Kind(yv::kLineClass, line, layerWord, kind);
    Get_Line_Attr(line);
    Current.attrLayerWord = layerWord;
    Set_Line_Attr(line, style);
  } else {
    Apply_Attributes_To_Entity(yv::kLineClass, line, code);
    const int changed = Get_Line_Attr(line);
    // Applying attributes can return a style with an empty high half, which would lose the 0xFFFF
    // mark; it is put back, so 0xFFFF0002 restyled to 5 becomes 0xFFFF0005. A non-zero high half
    // that came with the new attributes stands.
    if (high == kHalf && (static_cast<std::uint32_t>(changed) >> 16) == 0) {
      Set_Line_Attr(line, static_cast<int>(static_cast<std::uint32_t>(changed) | (kHalf << 16)));
    }
  }
  Redraw_Line(line);
}

// ---- Merge two lines.

// The terminator code of line end 1 or 2 (the high half of the style word,
// one byte an end).
int terminatorAt(int style, int end) {
  unsigned high = static_cast<std::uint32_t>(style) >> 16;
  if (high == kHalf) high = 0;
  // With a high half of 0x0201, end 1 gives 1 and end 2 gives 2. Merge_Two_Lines packs the bytes
  // in the same order.
  return static_cast<int>(end == 1 ? high & 0xFFu : (high >> 8) & 0xFFu);
}

// The meeting point of the two lines in the view, or the mean of their
// ends when they are parallel within a degree.
View_Point meetingInView(const View_Point (&e)[4]) {
  // Entries 0 and 1 are the ends of the first line, 2 and 3 those of the second; u and v below are
  // the two direction vectors.
  const double ux = e[1].u - e[0].u, uy = e[1].v - e[0].v;
  const double vx = e[3].u - e[2].u, vy = e[3].v - e[2].v;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  // A line of no length in the view gets sine 0 and so takes the branch for parallels. That also
  // keeps the division further down from meeting a zero denominator.
  const double sine = lu > 0 && lv > 0 ? std::abs(ux * vy - uy * vx) / (lu * lv) : 0.0;
  constexpr double kOneDegree = 0.017452406437283512;
  if (sine < kOneDegree) {
    View_Point m;
    for (const View_Point& p : e) {
      m.u += 0.25 * p.u;
      m.v += 0.25 * p.v;
    }
    return m;
  }
  // The factor t may lie outside 0 to 1, so the lines need not touch. For (0,0)-(4,0) and
  // (6,-1)-(6,3) it is 24 / 16 = 1.5, which gives the point (6,0).
  const double t = ((e[2].u - e[0].u) * vy - (e[2].v - e[0].v) * vx) / (ux * vy - uy * vx);
  return {e[0].u + t * ux, e[0].v + t * uy};
}

// Tells which end, 1 or 2, lies farther from x; equal distances give end 1. Callers get the near
// end as 3 minus the result.
int farEnd(View_Point x, View_Point p1, View_Point p2) {
  return std::hypot(p1.u - x.u, p1.v - x.v) >= std::hypot(p2.u - x.u, p2.v - x.v) ? 1 : 2;
}

// Repeats until a pick returns a status above 2. Lines on one straight line are merged without a
// question, others after a yes; a refused merge just leads to the next pick.
void mergeTwo() {
  for (;;) {
    Window_Message(kJoinPrompt);
    Journal_Step(0);
    int lines[2] = {};
    double ex[4], ey[4], ez[4], kx[2], ky[2], kz[2];
    int status = 0;
    Pick_N_Points(2, lines, ex, ey, ez, kx, ky, kz, status);
    if (status > 2) return;
    // Entries 0 and 2 form the base of both tests, and entries 1 and 3 are checked against it, so
    // both must hold for the pair to count as collinear.
    const bool collinear =
        Points_Collinear_3D(ex[0], ey[0], ez[0], ex[2], ey[2], ez[2], ex[1], ey[1], ez[1]) == 1 &&
        Points_Collinear_3D(ex[0], ey[0], ez[0], ex[2], ey[2], ez[2], ex[3], ey[3], ez[3]) == 1;
    if (collinear || Ask_Yes_No(kMergeQuestion, 1) == 1) {
      int made = 0;
      Merge_Two_Lines(lines[0], lines[1], made);
      redrawWhenFast();
    }
  }
}

// ---- Block merge.

constexpr int kTableReals = 247876, kRowReals = 5;
// Stands in Row::line for a line already merged. Line numbers start at 1, and the value is stored
// and compared without arithmetic, so the exact comparison of doubles holds.
constexpr double kMergedAway = -99999.0;
// The direction class is the multiple of this step in a key. Pen, colour and slope together must
// stay below one step, or classOf would return the wrong class.
constexpr double kClassStep = 16777216.0;
constexpr int kConstructionStyle = 8;

// Sort_Real_Rows sees these fields as five consecutive reals and addresses them by column: 1 key,
// 2 offset, 3 lo. Reordering them or changing a type breaks both sorts.
struct Row {
  double key, offset, lo, hi, line;
};

// gap is the distance two intervals may lie apart and still be joined; key limits how far lines
// may lie from one common line.
struct Block_Tolerances {
  double gap = 0.001, key = 0.001;
};

// Valid once Merge_Line_Block has built the full key; rowOf leaves the bare class number there,
// for which this would return 0.
int classOf(const Row& r) { return static_cast<int>(r.key / kClassStep); }

// The row of a line: its direction class, offset and interval; false for a
// line of no extent in the plan.
bool rowOf(int line, const Line_Ends& e, double gapTolerance, Row& r, double& slope) {
  const double x1 = e.a.x, y1 = e.a.y, x2 = e.b.x, y2 = e.b.y;
  int cls = 0;
  slope = 0.0;
  // An x difference below a thousandth of the gap tolerance, 0.000001 for a gap of 0.001, counts
  // as upright. The offset is then the x coordinate itself and the interval runs along y.
  if (std::abs(x1 - x2) < 0.001 * gapTolerance) {
    cls = 2;
    r.offset = x1;
    r.lo = std::min(y1, y2);
    r.hi = std::max(y1, y2);
  } else if (std::abs(y1 - y2) < 0.001 * gapTolerance) {
    cls = 3;
    r.offset = y1;
    r.lo = std::min(x1, x2);
    r.hi = std::max(x1, x2);
  } else {
    // Line equation a*x + b*y + c = 0, scaled so that (a, b) has length 1.
    double a = y1 - y2, b = x2 - x1;
    const double l = std::hypot(a, b);
    // Reached by a line of no extent when the gap tolerance is 0, since neither comparison above
    // can then hold; it must leave before the division.
    if (!(l > 0.0)) return false;
    a /= l;
    b /= l;
    double c = -(a * x1 + b * y1);
    if (a < 0) {
      a = -a;
      b = -b;
      c = -c;
    }
    // Lines up to 45 degrees are measured along x, steeper ones along y, which keeps the quotient
    // near or below 1. The margin of 0.0001 stops rounding from sending two 45 degree lines into
    // different classes. The line (0,0)-(4,2) has slope -0.5 in this form, hence class 6 and the
    // interval 0 to 4.
    if (std::abs(a) - std::abs(b) <= 0.0001) {
      slope = a / b;
      cls = slope >= 0 ? 7 : 6;
      r.lo = std::min(x1, x2);
      r.hi = std::max(x1, x2);
      r.offset = c / b;
    } else {
      slope = b / a;
      cls = slope >= 0 ? 5 : 4;
      r.lo = std::min(y1, y2);
      r.hi = std::max(y1, y2);
      r.offset = c / a;
    }
    // The sign is already held by the class, and a negative amount would pull the key down into
    // the colour part.
    slope = std::abs(slope);
  }
  r.line = line;
  r.key = cls;
  return true;
}

// Both ends of the shorter line lie within the tolerance of the longer
// one's line.
bool onOneLine(const Line_Ends& l, const Line_Ends& m, double tolerance) {
  // The longer line serves as the base because its direction is less disturbed by small errors in
  // its ends.
  const bool lLonger = length(l.b - l.a) >= length(m.b - m.a);
  const Line_Ends& longer = lLonger ? l : m;
  const Line_Ends& shorter = lLonger ? m : l;
  const double dx = longer.b.x - longer.a.x, dy = longer.b.y - longer.a.y;
  const double len = std::hypot(dx, dy);
  // A base without extent in the plan has no direction to measure from, so the pair is refused.
  if (!(len > 0.0)) return false;
  for (Position p : {shorter.a, shorter.b})
    if (std::abs((p.x - longer.a.x) * dy - (p.y - longer.a.y) * dx) / len > tolerance) return false;
  return true;
}

// L takes the two extreme ends of L and M along the group's axis; the
// longer line's ends are the first candidates.
void extendOver(const Line_Ends& l, const Line_Ends& m, bool byX) {
  const bool lLonger = length(l.b - l.a) >= length(m.b - m.a);
  const Line_Ends& first = lLonger ? l : m;
  const Line_Ends& second = lLonger ? m : l;
  const int points[4] = {first.p1, first.p2, second.p1, second.p2};
  const Position at[4] = {first.a, first.b, second.a, second.b};
  int low = 0, high = 0;
  // Strict comparisons keep the earlier candidate on equal coordinates, so where both lines share
  // an extreme the longer line's point is used.
  for (int i = 1; i < 4; ++i) {
    const double v = byX ? at[i].x : at[i].y;
    if (v < (byX ? at[low].x : at[low].y)) low = i;
    if (v > (byX ? at[high].x : at[high].y)) high = i;
  }
  // The line keeps its direction: its first end stays the one nearer its
  // first end's side.
  const double own = byX ? l.b.x - l.a.x : l.b.y - l.a.y;
  // If L runs from x = 5 to 2 and M reaches down to 1, own is negative and the pair becomes the
  // point at 5, then the point at 1.
  const int pair[2] = {own >= 0 ? points[low] : points[high],
                       own >= 0 ? points[high] : points[low]};
  Set_Line_End_Points(l.line, pair);
  for (int i : {low, high}) Mark_Point(at[i].x, at[i].y, at[i].z, 0, 0);
}

// Merge_Two_Lines makes the same two calls for its first line, but builds the replacement between
// them.
void deleteLine(int line) {
  Line_Operation(line, yv::entity_mode::kMark);
  Line_Operation(line, yv::entity_mode::kDeleteJournalled);
}

// Works on the rows from "from" up to but not including "to". Each surviving row absorbs later
// rows that meet it; absorbed rows are marked, not removed, so the indices of the sorted table
// stay valid.
void mergeGroup(std::vector<Row>& rows, std::size_t from, std::size_t to,
                const Block_Tolerances& t) {
  const int cls = classOf(rows[from]);
  const bool byX = cls == 3 || cls == 6 || cls == 7;
  for (std::size_t i = from; i < to; ++i) {
    Row& r = rows[i];
    if (r.line == kMergedAway) continue;
    for (std::size_t j = i + 1; j < to; ++j) {
      Row& s = rows[j];
      if (s.line == kMergedAway || r.line == kMergedAway) continue;
      Line_Ends l, m;
      // The ends are read again for each pair because an earlier merge may have moved them or put
      // another line into row r. The copies also let extendOver use M's ends after M is deleted.
      if (!readLine(static_cast<int>(r.line), l) || !readLine(static_cast<int>(s.line), m))
        continue;
      // For axis-parallel classes the offset is a plain coordinate and can be compared directly.
      // For slanted lines it is an intercept, so the real distance from the line is measured
      // instead.
      const bool collinear =
          cls <= 3 ? std::abs(s.offset - r.offset) <= t.key : onOneLine(l, m, t.key);
      if (!collinear) continue;
      // With a gap of 0.001, intervals 0 to 5 and 5.0005 to 8 are joined, while 5.002 to 8 stays
      // separate.
      if (s.lo > r.hi + t.gap || s.hi < r.lo - t.gap) continue;
      const int mLine = static_cast<int>(s.line);
      s.line = kMergedAway;
      // M reaching past L on both sides already has the merged extent, so it survives unchanged
      // and L is the one deleted. If either end coincides, L is kept.
      const bool coversBoth = s.lo < r.lo && s.hi > r.hi;
      if (!coversBoth) {
        deleteLine(mLine);
        if (s.lo < r.lo || s.hi > r.hi) {
          r.lo = std::min(r.lo, s.lo);
          r.hi = std::max(r.hi, s.hi);
          extendOver(l, m, byX);
        } else {
          Redraw_Line(l.line);
        }
      } else {
        deleteLine(l.line);
        // Row r now stands for M, so later rows of the group are compared with M's interval,
        // offset and number.
        r.lo = s.lo;
        r.hi = s.hi;
        r.offset = s.offset;
        r.line = mLine;
        Redraw_Line(mLine);
      }
    }
  }
}

Block_Tolerances blockTolerances(int mode) {
  Block_Tolerances t;
  const double xs = Drawing_Counts.real(yv::counts::kRealModelExtents) -
                    Drawing_Counts.real(yv::counts::kRealModelExtents + 1);
  const double ys = Drawing_Counts.real(yv::counts::kRealModelExtents + 2) -
                    Drawing_Counts.real(yv::counts::kRealModelExtents + 3);
  const double extent = std::max(xs, ys);
  // A drawing smaller than one unit gets finer tolerances, as 0.001 would be coarse in it. A
  // negative extent leaves the defaults.
  if (extent >= 0.0 && extent < 1.0) t.gap = t.key = 1e-6;
  if (mode == 0) {
    double answer = 0;
    int status = 0;
    Ask_Real(kGapPrompt, t.gap, answer, 0.0, 1e12, status);
    if (status == 0) t.gap = answer;
    // The lower limit is above 0 because grouping asks for a difference strictly below this
    // tolerance, and with 0 not even equal rows would group. An unanswered question keeps its
    // default.
    Ask_Real(kKeyPrompt, t.key, answer, 1e-12, 1e12, status);
    if (status == 0) t.key = answer;
  }
  return t;
}

}  // namespace

namespace yv::line_merge {
// Rows the merge table holds: each row takes five reals, and a row is added
// only while the real after it stays inside the table.
inline constexpr int kMostRows = (kTableReals - 2) / kRowReals;
}  // namespace yv::line_merge

// Mode 2 asks for the attributes and the range first; other modes go straight to picking single
// lines, since second stays 0.
void Change_Line_Attributes(int mode) {
  Journal_Step(0);
  int code = kAllButLayer, second = 0, first = 1, last = 0;
  if (mode == 2) {
    int cancelled = 0;
    Selection_Options_Prompt(code, second, yv::kLineClass, first, last, cancelled);
    if (cancelled != 0) return;
  }
  if (second % 10 == 0) {
    for (;;) {
      Window_Message(kChangePrompt);
      int line = 0, status = 0;
      Pick_Line(line, status);
      if (status != 1 || line == 0) return;
      // A new journal step per picked line lets each be undone alone, while the range below shares
      // the step opened at the start.
      Journal_Step(0);
      changeLine(line, code);
    }
  }
  for (int n = std::max(first, 1); n <= last; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    // A first point of 0 means there is no line under this number; a filter result other than 0
    // leaves the line out.
    if (p1 == 0 || Entity_Passes_Filter(kLineFilterCode, n) != 0) continue;
    changeLine(n, code);
  }
  redrawWhenFast();
}

void Merge_Lines_Command(int mode) {
  if (mode == 1) {
    mergeTwo();
    return;
  }
  Open_Message_Window();
  Window_Message(kBlockMessage);
  if (Ask_Yes_No(kContinue, 1) != 1) return;
  Merge_Line_Block(0);
  redrawWhenFast();
}

// Replaces a and b by one new line. newLine is 0 when the pair is refused or no line could be
// made, so callers can test it.
void Merge_Two_Lines(int a, int b, int& newLine) {
  newLine = 0;
  Line_Ends la, lb;
  if (a == b || !readLine(a, la) || !readLine(b, lb)) return;
  // The merged line takes a's attributes: b's would be lost with it.
  if (carriesAttributes(b)) {
    Show_Message(kSecondCarriesAttributes);
    return;
  }
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(a, style, colour, layerWord);
  const int styleB = Get_Line_Attr(b);
  const int kept = Current_Layer();
  // The new line has to land on a's layer, so that layer is made current for the while; the last
  // statement restores the old one.
  Set_Current_Layer(layerWord);
  // Working in the view gives a crossing point even for lines that pass each other in space.
  const View_Point v[4] = {inView(la.a), inView(la.b), inView(lb.a), inView(lb.b)};
  const View_Point x = meetingInView(v);
  const int farA = farEnd(x, v[0], v[1]), farB = farEnd(x, v[2], v[3]);
  const int nearA = la.point(3 - farA), nearB = lb.point(3 - farB);
  int pair[2] = {la.p1, la.p2};
  pair[2 - farA] = lb.point(farB);  // a's near end gives way to b's far end
  int terminators[2];
  // The terminators follow the same slots as the points. If a's far end is 2, slot 1 keeps a's
  // terminator and slot 0 takes the one from b's far end.
  terminators[farA - 1] = terminatorAt(style, farA);
  terminators[2 - farA] = terminatorAt(styleB, farB);
  // b is deleted first so that it no longer uses its near point when that point is offered for
  // deletion.
  deleteLine(b);
  Delete_Free_Point(nearB);
  Line_Operation(a, yv::entity_mode::kMark);
  const unsigned aux =
      static_cast<unsigned>(terminators[0]) | (static_cast<unsigned>(terminators[1]) << 8);
  const int newStyle = static_cast<int>((static_cast<std::uint32_t>(style) & kHalf) | (aux << 16));
  Set_Pen_Style(newStyle, Attribute_Colour(layerWord));
  Current.attrLayerWord = layerWord;
  int status = 0;
  // Equal points would give a line of no length, so none is added and newLine stays 0.
  if (pair[0] != pair[1]) Add_Line_Between_Points(pair, newStyle, 1, 0, 1, newLine, status);
  if (status != 0) newLine = 0;
  // Must happen while a still exists, as a is the source of the copy.
  if (newLine != 0) Copy_Entity_NGA(yv::kLineClass, a, newLine);
  Line_Operation(a, yv::entity_mode::kDeleteJournalled);
  // a's near point may also be b's far end, in which case the new line uses it and it has to stay.
  if (nearA != pair[0] && nearA != pair[1]) Delete_Free_Point(nearA);
  Set_Current_Layer(kept);
}

// Mode 0 works on a selection and asks for tolerances; other modes use the defaults with
// highlighting suppressed. Lines off z = 0 are accepted in mode 2 alone.
void Merge_Line_Block(int mode) {
  int active = 0;
  Journal_Step(0);
  if (mode == 0) {
    int status = 0;
    Begin_Selection(active, status, 0, kLineFilter, kSelectionOwner);
    if (status != 1) {
      End_Highlight(active);
      return;
    }
  } else {
    Set_Highlight_Suppressed(1);
  }
  const Block_Tolerances t = blockTolerances(mode);
  std::vector<Row> rows;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    // The limit is (247876 - 2) / 5 = 49574 rows; lines after that are left as they are.
    if (static_cast<int>(rows.size()) >= yv::line_merge::kMostRows) break;
    Line_Ends e;
    if (!readLine(n, e) || Entity_Passes_Filter(kLineFilterCode, n) != 0) continue;
    if (mode != 2 && (e.a.z != 0.0 || e.b.z != 0.0)) continue;
    // A line with attributes stays as it is: merging would lose them.
    if (carriesAttributes(n)) continue;
    int pen = 0, styleCode = 0, colour = 0, high = 0;
    Get_Line_Attr_Split(n, pen, styleCode, colour, high);
    if (styleCode == kConstructionStyle) continue;
    Row r{};
    double slope = 0;
    if (!rowOf(n, e, t.gap, r, slope)) continue;
    // Class 7, pen 1, colour 3 and slope 0.5 give 7 * 16777216 + 3 * 4096 + 5 + 0.05 =
    // 117452805.05. The slope, rounded to hundredths, stays in the fraction and cannot reach the
    // colour.
    r.key = r.key * kClassStep + (pen + 2) * 4096.0 + 2 + colour +
            static_cast<double>(std::lround(slope * 100.0)) / 1000.0;
    rows.push_back(r);
  }
  if (rows.size() >= 2) {
    Sort_Real_Rows(&rows[0].key, static_cast<int>(rows.size()), kRowReals, 1, 2, 1);
    for (std::size_t from = 0; from < rows.size();) {
      const int cls = classOf(rows[from]);
      std::size_t to = from + 1;
      // Rows are compared with the first of the group, not with their neighbour, so small
      // differences cannot add up along a chain. Slanted lines are grouped by key alone and have
      // their distance checked in mergeGroup.
      while (to < rows.size() && std::abs(rows[to].key - rows[from].key) < t.key &&
             (cls > 3 ? std::abs(rows[to].key - rows[from].key) < 0.0001
                      : std::abs(rows[to].offset - rows[from].offset) < t.key))
        ++to;
      if (to - from >= 2) {
        // Within a group the order changes to offset, then lower end, so lines of one offset meet
        // the merge in sequence along their axis.
        Sort_Real_Rows(&rows[from].key, static_cast<int>(to - from), kRowReals, 2, 3, 1);
        mergeGroup(rows, from, to, t);
      }
      from = to;
    }
  }
  // The points left unused go in the same undo step as the merge: one undo
  // gives back the drawing before it.
  yv::point_deletion::deleteUnused(mode == 0 ? -2 : -1);
  if (mode == 0)
    End_Highlight(active);
  else
    Set_Highlight_Suppressed(0);
}
