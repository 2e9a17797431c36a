/*
 * Turns the pending locator code into one command. Stop is tested first, so a latch left by an
 * earlier interrupt wins over a pending back or pause.
 */
#include "graphics/locator_command.h"

#include "console/macro_state.h"
#include "database/edit_permission.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"

namespace {
constexpr int kBackCode = 2, kFirstPauseCode = 20, kPauseCode = 1;
}  // namespace

void Poll_Locator_Command(int& code) {
  using namespace yv::locator_command;
  int pending = 0;
  poll_locator_event(pending);
  if (pending != 0) next_locator_event();
  code = kNothing;
  const bool interrupt = pending >= yv::kFirstInterruptCode && pending <= yv::kLastInterruptCode;
  if (yv::macroWord(yv::kMacroInterruptLatch) != 0 || interrupt) {
    // The latch is not cleared here, so later calls go on giving kStop until other code resets it.
    yv::macroWord(yv::kMacroInterruptLatch) = 1;
    Window_Message(yv::kInterruptMessage);
    code = kStop;
  } else if (pending == kBackCode) {
    code = kBack;
  } else if (pending == kPauseCode || pending >= kFirstPauseCode) {
    code = kPause;
  }
}
