#include "graphics/interrupt_polling.h"

#include "console/macro_state.h"
#include "console/output_areas.h"
#include "database/edit_permission.h"
#include "graphics/input_state.h"
#include "graphics/line_batch.h"
#include "graphics/locator_waits.h"
#include "graphics/pen_state.h"
#include "graphics/small_services.h"
#include "output/print_device.h"
#include "output/print_view.h"
#include "platform/window/window.h"

namespace {

// Messages handled at most while draining, so that a window that keeps
// posting to itself cannot hold the drain.
constexpr int kDrainMessageLimit = 1024;

bool isInterruptCode(int code) {
  return code >= yv::kFirstInterruptCode && code <= yv::kLastInterruptCode;
}

void interrupt(int& word) {
  word = 1;
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  Window_Message(yv::kInterruptMessage);
  Flush_Input();
}

}  // namespace

void Set_Interrupt_Off(int& flag) { yv::macroWord(yv::kMacroInterruptsOff) = flag; }

void Check_Interrupt(int& word) {
  const int entry = word;
  word = 0;
  if (Pen_State.highlightMode != 0 || get_import_mode() != 0 ||
      yv::macroWord(yv::kMacroInterruptsOff) != 0)
    return;
  if (Print_View_Common.printerOutput != 0) {
    // The "Printing ..." dialog gets its messages, so that Cancel works.
    print_aborted(word);
    return;
  }
  if (yv::macroWord(yv::kMacroInterruptLatch) != 0) {
    interrupt(word);
    return;
  }
  int code = 0;
  draw_kept_lines();
  poll_locator(code);
  if (isInterruptCode(code))
    interrupt(word);
  else if (code > 0 && entry == yv::kDrainRequest)
    Flush_Input();
}

void Check_Interrupt_Kind(int& word) {
  word = yv::kNothingPending;
  if (yv::macroWord(yv::kMacroInterruptLatch) != 0) {
    interrupt(word);
    return;
  }
  int code = 0;
  draw_kept_lines();
  poll_locator(code);
  if (isInterruptCode(code)) {
    interrupt(word);
  } else if (code == 2) {
    Flush_Input();
    word = yv::kMiddleEvent;
  } else if (code > 0) {
    Flush_Input();
    word = yv::kOtherEvent;
  }
}

// Takes the messages that are already queued and drops every locator event
// they left; typed keys stay for the prompts. Nothing here waits for input.
void Flush_Input() {
  int code = 0;
  poll_locator(code);
  if (code != 0) {
    pl::Message m;
    for (int i = 0;
         i < kDrainMessageLimit && pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep); ++i) {
      if (m.id == pl::msg::quit) break;
      int noWait = 1;
      pump_message(noWait);
    }
    Input_State.eventRead = Input_State.eventWrite;
  }
  Cursor_Refresh_Hook();
}

bool yv::takeInterrupt() {
  int word = 0;
  Check_Interrupt(word);
  if (word == 0) return false;
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  return true;
}
