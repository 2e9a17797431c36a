#include "base/pending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/pending_calls.h"

namespace {
void unfinishedService(int& status) {
  YV_PENDING();
  status = 0;
}
}  // namespace

TEST(Pending, EachMarkedBodyIsCountedOnce) {
  // A body is counted on its first call in the process; a repeated run of
  // the suite finds it counted already and must not count it again.
  static int runs = 0;
  const bool firstRun = ++runs == 1;
  const int before = yv::pendingCallsSeen();
  int status = 7;
  unfinishedService(status);
  EXPECT_EQ(yv::pendingCallsSeen(), before + (firstRun ? 1 : 0));
  unfinishedService(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::pendingCallsSeen(), before + (firstRun ? 1 : 0));
}

TEST(PendingCalls, TheLogKeepsTheNewestThousandCallsWithTheirArguments) {
  yv::clearPendingCallLog();
  for (int i = 0; i < 1500; ++i) yv::notePendingCall("Service", {i, -i});
  yv::notePendingCall("Wide", {1, 2, 3, 4, 5, 6});
  yv::notePendingCall("Bare");
  const std::vector<std::string>& log = yv::pendingCallLog();
  ASSERT_EQ(log.size(), 1000u);
  EXPECT_EQ(log.front(), "Service(502,-502)");
  EXPECT_EQ(log[997], "Service(1499,-1499)");
  EXPECT_EQ(log[998], "Wide(1,2,3,4,5,6)");
  EXPECT_EQ(log.back(), "Bare()");
  yv::clearPendingCallLog();
  EXPECT_TRUE(yv::pendingCallLog().empty());
}
