// A composite line type loaded from a line-style file and drawn on a curve,
// a circle and an arc onto a memory window, compared with reference files:
// the window's pixels with a PNG and the SVG output with a text file.
#include "graphics/tests/composite_golden_scenes.h"
#include "graphics/tests/kernel_golden_fixture.h"

namespace devicetest {
namespace {

using CompositeGoldenTest = KernelGoldenTest;

TEST_F(CompositeGoldenTest, ARoadWithCapsOnACurveACircleAndAnArc) {
  scene(320, 200);
  const int road = compositegolden::loadCompositeStyle(dataFile("composite_styles.lns"), "ROAD");
  ASSERT_GT(road, 0);
  compositegolden::drawCompositeScene(road);
  expectWindowMatches("composite_road.png", 1000);
  expectSvgMatches("composite_road.svg", [road] { compositegolden::drawCompositeScene(road); });
}

}  // namespace
}  // namespace devicetest
