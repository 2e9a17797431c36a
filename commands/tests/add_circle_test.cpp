// Circle > Add on a fresh drawing, one row per method: the user's clicks and
// typed answers, the stored centres and radii, and the failures that ask
// again with their messages; every run ends by cancelling the next input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commands/add_circle.h"
#include "commands/circle_commands.h"
#include "commands/circle_group_state.h"
#include "database/circle_plane.h"
#include "commands/tests/line_input_fixture.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/local_axes.h"
#include "geometry/view_projection.h"
#include "gui/command_path.h"

namespace {

using constructiontest::LineInput;

// Centre and radius as read back from the database; the tests compare these values, not the raw
// record.
struct Stored_Circle {
  double cx, cy, cz, r;
};

// Input is queued first and the command runs afterwards: click, type and rightClick store what
// runMethod will consume. A test must therefore supply every answer, including the closing cancel,
// before it calls runMethod.
class AddCircle : public LineInput {
 protected:
  // The add command of the Circle menu with the method preset, as the menu
  // calls it.
  static void runMethod(int method, int variant = 1) {
    // The method and variant have to be set before the group command runs, because the item passed
    // to it says only that circles are added, not how.
    yvSetMenuOption(method, variant);
    int item = yv::circle_group::kAddCircles, mode = 1;
    Circle_Command_Group(item, mode);
  }
  // Returns the circles in record-number order, including any that the test drew itself as
  // something to touch. Expected lists must therefore start with those and end with the circle the
  // command added.
  static std::vector<Stored_Circle> circles() {
    std::vector<Stored_Circle> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      // Load_Circle has just filled Current.circle. A record whose centre entry is zero or
      // negative does not count as a circle, so numbers up to the highest may leave gaps without
      // upsetting the result.
      if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
      double ratio, cx, cy, cz, sx, sy, sz, r;
      Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, r);
      out.push_back({cx, cy, cz, r});
    }
    return out;
  }
  static void expectCircles(const std::vector<Stored_Circle>& expected, const char* name) {
    const auto got = circles();
    // The size check must be fatal, since the loop below indexes expected by the positions of got.
    // It leaves only this helper, so the caller carries on with its next case.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].cx, expected[i].cx, 1e-6) << name << " circle " << i;
      EXPECT_NEAR(got[i].cy, expected[i].cy, 1e-6) << name << " circle " << i;
      EXPECT_NEAR(got[i].cz, expected[i].cz, 1e-6) << name << " circle " << i;
      EXPECT_NEAR(got[i].r, expected[i].r, 1e-6) << name << " circle " << i;
    }
  }
  // Two lines meeting at right angles in (20, 20): along x and along y.
  static void corner() {
    // The lines run along y = 20 and x = 20, so a click at (100, 20) picks the first and one at
    // (20, 100) the second, both well away from the shared corner.
    line(20, 20, 0, 120, 20, 0);
    line(20, 20, 0, 20, 120, 0);
  }
};

// One row of a method table. The drawing may be null when the method needs no existing entities,
// but input is called unconditionally. The expected list is the whole drawing after the run, and a
// message of 0 means that none is checked.
struct Method_Case {
  const char* name;
  int method;
  std::function<void()> drawing;  // entities the method picks
  std::function<void()> input;
  std::vector<Stored_Circle> expected;
  int message = 0;  // shown once on the way
};

class AddCircleMethods : public AddCircle {
 protected:
  // Clears the drawing, the text lines and the message count first, so that circles and messages
  // from the previous row cannot satisfy this one. Entities are then drawn before the input is
  // queued, and the command runs last.
  void runCase(const Method_Case& c) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    if (c.drawing) c.drawing();
    c.input();
    runMethod(c.method);
    expectCircles(c.expected, c.name);
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1) << c.name; }
  }
};

TEST_F(AddCircleMethods, PointMethodsInTheDrawingPlane) {
  const Method_Case cases[] = {
      {"centre and radius, two centres",
       1,
       nullptr,
       [this] {
         // The radius is asked once and kept for the following centres, which is why a single 15
         // serves both circles.
         type("15");
         click(50, 50);
         click(100, 60);
         rightClick();
       },
       {{50, 50, 0, 15}, {100, 60, 0, 15}}},
      {"centre and point",
       2,
       nullptr,
       [this] {
         click(50, 50);
         click(50, 70);
         rightClick();
       },
       {{50, 50, 0, 20}}},
      {"diameter",
       3,
       nullptr,
       [this] {
         // The ends of the diameter are 40 apart, giving radius 20 about their midpoint (60, 50).
         click(40, 50);
         click(80, 50);
         rightClick();
       },
       {{60, 50, 0, 20}}},
      {"three points",
       4,
       nullptr,
       [this] {
         // All three points lie 20 from (60, 50), so this is the same circle as in the diameter
         // row, reached another way.
         click(40, 50);
         click(60, 70);
         click(80, 50);
         rightClick();
       },
       {{60, 50, 0, 20}}},
  };
  for (const Method_Case& c : cases) runCase(c);
}

// The chord from (40, 50) to (80, 50) has half length 20. With radius 25 the centre lies sqrt(625
// - 400) = 15 off the chord, at y = 65 or y = 35, and the side point decides which. At radius 20
// the two centres merge at y = 50.
TEST_F(AddCircleMethods, TwoPointsAndARadiusPutTheCentreOnTheSidePointsSide) {
  struct Case {
    const char* name;
    double sideY;
    // Typed one after another. A radius below half the chord, such as 19.999999999 against 20, is
    // refused with message 186 and asked again, so the next entry answers the repeated question.
    std::vector<std::string> radii;
    double centreY, r;
    int message;
  } cases[] = {
      {"half the chord", 80, {"20"}, 50, 20, 0},
      {"above", 80, {"25"}, 65, 25, 0},
      {"below", 20, {"25"}, 35, 25, 0},
      {"too small, then larger", 80, {"19.999999999", "25"}, 65, 25, 186},
  };
  for (const Case& c : cases) {
    Method_Case m{c.name, 5, nullptr, nullptr, {{60, c.centreY, 0, c.r}}, c.message};
    // Capturing the loop variable by reference is sound because runCase calls the function within
    // the same pass of the loop.
    m.input = [&, this] {
      click(40, 50);
      click(80, 50);
      click(60, c.sideY);
      for (const std::string& r : c.radii) type(r);
      rightClick();  // the next circle's first point
    };
    runCase(m);
  }
}

TEST_F(AddCircleMethods, LineMethodsTouchThePickedLines) {
  // Inradius of the right triangle with legs of 100: (100 + 100 - 100 * sqrt(2)) / 2, about 29.29.
  // The centre lies that far from both legs, hence 20 + incircle in x and y.
  const double incircle = (200.0 - 100.0 * std::sqrt(2.0)) / 2.0;
  std::vector<Method_Case> cases = {
      {"tangent line and centre",
       6,
       [] { line(20, 20, 0, 120, 20, 0); },
       [this] {
         click(90, 20);
         click(70, 50);
         rightClick();
       },
       {{70, 50, 0, 30}}},
      {"tangent point and radius",
       7,
       [] {
         line(20, 20, 0, 120, 20, 0);
         yv::test::makePoint(70, 20);
       },
       [this] {
         click(70, 20);   // the tangent point
         click(100, 20);  // the line
         type("10");
         click(70, 40);  // the side
         rightClick();
       },
       {{70, 30, 0, 10}}},
      {"tangent point off the line, then on it",
       7,
       [] {
         line(20, 20, 0, 120, 20, 0);
         yv::test::makePoint(70, 20);
         yv::test::makePoint(70, 60);
       },
       [this] {
         // The first point is 40 above the line and cannot be a tangent point, so message 174
         // appears. Both the point and the line are then asked again, which the next two clicks
         // answer.
         click(70, 60);
         click(100, 20);
         click(70, 20);
         click(100, 20);
         type("10");
         click(70, 40);
         rightClick();
       },
       {{70, 30, 0, 10}},
       174},
      {"two lines and a tangent point on the first",
       8,
       [] {
         corner();
         yv::test::makePoint(50, 20);
       },
       [this] {
         // The tangent point is 30 from the corner at (20, 20). A circle touching both
         // perpendicular lines there has radius 30 and its centre 30 from each, at (50, 50).
         click(100, 20);
         click(20, 100);
         click(50, 20);
         click(60, 60);
         rightClick();
       },
       {{50, 50, 0, 30}}},
      {"two lines and a tangent point on the second",
       8,
       [] {
         corner();
         yv::test::makePoint(20, 50);
       },
       [this] {
         // The lines are picked in the same order as in the row before, but the tangent point lies
         // on the second one. By symmetry the circle is the same.
         click(100, 20);
         click(20, 100);
         click(20, 50);
         click(60, 60);
         rightClick();
       },
       {{50, 50, 0, 30}}},
      {"two lines and a radius",
       9,
       [] { corner(); },
       [this] {
         click(100, 20);
         click(20, 100);
         type("15");
         click(60, 60);
         rightClick();
       },
       {{35, 35, 0, 15}}},
      {"three lines of a triangle",
       10,
       [] {
         line(20, 20, 0, 120, 20, 0);
         line(20, 20, 0, 20, 120, 0);
         line(20, 120, 0, 120, 20, 0);
       },
       [this] {
         // Circles outside the triangle can touch the same three lines, so the side click at (40,
         // 40), inside it, is what asks for the inscribed one.
         click(70, 20);
         click(20, 70);
         click(70, 70);
         click(40, 40);
         rightClick();
       },
       {{20 + incircle, 20 + incircle, 0, incircle}}},
      {"three lines, the first two parallel",
       10,
       [] {
         line(20, 20, 0, 20, 120, 0);
         line(120, 20, 0, 120, 120, 0);
         line(20, 20, 0, 120, 20, 0);
       },
       [this] {
         // The parallel lines are 100 apart, which fixes the radius at 50 and the centre at x =
         // 70. The centre could be 50 above or below y = 20; the side click above gives y = 70.
         click(20, 70);
         click(120, 70);
         click(70, 20);
         click(70, 40);
         rightClick();
       },
       {{70, 70, 0, 50}}},
      {"three parallel lines restart",
       10,
       [] {
         line(20, 20, 0, 120, 20, 0);
         line(20, 50, 0, 120, 50, 0);
         line(20, 80, 0, 120, 80, 0);
       },
       [this] {
         // No circle touches three parallel lines, so message 54 is shown and the picks start
         // over. The right click answers that new first pick, and no side is ever asked.
         click(70, 20);
         click(70, 50);
         click(70, 80);
         rightClick();
       },
       {},
       54},
  };
  for (const Method_Case& c : cases) runCase(c);
}

TEST_F(AddCircleMethods, TwoLinesAndAPointOrACircleChooseBySidePoint) {
  // A circle touching both lines has its centre at (20 + r, 20 + r). Passing through (50, 50)
  // requires sqrt(2) * |30 - r| = r, whose solutions are r = 30 * (2 - sqrt(2)), about 17.57, and
  // 30 * (2 + sqrt(2)), about 102.43.
  const double small = 30 * (2 - std::sqrt(2.0)), large = 30 * (2 + std::sqrt(2.0));
  std::vector<Method_Case> cases = {
      {"a point on the bisector, the near circle",
       14,
       [] { corner(); },
       [this] {
         click(100, 20);
         click(20, 100);
         click(50, 50);  // the point
         click(30, 30);  // the side
         rightClick();
       },
       {{20 + small, 20 + small, 0, small}}},
      {"a point on the bisector, the far circle",
       14,
       [] { corner(); },
       [this] {
         click(100, 20);
         click(20, 100);
         click(50, 50);
         click(95, 95);
         rightClick();
       },
       {{20 + large, 20 + large, 0, large}}},
      {"a point outside the angle",
       14,
       [] { corner(); },
       [this] {
         // A circle touching both lines stays within one of their four angles. The point (10, 60)
         // is left of x = 20 while the side click is right of it, so no circle fits and message 90
         // is shown.
         click(100, 20);
         click(20, 100);
         click(10, 60);
         click(50, 50);
         rightClick();  // the lines again
       },
       {},
       90},
      {"parallel lines, a circle between, enclosed",
       11,
       [] {
         line(20, 20, 0, 220, 20, 0);
         line(20, 80, 0, 220, 80, 0);
         yv::test::makeCircle(yv::test::makePoint(100, 50), yv::test::makePoint(110, 50));
       },
       [this] {
         click(150, 20);
         click(150, 80);
         click(90, 50);  // the circle
         click(125, 60);
         rightClick();
       },
       {{100, 50, 0, 10}, {120, 50, 0, 30}}},
      {"parallel lines, a circle between, outside it",
       11,
       [] {
         line(20, 20, 0, 220, 20, 0);
         line(20, 80, 0, 220, 80, 0);
         yv::test::makeCircle(yv::test::makePoint(100, 50), yv::test::makePoint(110, 50));
       },
       [this] {
         // Touching from outside puts the centres 30 + 10 = 40 apart, at x = 60 or 140; the side
         // click at x = 50 favours 60.
         click(150, 20);
         click(150, 80);
         click(90, 50);
         click(50, 40);
         rightClick();
       },
       {{100, 50, 0, 10}, {60, 50, 0, 30}}},
  };
  for (const Method_Case& c : cases) runCase(c);
}

// The distance of point p from the infinite line through a and b, in space.
double distanceFromLine(const double* p, const double* a, const double* b) {
  // The length of the cross product of d and v is the area of their parallelogram; divided by the
  // length of d it gives the height, which is the distance. The points a and b must differ, or the
  // division is by zero.
  const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double v[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
  const double c[3] = {v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2],
                       v[0] * d[1] - v[1] * d[0]};
  return std::hypot(c[0], c[1], c[2]) / std::hypot(d[0], d[1], d[2]);
}

TEST_F(AddCircle, TangentLinesInATiltedPlaneGiveACircleTouchingEachInThatPlane) {
  // Lines in the plane through the x axis rising by one in two along y.
  struct Line3 {
    double a[3], b[3];
  };
  const Line3 lines[3] = {
      {{20, 20, 10}, {120, 20, 10}}, {{20, 20, 10}, {20, 120, 60}}, {{20, 120, 60}, {120, 20, 10}}};
  struct Case {
    const char* name;
    int method, count;
    const char* radius;
  } cases[] = {{"two lines and a radius", 9, 2, "15"}, {"three lines", 10, 3, nullptr}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    for (int i = 0; i < c.count; ++i)
      line(lines[i].a[0], lines[i].a[1], lines[i].a[2], lines[i].b[0], lines[i].b[1],
           lines[i].b[2]);
    // Clicks carry only x and y, so each picks a sloping line where it appears in plan; (20, 70),
    // for example, meets the second line at height 35.
    click(70, 20);
    click(20, 70);
    if (c.count == 3) click(70, 70);
    if (c.radius != nullptr) type(c.radius);
    click(40, 40);  // the side, seen from above
    rightClick();
    runMethod(c.method);
    const auto got = circles();
    ASSERT_EQ(got.size(), 1u) << c.name;
    const double centre[3] = {got[0].cx, got[0].cy, got[0].cz};
    if (c.radius != nullptr) { EXPECT_NEAR(got[0].r, 15, 1e-6) << c.name; }
    for (int i = 0; i < c.count; ++i)
      EXPECT_NEAR(distanceFromLine(centre, lines[i].a, lines[i].b), got[0].r, 1e-6)
          << c.name << " line " << i;
    // In the lines' plane: z - 10 = (y - 20) / 2.
    EXPECT_NEAR(centre[2] - 10, (centre[1] - 20) / 2, 1e-6) << c.name;
    int status = 0;
    // The circle's plane has to be set before Apply_Transform_1, which then gives z = 0 for points
    // in it. The third line is checked even when only two were drawn, because its start is the
    // second line's end.
    Set_Circle_Plane(1, status);
    for (const Line3& l : lines) {
      double x = l.a[0], y = l.a[1], z = l.a[2];
      Apply_Transform_1(x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-6) << c.name << ": the stored plane is the lines' plane";
    }
  }
}

TEST_F(AddCircleMethods, ThreeEntitiesTouchCirclesPointsAndLines) {
  std::vector<Method_Case> cases = {
      {"two points and a line",
       17,
       [] { line(20, 20, 0, 220, 20, 0); },
       [this] {
         // The points are level, so the centre is at x = 70. Equal distance to them and to y = 20
         // gives (y - 20)^2 = 20^2 + (y - 40)^2, hence y = 40 and radius 20.
         click(50, 40);
         click(90, 40);
         click(150, 20);  // the line
         click(70, 45);   // the side
         rightClick();
       },
       {{70, 40, 0, 20}}},
      {"two points on both sides of a line",
       17,
       [] { line(20, 20, 0, 220, 20, 0); },
       [this] {
         // One point is above the line and the other below. A circle touching the line stays on
         // one side of it, so none passes through both.
         click(50, 40);
         click(90, 5);
         click(150, 20);
         click(70, 30);
         rightClick();  // the first point again
       },
       {},
       90},
      {"two concentric circles and a line across them",
       12,
       [] {
         const int centre = yv::test::makePoint(100, 60);
         yv::test::makeCircle(centre, yv::test::makePoint(110, 60));
         yv::test::makeCircle(centre, yv::test::makePoint(130, 60));
         line(20, 50, 0, 220, 50, 0);
       },
       [this] {
         // The gap between the circles is 20 wide, so a circle touching both has radius 10 and its
         // centre 20 from theirs. Touching y = 50 as well puts it at (120, 60) or (80, 60), and
         // the side click chooses the first.
         click(110, 60);  // the small circle
         click(70, 60);   // the large one
         click(30, 50);   // the line
         click(121, 61);
         rightClick();
       },
       {{100, 60, 0, 10}, {100, 60, 0, 30}, {120, 60, 0, 10}}},
  };
  for (const Method_Case& c : cases) runCase(c);
}

TEST_F(AddCircle, EveryThreeEntityMethodTouchesWhatWasGiven) {
  // Circles about (60, 60) radius 10, (130, 70) radius 15, (90, 95)
  // radius 8; points (40, 90) and (150, 95); a line along y = 20.
  struct Entity {
    // The kind decides how the entity is clicked and measured. Points and lines keep r = 0, and
    // for a line only y matters.
    char kind;  // 'c' circle, 'p' point, 'l' line
    double x, y, r;
  };
  const Entity c1{'c', 60, 60, 10}, c2{'c', 130, 70, 15}, c3{'c', 90, 95, 8};
  const Entity p1{'p', 40, 90, 0}, p2{'p', 150, 95, 0}, l{'l', 0, 20, 0};
  struct Case {
    int method;
    std::vector<Entity> given;  // in the order asked
  } cases[] = {{12, {c1, c2, l}},  {13, {c1, c2, c3}}, {15, {p1, p2, c3}},
               {16, {c1, c2, p1}}, {17, {p1, p2, l}},  {18, {p1, c3, l}}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    for (const Entity& e : {c1, c2, c3})
      yv::test::makeCircle(yv::test::makePoint(e.x, e.y), yv::test::makePoint(e.x + e.r, e.y));
    line(20, 20, 0, 220, 20, 0);
    for (const Entity& e : c.given) {
      if (e.kind == 'c')
        click(e.x + e.r, e.y);
      else if (e.kind == 'p')
        click(e.x, e.y);
      else
        click(100, 20);
    }
    click(95, 80);  // the side
    rightClick();
    runMethod(c.method);
    const auto got = circles();
    // The three given circles are drawn in every case, whether or not the method uses them, so the
    // new circle is the fourth and last.
    ASSERT_EQ(got.size(), 4u) << c.method;
    const Stored_Circle& k = got.back();
    for (const Entity& e : c.given) {
      const double d = e.kind == 'l' ? std::abs(k.cy - 20) : std::hypot(k.cx - e.x, k.cy - e.y);
      // Circles touch when their centres are r1 + r2 apart from outside, or |r1 - r2| from inside;
      // the smaller miss accepts either. With e.r = 0 both reduce to |d - k.r|, so the same test
      // serves points and lines.
      const double gap = std::min(std::abs(d - (k.r + e.r)), std::abs(d - std::abs(k.r - e.r)));
      EXPECT_NEAR(gap, 0, 1e-6) << c.method << " " << e.kind << " " << e.x;
    }
  }
}

TEST_F(AddCircle, ACancelledFirstInputEndsTheCommand) {
  for (int method = 1; method <= 18; ++method) {
    yv::test::clearDrawingState();
    if (method == 1) {
      // Method 1 begins with the typed radius, so it is cancelled by a typed answer; the other
      // methods begin with a pick and take a right click.
      type("!");
    } else {
      rightClick();
    }
    runMethod(method);
    EXPECT_TRUE(circles().empty()) << method;
  }
}

TEST_F(AddCircle, EachCircleIsOneUndoStep) {
  type("15");
  click(50, 50);
  click(100, 60);
  rightClick();
  runMethod(1);
  ASSERT_EQ(circles().size(), 2u);
  // One step back must remove only the second circle, although both came from a single run of the
  // command.
  Undo_Steps(1);
  ASSERT_EQ(circles().size(), 1u);
  EXPECT_NEAR(circles()[0].cx, 50, 1e-9);
}

TEST_F(AddCircle, ThreePointsInATiltedPlaneLieOnTheStoredCircle) {
  struct Case {
    const char* name;
    double p[3][3];
  } cases[] = {
      {"tilted about x", {{40, 50, 0}, {60, 70, 20}, {80, 50, 0}}},
      {"tilted both ways", {{40, 50, 10}, {60, 80, 30}, {90, 40, -5}}},
      {"raised level", {{40, 50, 12}, {60, 70, 12}, {80, 50, 12}}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    // The middle button takes the existing point nearest the pointer.
    for (const auto& p : c.p) {
      // The point must exist before the click, since the pointer gives only x and y and the height
      // comes from the point that is found.
      yv::test::makePoint(p[0], p[1], p[2]);
      middleClick(p[0], p[1]);
    }
    rightClick();
    runMethod(4);
    const auto got = circles();
    ASSERT_EQ(got.size(), 1u) << c.name;
    const Stored_Circle& k = got[0];
    int status = 0;
    Set_Circle_Plane(Drawing_Counts.highest(yv::kCircleClass), status);
    for (const auto& p : c.p) {
      // Equal distance from the centre alone would only place the point on a sphere; together with
      // z = 0 in the circle's plane below, it places it on the circle.
      EXPECT_NEAR(std::hypot(p[0] - k.cx, p[1] - k.cy, p[2] - k.cz), k.r, 1e-6) << c.name;
      double x = p[0], y = p[1], z = p[2];
      Apply_Transform_1(x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-6) << c.name << ": in the circle's plane";
    }
  }
}

TEST_F(AddCircle, CentreAndRadiusOnTiltedLocalAxesLiesInTheirPlane) {
  // The axes must be tilted before the command runs, because the clicks give no height and the
  // circle is to take its plane from them.
  Set_Local_Axes(0, 0, 10, 0, 45, 0, nullptr, yv::kAxesFromAngles);
  type("15");
  click(50, 50);
  rightClick();
  runMethod(1);
  ASSERT_EQ(circles().size(), 1u);
  EXPECT_NEAR(circles()[0].r, 15, 1e-6);
  Load_Circle(1);
  EXPECT_NE(Current.circle.rec.dbl(yv::circle::kAngles + 2), 0.0) << "the tilt is recorded";
  int status = 0;
  Set_Circle_Plane(1, status);
  double ratio, cx, cy, cz, sx, sy, sz, r;
  Get_Circle_Ends_Xyz(1, ratio, cx, cy, cz, sx, sy, sz, r);
  Apply_Transform_1(sx, sy, sz);
  EXPECT_NEAR(sz, 0.0, 1e-6);
  yv::resetLocalAxes();
}

}  // namespace
