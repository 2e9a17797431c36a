#include "console/click_waits.h"

#include "base/trace_switches.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "graphics/device_services.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"

namespace {

// Waits for a locator event with a non-zero code (a press) or, with
// pressWanted false, with code 0 (a release, a move or a key). A key typed
// while a press is awaited is taken away: left in the ring it would end
// every further wait at once and the program would spin without handling
// its messages. False when the wait ended without the event: the program
// is asked to end, or there is no display and nothing is left to handle
// (a wait would block with no one to end it).
bool awaitEvent(bool pressWanted, int& code) {
  for (;;) {
    if (Input_State.quitSeen != 0) return false;
    if (no_user_can_answer() && peek_locator_event() == yv::kRingEmpty && peek_key() == 0) {
      if (input_pending() == 0) return false;
      int noWait = 1;
      pump_message(noWait);
      continue;
    }
    int c = 0;
    wait_locator_or_key(c);
    if (pressWanted ? c != 0 : c == 0) {
      code = c;
      return true;
    }
    if (pressWanted && peek_key() != 0) next_key();
  }
}

void setGestures(int lock) { set_gesture_lock(lock); }

// The press and then its end.
void awaitClick(int& code) {
  code = 0;
  if (!awaitEvent(true, code)) return;
  int end = 0;
  awaitEvent(false, end);
}

}  // namespace

void Wait_For_Click() {
  if (Trace_Switches.printTrace == 0) return;
  setGestures(1);
  int code = 0;
  awaitClick(code);
  setGestures(0);
}

void Wait_For_Button(int lockFlag, int& code) {
  if (lockFlag != 0) setGestures(1);
  Cursor_Refresh_Hook();
  awaitClick(code);
  if (lockFlag != 0) setGestures(0);
}

void Macro_Flag_Word(int& flag) { flag = yv::macroWord(yv::kMacroPlaying) != 0 ? 1 : 0; }
