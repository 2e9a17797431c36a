// The point-input loops: one wait for the pointer that merges the buttons,
// the typed keys and the answers of a playing macro into one answer, keeps
// the echo and the coordinates with the pointer, and hands the keys that
// work in the middle of a command to their handlers.
#include <cctype>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/cursor_digitiser.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/point_input_loop_run.h"
#include "console/point_input_loop_state.h"
#include "console/pointer_margin.h"
#include "console/prompt_line.h"
#include "database/pens.h"
#include "display/capture_buffer.h"
#include "display/current_overlay.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/view_points.h"
#include "graphics/cursor_cross.h"
#include "graphics/cursor_readout.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/device_services.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/locator_waits.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/viewports.h"
#include "graphics/wakeup_timer.h"
#include "graphics/world_coordinates.h"
#include "gui/echo_callbacks.h"

YV_ENGINE_RECORD(Point_Loop_State_Record, Point_Loop_State);

namespace yv::point_loop {

namespace {

constexpr int kLastLocatorCode = 20;
constexpr int kMotionCountLimit = 100;
constexpr int kRestMilliseconds = 100;  // a pointer that sent no move for this long rests
constexpr double kBlankCoordinates = -1e19;
constexpr int kMaxRecordedKey = 9;  // the point record keeps its key in one column

bool macroPlaying() { return macroWord(kMacroPlaying) != 0; }

// Step 1.
void enterLoop(Loop_Run& r) {
  Point_Loop_State.echoHold = 1;
  Output_Area_State_Record& o = Output_Area_State;
  int width = 0, height = 0;
  Get_View_Rect(width, height);
  o.savedXMin = std::max(o.savedXMin - 1, 0);
  o.savedYMin = std::max(o.savedYMin - 1, 0);
  o.savedXMax = std::min(o.savedXMax + 1, std::max(width - 1, 0));
  o.savedYMax = std::min(o.savedYMax + 1, std::max(height - 1, 0));
  r.savedUnit = macroWord(kMacroUnit);
  r.savedPlaying = macroWord(kMacroPlaying);
  r.savedRecording = macroWord(kMacroRecording);
  r.macroEnded = false;
}

// Step 2: the answers of a playing macro. kReadAgain: interactive input
// follows; kEndWait and kExit: the macro answered.
Flow macroAnswer(Loop_Run& r, Loop_Answer& a) {
  while (macroPlaying()) {
    int kind = 0, flag = 0, end = 0;
    double x = a.x, y = a.y, z = a.z;
    Read_Mex_Point3(kind, flag, x, y, z, end);
    if (end != 0) {
      // The end of the source has put the state back as it was before it
      // played: an outer source that still plays answers on.
      r.macroEnded = true;
      if (macroPlaying()) continue;
      Resume_Echo_Keeping_Input();
      return Flow::kReadAgain;
    }
    if (kind == kDigitiserKey) {
      a.key = kDigitiserKey;
      return Flow::kExitNoPen;
    }
    if (kind == kMacroQuestionKind) return Flow::kReadAgain;  // left to the user
    a.x = x, a.y = y, a.z = z;
    a.outside = flag;
    a.key = kind;
    if (kind >= kTypedCharacter) {
      r.typed = static_cast<char>(static_cast<int>(x));
      r.typedUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(r.typed)));
      r.repeat = static_cast<int>(y);
      return Flow::kEndWait;
    }
    Playback_Step_Control();
    if (macroPlaying()) return Flow::kExit;
    return Flow::kReadAgain;
  }
  return Flow::kReadAgain;
}

// Step 3.
void startInteractive(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  Pen_State_Record& p = Pen_State;
  if (p.defaultSnapMode != 0) p.snapMode = p.defaultSnapMode;
  if (p.snapMode == kSnapMenuViewStep) p.snapMode = 0;
  Flush_Input_Events();
  if (f.drag == 0) Cursor_Refresh_Hook();
  r.lastDx = r.lastDy = -32000;
  Take_Echo_Marks_Away();
  a.outside = 0;
  r.motion = -9999;
  r.repeat = 0;
  r.typed = 0;
  Set_Area_Line_Width(1);
  Set_Area_Pen_Mode(0);
  if (!f.plain) Anchor_At_Last_Point();
  Viewport_Output_State.drawingTarget = Viewport_Layout.count;
}

// Several viewports: the one under the pointer becomes current.
void followViewport(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  int vx = 0, vy = 0, n = 0;
  pick_viewport(vx, vy, n);
  if (n == r.lastArea) return;
  r.lastArea = n;
  Rubber_Band_Off();
  Take_Echo_Marks_Away();
  if (Cursor_Readout_State.off == 0) {
    double bx = kBlankCoordinates, by = 0, bz = 0;
    Show_Cursor_Coordinates(bx, by, bz);
  }
  Select_Output_Area(n);
  if (!f.plain) Anchor_At_Last_Point();
  Resume_Echo_Keeping_Input();
  a.outside = 0;
}

// The position of the event just taken (client pixels of the window): the
// reading of the locator handles a message first, which may already be the
// next move.
void pointerModel(const Loop_Form& f, Loop_Run& r, Loop_Answer& a, int& dx, int& dy) {
  if (Viewport_Layout.count > 1) followViewport(r, f, a);
  double px = 0, py = 0;
  int outside = 0;
  read_event_locator(px, py, outside);
  if (Viewport_Layout.count <= 1) a.outside = outside;
  dx = Nearest_Int(px);
  dy = Nearest_Int(py);
  a.x = dx, a.y = dy, a.z = 0.0;
  Device_To_Model_Point(a.x, a.y, a.z);
}

// The echo callbacks draw beside the rubber band and take away what they
// drew themselves: they are handed each point as it comes. Every other drag
// echo of the echo mode is drawn in exclusive-or and taken away by drawing
// it once more at the same point.
bool echoKeepsItself() { return Pen_State.highlightMode == point_input::kCallbackEcho; }

void drawModeEcho(const double* p) { Draw_Drag_Echo(p[0], p[1], p[2]); }

void removeModeEcho() {
  Point_Loop_State_Record& s = Point_Loop_State;
  if (s.echoShown != 0) drawModeEcho(s.echoAt);
  s.echoShown = 0;
}

// The drag echo of the echo mode moves to the pointer with the cross.
void moveModeEcho(const Loop_Answer& a) {
  if (echoKeepsItself()) {
    Run_Echo_Callbacks(a.x, a.y, a.z);
    return;
  }
  removeModeEcho();
  Point_Loop_State_Record& s = Point_Loop_State;
  s.echoAt[0] = a.x, s.echoAt[1] = a.y, s.echoAt[2] = a.z;
  drawModeEcho(s.echoAt);
  s.echoShown = 1;
}

// The highlight cross moves to the pointer: taken away where it was (drawn
// again in exclusive-or), drawn at the new place.
void moveCross(const Loop_Answer& a) {
  Point_Loop_State_Record& s = Point_Loop_State;
  if (s.crossShown != 0) Draw_Cursor_Cross_Dev(s.crossX, s.crossY);
  double dx = 0, dy = 0;
  Model_To_Device(a.x, a.y, a.z, dx, dy);
  s.crossX = Nearest_Int(dx), s.crossY = Nearest_Int(dy);
  Draw_Cursor_Cross_Dev(s.crossX, s.crossY);
  s.crossShown = s.crossPlaced = 1;
  s.echoRemoved = 0;
}

bool crossFollows() {
  return Pen_State.highlightMode != 0 && Pen_State.snapMode != kSnapMenuViewStep;
}

// A command drags a captured picture: capture was switched on for it and
// the buffer holds the picture.
bool dragFollows() { return Output_Area_State.captureFlag != 0 && Capture_Buffer.count >= 0; }

// The drag image drawn in exclusive-or: a second drawing at the same place
// takes it away.
void drawDragEcho(int dx, int dy) {
  Set_Drawing_Mode(draw_mode::kXor);
  drawDragImageAt(dx, dy);
  Set_Drawing_Mode(draw_mode::kRestore);
  Apply_Current_Pen();
}

void removeDragImage() {
  Point_Loop_State_Record& s = Point_Loop_State;
  if (s.dragShown != 0) drawDragEcho(s.dragX, s.dragY);
  s.dragShown = 0;
}

// The drag image moves to the pointer (device pixels).
void moveDragImage(int dx, int dy) {
  Point_Loop_State_Record& s = Point_Loop_State;
  removeDragImage();
  s.dragX = dx, s.dragY = dy;
  drawDragEcho(dx, dy);
  s.dragShown = s.dragPlaced = 1;
  s.echoRemoved = 0;
}

// The echo marks follow a move of the pointer: the cross and the drag echo
// of the echo mode in highlight drawing (except while the snap menu runs a
// view step), the drag image while a command drags a captured picture.
void marksFollow(int dx, int dy, const Loop_Answer& a) {
  if (crossFollows()) {
    moveCross(a);
    moveModeEcho(a);
  }
  if (dragFollows()) moveDragImage(dx, dy);
}

// The overlay of the current element follows the pointer into and out of
// the view's margin: a change of the margin test shows it again (which
// draws or removes it as the pointer now lies), unless told not to.
void overlayFollows(int dx, int dy, bool showOnChange) {
  Point_Loop_State_Record& s = Point_Loop_State;
  int inside = 0;
  Pointer_Inside_Margin(dx, dy, inside);
  if (inside != s.marginInside && showOnChange) Show_Current_Overlay(0);
  s.marginInside = inside;
}

// The echo after a move of the pointer inside.
void echoMove(const Loop_Form& f, Loop_Answer& a, int dx, int dy) {
  marksFollow(dx, dy, a);
  if (Cursor_Readout_State.off == 0 && f.noEcho == 0) {
    double x = a.x, y = a.y, z = a.z;
    Show_Cursor_Coordinates(x, y, z);
  }
  Resume_Echo_Keeping_Input();
  flush_output();
}

// Step 6 for a pointer move (no button): kReadAgain or kEndWait with key 0.
Flow pointerMoved(Loop_Run& r, const Loop_Form& f, Loop_Answer& a, int dx, int dy) {
  const bool moved = std::abs(dx - r.lastDx) > 1 || std::abs(dy - r.lastDy) > 1;
  if (f.drag != 0) {
    if (dx == r.lastDx && dy == r.lastDy) return Flow::kReadAgain;
    r.lastDx = dx, r.lastDy = dy;
    a.key = kMoved;
    return Flow::kEndWait;
  }
  Point_Loop_State_Record& s = Point_Loop_State;
  if (a.outside == 0 || Viewport_Layout.count > 1) {
    if (moved) {
      r.motion = 0;
      r.lastDx = dx, r.lastDy = dy;
      noteUserInput();
    } else if (r.motion < kMotionCountLimit) {
      ++r.motion;
    }
    if (r.motion == 0) {
      overlayFollows(dx, dy, r.moves > 0);
      ++r.moves;
      if (f.plain) {
        a.key = kMoved;
        return Flow::kEndWait;
      }
      echoMove(f, a, dx, dy);
      if (f.noEcho != 0) start_wakeup_timer(kRestMilliseconds);
    }
    if (f.noEcho != 0 && r.motion > 0) {
      a.key = kMoved;
      return Flow::kEndWait;
    }
    return Flow::kReadAgain;
  }
  if (s.marginInside == 1) {
    Show_Current_Overlay(0);
    s.marginInside = 0;
  }
  return Flow::kReadAgain;
}

int mappedCode(int code) {
  return code > kCancel && code != kPassedThrough && code <= kLastLocatorCode ? kCancel : code;
}

// Steps 4 to 6: reads until there is an answer.
Flow readAnswer(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  for (;;) {
    int code = 0;
    bool keyWaiting = false;
    if (f.drag != 0) {
      wait_locator(code);
    } else {
      if (r.firstPoll) {
        // The first read only polls: a message waiting is handled and the
        // next locator event, if any, is taken.
        if (Input_State.eventRead == Input_State.eventWrite) {
          int noWait = 1;
          pump_message(noWait);
        }
        code = next_locator_event();
        if (code == kRingEmpty) code = 0;
        r.firstPoll = false;
      } else if (f.noEcho != 0) {
        wait_locator(code);  // any message, so a resting pointer is noticed
      } else {
        wait_locator_or_key(code);
      }
      if (Input_State.quitSeen != 0) {
        a.key = kCancel;
        return Flow::kEndWait;
      }
      if (code >= 3 && !f.plain && !r.macroEnded) {
        a.key = code;
        return Flow::kExit;
      }
      if (code >= 3 && r.macroEnded) End_Macro_Run();
      if (code == 0) {
        char c = 0;
        read_key(c);
        if (Pen_State.keyFilter != 0 && c != '?') c = 0;
        keyWaiting = c != 0;
        if (keyWaiting) {
          noteUserInput();
          const Flow next = Typed_Loop_Key(r, f, a, c);
          if (next != Flow::kReadAgain) return next;
          continue;
        }
      }
    }
    int dx = 0, dy = 0;
    pointerModel(f, r, a, dx, dy);
    if (code >= 1 && code <= kLastLocatorCode) {
      noteUserInput();
      // Presses given ahead stay in the ring for the next reads (scripts
      // and quick users give the next point before this one is used).
      a.key = mappedCode(code);
      return Flow::kEndWait;
    }
    const Flow next = pointerMoved(r, f, a, dx, dy);
    if (next != Flow::kReadAgain) return next;
  }
}

// Step 7.
void endOfWait(Loop_Run& r, const Loop_Form& f, Loop_Answer& a) {
  r.typedUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(r.typed)));
  r.savedPickMode = Output_Area_State.pickMode;
  // A typed key has no position of its own; a button keeps the pointer's
  // outside flag, which the inside requirement of the reader tests.
  if (r.typed != 0) a.outside = 0;
  Take_Echo_Marks_Away();
  if (Cursor_Readout_State.off == 0) {
    double bx = kBlankCoordinates, by = 0, bz = 0;
    Show_Cursor_Coordinates(bx, by, bz);
    Cursor_Readout_State.absolute.assign(yv::readout::kAbsoluteChars, ' ');
  }
  if (!Recording_Answers() || macroPlaying() || (f.drag == 0 && a.key == kMoved)) return;
  if (a.key > kMaxRecordedKey) return;
  if (a.key == kTypedCharacter) {
    Write_Mex_Point3(static_cast<unsigned char>(r.typed), r.repeat, 0.0, a.key, 0);
  } else if (!(a.key == kLastPoint && macroWord(kMacroFileFlag) != 0)) {
    Write_Mex_Point3(a.x, a.y, a.z, a.key, a.outside);
  }
}

// Step 9.
void exitLoop(const Loop_Run& r, bool penReset) {
  if (penReset) {
    Apply_Current_Pen();
    Rubber_Band_Off();
    Set_Pen_Colour(0);
  }
  Point_Loop_State.echoHold = 0;
  Take_Echo_Marks_Away();
  Point_Loop_State.crossPlaced = Point_Loop_State.dragPlaced = 0;
  // A macro that ended during this input stays ended: putting its playing
  // flag back would read the ended source again at the next point.
  if (r.macroEnded) return;
  macroWord(kMacroUnit) = r.savedUnit;
  macroWord(kMacroPlaying) = r.savedPlaying;
  macroWord(kMacroRecording) = r.savedRecording;
}

void runLoop(const Loop_Form& f, double& x, double& y, double& z, int& outside, int& key) {
  Loop_Run r;
  Loop_Answer a{x, y, z, 0, 0};
  r.savedCursorMode = f.cursorMode;
  r.savedPickMode = Output_Area_State.pickMode;
  enterLoop(r);
  Flow flow = Flow::kRestart;
  while (flow == Flow::kRestart) {
    flow = f.plain ? Flow::kReadAgain : macroAnswer(r, a);
    if (flow == Flow::kReadAgain) {
      startInteractive(r, f, a);
      flow = readAnswer(r, f, a);
      if (flow == Flow::kEndWait) endOfWait(r, f, a);
    }
    if (flow == Flow::kEndWait && (a.key == kTypedCharacter || a.key == kLastPoint))
      flow = Snap_Or_Typed_Point(r, f, a);
  }
  x = a.x, y = a.y, z = a.z;
  outside = a.outside;
  key = a.key;
  exitLoop(r, flow != Flow::kExitNoPen);
}

}  // namespace

bool Recording_Answers() { return macroRecordingOn(); }

bool Input_Waiting() { return press_or_key_waiting() != 0; }

void Resume_Echo_Keeping_Input() {
  if (!Input_Waiting()) Resume_Cursor_Echo();
}

void Anchor_At_Last_Point() {
  if (Rubber_Band_State.echoOn == 0) return;
  double dx = 0, dy = 0;
  Model_To_Device(Last_Point_Common.x, Last_Point_Common.y, Last_Point_Common.z, dx, dy);
  int ix = Nearest_Int(dx), iy = Nearest_Int(dy);
  Output_Area_State.rubberAnchor[0] = ix;
  Output_Area_State.rubberAnchor[1] = iy;
  set_rubber_band_start(ix, iy);
}

void Restore_Loop_Echo(const Loop_Run& r) {
  Select_Output_Area(yv::area::kDrawingArea);
  int mode = r.savedCursorMode;
  set_cursor_mode(mode);
  Restore_Echo_Marks();
  Resume_Echo_Keeping_Input();
}

}  // namespace yv::point_loop

using yv::point_loop::Loop_Form;

void Point_Input_Loop(double& x, double& y, double& z, int& outside, int& key, int drag,
                      int cursorMode, int noEcho) {
  yv::point_loop::runLoop(Loop_Form{false, drag, cursorMode, noEcho}, x, y, z, outside, key);
}

void Point_Input_Loop_Plain(double& x, double& y, double& z, int& outside, int& key, int drag,
                            int cursorMode, int noEcho) {
  yv::point_loop::runLoop(Loop_Form{true, drag, cursorMode, noEcho}, x, y, z, outside, key);
}

void Restore_Echo_Marks() {
  Point_Loop_State_Record& s = Point_Loop_State;
  if (s.echoRemoved == 0) return;
  // Each mark comes back at its place: the cross in highlight drawing, the
  // drag image while a command drags a captured picture.
  if (yv::point_loop::crossFollows() && s.crossPlaced != 0 && s.crossShown == 0) {
    Draw_Cursor_Cross_Dev(s.crossX, s.crossY);
    s.crossShown = 1;
    if (!yv::point_loop::echoKeepsItself()) {
      yv::point_loop::drawModeEcho(s.echoAt);
      s.echoShown = 1;
    }
  }
  if (yv::point_loop::dragFollows() && s.dragPlaced != 0 && s.dragShown == 0) {
    yv::point_loop::drawDragEcho(s.dragX, s.dragY);
    s.dragShown = 1;
  }
  s.echoRemoved = 0;
}

void Echo_Marks_Follow_Pointer(int dx, int dy, double x, double y, double z) {
  // Only while the loop waits for the pointer: a key handler that took the
  // marks away (an inline view step redrawing) gets them back itself.
  if (Input_State.waitingForLocator == 0) return;
  // These moves never reach the loop: the overlay follows them here.
  yv::point_loop::overlayFollows(dx, dy, true);
  if (Point_Loop_State.echoHold == 0) return;
  yv::point_loop::marksFollow(dx, dy, yv::point_loop::Loop_Answer{x, y, z, 0, 0});
  flush_output();
}

bool Drag_Echo_Drawn() {
  return yv::point_loop::crossFollows() && !yv::point_loop::echoKeepsItself();
}

void Take_Echo_Marks_Away() {
  Point_Loop_State_Record& s = Point_Loop_State;
  if (s.crossShown != 0) Draw_Cursor_Cross_Dev(s.crossX, s.crossY);
  s.crossShown = 0;
  yv::point_loop::removeModeEcho();
  yv::point_loop::removeDragImage();
  s.echoRemoved = 1;
}
