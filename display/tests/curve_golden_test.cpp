// Curves of every kind drawn by the curve drawer onto a memory window beside
// their control points, compared with a reference picture
// (YV_UPDATE_REFERENCES=1 writes it anew).
#include <string>

#include "display/tests/curve_golden_scenes.h"
#include "graphics/tests/device_fixture.h"

namespace {

class CurveGolden : public devicetest::DeviceTest {};

TEST_F(CurveGolden, EveryKindBesideItsControlPoints) {
  start(320, 200, 1280);
  curvegolden::curveScene(320, 200);
  const unsigned char colours[7][3] = {{255, 255, 255}, {255, 64, 64},  {64, 255, 64},
                                       {96, 128, 255},  {255, 255, 64}, {255, 64, 255},
                                       {64, 255, 255}};
  for (int n = 1; n <= 7; ++n)
    set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
  curvegolden::drawEveryKind();
  flush_polyline();
  const std::string reference = std::string(YV_TEST_DATA) + "/curves_every_kind.png";
  EXPECT_EQ(windowDifference(reference), "");
}

}  // namespace
