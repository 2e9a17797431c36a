// The dashes laid straight to the device give the same device calls and
// leave the same pen as the dashes laid through the kernel's move and draw.
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "graphics/dash_path.h"
#include "graphics/device_point_math.h"
#include "graphics/tests/pattern_fixture.h"

namespace {

using yv::test::Device_Call;
using yv::test::deviceCalls;

// What one run leaves behind: its device calls and the pen position in world and device
// coordinates.
struct Drawn {
  std::vector<Device_Call> calls;
  double lastWorld[2];
  int devicePen[2];
};

struct View_Case {
  const char* what;
  int mode;  // yv::view_mode
  double scale, xOrigin, yOrigin;
  int entityVisible;
  int penStep, nestedDepth;  // with both set the segment reaches the dashes unclipped
  int lineType;
  double typeScale;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const View_Case& c, std::ostream* os) { *os << c.what; }

class DashPath : public yv::test::PatternTest, public ::testing::WithParamInterface<View_Case> {
 protected:
  // The switch is global and draw() leaves it at the value last given, so it is set back to true
  // for later tests.
  void TearDown() override {
    yv::pattern::directDashes = true;
    PatternTest::TearDown();
  }
  // Random lines, many reaching beyond the 200 x 100 window, in the case's
  // view and line type, laid one way.
  static Drawn draw(const View_Case& c, bool direct) {
    yv::pattern::directDashes = direct;
    View_Transform.xScale = c.scale;
    View_Transform.yScale = c.scale;
    View_Transform.xOrigin = c.xOrigin;
    View_Transform.yOrigin = c.yOrigin;
    View_Mode.mode = c.mode;
    // Comes after the scale, origin and mode, so that the window belongs to this case and not to
    // the one before.
    Compute_View_Window();
    Draw_Switches.entityVisible = c.entityVisible;
    Draw_Switches.penStep = c.penStep;
    Draw_Switches.nestedDepth = c.nestedDepth;
    Pen_State.colourCode = c.lineType;
    Pen_State.lineTypeScale = c.typeScale;
    // Cleared so that nothing prepared for an earlier line type or scale is carried into this run.
    Pen_State.preparedLineType = 0;
    deviceCalls().clear();
    // The same seed in both runs gives the same lines, which the call-by-call comparison depends
    // on.
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> x(-80.0, 280.0), y(-60.0, 160.0);
    for (int i = 0; i < 400; ++i) {
      // The random values are device positions turned back into world ones, so each case covers
      // the same screen area. At scale 2.7 and origin -13.25, device x 270 becomes world 86.75.
      Move_To_3D(x(rng) / c.scale + c.xOrigin, y(rng) / c.scale + c.yOrigin, 0.0);
      Draw_To_3D(x(rng) / c.scale + c.xOrigin, y(rng) / c.scale + c.yOrigin, 0.0);
      // Every third line goes on without a move, so its dashes start from the pen the previous
      // draw left, and a wrong end position would spread into the calls.
      if (i % 3 == 0) Draw_To_3D(x(rng) / c.scale + c.xOrigin, y(rng) / c.scale + c.yOrigin, 0.0);
    }
    // The calls are copied out because the next run clears the shared list.
    return {deviceCalls(),
            {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
            {View_Transform.devicePen[0], View_Transform.devicePen[1]}};
  }
};

// The world position is compared exactly, without a tolerance, so both ways must do the same
// arithmetic. The minimum of 1000 calls keeps two nearly empty lists from passing as equal.
TEST_P(DashPath, GivesTheCallsAndThePenOfTheKernelsMovesAndDraws) {
  const View_Case& c = GetParam();
  const Drawn through = draw(c, false);
  const Drawn direct = draw(c, true);
  EXPECT_GT(through.calls.size(), 1000u) << c.what;
  EXPECT_TRUE(direct.calls == through.calls) << c.what;
  EXPECT_EQ(direct.lastWorld[0], through.lastWorld[0]) << c.what;
  EXPECT_EQ(direct.lastWorld[1], through.lastWorld[1]) << c.what;
  EXPECT_EQ(direct.devicePen[0], through.devicePen[0]) << c.what;
  EXPECT_EQ(direct.devicePen[1], through.devicePen[1]) << c.what;
}

// The name in each case becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ViewsAndTypes, DashPath,
    ::testing::Values(View_Case{"clipped_plain_view", 0, 1.0, 0.0, 0.0, 0, 0, 0, 4, 1.0},
                      View_Case{"clipped_shifted_and_scaled", 0, 2.7, -13.25, 7.5, 0, 0, 0, 4, 0.7},
                      View_Case{"clipped_scale_only", -1, 0.37, 0.0, 0.0, 0, 0, 0, 3, 3.0},
                      View_Case{"clipped_many_elements", 0, 1.3, 4.0, -2.0, 0, 0, 0, 5, 1.9},
                      View_Case{"dashes_reaching_out", 0, 1.0, 0.0, 0.0, 0, 1, 1, 4, 1.0},
                      View_Case{"dashes_reaching_out_scaled", 0, 0.83, -5.5, 2.25, 0, 1, 1, 3, 0.9},
                      View_Case{"whole_entity", 0, 1.0, 0.0, 0.0, 1, 0, 0, 4, 1.0},
                      View_Case{"whole_entity_dash_dot", 0, 1.7, 3.0, 1.0, 1, 0, 0, 2, 1.1}),
    [](const ::testing::TestParamInfo<View_Case>& i) { return std::string(i.param.what); });

// Halves away from zero, the int ends beyond the int range, NaN to 0.
TEST(DevicePointMath, RoundsAsNearestInt) {
  // 2147483646.5 rounds up to the largest int, while -2147483647.5 rounds to the smallest. That
  // one is written as -2147483647 - 1 because 2147483648 does not fit an int.
  const struct {
    double v;
    int expected;
  } cases[] = {{2.5, 3},
               {-2.5, -3},
               {2.49, 2},
               {-0.4, 0},
               {-0.0, 0},
               {1279.5, 1280},
               {-0.5, -1},
               {0.5, 1},
               {1e300, 2147483647},
               {-1e300, -2147483647 - 1},
               {2147483646.5, 2147483647},
               {-2147483647.5, -2147483647 - 1},
               {HUGE_VAL, 2147483647},
               {-HUGE_VAL, -2147483647 - 1},
               {std::nan(""), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(yv::device_point::nearestInt(c.v), c.expected) << c.v;
    EXPECT_EQ(Nearest_Int(c.v), c.expected) << c.v;
  }
}

TEST(DevicePointMath, TransformsAsTheUnrotatedViews) {
  // This test has no fixture, so it saves the global view records and puts them back at the end.
  const View_Transform_Record kept = View_Transform;
  const View_Mode_Record keptMode = View_Mode;
  for (int mode : {yv::view_mode::kPlain, yv::view_mode::kScaleOnly}) {
    View_Transform.xScale = 0.731;
    View_Transform.yScale = 0.731 * 1.25;
    // In the scale-only mode the origin is tiny but not zero. Subtracting 1e-21 from 12.5 changes
    // nothing in a double, but from 0 or 1e-22 it does, so the exact comparison shows if only one
    // of the two functions applies the origin.
    View_Transform.xOrigin = mode == yv::view_mode::kPlain ? -41.3 : 1e-21;
    View_Transform.yOrigin = mode == yv::view_mode::kPlain ? 17.9 : -1e-21;
    View_Mode.mode = mode;
    for (double x : {-1e6, -3.3, 0.0, 1e-22, 12.5, 999.999})
      for (double y : {-7.1, 0.0, 2e-21, 640.25}) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        yv::device_point::unrotatedToDevice(x, y, ax, ay);
        World_To_Device_Real(x, y, bx, by);
        EXPECT_EQ(ax, bx) << mode << " " << x << " " << y;
        EXPECT_EQ(ay, by) << mode << " " << x << " " << y;
      }
  }
  View_Transform = kept;
  View_Mode = keptMode;
}

}  // namespace
