#include "base/pending.h"

#include <gtest/gtest.h>

namespace {
void unfinishedService(int& status) {
  YV_PENDING();
  status = 0;
}
}  // namespace

TEST(Pending, EachMarkedBodyIsCountedOnce) {
  int before = yv::pendingCallsSeen();
  int status = 7;
  unfinishedService(status);
  unfinishedService(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::pendingCallsSeen(), before + 1);
}
