#pragma once
// What a way of drawing sends to the recorded device: its calls, the pen's
// world and device points and the count of what went the direct way; and
// the check that a direct way sends what the long way sends.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/tests/pattern_fixture.h"

namespace yv::test {

struct Drawn_Calls {
  std::vector<Device_Call> calls;
  double lastWorld[2];
  int devicePen[2];
  long direct;
};

// The direct way gave the long way's calls and pen, the long way took none
// of the direct way and the direct way more than fewestDirect.
inline void expectSameCallsAndPen(const Drawn_Calls& direct, const Drawn_Calls& longWay,
                                  long fewestDirect) {
  EXPECT_TRUE(direct.calls == longWay.calls);
  EXPECT_EQ(direct.lastWorld[0], longWay.lastWorld[0]);
  EXPECT_EQ(direct.lastWorld[1], longWay.lastWorld[1]);
  EXPECT_EQ(direct.devicePen[0], longWay.devicePen[0]);
  EXPECT_EQ(direct.devicePen[1], longWay.devicePen[1]);
  EXPECT_EQ(longWay.direct, 0);
  EXPECT_GT(direct.direct, fewestDirect) << "the drawing went straight to the device";
}

}  // namespace yv::test
