// The Point menu's commands on a fresh drawing: points added, moved and
// deleted by clicks, typed coordinates and offsets, Z Zero with undo, and
// point coordinates stored as variables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "attributes/variable_table.h"
#include "commands/point_commands.h"
#include "commands/point_deletion.h"
#include "commands/point_display.h"
#include "commands/point_placement.h"
#include "commands/point_placement_steps.h"
#include "commands/tests/line_input_fixture.h"
#include "database/point_operations.h"
#include "database/visibility.h"
#include "geometry/local_axes.h"
#include "graphics/pen_state.h"
#include "gui/command_path.h"
#include "gui/message_boxes.h"
#include "shell/engine_start.h"

namespace {

using constructiontest::LineInput;
using namespace yv::point_group;

struct Xyz {
  double x, y, z;
};

// The tests queue their clicks, typed text and dialog answers first and then run the command,
// which takes them in that order. A sequence therefore has to hold an answer for each prompt up to
// the one that ends the command.
class PointGroup : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    // With merging on, a place that already holds a point gives that point again. The expected
    // counts rest on this, such as two points from three clicks.
    Point_Switches.pointMerge = 1;
    Misc_Options = Misc_Options_Record{};
  }
  void TearDown() override {
    int option = 0, flag = 0;
    // Takes out a preset the command did not use, so that it cannot choose the method for the next
    // test. The values themselves are not needed.
    yvTakeMenuOption(option, flag);
    Misc_Options = Misc_Options_Record{};
    LineInput::TearDown();
  }
  // Returns the mode as the command leaves it, not as it was passed, which is how the local axis
  // test sees the word that was written.
  static int run(int item, int mode) {
    Point_Command_Group(item, mode);
    return mode;
  }
  // Chooses the placement method ahead of the command. It has to come before run(kAdd, 2), which
  // asks for no method of its own in these tests.
  static void preset(int method, int flag) { yvSetMenuOption(method, flag); }
  static Xyz at(int point) {
    Xyz p{};
    Get_Point_Xyz(point, p.x, p.y, p.z);
    return p;
  }
  static int points() { return Drawing_Counts.inUse(yv::kPointClass); }
  static void expectAt(int point, Xyz want, const std::string& what = "") {
    const Xyz got = at(point);
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
  }
  // The live point nearest to (x, y) within 0.01, 0 none.
  static int pointNear(double x, double y) {
    // Runs to the highest number rather than the count in use, since deleted points can leave gaps
    // in the numbering. The first point inside the distance ends the search, so the lower number
    // wins if two are that close. The height z plays no part.
    for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
      if (Is_Entity_Hidden(yv::kPointClass, n) != 0) continue;
      const Xyz p = at(n);
      if (std::hypot(p.x - x, p.y - y) < 0.01) return n;
    }
    return 0;
  }
};

TEST_F(PointGroup, AddByClicksStoresAPointAtEachClick) {
  click(20, 30);
  click(40, 50);
  click(20, 30);  // the same place again: the point is reused
  rightClick();
  run(kAdd, 1);
  EXPECT_EQ(points(), 2);
  EXPECT_NE(pointNear(20, 30), 0);
  EXPECT_NE(pointNear(40, 50), 0);
}

TEST_F(PointGroup, MoveTakesThePointsLinesAlongAndACancelLeavesItWhereItWas) {
  const int l = line(10, 10, 0, 60, 10, 0);
  // The number is taken before the move, so the check below proves that this same point went to
  // (30, 40) and was not replaced by a new one.
  const int moved = pointsOf(l, 1);
  click(10, 10);  // the point to move
  click(30, 40);  // its new place
  click(60, 10);  // the other end
  rightClick();   // its new place cancelled
  rightClick();   // the command ends
  run(kMove, 1);
  expectAt(moved, {30, 40, 0});
  EXPECT_NEAR(ends(l).x1, 30, 1e-9);
  expectAt(pointsOf(l, 2), {60, 10, 0}, "the cancelled move");
}

TEST_F(PointGroup, LocalAxisItemsWriteTheirMoveModeIntoTheModeWord) {
  const struct {
    int item, mode;
  } cases[] = {{kLocalX, kMoveAlongX}, {kLocalY, kMoveAlongY}, {kLocalZ, kMoveAlongZ}};
  for (const auto& c : cases) {
    // The pick is ended at once: the mode has to be written even when no point is moved.
    rightClick();  // no point picked
    EXPECT_EQ(run(c.item, 1), c.mode) << "item " << c.item;
  }
}

TEST_F(PointGroup, RelativeAndPolarOffsetsFromAReferencePoint) {
  const struct {
    const char* name;
    int method;
    const char* typed;
    // Relative adds the offsets to the reference: 10 + 5, 10 + 3 and 0 + 2 give (15, 13, 2). Polar
    // goes 10 units at 90 degrees from (10, 10), which gives (10, 20, 0).
    Xyz want;
  } cases[] = {{"relative", yv::placement::kRelative, "5,3,2", {15, 13, 2}},
               {"polar", yv::placement::kPolar, "10,90", {10, 20, 0}}};
  for (const auto& c : cases) {
    // Each case starts from an empty drawing, so a point found afterwards cannot be left from the
    // case before.
    yv::test::clearDrawingState();
    yv::test::makePoint(10, 10);
    click(10, 10);  // the reference point
    type(c.typed);
    rightClick();  // no further reference: the method ends
    preset(c.method, 1);
    run(kAdd, 2);
    const int n = pointNear(c.want.x, c.want.y);
    ASSERT_NE(n, 0) << c.name;
    expectAt(n, c.want, c.name);
  }
}

TEST_F(PointGroup, RelativeOffsetsRunAlongTurnedLocalAxes) {
  // Local X along world Y.
  const double noAxes[9] = {};
  ASSERT_EQ(Set_Local_Axes(0, 0, 0, 90, 0, 0, noAxes, yv::kAxesFromAngles), 0);
  yv::test::makePoint(10, 10);
  click(10, 10);
  // 10 along local X is 10 along world Y here, from (10, 10) to (10, 20). Without the turned axes
  // the point would land at (20, 10).
  type("10,0,0");
  rightClick();
  preset(yv::placement::kRelative, 1);
  run(kAdd, 2);
  EXPECT_NE(pointNear(10, 20), 0);
}

TEST_F(PointGroup, IntersectionOfTwoLinesByAClickNearTheCrossing) {
  line(0, 50, 0, 100, 50, 0);
  line(50, 0, 0, 50, 100, 0);
  // The click is one unit off in x and y. pointNear allows 0.01, so only the computed crossing
  // passes and not the clicked place.
  click(51, 51);
  rightClick();
  preset(yv::placement::kTwoLines, 1);
  run(kAdd, 2);
  EXPECT_NE(pointNear(50, 50), 0);
}

TEST_F(PointGroup, OnLineByPerpendicularProjection) {
  line(0, 0, 0, 100, 50, 0);
  click(50, 25);  // the line
  yes();          // perpendicular projection
  // The projection along (100, 50) is (10 * 100 + 40 * 50) / (100 * 100 + 50 * 50) = 0.24 of the
  // line, hence the foot at (24, 12).
  click(10, 40);
  rightClick();  // back to the line: none
  rightClick();
  preset(yv::placement::kOnLineOrCircle, yv::placement::kOnLine);
  run(kAdd, 2);
  // The foot of (10, 40) on y = x / 2: (24, 12).
  EXPECT_NE(pointNear(24, 12), 0);
}

TEST_F(PointGroup, OnLineKeepingXOnAVerticalLineIsRefused) {
  // All of this line has x = 50, so a kept x either misses it or fits every point of it, and no
  // single point follows.
  line(50, 0, 0, 50, 100, 0);
  click(50, 50);
  no();                                 // not perpendicular
  yv::test::answerDialogBox(2);         // keep x
  no();                                 // refused, and asked again: not perpendicular
  yv::test::answerDialogBox(kDlgOkId);  // the choice asked again: closed
  preset(yv::placement::kOnLineOrCircle, yv::placement::kOnLine);
  run(kAdd, 2);
  EXPECT_EQ(timesShown(146), 1);
}

TEST_F(PointGroup, OnLineKeepingYTakesTheCursorsHeight) {
  line(0, 0, 0, 100, 50, 0);
  click(50, 25);
  no();
  yv::test::answerDialogBox(1);  // keep y
  // Only the height 40 counts: on y = x / 2 it gives x = 80, far from the cursor's own x of 10.
  click(10, 40);
  rightClick();
  rightClick();
  preset(yv::placement::kOnLineOrCircle, yv::placement::kOnLine);
  run(kAdd, 2);
  EXPECT_NE(pointNear(80, 40), 0);
}

TEST_F(PointGroup, OnCircleByArcLengthTakesTheQuarterPointOnTheSideShown) {
  const int centre = yv::test::makePoint(50, 50);
  yv::test::makeCircle(centre, yv::test::makePoint(70, 50));
  // A quarter of the circumference for radius 20, about 31.416.
  const double quarter = 3.14159265358979323846 * 20 / 2;
  const struct { double sideY, wantY; } cases[] = {{80, 70}, {20, 30}};
  for (const auto& c : cases) {
    click(50, 70);  // the circle
    yes();          // by arc length
    click(70, 50);  // from its start point
    type(std::to_string(quarter));
    // The same length can be laid off either way round from (70, 50). This click settles it: y =
    // 80 leads to the top at (50, 70), y = 20 to the bottom at (50, 30).
    click(50, c.sideY);
    rightClick();  // no further point: back to the circle
    rightClick();
    preset(yv::placement::kOnLineOrCircle, yv::placement::kOnCircle);
    run(kAdd, 2);
    EXPECT_NE(pointNear(50, c.wantY), 0) << c.sideY;
  }
}

TEST_F(PointGroup, TouchingCirclesGiveOnePointWithMerging) {
  // Both radii are 10 and the centres are 20 apart, so the two intersections fall together.
  yv::test::makeCircle(yv::test::makePoint(40, 50), yv::test::makePoint(30, 50));
  yv::test::makeCircle(yv::test::makePoint(60, 50), yv::test::makePoint(70, 50));
  yv::test::answerDialogBox(1);  // circle mode
  click(40, 60);
  click(60, 40);
  rightClick();
  yv::test::answerDialogBox(kDlgOkId);  // the mode list closed
  preset(yv::placement::kTwoCircles, 1);
  run(kAdd, 2);
  // The circles touch at (50, 50).
  EXPECT_NE(pointNear(50, 50), 0);
  // The two centres and two rim points make four, and the touching point is the fifth.
  EXPECT_EQ(points(), 5) << "the touching circles give one point, merged";
}

TEST_F(PointGroup, PrescribedSpacingAddsPointsAtTheRunningSums) {
  double* w = yv::placement_steps::spacings();
  // The sums 1, 2 and 4 are scaled to the length of 80: 20, 40 and 80. The last is the existing
  // end point, so just two points are added to the two that were there.
  w[0] = 1, w[1] = 1, w[2] = 2;
  const int a = yv::test::makePoint(0, 10), b = yv::test::makePoint(80, 10);
  click(0, 10);
  click(80, 10);
  rightClick();
  Place_Points_Spaced(0, yv::placement::kRelativeSpacing, 2);
  EXPECT_NE(pointNear(20, 10), 0);
  EXPECT_NE(pointNear(40, 10), 0);
  EXPECT_EQ(points(), 4);
  (void)a, (void)b;
}

TEST_F(PointGroup, DeleteByPickRemovesThePointWithItsLines) {
  const int l = line(10, 10, 0, 60, 10, 0);
  const int p = pointsOf(l, 1);
  click(10, 10);
  rightClick();
  run(kDelete, 1);
  EXPECT_EQ(linesInUse(), 0);
  EXPECT_EQ(pointNear(10, 10), 0);
  (void)p;
}

TEST_F(PointGroup, FreeStandingPointsGoAfterTheShortLines) {
  line(10, 10, 0, 10.0005, 10, 0);  // 0.0005 long
  line(30, 30, 0, 60, 30, 0);
  yv::test::makePoint(80, 80);
  // The ends of the short line become free only once that line is gone. If the free points were
  // removed first, those ends would stay and more than the two points of the long line would be
  // left.
  run(kDelete, 2);
  EXPECT_EQ(linesInUse(), 1);
  EXPECT_EQ(points(), 2);
  EXPECT_EQ(pointNear(80, 80), 0);
  EXPECT_EQ(pointNear(10, 10), 0);
}

TEST_F(PointGroup, AdjustPositionByAbsoluteAndRelativeEntry) {
  const int p = yv::test::makePoint(10, 10);
  click(10, 10);
  type("R 10,0");
  // This pick at (20, 10) finds the point only if the relative entry has already moved it there
  // from (10, 10).
  click(20, 10);
  type("5,6,7");
  rightClick();
  run(kAdjust, 1);
  expectAt(p, {5, 6, 7});
}

TEST_F(PointGroup, ZZeroIsOneUndoStepThatKeepsThePointNumbers) {
  const int a = yv::test::makePoint(10, 10, 5), b = yv::test::makePoint(20, 20, -3);
  // The step marks before and after the flattening make it a step of its own. Undo_Steps(1) then
  // brings back the heights 5 and -3 without also undoing the making of the points.
  Journal_Step(0);
  Flatten_To_Z_Zero(1);
  expectAt(a, {10, 10, 0});
  expectAt(b, {20, 20, 0});
  Journal_Step(0);
  Undo_Steps(1);
  expectAt(a, {10, 10, 5}, "undone");
  expectAt(b, {20, 20, -3}, "undone");
  Redo_Steps(1);
  expectAt(a, {10, 10, 0}, "redone");
  expectAt(b, {20, 20, 0}, "redone");
}

TEST_F(PointGroup, StorePointCoordinatesSetsThreeVariablesAndCountsOn) {
  yv::test::makePoint(1, 2);
  // The typed 3 is the number the variables are stored under: #3.1, #3.2 and #3.3 hold x, y and z.
  // The counter then stands at 4 for the next point.
  type("3");
  click(1, 2);
  cancelPrompt();
  run(kStoreVariables, 1);
  double v[3] = {-1, -1, -1};
  ASSERT_TRUE(yv::variableValue("#3.1", v[0]));
  ASSERT_TRUE(yv::variableValue("#3.2", v[1]));
  ASSERT_TRUE(yv::variableValue("#3.3", v[2]));
  EXPECT_DOUBLE_EQ(v[0], 1);
  EXPECT_DOUBLE_EQ(v[1], 2);
  EXPECT_DOUBLE_EQ(v[2], 0);
  EXPECT_EQ(yv::pointVariableCounter(), 4);
}

TEST_F(PointGroup, ShowPointsModeHonoursNoAutoDrawPtsExceptForModeOne) {
  // Mode 1 shows the markers whatever the option says, while mode 2 shows them only with the
  // option at 0.
  const struct { int noAuto, n, markers; } cases[] = {{0, 1, 1}, {0, 2, 1}, {1, 1, 1}, {1, 2, 0}};
  for (const auto& c : cases) {
    Misc_Options.NoAutoDrawPts = c.noAuto;
    Pen_State.pointMarkers = 7;
    Show_Points_Mode(c.n);
    EXPECT_EQ(Point_Display.markers, c.markers) << c.noAuto << " " << c.n;
    Show_Points_Mode(0);
    EXPECT_EQ(Point_Display.markers, 0);
    // The pen's own marker setting must come through showing and hiding unchanged, here the 7 set
    // above.
    EXPECT_EQ(Pen_State.pointMarkers, 7);
  }
}

}  // namespace
