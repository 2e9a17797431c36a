// The player's waits take no processor time: with the program's own clock
// they block in the message queue, woken by the drawing window's wake-up
// timer when the time is up; with a test's clock they sleep on it, and the
// test types its keys at those sleeps.
#include "links/slideshow_waits.h"

#include <algorithm>
#include <cmath>

#include "graphics/input_state.h"
#include "graphics/queued_messages.h"
#include "graphics/wakeup_timer.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"

namespace {
constexpr std::int64_t kMsPerHundredth = 10;
// On a test's clock a wait sleeps in steps of at most this long, so that
// the test's input comes in at about its time.
constexpr std::int64_t kTestSleepStepMs = 100;
// Without a window to give input, a wait without a time limit looks again
// this often.
constexpr std::int64_t kOpenWaitStepMs = 100;

bool inputWaits() { return press_or_key_waiting() != 0 || Input_State.quitSeen != 0; }
}  // namespace

namespace yv::slideshow {

std::int64_t nowHundredths() { return yv::transitionMilliseconds() / kMsPerHundredth; }

std::int64_t scaledDelay(int hundredths) {
  return std::llround(static_cast<double>(hundredths) * Slideshow_Presentation.speedFactor);
}

void handleQueuedMessages() { handle_queued_messages(); }

void waitForInputOrTime(std::int64_t until, bool wakeOnInput) {
  handleQueuedMessages();
  if (wakeOnInput && inputWaits()) return;
  if (Input_State.quitSeen != 0) return;
  const std::int64_t now = nowHundredths();
  if (until != kNoTimeLimit && now >= until) return;
  const std::int64_t leftMs =
      until == kNoTimeLimit ? kOpenWaitStepMs : (until - now) * kMsPerHundredth;
  if (yv::transitionClockSleeps() || yv::drawingWindowWord() == 0) {
    const std::int64_t step =
        yv::transitionClockSleeps() ? std::min(leftMs, kTestSleepStepMs) : leftMs;
    yv::sleepUntilTransitionTime(yv::transitionMilliseconds() + step);
    handleQueuedMessages();
    return;
  }
  if (until != kNoTimeLimit)
    start_wakeup_timer(static_cast<int>(std::min<std::int64_t>(leftMs, 1 << 30)));
  int wait = 0;
  pump_message(wait);
}

}  // namespace yv::slideshow
