// Line > Add Special > Perpendicular on a fresh drawing: to a line, to a
// circle from outside and inside, and raised from a point on the line.
#include <gtest/gtest.h>

#include "commands/line_commands_handlers.h"
#include "commands/tests/line_input_fixture.h"
#include "database/point_operations.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;

constexpr int kToLine = 1, kToCircle = 2;

class PerpendicularLines : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Point_Switches.pointMerge = 1;  // the foot on the start point is that point
  }
  static void choose(int method) { yv::test::answerDialogBox(method); }
  static void closeMethodList() { yv::test::answerDialogBox(kDlgOkId); }
};

TEST_F(PerpendicularLines, FromAStartPointTheLineEndsOnTheReference) {
  const struct {
    const char* what;
    int method;
    double pickX, pickY, fromX, fromY, wantX, wantY;
  } cases[] = {
      {"to the line y = 20", kToLine, 100, 20, 50, 50, 50, 20},
      {"to the circle from outside", kToCircle, 60, 100, 150, 60, 100, 60},
      {"to the circle from inside", kToCircle, 60, 100, 70, 60, 100, 60},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    line(0, 20, 0, 150, 20, 0);
    yv::test::makeCircle(yv::test::makePoint(60, 60), yv::test::makePoint(100, 60));
    choose(c.method);
    click(c.pickX, c.pickY);
    click(c.fromX, c.fromY);
    rightClick();  // no further start point
    closeMethodList();
    const int before = highestLine();
    Perpendicular_Line_Command();
    ASSERT_EQ(highestLine(), before + 1) << c.what;
    const auto e = ends(highestLine());
    EXPECT_NEAR(e.x1, c.fromX, 1e-6) << c.what;
    EXPECT_NEAR(e.y1, c.fromY, 1e-6) << c.what;
    EXPECT_NEAR(e.x2, c.wantX, 1e-6) << c.what;
    EXPECT_NEAR(e.y2, c.wantY, 1e-6) << c.what;
  }
}

TEST_F(PerpendicularLines, FromAPointOnTheLineItIsRaisedToTheTypedLength) {
  line(0, 20, 0, 150, 20, 0);
  yv::test::makePoint(50, 20);
  choose(kToLine);
  click(100, 20);  // the reference
  click(50, 20);   // the start, on it
  yes();           // raise one
  type("30");
  click(70, 60);  // the side
  rightClick();
  closeMethodList();
  Perpendicular_Line_Command();
  ASSERT_EQ(highestLine(), 2);
  const auto e = ends(2);
  EXPECT_NEAR(e.x2, 50, 1e-6);
  EXPECT_NEAR(e.y2, 50, 1e-6);
}

}  // namespace
