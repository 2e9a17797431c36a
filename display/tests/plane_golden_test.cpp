// Planes drawn by the plane drawer onto a memory window, compared with
// reference pictures (YV_UPDATE_REFERENCES=1 writes them anew).
#include <string>

#include "display/tests/plane_golden_scenes.h"
#include "graphics/tests/device_fixture.h"

namespace {

using namespace planegolden;

// Runs each plane scene on a 320 x 200 memory window and compares the result with a stored
// picture. Every test keeps the same order: scene() starts the window, prepares the drawing and
// sets the pens, a scene function draws, and expectWindowMatches compares.
class PlaneGolden : public devicetest::DeviceTest {
 protected:
  void scene() {
    start(320, 200, 1280);
    // Takes the same size as the window, so that one world unit covers one pixel.
    planeScene(320, 200);
    const unsigned char colours[7][3] = {{255, 255, 255}, {255, 96, 64},  {64, 200, 96},
                                         {96, 128, 255},  {255, 220, 64}, {220, 64, 255},
                                         {64, 230, 230}};
    // Pens count from 1 and the table from 0. The scenes draw with pens 1 to 6.
    for (int n = 1; n <= 7; ++n)
      set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
  }
  static void expectWindowMatches(const char* name) {
    // Lines still waiting in the polyline buffer must reach the window before it is compared.
    flush_polyline();
    // An empty string means no difference; otherwise the text appears in the failure.
    EXPECT_EQ(windowDifference(std::string(YV_TEST_DATA) + "/" + name), "") << name;
  }
};

TEST_F(PlaneGolden, FilledSeeThroughAndOutlinePlanes) {
  scene();
  drawFills();
  expectWindowMatches("plane_fills.png");
}

TEST_F(PlaneGolden, SingleAndCrossedHatchesAtSeveralAngles) {
  scene();
  drawHatches();
  expectWindowMatches("plane_hatches.png");
}

TEST_F(PlaneGolden, APlaneWithAHoleAndArcEdges) {
  scene();
  drawHoleWithArcs();
  expectWindowMatches("plane_hole_arcs.png");
}

TEST_F(PlaneGolden, APlaneWithACurvedEdge) {
  scene();
  drawCurveEdge();
  expectWindowMatches("plane_curve_edge.png");
}

TEST_F(PlaneGolden, ASymbolFill) {
  scene();
  drawSymbolFill();
  expectWindowMatches("plane_symbol_fill.png");
}

TEST_F(PlaneGolden, ATiltedPlaneInA3DView) {
  scene();
  drawTiltedPlane();
  expectWindowMatches("plane_tilted_3d.png");
}

}  // namespace
