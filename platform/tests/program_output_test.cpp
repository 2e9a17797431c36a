// Helper programs run for their output: what they print, cut at the limit,
// their exit code, and a time limit that ends one that hangs.
#include "platform/program_output.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/system.h"

namespace {

// Whether the process runs (one that ended but is not yet collected by
// whoever adopted it does not).
bool runs(int pid) {
  if (::kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

TEST(ProgramOutput, CollectsTheOutputAndTheExitCode) {
  pl::ProgramLimits limits;
  limits.environment = {{"YV_PROBE", "seen"}};
  const auto r = pl::runForOutput(
      {"/bin/sh", "-c", "printf 'one\\ntwo'; echo lost >&2; echo \"$YV_PROBE\"; exit 3"}, limits);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "one\ntwoseen\n");
  EXPECT_EQ(r->exitCode, 3);
  EXPECT_FALSE(pl::runForOutput({"/no/such/program"}));
  EXPECT_FALSE(pl::runForOutput({}));
}

TEST(ProgramOutput, AHugeOutputIsCutAndAHangingProgramIsEnded) {
  pl::ProgramLimits limits;
  limits.maxBytes = 1000;
  const auto big = pl::runForOutput({"head", "-c", "300000", "/dev/zero"}, limits);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->text.size(), 1000u);
  EXPECT_EQ(big->exitCode, 0);
  limits.timeoutMillis = 200;
  const std::int64_t start = pl::monotonicMillis();
  EXPECT_FALSE(pl::runForOutput({"sleep", "30"}, limits));
  // One that closes its output and keeps running is ended as well.
  EXPECT_FALSE(pl::runForOutput({"/bin/sh", "-c", "exec >/dev/null; exec sleep 30"}, limits));
  EXPECT_LT(pl::monotonicMillis() - start, 10000);
}

TEST(ProgramOutput, StandardErrorIsKeptApartWhenAskedAndTheEndIsTold) {
  pl::ProgramLimits limits;
  limits.collectErrors = true;
  limits.maxBytes = 5000;
  // Both streams written in turns, more than a pipe holds on standard error.
  const pl::ProgramRun r = pl::runProgram(
      {"/bin/sh", "-c", "echo out; echo 'no such queue' >&2; head -c 100000 /dev/zero >&2; exit 1"},
      limits);
  ASSERT_EQ(r.end, pl::ProgramRun::End::Exited);
  EXPECT_EQ(r.output.exitCode, 1);
  EXPECT_EQ(r.output.text, "out\n");
  EXPECT_EQ(r.output.errors.rfind("no such queue\n", 0), 0u);
  EXPECT_EQ(r.output.errors.size(), 5000u);
  const pl::ProgramRun missing = pl::runProgram({"/no/such/program"}, limits);
  EXPECT_EQ(missing.end, pl::ProgramRun::End::NotStarted);
  EXPECT_EQ(missing.startError, ENOENT);
  limits.timeoutMillis = 200;
  // A program that keeps only its standard error open is ended too.
  const pl::ProgramRun hanging =
      pl::runProgram({"/bin/sh", "-c", "exec >/dev/null; exec sleep 30"}, limits);
  EXPECT_EQ(hanging.end, pl::ProgramRun::End::TimedOut);
  // What the program started goes with it: the sleep of a script that waits.
  const pl::ProgramRun script =
      pl::runProgram({"/bin/sh", "-c", "sleep 30 & echo $!; wait"}, limits);
  EXPECT_EQ(script.end, pl::ProgramRun::End::TimedOut);
  const int started = std::atoi(script.output.text.c_str());
  ASSERT_GT(started, 1);
  const std::int64_t end = pl::monotonicMillis() + 5000;
  while (runs(started) && pl::monotonicMillis() < end) pl::sleepMillis(20);
  EXPECT_FALSE(runs(started)) << "the script's sleep still runs";
}

}  // namespace
