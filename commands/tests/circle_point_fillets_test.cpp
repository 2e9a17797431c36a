// Edit > Fillet > Circle Circle, Circle Point, Circle Line and Line Point as
// the user runs them: the radius typed, the elements picked, the side
// clicked; the fillet arc stored about its centre with its ends on the
// elements, which stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"

namespace {

using constructiontest::LineInput;

struct Arc {
  double cx = 0, cy = 0, radius = 0, sx = 0, sy = 0, ex = 0, ey = 0;
};

class CircleFillets : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  static int circle(double cx, double cy, double r, int ratioWord = 0) {
    const int n =
        yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(cx + r, cy));
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = ratioWord;
    Put_Circle(n);
    return n;
  }
  // The arcs with an end point (the fillets), not the full circles drawn.
  static std::vector<Arc> arcs() {
    std::vector<Arc> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      const Circle_Record r = Current.circle.rec;
      if (r.w[yv::circle::kCentre] <= 0 || r.w[yv::circle::kEnd] == 0) continue;
      Arc a;
      double ratio = 0, z = 0;
      Get_Circle_Ends_Xyz(n, ratio, a.cx, a.cy, z, a.sx, a.sy, z, a.radius);
      Get_Point_Xyz(r.w[yv::circle::kEnd], a.ex, a.ey, z);
      out.push_back(a);
    }
    return out;
  }
  static double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
  }
  // Either end of the arc at distance d from (x, y).
  static bool anEndAt(const Arc& a, double x, double y, double d) {
    return std::abs(distance(a.sx, a.sy, x, y) - d) < 1e-6 ||
           std::abs(distance(a.ex, a.ey, x, y) - d) < 1e-6;
  }
};

TEST_F(CircleFillets, TwoCirclesGetAnArcTouchingBothFromOutside) {
  circle(50, 50, 20);
  circle(100, 50, 20);
  type("10");
  click(64.14, 64.14);  // circle 1, near the side of the fillet
  click(85.86, 64.14);  // circle 2
  click(75, 70);        // the side
  cancelPrompt();       // the next radius
  Fillet_Circle_Circle_Command(1);
  const std::vector<Arc> got = arcs();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(distance(got[0].cx, got[0].cy, 50, 50), 30, 1e-6);
  EXPECT_NEAR(distance(got[0].cx, got[0].cy, 100, 50), 30, 1e-6);
  EXPECT_GT(got[0].cy, 50);
  EXPECT_NEAR(got[0].radius, 10, 1e-6);
  EXPECT_TRUE(anEndAt(got[0], 50, 50, 20));
  EXPECT_TRUE(anEndAt(got[0], 100, 50, 20));
}

TEST_F(CircleFillets, CirclesThatLeaveNoCentreOrAnEllipseAreRefused) {
  struct Case {
    const char* name;
    double second[2];
    int ratioWord;
    int message;
  } cases[] = {
      {"centres 100 apart", {150, 50}, 0, yv::circle_fillet::kNoCentreMessage},
      {"an ellipse", {100, 50}, 5000, yv::circle_fillet::kEllipseMessage},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    circle(50, 50, 20);
    circle(c.second[0], c.second[1], 20, c.ratioWord);
    type("10");
    click(30, 50);
    click(c.second[0] + 20, c.second[1]);
    if (c.ratioWord == 0) click(100, 60);
    cancelPrompt();
    Fillet_Circle_Circle_Command(1);
    EXPECT_EQ(arcs().size(), 0u) << c.name;
    EXPECT_GE(timesShown(c.message), 1) << c.name;
  }
}

TEST_F(CircleFillets, APointAndACircleGetAnArcThroughThePoint) {
  yv::test::makePoint(70, 60);
  circle(100, 50, 20);
  type("10");
  middleClick(70, 60);  // the stored point
  click(80, 50);        // the circle, on the point's side
  click(80, 70);        // the side
  cancelPrompt();
  Fillet_Circle_Circle_Command(2);
  const std::vector<Arc> got = arcs();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(distance(got[0].cx, got[0].cy, 70, 60), 10, 1e-6);
  EXPECT_NEAR(distance(got[0].cx, got[0].cy, 100, 50), 30, 1e-6);
  EXPECT_TRUE(anEndAt(got[0], 70, 60, 0));
  EXPECT_TRUE(anEndAt(got[0], 100, 50, 20));
}

TEST_F(CircleFillets, ALineAndAPointGetAnArcTouchingTheLineThroughThePoint) {
  line(20, 20, 0, 120, 20, 0);
  yv::test::makePoint(70, 35);
  middleClick(70, 35);  // the stored point
  click(40, 20);        // the line
  type("10");
  click(62, 28);  // the side
  rightClick();   // the next point cancelled
  Fillet_Circle_Line_Command(2);
  const std::vector<Arc> got = arcs();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0].cx, 70 - std::sqrt(75.0), 1e-6);
  EXPECT_NEAR(got[0].cy, 30, 1e-6);
  EXPECT_NEAR(got[0].radius, 10, 1e-6);
  EXPECT_TRUE(anEndAt(got[0], 70, 35, 0));
  EXPECT_TRUE(anEndAt(got[0], got[0].cx, 20, 0));
}

// ---- The centres alone.

TEST(FilletCentres, ASidePointInsideACircleTouchesItFromInside) {
  // Circle 1 touched from inside: the centre keeps |R - r| = 10 from it.
  const double cx[2] = {50, 80}, cy[2] = {50, 50}, r[2] = {20, 20};
  const double a[2] = {10, 30}, b[2] = {10, 10};
  double fx = 0, fy = 0;
  yv::circle_fillet::filletCentreOfTwoCircles(cx, cy, r, a, b, 10, 55, 60, fx, fy);
  EXPECT_NEAR(std::hypot(fx - 50, fy - 50), 10, 1e-9);
  EXPECT_NEAR(std::hypot(fx - 80, fy - 50), 30, 1e-9);
  EXPECT_GT(fy, 50);
}

TEST(FilletCentres, APointTakesOneCombinationAndLargeCirclesFour) {
  struct Case {
    double r[2], a[2], b[2];
    bool found;
  } cases[] = {
      // A point (radius 0 < R): only the first pair, which does not meet.
      {{0, 20}, {25, 25}, {10, 55}, false},
      // Two circles above R: a later pair gives the centre.
      {{20, 20}, {25, 25}, {10, 55}, true},
  };
  const double cx[2] = {50, 110}, cy[2] = {50, 50};
  for (const Case& c : cases) {
    double fx = 0, fy = 0;
    yv::circle_fillet::filletCentreOfTwoCircles(cx, cy, c.r, c.a, c.b, 10, 80, 80, fx, fy);
    EXPECT_EQ(fx != -1e19, c.found);
  }
}

TEST(FilletCentres, ACircleAndALineOnTheSideShown) {
  double fx = 0, fy = 0;
  int inner = 0;
  ASSERT_TRUE(yv::circle_fillet::filletCentreOfCircleAndLine(70, 45, 10, 0, 20, 100, 20, 10, 80, 25,
                                                             fx, fy, inner));
  EXPECT_NEAR(fy, 30, 1e-9);
  EXPECT_NEAR(std::hypot(fx - 70, fy - 45), 20, 1e-9);
  EXPECT_GT(fx, 70);
  EXPECT_EQ(inner, 0);
  // A circle far from the line leaves no centre.
  EXPECT_FALSE(yv::circle_fillet::filletCentreOfCircleAndLine(70, 100, 10, 0, 20, 100, 20, 10, 80,
                                                              25, fx, fy, inner));
}

}  // namespace
