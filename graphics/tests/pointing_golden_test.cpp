// The pointing pictures compared with reference files: the axes icon in a
// plain and a 3D view, a dot grid with crosses, a line grid, the marker kinds
// and the drag echo's circle, as the window's pixels against a PNG and as the
// device's SVG elements against a text file and against the screen.
#include <string>
#include <vector>

#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "graphics/axes_icon.h"
#include "graphics/grid_state.h"
#include "graphics/model_drawing.h"
#include "graphics/point_markers.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/pointing_scene.h"
#include "graphics/tests/svg_capture.h"
#include "graphics/tests/view_helpers.h"
#include "platform/window/test.h"

namespace devicetest {
namespace {

void axesPlain() {
  int mode = 1;
  Draw_Axes_Icon(mode);
}

void axes3D() {
  const double eye[3] = {100, -60, 80}, up[3] = {0, 0, 1};
  pointingtest::lookFrom(eye, up);
  View_Transform.xOrigin = View_Transform.yOrigin = -40.0;
  axesPlain();
  pointingtest::plainView();
}

void grid(int word) {
  Drawing_Counts.w[yv::counts::kGridWord] = word;
  Set_Grid(10, 10, 0, 0, 0, 0, 0.0, 1.0);
  Grid_State.mode = 1;
  Draw_Grid(0);
}
void dotGrid() { grid(1 | (401 << 16)); }
void lineGrid() { grid(0); }

void markerKinds() {
  const int kinds[][2] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
  int x = 20;
  for (const auto& k : kinds) {
    Draw_Point_Marker(x, 60, k[0], k[1]);
    x += 30;
  }
}

// The circle of the drag echo (drawn inverting) through a point 30 units
// right of its centre, in drawing colour 1 (yellow).
void dragEchoCircle() {
  set_pen_rgb(1, 999900);  // yellow
  Set_Colour_Number(1);
  Drawing_Scale_Common.sizeFactor = 1.0;
  Drawing_Scale_Common.drawingScale = 1.0;
  Draw_Echo_Circle(90.0, 50.0, 120.0, 50.0);
}

struct Scene {
  const char* name;
  void (*draw)();
};
const Scene kScenes[] = {
    {"pointing_axes_plain", axesPlain}, {"pointing_axes_3d", axes3D},
    {"pointing_dot_grid", dotGrid},     {"pointing_line_grid", lineGrid},
    {"pointing_markers", markerKinds},  {"pointing_drag_echo", dragEchoCircle}};

class PointingGolden : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    plainPointingView(kWidth, kHeight);
  }
  void TearDown() override {
    pointingtest::plainView();
    DeviceTest::TearDown();
  }
  static std::vector<unsigned> windowPixels() {
    std::vector<unsigned> p;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) p.push_back(at(x, y));
    return p;
  }
};

TEST_F(PointingGolden, PicturesMatchTheirReferences) {
  for (const Scene& s : kScenes) {
    clear_viewport(1);
    s.draw();
    flush_polyline();
    const std::string reference = dataFile((std::string(s.name) + ".png").c_str());
    if (updating()) { ASSERT_TRUE(pl::test::writePng(window(), reference)); }
    Image expected;
    ASSERT_TRUE(readPng(reference, expected)) << reference;
    ASSERT_EQ(expected.width, kWidth);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += expected.pixel(x, y) != at(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << s.name;
  }
}

// The screen output of each picture as SVG elements: each line, dash and
// pixel of the device primitives is one element, so the rendered SVG shows
// what the window shows.
TEST_F(PointingGolden, SvgOfThePicturesMatchesItsReferencesAndTheScreen) {
  for (const Scene& s : kScenes) {
    clear_viewport(1);
    flush_polyline();
    const std::vector<unsigned> cleared = windowPixels();
    s.draw();
    flush_polyline();
    const std::vector<unsigned> drawn = windowPixels();
    const std::string elements = captureSvg(s.draw, false);
    expectSvgReference(elements, (std::string(s.name) + ".svg").c_str());
    // What the drawing changed on the screen against the rendered SVG.
    const Svg_Screen_Match m = matchSvgWithScreen(elements, kWidth, kHeight, [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
      return drawn[i] != cleared[i];
    });
    if (!m.rendered) GTEST_SKIP() << "rsvg-convert is not installed";
    EXPECT_GT(m.screenLit, 20) << s.name;
    EXPECT_LE(m.unmatched, m.screenLit / 50) << s.name;
  }
}

}  // namespace
}  // namespace devicetest
