// The step delay of a slide show: each step of a playing macro (a redraw, a
// cleared drawing, a shown text) lasts at least the delay that a "~~T"
// directive set, counted from the start of the step.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/playback_pacing.h"
#include "console/typed_input.h"
#include "geometry/clocks.h"
#include "gui/pumping_wait.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Slideshow_Delay_State_Record, Slideshow_Delay_State);

namespace {

constexpr int kSetDelay = 1, kMarkStart = 2, kSetMark = 3, kAskSet = 9;
constexpr int kNoDelay = -1;
constexpr int kShortestDelayTenths = -10;  // values from here up to 0 give none
constexpr unsigned kMsPerHundredth = 10;
constexpr std::int64_t kLongestDelay = 24 * 60 * 60 * 100;  // a day, in hundredths

Slideshow_Delay_State_Record& st() { return Slideshow_Delay_State; }

void setDelay(int value) {
  if (value < kShortestDelayTenths) {
    st().delay = static_cast<int>(std::min<std::int64_t>(-10LL * value, kLongestDelay));
    st().mark = Clock_Hundredths();
  } else if (value <= 0) {
    st().delay = kNoDelay;
  }
  st().delaySet = 1;
}

// A clock reading that a caller kept in an int (its low 32 bits) as the
// whole reading: the difference from now is taken modulo 2^32, which holds
// for any mark within months of now.
std::int64_t widenedReading(int value) {
  const std::int64_t now = Clock_Hundredths();
  const auto back = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                              static_cast<std::uint32_t>(value));
  return now - back;
}

// Waits until the clock has moved the step delay past the mark.
void waitOutStep() {
  const std::int64_t left = st().mark + st().delay - Clock_Hundredths();
  if (left > 0) Wait_Pumping_Messages(static_cast<unsigned>(left) * kMsPerHundredth);
}

}  // namespace

void Slideshow_Delay(int mode, int& value) {
  if (mode == kSetDelay || mode == kAskSet) {
    if (mode == kSetDelay) setDelay(value);
    if (mode == kAskSet) value = st().delaySet;
    st().previousMode = mode;
    return;
  }
  if (st().delay <= 0 || Refsym_Level() != 0) return;
  const int previous = std::exchange(st().previousMode, mode);
  if (Is_Slideshow_Running() == 0) return;
  if (mode == kMarkStart) {
    if (previous != kSetMark) st().mark = Clock_Hundredths();
  } else if (mode == kSetMark) {
    st().mark = widenedReading(value);
  } else {
    waitOutStep();
  }
}
