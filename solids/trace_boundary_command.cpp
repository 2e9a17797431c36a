// Surface > Trace, Turning Right/Left and Curve > Trace Polyline: the user
// walks along lines, arcs and curves from a picked point; single ways on
// are taken at once, junctions are chosen by pointing (or by the turning
// rule), and the walked outline becomes a plane of one or more pieces
// (holes joined by jumps) or a polyline curve. One run traces again and
// again until the user cancels.
#include <cstdlib>

#include "commands/curve_records.h"
#include "commands/point_display.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/view_step_marks.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"
#include "solids/trace_boundary.h"
#include "solids/trace_boundary_state.h"
#include "solids/trace_boundary_walk.h"

using namespace yv::trace_boundary;

namespace {

constexpr int kRuleItems = 3336, kRuleTitle = 2592;
constexpr int kPlaneStart = 553, kCurveStart = 1233, kPointPrompt = 436;
constexpr int kDeadEnd = 304, kCloseQuestion = 460, kFurtherPiece = 731;
constexpr int kTooFewWords = 164, kCurveStored = 1438;
constexpr int kPlaneMinimum = 3, kCurveMinimum = 2;
constexpr int kPolyline = 6, kPlainPlane = 1;
constexpr int kNormalMode = 0, kMarkersOn = 2, kMarkersBack = 0;

// The trace-active flag and the redraw of its marks over inline view steps
// for the whole command; every exit puts the point markers back and
// redraws the picture without the trace's marks.
class Trace_Session {
 public:
  Trace_Session() {
    Trace_State = Trace_State_Record{};
    Trace_State.active = 1;
    View_Step_Marks.redrawMarks = Redraw_Trace_Marks;
  }
  ~Trace_Session() {
    const bool markersOn = markersOn_;
    Trace_State = Trace_State_Record{};
    View_Step_Marks.redrawMarks = nullptr;
    if (markersOn) Show_Points_Mode(kMarkersBack);
    Redraw_Picture();
  }
  Trace_Session(const Trace_Session&) = delete;
  Trace_Session& operator=(const Trace_Session&) = delete;
  void markersOn() {
    Show_Points_Mode(kMarkersOn);
    markersOn_ = true;
  }

 private:
  bool markersOn_ = false;
};

// The turning rule of the sub-item (false: the user chose none).
bool turningRule(int subItem, int& rule) {
  rule = kNoRule;
  if (subItem == kTrace) return true;
  int choice = 0, kind = 0;
  Choose_Option(choice, kRuleItems, 2, kind, kRuleTitle);
  if (kind > 2 || (choice != 1 && choice != 2)) return false;
  rule = choice == 1 ? kLargestAngle : kSmallestAngle;
  return true;
}

enum class Flow { kGoOn, kRestart, kEnd };

void markPoint(int n) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  Mark_Point(x, y, z, kNormalMode, yv::markers::kSquare);
}

// Starts a piece at a picked point (kEnd when the user ended the command).
Flow startPiece(Trace_Walk& walk, bool further) {
  int found = 0, status = 0;
  double x = 0, y = 0, z = 0;
  do {
    if (walk.mode == kPlaneMode) Prompt_Message(kPointPrompt);
    Pick_Point(found, x, y, z, status);
    if (status > 2) return Flow::kEnd;
  } while (found <= 0);
  walk.closed = found == walk.first || found == walk.pieceStart;
  walk.pieceStart = found;
  if (Trace_State.collectedCount == 0) walk.first = found;
  if (further) {
    Append_Trace_Word(-found);
    Append_Trace_Word(kPieceBreak);
  } else {
    Append_Trace_Word(found);
  }
  walk.pieceStarts.push_back(found);
  walk.current = found;
  walk.previous = 0;
  return Flow::kGoOn;
}

// Walks from the piece start until it closes or meets a dead end.
Flow walkPiece(Trace_Walk& walk) {
  for (;;) {
    markPoint(walk.current);
    int interrupt = 0;
    Check_Interrupt(interrupt);
    if (interrupt == 1) return Flow::kEnd;
    int count = 0, ways = 0;
    Trace_Next_Candidates(walk.current, count, walk.previous, ways, walk.rule, walk.mode);
    if (ways == 0) {
      Show_Message(kDeadEnd);
      return Flow::kGoOn;
    }
    int index = 0;
    if (ways == 1) {
      if (walk.closed) return Flow::kGoOn;
    } else {
      const Choice_Result r = chooseWay();
      if (r.outcome == Choice::kRestart) return Flow::kRestart;
      if (r.outcome == Choice::kEnd) return Flow::kEnd;
      index = r.index;
      if (r.asked) walk.previous = 0;
    }
    takeWay(walk, index);
    if (walk.current == walk.first || walk.current == walk.pieceStart) {
      walk.closed = true;
      markPoint(walk.current);
      return Flow::kGoOn;
    }
  }
}

// The end of a piece: the close question (plane mode) and the jump back
// to the first piece's start after a hole.
Flow endPiece(const Trace_Walk& walk) {
  if (walk.mode == kPlaneMode && !walk.closed) {
    const int answer = Ask_Yes_No(kCloseQuestion, 1);
    if (answer < 0) return Flow::kEnd;
    if (answer == 1) Append_Trace_Word(walk.pieceStart);
  }
  if (walk.pieceStarts.size() > 1) {
    Append_Trace_Word(-walk.pieceStarts.front());
    Append_Trace_Word(kPieceBreak);
  }
  return Flow::kGoOn;
}

// The plane or curve of the words collected, each its own undo step.
void storeTrace(int mode) {
  const Trace_State_Record& t = Trace_State;
  const int count = t.collectedCount;
  if (count < (mode == kPlaneMode ? kPlaneMinimum : kCurveMinimum)) {
    Prompt_Message(kTooFewWords);
    return;
  }
  Journal_Step(0);
  if (mode == kPlaneMode) {
    int plane = 0;
    Store_Plane_Record(t.words.data(), count, 0, 1, plane, kPlainPlane);
    if (plane == 0) return;
    Restore_Attributes();
    End_Plane_Entity(plane, 0);
    return;
  }
  int curve = 0, status = 0;
  New_Curve_From_Points(t.words.data(), count, kPolyline, curve, 0, 0, status);
  if (status == 0) Show_Message(kCurveStored);
}

// One trace: its pieces, then the stored entity. kEnd when the user ended
// the command.
Flow traceOnce(Trace_Walk walk) {
  Show_Message(walk.mode == kPlaneMode ? kPlaneStart : kCurveStart);
  Trace_State.collectedCount = 0;
  Trace_State.words.clear();
  bool further = false;
  for (;;) {
    if (startPiece(walk, further) == Flow::kEnd) return Flow::kEnd;
    const Flow walked = walkPiece(walk);
    if (walked != Flow::kGoOn) return walked;
    if (endPiece(walk) == Flow::kEnd) return Flow::kEnd;
    if (walk.mode != kPlaneMode) break;
    const int answer = Ask_Yes_No(kFurtherPiece, 0);
    if (answer < 0) return Flow::kEnd;
    if (answer != 1) break;
    further = true;
  }
  storeTrace(walk.mode);
  return Flow::kGoOn;
}

}  // namespace

void Trace_Boundary_Command(int& subItem, int& mode) {
  Reset_Transforms();
  Trace_Session session;
  Trace_Walk walk;
  walk.mode = mode;
  if (!turningRule(subItem, walk.rule)) return;
  int declined = 0;
  Check_Edit_Allowed(mode == kPlaneMode ? 1 : 0, declined);
  if (declined != 0) return;
  session.markersOn();
  while (traceOnce(walk) != Flow::kEnd) {}
}
