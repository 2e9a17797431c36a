// Picking an existing point: a typed point number, the point next to the
// click, or the meeting point of two lines stored as a new point; a miss is
// said and read again, and the line search keeps quiet about lines that do
// not meet there.
#include <gtest/gtest.h>

#include <deque>

#include "console/drawing_counts.h"
#include "console/point_input.h"
#include "database/candidate_flash.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/nearest_point.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/pen_state.h"
#include "graphics/tests/pick_script.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kNoPointHere = 171, kPointShown = 613, kLinesDoNotMeet = 147;

// Two lines crossing at (30, 20) far from their ends, and a point of its own
// at (120, 60).
class PointPick : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    makeLine(makePoint(0, 20), makePoint(60, 20));
    makeLine(makePoint(30, 0), makePoint(30, 60));
    lone_ = makePoint(120, 60);
  }
  void TearDown() override {
    Pick_Script::stop();
    PickTest::TearDown();
  }
  void script(std::deque<Pick_Step> steps) {
    clearTextWindowLines();
    Clear_Input_Rings();
    Pick_Script::start(window, kHeight, std::move(steps));
  }
  static int highestPoint() { return Drawing_Counts.highest(kPointClass); }
  int lone_ = 0;
};

TEST_F(PointPick, APointIsTakenFromTheClickOrTheMeetingOfTwoLines) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int band;  // the class band of the candidate list
    // found: 1 the lone point, 2 a new point at the meeting, 0 none.
    int found;
    double x, y;
    int misses, bandMisses;
  };
  const Case cases[] = {
      {"next to a point", {clickStep(121, 61)}, 0, 1, 120, 60, 0, 0},
      {"where two lines meet", {clickStep(31, 21)}, 0, 2, 30, 20, 0, 0},
      {"a miss, then the point", {clickStep(160, 100), clickStep(120, 59)}, 0, 1, 120, 60, 1, 0},
      {"on one line only, then the right button",
       {clickStep(50, 20), clickStep(0, 0, kRight)},
       0,
       0,
       0,
       0,
       1,
       0},
      {"a search of a band says its own miss",
       {clickStep(160, 100), clickStep(0, 0, kRight)},
       pick::kCurvePointBand,
       0,
       0,
       0,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    Pick_Candidate_List.w[0] = c.band;
    const int pointsBefore = highestPoint();
    int found = -1, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(found, x, y, z, status);
    Pick_Candidate_List.w[0] = 0;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
    EXPECT_EQ(timesShown(kNoPointHere), c.misses);
    // The band search's message is the start of the pick's own.
    EXPECT_EQ(timesShown(pick::kNoPointMessage), c.misses + c.bandMisses);
    EXPECT_EQ(timesShown(kLinesDoNotMeet), 0);
    if (c.found == 0) {
      EXPECT_EQ(found, 0);
      EXPECT_EQ(status, 4);
      // Only the point input's own note of the position it took.
      EXPECT_EQ(timesShown(kPointShown), 1);
      continue;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(found, c.found == 1 ? lone_ : highestPoint());
    EXPECT_EQ(highestPoint(), pointsBefore + (c.found == 2 ? 1 : 0));
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(found, px, py, pz);
    EXPECT_NEAR(px, c.x, 1e-9);
    EXPECT_NEAR(py, c.y, 1e-9);
    // The point input notes each position it takes, the pick the point.
    EXPECT_EQ(timesShown(kPointShown), static_cast<int>(c.steps.size()) + 1);
    // The rubber band starts from the point, the last point of the input.
    EXPECT_NEAR(Point_Wrapper_State.anchor[0], c.x, 1e-9);
    EXPECT_NEAR(Point_Wrapper_State.anchor[1], c.y, 1e-9);
    EXPECT_NEAR(Last_Point_Common.x, c.x, 1e-9);
  }
}

TEST_F(PointPick, ThePointTheInputSnappedToIsTheResult) {
  // With the end-point snap chosen as the default, a click on the middle
  // of the level line gives its nearer end; no point lies near the click.
  Pen_State.defaultSnapMode = 5;
  script({clickStep(45, 21)});
  int found = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Pick_Point(found, x, y, z, status);
  Pen_State.defaultSnapMode = 0;
  EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
  ASSERT_GT(found, 0);
  double px = 0, py = 0, pz = 0;
  Get_Point_Xyz(found, px, py, pz);
  EXPECT_DOUBLE_EQ(px, 60);
  EXPECT_DOUBLE_EQ(py, 20);
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(x, 60);
  EXPECT_DOUBLE_EQ(y, 20);
  EXPECT_EQ(timesShown(kPointShown), 2) << "the snap and the pick each show the point";
}

TEST_F(PointPick, SnapPointOrEntityTakesTheNearPointElseTheMeetingPoint) {
  struct Case {
    const char* what;
    double x, y, factor;
    int found;  // 1 the lone point, 2 a new point at the meeting, 0 none
  };
  const Case cases[] = {
      {"next to the point", 121, 61, 2.0, 1},
      {"the point outside a smaller window", 121, 61, 0.0, 0},
      {"two lines meet", 31, 21, 2.0, 2},
      {"nothing there", 160, 100, 2.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    const int pointsBefore = highestPoint();
    double x = c.x, y = c.y, z = 0;
    int found = -1;
    Snap_Point_Or_Entity(x, y, z, found, c.factor);
    EXPECT_EQ(found, c.found == 1 ? lone_ : c.found == 2 ? highestPoint() : 0);
    EXPECT_EQ(highestPoint(), pointsBefore + (c.found == 2 ? 1 : 0));
    EXPECT_EQ(timesShown(kLinesDoNotMeet), 0);
  }
}

TEST_F(PointPick, OutsideAPointPickTheLineSearchSaysTheLinesDoNotMeet) {
  clearTextWindowLines();
  double x = 50, y = 20, z = 0;
  int found = -1;
  Find_Nearest_Line(x, y, z, found, 2);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(timesShown(kLinesDoNotMeet), 1);
}

}  // namespace
