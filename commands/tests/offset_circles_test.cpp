// Edit > Offset > Circle as the user runs it: the dialog of both sides and
// the distance, the circle picked, the side shown; the new concentric
// circles, their order, their level and the ellipse's new axis ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

constexpr int kBothBox = 1, kDistanceField = 2;

// A circle as read back from the drawing. The centre and the start point each have their own
// level, cz and sz, so a test can tell when only one of them was carried along.
struct Circle {
  double cx = 0, cy = 0, cz = 0, sz = 0, radius = 0, ratio = 0;
  int ratioWord = 0;
};

class OffsetCircles : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  static int circle(double cx, double cy, double cz, double r, int ratioWord = 0) {
    const int n =
        yv::test::makeCircle(yv::test::makePoint(cx, cy, cz), yv::test::makePoint(cx + r, cy, cz));
    // The circle is loaded into the current record, changed there and put back. The ratio word
    // counts ten-thousandths, 5000 being an axis ratio of 0.5, and the axis point is the start
    // point, which puts that axis along x.
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = ratioWord;
    Current.circle.rec.w[yv::circle::kAxisPoint] = Current.circle.rec.w[yv::circle::kStart];
    Put_Circle(n);
    return n;
  }
  static std::vector<Circle> circles() {
    std::vector<Circle> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      // Numbers without a centre hold no circle and are skipped. The rest come in number order, so
      // the tests find the original at 0 and the new circles after it.
      if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
      Circle c;
      c.ratioWord = Current.circle.rec.w[yv::circle::kRatio];
      double sx = 0, sy = 0;
      Get_Circle_Ends_Xyz(n, c.ratio, c.cx, c.cy, c.cz, sx, sy, c.sz, c.radius);
      out.push_back(c);
    }
    return out;
  }
  // The box for both sides starts on, so toggleBoth turns it off and the command then asks for a
  // side point.
  static void dialog(bool toggleBoth, const char* distance) {
    if (toggleBoth) clickInDialog(kBothBox);
    typeInDialog(kDistanceField, distance);
    clickInDialog(kDlgOkId);
  }
};

TEST_F(OffsetCircles, BothSidesAddTheOuterCircleThenTheInner) {
  circle(50, 50, 0, 10);
  dialog(false, "2");
  // The pick lies on the circle, 10 from its centre; the right click ends the picking.
  click(60, 50);
  rightClick();
  Offset_Circle_Command(1);
  const std::vector<Circle> got = circles();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[1].radius, 12, 1e-9);
  EXPECT_NEAR(got[2].radius, 8, 1e-9);
  for (const Circle& c : got) {
    EXPECT_NEAR(c.cx, 50, 1e-9);
    EXPECT_NEAR(c.cy, 50, 1e-9);
  }
}

TEST_F(OffsetCircles, OneSideFollowsTheSidePoint) {
  struct Case {
    const char* name;
    double side[2];
    double radius;
  } cases[] = {
      {"inside", {52, 50}, 8},
      {"outside", {80, 50}, 12},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // The options outlast a command. Without this reset the second case would click the box back
    // on and get both sides.
    Offset_Options = Offset_Options_Record{};
    circle(50, 50, 0, 10);
    dialog(true, "2");
    click(50, 60);
    // The side is judged from the centre: (52, 50) is 2 away, within the radius of 10, and (80,
    // 50) is 30 away.
    click(c.side[0], c.side[1]);
    rightClick();
    Offset_Circle_Command(1);
    const std::vector<Circle> got = circles();
    ASSERT_EQ(got.size(), 2u) << c.name;
    EXPECT_NEAR(got[1].radius, c.radius, 1e-9) << c.name;
  }
}

TEST_F(OffsetCircles, ACircleAboveTheDrawingPlaneKeepsItsLevel) {
  circle(50, 50, 5, 10);
  dialog(false, "2");
  click(60, 50);
  rightClick();
  Offset_Circle_Command(1);
  const std::vector<Circle> got = circles();
  ASSERT_EQ(got.size(), 3u);
  for (const Circle& c : got) {
    EXPECT_NEAR(c.cz, 5, 1e-9);
    EXPECT_NEAR(c.sz, 5, 1e-9);
  }
  EXPECT_NEAR(got[1].radius, 12, 1e-9);
}

TEST_F(OffsetCircles, AnEllipseTakesTheRatioOfItsOffsetAxes) {
  circle(50, 50, 0, 20, 5000);
  dialog(true, "2");
  click(70, 50);
  click(55, 50);  // inside: towards the centre
  rightClick();
  Offset_Circle_Command(1);
  const std::vector<Circle> got = circles();
  ASSERT_EQ(got.size(), 2u);
  // The half axes 20 and 10 each shrink by 2 to 18 and 8, and 8 / 18 = 0.4444. Keeping the old
  // ratio would leave 5000.
  EXPECT_EQ(got[1].ratioWord, 4444);
  EXPECT_NEAR(got[1].radius, 18, 1e-9);
}

TEST_F(OffsetCircles, ACancelledDialogEndsTheCommand) {
  circle(50, 50, 0, 10);
  // No pick is queued, so the command has to end at the dialog.
  clickInDialog(kDlgCancelId);
  Offset_Circle_Command(1);
  EXPECT_EQ(circles().size(), 1u);
}

}  // namespace
