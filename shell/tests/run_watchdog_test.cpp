// A program run that can no longer go on is ended by its watchdog with what
// it saw in the report, instead of hanging the test program.
#include <gtest/gtest.h>

#include <string>

#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using ::testing::ExitedWithCode;

struct Stuck_Run {
  const char* name;
  void (*hook)();
  const char* why;  // what the report says
};

const Stuck_Run kStuckRuns[] = {
    // The last step gave the program nothing that ends it.
    {"NoStepLeft", [] { yv::test::runWhenIdle([] {}); },
     "watchdog=the program went on waiting with no step of the test left"},
    // A step waits for a condition that never holds.
    {"ConditionNeverHolds", [] { frametest::runWhen([] { return false; }, [] {}); },
     "watchdog=a step of the test never came due"},
};

class RunWatchdog : public frametest::ProgramRunBase,
                    public ::testing::WithParamInterface<Stuck_Run> {};

TEST_P(RunWatchdog, EndsTheRunAndReportsWhy) {
  frametest::runWatchdogLimits() = {1000, 1000};
  EXPECT_EXIT(run({"yorvane"}, GetParam().hook), ExitedWithCode(frametest::kWatchdogExit),
              "watchdog=");
  const std::string report = read(frametest::reportFile());
  EXPECT_NE(report.find(GetParam().why), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Stuck, RunWatchdog, ::testing::ValuesIn(kStuckRuns),
                         [](const auto& info) { return std::string(info.param.name); });

class IdleSteps : public frametest::ProgramRunBase {};

// A step for idleness queued behind a poll of the harness waits for the
// poll's step, then the steps follow in the order given.
TEST_F(IdleSteps, FollowAPendingPollAndOneAnother) {
  constexpr int kExitCommand = 185;
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    static int polls = 0;
                    frametest::runWhen([] { return ++polls == 3; },
                                       [] { frametest::report("order", "poll"); });
                    yv::test::runWhenIdle([] { frametest::report("order", "first"); });
                    yv::test::runWhenIdle([] {
                      frametest::report("order", "second");
                      yv::test::postMenuCommand(kExitCommand);
                    });
                  }),
              ExitedWithCode(0), "");
  EXPECT_NE(read(frametest::reportFile()).find("order=poll\norder=first\norder=second\n"),
            std::string::npos);
}

}  // namespace
