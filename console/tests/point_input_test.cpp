// The point input on the free position: the clicked position or, with the
// middle button, the point there; grid, angle constraint, limits, cancel,
// the last point resolved without reading and a running program's hint.
#include <gtest/gtest.h>

#include <cmath>

#include "console/locator_point.h"
#include "console/tests/snap_fixture.h"
#include "console/drawing_counts.h"
#include "database/records.h"
#include "graphics/grid_state.h"
#include "gui/main_layout.h"

namespace {

using namespace yv;
using namespace yv::test;

using PointInput = SnapTest;

TEST_F(PointInput, FreePositionsAndTheMiddleButton) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int status;
    // In the row with two failed and good clicks, the fields describe the final answer only, and
    // the failed attempt shows up just in misses.
    int found;  // 0 a free position, 1 the lone point, 2 a new point at the meeting
    double x, y;
    int misses;  // times "no point here" was said
  };
  const Case cases[] = {
      {"a left click is the position itself", {clickStep(90, 30)}, 1, 0, 90, 30, 0},
      {"the middle button on a point", {clickStep(101, 21, kMiddle)}, 2, 1, 100, 20, 0},
      {"the middle button where two lines meet", {clickStep(41, 11, kMiddle)}, 2, 2, 40, 10, 0},
      {"the middle button on nothing reads again",
       {clickStep(160, 100, kMiddle), clickStep(90, 30)},
       1,
       0,
       90,
       30,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken before the input, because the meeting row adds a point to the database. Its number is
    // then the highest one, so the expectation further down calls highestPoint() again after the
    // input.
    const int before = highestPoint();
    const Result r = input(0, c.steps);
    // The two checks together pin the number of reads: a step left over means the input ended too
    // early, and an unscripted wait means it asked for more clicks than the row gives.
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_NEAR(r.y, c.y, 1e-9);
    EXPECT_EQ(r.number, c.found == 0 ? 0 : c.found == 1 ? lone_ : highestPoint());
    EXPECT_EQ(highestPoint(), before + (c.found == 2 ? 1 : 0));
    EXPECT_EQ(timesShown(kNoPointHere), c.misses);
    // The count stays at one in the row that reads twice, so a click that finds nothing must not
    // report a point.
    EXPECT_EQ(timesShown(kPointShown), 1);
    EXPECT_NEAR(Last_Point_Common.x, c.x, 1e-9);
    EXPECT_NEAR(Last_Point_Common.y, c.y, 1e-9);
    EXPECT_EQ(Pen_State.snapMode, 0) << "the mode lives for one input";
  }
}

TEST_F(PointInput, CancelKeepsTheLastPoint) {
  // The three values differ from each other and from the click at (90, 30), so a cancel that
  // overwrites any of them is noticed. They are compared exactly because they must stay untouched,
  // not be computed again.
  yv::keepLastPoint(5, 6, 7);
  const Result r = input(0, {clickStep(90, 30, kRight)});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.number, 0);
  EXPECT_EQ(Last_Point_Common.x, 5);
  EXPECT_EQ(Last_Point_Common.y, 6);
  EXPECT_EQ(Last_Point_Common.z, 7);
  EXPECT_EQ(timesShown(kPointShown), 0);
}

TEST_F(PointInput, APositionOutsideTheModelLimitIsReadAgain) {
  // With the limit at 50 the x of 90 is refused, while (20, 30) lies within it. Both clicks are
  // therefore consumed by one input, with one message between them.
  Drawing_Counts.setReal(counts::kRealModelLimit, 50.0);
  const Result r = input(0, {clickStep(90, 30), clickStep(20, 30)});
  EXPECT_EQ(timesShown(kOutsideLimits), 1);
  EXPECT_EQ(r.status, 1);
  EXPECT_NEAR(r.x, 20, 1e-9);
  EXPECT_NEAR(r.y, 30, 1e-9);
}

TEST_F(PointInput, GridAndAngleConstraintShapeTheFreePosition) {
  struct Case {
    const char* what;
    int mode;
    bool grid;
    // In degrees. For mode 17 the click (50, 13) is (40, 3) away from the last point, nearest to
    // the direction of 0 degrees. The full distance hypot(40, 3), about 40.11, is kept and not
    // just the 40 along the axis, so x becomes about 50.11 and y goes back to 10.
    double angleStep;
    double clickX, clickY, x, y;
  };
  // From the last point (10, 10); the grid has a spacing of 10.
  const Case cases[] = {
      {"the grid off leaves the click", 0, false, 0, 33, 27, 33, 27},
      {"the grid on snaps it", 0, true, 0, 33, 27, 30, 30},
      {"mode 29 snaps with the grid off", 29, false, 0, 33, 27, 30, 30},
      {"mode 17 turns to the nearest 90 degrees", 17, false, 90, 50, 13, 10 + std::hypot(40.0, 3.0),
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Snapping goes to the nearest grid position: 33 goes down to 30 and 27 goes up to 30, where
    // cutting off would give 20.
    Set_Grid(10, 10, 10, 0, 0, 0, 0, 1);
    Set_Grid_Mode(c.grid ? 1 : -1);
    Point_Input_State.angleIncrement = c.angleStep;
    // Needed in every pass, since each accepted input moves the last point and the angle row
    // measures from it.
    yv::keepLastPoint(10, 10, 0);
    const Result r = input(c.mode, {clickStep(c.clickX, c.clickY)});
    EXPECT_EQ(r.number, 0);
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_NEAR(r.y, c.y, 1e-9);
  }
}

TEST_F(PointInput, TheLastPointIsResolvedWithoutReading) {
  // A reading with the middle button, then the caller resolves another
  // last point with that key without reading: the point there.
  const Result first = input(0, {clickStep(41, 11, kMiddle)});
  ASSERT_EQ(first.status, 2);
  script({});
  // Slightly off the lone point at (100, 20), so an answer of exactly (100, 20) shows that the
  // position was resolved to the point and not just handed back.
  yv::keepLastPoint(101, 21, 0);
  // The number goes in as well as out: both tests that resolve the last point without a read enter
  // with -999999 here.
  int number = -999999, status = 0;
  double x = 0, y = 0, z = 0;
  Cursor_Point_Input(number, x, y, z, status, 0);
  EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << "nothing is read";
  EXPECT_EQ(status, 2);
  EXPECT_EQ(number, lone_);
  EXPECT_NEAR(x, 100, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

TEST_F(PointInput, TheStoredFormAlwaysEndsOnAPoint) {
  script({clickStep(90, 30)});
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point_Stored(number, x, y, z, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(number, pointAt(90, 30));
  // A number above the lone point's shows that the free click was stored as a new point, although
  // the status is still 1 as for a plain position.
  EXPECT_GT(number, lone_);
  script({clickStep(101, 21, kMiddle)});
  Get_Point_Stored(number, x, y, z, status);
  EXPECT_EQ(number, lone_) << "the existing point is taken";
}

TEST_F(PointInput, TheKeyedFormStoresOnlyWhenAsked) {
  struct Case {
    int n;
    std::deque<Pick_Step> steps;
    bool stored;
    // Compared only for the free position and the cancel. A stored point is looked up by its
    // coordinates, and the middle button row is compared with the lone point.
    int number;  // when not stored: -999 a free position, 0 a cancel
  };
  const Case cases[] = {
      {9999, {clickStep(90, 30)}, true, 0},
      {-9999, {clickStep(90, 30)}, false, -999},
      {-9999, {clickStep(101, 21, kMiddle)}, false, 0},
      {9999, {clickStep(90, 30, kRight)}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    script(c.steps);
    Kirn_Run_State.running = 'T';
    double x = 0, y = 0, z = 0;
    // Neither 7 nor any other value left over from an earlier pass can match an expected number,
    // so the call has to write its answer.
    int number = 7, flag = 0;
    Get_Point_Keyed(c.n, x, y, z, number, flag);
    EXPECT_EQ(Kirn_Run_State.running, 'T') << "the running state comes back";
    if (c.stored) {
      EXPECT_EQ(number, pointAt(90, 30));
    } else if (c.steps.front().button == kMiddle) {
      // An existing point keeps its own number even when n is negative; -999 is only for a
      // position without a point.
      EXPECT_EQ(number, lone_);
    } else {
      EXPECT_EQ(number, c.number);
    }
  }
}

TEST_F(PointInput, ARunningProgramsHintReplacesThePrompt) {
  constexpr int kPrompt = 441;
  Kirn_Run_State.running = 'T';
  const std::string hint = "Pick the corner of the frame";
  // The hint is a fixed field padded with blanks, not a string ended after its text. The fill
  // leaves the last character alone, and the text is then copied over the front, so it must fit
  // the field.
  std::fill(std::begin(Kirn_Run_State.hintText), std::end(Kirn_Run_State.hintText) - 1, ' ');
  std::copy(hint.begin(), hint.end(), Kirn_Run_State.hintText);
  Main_Layout.Toolbar_Mode = 0;
  Result r = input(0, {clickStep(90, 30)});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(timesShown(kPrompt), 0);
  EXPECT_TRUE(std::any_of(textWindowLines().begin(), textWindowLines().end(),
                          [&](const std::string& l) { return l.find(hint) != std::string::npos; }));
  // In the presentation layout the hint waits in the message window: its
  // cancel ends the input.
  Main_Layout.Toolbar_Mode = 3;
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  r = input(0, {clickStep(90, 30)});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.number, 0);
  // The cancel in the message window comes before the first cursor read, so the scripted click is
  // still waiting.
  EXPECT_EQ(Pick_Script::stepsLeft(), 1) << "nothing is read";
  // The layout is global state and outlives this test, so it is put back for whatever runs next.
  Main_Layout.Toolbar_Mode = 0;
}

TEST_F(PointInput, LimitSnapMenuShortensAndRestores) {
  struct Case {
    int layout, limited;
  };
  // Layouts 0 and 1 both become 1 under the limit, so the restoring call can't work out the old
  // layout from the current one. It depends on what the limiting call remembered, which is why the
  // calls come as a pair, 1 and then -1.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
    Pen_State.snapMenuLayout = c.layout;
    Limit_Snap_Menu(1);
    EXPECT_EQ(Pen_State.snapMenuLayout, c.limited);
    Limit_Snap_Menu(-1);
    EXPECT_EQ(Pen_State.snapMenuLayout, c.layout);
  }
}

TEST_F(PointInput, TheLastPointIsSnappedInTheCurrentModeWithoutReading) {
  script({});
  yv::keepLastPoint(64, 11, 0);
  // Set directly because this call doesn't go through input(), which takes the mode as an
  // argument. The mode is used up by the call even though no click is read.
  Pen_State.snapMode = 5;
  int number = -999999, status = 0;
  double x = 0, y = 0, z = 0;
  Cursor_Point_Input(number, x, y, z, status, 0);
  EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << "nothing is read";
  EXPECT_EQ(number, a2_) << "the nearer end of the line there";
  EXPECT_NEAR(x, 70, 1e-9);
  EXPECT_NEAR(y, 10, 1e-9);
  EXPECT_EQ(Pen_State.snapMode, 0);
}

TEST_F(PointInput, TheAnswerIsRecordedOnceAsAPoint) {
  yv::startRecording();
  // Counted after recording has started, so lines written by the start itself don't enter the
  // comparison.
  const std::size_t before = yv::recordedLines().size();
  const Result r = input(0, {clickStep(90, 30)});
  ASSERT_EQ(r.status, 1);
  // This has to stop the test on failure, since back() on an empty list is undefined.
  ASSERT_EQ(yv::recordedLines().size(), before + 1);
  EXPECT_NE(yv::recordedLines().back().find("90"), std::string::npos);
  EXPECT_NE(yv::recordedLines().back().find("30"), std::string::npos);
}

using KeyedPoint = SnapTest;

// With typed coordinate entry on, the named point is typed at the prompt:
// stored unless asked for as a bare position, "M" marks the answer, and a
// cancelled entry gives no point.
TEST_F(KeyedPoint, TypedCoordinateEntryTakesThePointFromThePrompt) {
  struct Case {
    const char* what;
    int n;
    const char* typed;  // nullptr: the entry is cancelled
    int flag;
    bool stored;
    double x, y;
  };
  const Case cases[] = {
      {"a stored point", 9999, "12,34", 0, true, 12, 34},
      {"a bare position", -9999, "56,78", 0, false, 56, 78},
      {"a move answer", 9999, "M5,6", 1, true, 5, 6},
      {"cancelled", 9999, nullptr, 0, false, 0, 0},
  };
  script({});  // a read of the cursor would be answered with the right button
  for (const Case& c : cases) {
    // Drops answers an earlier row left unused, which would otherwise be taken as this row's
    // entry.
    yv::test::clearDialogScript();
    // Switches typed entry on for this row; the test switches it off again after the loop.
    Drawing_Counts.stateWord(24) = 1;
    const int pointsBefore = Drawing_Counts.inUse(kPointClass);
    if (c.typed != nullptr)
      yv::test::answerInDialog(c.typed);
    else
      yv::test::clickInDialog(yv::prompt_form::kCancel);
    double x = 0, y = 0, z = 0;
    // No row expects -1 or 7, so values the call fails to set are noticed.
    int number = -1, flag = 7;
    Get_Point_Keyed(c.n, x, y, z, number, flag);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << c.what << ": the cursor is not read";
    if (c.typed == nullptr) {
      EXPECT_EQ(number, 0) << c.what;
      EXPECT_EQ(Drawing_Counts.inUse(kPointClass), pointsBefore) << c.what;
      continue;
    }
    // For "M5,6" the letter only sets the flag to 1, and the rest is read as the coordinates (5,
    // 6).
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_NEAR(x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(y, c.y, 1e-9) << c.what;
    EXPECT_NEAR(Last_Point_Common.x, c.x, 1e-9) << c.what << ": the typed point is the last";
    if (c.stored) {
      ASSERT_GT(number, 0) << c.what;
      double px = 0, py = 0, pz = 0;
      // Reads the point back from the database by its number, which checks what was stored and not
      // only what the call returned.
      Get_Point_Xyz(number, px, py, pz);
      EXPECT_NEAR(px, c.x, 1e-9) << c.what;
    } else {
      // A bare position returns its coordinates with -999 as the number, and the count of points
      // in use must not change.
      EXPECT_EQ(number, -999) << c.what;
      EXPECT_EQ(Drawing_Counts.inUse(kPointClass), pointsBefore) << c.what;
    }
  }
  Drawing_Counts.stateWord(24) = 0;
}

}  // namespace
