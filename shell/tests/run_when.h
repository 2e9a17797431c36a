#pragma once
// A step of a program run (shell/tests/program_run.h) taken once a condition
// holds, or after a few seconds when it never does, however busy the machine
// is: the run's report then says what was seen.
#include "gui/drawing_test_input.h"

namespace frametest {

inline void runWhen(bool (*condition)(), void (*step)()) {
  constexpr unsigned kPoll = 100;
  constexpr int kTries = 60;
  static bool (*s_condition)() = nullptr;
  static void (*s_step)() = nullptr;
  static int s_tries = 0;
  s_condition = condition;
  s_step = step;
  s_tries = 0;
  static void (*poll)() = [] {
    if (s_condition() || ++s_tries > kTries) {
      s_step();
      return;
    }
    yv::test::runLater(kPoll, poll);
  };
  yv::test::runLater(kPoll, poll);
}

}  // namespace frametest
