// Each snap mode on the small drawing: the point found, stored as a new
// point or an existing one reused; a failed snap read again in the same
// mode or freely; modes handed back to the command.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/dialog_script.h"
#include "console/prompt_form.h"
#include "console/tests/snap_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

using EntitySnaps = SnapTest;

TEST_F(EntitySnaps, EachModeLandsOnItsPoint) {
  struct Case {
    const char* what;
    int mode;
    std::deque<Pick_Step> steps;
    std::string typed;  // the typed answer the snap asks for
    double x, y;
    bool reused;  // an existing point, else a new one
  };
  const double q = 20 * std::cos(M_PI / 8), r = 20 * std::sin(M_PI / 8);
  const Case cases[] = {
      {"5: the nearer end of a line", 5, {clickStep(20, 11)}, "", 10, 10, true},
      {"5: at the very middle the second end", 5, {clickStep(135, 60)}, "", 170, 60, true},
      {"6: the middle of a line", 6, {clickStep(20, 11)}, "", 40, 10, false},
      // A point that is only a circle's centre is not merged with.
      {"6: the centre of a circle", 6, {clickStep(150, 51)}, "", 130, 50, false},
      {"7: the foot of the perpendicular", 7, {clickStep(25, 11)}, "", 25, 10, false},
      // Where mode 7 stored its foot just before.
      {"8: a quarter along a line", 8, {clickStep(20, 11)}, "", 25, 10, true},
      {"8: a quarter of the arc's sweep", 8, {clickStep(80, 83)}, "", 60 + q, 80 + r, false},
      {"9: the nearest quadrant", 9, {clickStep(147, 58)}, "", 150, 50, true},
      // Where mode 6 stored the middle of the line.
      {"10: where two lines meet", 10, {clickStep(41, 11)}, "", 40, 10, true},
      {"10: where a line crosses a circle",
       10,
       {clickStep(147, 61)},
       "",
       130 + std::sqrt(300.0),
       60,
       false},
      {"14: a typed offset from a point", 14, {clickStep(101, 21)}, "5,5", 105, 25, false},
      {"15: the foot from the last point", 15, {clickStep(60, 11)}, "", 100, 10, false},
      {"16: onto the parallel through the last point",
       16,
       {clickStep(60, 11), clickStep(50, 40)},
       "",
       50,
       20,
       false},
      {"20: the midpoint of two points",
       20,
       {clickStep(101, 21), clickStep(11, 11)},
       "",
       55,
       15,
       false},
      {"21: the nearer corner of the rectangle",
       21,
       {clickStep(101, 21), clickStep(71, 11), clickStep(72, 19)},
       "",
       70,
       20,
       false},
      {"22: a typed distance towards the position", 22, {clickStep(40, 50)}, "5", 13, 14, false},
      {"23: level with the snapped point",
       23,
       {clickStep(101, 21), clickStep(30, 30)},
       "",
       20,
       20,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last point is the lone point for the constructions from it, else
    // the first end of the first line.
    if (c.mode == 15 || c.mode == 16)
      yv::keepLastPoint(100, 20, 0);
    else
      yv::keepLastPoint(10, 10, 0);
    Pen_State.snapFraction = 0.25;
    if (!c.typed.empty()) yv::test::answerInDialog(c.typed);
    const int before = highestPoint();
    const Result got = input(c.mode, c.steps);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
    EXPECT_EQ(got.status, 1);
    EXPECT_NEAR(got.x, c.x, 1e-6);
    EXPECT_NEAR(got.y, c.y, 1e-6);
    ASSERT_GT(got.number, 0) << "a snap is a point of the drawing";
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(got.number, px, py, pz);
    EXPECT_NEAR(px, c.x, 1e-6);
    EXPECT_NEAR(py, c.y, 1e-6);
    EXPECT_EQ(highestPoint(), before + (c.reused ? 0 : 1));
    EXPECT_NEAR(Last_Point_Common.x, c.x, 1e-6);
    EXPECT_EQ(Pen_State.defaultSnapMode, c.mode) << "the default stays for the next input";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    // The same snap again reuses the point it stored.
    if (c.mode == 5 || c.mode == 10) {
      const int stored = got.number, count = highestPoint();
      const Result again = input(c.mode, c.steps);
      EXPECT_EQ(again.number, stored);
      EXPECT_EQ(highestPoint(), count);
    }
  }
}

TEST_F(EntitySnaps, AFailedSnapIsReadAgainInTheModeOrFreely) {
  struct Case {
    const char* what;
    int answer;  // to "clear the snap mode?"
    double x, y;
    bool free;
  };
  const Case cases[] = {
      {"kept: the same mode snaps the next click", yv::prompt_form::kNo, 10, 10, false},
      {"cleared: the next click is free", yv::prompt_form::kOk, 20, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clickInDialog(c.answer);
    const Result got = input(5, {clickStep(160, 100), clickStep(20, 11)});
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the question was asked";
    EXPECT_EQ(got.status, 1);
    EXPECT_NEAR(got.x, c.x, 1e-9);
    EXPECT_NEAR(got.y, c.y, 1e-9);
    EXPECT_EQ(got.number, c.free ? 0 : a1_);
    EXPECT_EQ(Pen_State.defaultSnapMode, c.free ? 0 : 5);
  }
}

TEST_F(EntitySnaps, ConstructionsAreHandedBackInTheirPhases) {
  for (const int mode : {15, 16}) {
    SCOPED_TRACE(mode);
    Pen_State.commandPhase = 2;
    Pen_State.handBack = 0;
    const Result got = input(mode, {clickStep(60, 11)});
    EXPECT_EQ(Pen_State.handBack, mode == 15 ? 1 : 2);
    EXPECT_EQ(got.number, 0);
    EXPECT_NEAR(got.x, 60, 1e-9);
    EXPECT_NEAR(got.y, 11, 1e-9);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
  }
  Pen_State.commandPhase = 1;
}

TEST_F(EntitySnaps, TheIntersectionFormTakesOnlyIntersections) {
  // A click off every crossing fails and asks whether to go on freely; kept,
  // the next click on a crossing is the result.
  yv::test::clickInDialog(yv::prompt_form::kNo);
  script({clickStep(20, 11), clickStep(41, 9)});
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point_Intersection(number, x, y, z, status);
  EXPECT_EQ(Pick_Script::stepsLeft(), 0);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(x, 40, 1e-9);
  EXPECT_NEAR(y, 10, 1e-9);
  EXPECT_EQ(number, pointAt(40, 10));
}

}  // namespace
