// Outside programs run to their end: each argument reaches the program as
// it is, the two output streams come back apart, and one that overruns its
// time limit is ended with whatever it started.
#include "base/outside_program.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/tests/base_fixture.h"

namespace {

using End = yv::Outside_Program_Run::End;

class OutsideProgram : public basetest::TempFolder {};

TEST_F(OutsideProgram, EveryArgumentArrivesWholeAndTheStreamsComeBackApart) {
  // printf repeats its format per argument: one line per word received.
  const struct {
    std::string word;
  } cases[] = {{"two words"}, {"a \"quoted\" name"}, {"-leading"}, {"$HOME;*"}, {""}};
  for (const auto& c : cases) {
    const auto run = yv::runOutsideProgram(
        {"/bin/sh", "-c", "printf '[%s]\\n' \"$@\"; echo said >&2; exit 4", "sh", c.word}, 5);
    ASSERT_EQ(run.end, End::Exited) << c.word;
    EXPECT_EQ(run.output, "[" + c.word + "]\n");
    EXPECT_EQ(run.errors, "said\n");
    EXPECT_EQ(run.exitCode, 4);
  }
}

TEST_F(OutsideProgram, AMissingProgramIsNotStarted) {
  const auto run = yv::runOutsideProgram({path("no-such-program")}, 5);
  EXPECT_EQ(run.end, End::NotStarted);
  EXPECT_NE(run.startError, 0);
  EXPECT_EQ(yv::runOutsideProgram({}, 5).end, End::NotStarted);
}

TEST_F(OutsideProgram, AnOverrunEndsTheProgramAndWhatItStarted) {
  // The shell starts a sleep of its own and notes its id: both go.
  const std::string pidFile = path("child.pid");
  const auto run = yv::runOutsideProgram(
      {"/bin/sh", "-c", "sleep 30 & echo $! > \"$1\"; wait", "sh", pidFile}, 1);
  EXPECT_EQ(run.end, End::TimedOut);
  const int child = std::stoi(read("child.pid"));
  // The killed sleep is reaped by whoever adopted it; give it a moment.
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = ::kill(child, 0) != 0;
    if (!gone) ::usleep(10000);
  }
  if (!gone) {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    const std::string state((std::istreambuf_iterator<char>(stat)), {});
    gone = state.find(") Z") != std::string::npos;
  }
  EXPECT_TRUE(gone);
}

TEST_F(OutsideProgram, OutputBeyondTheLimitIsCut) {
  const auto run = yv::runOutsideProgram({"head", "-c", "200000", "/dev/zero"}, 5, 1000);
  ASSERT_EQ(run.end, End::Exited);
  EXPECT_EQ(run.output.size(), 1000u);
}

}  // namespace
