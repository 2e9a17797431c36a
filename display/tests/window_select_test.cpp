// The selection dialogue and the window pickers driven as the user drives
// them: clicks in the drawing window, list choices and yes/no answers.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "display/tests/window_select_fixture.h"
#include "display/view_history.h"
#include "graphics/world_coordinates.h"

namespace windowtest {
namespace {

using namespace yv::window_select;
using yv::selection::kCrossingAtOnce;
using yv::selection::kXMax;
using yv::selection::kXMin;
using yv::selection::kYMax;
using yv::selection::kYMin;

// Answers are queued ahead of the call under test and used up in order, so a test must script them
// in the order the questions come.
void yes() { yv::test::clickInDialog(yv::prompt_form::kOk); }
void no() { yv::test::clickInDialog(yv::prompt_form::kNo); }

// World point of the device pixel a script click at (x, y) gives.
void worldOfClick(double x, double y, double& wx, double& wy) {
  // The view puts world (0, 0) at device (10, 10), so a click at (20, 20) is pixel (30, 30). The
  // conversion uses the view in force now: with a rotated view it must run before the rotation is
  // undone.
  Device_To_World(static_cast<int>(x) + 10, static_cast<int>(y) + 10, wx, wy);
}

// Origin and scale are passed back unchanged, so a case differs from the plain one by the angle
// alone.
void rotateView(double angle) {
  Set_2D_View(View_Transform.xOrigin, View_Transform.yOrigin, View_Transform.xScale, angle);
}

// The confirmation is one more step after the two corners: a click accepts, the right button
// throws both corners away. Mode -1 leaves that step out, so its script has two clicks where mode
// 0 needs three.
TEST_F(WindowSelectTest, WindowByCursorCornersConfirmationAndWholeView) {
  struct Case {
    const char* name;
    int mode;
    std::deque<Pick_Step> steps;
    int status;
    double x1, y1, x2, y2;  // world; the whole view when x1 is -1
    int tooClose;           // times message 53 is shown
  };
  // Works as a marker because no case expects a corner at x = -1.
  constexpr double kWhole = -1;
  const Case cases[] = {
      {"mode 1 takes the whole view", 1, {}, 0, kWhole, 0, 0, 0, 0},
      {"middle button: whole view", 0, {middle()}, 0, kWhole, 0, 0, 0, 0},
      {"two corners and the confirmation",
       0,
       {clickStep(10, 10), clickStep(50, 40), clickStep(30, 30)},
       0,
       10,
       10,
       50,
       40,
       0},
      {"a corner too close is read again",
       0,
       {clickStep(10, 10), clickStep(11, 40), clickStep(60, 40), clickStep(30, 30)},
       0,
       10,
       10,
       60,
       40,
       1},
      {"a refused confirmation starts again",
       0,
       {clickStep(10, 10), clickStep(50, 40), right(), clickStep(20, 20), clickStep(70, 50),
        clickStep(30, 30)},
       0,
       20,
       20,
       70,
       50,
       0},
      {"no confirmation asked", -1, {clickStep(10, 10), clickStep(50, 40)}, 0, 10, 10, 50, 40, 0},
      {"cancelled at the first corner", 0, {right()}, 1, 0, 0, 0, 0, 0},
  };
  // No steps left and no unscripted wait together pin the exact number of inputs read: an extra
  // question would show as a wait, a missing one as a leftover step. After the corner (10, 10),
  // the click (11, 40) is one unit away in x and is refused; the first corner stays, and (60, 40)
  // completes the window.
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    const int steps = static_cast<int>(c.steps.size());
    clicks(c.steps);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A value no case expects, so a call that leaves the status alone fails.
    int status = -5;
    Select_Window_By_Cursor(x1, y1, x2, y2, status, c.mode);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0) << c.name;
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << c.name << " " << steps;
    // A negative count is taken as not shown.
    EXPECT_EQ(std::max(timesShown(kCornerTooClose), 0), c.tooClose) << c.name;
    if (c.status != 0) continue;
    double ex1 = c.x1, ey1 = c.y1, ex2 = c.x2, ey2 = c.y2;
    if (c.x1 == kWhole) {
      int w = 0, h = 0;
      Get_View_Rect(w, h);
      Device_To_World(0, 0, ex1, ey1);
      // The far corner is the last pixel, w - 1 and h - 1, not the window's size.
      Device_To_World(w - 1, h - 1, ex2, ey2);
    }
    EXPECT_NEAR(x1, ex1, 1e-9) << c.name;
    EXPECT_NEAR(y1, ey1, 1e-9) << c.name;
    EXPECT_NEAR(x2, ex2, 1e-9) << c.name;
    EXPECT_NEAR(y2, ey2, 1e-9) << c.name;
  }
}

// The direction in x decides the crossing flag: 20 to 80 gives 0, 80 to 20 gives 1. A box parallel
// to the screen can't be held as x and y limits once the view is rotated, so it is kept as a fence
// of five points, the four corners and the first again.
TEST_F(WindowSelectTest, AWindowDrawnRightToLeftCrossesAndARotatedViewKeepsAFence) {
  struct Case {
    const char* name;
    double angle;
    double u1, v1, u2, v2;
    int crossing, fenceCount;
  };
  const Case cases[] = {
      {"plain, left to right", 0, 20, 20, 80, 60, 0, 0},
      {"plain, right to left", 0, 80, 60, 20, 20, 1, 0},
      {"rotated, left to right", 30, 20, 20, 80, 60, 0, 5},
      {"rotated, right to left", 30, 80, 60, 20, 20, 1, 5},
  };
  for (const Case& c : cases) {
    yv::resetSelectionState();
    rotateView(c.angle);
    clicks({clickStep(c.u1, c.v1), clickStep(c.u2, c.v2), clickStep(50, 40)});
    ASSERT_EQ(select(kCrossingAtOnce), 1) << c.name;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0) << c.name;
    EXPECT_EQ(Selection_State.crossing, c.crossing) << c.name;
    EXPECT_EQ(Selection_State.fenceCount, c.fenceCount) << c.name;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    worldOfClick(c.u1, c.v1, x1, y1);
    worldOfClick(c.u2, c.v2, x2, y2);
    if (c.fenceCount == 0) {
      // The device pixel box of the two corners.
      const int* w = Selection_State.windowWords;
      // Larger x comes first, then smaller, whichever way the window was drawn: the clicks at 80
      // and 20 give 90 and 30 in both directions.
      EXPECT_EQ(w[0], static_cast<int>(std::max(c.u1, c.u2)) + 10) << c.name;
      EXPECT_EQ(w[1], static_cast<int>(std::min(c.u1, c.u2)) + 10) << c.name;
      EXPECT_NEAR(Selection_State.box[kXMax], std::max(x1, x2), 1e-9) << c.name;
      EXPECT_NEAR(Selection_State.box[kYMin], std::min(y1, y2), 1e-9) << c.name;
      continue;
    }
    // The second fence point is the corner across from the first in x on
    // the screen: (second x, first y) in device pixels.
    double cx = 0, cy = 0;
    // The corner has to be built in pixels and then converted. In a rotated view world x depends
    // on both pixel coordinates, so combining x2 with y1 in world units would give another point.
    // Fence points take three numbers: index 3 starts the second point and 12 the fifth.
    Device_To_World(static_cast<int>(c.u2) + 10, static_cast<int>(c.v1) + 10, cx, cy);
    ASSERT_EQ(fencePoints(), 5) << c.name;
    EXPECT_NEAR(Selection_State.fence[0], x1, 1e-6) << c.name;
    EXPECT_NEAR(Selection_State.fence[3], cx, 1e-6) << c.name;
    EXPECT_NEAR(Selection_State.fence[4], cy, 1e-6) << c.name;
    EXPECT_DOUBLE_EQ(Selection_State.fence[12], Selection_State.fence[0]) << c.name;
  }
  // The expected points above are converted through the rotated view, so the angle goes back to 0
  // after the last case.
  rotateView(0);
}

// The first corner is accepted and the second refused. The count of 2 set beforehand must survive,
// which shows that a cancel does not clear what was already selected.
TEST_F(WindowSelectTest, ACancelledWindowAtOnceGivesFourAndKeepsTheSelectionMode) {
  Selection_State.count = 2;
  clicks({clickStep(20, 20), right()});
  EXPECT_EQ(select(kCrossingAtOnce), kCancelled);
  EXPECT_EQ(Selection_State.count, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(WindowSelectTest, EverythingTakesTheWholeViewWithoutHighlight) {
  yv::test::chooseInDialog(kEverything);
  EXPECT_EQ(select(0), 1);
  EXPECT_EQ(Selection_State.wholeDrawing, 1);
  // The words run larger x, smaller x, larger y, smaller y. The lower limits of the whole view are
  // pixel 1, not 0.
  const int* w = Selection_State.windowWords;
  EXPECT_EQ(w[0], kWidth - 1);
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[2], kHeight - 1);
  EXPECT_EQ(w[3], 1);
  EXPECT_EQ(Selection_State.method, kEverything);
}

// A ring of three clicks is stored as four points, the first repeated to close it. Two such rings
// make 4 + 1 + 4 = 9 with the break at index 4. When the second ring has two points, its break
// goes with it and 4 remain. The first click sets the crossing flag: starting at x = 60 in a ring
// from 10 to 60 gives 1.
TEST_F(WindowSelectTest, FencesOfRings) {
  const double kBreak = kRingBreak;
  struct Case {
    const char* name;
    std::deque<Pick_Step> steps;
    std::vector<bool> anotherRing;
    int points;   // stored, closing points and breaks included
    int breakAt;  // index of the break point, -1 none
    int crossing;
  };
  const Case cases[] = {
      {"one ring",
       {clickStep(10, 10), clickStep(60, 10), clickStep(60, 50), right()},
       {false},
       4,
       -1,
       0},
      {"two rings",
       {clickStep(10, 10), clickStep(60, 10), clickStep(60, 50), right(), clickStep(100, 10),
        clickStep(150, 10), clickStep(150, 50), right()},
       {true, false},
       9,
       4,
       0},
      {"a ring of two points is dropped",
       {clickStep(10, 10), clickStep(60, 10), clickStep(60, 50), right(), clickStep(100, 10),
        clickStep(150, 10), right()},
       {true, false},
       4,
       -1,
       0},
      {"started nearer the right side",
       {clickStep(60, 10), clickStep(10, 10), clickStep(10, 50), right()},
       {false},
       4,
       -1,
       1},
  };
  for (const Case& c : cases) {
    yv::resetSelectionState();
    yv::test::chooseInDialog(kFence);
    // The questions come in this order: a curve as the fence, another ring after each one drawn,
    // then whether to take the fence. A dropped ring is still followed by the question for
    // another, hence two answers in that case.
    no();  // no curve
    for (bool another : c.anotherRing) another ? yes() : no();
    yes();  // the fence is taken
    clicks(c.steps);
    ASSERT_EQ(select(0), 1) << c.name;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0) << c.name;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
    ASSERT_EQ(fencePoints(), c.points) << c.name;
    EXPECT_EQ(Selection_State.fenceCount, c.points) << c.name;
    // The marker sits in the x place of a point, so x is compared at every index, and a stray
    // break elsewhere fails too.
    for (int i = 0; i < c.points; ++i)
      EXPECT_EQ(Selection_State.fence[3 * i] == kBreak, i == c.breakAt) << c.name << " " << i;
    EXPECT_EQ(Selection_State.crossing, c.crossing) << c.name;
    // Each ring is closed: its last point repeats its first.
    EXPECT_EQ(Selection_State.fence[9], Selection_State.fence[0]) << c.name;
  }
}

TEST_F(WindowSelectTest, TooFewFencePointsReturnToTheMethodList) {
  yv::test::chooseInDialog(kFence);
  no();
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the list again: cancelled
  clicks({clickStep(10, 10), clickStep(60, 10), right()});
  EXPECT_EQ(select(0), kCancelled);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // This differs from 0, the count a plain window leaves, so no area and an area without a fence
  // can be told apart.
  EXPECT_EQ(Selection_State.fenceCount, yv::selection::kNoArea);
}

// One click fewer than the maximum is scripted, since the closing point takes the last place. No
// right button follows: the fence has to end by itself, which the check for unscripted waits
// confirms.
TEST_F(WindowSelectTest, AFenceEndsAtTwoHundredPoints) {
  std::deque<Pick_Step> steps;
  // The points zigzag in rows of 90 so that neighbours are distinct: i = 0 is (10, 10), i = 1 is
  // (12, 20), and i = 90 starts the next row at (10, 40).
  for (int i = 0; i < kFencePointsMax - 1; ++i)
    steps.push_back(clickStep(10 + (i % 90) * 2, 10 + (i / 90) * 30 + (i % 2) * 10));
  yv::test::chooseInDialog(kFence);
  no();
  yes();  // taken; no question for another ring: there is no room
  clicks(steps);
  ASSERT_EQ(select(0), 1);
  EXPECT_EQ(Pick_Script::stepsLeft(), 0);
  EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
  EXPECT_EQ(fencePoints(), kFencePointsMax);
  EXPECT_EQ(timesShown(kFenceFull), 1);
}

TEST_F(WindowSelectTest, ACurveOutlineAsTheFence) {
  const std::vector<double> square = {10, 10, 60, 10, 60, 50, 10, 50};
  std::vector<double> long201;
  // The loop includes the upper bound, giving one point more than a fence can hold.
  for (int i = 0; i <= kFencePointsMax; ++i) long201.insert(long201.end(), {10.0 + i * 0.5, 20.0});
  struct Case {
    const char* name;
    int kind;
    const std::vector<double>* xy;
    bool dropSecond;
    int refused;
  };
  const Case cases[] = {
      {"polyline", 6, &square, false, 0},
      {"closed polyline", 7, &square, false, 0},
      {"point to point", 2, &square, false, kCurveKindRefused},
      {"201 points", 6, &long201, false, kCurveTooLong},
      {"a missing point", 6, &square, true, kCurveMissingPoint},
  };
  // The result is 0 or the reason for the refusal. The four points of the square become five by
  // closing, and at three numbers a point that is 15. The second point's x is at index 3 and the
  // closing point's at 12.
  for (const Case& c : cases) {
    const int n = addCurve(c.kind, *c.xy);
    if (c.dropSecond) dropCurvePoint(n, 1);
    std::vector<double> fence;
    EXPECT_EQ(yv::fenceFromCurve(n, fence), c.refused) << c.name;
    if (c.refused != 0) continue;
    ASSERT_EQ(fence.size(), 15u) << c.name;
    EXPECT_EQ(fence[3], 60) << c.name;
    EXPECT_EQ(fence[12], fence[0]) << c.name;
  }
}

// Unlike the window by cursor, a bad second point starts the pair again. Were the second point
// alone read again, the third click at (20, 20) would match the first and bring the message a
// second time.
TEST_F(WindowSelectTest, TwoPointsMustDifferInXAndY) {
  clicks({clickStep(20, 20), clickStep(20, 50), clickStep(20, 20), clickStep(60, 50),
          clickStep(40, 30)});
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int status = -5;
  Get_Two_Points(x1, y1, x2, y2, status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(timesShown(kCornerTooClose), 1);
  EXPECT_GE(timesShown(kTwoPointsPrompt), 1);
  EXPECT_EQ(Pick_Script::stepsLeft(), 0);
  EXPECT_DOUBLE_EQ(x1, 20);
  EXPECT_DOUBLE_EQ(y2, 50);
  // The status is 0 from the call before, so the 1 must come from this cancel.
  clicks({clickStep(20, 20), right()});
  Get_Two_Points(x1, y1, x2, y2, status, 0);
  EXPECT_EQ(status, 1);
}

// The ratio is the second window's size over the first's, the smaller of width and height. From 40
// x 30 to 20 x 10 it is min(20/40, 10/30) = 1/3. One pixel is one world unit here, so the whole
// view counts as w - 1 by h - 1.
TEST_F(WindowSelectTest, TwoWindowsGiveTheirCentresAndTheRatio) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  Device_To_World(0, 0, vx1, vy1);
  Device_To_World(w - 1, h - 1, vx2, vy2);
  const double viewCx = 0.5 * (vx1 + vx2), viewCy = 0.5 * (vy1 + vy2);
  struct Case {
    const char* name;
    int status;
    std::deque<Pick_Step> steps;
    double cx1, cy1, cx2, cy2, ratio;
  };
  const Case cases[] = {
      {"the second is the whole view",
       -2,
       {clickStep(20, 20), clickStep(60, 50)},
       40,
       35,
       viewCx,
       viewCy,
       std::min((w - 1) / 40.0, (h - 1) / 30.0)},
      {"the first is the whole view",
       -12,
       {clickStep(20, 20), clickStep(60, 50)},
       viewCx,
       viewCy,
       40,
       35,
       std::min(40.0 / (w - 1), 30.0 / (h - 1))},
      {"box to box, each confirmed",
       0,
       {clickStep(20, 20), clickStep(60, 50), clickStep(30, 30), clickStep(100, 10),
        clickStep(120, 20), clickStep(110, 15)},
       40,
       35,
       110,
       15,
       1.0 / 3.0},
  };
  for (const Case& c : cases) {
    clicks(c.steps);
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0, ratio = 0;
    // The status goes in as the choice of windows and comes out as the result, so it is set anew
    // for each case. With -2 and -12 one window is picked without a confirmation, hence two clicks
    // instead of six.
    int status = c.status;
    Pick_Two_Windows(cx1, cy1, cx2, cy2, ratio, status);
    ASSERT_EQ(status, 1) << c.name;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0) << c.name;
    EXPECT_NEAR(cx1, c.cx1, 1e-9) << c.name;
    EXPECT_NEAR(cy1, c.cy1, 1e-9) << c.name;
    EXPECT_NEAR(cx2, c.cx2, 1e-9) << c.name;
    EXPECT_NEAR(cy2, c.cy2, 1e-9) << c.name;
    EXPECT_NEAR(ratio, c.ratio, 1e-9) << c.name;
  }
  clicks({right()});
  double xs[4] = {}, ys[4] = {};
  int status = 0;
  Pick_Window_Pair(xs, ys, status);
  EXPECT_EQ(status, kCancelled);
}

// 0 and -3 lie below the list and 10 above it. The first number of the queued key is the method.
// The text lines are cleared for each one, so the message is counted once per bad record.
TEST_F(WindowSelectTest, AReplayedMethodOutsideTheListIsABadRecordThatEndsThePlayback) {
  for (int method : {0, 10, -3}) {
    yv::clearTextWindowLines();
    yv::startPlayback({});
    yv::queueMacroKey({method, 0, 1, 0});
    EXPECT_EQ(select(0), kCancelled) << method;
    EXPECT_EQ(timesShown(kBadRecord), 1) << method;
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0) << method;
  }
}

// The offer comes before the method list, so a single yes must be enough. The kept area is a plain
// box, which is why the fence count is 0 afterwards.
TEST_F(WindowSelectTest, AKeptFenceIsOfferedAgain) {
  yv::setSelectionBox(0, 0, 50, 50);
  Selection_State.fenceKept = 1;
  yes();
  EXPECT_EQ(select(0), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);  // no method list
  EXPECT_EQ(Selection_State.fenceCount, 0);
  // Refused: forgotten, and the list is shown.
  Selection_State.fenceKept = 1;
  // The no answers the offer; the cancel that follows is for the list.
  no();
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_EQ(select(0), kCancelled);
  EXPECT_EQ(Selection_State.fenceKept, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
}  // namespace windowtest

namespace windowtest {
namespace {

// The entries of the method list the dialog shows (the texts of the
// methods, messages 1730 to 1737).
int methodsShown(int row) {
  // Trailing blanks in a message are cut so that they don't prevent a match with the control's
  // text.
  int n = 0;
  for (const yv::test::ShownControl& c : yv::test::controlsShown(row))
    for (int m = 1730; m <= 1737; ++m) n += c.text == yv::trimmedRight(yv::messageText(m)) ? 1 : 0;
  return n;
}

TEST_F(WindowSelectTest, TheMethodListLeavesOutWhatTheKindDoesNotOffer) {
  // Kind 0 offers methods 1 to 6 while nothing is listed; a positive kind
  // leaves out the first, kind 1 one more at the end. An item the list does
  // not show cannot be chosen: the user closes the list with Escape.
  struct Case {
    int kind, item, method;  // method 0: the item is not in the list
  };
  // An item is a position in the shown list, not a method number. With a positive kind the
  // positions move up by one: the picks are item 6 for kind 0 and item 5 for kind 2.
  const Case cases[] = {{0, 1, kEverything}, {0, 6, kPicks}, {0, 7, 0},      {1, 1, kWindow},
                        {1, 4, kLayers},     {1, 5, 0},      {2, 5, kPicks}, {2, 6, 0}};
  for (const Case& c : cases) {
    yv::resetSelectionState();
    // The cancel queued for a filter may stay unused when the chosen method asks nothing more, and
    // would otherwise answer the next case's list.
    yv::test::clearDialogScript();
    // None of the listed items leads to method 3, so finding it afterwards proves that nothing was
    // chosen.
    Selection_State.method = 3;
    int shown = 0;
    // This runs while the list is open and writes to a local by reference, so that local must
    // outlive the call to Window_Select.
    yv::test::lookAtDialog([&shown](int row) { shown = methodsShown(row); });
    if (c.method == 0) {
      yv::test::chooseInDialog(0);
    } else {
      yv::test::chooseInDialog(c.item);
      yv::test::clickInDialog(yv::prompt_form::kCancel);  // a filter asks again: cancelled
    }
    clicks({right()});  // a window or pick is cancelled
    int status = 0, listMade = 0;
    Window_Select(status, c.kind, listMade, 0);
    EXPECT_EQ(Selection_State.method, c.method == 0 ? 3 : c.method) << c.kind << " " << c.item;
    if (c.method == 0) {
      EXPECT_EQ(shown, c.item - 1) << c.kind << ": the list ends before item " << c.item;
      EXPECT_EQ(status, kCancelled) << c.kind << " " << c.item;
    }
  }
}

// With no selection running, each filter gives its own message and returns to the list instead of
// ending the dialogue, so a second answer is needed to leave it.
TEST_F(WindowSelectTest, PenAndLayerFiltersOnlyWhileASelectionRuns) {
  struct Case {
    int method, message;
  };
  for (const Case& c : {Case{kPens, kNoPenFilter}, Case{kLayers, kNoLayerFilter}}) {
    yv::clearTextWindowLines();
    Selection_State.running = 0;
    yv::test::chooseInDialog(c.method);
    yv::test::clickInDialog(yv::prompt_form::kCancel);  // the list again: cancelled
    EXPECT_EQ(select(0), kCancelled) << c.method;
    EXPECT_EQ(timesShown(c.message), 1) << c.method;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.method;
  }
}

}  // namespace
}  // namespace windowtest
