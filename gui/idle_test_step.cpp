#include "gui/idle_test_step.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <vector>

#include "base/engine_reset.h"
#include "platform/window/test_timers.h"
#include "platform/window/window.h"

namespace yv::test {

namespace {

struct Idle_Steps {
  std::deque<void (*)()> queued;
  std::vector<std::uintptr_t> harnessTimers;
};
Idle_Steps& steps() {
  static Idle_Steps s;
  return s;
}

// Read by the watchdog's thread.
std::atomic<int> g_taken{0}, g_waiting{0}, g_heldTimes{0};
std::atomic<std::uint64_t> g_lastChange{0};
std::atomic<std::uintptr_t> g_heldBy{0};

void countWaiting() {
  const Idle_Steps& s = steps();
  g_waiting = static_cast<int>(s.queued.size() + s.harnessTimers.size());
}

// A step given or taken. A harness timer alone is no progress: a poll
// that never finds its condition must not keep the watchdog away.
void noteChange() {
  countWaiting();
  g_lastChange = testStepClockMs();
}

bool isHarnessTimer(const pl::test::PendingTimer& t) {
  const auto& own = steps().harnessTimers;
  return t.window == pl::kNoWindow && std::find(own.begin(), own.end(), t.id) != own.end();
}

// A timer of the program still to tick: its work (a start-up load, a
// deferred redraw, a rest of the pointer) comes before the next step.
bool programTimerPending() {
  for (const auto& t : pl::test::pendingTimers()) {
    if (isHarnessTimer(t)) continue;
    g_heldBy = t.id;
    ++g_heldTimes;
    return true;
  }
  return false;
}

bool queueHasSomething() {
  pl::Message m;
  return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep);
}

void onIdle() {
  Idle_Steps& s = steps();
  // A step of the harness's own still to come (a poll, clicks given one by
  // one) goes first: the steps queued after it follow it.
  while (!s.queued.empty() && s.harnessTimers.empty() && !programTimerPending()) {
    void (*step)() = s.queued.front();
    s.queued.pop_front();
    ++g_taken;
    noteChange();
    step();
    // The platform runs this hook once a wait: a step that gave nothing
    // new would leave the next one waiting for ever.
    if (queueHasSomething()) return;
  }
}

void resetIdleSteps() {
  steps() = Idle_Steps{};
  g_taken = 0;
  g_heldTimes = 0;
  g_heldBy = 0;
  noteChange();
}

}  // namespace

void runWhenIdle(void (*step)()) {
  steps().queued.push_back(step);
  noteChange();
  pl::setIdleHook(onIdle);
}

void noteHarnessTimer(std::uintptr_t id) {
  steps().harnessTimers.push_back(id);
  countWaiting();
}

void forgetHarnessTimer(std::uintptr_t id) {
  auto& own = steps().harnessTimers;
  own.erase(std::remove(own.begin(), own.end(), id), own.end());
  countWaiting();
}

Test_Step_Progress testStepProgress() {
  Test_Step_Progress p;
  p.taken = g_taken;
  p.waiting = g_waiting;
  p.lastChangeMs = g_lastChange;
  p.heldByTimer = g_heldBy;
  p.heldTimes = g_heldTimes;
  return p;
}

std::uint64_t testStepClockMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace yv::test

YV_ENGINE_RESET_HOOK(yv::test::resetIdleSteps);
