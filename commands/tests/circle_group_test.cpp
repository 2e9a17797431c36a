// The circle command group: the method taken from the menu preset (the list
// of tangent methods for method 10 with variant 2), the sides later circles
// record, Swap Direction with its undo, and the start point of a circle by
// centre and radius on turned local axes; the two fillet constructions'
// refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/add_circle.h"
#include "commands/circle_commands.h"
#include "commands/circle_construction.h"
#include "commands/circle_fillets.h"
#include "commands/circle_group_state.h"
#include "commands/circle_storing.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "commands/tests/line_input_fixture.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"
#include "gui/command_path.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;

// Input is queued first and the command run afterwards; checks then read the shared
// Circle_Group_State, the stored records or the messages. Tests that loop over cases reset
// whatever shared state the next case would inherit.
class CircleGroup : public LineInput {
 protected:
  static void run(int item, int mode = 1) { Circle_Command_Group(item, mode); }
  // The highest number serves as the count, which holds as long as no circle of the drawing has
  // been erased.
  static int circleCount() { return Drawing_Counts.highest(yv::kCircleClass); }
  static Circle_Record record(int n) {
    Load_Circle(n);
    // Returned by value, so a word read before a command can still be compared after other circles
    // were loaded.
    return Current.circle.rec;
  }
};

TEST_F(CircleGroup, TheMethodComesFromThePresetAndTheTangentListAddsTen) {
  struct Case {
    const char* name;
    // The button is the entry chosen in the list of tangent methods, and the method is 10 more:
    // entry 3 gives 13 and entry 8 gives 18.
    int arcFlag, option, variant, button;  // button 0: no list
    int method, remembered;
  } cases[] = {
      {"circle method", 0, 4, 1, 0, 4, 4},        {"three tangent lines", 0, 10, 1, 0, 10, 10},
      {"list, third entry", 0, 10, 2, 3, 13, 13}, {"list, last entry", 0, 10, 2, 8, 18, 18},
      {"arc method", 1, 3, 1, 0, 3, 3},
  };
  for (const Case& c : cases) {
    // The remembered methods would otherwise carry over from one case to the next.
    Circle_Group_State = yv::circle_group::kClearedState;
    Circle_Group_State.arcFlag = c.arcFlag;
    if (c.button != 0) yv::test::answerDialogBox(c.button);
    yvSetMenuOption(c.option, c.variant);
    int status = 0;
    Take_Circle_Method(status);
    // A status up to 2 means a method was taken and the loop goes on; above 2 the loop ends.
    EXPECT_LE(status, 2) << c.name;
    EXPECT_EQ(Circle_Group_State.currentMethod, c.method) << c.name;
    // Circles and arcs each remember their own last method, and the arc flag decides which of the
    // two is set.
    EXPECT_EQ(c.arcFlag ? Circle_Group_State.rememberedArcMethod
                        : Circle_Group_State.rememberedCircleMethod,
              c.remembered)
        << c.name;
    // The preset is taken once: the next pass ends the method loop.
    Take_Circle_Method(status);
    EXPECT_GT(status, 2) << c.name;
  }
}

TEST_F(CircleGroup, ACancelledTangentListEndsTheMethodLoop) {
  yv::test::answerDialogBox(kDlgOkId);  // the list closed without a choice
  yvSetMenuOption(10, 2);
  int status = 0;
  Take_Circle_Method(status);
  EXPECT_GT(status, 2);
  // The preset's 10 must not be remembered when the list is closed without a choice.
  EXPECT_EQ(Circle_Group_State.rememberedCircleMethod, 1);
}

TEST_F(CircleGroup, SidesFromThreeToOneHundredAndTwentyEightApplyToLaterCircles) {
  struct Case {
    std::vector<std::string> typed;
    int sides;
  } cases[] = {{{"3"}, 3}, {{"128"}, 128}, {{"2", "129", "40"}, 40}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Circle_Group_State = yv::circle_group::kClearedState;
    // Values out of range are refused and asked for again: 2 and 129 are passed over and 40 is
    // taken.
    for (const std::string& t : c.typed) type(t);
    run(yv::circle_group::kSides);
    EXPECT_EQ(Circle_Group_State.rememberedSegments, c.sides);
    // The radius comes first, then the centre; the right click ends the adding.
    type("10");
    click(50, 50);
    rightClick();
    yvSetMenuOption(1, 1);
    run(yv::circle_group::kAddCircles);
    ASSERT_EQ(circleCount(), 1);
    // The number of sides is in the low 16 bits of this word, so the rest is masked off.
    EXPECT_EQ(record(1).w[yv::circle::kResolution] & 0xFFFF, c.sides);
  }
}

TEST_F(CircleGroup, SwapDirectionTwiceRestoresTheLayerWordAndUndoTakesASwapBack) {
  const int circle = yv::test::makeCircle(yv::test::makePoint(60, 60), yv::test::makePoint(80, 60));
  const int before = record(circle).w[yv::circle::kLayer];
  click(80, 60);
  rightClick();
  run(yv::circle_group::kSwapDirection);
  const int swapped = record(circle).w[yv::circle::kLayer];
  // The exclusive or flips bit 30 alone, so this also checks that the layer and the other bits in
  // the word are untouched.
  EXPECT_EQ(swapped, before ^ (1 << 30));
  // The other side of the same circle, which has radius 20 round (60, 60): any point on it will do
  // for the pick.
  click(40, 60);
  rightClick();
  run(yv::circle_group::kSwapDirection);
  EXPECT_EQ(record(circle).w[yv::circle::kLayer], before);
  // Each swap is a step of its own: the first undo gives the swapped word again, the second the
  // original.
  Undo_Steps(1);
  EXPECT_EQ(record(circle).w[yv::circle::kLayer], swapped);
  Undo_Steps(1);
  EXPECT_EQ(record(circle).w[yv::circle::kLayer], before);
}

TEST_F(CircleGroup, EveryItemReachesACommand) {
  for (int item = 0; item <= 15; ++item) EXPECT_TRUE(Circle_Command_Group_Built(item)) << item;
  // An item without a command of its own runs the Options with the preset:
  // none here, so nothing happens.
  run(15);
  EXPECT_EQ(circleCount(), 0);
}

TEST_F(CircleGroup, CentreAndRadiusStartsAcrossTheLocalZAxisInTheLocalPlane) {
  struct Case {
    const char* name;
    double a1, a2, a3;
  } cases[] = {{"off", 0, 0, 0}, {"z along world y", 0, 90, 0}, {"turned", 30, 50, 0}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // A second angle of 0 marks the case that runs without local axes.
    const bool on = c.a2 != 0;
    if (on) Set_Local_Axes(0, 0, 0, c.a1, c.a2, c.a3, nullptr, yv::kAxesFromAngles);
    type("12");
    click(50, 50);
    rightClick();
    yvSetMenuOption(1, 1);
    run(yv::circle_group::kAddCircles);
    ASSERT_EQ(circleCount(), 1) << c.name;
    double ratio, cx, cy, cz, sx, sy, sz, r;
    Get_Circle_Ends_Xyz(1, ratio, cx, cy, cz, sx, sy, sz, r);
    EXPECT_NEAR(r, 12, 1e-9) << c.name;
    const double* m = Local_Axes_State.localToWorld;
    // Elements 2, 6 and 10 are the local z axis in world coordinates. With local axes off, world z
    // takes its place.
    const double n[3] = {on ? m[2] : 0, on ? m[6] : 0, on ? m[10] : 1};
    // The product of the radius vector and the z axis is 0 just when the start point lies in the
    // local plane through the centre.
    EXPECT_NEAR((sx - cx) * n[0] + (sy - cy) * n[1] + (sz - cz) * n[2], 0, 1e-9) << c.name;
    // In these two cases world x is at right angles to the z axis, so the start can lie a full
    // radius of 12 along it. The turned case is held to the plane alone.
    if (c.a1 == 0) { EXPECT_NEAR(std::abs(sx - cx), 12, 1e-9) << c.name << ": along world x"; }
    // The local axes are shared state and would still be turned for the next case or test.
    yv::resetLocalAxes();
  }
}

TEST_F(CircleGroup, CentreLinesFollowEveryAddedCircleWhileTheirModeIsOn) {
  struct Case {
    const char* name;
    int mode, lines;
    // For radius 10 the lines reach 1.5 times as far as the circle: 30 across for a full line, 15
    // from the centre for a half-line.
    double firstLength;  // of the first line
  } cases[] = {{"off", 0, 0, 0}, {"two full lines", 2, 2, 30}, {"four half-lines", 4, 4, 15}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Circle_Group_State = yv::circle_group::kClearedState;
    // Set after the reset above, which would wipe it out again.
    Circle_Group_State.centreLineMode = c.mode;
    type("10");
    click(50, 50);
    rightClick();
    yvSetMenuOption(1, 1);
    run(yv::circle_group::kAddCircles);
    EXPECT_EQ(circleCount(), 1) << c.name;
    ASSERT_EQ(linesInUse(), c.lines) << c.name;
    if (c.lines == 0) continue;
    const constructiontest::Line_Ends e = ends(1);
    EXPECT_NEAR(std::hypot(e.x2 - e.x1, e.y2 - e.y1), c.firstLength, 1e-9) << c.name;
    // Every line runs through the centre along x or y.
    for (int n = 1; n <= c.lines; ++n) {
      const constructiontest::Line_Ends l = ends(n);
      EXPECT_TRUE((l.y1 == 50 && l.y2 == 50) || (l.x1 == 50 && l.x2 == 50)) << c.name << n;
    }
  }
}

TEST_F(CircleGroup, FilletsRefuseParallelLinesAndATangentPointAtTheCorner) {
  struct Case {
    const char* name;
    bool radius;
    // Elements 0 and 1 are the ends of the first line, 2 and 3 those of the second. The tangent
    // point is the first line's first end; in the second case that is (0, 0), where the lines
    // meet.
    double X[4], Y[4];
    int message;
  } cases[] = {
      {"tangent point, parallel", false, {0, 50, 0, 50}, {0, 0, 20, 20}, 118},
      {"tangent point at the corner", false, {0, 50, 0, 0}, {0, 0, 0, 50}, 213},
      {"radius, parallel", true, {0, 50, 0, 50}, {0, 0, 20, 20}, 120},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    // Cleared together with the text lines, because each case asks for its message exactly once.
    Message_Window_State.count = 0;
    // Starts at 0 so that the 1 checked below has to come from the call. The test of a fillet that
    // succeeds starts it at 1 for the same reason.
    int failed = 0;
    double ex = 0, ey = 0;
    if (c.radius)
      Fillet_Centre_Radius(0, c.X, c.Y, 5, 10, 10, 0, failed, ex, ey, 0);
    else
      Fillet_Centre_Tangent_Point(c.X, c.Y, 10, 10, 0, failed, ex, ey);
    EXPECT_EQ(failed, 1) << c.name;
    EXPECT_EQ(timesShown(c.message), 1) << c.name;
  }
}

TEST_F(CircleGroup, FilletArcsRunTheShortWayBetweenTheTangentPoints) {
  // The lines run along x and y and meet at (0, 0). Touching the first at (30, 0), 30 from the
  // corner, the arc needs its centre at (30, 30) and touches the second at (0, 30).
  const double X[4] = {30, 100, 0, 0}, Y[4] = {0, 0, 0, 100};
  int failed = 1;
  double ex = 0, ey = 0;
  Fillet_Centre_Tangent_Point(X, Y, 10, 10, 1, failed, ex, ey);
  ASSERT_EQ(failed, 0);
  const Circle_Construction_Record& g = Circle_Construction_Common;
  EXPECT_NEAR(g.centre[0], 30, 1e-9);
  EXPECT_NEAR(g.centre[1], 30, 1e-9);
  EXPECT_NEAR(ex, 0, 1e-9);
  EXPECT_NEAR(ey, 30, 1e-9);
  // Seen from the centre the arc goes from -90 degrees to 180. The short way is a clockwise
  // quarter, hence the minus sign; the long way would be 270.
  EXPECT_NEAR(g.sweep, -3.141592653589793 / 2, 1e-9);
}

TEST_F(CircleGroup, CentreLinesSwitchedOnGoWithAddedCirclesNotWithArcs) {
  yes();                         // for circles made from now on
  type("1.5");                   // the length factor
  yv::test::answerDialogBox(1);  // two full lines
  type("0");                     // along x and y
  run(yv::circle_group::kCentreLines);
  EXPECT_EQ(Circle_Group_State.centreLineMode, 2);
  type("10");
  click(50, 50);
  rightClick();
  yvSetMenuOption(1, 1);
  run(yv::circle_group::kAddCircles);
  EXPECT_EQ(linesInUse(), 2);
  // All three points are 10 from (30, 20), with the first two opposite each other and the third on
  // the side the arc takes.
  click(20, 20), click(40, 20), click(30, 30);  // a half circle
  rightClick();
  yvSetMenuOption(9, 1);
  run(yv::circle_group::kAddArcs);
  EXPECT_EQ(circleCount(), 2);
  EXPECT_EQ(linesInUse(), 2) << "no centre lines on arcs";
  // While the mode is on, a single yes turns it off and no further answers are needed.
  yes();  // switched off again
  run(yv::circle_group::kCentreLines);
  EXPECT_EQ(Circle_Group_State.centreLineMode, 0);
}

TEST_F(CircleGroup, CentreLinesOnPickedCirclesAreOneUndoStepEach) {
  const int circle = yv::test::makeCircle(yv::test::makePoint(60, 60), yv::test::makePoint(80, 60));
  ASSERT_GT(circle, 0);
  // Answering no leaves later circles alone and goes on to the circles picked below.
  no();
  // With a factor of 1 each half-line is as long as the radius, 20.
  type("1");
  yv::test::answerDialogBox(2);  // four half-lines
  type("0");
  click(80, 60);
  rightClick();
  run(yv::circle_group::kCentreLines);
  EXPECT_EQ(linesInUse(), 4);
  EXPECT_EQ(Circle_Group_State.centreLineMode, 0) << "the mode stays off";
  for (int n = 1; n <= 4; ++n) {
    const constructiontest::Line_Ends l = ends(n);
    EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 20, 1e-9) << n;
  }
  // All four lines of the picked circle go with one undo.
  Undo_Steps(1);
  EXPECT_EQ(linesInUse(), 0);
}

TEST_F(CircleGroup, ChangeGlobalWithTheKindToggleFlipsTheKindAndClearsTheDirection) {
  const int a = yv::test::makeCircle(yv::test::makePoint(30, 60), yv::test::makePoint(40, 60));
  const int b = yv::test::makeCircle(yv::test::makePoint(80, 60), yv::test::makePoint(90, 60));
  Load_Circle(a);
  // Set on the first circle alone, so the check for a cleared direction bit has something to
  // clear. The record is loaded, changed and put back, in that order.
  Current.circle.rec.w[yv::circle::kLayer] |= 1 << 30;  // drawn the other way
  Put_Circle(a);
  // Each change closes the dialog and it shows again: the kind toggle, then
  // a number range (which ends it), selected by a window round both.
  yv::test::clickInDialog(8);
  yv::test::clickInDialog(9);
  yv::test::answerDialogBox(2);
  // The window reaches round both circles, which cover x = 20 to 40 and 70 to 90 at y = 50 to 70.
  click(5, 30), click(110, 90), click(50, 60);
  yv::test::answerDialogBox(kDlgOkId);
  run(yv::circle_group::kChangeAttributes, 2);
  for (int n : {a, b}) {
    const int word = record(n).w[yv::circle::kLayer];
    EXPECT_NE(word & (1 << 31), 0) << n << ": the kind bit";
    EXPECT_EQ(word & (1 << 30), 0) << n << ": the direction bit";
  }
}

TEST_F(CircleGroup, EditFilletRadiusMovesTheArcAlongItsLinesAsOneUndoStep) {
  // A quarter arc round (30, 30) touching y = 0 at (30, 0) and x = 0 at (0, 30).
  const int c = yv::test::makePoint(30, 30), s = yv::test::makePoint(30, 0),
            e = yv::test::makePoint(0, 30);
  yv::test::makeCircle(c, e, s);  // anticlockwise from (0, 30) to (30, 0)
  // (9, 9) is 29.7 from the centre, close enough to the radius of 30 to pick the arc.
  click(9, 9);                    // on the arc
  type("10");
  rightClick();
  run(yv::circle_group::kFilletRadius);
  // Looks points up by number, so the checks show that the arc's own three points moved and were
  // not replaced by new ones.
  auto at = [](int p) {
    double x, y, z;
    Get_Point_Xyz(p, x, y, z);
    return std::pair{x, y};
  };
  // A radius of 10 still touching both lines puts the centre at (10, 10) and the ends at (10, 0)
  // and (0, 10).
  EXPECT_NEAR(at(c).first, 10, 1e-9);
  EXPECT_NEAR(at(c).second, 10, 1e-9);
  EXPECT_NEAR(at(s).first, 10, 1e-9);
  EXPECT_NEAR(at(s).second, 0, 1e-9);
  EXPECT_NEAR(at(e).first, 0, 1e-9);
  EXPECT_NEAR(at(e).second, 10, 1e-9);
  Undo_Steps(1);
  for (int p : {c, s, e}) EXPECT_NE(at(p).first, 10) << p << ": all three back at once";
  EXPECT_NEAR(at(c).first, 30, 1e-9);
  EXPECT_NEAR(at(e).second, 30, 1e-9);
}

TEST(CollapseDoubledAt, DoubledAtSignsBecomeOneMarker) {
  char text[] = "a@@b@";
  // Five characters go in and four come out, because the pair becomes one character; the single @
  // at the end stays.
  int length = 5;
  Collapse_Doubled_At(text, 0, length);
  EXPECT_EQ(length, 4);
  // Five characters are compared, one past the new length, so the freed place must hold a blank.
  // The literal is split because b is a hex digit and would be read as part of the \x7f escape.
  EXPECT_EQ(std::string(text, 5), std::string("a\x7f"
                                              "b@ "));
}

}  // namespace
