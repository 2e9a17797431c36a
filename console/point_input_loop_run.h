#pragma once
// The inside of the two point-input loops: the form of a call, the state of
// one run, and the steps the key handlers and the typed-point reading share
// with the loop itself.
#include "console/locator_point.h"

namespace yv::point_loop {

using namespace yv::locator_key;
inline constexpr int kMoved = 0, kMacroEnded = 5, kDigitiserKey = 6;
inline constexpr int kSnapMenuViewStep = -99;

// How the loop was called.
struct Loop_Form {
  bool plain = false;  // the tool command's loop: no macro answers, a return per move
  int drag = 0;        // return on every pointer move with key 0
  int cursorMode = 0;
  int noEcho = 0;  // no coordinates; return once the pointer rested
};

// The statics of one loop while it waits for one answer.
struct Loop_Run {
  int lastDx = -32000, lastDy = -32000;  // device pixels of the last move
  int motion = -9999;                    // 0 right after a move, then counting to 100
  int lastArea = -99;                    // the output area last under the pointer
  int moves = 0;                         // moves seen: the first one changes no overlay
  int repeat = 0;                        // set by "*" for the next key
  char typed = 0, typedUpper = 0;
  bool firstPoll = true;  // the first read only polls
  bool macroEnded = false;
  int savedUnit = 0, savedPlaying = 0, savedRecording = 0;
  int savedPickMode = 0, savedCursorMode = 0;
};

// What the loop does next after one step.
enum class Flow {
  kReadAgain,  // back to the read (step 4)
  kRestart,    // back to the macro answers (step 2)
  kEndWait,    // an answer: step 7
  kExit,       // straight to the exit (step 9)
  kExitNoPen,  // the exit without the pen reset (key 6)
};

// The result being built.
struct Loop_Answer {
  double x = 0, y = 0, z = 0;
  int outside = 0;
  int key = 0;
};

// Step 5: one typed character (a 255 byte already read as a function key's
// marker passes the scan code in `scan`).
Flow Typed_Loop_Key(Loop_Run& r, const Loop_Form& f, Loop_Answer& a, char c);
// Step 8: keys 7 and 9 after the end of the wait.
Flow Snap_Or_Typed_Point(Loop_Run& r, const Loop_Form& f, Loop_Answer& a);
// The rubber band from the last point's device position.
void Anchor_At_Last_Point();
// The echo and the area back after a key that drew or asked.
void Restore_Loop_Echo(const Loop_Run& r);
// The cursor echo resumed, unless input is waiting: starting the echo
// flushes the input rings, and a press or key already given must be read.
void Resume_Echo_Keeping_Input();
// True while a press or a key waits in the input rings or as a button or
// key message; a paint, a timer or a move waiting is no input.
bool Input_Waiting();
// Whether answers are written to the recording now.
bool Recording_Answers();

}  // namespace yv::point_loop
