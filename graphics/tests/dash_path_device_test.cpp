// The dashes laid straight to the display device (the moves between them
// collapsed while the device keeps its lines) leave the window's pixels and
// the device's polyline buffer as the kernel's moves and draws leave them.
#include <vector>

#include "device_fixture.h"
#include "graphics/tests/dash_path_scene.h"

namespace devicetest {
namespace {

constexpr int kSide = 300;

struct Outcome {
  std::vector<unsigned> pixels;
  std::vector<int> buffer;  // x, y of each point waiting in the polyline buffer
};

class DashPathDevice : public DeviceTest {
 protected:
  Outcome draw(bool direct) {
    start(kSide, kSide, 1280);
    dashscene::drawRandomDashedLines(kSide, kSide, direct);
    Outcome o;
    for (int i = 0; i < Device_State.lineCount; ++i) {
      o.buffer.push_back(Device_State.lineX[static_cast<std::size_t>(i)]);
      o.buffer.push_back(Device_State.lineY[static_cast<std::size_t>(i)]);
    }
    flush_polyline();
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) o.pixels.push_back(at(x, y));
    return o;
  }
};

TEST_F(DashPathDevice, LeavesThePixelsAndThePolylineOfTheKernelsMovesAndDraws) {
  const Outcome through = draw(false);
  const Outcome direct = draw(true);
  int lit = 0;
  for (unsigned p : through.pixels) lit += p != kBlack ? 1 : 0;
  EXPECT_GT(lit, 1000);
  EXPECT_TRUE(direct.pixels == through.pixels);
  EXPECT_EQ(direct.buffer, through.buffer);
}

}  // namespace
}  // namespace devicetest
