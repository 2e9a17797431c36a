// The pointing pictures compared with reference PNG files: the axes icon in
// a plain and a 3D view, a dot grid with crosses, a line grid and the marker
// kinds.
#include <string>

#include "database/records.h"
#include "graphics/axes_icon.h"
#include "graphics/grid_state.h"
#include "graphics/point_markers.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/pointing_scene.h"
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

struct Scene {
  const char* name;
  void (*draw)();
};
const Scene kScenes[] = {{"pointing_axes_plain", axesPlain},
                         {"pointing_axes_3d", axes3D},
                         {"pointing_dot_grid", dotGrid},
                         {"pointing_line_grid", lineGrid},
                         {"pointing_markers", markerKinds}};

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

}  // namespace
}  // namespace devicetest
