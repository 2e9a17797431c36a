// Line > Add Special > Bisect and Arrow Line on a fresh drawing: division
// marks across a line, lines dividing an angle, and arrow leaders with their
// terminator code and optional circle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "commands/arrow_lines.h"
#include "commands/circle_storing.h"
#include "commands/line_commands_handlers.h"
#include "commands/tests/line_input_fixture.h"
#include "database/point_operations.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

constexpr int kAngleBox = 1, kPartsField = 3;
constexpr int kKindTwoBox = 2, kRadiusField = 4, kSideBox = 5;
constexpr int kSpecialColourMessage = 2836;

class DivideLines : public LineInput {
 protected:
  // The dialog: the angle box clicked when asked, the number of parts typed.
  static void settings(bool angle, const char* parts) {
    if (angle) clickInDialog(kAngleBox);
    typeInDialog(kPartsField, parts);
    clickInDialog(kDlgOkId);
  }
  static void endCommand() { clickInDialog(kDlgCancelId); }
  // The new lines after `before`, as their ends.
  static std::vector<constructiontest::Line_Ends> newLines(int before) {
    std::vector<constructiontest::Line_Ends> out;
    for (int n = before + 1; n <= highestLine(); ++n) out.push_back(ends(n));
    return out;
  }
};

TEST_F(DivideLines, MarksCrossTheLineAtItsInnerDivisionsFromSideToSide) {
  const struct {
    const char* what;
    const char* parts;
    double y1, y2;  // the side points, both at x = 5
    int marks;
  } cases[] = {
      {"side points on either side", "3", 40, 10, 2},
      {"side points on one side", "3", 40, 30, 2},
      {"the second side point on the line", "4", 45, 20, 3},
      {"one part", "1", 40, 10, 0},
      {"no parts", "0", 40, 10, 0},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    line(0, 20, 0, 120, 20, 0);
    settings(false, c.parts);
    click(60, 20);  // the line
    click(5, c.y1);
    click(5, c.y2);
    endCommand();
    Divide_Command();
    const auto marks = newLines(1);
    ASSERT_EQ(static_cast<int>(marks.size()), c.marks) << c.what;
    for (int i = 0; i < c.marks; ++i) {
      const double x = 120.0 * (i + 1) / (c.marks + 1);
      EXPECT_NEAR(marks[i].x1, x, 1e-6) << c.what;
      EXPECT_NEAR(marks[i].x2, x, 1e-6) << c.what;
      EXPECT_NEAR(marks[i].y1, c.y1, 1e-6) << c.what;
      EXPECT_NEAR(marks[i].y2, c.y2, 1e-6) << c.what;
    }
  }
}

TEST_F(DivideLines, SidePointsBothOnTheLineEndTheCommandWithoutMarks) {
  line(0, 20, 0, 120, 20, 0);
  settings(false, "3");
  click(60, 20);
  click(10, 20);
  click(90, 20);
  Divide_Command();  // ended: no further dialog
  EXPECT_EQ(highestLine(), 1);
}

TEST_F(DivideLines, TheInnerOrTheOuterAngleIsDividedAsTheSidePointLies) {
  const double r = 30 * std::numbers::sqrt2;  // the reach of both side points
  const struct {
    const char* what;
    const char* parts;
    double qx, qy;
    std::vector<double> degrees;  // of the lines from the vertex
  } cases[] = {
      {"inner angle in two", "2", 130, 80, {45}},
      {"inner angle in three", "3", 130, 80, {30, 60}},
      {"outer angle in two", "2", 70, 20, {-135}},
      {"outer angle in three", "3", 70, 20, {-90, -180}},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    settings(true, c.parts);
    // The arms run along x and y from the vertex, inside the 200 x 100 area.
    click(180, 50);  // the first arm
    click(100, 50);  // the vertex
    click(100, 95);  // the second arm
    click(c.qx, c.qy);
    endCommand();
    Divide_Command();
    ASSERT_EQ(highestLine(), static_cast<int>(c.degrees.size())) << c.what;
    for (std::size_t i = 0; i < c.degrees.size(); ++i) {
      const auto e = ends(static_cast<int>(i) + 1);
      const double a = c.degrees[i] * std::numbers::pi / 180;
      EXPECT_NEAR(e.x1, 100 + r * std::cos(a), 1e-6) << c.what;
      EXPECT_NEAR(e.y1, 50 + r * std::sin(a), 1e-6) << c.what;
      EXPECT_NEAR(e.x2, 100, 1e-6) << c.what;
      EXPECT_NEAR(e.y2, 50, 1e-6) << c.what;
    }
  }
}

TEST(ArrowCodes, SizesGiveWholeAndHalfSizeCodes) {
  const struct {
    double size;
    int code;
  } cases[] = {{3.5, 12}, {3, 3}, {1, 1}, {8, 8}, {0.5, 9}, {7.5, 16}, {2.6, 11}};
  for (const auto& c : cases) EXPECT_EQ(yv::arrow::sizeCode(c.size), c.code) << c.size;
}

TEST(ArrowCodes, TheTerminatorSitsAtTheLineEnd) {
  // End shape and size in the high byte, the start byte's size part 3.
  EXPECT_EQ(yv::arrow::terminatorCode(yv::arrow::kKindOneShape, 3), 2 * 4096 + 3 * 256 + 32);
  EXPECT_EQ(yv::arrow::terminatorCode(yv::arrow::kKindTwoShape, 1), 8 * 256 + 32);
  EXPECT_EQ(yv::arrow::terminatorCode(yv::arrow::kKindOneShape, 12), 11 * 4096 + 3 * 256 + 32);
}

class ArrowLines : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Point_Switches.pointMerge = 1;  // as the program runs: a position on a point takes it
  }
  static int upperHalf(int line) {
    int style = 0, colour = 0, low = 0, high = 0;
    Get_Line_Attr_Pair(line, style, colour);
    Split_Halves_Unsigned(style, low, high);
    return high;
  }
  static int colourOf(int line) {
    int style = 0, colour = 0;
    Get_Line_Attr_Pair(line, style, colour);
    return colour;
  }
  static int circles() { return Drawing_Counts.inUse(yv::kCircleClass); }
  static void circleStart(int circle, double& x, double& y, double& cx, double& cy) {
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double k = 1, z = 0;
    Get_Circle_Points(circle, centre, start, end, axis, spare, k);
    Get_Point_Xyz(start, x, y, z);
    double ex = 0, ey = 0;
    Get_Point_Xyz(end, ex, ey, z);
    EXPECT_NEAR(ex, x, 1e-9) << "a full circle ends where it starts";
    EXPECT_NEAR(ey, y, 1e-9) << "a full circle ends where it starts";
    Get_Point_Xyz(centre, cx, cy, z);
  }
};

TEST_F(ArrowLines, KindOneOfSizeThreeEndsTheSecondSegmentWithItsTerminator) {
  clickInDialog(kDlgOkId);  // kind 1, size 3, no circle
  click(20, 20);            // A
  click(80, 25);            // B, made horizontal from A
  click(100, 60);           // C
  rightClick();
  Arrow_Line_Command();
  ASSERT_EQ(highestLine(), 2);
  const auto first = ends(1), arrow = ends(2);
  EXPECT_NEAR(first.x1, 20, 1e-6);
  EXPECT_NEAR(first.y1, 20, 1e-6);
  EXPECT_NEAR(first.x2, 80, 1e-6);
  EXPECT_NEAR(first.y2, 20, 1e-6);
  EXPECT_NEAR(arrow.x2, 100, 1e-6);
  EXPECT_NEAR(arrow.y2, 60, 1e-6);
  EXPECT_EQ(upperHalf(1), 0);
  EXPECT_EQ(upperHalf(2), 8992);
  EXPECT_EQ(circles(), 0);
  EXPECT_EQ(Pen_State.auxCode, 0) << "the current style is set back";
}

TEST_F(ArrowLines, KindTwoTakesSizeOneAndAVerticalFirstSegment) {
  clickInDialog(kKindTwoBox);
  clickInDialog(kDlgOkId);
  click(20, 20);
  click(24, 80);  // more up than across: vertical
  click(60, 100);
  rightClick();
  Arrow_Line_Command();
  ASSERT_EQ(highestLine(), 2);
  EXPECT_NEAR(ends(1).x2, 20, 1e-6);
  EXPECT_NEAR(ends(1).y2, 80, 1e-6);
  EXPECT_EQ(upperHalf(2), yv::arrow::terminatorCode(yv::arrow::kKindTwoShape, 1));
}

TEST_F(ArrowLines, TheCircleStartsOnTheSideAwayFromTheFirstSegmentOrTheOther) {
  const struct {
    const char* what;
    double bx;
    bool clickSideBox;  // the box keeps its state between runs
    double startX;
  } cases[] = {
      {"B to the right", 120, false, 70},
      {"B to the left", 10, false, 50},
      {"B to the right, other side", 120, true, 50},
      {"B to the left, other side (kept)", 10, false, 70},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingState();
    typeInDialog(kRadiusField, "10");
    if (c.clickSideBox) clickInDialog(kSideBox);
    clickInDialog(kDlgOkId);
    click(60, 50);
    click(c.bx, 52);
    click(c.bx + 5, 90);
    rightClick();
    Arrow_Line_Command();
    ASSERT_EQ(circles(), 1) << c.what;
    double x = 0, y = 0, cx = 0, cy = 0;
    circleStart(1, x, y, cx, cy);
    EXPECT_NEAR(cx, 60, 1e-6) << c.what;
    EXPECT_NEAR(x, c.startX, 1e-6) << c.what;
    EXPECT_NEAR(y, 50, 1e-6) << c.what;
    ASSERT_EQ(highestLine(), 2) << c.what;
    EXPECT_NEAR(ends(1).x1, c.startX, 1e-6) << c.what << ": the first segment starts on it";
    EXPECT_NEAR(ends(1).x2, c.bx, 1e-6) << c.what;
  }
}

TEST_F(ArrowLines, WithBOnAThereIsNoFirstSegmentAndTheCircleFacesC) {
  typeInDialog(kRadiusField, "10");
  clickInDialog(kDlgOkId);
  click(60, 50);
  click(60, 50);  // B = A
  click(90, 90);  // C: 3-4-5 from A
  rightClick();
  Arrow_Line_Command();
  ASSERT_EQ(circles(), 1);
  double x = 0, y = 0, cx = 0, cy = 0;
  circleStart(1, x, y, cx, cy);
  EXPECT_NEAR(x, 66, 1e-6);
  EXPECT_NEAR(y, 58, 1e-6);
  ASSERT_EQ(highestLine(), 1) << "only the arrow segment";
  EXPECT_NEAR(ends(1).x1, 66, 1e-6);
  EXPECT_NEAR(ends(1).y1, 58, 1e-6);
  EXPECT_EQ(upperHalf(1), 8992);
}

TEST_F(ArrowLines, ARadiusBelowHalfTheBaseScaleDrawsNoCircle) {
  typeInDialog(kRadiusField, "0.4");
  clickInDialog(kDlgOkId);
  click(20, 20);
  click(80, 20);
  click(100, 60);
  rightClick();
  Arrow_Line_Command();
  EXPECT_EQ(circles(), 0);
  EXPECT_EQ(highestLine(), 2);
}

TEST_F(ArrowLines, SymbolLineTypesGiveWayToTypeZeroForTheArrowSegment) {
  for (int type : {9, 13, 17}) {
    yv::test::clearDrawingState();
    const int shownBefore = timesShown(kSpecialColourMessage);
    Pen_State.colourCode = type;
    Pen_State.chosenLineType = type;
    clickInDialog(kDlgOkId);
    click(20, 20);
    click(80, 20);
    click(100, 60);
    rightClick();
    Arrow_Line_Command();
    ASSERT_EQ(highestLine(), 2) << type;
    EXPECT_GT(timesShown(kSpecialColourMessage), shownBefore) << type;
    EXPECT_EQ(colourOf(2), 0) << type;
    EXPECT_EQ(upperHalf(2), 8992) << type;
    EXPECT_EQ(Pen_State.colourCode, type) << "the line type is set back";
  }
  Pen_State.colourCode = Pen_State.chosenLineType = 0;
}

TEST_F(ArrowLines, CancellingTheDialogOrThePointsStoresNothingFurther) {
  clickInDialog(kDlgCancelId);
  Arrow_Line_Command();
  clickInDialog(kDlgOkId);
  click(20, 20);
  click(80, 20);
  rightClick();  // no tip
  Arrow_Line_Command();
  EXPECT_EQ(highestLine(), 0);
  EXPECT_EQ(Get_Pick_Mode(), 0);
}

}  // namespace
