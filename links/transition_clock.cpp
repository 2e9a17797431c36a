// The clock of the screen transitions and frame waits: the monotonic clock,
// or one a test gives, and the sleeps on it.
#include <algorithm>
#include <chrono>
#include <thread>

#include "base/engine_reset.h"
#include "geometry/clocks.h"
#include "graphics/input_state.h"
#include "links/screen_transitions.h"

namespace {

void realSleep(std::int64_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t (*g_clock)() = yv::monotonicMilliseconds;
// The sleep of a test clock; none for the monotonic clock, which sleeps for
// real, and none for a test clock given alone, which is read again instead.
void (*g_sleep)(std::int64_t) = nullptr;
YV_ENGINE_RESET_HOOK([] {
  g_clock = yv::monotonicMilliseconds;
  g_sleep = nullptr;
});

bool realClock() { return g_clock == yv::monotonicMilliseconds; }

// A clock that has not moved over this many readings will not move: the
// wait ends rather than hang.
constexpr int kFrozenReadings = 1000;

}  // namespace

std::int64_t yv::transitionMilliseconds() { return g_clock(); }

void yv::useTransitionClock(std::int64_t (*clock)()) { useTransitionClock(clock, nullptr); }

void yv::useTransitionClock(std::int64_t (*clock)(), void (*sleep)(std::int64_t)) {
  g_clock = clock != nullptr ? clock : yv::monotonicMilliseconds;
  g_sleep = clock != nullptr ? sleep : nullptr;
}

bool yv::transitionClockSleeps() { return g_sleep != nullptr; }

std::int64_t yv::sleepUntilTransitionTime(std::int64_t until) {
  std::int64_t now = g_clock();
  for (int still = 0; now < until && still < kFrozenReadings;) {
    if (g_sleep != nullptr)
      g_sleep(until - now);
    else if (realClock())
      realSleep(until - now);
    const std::int64_t next = g_clock();
    still = next == now ? still + 1 : 0;
    now = next;
  }
  return now;
}

void Pace_Transition_Step(std::int64_t& mark, std::int64_t& now, int mode, int wait, int& late) {
  late = 0;
  now = g_clock();
  if (now >= mark + wait) {
    if (mode == 0)
      late = 1;
    else
      mark = now;
    return;
  }
  if (mode == 0) return;
  const int cap = mode == 1 ? 50 : 150;
  now = yv::sleepUntilTransitionTime(mark + std::min(wait, cap));
  mark = now;
}

void Wait_Until_Elapsed(std::int64_t start, std::int64_t& now, int mode, int delay, int& done) {
  const std::int64_t cap = mode == 1 ? 50 : mode == 2 ? 150 : delay;
  constexpr std::int64_t kPumpStep = 5;  // messages are handled at least this often
  done = 0;
  for (now = g_clock(); now - start < delay; now = g_clock()) {
    int noWait = 1;
    pump_message(noWait);
    const std::int64_t step = std::min({cap, delay - (now - start), kPumpStep});
    if (step <= 0) continue;
    if (g_sleep != nullptr)
      g_sleep(step);
    else
      realSleep(step);
  }
  done = 1;
}
