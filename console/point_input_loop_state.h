#pragma once
// The state the point-input loops share with the deferred redraw and the
// echo restore: what of the echo is off the screen, the quiet time the
// deferred redraw waits for, and the words the loop keys switch.
#include <cstdint>

struct Point_Loop_State_Record {
  int echoRemoved = 1;           // the cross, the drag echo or the drag image is not on the screen
  int crossX = 0, crossY = 0;    // device pixels of the cross
  int crossShown = 0;            // the cross is on the screen at crossX, crossY
  int crossPlaced = 0;           // this input has placed the cross (its place is known)
  int dragX = 0, dragY = 0;      // device pixels of the drag image
  int dragShown = 0;             // the drag image is on the screen at dragX, dragY
  int dragPlaced = 0;            // this input has placed the drag image
  double echoAt[3] = {0, 0, 0};  // model point where the drag echo of the echo mode is drawn
  int echoShown = 0;             // the drag echo is on the screen at echoAt
  int marginInside = 0;          // the last margin test's answer
  int echoHold = 0;              // a capture, highlight or window pick runs: no re-centring
  int viewPickRunning = 0;       // a view-window pick runs: other characters beep
  double lastDistance[2] = {10.0, 10.0};  // the typed distance of each loop
};
extern Point_Loop_State_Record Point_Loop_State;

struct Deferred_Redraw_State_Record {
  int redrawPending = 0;         // an inline view step left the full redraw for later
  std::int64_t quietSince = -1;  // hundredths when the quiet began; -1 not yet
};
extern Deferred_Redraw_State_Record Deferred_Redraw_State;

namespace yv {
// An inline view step drew only part of the picture: the full redraw follows
// once the user rests.
inline void requestDeferredRedraw() { Deferred_Redraw_State.redrawPending = 1; }
// The user gave input: the quiet second starts again.
inline void noteUserInput() { Deferred_Redraw_State.quietSince = -1; }
}  // namespace yv
