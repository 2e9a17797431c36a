// Lines, circles, arcs and ellipses drawn by the entity drawers onto a
// memory window, compared with reference pictures (YV_UPDATE_REFERENCES=1
// writes them anew).
#include <string>

#include "display/tests/arc_golden_scenes.h"
#include "graphics/tests/device_fixture.h"

namespace {

using namespace arcgolden;

class ArcGolden : public devicetest::DeviceTest {
 protected:
  // Opens the window first, then lays the scene on it and sets the pen colours, so a test calls
  // this before it stores or draws an entity.
  void scene(int width, int height) {
    start(width, height, 1280);
    entityScene(width, height);
    // Pen p draws in colour number p + 1.
    const unsigned char colours[7][3] = {{255, 255, 255}, {255, 64, 64},  {64, 255, 64},
                                         {96, 128, 255},  {255, 255, 64}, {255, 64, 255},
                                         {64, 255, 255}};
    // Pens count from 1 and the table from 0: pen 2 takes colours[1], which is 255, 64, 64.
    for (int n = 1; n <= 7; ++n)
      set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
  }
  static std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
  // Flushes the polyline still held back, so that its last pieces are on the window before the
  // comparison; an empty difference text is a match.
  static void expectWindowMatches(const char* name) {
    flush_polyline();
    EXPECT_EQ(windowDifference(reference(name)), "") << name;
  }
};

TEST_F(ArcGolden, LinesInSeveralPensAndWidthsWithTerminators) {
  scene(320, 200);
  drawPenLines();
  expectWindowMatches("pen_lines.png");
}

TEST_F(ArcGolden, CirclesArcsAndEllipses) {
  scene(320, 200);
  drawCirclesAndArcs();
  expectWindowMatches("circles_arcs.png");
}

TEST_F(ArcGolden, TiltedCircle) {
  scene(200, 120);
  if (!drawTiltedCircle()) GTEST_SKIP() << "the circle's plane is not built";
  expectWindowMatches("tilted_circle.png");
}

TEST_F(ArcGolden, RegenerationOfOneView) {
  scene(320, 200);
  storeRegenerationScene();
  regenerate();
  expectWindowMatches("regeneration_one_view.png");
}

TEST_F(ArcGolden, RegenerationOfTwoViewports) {
  scene(320, 200);
  storeRegenerationScene();
  // Set between storing and regenerating: the entities are those of the one-view test, and only
  // the layout the regeneration meets differs.
  useTwoViewports();
  regenerate();
  expectWindowMatches("regeneration_two_viewports.png");
}

}  // namespace
