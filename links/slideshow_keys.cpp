// The player's keys, the speed keys and the key poll of a running show.
//
// The key ring is read one key at a time, oldest first: five "+" typed
// quickly are five presses, not one.
#include "links/slideshow_keys.h"

#include "console/macro_state.h"
#include "console/output_areas.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "links/hot_link_mode.h"
#include "links/presentation_settings.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"
#include "links/slideshow_waits.h"

namespace {
constexpr int kRingByte = 0xFF;
constexpr float kSpeedStep = 1.2f, kFastestSpeed = 0.1f, kSlowestSpeed = 10.0f;
constexpr int kFastestTransitions = 2, kSlowestTransitions = -2;

Slideshow_State_Record& st() { return Slideshow_State; }
}  // namespace

namespace yv::slideshow {

bool newKeyWaits() { return st().currentKey != st().lastKey; }

void readTypedKey() {
  if (newKeyWaits()) return;
  handleQueuedMessages();
  const int byte = next_key() & kRingByte;
  if (byte == 0) return;
  int key = byte;
  if (byte == yv::kSpecialKeyMarker) key = kExtendedKey + (next_key() & kRingByte);
  st().currentKey = key;
  st().lastKey = 0;
}

void keyHandled() { st().lastKey = st().currentKey; }

void clearKeys() { st().currentKey = st().lastKey = 0; }

void dropPendingInput() {
  handleQueuedMessages();
  Flush_Input_Events();
  flush_keys();
  Flush_Input();
  clearKeys();
}

}  // namespace yv::slideshow

void Slideshow_Speed_Keys() {
  if (!yv::slideshow::newKeyWaits()) return;
  double& speed = Slideshow_Presentation.speedFactor;
  int& transitions = Presentation_State.transitionSpeedStep;
  // The factor steps in single precision, as it always has.
  const float factor = static_cast<float>(speed);
  switch (st().currentKey) {
    case '+':
      if (factor > kFastestSpeed) speed = factor / kSpeedStep;
      break;
    case '-':
      if (factor < kSlowestSpeed) speed = factor * kSpeedStep;
      break;
    case '>':
      if (transitions < kFastestTransitions) ++transitions;
      break;
    case '<':
      if (transitions > kSlowestTransitions) --transitions;
      break;
    default: return;
  }
  yv::slideshow::clearKeys();
}

void Poll_Slide_Key(int& stop) {
  yv::slideshow::readTypedKey();
  const bool escape = yv::slideshow::newKeyWaits() && st().currentKey == yv::slideshow::kEscapeKey;
  if (!escape) {
    // A recorded macro's own interrupt answers are not asked here.
    Suspend_Macro_Input(1);
    int word = 0;
    Check_Interrupt(word);
    Suspend_Macro_Input(0);
  }
  stop = escape || yv::macroWord(yv::kMacroInterruptLatch) != 0 ? 1 : 0;
}
