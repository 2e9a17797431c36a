#pragma once
// The watchdog of a program run (shell/tests/program_run.h): a run whose
// program waits with no step of the test left, or whose next step never
// finds the program idle, is ended with what was seen written to the
// report, instead of hanging until the test driver kills it.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "graphics/input_state.h"
#include "gui/idle_test_step.h"

namespace frametest {

inline constexpr int kWatchdogExit = 86;

// Limits on the steady clock: generous, since only a broken run reaches them.
struct Watchdog_Limits {
  std::uint64_t nothingLeftMs = 30000;  // after the last step, the program has ended
  std::uint64_t stepHeldMs = 120000;    // a waiting step has come due
};

// The limits the next run's watchdog takes (a test of the watchdog itself
// shortens them; the program-run fixture puts them back).
inline Watchdog_Limits& runWatchdogLimits() {
  static Watchdog_Limits limits;
  return limits;
}

inline void startRunWatchdog(const std::string& reportPath) {
  static char path[4096];
  static Watchdog_Limits s_limits;
  static std::uint64_t s_startMs = 0;
  std::snprintf(path, sizeof path, "%s", reportPath.c_str());
  s_limits = runWatchdogLimits();
  // A slow start-up before the loop is no wait of the run.
  s_startMs = yv::test::testStepClockMs();
  std::thread([] {
    // A poll that fires is forgotten before it asks again: one look in
    // between would see no step waiting. A reason counts when two looks in
    // a row find it.
    const char* seenBefore = nullptr;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const yv::test::Test_Step_Progress p = yv::test::testStepProgress();
      const std::uint64_t since = std::max(p.lastChangeMs, s_startMs);
      const std::uint64_t quiet = yv::test::testStepClockMs() - since;
      const char* why = nullptr;
      if (p.waiting == 0 && quiet > s_limits.nothingLeftMs)
        why = "the program went on waiting with no step of the test left";
      else if (p.waiting > 0 && quiet > s_limits.stepHeldMs)
        why =
            "a step of the test never came due (the program never idle, or its condition never "
            "held)";
      const bool confirmed = why != nullptr && why == seenBefore;
      seenBefore = why;
      if (!confirmed) continue;
      // The program's thread is blocked or stuck: its words are read as
      // they stand.
      char line[640];
      const int n =
          std::snprintf(line, sizeof line,
                        "watchdog=%s (%llu s; steps taken %d, waiting %d; pointer wait %d; "
                        "held back %d times, last by the program's timer %llu)\n",
                        why, static_cast<unsigned long long>(quiet / 1000), p.taken, p.waiting,
                        Input_State.waitingForLocator, p.heldTimes,
                        static_cast<unsigned long long>(p.heldByTimer));
      const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
      if (fd >= 0) {
        [[maybe_unused]] const auto written = ::write(fd, line, static_cast<std::size_t>(n));
        ::close(fd);
      }
      [[maybe_unused]] const auto shown = ::write(2, line, static_cast<std::size_t>(n));
      ::_exit(kWatchdogExit);
    }
  }).detach();
}

}  // namespace frametest
