// The key prompts of the animation loops: an interrupt asks whether to stop,
// and a button answers "Stop?" or steps a picture back.
#include "solids/animation_keys.h"

#include "console/click_waits.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "graphics/interrupt_polling.h"

namespace {

constexpr int kStopQuestion = 3506, kStepQuestion = 3512;
// Button codes: 1 the left button, 2 the middle one, above that cancel.
constexpr int kGoOnUpTo = 1, kStepBack = 2, kStopAbove = 2;

int waitButton(int message) {
  Prompt_Message(message);
  int code = 0;
  Wait_For_Button(1, code);
  Flush_Input();
  return code;
}

}  // namespace

void Wait_Key_Prompt(int& result) { result = waitButton(kStopQuestion) > kStopAbove ? 1 : 0; }

void Wait_Key_Step(int& result) {
  const int code = waitButton(kStepQuestion);
  result = code <= kGoOnUpTo ? 0 : (code == kStepBack ? -1 : 1);
}

void Check_Key_Interrupt(int& result) {
  result = 0;
  // The loops run with interrupts off; the poll has them on.
  int& off = yv::macroWord(yv::kMacroInterruptsOff);
  const int kept = off;
  off = 0;
  int word = 0;
  Check_Interrupt(word);
  off = kept;
  if (word == 0) return;
  // The interrupt latches until the next command; going on must forget it,
  // or every later poll would ask again.
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  Wait_Key_Prompt(result);
  if (result == 1) yv::macroWord(yv::kMacroInterruptLatch) = 1;
}
