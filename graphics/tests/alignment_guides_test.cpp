// The alignment guides through the cursor point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "graphics/alignment_guides.h"

namespace {

using Guides = std::vector<std::array<int, 4>>;

// The guide transform, flags and viewport outlive each call, so both hooks reset them to keep one
// test from steering the next.
class GuidesTest : public ::testing::Test {
 protected:
  void SetUp() override { yv::resetAlignmentGuides(); }
  void TearDown() override { yv::resetAlignmentGuides(); }
  // The buffer has room for three guides of four ints each, x and y of both ends. When result is
  // 0, count is not looked at and the list comes back empty.
  static Guides compute(int x, int y, int hx, int hy, int viewport, int& result) {
    int out[12] = {};
    int count = -1;
    result = compute_alignment_guides(x, y, hx, hy, out, count, viewport);
    Guides g;
    for (int i = 0; result != 0 && i < count; ++i)
      g.push_back({out[4 * i], out[4 * i + 1], out[4 * i + 2], out[4 * i + 3]});
    return g;
  }
  // A view turned about z by a degrees and tilted about x by t degrees.
  static void view(double a, double t) {
    const double r = 3.14159265358979 / 180;
    const double ca = std::cos(a * r), sa = std::sin(a * r), ct = std::cos(t * r),
                 st = std::sin(t * r);
    // Written row by row: each column is the image of one model axis, and the third row is depth.
    const double m[16] = {ca,      -sa,     0,  0, ct * sa, ct * ca, -st, 0,
                          st * sa, st * ca, ct, 0, 0,       0,       0,   1};
    set_guide_transform(m, 1);
  }
};

TEST_F(GuidesTest, PlainViewGivesTheAxesAtTheDiagonalLength) {
  int result = 0;
  // Each axis runs hypot(30, 40) = 50 both ways from (100, 50), so x goes from 150 to 50 and y
  // from 100 to 0. The default cross below uses 30 and 40 separately.
  EXPECT_EQ(compute(100, 50, 30, 40, 1, result), (Guides{{150, 50, 50, 50}, {100, 100, 100, 0}}));
  EXPECT_EQ(result, 1);
  set_guide_flags(0);
  EXPECT_EQ(compute(100, 50, 30, 40, 1, result), (Guides{{70, 50, 130, 50}, {100, 10, 100, 90}}))
      << "flags 0: the default cross";
}

TEST_F(GuidesTest, AxisAtTheViewerOrAxesTooCloseGiveTheDefaultCross) {
  // The first column is (0, 0, -1): x becomes pure depth and has no direction on the screen.
  const double alongX[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
  set_guide_transform(alongX, 1);
  int result = 0;
  const Guides cross{{70, 50, 130, 50}, {100, 10, 100, 90}};
  EXPECT_EQ(compute(100, 50, 30, 40, 1, result), cross);
  // The y axis squeezed until it lies 3 or 6 degrees from the x axis.
  auto squeezed = [](double degrees) {
    const double r = degrees * 3.14159265358979 / 180;
    const double m[16] = {1, std::cos(r), 0, 0, 0, std::sin(r), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    set_guide_transform(m, 1);
  };
  // The two angles bracket the limit: 3 degrees falls back to the cross, 6 degrees keeps real
  // guides.
  squeezed(3);
  EXPECT_EQ(compute(100, 50, 30, 40, 1, result), cross);
  squeezed(6);
  const Guides g = compute(100, 50, 30, 40, 1, result);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_NE(g, cross);
  EXPECT_EQ(g[0], (std::array<int, 4>{150, 50, 50, 50}));
}

TEST_F(GuidesTest, ZGuideOfARotatedView) {
  view(30, 60);
  // Flags 7 add the z guide as a third entry; after a reset there are two.
  set_guide_flags(7);
  int result = 0;
  const Guides g = compute(0, 0, 60, 80, 1, result);
  ASSERT_EQ(g.size(), 3u);
  for (const auto& s : g) {
    EXPECT_EQ(s[0], -s[2]);
    EXPECT_EQ(s[1], -s[3]);
    // Ends are whole pixels, so the length may miss hypot(60, 80) = 100 by a little.
    EXPECT_NEAR(std::hypot(s[0], s[1]), 100, 1.5) << "every guide reaches L = 100 each way";
  }
  // Dropping the transform leaves the flags at 7, so z is still listed but shrinks to the cursor
  // point.
  set_guide_transform(nullptr, 0);
  const Guides flat = compute(100, 50, 30, 40, 1, result);
  ASSERT_EQ(flat.size(), 3u);
  EXPECT_EQ(flat[2], (std::array<int, 4>{100, 50, 100, 50}))
      << "the z axis of a plain view is seen end on";
}

TEST_F(GuidesTest, AnotherViewportGetsNoGuidesUntilTheNextTransform) {
  int result = 0;
  // The first viewport asked after a reset claims the guides: 13 is then refused while 12 is still
  // served, until a new transform lets 13 in.
  compute(10, 10, 5, 5, 12, result);
  EXPECT_EQ(result, 1);
  compute(10, 10, 5, 5, 13, result);
  EXPECT_EQ(result, 0);
  compute(10, 10, 5, 5, 12, result);
  EXPECT_EQ(result, 1);
  view(10, 0);
  compute(10, 10, 5, 5, 13, result);
  EXPECT_EQ(result, 1);
}

}  // namespace
