// Patterned and terminated lines drawn through the kernel onto a memory
// window, compared with reference files: the window's pixels with a PNG and
// the SVG output with a text file.
#include "graphics/attribute_samples.h"
#include "graphics/tests/kernel_golden_fixture.h"

namespace devicetest {
namespace {

using namespace linegolden;

using LineGoldenTest = KernelGoldenTest;

TEST_F(LineGoldenTest, BuiltInDashTypesOnLinesAndCircles) {
  scene(320, 200);
  drawDashTypes();
  expectWindowMatches("dash_types.png");
  expectSvgMatches("dash_types.svg", drawDashTypes);
}

TEST_F(LineGoldenTest, TheFifteenTerminatorShapesAtBothEnds) {
  scene(200, 224);
  drawTerminatorShapes();
  expectWindowMatches("terminator_shapes.png");
  expectSvgMatches("terminator_shapes.svg", drawTerminatorShapes);
}

TEST_F(LineGoldenTest, TheTerminatorListWithItsSamples) {
  // Three columns of five items of 96 x 36 pixels, each a sample of its
  // shape at the left end of a short line, as the list shows them.
  constexpr int kItemWidth = 96, kItemHeight = 36;
  scene(3 * kItemWidth, 5 * kItemHeight);
  drawTerminatorList(kItemWidth, kItemHeight);
  expectWindowMatches("terminator_list.png");
}

TEST_F(LineGoldenTest, TheLineTypeListWithItsSamples) {
  // The built-in types in two columns of nine 96 x 36 items: solid and the
  // dash types drawn in their patterns, the symbol types as S marks with
  // the dashes between them.
  constexpr int kItemWidth = 96, kItemHeight = 36;
  scene(2 * kItemWidth, 9 * kItemHeight);
  drawSampleColumns(yv::samples::kFirstLineType, 18, 9, kItemWidth, kItemHeight);
  expectWindowMatches("line_type_samples.png");
}

TEST_F(LineGoldenTest, TheLineWeightListWithItsSamples) {
  constexpr int kItemWidth = 96, kItemHeight = 24;
  scene(2 * kItemWidth, 6 * kItemHeight);
  drawSampleColumns(yv::samples::kWeights, 12, 6, kItemWidth, kItemHeight);
  expectWindowMatches("line_weight_samples.png");
}

TEST_F(LineGoldenTest, SamplesLeaveTheChosenLineTypeAndKindsBelowTheirRangeDrawNothing) {
  scene(96, 36);
  EXPECT_EQ(lineTypeAfterSample(-991, 3, 5), 5);
  EXPECT_EQ(lineTypeAfterSample(100, 3, 5), 5);  // only the common set-up
  flush_polyline();
  int lit = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) lit += at(x, y) != kBlack ? 1 : 0;
  EXPECT_EQ(lit, 0);
  // After a line-type sample the chosen type is current again.
  EXPECT_EQ(lineTypeAfterSample(yv::samples::kFirstLineType, 3, 5), 3);
}

TEST_F(LineGoldenTest, FixtureLinesInADashedType) {
  scene(240, 160);
  EXPECT_GE(drawFixtureLines(dataFile("fixture_lines.txt"), 2), 10);  // DASHDOT_YV
  expectWindowMatches("fixture_lines_dashdot.png");
}

}  // namespace
}  // namespace devicetest
