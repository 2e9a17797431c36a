// Helper programs run for their output: what they print, cut at the limit,
// their exit code, and a time limit that ends one that hangs.
#include "platform/program_output.h"

#include <gtest/gtest.h>

#include "platform/system.h"

namespace {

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

}  // namespace
