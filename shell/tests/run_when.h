#pragma once
// A step of a program run (shell/tests/program_run.h) taken once a condition
// holds, polled from the message loop however long the machine takes: a
// condition that never holds is ended by the run's watchdog, which reports
// what was seen.
#include "gui/drawing_test_input.h"

namespace frametest {

inline void runWhen(bool (*condition)(), void (*step)()) {
  constexpr unsigned kPoll = 100;
  static bool (*s_condition)() = nullptr;
  static void (*s_step)() = nullptr;
  s_condition = condition;
  s_step = step;
  static void (*poll)() = [] {
    if (s_condition()) {
      s_step();
      return;
    }
    yv::test::runLater(kPoll, poll);
  };
  yv::test::runLater(kPoll, poll);
}

}  // namespace frametest
