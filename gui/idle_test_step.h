#pragma once
// For tests of the whole program: steps taken once the program has handled
// everything given to it so far and waits for more, however slow the
// machine, and the bookkeeping a run's watchdog reads.
#include <cstdint>

namespace yv::test {

// Runs the step once the program waits in a blocking get with nothing to
// take, no timer of its own pending and no step of the harness on a timer
// (runLater, runUntilDone) still to come. Steps run in the order given, one
// per such wait; a step that gives the program nothing new leaves it idle,
// so the next one follows at once.
void runWhenIdle(void (*step)());

// A timer the harness set for a step of its own, and its end: it holds back
// the steps queued for idleness, and counts as a step waiting.
void noteHarnessTimer(std::uintptr_t id);
void forgetHarnessTimer(std::uintptr_t id);

// What the watchdog of a run reads, from any thread.
struct Test_Step_Progress {
  int taken = 0;    // steps run so far
  int waiting = 0;  // steps queued for idleness or for a harness timer
  // Steady clock at the last step given or taken (harness timers aside).
  std::uint64_t lastChangeMs = 0;
  // The program's own timer that last kept a waiting step back (0 none).
  std::uintptr_t heldByTimer = 0;
  int heldTimes = 0;
};
Test_Step_Progress testStepProgress();
// Milliseconds on the steady clock the progress uses.
std::uint64_t testStepClockMs();

}  // namespace yv::test
