// Curves of every kind drawn by the curve drawer onto a memory window beside
// their control points, compared with a reference picture
// (YV_UPDATE_REFERENCES=1 writes it anew).
#include <string>
#include <vector>

#include "display/tests/curve_golden_scenes.h"
#include "graphics/chord_run.h"
#include "graphics/tests/device_fixture.h"

namespace {

class CurveGolden : public devicetest::DeviceTest {
 protected:
  // The 320 x 200 scene with pens 1 to 7 in their colours.
  void startScene() {
    start(320, 200, 1280);
    curvegolden::curveScene(320, 200);
    const unsigned char colours[7][3] = {{255, 255, 255}, {255, 64, 64},  {64, 255, 64},
                                         {96, 128, 255},  {255, 255, 64}, {255, 64, 255},
                                         {64, 255, 255}};
    for (int n = 1; n <= 7; ++n)
      set_pen_rgb_bytes(n, colours[n - 1][0], colours[n - 1][1], colours[n - 1][2]);
  }
};

TEST_F(CurveGolden, EveryKindBesideItsControlPoints) {
  startScene();
  curvegolden::drawEveryKind();
  flush_polyline();
  const std::string reference = std::string(YV_TEST_DATA) + "/curves_every_kind.png";
  EXPECT_EQ(windowDifference(reference), "");
}

// Clipped chords handed to the device together set the pixels of the
// chords drawn one by one through the pen. The pixels set are compared, not
// their colours: the first curves drawn on a fresh device take the colour
// of the next pen, whichever way their chords go.
TEST_F(CurveGolden, EveryKindClippedByTheEdgesAsDrawnOneByOne) {
  auto draw = [this](bool oneByOne) {
    startScene();
    curvegolden::drawEveryKindAcrossTheEdges(oneByOne);
    std::vector<unsigned> pixels;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) pixels.push_back(at(x, y));
    return pixels;
  };
  const std::vector<unsigned> one = draw(true);
  EXPECT_EQ(Chord_Run_State.directPoints, 0);
  const std::vector<unsigned> together = draw(false);
  EXPECT_GT(Chord_Run_State.directPoints, 200) << "the chords went straight to the device";
  long drawn = 0, differing = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    drawn += one[i] != kBlack ? 1 : 0;
    differing += (one[i] != kBlack) != (together[i] != kBlack) ? 1 : 0;
  }
  EXPECT_GT(drawn, 2000);
  EXPECT_EQ(differing, 0);
}

}  // namespace
