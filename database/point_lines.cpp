// Points and lines: storing, merging, moving and re-pointing them, each
// change with its undo record.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/point_index.h"
#include "database/point_operations.h"
#include "database/multi_line_definition.h"
#include "database/multi_line_segments.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_records.h"
#include "graphics/device_output.h"
#include "graphics/entity_pens.h"
#include "graphics/pen_state.h"

using namespace yv;

// Stores points and lines, and writes an undo record for each new point, new line, point move and
// line re-pointing while the journal isn't suspended. A coordinate goes through Store_Point, which
// takes a coincident point from Find_Merge_Point or makes one in New_Point_Record; the resulting
// pair of numbers goes through Add_Line to New_Line_Record, which also enters the line in both
// points' chains. Those chains are what later duplicate checks and re-pointing read, so line
// record and chains must change together. Point_Switches governs merging, and Journal.pending is
// shared scratch that must be filled just before Journal_Record.
YV_ENGINE_RECORD(Point_Store_Switches, Point_Switches, 0, 0, 0, 0, 0, 0);
YV_ENGINE_RECORD(Last_Point_Common_Record, Last_Point_Common);

namespace {

void setLastPoint(double x, double y, double z) {
  Last_Point_Common.x = x;
  Last_Point_Common.y = y;
  Last_Point_Common.z = z;
}

constexpr float kCoincident = 1.0e-20f;
// A candidate whose summed offset reaches this is never taken, as the nearest search starts from
// it.
constexpr double kNoBest = 1.0e10;

}  // namespace

// Call before the new coordinates are stored, since the old ones are read from the point itself.
// The six doubles fill pending words 1 to 12.
void yv::journalPointMove(int code, int n, double x, double y, double z) {
  double words[6] = {0, 0, 0, x, y, z};
  Get_Point_Xyz(n, words[0], words[1], words[2]);
  std::memcpy(&Journal.pending[1], words, sizeof words);
  Journal.pendingCount = 12;
  Journal_Record(code, n);
}

void Set_Merge_Tolerance(double value) {
  // Kept in whole thousandths: 0.05 becomes 50, while 0.0004 rounds to 0 and so turns the fixed
  // tolerance off.
  Point_Switches.mergeTolerance = static_cast<int>(std::lround(value * 1000.0));
}

// Two modes. A fixed tolerance ignores factor and takes the highest-numbered point in reach,
// whatever its visibility. Otherwise the reach is factor times the display size (a millionth of it
// for factor 0) and the nearest point wins, passing over those with visibility 1.
void Find_Merge_Point(double& x, double& y, double& z, int& found, double factor) {
  found = 0;
  const double size = Drawing_Scale_Common.displaySize;
  const bool fixed = Point_Switches.mergeTolerance != 0;
  const double t =
      fixed ? static_cast<double>(static_cast<float>(Point_Switches.mergeTolerance) / 1000.0f)
            : (factor == 0.0 ? size * 1.0e-6 : factor * size);
  double best = kNoBest;
  // False ends the scan, which runs from the highest number down.
  auto consider = [&](int p) {
    if (Point_Exists(p) != 0) return true;
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(p, px, py, pz);
    const double dx = std::fabs(px - x), dy = std::fabs(py - y), dz = std::fabs(pz - z);
    if (dx > t || dy > t || dz > t) return true;
    if (fixed) {
      found = p;
      return false;
    }
    // Nearness is the sum of the three offsets, not the straight distance. On a tie the point met
    // first, the higher number, stays.
    const double distance = dx + dy + dz;
    if (distance >= best) return true;
    int visibility = 0;
    Point_Chain_Visibility(p, visibility);
    if (visibility == 1) return true;
    best = distance;
    found = p;
    // A point practically on the spot can't be beaten, so the scan ends there.
    return !(distance < static_cast<double>(kCoincident));
  };
  const int first = std::max(Drawing_Counts.first(kPointClass), 1);
  const int last = Drawing_Counts.highest(kPointClass);
  std::vector<int> near;
  // The box only narrows the candidates by x and y; consider still tests each one, z included, so
  // both branches find the same point.
  const point_index::Box box = point_index::boxAround(x, y, t);
  if (point_index::pointsInBox(box.x0, box.y0, box.x1, box.y1, first, last, near)) {
    for (int p : near)
      if (!consider(p)) break;
  } else {
    for (int p = last; p >= first; --p)
      if (!consider(p)) break;
  }
  if (found != 0) Get_Point_Xyz(found, x, y, z);
  setLastPoint(x, y, z);
}

// The size of tolerance sets the reach and its sign asks for a mark on the screen. On a merge the
// caller's x and y become those of the found point; z is passed by value and stays. If no number
// can be had, number returns 0.
void Store_Point(double& x, double& y, double z, int& number, double tolerance) {
  double zw = std::fabs(z) < kFlatZ ? 0.0 : z;
  setLastPoint(x, y, zw);
  number = 0;
  // Above 0.02 the tolerance is used as given, otherwise it is scaled: -0.01 gives -0.00001, a
  // reach of 0.00001 of the display size. Zero falls under kNoMergeTolerance and always makes a
  // new point.
  const double w =
      std::fabs(tolerance) > kRelativeTolerance ? tolerance : tolerance * kToleranceFactor;
  int found = 0;
  if (Point_Switches.pointMerge == 1 && std::fabs(w) > kNoMergeTolerance) {
    Find_Merge_Point(x, y, zw, found, std::fabs(w));
  }
  if (found != 0) {
    number = found;
  } else {
    // New_Point_Record adds kJournalPointNew to this, so 10 becomes 111, the code of a marked
    // point.
    if (w < 0.0) number = kJournalPointMarked - kJournalPointNew;
    int status = 0;
    New_Point_Record(x, y, zw, number, status);
    if (status != 0) {
      number = 0;
      return;
    }
  }
  if (w < 0.0) Mark_Point(x, y, zw, colour::kOwn, 0);
}

void New_Point_Record(double x, double y, double z, int& number, int& status) {
  z = flatPointZ(z);
  // number carries a journal code offset in and the new point's number out, so it must be read
  // before New_Point_Numbers overwrites it.
  const int code = number + kJournalPointNew;
  int failed = 0;
  New_Point_Numbers(1, failed, number);
  if (failed != 0) {
    status = 1;
    return;
  }
  status = 0;
  // The node with the point's own number heads its chain; zeros make it empty, so nothing left in
  // that node is taken for an entity.
  Put_Chain_Node(number, 0, 0);
  Put_Point_Xyz(number, x, y, z);
  Extend_Model_Extents(x, y, z);
  if (Journal_Suspended() == 0) {
    const double words[3] = {x, y, z};
    std::memcpy(&Journal.pending[1], words, sizeof words);
    Journal.pendingCount = 6;
    Journal_Record(code, number);
  }
}

// Uses the place just past the highest number without claiming it through New_Point_Numbers, and
// leaves no undo record and no change to the extents.
void Put_Scratch_Point(double x, double y, double z, int& number) {
  z = flatPointZ(z);
  number = Drawing_Counts.highest(kPointClass) + 1;
  Put_Chain_Node(number, 0, 0);
  Put_Point_Xyz(number, x, y, z);
}

// Number 0 stores a new point; a negative number moves the point of its absolute value. The order
// matters: journal and erasing need the old position still stored, the final operation the new
// one.
void Set_Point_Position(double& x, double& y, double& z, int& number, double tolerance) {
  const int n = std::abs(number);
  if (n == 0) {
    Store_Point(x, y, z, number, tolerance);
    return;
  }
  double oldX = 0, oldY = 0, oldZ = 0;
  Get_Point_Xyz(n, oldX, oldY, oldZ);
  if (Journal_Suspended() == 0) journalPointMove(kJournalPointMove, n, x, y, z);
  const double zw = flatPointZ(z);
  if (Point_Switches.pointMoveErased == 0) Point_Entities_Operation(n, -1);
  // Cleared on every move, so an erase done beforehand by the dragging command counts for one
  // point only.
  Point_Switches.pointMoveErased = 0;
  Put_Point_Xyz(n, x, y, zw);
  Extend_Model_Extents(x, y, zw);
  // The old position is handed over, so attached texts move by exactly this
  // displacement whatever point was handled before.
  yv::pointEntitiesOperationFrom(n, tolerance > 0.0 ? -3 : 0, oldX, oldY, oldZ);
  z = zw;
}

// Changes the record alone; the entities on the point are neither erased nor redrawn.
// movePointRecords promises the same result for many points, so a change here has to be made there
// too.
void Move_Point_Record(double x, double y, double z, int number) {
  z = flatPointZ(z);
  if (Journal_Suspended() == 0) journalPointMove(kJournalPointRecordMove, number, x, y, z);
  Put_Point_Xyz(number, x, y, z);
  Extend_Model_Extents(x, y, z);
}

void Add_Line(const int* points, int& line, int& status) {
  const Multi_Line_Definition_Record& m = Multi_Line_Definition;
  if (m.on == 1 && m.lineCount >= 1) {
    Build_Multi_Line_Segment(points, line, status);
    return;
  }
  // Style word 0 is only a placeholder, because the current attributes replace it.
  Add_Line_Between_Points(points, 0, 0, 1, 1, line, status);
}

void Add_Line_Current_Pen(const int* points, int& line, int& status) {
  Restore_Attributes();
  Add_Line(points, line, status);
}

void Add_Line_By_Coordinates(double x1, double y1, double z1, double x2, double y2, double z2,
                             int& line, int& status) {
  // Negative, so both ends are marked, and small enough to be scaled as a relative tolerance.
  constexpr double kShownPoint = static_cast<double>(-0.01f);
  int pair[2] = {0, 0};
  Store_Point(x1, y1, z1, pair[0], kShownPoint);
  Store_Point(x2, y2, z2, pair[1], kShownPoint);
  if (pair[0] == 0 || pair[1] == 0) {
    status = 1;
    return;
  }
  Add_Line(pair, line, status);
}

namespace {

// An existing line joining the two points (0 none), from the first one's chain.
int existingLine(int p1, int p2) {
  int word = 0, next = 0;
  Get_Chain_Node(p1, word, next);
  while (word >= 1) {
    if (word <= kCurveWordBase) {
      int a = 0, b = 0;
      Get_Line_Points(word, a, b);
      if (std::abs(a) == p2 || b == p2) return word;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return 0;
}

}  // namespace

// When an existing line is met, status stays 0. line receives its number only without current
// attributes and outside symbol drawing; otherwise it is left as the caller set it.
void Add_Line_Between_Points(const int* points, int styleWord, int noMerge, int currentAttributes,
                             int draw, int& line, int& status) {
  status = 0;
  if (points[0] == points[1]) {
    if (currentAttributes != 0) Prompt_Message(kSamePointsMessage);
    status = 1;
    return;
  }
  if (noMerge == 0 && Point_Switches.lineMerge == 1) {
    const int existing = existingLine(points[0], points[1]);
    if (existing != 0) {
      if (currentAttributes != 0) {
        Prompt_Message(kLineExistsMessage);
        return;
      }
      if (Display_State.symbolDrawMode == 0) {
        int pen = 0, code = 0;
        Split_Style_Word(styleWord & 0xFFFF, pen, code);
        if (code != style::kBackgroundStyle) Apply_Attributes_To_Entity(kLineClass, -existing, -1);
        int a = 0, b = 0;
        Get_Line_Points(existing, a, b);
        // Turns the line to run in the requested direction, keeping the negative mark on the first
        // point: stored (-7, 4), asked for 4 to 7, becomes (-4, 7).
        if (std::abs(a) == points[1]) Put_Line_Points(existing, a < 0 ? -b : b, std::abs(a));
        Redraw_Line(existing);
        line = existing;
      }
      return;
    }
  }
  int style = styleWord;
  if (currentAttributes != 0) Current_Attribute_Word(style, Current.attrLayerWord);
  New_Line_Record(line, points, style, draw, 1, status);
}

void New_Line_Record(int& line, const int* points, int styleWord, int draw, int layerFlag,
                     int& status) {
  int failed = 0;
  New_Line_Numbers(1, failed, line);
  if (failed != 0) {
    status = 1;
    return;
  }
  status = 0;
  Put_Line_Points(line, points[0], points[1]);
  Add_Line_Ref_To_Points(points, line);
  if (Display_State.symbolDrawMode == 0 && layerFlag != 0) Set_Current_Layer_Field(0);
  Set_Line_Attr(line, styleWord);
  if (Journal_Suspended() == 0) {
    Journal.pending[1] = points[0];
    Journal.pending[2] = points[1];
    Journal.pending[3] = styleWord;
    Journal.pending[4] = Current.attrLayerWord;
    Journal.pendingCount = 4;
    Journal_Record(kJournalLineNew, line);
  }
  if (draw != 0) {
    Set_Colour_Code(0);
    Redraw_Line(line);
  }
}

namespace {

void repoint(int line, const int* points, bool drawn) {
  int o1 = 0, o2 = 0;
  Get_Line_Points(line, o1, o2);
  if (o1 == 0) return;  // a free line has no ends to move
  // Erased while the record still holds the old ends; afterwards its old place could not be drawn
  // over.
  if (drawn) Line_Operation(line, -1);
  // A marked line keeps its first point negative: its chain still holds it.
  o1 = std::abs(o1);
  const int old[2] = {o1, o2};
  Remove_Point_Refs(2, old, line);
  Add_Line_Ref_To_Points(points, line);
  const int n1 = points[0], n2 = points[1];
  // A point that stays on the line keeps its end: old (3, 5) with new (5, 9) is stored as (9, 5).
  // Only a full reversal, (3, 5) to (5, 3), is stored as given although both points change ends.
  const bool reversed = n1 == o2 && n2 == o1;
  const bool crossFree = o1 != n2 && o2 != n1;
  if (reversed || crossFree)
    Put_Line_Points(line, n1, n2);
  else
    Put_Line_Points(line, n2, n1);
  if (drawn) {
    Redraw_Line(line);
    flushg();
  }
  if (Journal_Suspended() == 0) {
    Journal.pending[1] = o1;
    Journal.pending[2] = o2;
    Journal.pending[3] = n1;
    Journal.pending[4] = n2;
    Journal.pendingCount = 4;
    Journal_Record(drawn ? kJournalLineEnds : kJournalLineEndsQuiet, line);
  }
}

}  // namespace

void Set_Line_End_Points(int line, const int* points) { repoint(line, points, true); }
// Leaves the screen untouched and journals under the quiet code; the caller sees to any redrawing.
void Replace_Line_Points(int line, const int* points) { repoint(line, points, false); }
