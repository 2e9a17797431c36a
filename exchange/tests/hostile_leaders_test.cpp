// A drawing of leaders and tolerance frames no drawing program writes
// (data/write_leaders_fixture.py, leaders_hostile_ac1015.dxf): equal
// vertices, 20,000 vertices, coordinates of 1e300, frames of empty, cut and
// overlong texts and a zero direction. Its import ends as any other does,
// and the long leader keeps as many vertices as one curve takes.
#include <gtest/gtest.h>

#include <cstddef>

#include "exchange/tests/curve_import_fixture.h"

namespace yv::test {
namespace {

class HostileLeaders : public CurveImportTest {};

TEST_F(HostileLeaders, TheImportEndsAndTheLongLeaderIsOneFullCurve) {
  ASSERT_EQ(import("leaders_hostile_ac1015.dxf"), 0) << said();
  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  std::size_t longest = 0;
  for (const int n : curves()) longest = std::max(longest, curveChain(n).size());
  EXPECT_EQ(longest, 16000u);
}

}  // namespace
}  // namespace yv::test
