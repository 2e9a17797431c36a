// Curve edits on the generated rows: breaking a curve in two, merging two
// curves, unpacking a curve into lines, changing attributes or kind, and
// resizing a polyline's arc piece.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/utilities.h"
#include "base/engine_reset.h"
#include "commands/curve_edit_support.h"
#include "commands/curve_edits.h"
#include "database/curve_point_list.h"
#include "commands/curve_records.h"
#include "commands/fillet_radius.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/curve_points.h"
#include "display/curve_transform.h"
#include "display/entity_drawing.h"
#include "display/selection_options.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/attribute_words.h"
#include "graphics/point_markers.h"

using namespace yv::curve_edit;
namespace rows = yv::curve_rows;

namespace {

// Point input gives a status; this value or a higher one ends the command instead of asking again.
constexpr int kCancelled = 3;
constexpr int kBreakMessage = 586, kBreakPositionMessage = 3382, kMergeMessage = 584;
constexpr int kUnpackMessage = 562, kFactorPrompt = 942, kArcPickMessage = 1151,
              kArcPointMessage = 1152;
constexpr int kChangeMessage = 308;
constexpr int kDegreePrompt = 1116;
constexpr int kAllButLayer = -9;
// The kind list offers the Curve > Add items in their order; item - 2 is
// the new kind. (Messages 17 to 19 are the packed kind-name tables of the
// entity listing, not list items.)
const std::array<std::string, 8> kKindItems = {
    "&Open Uncontrolled", "... Co&ntrolled", "&Closed",         "&Bezier",
    "... Cont&rolled",    "B-&Spline",       "... Contro&lled", "&Polyline"};
constexpr int kMostArcs = 100;
constexpr double kSmallestFactor = 0.25, kLargestFactor = 25.0;

// Rows count from 1 and live in one shared list. Generating another curve overwrites them, so a
// pointer from here holds the old curve's values only until the next generation.
const double* rowOf(int r) { return Curve_Point_Coords.row(r); }

struct Rows {
  int count = 0, kind = 0;
};
// Generates curve n's rows into the shared list, replacing what stood there, and returns their
// count and the curve's kind. Callers that still need earlier rows copy them first.
Rows rowsOf(int n) {
  Rows r;
  Get_Curve_Points(n, r.count, r.kind);
  return r;
}

// Loads curve n into the current record as a side effect, so a record the caller was working on
// there is replaced. The three angles are doubles that lie two words apart.
double angleOf(int n, int i) {
  Load_Curve(n);
  return Current.curve.rec.dbl(yv::curve::kAngles + 2 * i);
}

// Coordinates and point word of a row belong together and are written together; a row with a new
// position and an old word would name the wrong point.
void setRow(int r, double x, double y, double z, int number) {
  double* p = Curve_Point_Coords.row(r);
  p[0] = x, p[1] = y, p[2] = z;
  Curve_Point_List.words[r] = number;
}

}  // namespace

// The answers of the kind change kept for its next run.
struct Curve_Kind_Change_Record {
  int degree = 3;
  // The last yes/no answer for a polyline: 1 gives kind 7, 0 gives kind 6.
  int arcs = 0;
};
YV_ENGINE_RECORD(Curve_Kind_Change_Record, Curve_Kind_Change);

// Splits a picked curve at the row nearest a given position. The curve keeps its number for the
// first piece and a new curve takes the rest; the loop runs until a pick or the position is
// cancelled.
void Break_Curve_Command() {
  Window_Message(kBreakMessage);
  for (;;) {
    const int n = pickCurve();
    if (n < 0) return;
    if (n == 0) continue;
    Journal_Step(0);
    Window_Message(kBreakPositionMessage);
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status >= kCancelled) return;
    const Rows r = rowsOf(n);
    // The rows are in the curve's own plane, so the given position is carried there before
    // distances are taken.
    Apply_Transform_9(x, y, z);
    int nearest = 0;
    double best = 0;
    for (int i = 1; i <= r.count; ++i) {
      // A marker row holds a code in place of x, so it has no distance to measure.
      if (rows::isMarker(rowOf(i)[0])) continue;
      const double d = std::hypot(rowOf(i)[0] - x, rowOf(i)[1] - y);
      if (nearest == 0 || d < best) nearest = i, best = d;
    }
    // The first and last rows can't be break rows, since one piece would be a single row: of 10
    // rows, 2 to 9 will do. Zero means that no row was a point. The reach grows with the display
    // size, so it does not depend on the size of the drawing's units.
    if (nearest <= 1 || nearest >= r.count ||
        best >= kBreakReach * Drawing_Scale_Common.displaySize) {
      Prompt_Message(kNotOnCurve);
      continue;
    }
    // The rows of the whole curve, for the second piece: redrawing the
    // first piece generates its own rows over them.
    std::vector<std::array<double, 3>> rowsKept;
    std::vector<int> wordsKept;
    for (int i = 1; i <= r.count; ++i) {
      rowsKept.push_back({rowOf(i)[0], rowOf(i)[1], rowOf(i)[2]});
      wordsKept.push_back(Curve_Point_List.words[i]);
    }
    beginChange(n);
    int kind = 0, scratch = 0;
    curveKindHalves(n, kind, scratch);
    // A copy by value, because rebuilding the first piece changes the current record, and the
    // second piece starts from the same attributes.
    const Curve_Record source = Current.curve.rec;
    int same = n;
    // The break row goes to both pieces so that they meet: with 10 rows broken at row 4, this
    // piece gets rows 1 to 4 and the second gets 4 to 10.
    Rebuild_Curve_From_List(1, nearest, same, 0);
    setCurveKindHalves(n, kind, 0);
    endChange(n);
    // All rows are put back, not just those from the break on, because the second rebuild also
    // reads the rows before its first one to find the blank state.
    for (int i = 1; i <= r.count; ++i) {
      const auto& row = rowsKept[static_cast<std::size_t>(i - 1)];
      setRow(i, row[0], row[1], row[2], wordsKept[static_cast<std::size_t>(i - 1)]);
    }
    // Number 0 makes the rebuild take the record standing in the curve area, so the saved one must
    // be there before the call.
    Current.curve.rec = source;
    Join_Halves(Current.curve.rec.w[yv::curve::kKind], kind, 0);
    // The copied extents are those of the whole curve and would be wrong for the second piece.
    Current.curve.rec.resetExtents(yv::curve::kExtents);
    int second = 0;
    Rebuild_Curve_From_List(nearest, r.count, second, 1);
    if (second > 0) {
      Put_Curve_J(second, 0);
      Redraw_Curve(second, 0);
    }
  }
}

// Appends curve B's rows to curve A's and rebuilds A from the joined list. A keeps its number and
// record; B is then erased and deleted.
void Merge_Curves_Command() {
  Window_Message(kMergeMessage);
  for (;;) {
    const int a = pickCurve();
    if (a < 0) return;
    if (a == 0) continue;
    Journal_Step(0);
    int b = 0;
    // A pick that gives 0 is asked again for B alone, so A stays chosen.
    do b = pickCurve();
    while (b == 0);
    if (b < 0) return;
    if (b == a) {
      Prompt_Message(kSameCurve);
      continue;
    }
    bool differ = false;
    // The joined list is stored in A's plane, so curves whose three angles differ by more than the
    // tolerance are refused before anything is changed.
    for (int i = 0; i < 3; ++i)
      differ |= std::fabs(angleOf(a, i) - angleOf(b, i)) > kAngleTolerance;
    if (differ) {
      Prompt_Message(kAnglesDiffer);
      continue;
    }
    beginChange(a);
    Load_Curve(a);
    const int styleA = Current.curve.rec.w[yv::curve::kStyle];
    Load_Curve(b);
    const int styleB = Current.curve.rec.w[yv::curve::kStyle];
    // Both lists in the drawing's coordinates, then into A's plane.
    Rows ra = rowsOf(a);
    std::vector<std::array<double, 3>> world;
    std::vector<int> numbers;
    // Copies rows out of the shared list, since generating B overwrites A's. It has to run right
    // after each generation, while the transform still belongs to that curve. Marker rows are
    // copied untransformed because their x is a code.
    const auto take = [&](int from, int to) {
      for (int i = from; i <= to; ++i) {
        double x = rowOf(i)[0], y = rowOf(i)[1], z = rowOf(i)[2];
        if (!rows::isMarker(x)) Apply_Transform_10(x, y, z);
        world.push_back({x, y, z});
        numbers.push_back(Curve_Point_List.words[i]);
      }
    };
    take(1, ra.count);
    int countB = 0, kindB = 0;
    Get_Curve_Points(b, countB, kindB);
    take(1, countB);
    // B was generated last, so A's transform is set again before the rows are taken into A's
    // plane.
    Set_Curve_Transform(a);
    // Splits the joined vector: with 5 rows in A, its last is world[4] and B's first is world[5].
    const std::size_t na = static_cast<std::size_t>(ra.count);
    // A's last point nearer B's last than B's first: B runs the other way.
    if (na > 0 && world.size() > na) {
      const auto& lastA = world[na - 1];
      const auto& firstB = world[na];
      const auto& lastB = world.back();
      const double toFirst = std::hypot(lastA[0] - firstB[0], lastA[1] - firstB[1]);
      const double toLast = std::hypot(lastA[0] - lastB[0], lastA[1] - lastB[1]);
      // Example: with B's first point 8 away and its last 3 away, B is reversed. Equal distances
      // leave it as it is. Positions and numbers are reversed alike so that each row keeps its
      // word.
      if (toLast < toFirst) {
        std::reverse(world.begin() + static_cast<long>(na), world.end());
        std::reverse(numbers.begin() + static_cast<long>(na), numbers.end());
      }
    }
    for (std::size_t i = 0; i < world.size(); ++i) {
      double x = world[i][0], y = world[i][1], z = world[i][2];
      if (!rows::isMarker(x)) Apply_Transform_9(x, y, z);
      setRow(static_cast<int>(i) + 1, x, y, z, numbers[i]);
    }
    int kind = 0, scratch = 0;
    curveKindHalves(a, kind, scratch);
    // The scratch half is cleared before the rebuild, as the scratch rows saved for A don't
    // describe the joined curve.
    setCurveKindHalves(a, kind, 0);
    int same = a;
    Rebuild_Curve_From_List(1, static_cast<int>(world.size()), same, 0);
    // B goes after its rows are in A. The deletion is journalled, so undo can bring B back along
    // with the old A.
    Curve_Operation(b, yv::entity_mode::kErase);
    Curve_Operation(b, yv::entity_mode::kDeleteJournalled);
    if (styleA != styleB) Prompt_Message(kAttributesDiffered);
    endChange(a);
  }
}

// Replaces curves by the entities their drawing gives. Mode 1 takes curves by picking, one after
// another; other modes run through a selection.
void Unpack_Curve_Command(int mode) {
  Window_Message(kUnpackMessage);
  double factor = Drawing_Scale_Common.sizeFactor;
  int status = 0;
  Ask_Real(kFactorPrompt, Drawing_Scale_Common.sizeFactor, factor, kSmallestFactor, kLargestFactor,
           status);
  if (status != 0) return;
  int active = 0;
  int first = 1, last = 0;
  if (mode != 1) {
    int result = 0;
    Begin_Selection(active, result, 0, 23, 300);
    if (result != 1) return;
    first = Drawing_Counts.first(yv::kCurveClass);
    last = Drawing_Counts.highest(yv::kCurveClass);
  }
  // Each curve gets its own journal step, so unpacking a selection is undone curve by curve.
  const auto unpack = [factor](int n) {
    Journal_Step(0);
    Curve_Operation(n, yv::entity_mode::kErase);
    Load_Curve(n);
    // New entities go on the current layer, so the curve's layer is made current while it is drawn
    // and the old one is restored at the end.
    const int layer = Current_Layer();
    Set_Current_Layer(Current.curve.rec.w[yv::curve::kLayer]);
    Rows r = rowsOf(n);
    Curve_Draw_State_Record& s = Curve_Draw_State;
    // The whole drawing state is saved and put back after the drawing; otherwise later curves
    // would also be drawn as entities, and with this tolerance.
    const Curve_Draw_State_Record kept = s;
    s.entityOutput = 1;
    // The asked factor scales the coincidence tolerance: 2 doubles it, 0.25 quarters it.
    s.tolerance = factor * Drawing_Scale_Common.coincidenceTolerance;
    // The last output position starts at the first real point, past leading markers; otherwise it
    // would still be one left by an earlier drawing.
    for (int i = 1; i <= r.count; ++i) {
      if (rows::isMarker(rowOf(i)[0])) continue;
      for (int k = 0; k < 3; ++k) s.lastOutput[k] = rowOf(i)[k];
      break;
    }
    int drawn = 0;
    Draw_Curve_Points(r.count, r.kind, drawn);
    s = kept;
    // The curve is deleted last, because its layer and rows are read from it above.
    Curve_Operation(n, yv::entity_mode::kDeleteJournalled);
    Set_Current_Layer(layer);
  };
  if (mode == 1) {
    for (;;) {
      const int n = pickCurve();
      if (n < 0) return;
      if (n > 0) unpack(n);
    }
  }
  for (int n = first; n <= last; ++n) {
    Load_Curve(n);
    // Free numbers hold no curve and are passed over before the filter is asked.
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    if (Entity_Passes_Filter(yv::kCurveClass, n) == 0) unpack(n);
  }
  End_Highlight(active);
}

// Changes attributes, the layer word's top bit, or the kind of curves. Mode 1 skips the options
// and picks curves with the default code; otherwise the options give a range of numbers, or 0 for
// picking.
void Change_Curve_Command(int mode) {
  int code = kAllButLayer, range = 0, first = 0, last = 0;
  // Stands for no kind change. The list's own kinds start at -1, so a negative value alone can't
  // be the test.
  int newKind = -99;
  if (mode != 1) {
    int status = 0;
    Selection_Options_Prompt(code, range, yv::kCurveClass, first, last, status);
    if (status != 0) return;
    // A range above 99 asks for a kind change and carries the real range in its last two digits:
    // 101 is range 1, and 100 is range 0, picking.
    if (range > 99) {
      Window_Message(kKindMessage);
      int choice = 0, kind = 0;
      yv::chooseFromTexts(choice, kKindItems, kind, kKindMessage);
      if (kind > 2 || choice <= 0) return;
      newKind = choice - 2;
      if (newKind == 4 || newKind == 5) {
        int degree = Curve_Kind_Change.degree;
        Ask_Int(kDegreePrompt, Curve_Kind_Change.degree, degree, 1, 9, status);
        if (status != 0) return;
        Curve_Kind_Change.degree = degree;
        // The degree is packed into the tens: kind 5 of degree 3 becomes 35, and the largest is
        // 95.
        newKind = 10 * degree + newKind;
      } else if (newKind == 6) {
        const int answer = Ask_Yes_No(1255, Curve_Kind_Change.arcs);
        if (answer < 0) return;
        Curve_Kind_Change.arcs = answer;
        newKind = answer == 1 ? 7 : 6;
      }
      range %= 100;
    }
  }
  Window_Message(kChangeMessage);
  const auto change = [&](int n) {
    Curve_Operation(n, yv::entity_mode::kErase);
    if (newKind != -99) {
      int kind = 0, scratch = 0;
      curveKindHalves(n, kind, scratch);
      const Rows r = rowsOf(n);
      // A curve of degree d needs at least d + 1 rows. For 35 that is 35 / 10 + 1 = 4, so a curve
      // of 3 rows keeps its old kind and is just shown again.
      if (newKind > 10 && r.count < newKind / 10 + 1) {
        Prompt_Message(kDegreeTooHigh);
      } else {
        // The record before the change goes to the journal first, so that
        // undo gives the old kind back.
        Load_Curve(n);
        Put_Curve_J(n, 2);
        setCurveKindHalves(n, newKind, scratch);
        Put_Curve_J(n, 3);
      }
    } else if (code == yv::selection_options::kKindToggle) {
      Load_Curve(n);
      Put_Curve_J(n, 2);
      // Flips the top bit of the layer word and leaves the other 31 bits alone, so a second run
      // restores the word. The record is journalled before and after.
      Current.curve.rec.w[yv::curve::kLayer] ^= static_cast<int>(0x80000000u);
      Put_Curve_J(n, 3);
    } else {
      Apply_Attributes_To_Entity(yv::kCurveClass, n, code);
    }
    Curve_Operation(n, yv::entity_mode::kShow);
  };
  if (range == 0) {
    for (;;) {
      Journal_Step(0);
      const int n = pickCurve();
      // Here a pick that gives 0 ends the command too, unlike in the other curve edits.
      if (n <= 0) return;
      change(n);
    }
  }
  // One journal step covers the whole range, so a single undo takes back all its changes.
  Journal_Step(0);
  for (int n = std::max(first, 1); n <= std::min(last, Drawing_Counts.highest(yv::kCurveClass));
       ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    if (Entity_Passes_Filter(yv::kCurveClass, n) == 0) change(n);
  }
  Redraw_Picture();
}

void Edit_Polyline_Arc_Radius() {
  for (;;) {
    Window_Message(kArcPickMessage);
    const int n = pickCurve();
    if (n < 0) return;
    if (n == 0) continue;
    int kind = 0, scratch = 0;
    curveKindHalves(n, kind, scratch);
    if (kind != 6 && kind != 7) {
      Prompt_Message(kNotAPolyline);
      continue;
    }
    const Rows r = rowsOf(n);
    struct Arc {
      int start, centre, end;
    };
    std::vector<Arc> arcs;
    const int highestPoint = Drawing_Counts.highest(yv::kPointClass);
    // An arc takes four rows: start point, marker, centre, end point. With the marker at row 2,
    // words 1, 3 and 4 are read, which is why the loop starts at 2 and stops two rows before the
    // end. The end of one arc may be the start of the next.
    for (int i = 2; i + 2 <= r.count && arcs.size() < kMostArcs; ++i) {
      if (!rows::isArcMarker(rowOf(i)[0])) continue;
      const Arc a{Curve_Point_List.words[i - 1], Curve_Point_List.words[i + 1],
                  Curve_Point_List.words[i + 2]};
      // Words outside 1 to the highest point number name no stored point, so such an arc can't be
      // picked or resized.
      if (a.start > 0 && a.centre > 0 && a.end > 0 && a.start <= highestPoint &&
          a.centre <= highestPoint && a.end <= highestPoint)
        arcs.push_back(a);
    }
    for (const Arc& a : arcs)
      for (int p : {a.start, a.centre, a.end}) Mark_Point_By_Number(p, 2, 2);
    Journal_Step(0);
    Window_Message(kArcPointMessage);
    int found = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(found, x, y, z, status);
    // The marking call is repeated before the status is tested, so that it also runs when the pick
    // is cancelled.
    for (const Arc& a : arcs)
      for (int p : {a.start, a.centre, a.end}) Mark_Point_By_Number(p, 2, 2);
    if (status >= kCancelled) return;
    // A point shared by two arcs selects the one that comes first along the curve. A found number
    // of 0 matches none.
    const auto hit = std::find_if(arcs.begin(), arcs.end(), [found](const Arc& a) {
      return found > 0 && (found == a.start || found == a.centre || found == a.end);
    });
    if (hit == arcs.end()) {
      Prompt_Message(kNoArcThere);
      continue;
    }
    Resize_Polyline_Arc(hit->start, hit->centre, hit->end);
    Redraw_Picture();
  }
}
