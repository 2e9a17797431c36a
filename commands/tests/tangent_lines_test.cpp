// Tangent lines from a point, on a circle, at an angle and between two
// circles, clicked on a fresh drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/line_commands_handlers.h"
#include "commands/tests/line_input_fixture.h"
#include "gui/command_path.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;

constexpr int kPointToCircle = 1, kPointOnCircle = 2, kAtAngle = 4;

// Clicks and dialog answers are laid down before the command starts, so they must stand in the
// order it asks for them.
class TangentLines : public LineInput {
 protected:
  // The second point lies on the circle, right of the centre: circle(60, 60, 30) passes through
  // (90, 60).
  static void circle(double cx, double cy, double radius) {
    yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(cx + radius, cy));
  }
  static void closeMethodList() { yv::test::answerDialogBox(kDlgOkId); }
  static void runMethod(int method) {
    yvSetMenuOption(method, 1);
    Tangent_To_Circle_Command();
  }
};

TEST_F(TangentLines, FromAPointTheTangentNearerThePickIsFourTimesTenLong) {
  // From 50 away, the tangent to radius 30 is sqrt(2500 - 900) = 40 long. It touches at x = 60 +
  // 900/50 = 78 and y = 60 ± 30 * 40/50, so 84 or 36.
  const struct { double pickY, wantY; } cases[] = {{84, 84}, {36, 36}};
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    circle(60, 60, 30);
    click(110, 60);      // 50 from the centre
    click(78, c.pickY);  // the circle, near one tangent point
    rightClick();        // no further start point
    closeMethodList();
    runMethod(kPointToCircle);
    ASSERT_EQ(linesInUse(), 1) << c.pickY;
    const auto e = ends(highestLine());
    EXPECT_NEAR(e.x1, 110, 1e-6);
    EXPECT_NEAR(e.x2, 78, 1e-6);
    EXPECT_NEAR(e.y2, c.wantY, 1e-6);
    EXPECT_NEAR(std::hypot(e.x2 - e.x1, e.y2 - e.y1), 40, 1e-6);
  }
}

TEST_F(TangentLines, AStartPointOnTheCircleTakesTheTangentThroughIt) {
  circle(60, 60, 30);
  click(90, 60);  // on the circle
  click(60, 90);  // the circle
  click(80, 30);  // the extent: feet at y 30 and 85 on x = 90
  click(100, 85);
  rightClick();
  closeMethodList();
  runMethod(kPointToCircle);
  ASSERT_EQ(linesInUse(), 1);
  // The radius to (90, 60) is horizontal, so the tangent is vertical and the extent clicks set
  // only its end heights.
  const auto e = ends(highestLine());
  EXPECT_NEAR(e.x1, 90, 1e-6);
  EXPECT_NEAR(e.y1, 30, 1e-6);
  EXPECT_NEAR(e.x2, 90, 1e-6);
  EXPECT_NEAR(e.y2, 85, 1e-6);
}

TEST_F(TangentLines, RefusedStartPointsSayWhy) {
  const struct {
    int method;
    double x, y;
    // The first point is 5 from the centre, inside the circle; the second is 50 from it, off the
    // circle.
    int message;
  } cases[] = {{kPointToCircle, 65, 60, 167}, {kPointOnCircle, 110, 60, 796}};
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    circle(60, 60, 30);
    click(c.x, c.y);
    click(60, 90);
    rightClick();
    closeMethodList();
    runMethod(c.method);
    EXPECT_EQ(linesInUse(), 0) << c.message;
    EXPECT_EQ(timesShown(c.message), 1) << c.message;
  }
}

TEST_F(TangentLines, ACancelledAngleGoesBackToTheMethodList) {
  circle(60, 60, 30);
  click(60, 90);   // the circle
  cancelPrompt();  // the angle
  closeMethodList();
  runMethod(kAtAngle);
  EXPECT_EQ(linesInUse(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the method list came up";
}

TEST_F(TangentLines, CircleToCircleOuterAndInnerTangents) {
  // A radius to a touching point is perpendicular to the tangent. Its angle from the 70 long line
  // of centres has cosine (25 - 15)/70 for an outer tangent, (25 + 15)/70 for an inner one.
  const double phiOuter = std::acos(10.0 / 70.0), phiInner = std::acos(40.0 / 70.0);
  const struct {
    const char* what;
    double pick2Y;
    // On an inner tangent the two radii point opposite ways, hence + M_PI: it touches near y 80.5
    // and 47.7, either side of the centres' line.
    double alpha1, alpha2;
  } cases[] = {{"both picks above: the upper outer tangent", 75, phiOuter, phiOuter},
               {"picks on opposite sides: an inner tangent", 45, phiInner, phiInner + M_PI}};
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    circle(50, 60, 25);
    circle(120, 60, 15);
    click(50, 85);
    click(120, c.pick2Y);
    rightClick();  // the next first circle: none
    Tangent_Circle_To_Circle_Command();
    ASSERT_EQ(linesInUse(), 1) << c.what;
    const auto e = ends(highestLine());
    EXPECT_NEAR(e.x1, 50 + 25 * std::cos(c.alpha1), 1e-6) << c.what;
    EXPECT_NEAR(e.y1, 60 + 25 * std::sin(c.alpha1), 1e-6) << c.what;
    EXPECT_NEAR(e.x2, 120 + 15 * std::cos(c.alpha2), 1e-6) << c.what;
    EXPECT_NEAR(e.y2, 60 + 15 * std::sin(c.alpha2), 1e-6) << c.what;
  }
}

TEST_F(TangentLines, ConcentricCirclesHaveNoTangent) {
  // With one centre and radii 30 and 20, a line touching the inner circle cuts the outer one.
  circle(60, 60, 30);
  circle(60, 60, 20);
  click(60, 90);
  click(60, 80);
  rightClick();
  Tangent_Circle_To_Circle_Command();
  EXPECT_EQ(linesInUse(), 0);
  EXPECT_EQ(timesShown(81), 1);
}

}  // namespace
