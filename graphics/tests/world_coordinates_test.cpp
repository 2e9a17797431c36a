/*
 * Checks the conversions between world, model and device coordinates and the functions that change
 * the view behind them. The cases write the global view records directly, call one conversion or
 * view change, and compare the result with values worked out by hand. View mode -1 only scales, 0
 * also subtracts the origin, and 1 turns about a pivot, so the same numbers map differently by
 * mode. Later cases cover the journal record of a view shift and the rounding to integers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "console/output_areas.h"
#include "database/journal.h"
#include "graphics/grid_state.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::deviceCalls;
using yv::test::KernelTest;

// One row of the table: the view to install (mode, scales, aspect, origin, angle in degrees), then
// a world point and the device point expected for it.
struct ViewCase {
  const char* name;
  int mode;
  double xScale, yScale, aspect, x0, y0, angle;
  double x, y;
  int dx, dy;
};

class WorldToDevice : public KernelTest, public ::testing::WithParamInterface<ViewCase> {};

// In mode 0 the device value is (world - origin) * scale, rounded with halves away from zero:
// (12.25 - 10) * 2 = 4.5 gives 5, and (-9.5 + 10) * 3 = 1.5 gives 2.
TEST_P(WorldToDevice, MapsByViewMode) {
  const ViewCase& c = GetParam();
  View_Transform.xScale = c.xScale;
  View_Transform.yScale = c.yScale;
  View_Transform.aspect = c.aspect;
  View_Transform.xOrigin = c.x0;
  View_Transform.yOrigin = c.y0;
  const double r = c.angle * M_PI / 180.0;
  yv::setViewRotation(c.angle, std::sin(r), std::cos(r), c.mode);
  // The cosine computed for 90 degrees is about 6e-17 because pi is not exact in a double; a true
  // zero makes the quarter turn exact.
  if (c.angle == 90.0) View_Mode.cosine = 0.0;
  int dx = 0, dy = 0;
  World_To_Device(c.x, c.y, dx, dy);
  EXPECT_EQ(dx, c.dx);
  EXPECT_EQ(dy, c.dy);
}

// Pivot (100, 50) throughout.
INSTANTIATE_TEST_SUITE_P(
    Modes, WorldToDevice,
    ::testing::Values(
        ViewCase{"plain_half_up", 0, 1, 1, 1, 0, 0, 0, 2.5, 7.5, 3, 8},
        ViewCase{"plain_half_down", 0, 1, 1, 1, 0, 0, 0, -2.5, -0.5, -3, -1},
        ViewCase{"plain_origin_scale", 0, 2, 3, 1.5, 10, -10, 0, 12.25, -9.5, 5, 2},
        ViewCase{"scale_only_ignores_origin", -1, 2, 3, 1.5, 10, 10, 0, 1.25, -0.5, 3, -2},
        ViewCase{"rotated_pivot_fixed", 1, 1, 1, 1, 0, 0, 90, 100, 50, 100, 50},
        ViewCase{"rotated_quarter_turn", 1, 1, 1, 1, 0, 0, 90, 110, 50, 100, 60},
        // v = 3.4 rounds to 3, times 1.5 = 4.5, truncated to 4.
        ViewCase{"rotated_aspect_truncates", 1, 1, 1, 1.5, 0, 0, 0, 100, 53.4, 100, 54},
        // v = -3.4 rounds to -3, times 1.5 = -4.5 plus 50 = 45.5, truncated to 45.
        ViewCase{"rotated_aspect_below_pivot", 1, 1, 1, 1.5, 0, 0, 0, 100, 46.6, 100, 45}),
    [](const auto& info) { return info.param.name; });

// The real form skips both the rounding and the truncation of the integer form: the point (100,
// 53.4) gives 55.1 here, where World_To_Device gives 54.
TEST_F(KernelTest, RealConversionIsNotRounded) {
  yv::setViewRotation(0.0, 0.0, 1.0, 1);
  View_Transform.aspect = 1.5;
  double dx = 0, dy = 0;
  World_To_Device_Real(100.0, 53.4, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 100.0);
  EXPECT_NEAR(dy, 3.4 * 1.5 + 50.0, 1e-9);
  View_Mode.mode = 0;
  View_Transform.xOrigin = 1.0;
  World_To_Device_Real(3.75, 0.0, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 2.75);
}

TEST_F(KernelTest, DeviceToWorldRoundTripsInUnrotatedModes) {
  const double scales[] = {0.37, 1.0, 3.3};
  for (const int mode : {0, -1}) {
    for (const double s : scales) {
      View_Mode.mode = mode;
      View_Transform.xScale = s;
      View_Transform.yScale = s * 1.25;
      View_Transform.xOrigin = -7.3;
      View_Transform.yOrigin = 4.1;
      for (int px = -40; px <= 40; px += 7) {
        double x = 0, y = 0;
        Device_To_World(px, -px + 3, x, y);
        int bx = 0, by = 0;
        World_To_Device(x, y, bx, by);
        EXPECT_EQ(bx, px) << mode << " " << s;
        EXPECT_EQ(by, -px + 3) << mode << " " << s;
      }
    }
  }
}

// The reverse of the rotated_quarter_turn case: (100, 60) lies (0, 10) from the pivot (100, 50),
// turning back makes that (10, 0), and the world point is (110, 50).
TEST_F(KernelTest, RotatedInverseUndoesTheRotation) {
  yv::setViewRotation(90.0, 1.0, 0.0, 1);
  double x = 0, y = 0;
  Device_To_World(100, 60, x, y);
  EXPECT_NEAR(x, 110.0, 1e-12);
  EXPECT_NEAR(y, 50.0, 1e-12);
}

TEST_F(KernelTest, DigitiserPositionsAreAlreadyWorld) {
  View_Transform.xScale = View_Transform.yScale = 2.0;
  View_Transform.xOrigin = 5.0;
  Cursor_Digitiser_Block.digitiser = 1;
  double x = 0, y = 0;
  // With the digitiser flag set, the real form hands the position through and applies neither the
  // scale of 2 nor the origin of 5.
  Device_To_World_Real(8.0, 6.0, x, y);
  EXPECT_EQ(x, 8.0);
  EXPECT_EQ(y, 6.0);
  Device_To_World(8, 6, x, y);  // the integer form ignores the flag
  // 8 / 2 + 5 = 9, and 6 / 2 + 0 = 3.
  EXPECT_EQ(x, 9.0);
  EXPECT_EQ(y, 3.0);
}

TEST_F(KernelTest, ModelPointsAreProjectedFirst) {
  View_Transform.xOrigin = 10.0;
  double dx = 0, dy = 0;
  Model_To_Device(12.5, 3.0, 99.0, dx, dy);  // the plain view drops z
  EXPECT_DOUBLE_EQ(dx, 2.5);
  EXPECT_DOUBLE_EQ(dy, 3.0);
}

// The scale is the product of the last two arguments, 0.5 * 2.0 = 1.0. The origin is chosen so
// that world (0, 0) lands on the device point given first, which a zero point achieves with a zero
// origin and therefore mode -1.
TEST_F(KernelTest, SetViewScalePutsWorldZeroAtTheDevicePoint) {
  Set_View_Scale(0.0, 0.0, 0.5, 2.0);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 1.0);
  EXPECT_EQ(View_Transform.xOrigin, 0.0);
  EXPECT_EQ(View_Mode.mode, -1);
  Set_View_Scale(40.0, 20.0, 0.25, 1.0);
  EXPECT_EQ(View_Mode.mode, 0);
  int dx = 0, dy = 0;
  World_To_Device(0.0, 0.0, dx, dy);
  EXPECT_EQ(dx, 40);
  EXPECT_EQ(dy, 20);
  View_Mode.mode = 1;  // a rotated view stays rotated
  Set_View_Scale(0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(View_Mode.mode, 1);
}

// Mode -1 is chosen only when both origins are zero within a small tolerance: 1e-21 still counts
// as zero and 1e-3 does not. One shifted axis is enough for mode 0.
TEST_F(KernelTest, UpdateViewModeNeedsBothOriginsAtZero) {
  const struct {
    double x0, y0;
    int mode;
  } cases[] = {{0.0, 0.0, -1}, {1e-21, -1e-21, -1}, {0.0, 1e-3, 0}, {2.0, 0.0, 0}};
  for (const auto& c : cases) {
    View_Transform.xOrigin = c.x0;
    View_Transform.yOrigin = c.y0;
    Update_View_Mode();
    EXPECT_EQ(Get_View_Mode(), c.mode) << c.x0 << " " << c.y0;
  }
}

TEST_F(KernelTest, ChangeViewFactorRescalesOriginAndHistory) {
  Drawing_Area_Geometry.displayUnit = 0.5;  // base scale 2
  View_Transform.xScale = 1.0;              // factor 2
  View_Transform.aspect = 1.5;
  View_Transform.xOrigin = 3.0;
  View_Transform.yOrigin = -4.0;
  Current_View_Block.nextSlot = 2;
  Current_View_Block.xOrigin[1] = 1.0;
  Current_View_Block.yOrigin[2] = 5.0;
  Current_View_Block.xOrigin[3] = 7.0;  // beyond the count: kept
  // The scale is the base scale over the factor, 2 / 4 = 0.5, and yScale is that times the aspect,
  // 0.75. The second argument 0 leaves the origin alone.
  Change_View_Factor(4.0, 0);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 0.5);
  EXPECT_DOUBLE_EQ(View_Transform.yScale, 0.75);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 3.0);
  // With the second argument 1, the origin and the stored origins up to nextSlot are multiplied by
  // new factor over old, 8 / 4 = 2, so 3 becomes 6 and -4 becomes -8.
  Change_View_Factor(8.0, 1);  // ratio 2
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 6.0);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, -8.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[1], 2.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.yOrigin[2], 10.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[3], 7.0);
  Current_View_Block = {};
}

TEST_F(KernelTest, ShiftViewsMovesTheOriginAndKeepsTheOutputArea) {
  Journal.off = 1;
  Select_Output_Area(10);
  View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
  View_Mode.mode = -1;
  // The origin moves against the vector, 0 - 2 = -2 and 0 + 3 = 3, so the mode must leave -1 for
  // the shift to have an effect.
  Shift_Views_By_Vector(2.0, -3.0, 9.0);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, -2.0);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, 3.0);
  EXPECT_EQ(View_Mode.mode, 0);
  EXPECT_EQ(Get_Output_Area(), 10);
  Select_Output_Area(1);
  Journal.off = 0;
  // This one adds its arguments to the origin instead of subtracting them: -2 + 1.5 = -0.5. The
  // shift itself is kept in lastShift.
  Shift_View_Origin(1.5, 0.5);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, -0.5);
  EXPECT_DOUBLE_EQ(View_Transform.lastShift[0], 1.5);
}

// The grid mode and pen diversion are set to other values first, so that the test sees them being
// reset. The scale comes from the display unit, 1 / 0.25 = 4, and yScale from the aspect, 4 * 2 =
// 8.
TEST_F(KernelTest, InitViewStateInstallsTheStartView) {
  Drawing_Area_Geometry = {640, 480, 320, 240, 0.25};
  View_Transform.aspect = 2.0;
  Grid_State.mode = 3;
  Pen_Moves_State.diversion = 5;
  Init_View_State();
  EXPECT_EQ(Current_Viewport_Rect.width, 640);
  EXPECT_EQ(Current_Viewport_Rect.centreY, 240);
  EXPECT_EQ(Current_Viewport_Rect.originX, 1);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 4.0);
  EXPECT_DOUBLE_EQ(View_Transform.yScale, 8.0);
  EXPECT_EQ(View_Transform.xOrigin, -10.0);
  EXPECT_EQ(View_Mode.mode, 0);
  EXPECT_EQ(View_Mode.cosine, 1.0);
  EXPECT_EQ(Grid_State.mode, -1);
  EXPECT_EQ(Grid_State.spacing[1], 10.0);
  EXPECT_EQ(Pen_Moves_State.diversion, 0);
  EXPECT_EQ(Current_View_Block.nextSlot, 1);
  EXPECT_EQ(Get_Zoom_Level_Count(), 1);
  // The viewport entries count from 1, and each of the five gets the same start view; sizeHeight
  // is one less than the 480 rows.
  for (int n = 1; n <= 5; ++n) {
    EXPECT_DOUBLE_EQ(Viewport_View_Table.xScale[n], 4.0);
    EXPECT_EQ(Viewport_View_Table.deviceWidth[n], 640);
    EXPECT_EQ(Viewport_View_Table.sizeHeight[n], 479);
    EXPECT_EQ(Viewport_View_Table.originX[n], 1);
  }
  EXPECT_EQ(Viewport_Output_State.currentWindow, 1);
  ASSERT_FALSE(calls('c').empty());
  EXPECT_EQ(calls('c').back().a, 0);
}

// The centre is taken from the current window's device size with whole-number halving, 200 / 2 =
// 100 and 101 / 2 = 50, and then converted to world coordinates: 100 + 10 = 110.
TEST_F(KernelTest, ViewCentreOfTheCurrentWindow) {
  Viewport_View_Table.deviceWidth[5] = 200;
  Viewport_View_Table.deviceHeight[5] = 101;
  View_Transform.xOrigin = 10.0;
  double x = 0, y = 0;
  Viewport_Output_State.currentWindow = 5;
  View_Centre_World(x, y);
  EXPECT_DOUBLE_EQ(x, 110.0);
  EXPECT_DOUBLE_EQ(y, 50.0);
}

}  // namespace

#include <cstring>
#include <fstream>
#include <iterator>

#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace {

class ShiftJournal : public yv::test::FreshJournal {};

TEST_F(ShiftJournal, ShiftOfTheViewsIsJournalledWithItsVector) {
  View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
  yv::setViewRotation(0.0, 0.0, 1.0, -1);
  Shift_Views_By_Vector(1.5, -2.0, 4.0);
  const std::vector<unsigned char> b = yv::test::journalFileBytes(path_);
  // The last record: {6, 801, 0, three doubles, sequence} framed by its length.
  constexpr std::size_t kWords = 3 + 6 + 1;
  // Ten words make 40 bytes, and a 4-byte length stands before and after them.
  ASSERT_GE(b.size(), kWords * 4 + 8);
  // The record is found from the end of the file, 40 bytes plus the closing length back, so
  // earlier records do not matter.
  const unsigned char* r = b.data() + b.size() - (kWords * 4 + 4);
  std::int32_t head[3];
  std::memcpy(head, r, sizeof head);
  EXPECT_EQ(head[0], 6);
  EXPECT_EQ(head[1], 801);
  double v[3];
  // The doubles start after three 4-byte integers, at an offset that need not suit a double's
  // alignment, so they are copied out and not read through a cast pointer.
  std::memcpy(v, r + 12, sizeof v);
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], -2.0);
  EXPECT_EQ(v[2], 4.0);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, -1.5);
}

}  // namespace

// Converting a double outside the int range is undefined in C++, so values past either end must be
// clamped first and NaN needs its own answer, 0. The lowest int is written as -2147483647 - 1
// because 2147483648 does not fit an int literal.
TEST(NearestInt, RoundsHalvesAwayFromZeroAndKeepsWithinTheIntRange) {
  const struct {
    double v;
    int want;
  } cases[] = {{2.5, 3},
               {-2.5, -3},
               {2.49, 2},
               {-0.4, 0},
               {-0.0, 0},
               {0.49999999999999994, 1},  // the sum with the half rounds up to 1
               {2147483646.49, 2147483646},
               {2147483646.5, 2147483647},
               {-2147483646.5, -2147483647},
               {-2147483647.5, -2147483647 - 1},
               {-2147483648.5, -2147483647 - 1},
               {3e9, 2147483647},
               {-3e9, -2147483647 - 1},
               {HUGE_VAL, 2147483647},
               {-HUGE_VAL, -2147483647 - 1},
               {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(Nearest_Int(c.v), c.want) << c.v;
}
