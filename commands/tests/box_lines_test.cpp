// Box and Line at Set Angles on a fresh drawing, the corners, lines and
// points clicked and the counts and angles typed.
#include "commands/box_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/multi_line_definition.h"
#include "console/cursor_digitiser.h"
#include "commands/tests/line_input_fixture.h"
#include "database/point_operations.h"
#include "geometry/view_records.h"

namespace {

using constructiontest::LineInput;

constexpr double kPi = 3.14159265358979323846;

struct Corner {
  double x, y;
  bool operator==(const Corner&) const = default;
};

class BoxLines : public LineInput {
 protected:
  // The box drawn from the lines made after `before`, corner by corner.
  std::vector<Corner> boxCorners(int before) {
    std::vector<Corner> c;
    for (int n = before + 1; n <= highestLine(); ++n) c.push_back({ends(n).x1, ends(n).y1});
    return c;
  }
  static double signedArea(const std::vector<Corner>& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Corner& p = c[i];
      const Corner& q = c[(i + 1) % c.size()];
      a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
  }
  static double directionDegrees(const constructiontest::Line_Ends& e) {
    double d = std::atan2(e.y2 - e.y1, e.x2 - e.x1) * 180 / kPi;
    return d < 0 ? d + 180 : d;  // the side's direction, either way along it
  }
};

TEST_F(BoxLines, EitherDiagonalGivesTheSameBoxTurningTheSameWay) {
  struct Drag {
    const char* name;
    Corner from, to;
  } drags[] = {{"lower left to upper right", {20, 20}, {120, 80}},
               {"lower right to upper left", {120, 20}, {20, 80}},
               {"upper left to lower right", {20, 80}, {120, 20}}};
  for (const Drag& d : drags) {
    yv::test::clearDrawingState();
    click(d.from.x, d.from.y);
    click(d.to.x, d.to.y);
    rightClick();
    Box_Command();
    const std::vector<Corner> c = boxCorners(0);
    ASSERT_EQ(c.size(), 4u) << d.name;
    EXPECT_EQ(c[0], d.from) << d.name;
    EXPECT_EQ(c[2], d.to) << d.name;
    EXPECT_DOUBLE_EQ(signedArea(c), 6000) << d.name << ": counter-clockwise";
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(pointsOf(n, 2), pointsOf(n % 4 + 1, 1)) << d.name << ": a closed chain";
    EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 4) << d.name;
  }
}

TEST_F(BoxLines, DigitiserCornersGiveTheBoxInWorldCoordinates) {
  Cursor_Digitiser_Block.digitiser = 1;
  click(120, 20);
  click(20, 80);
  rightClick();
  Box_Command();
  Cursor_Digitiser_Block.digitiser = 0;
  // Dragged from the lower right: the other corners share the world x and
  // y of the two given, turning counter-clockwise.
  const std::vector<Corner> c = boxCorners(0);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1], (Corner{c[0].x, c[2].y}));
  EXPECT_EQ(c[3], (Corner{c[2].x, c[0].y}));
  EXPECT_GT(signedArea(c), 0);
  EXPECT_EQ(timesShown(1342), 1);
}

TEST_F(BoxLines, AConstraintAngleTurnsTheSides) {
  Multi_Line_Definition.angleIncrement = 30;
  click(20, 20);
  click(100, 80);
  rightClick();
  Box_Command();
  ASSERT_EQ(highestLine(), 4);
  EXPECT_NEAR(directionDegrees(ends(1)), 30, 1e-9);
  EXPECT_NEAR(directionDegrees(ends(2)), 120, 1e-9);
  EXPECT_NEAR(directionDegrees(ends(3)), 30, 1e-9);
  EXPECT_NEAR(directionDegrees(ends(4)), 120, 1e-9);
  EXPECT_EQ(ends(2).x2, 100) << "the second corner is opposite the first";
  EXPECT_EQ(ends(2).y2, 80);
  EXPECT_EQ(ends(1).x1, 20);
}

TEST_F(BoxLines, OneCornerTwiceIsRefusedAndTheCornersAreAskedAgain) {
  Point_Switches.pointMerge = 1;  // a click on a point reuses it
  click(20, 20);
  click(20, 20);
  click(30, 30);
  click(60, 50);
  rightClick();
  Box_Command();
  EXPECT_GE(timesShown(157), 1);
  EXPECT_EQ(boxCorners(0), (std::vector<Corner>{{30, 30}, {60, 30}, {60, 50}, {30, 50}}));
}

// Corners typed at two heights: the two corners the box adds lie at their
// mean height, the typed ones keep theirs.
TEST_F(BoxLines, TypedCornersAtTwoHeightsGiveTheOtherCornersTheMeanHeight) {
  Drawing_Counts.stateWord(24) = 1;  // typed coordinate entry
  yv::test::answerInDialog("20,20,0");
  yv::test::answerInDialog("120,80,4");
  cancelPrompt();  // the next corner cancelled: the command ends
  Box_Command();
  ASSERT_EQ(highestLine(), 4);
  const double heights[4] = {ends(1).z1, ends(2).z1, ends(3).z1, ends(4).z1};
  EXPECT_EQ(heights[0], 0);
  EXPECT_EQ(heights[1], 2);
  EXPECT_EQ(heights[2], 4);
  EXPECT_EQ(heights[3], 2);
  EXPECT_EQ(boxCorners(0).front(), (Corner{20, 20}));
}

TEST_F(BoxLines, A3DViewWithAnInputPlaneAndNoLocalAxesDrawsNothing) {
  View3D_State.currentMode = 1;
  Drawing_Plane.on = 1;
  Box_Command();
  EXPECT_EQ(highestLine(), 0);
  EXPECT_EQ(timesShown(1246), 1);
}

class SetAngles : public LineInput {
 protected:
  // A level reference line of length 60 from (20, 20) along X.
  int reference() { return line(20, 20, 0, 80, 20, 0); }
  // The direction and length of each line made after the reference.
  std::vector<std::array<double, 2>> newLines(int ref) {
    std::vector<std::array<double, 2>> out;
    for (int n = ref + 1; n <= highestLine(); ++n) {
      const constructiontest::Line_Ends e = ends(n);
      double a = std::atan2(e.y2 - e.y1, e.x2 - e.x1) * 180 / kPi;
      out.push_back({std::round(a * 1e6) / 1e6,
                     std::round(std::hypot(e.x2 - e.x1, e.y2 - e.y1) * 1e6) / 1e6});
    }
    return out;
  }
};

TEST_F(SetAngles, AnglesAddUpAndACancelledAngleGivesTheRestTheDefault) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;  // "!" cancels
    std::vector<std::array<double, 2>> lines;
  } cases[] = {{"typed", {"30", "30", "30"}, {{30, 60}, {60, 60}, {90, 60}}},
               {"cancelled", {"45", "!"}, {{45, 60}, {90, 60}, {135, 60}}}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Set_Angles = Set_Angles_Settings{};
    const int ref = reference();
    click(50, 20);  // the reference line
    click(20, 20);  // its first end
    type("3");
    for (const std::string& t : c.typed) {
      if (t == "!")
        cancelPrompt();
      else
        type(t);
    }
    rightClick();
    Lines_At_Set_Angles_Command();
    EXPECT_EQ(newLines(ref), c.lines) << c.name;
    for (int n = ref + 1; n <= highestLine(); ++n)
      EXPECT_EQ(pointsOf(n, 1), pointsOf(ref, 1)) << c.name << ": from the pivot's point";
  }
}

TEST_F(SetAngles, TheSecondEndCanBeThePivot) {
  const int ref = reference();
  click(50, 20);
  click(80, 20);
  type("1");
  type("90");
  rightClick();
  Lines_At_Set_Angles_Command();
  ASSERT_EQ(highestLine(), ref + 1);
  const constructiontest::Line_Ends e = ends(ref + 1);
  EXPECT_EQ(pointsOf(ref + 1, 1), pointsOf(ref, 2));
  EXPECT_NEAR(e.x2, 80, 1e-9);
  EXPECT_NEAR(e.y2, -40, 1e-9) << "the first end turned 90 degrees about the second";
}

TEST_F(SetAngles, AReferenceLineNotLevelIsRefused) {
  line(20, 20, 0, 80, 20, 5);
  click(50, 20);
  rightClick();
  Lines_At_Set_Angles_Command();
  EXPECT_EQ(highestLine(), 1);
  EXPECT_GE(timesShown(486), 1);
}

TEST_F(SetAngles, APointOffTheLineIsRefusedAndAskedAgain) {
  const int ref = reference();
  yv::test::makePoint(50, 50);
  click(50, 20);
  click(50, 50);  // not an end
  click(20, 20);
  type("0");
  click(20, 60);  // count 0: lines to the points given
  rightClick();   // back to the reference line
  rightClick();
  Lines_At_Set_Angles_Command();
  EXPECT_GE(timesShown(170), 1);
  EXPECT_EQ(newLines(ref), (std::vector<std::array<double, 2>>{{90, 40}}));
}

}  // namespace
