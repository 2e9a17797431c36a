/*
 * Checks how blocks of maximum and minimum values grow by points and by other blocks, and which
 * points the model extents refuse. A point counts only if it lies within the model limit and, when
 * switched on, the model window, and while the frozen switch is off. These switches and the
 * extents are shared global state, so the fixture puts them back before each test. View extents
 * are separate arrays owned by the caller, widened alone or along with the model.
 */
#include <gtest/gtest.h>

#include "database/extents.h"
#include "database/model_extents_batch.h"
#include "database/records.h"
#include "display/draw_switches.h"
#include "geometry/view_records.h"

namespace {

class ModelExtents : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frozen switch has to be off before Reset_Model_Extents runs, because a frozen model
    // ignores the reset too.
    Draw_Switches.frozen = 0;
    Draw_Switches.outOfLimits = 0;
    Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
    yv::resetModelWindow();
    Reset_Model_Extents();
  }
  double model(int i) {
    double m[6];
    yv::getModelExtents(m);
    return m[i];
  }
};

TEST(Extents, EmptyBlockExtendedByOnePoint) {
  double b[6];
  Reset_Extents_3D(b);
  EXPECT_EQ(b[0], -1e14);
  EXPECT_EQ(b[1], 1e14);
  Extend_Extents_3D(b, 1, 2, 3);
  // The order is maximum, minimum for each axis in turn, so a single point gives equal pairs. In
  // two dimensions, (-4, 5) and (6, -7) give 6, -4, 5, -7.
  const double expected[6] = {1, 1, 2, 2, 3, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i], expected[i]);
  double b2[4];
  Reset_Extents_2D(b2);
  Extend_Extents_2D(b2, -4, 5);
  Extend_Extents_2D(b2, 6, -7);
  EXPECT_EQ(b2[0], 6);
  EXPECT_EQ(b2[1], -4);
  EXPECT_EQ(b2[2], 5);
  EXPECT_EQ(b2[3], -7);
}

struct LimitCase {
  double x, y, z;
  bool taken;
  bool outOfLimits;
};
class ModelLimit : public ModelExtents, public ::testing::WithParamInterface<LimitCase> {};
TEST_P(ModelLimit, PointsBeyondTheLimitAreLeftOutAndFlagged) {
  const LimitCase c = GetParam();
  Extend_Model_Extents(c.x, c.y, c.z);
  // A refused point leaves the maximum at -1e14. One coordinate out of range drops the whole
  // point: with z at 2e10, the x of 5 is not taken either. A magnitude of 1e10 is already out,
  // while 9.9e9 is in.
  EXPECT_EQ(model(0) == c.x, c.taken);
  EXPECT_EQ(Draw_Switches.outOfLimits, c.outOfLimits ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Table, ModelLimit,
                         ::testing::Values(LimitCase{1e10, 0, 0, false, true},
                                           LimitCase{9.9e9, 0, 0, true, false},
                                           LimitCase{0, -1e10, 0, false, true},
                                           LimitCase{5, 0, 2e10, false, true},
                                           LimitCase{5, 6, 7, true, false}));

TEST_F(ModelExtents, ModelWindowAndFrozenSwitch) {
  Drawing_Counts.w[yv::counts::kModelWindowOn] = 1;
  // The window lies around (0, 0) and reaches 10 along x, so 11 is left out and 9 is taken.
  Drawing_Counts.setWindow(0, 0, 10);
  Extend_Model_Extents(11, 0, 0);
  EXPECT_EQ(model(0), -1e14);
  Extend_Model_Extents(9, 0, 0);
  EXPECT_EQ(model(0), 9);
  Draw_Switches.frozen = 1;
  // While frozen, neither the new point nor the reset has an effect, so the minimum stays at 9.
  Extend_Model_Extents(8, 0, 0);
  Reset_Model_Extents();
  EXPECT_EQ(model(1), 9);
  Draw_Switches.frozen = 0;
}

// A batch leaves the model extents and the out-of-limits switch as the same
// points taken one by one do: with the window off and on, and frozen.
TEST_F(ModelExtents, BatchOfPointsMatchesPointByPoint) {
  // The third point lies outside the window but within the limit; the last two lie beyond the
  // limit.
  const double points[][3] = {{1, 2, 3}, {-4, 5, -6}, {11, 0, 0}, {1e10, 0, 0}, {9, -2e10, 1}};
  struct Setting {
    int windowOn, frozen;
  };
  for (const Setting s : {Setting{0, 0}, Setting{1, 0}, Setting{0, 1}}) {
    double byPoint[6], byBatch[6];
    int flagByPoint = 0;
    for (bool batch : {false, true}) {
      // Gives both passes the same empty start and lifts the frozen switch left by an earlier
      // setting, without which the extents could not be reset.
      SetUp();
      Drawing_Counts.w[yv::counts::kModelWindowOn] = s.windowOn;
      Drawing_Counts.setWindow(0, 0, 10);
      Draw_Switches.frozen = s.frozen;
      if (batch) {
        // The batch lives in this block alone, so it has ended by the time the extents are read
        // below.
        yv::Model_Extents_Batch model;
        for (const auto& p : points) model.add(p[0], p[1], p[2]);
      } else {
        for (const auto& p : points) Extend_Model_Extents(p[0], p[1], p[2]);
      }
      Draw_Switches.frozen = 0;
      yv::getModelExtents(batch ? byBatch : byPoint);
      if (!batch) flagByPoint = Draw_Switches.outOfLimits;
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(byBatch[i], byPoint[i]) << "window " << s.windowOn;
    // The batch pass runs second, so the switch still holds its result here.
    EXPECT_EQ(Draw_Switches.outOfLimits, flagByPoint) << "frozen " << s.frozen;
  }
  yv::resetModelWindow();
}

TEST_F(ModelExtents, MergesSkipEmptyBlocksAndInstancePoints) {
  double empty[6];
  Reset_Extents_3D(empty);
  Merge_Model_Extents(empty);
  EXPECT_EQ(model(0), -1e14);
  const double point[6] = {2, 2, 3, 3, 4, 4};
  // A block of a single point is skipped when it comes from an instance but taken by the plain
  // merge.
  Merge_Instance_Extents(point);
  EXPECT_EQ(model(0), -1e14);
  Merge_Model_Extents(point);
  EXPECT_EQ(model(0), 2);
  // Merged with the point (2, 3, 4), this gives x from -1 to 5 and a lowest z of -2.
  const double box[6] = {5, -1, 6, 0, 1, -2};
  Draw_Switches.frozen = 1;
  Merge_Instance_Extents(box);  // no frozen test for instances
  Draw_Switches.frozen = 0;
  EXPECT_EQ(model(0), 5);
  EXPECT_EQ(model(1), -1);
  EXPECT_EQ(model(5), -2);
}

}  // namespace

namespace {

class ViewExtents : public ModelExtents {};

TEST_F(ViewExtents, PlainViewWidensViewAndModel) {
  View3D_State.drawing3D = 0;
  View3D_State.currentMode = yv::kViewPlain;
  double view[4];
  Reset_Extents_2D(view);
  Extend_View_Extents(view, 3, 4, 5);
  EXPECT_EQ(view[0], 3);
  EXPECT_EQ(view[3], 4);
  EXPECT_EQ(model(4), 5);
  // A point beyond the limit sets the switch and widens neither block, so the view maximum stays
  // at 3.
  Extend_View_Extents(view, 2e10, 0, 0);
  EXPECT_EQ(Draw_Switches.outOfLimits, 1);
  EXPECT_EQ(view[0], 3);
  Extend_View_Only(view, -1, -1, 0);
  EXPECT_EQ(view[1], -1);
  EXPECT_EQ(model(1), 3);  // the model extents are left alone
  const double box[6] = {10, 0, 10, 0, 1, 0};
  Merge_View_Extents(view, box);
  EXPECT_EQ(view[0], 10);
  EXPECT_EQ(model(0), 10);
}

TEST_F(ViewExtents, ViewAndModelInAPlainViewWidensTheViewOnly) {
  View3D_State.drawing3D = 0;
  View3D_State.currentMode = yv::kViewPlain;
  Draw_Switches.frozen = 1;
  double view[4];
  Reset_Extents_2D(view);
  // The frozen switch holds back the model extents but not the view, which still takes the point.
  Extend_View_And_Model(view, 7, 8, 0);
  Draw_Switches.frozen = 0;
  EXPECT_EQ(view[0], 7);
  EXPECT_EQ(model(0), -1e14);
}

}  // namespace
