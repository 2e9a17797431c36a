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

// A run as a list of stages, each taken once its condition holds.
struct Stage {
  bool (*ready)();
  void (*act)();
};

namespace detail {
struct Stage_Run {
  const Stage* stages = nullptr;
  int count = 0, next = 0;
};
inline Stage_Run& stageRun() {
  static Stage_Run run;
  return run;
}
inline void runNextStage() {
  Stage_Run& r = stageRun();
  if (r.next >= r.count) return;
  runWhen(r.stages[r.next].ready, [] {
    Stage_Run& s = stageRun();
    s.stages[s.next++].act();
    runNextStage();
  });
}
}  // namespace detail

template <int N>
void runStages(const Stage (&stages)[N]) {
  detail::stageRun() = {stages, N, 0};
  detail::runNextStage();
}

}  // namespace frametest
