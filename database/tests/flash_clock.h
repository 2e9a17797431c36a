#pragma once
// The clock of the blinking wait for flash tests: every reading moves it on
// by 10 ms and may run the test's action at a chosen reading.
#include <cstdint>
#include <functional>
#include <utility>

#include "links/screen_transitions.h"

namespace yv::test {

struct FlashClock {
  std::int64_t now = 0;
  int readings = 0;
  int actAt = -1;  // 0: at every reading
  std::function<void()> action;
};

inline FlashClock& flashClock() {
  static FlashClock c;
  return c;
}

inline std::int64_t readFlashClock() {
  FlashClock& c = flashClock();
  c.now += 10;
  ++c.readings;
  if ((c.actAt == 0 || c.readings == c.actAt) && c.action) c.action();
  return c.now;
}

// A fresh clock driving the wait (nullptr: the monotonic clock again).
inline void useFlashClock(bool on) {
  flashClock() = FlashClock{};
  yv::useTransitionClock(on ? readFlashClock : nullptr);
}

// At the clock's reading n (every reading for 0), runs the action.
inline void atFlashReading(int n, std::function<void()> action) {
  flashClock().actAt = n;
  flashClock().action = std::move(action);
}

}  // namespace yv::test
