// The perpendicular, parallel and tangent snaps from the last point onto a
// line or circle, with the further point some of them ask for.
#include "commands/construction_snaps.h"

#include <gtest/gtest.h>

#include "commands/tests/line_input_fixture.h"
#include "graphics/pen_state.h"

namespace {

using constructiontest::LineInput;

struct Case {
  const char* what;
  bool perpendicular;  // else parallel or tangent
  double fromX, fromY;
  double cursorX, cursorY;
  double wantX, wantY;
};

class ConstructionSnaps : public LineInput {
 protected:
  static int circle(double cx, double cy, double radius) {
    return yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(cx + radius, cy));
  }
  static int snap(bool perpendicular, double fromX, double fromY, int kind, int entity, double& x,
                  double& y) {
    double z = 0;
    int status = -1;
    if (perpendicular)
      Perpendicular_Snap(x, y, z, fromX, fromY, 0, kind, entity, status);
    else
      Parallel_Tangent_Snap(x, y, z, fromX, fromY, 0, kind, entity, status);
    return status;
  }
};

TEST_F(ConstructionSnaps, OntoALine) {
  const Case cases[] = {
      {"perpendicular from (50, 30) onto the X axis", true, 50, 30, 0, 0, 50, 0},
      {"parallel from (0, 50) to y = x, next point (40, 10)", false, 0, 50, 0, 0, 0, 50},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int l = c.perpendicular ? line(0, 0, 0, 100, 0, 0) : line(0, 0, 0, 100, 100, 0);
    if (!c.perpendicular) click(40, 10);  // the next point
    double x = c.cursorX, y = c.cursorY;
    EXPECT_EQ(snap(c.perpendicular, c.fromX, c.fromY, yv::kLineClass, l, x, y), 0) << c.what;
    EXPECT_NEAR(x, c.wantX, 1e-6) << c.what;
    EXPECT_NEAR(y, c.wantY, 1e-6) << c.what;
  }
}

TEST_F(ConstructionSnaps, OntoACircle) {
  const Case cases[] = {
      {"perpendicular from outside", true, 100, 0, 0, 0, 40, 0},
      {"perpendicular from inside", true, 10, 0, 0, 0, 40, 0},
      {"tangent, the upper one nearer the cursor", false, 100, 0, 30, 50, 36, 48},
      {"tangent, the lower one nearer the cursor", false, 100, 0, 30, -50, 36, -48},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    const int k = circle(0, 0, c.perpendicular ? 40 : 60);
    double x = c.cursorX, y = c.cursorY;
    EXPECT_EQ(snap(c.perpendicular, c.fromX, c.fromY, yv::kCircleClass, k, x, y), 0) << c.what;
    EXPECT_NEAR(x, c.wantX, 1e-6) << c.what;
    EXPECT_NEAR(y, c.wantY, 1e-6) << c.what;
  }
}

TEST_F(ConstructionSnaps, FromAPointOnTheLineAQuestionAndAFurtherPoint) {
  const int l = line(0, 0, 0, 100, 0, 0);
  Pen_State.commandPhase = 2;
  yes();          // raise a perpendicular
  click(70, 20);  // its side and length
  double x = 0, y = 0;
  EXPECT_EQ(snap(true, 50, 0, yv::kLineClass, l, x, y), 0);
  EXPECT_NEAR(x, 50, 1e-6);
  EXPECT_NEAR(y, 20, 1e-6);
  EXPECT_EQ(Pen_State.commandPhase, 2) << "the outer command code is back";
}

TEST_F(ConstructionSnaps, FailuresWithTheirMessages) {
  const int k = circle(0, 0, 60);
  double x = 0, y = 0;
  EXPECT_EQ(snap(false, 10, 0, yv::kCircleClass, k, x, y), 1) << "from inside the circle";
  EXPECT_EQ(timesShown(yv::construction_snap::kInsideCircle), 1);
  const int p = yv::test::makePoint(5, 5);
  EXPECT_EQ(snap(true, 100, 0, yv::kPointClass, p, x, y), 1) << "a point is no entity to snap to";
  EXPECT_EQ(snap(false, 100, 0, yv::kPointClass, p, x, y), 1);
}

}  // namespace
