// The keys that work while the point-input loop waits: Space and Enter for
// typed coordinates, the inline view steps of F3 to F10, redraws, redo and
// undo with their repeat count, the question line of a recording, cancel and
// the characters for the snap menu.
#include <cstring>

#include "console/drawing_mode_switch.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_run.h"
#include "console/point_input_loop_state.h"
#include "console/point_prompts.h"
#include "console/view_step_marks.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/capture_buffer.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/view_commands.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "links/link_history.h"

namespace yv::point_loop {

namespace {

constexpr char kBackspace = 8, kLineFeed = 10, kReturn = 13, kEscape = 27, kAt = 64;
constexpr unsigned char kFunctionKeyMarker = kSpecialKeyMarker;
constexpr int kLinkHistoryBack = 9;
constexpr int kRedoKeyFlag = 1, kUndoKeyFlag = 2, kJournalKeyNumber = 99;
constexpr int kCaptureHeld = -99;

bool hotLinkMode() { return Link_Mode_Ready() != 0; }

// The inline view step of a function key's scan code as the drawing window
// puts it in the key ring (F3 to F5 give 3 to 5, F7 to F10 give 6 to 9;
// the window gives no code for F6). kind 0: no step.
struct View_Step {
  int scan;
  int byMode;  // 1 Zoom_With_Mode, 0 Zoom_With_Code
  int value;
  bool recentre;
};
constexpr View_Step kViewSteps[] = {
    {3, 1, 2, true},    // F3 zoom in about the pointer
    {4, 1, 3, true},    // F4 zoom out
    {5, 0, 10, true},   // F5 centre on the pointer
    {6, 0, 11, false},  // F7 pan left
    {7, 0, 13, false},  // F8 pan up
    {8, 0, 12, false},  // F9 pan right
    {9, 0, 14, false},  // F10 pan down
};

const View_Step* viewStepOf(int scan) {
  for (const View_Step& s : kViewSteps)
    if (s.scan == scan) return &s;
  return nullptr;
}

void pointerToAreaCentre() {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  int cx = (x2 - x1) / 2, cy = (y2 - y1) / 2;
  move_pointer_to(cx, cy);
}

void restartBandFromLastPoint() {
  if (Output_Area_State.pickMode != 0) Anchor_At_Last_Point();
}

// F3 to F10. kReadAgain after a step, kEndWait with key 0 for other keys.
Flow functionKey(Loop_Run& r, Loop_Answer& a) {
  char scan = 0;
  read_key(scan);
  const View_Step* step = viewStepOf(static_cast<unsigned char>(scan));
  if (step == nullptr) {
    a.key = kMoved;
    return Flow::kEndWait;
  }
  const int area = Get_Output_Area();
  const Last_Point_Common_Record last = Last_Point_Common;
  if (step->byMode != 0)
    Zoom_With_Mode(step->value);
  else
    Zoom_With_Code(step->value);
  Deferred_Redraw(0);
  Select_Output_Area(area);
  Redraw_View_Step_Marks();
  Last_Point_Common = last;
  if (step->recentre && Point_Loop_State.echoHold == 0) pointerToAreaCentre();
  Restore_Echo_Marks();
  Resume_Echo_Keeping_Input();
  r.repeat = 0;
  restartBandFromLastPoint();
  return Flow::kReadAgain;
}

// ":" and ";": the drawing mode, then the picture again; the mode already
// set ends the wait.
Flow drawingModeKey(Loop_Run& r, Loop_Answer& a, char c) {
  if (!Switch_Drawing_Mode(Drawing_Mode_Of_Key(c), r.repeat == 1 ? 1 : Pen_State.pointMarkers)) {
    a.key = kMoved;
    return Flow::kEndWait;
  }
  Restore_Loop_Echo(r);
  r.repeat = 0;
  return Flow::kReadAgain;
}

// ">" and "<": redo or undo one step, or after "*" the number asked for.
Flow journalKey(Loop_Run& r, bool redo) {
  const int mode = r.repeat + 1;
  if (Recording_Answers())
    Write_Mex_Key(kJournalKeyNumber, redo ? kRedoKeyFlag : kUndoKeyFlag, mode, 0,
                  redo ? "DO   " : "UNDO ", 5);
  if (redo)
    Redo_Steps(mode);
  else
    Undo_Steps(mode);
  Select_Output_Area(area::kDrawingArea);
  r.repeat = 0;
  return Flow::kReadAgain;
}

// The at sign and "^": the picture again with the capture held; "^" with
// the point markers on.
Flow redrawKey(Loop_Run& r, bool markersOn) {
  const int savedCapture = Capture_Buffer.count;
  Capture_Buffer.count = kCaptureHeld;
  Redraw_With_Point_Markers(markersOn || r.repeat == 1 ? 1 : Pen_State.pointMarkers);
  Capture_Buffer.count = savedCapture;
  Restore_Loop_Echo(r);
  r.repeat = 0;
  return Flow::kReadAgain;
}

Flow questionKey(Loop_Run& r) {
  if (macroWord(kMacroFileFlag) == 0 || !macroRecordingOn()) {
    Beep_If_Enabled();
    return Flow::kReadAgain;
  }
  macroWord(kMacroQuestionPending) = 1;
  Rubber_Band_Off();
  Write_Mex_Question(1);
  Restore_Loop_Echo(r);
  return Flow::kReadAgain;
}

Flow zoomChoiceKey(Loop_Run& r) {
  int code = -1, sub = 0;
  Zoom_Command(code, sub);
  Restore_Loop_Echo(r);
  return Flow::kReadAgain;
}

Flow endWith(Loop_Answer& a, int key) {
  a.key = key;
  return Flow::kEndWait;
}

// Characters that do something only in the cases above: a beep otherwise.
bool beepsWhenNotTaken(char c) { return c != 0 && std::strchr("<>@|^%&{}", c) != nullptr; }

}  // namespace

Flow Typed_Loop_Key(Loop_Run& r, const Loop_Form& f, Loop_Answer& a, char c) {
  (void)f;
  const bool linkMode = hotLinkMode();
  if (!linkMode) Rubber_Band_Off();
  Take_Echo_Marks_Away();
  r.typed = c;
  const bool journalAllowed = Pen_State.commandPhase < 2;
  switch (c) {
    case ' ':
    case kLineFeed:
    case kReturn:
      if (linkMode) {
        Link_History_Step(kLinkHistoryBack);
        return Flow::kReadAgain;
      }
      return endWith(a, kLastPoint);
    case kBackspace:
      if (linkMode) Link_History_Step(kLinkHistoryBack);
      return Flow::kReadAgain;
    default: break;
  }
  if (static_cast<unsigned char>(c) == kFunctionKeyMarker) return functionKey(r, a);
  if (!linkMode) {
    switch (c) {
      case '?': return questionKey(r);
      case ':':
      case ';': return drawingModeKey(r, a, c);
      case ']': return endWith(a, kCancel);
      case '%': return zoomChoiceKey(r);
      default: break;
    }
  }
  if (journalAllowed && (c == '>' || c == '<')) return journalKey(r, c == '>');
  if (c == kAt || c == '^') return redrawKey(r, c == '^');
  if (linkMode) return Flow::kReadAgain;
  if (Point_Loop_State.viewPickRunning != 0) {
    Beep_If_Enabled();
    return Flow::kReadAgain;
  }
  switch (c) {
    case '*': r.repeat = 1; return Flow::kReadAgain;
    case '~':
      if (Recording_Answers() && macroWord(kMacroPlaying) == 0)
        Write_Mex_Point3(0.0, 0.0, 0.0, kDigitiserKey, 0);
      a.key = kDigitiserKey;
      return Flow::kExitNoPen;
    case '!':
    case kEscape: return endWith(a, kCancel);
    default: break;
  }
  if (beepsWhenNotTaken(c)) {
    Beep_If_Enabled();
    return Flow::kReadAgain;
  }
  return endWith(a, kTypedCharacter);
}

}  // namespace yv::point_loop
