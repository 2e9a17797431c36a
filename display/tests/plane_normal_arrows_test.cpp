// The arrows of Surface > Change Normal: where they stand, which way they
// point (the reversed-normal flag turning them), and that drawing them a
// second time takes them away again (XOR strokes repeated).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/tests/plane_fixture.h"
#include "geometry/plane_space.h"
#include "graphics/pen_moves.h"
#include "display/plane_normal.h"

namespace {

using namespace yv;
using namespace yv::test;

// Checks the arrows of a plane by number and then by what they draw. The fixture stores a tilted
// plane, optionally with the reversed flag, and hands its number to arrowsOf, which fills the
// Arrows that drawArrows strokes. Every stroke ends up in the shared list behind deviceCalls, so a
// test clears that list before each drawing and copies the strokes out before the next.
class NormalArrows : public PlaneTest {
 protected:
  // A plane rising along y, from z 0 at y 10 to z 30 at y 40: its normal
  // shows in the plan view.
  static int tilted(bool reversedFlag) {
    // Two edges from the first point run along (1, 0, 0) and (0, 1, 1); their cross product is (0,
    // -1, 1), the normal the first test expects before scaling to length 1.
    std::vector<int> words = {point(10, 10, 0), point(50, 10, 0), point(50, 40, 30),
                              point(10, 40, 30)};
    // The first point is named again to close the outline. It must not weigh twice in the
    // centroid: the four corners average x 30, while counting the repeat would give 130 / 5 = 26.
    words.push_back(words.front());
    const int n = plane(words, 0);
    Load_Plane(n);
    int& style = Current.plane.rec.w[plane::kStyle];
    // Only the low 16 bits of the old style are kept. The reference points into the current
    // record, so the change reaches the stored plane only through Put_Plane.
    style = Pack_Attribute_Word(style & 0xFFFF, 0, reversedFlag ? 1 : 0);
    Put_Plane(n);
    return n;
  }
  static std::vector<Device_Call> strokes() {
    std::vector<Device_Call> out;
    for (const Device_Call& c : deviceCalls())
      if (c.kind == 'd' || c.kind == 'l' || c.kind == 'm') out.push_back(c);
    return out;
  }
  static bool same(const Device_Call& a, const Device_Call& b) {
    return a.kind == b.kind && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
  }
};

TEST_F(NormalArrows, TheyStandOnTheFirstPointAndTheCentroidAlongTheNormal) {
  struct Case {
    const char* what;
    bool reversedFlag;
    double sign;  // of the normal (0, -1, 1) / sqrt 2
  };
  const Case cases[] = {{"as the points run", false, 1.0}, {"the flag set", true, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = tilted(c.reversedFlag);
    plane_normal::Arrows arrows;
    ASSERT_TRUE(plane_normal::arrowsOf(n, arrows));
    // With the flag set s is negative, so the expected normal turns to about (0, 0.707, -0.707),
    // while the places of the arrows stay the same.
    const double s = c.sign / std::sqrt(2.0);
    EXPECT_NEAR(arrows.normal[0], 0.0, 1e-12);
    EXPECT_NEAR(arrows.normal[1], -s, 1e-12);
    EXPECT_NEAR(arrows.normal[2], s, 1e-12);
    EXPECT_DOUBLE_EQ(arrows.first[0], 10);
    EXPECT_DOUBLE_EQ(arrows.first[1], 10);
    EXPECT_DOUBLE_EQ(arrows.centre[0], 30);
    EXPECT_DOUBLE_EQ(arrows.centre[1], 25);
    EXPECT_DOUBLE_EQ(arrows.centre[2], 15);
  }
}

TEST_F(NormalArrows, DrawnAgainInXorTheyAreErased) {
  plane_normal::Arrows arrows;
  ASSERT_TRUE(plane_normal::arrowsOf(tilted(false), arrows));
  deviceCalls().clear();
  plane_normal::drawArrows(arrows);
  const std::vector<Device_Call> first = strokes();
  ASSERT_FALSE(first.empty()) << "the arrows show";
  bool xor_ = false;
  // Looks through the whole list, because strokes() leaves out the 'M' calls that set the drawing
  // mode.
  for (const Device_Call& c : deviceCalls())
    xor_ = xor_ || (c.kind == 'M' && c.a == draw_mode::kXor);
  EXPECT_TRUE(xor_);
  deviceCalls().clear();
  plane_normal::drawArrows(arrows);
  const std::vector<Device_Call> second = strokes();
  // Stops here on unequal sizes, since the loop below indexes both lists up to the size of the
  // first.
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(same(first[i], second[i])) << i;
}

TEST_F(NormalArrows, FewerThanThreePointsGiveNoArrows) {
  // Three words, but the last lies on the first, so only two distinct places remain and no normal
  // can be found.
  const int n = plane({point(10, 10), point(50, 10), point(10, 10)}, 0);
  plane_normal::Arrows arrows;
  EXPECT_FALSE(plane_normal::arrowsOf(n, arrows));
}

}  // namespace
