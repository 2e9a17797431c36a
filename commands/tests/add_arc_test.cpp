// Circle > Add Arc on a fresh drawing, one row per case: the user's clicks
// and answers, the stored arc's centre, radius, start and end, and the
// anticlockwise sweep from its start to its end in its own plane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "commands/circle_commands.h"
#include "database/circle_plane.h"
#include "commands/tests/line_input_fixture.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;

// Radians in one degree; dividing by it turns a sweep into degrees.
constexpr double kDegree = 3.141592653589793 / 180.0;

struct Point {
  double x = 0, y = 0, z = 0;
};

// Serves both for what a case expects and for what arcs() reads back, so the two compare field by
// field.
struct Stored_Arc {
  Point centre, start, end;
  double radius = 0, sweep = 0;  // sweep in degrees, anticlockwise in its plane
};

class AddArc : public LineInput {
 public:
  // The rows of a table give their clicks through the fixture.
  using LineInput::click;
  using LineInput::rightClick;

 protected:
  // The arc command of the Circle menu with the method preset, as the menu
  // calls it.
  static void runMethod(int method) {
    // The command runs to its end inside this call, so clicks, typed values and yes or no answers
    // have to be queued before it.
    yvSetMenuOption(method, 1);
    int item = yv::circle_group::kAddArcs, mode = 1;
    Circle_Command_Group(item, mode);
  }
  static Point pointAt(int n) {
    Point p;
    Get_Point_Xyz(n, p.x, p.y, p.z);
    return p;
  }
  // Reads the arcs back from the drawing in the order of their numbers, so the expected lists must
  // follow the order of creation.
  static std::vector<Stored_Arc> arcs() {
    std::vector<Stored_Arc> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      // A copy, so that the calls below cannot change the words still to be read from it.
      const Circle_Record r = Current.circle.rec;
      // Numbers without a centre hold no arc and are passed over; this is how an undone arc drops
      // out of the count.
      if (r.w[yv::circle::kCentre] <= 0) continue;
      Stored_Arc a;
      double ratio = 0;
      Get_Circle_Ends_Xyz(n, ratio, a.centre.x, a.centre.y, a.centre.z, a.start.x, a.start.y,
                          a.start.z, a.radius);
      // The end is read from its own stored point and not worked out from the radius, so an end
      // kept off the circle shows up as such.
      a.end = pointAt(r.w[yv::circle::kEnd]);
      int status = 0;
      Set_Circle_Plane(n, status);
      // The sweep is measured on copies turned into the arc's own plane, where anticlockwise has a
      // meaning for tilted arcs too. The fields of a keep the drawing's coordinates.
      Point c = a.centre, s = a.start, e = a.end;
      Apply_Transform_1(c.x, c.y, c.z);
      Apply_Transform_1(s.x, s.y, s.z);
      Apply_Transform_1(e.x, e.y, e.z);
      Sweep_Angle(s.x, s.y, e.x, e.y, c.x, c.y, a.sweep);
      a.sweep /= kDegree;
      out.push_back(a);
    }
    return out;
  }
  static void expectNear(const Point& got, const Point& want, const char* what, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << name << " " << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << name << " " << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << name << " " << what;
  }
  static double distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
  }
};

struct Arc_Case {
  const char* name;
  int method;
  // Queues the input of the case; it runs just before the command does.
  std::function<void(AddArc&)> input;
  std::vector<Stored_Arc> expected;
  // With 0 no message is checked.
  int message = 0;  // shown once on the way
};

class AddArcMethods : public AddArc {
 protected:
  // Several cases share one test, so the drawing, the text window and the message count are
  // cleared first; otherwise arcs and messages of the case before would be counted. A wrong number
  // of arcs leaves this function alone, and the remaining cases still run.
  void runCase(const Arc_Case& c) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    c.input(*this);
    runMethod(c.method);
    const auto got = arcs();
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Stored_Arc& w = c.expected[i];
      expectNear(got[i].centre, w.centre, "centre", c.name);
      expectNear(got[i].start, w.start, "start", c.name);
      expectNear(got[i].end, w.end, "end", c.name);
      EXPECT_NEAR(got[i].radius, w.radius, 1e-6) << c.name;
      EXPECT_NEAR(got[i].sweep, w.sweep, 1e-6) << c.name;
    }
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1) << c.name; }
  }
  // Three clicks in the drawing plane and the answer to the short-arc
  // question.
  static std::function<void(AddArc&)> threeClicks(const double (&p)[3][2], bool shortArc) {
    // The array is captured by value, so the function may be called after the argument is gone.
    return [p, shortArc](AddArc& t) {
      for (const auto& q : p) t.click(q[0], q[1]);
      shortArc ? yes() : no();
      // The command asks for another arc after each one; this right click answers that question
      // and ends it.
      t.rightClick();
    };
  }
};

constexpr double kOnCircle[3][2] = {{40, 50}, {60, 70}, {60, 30}};  // round (60, 50), 20

// Seen from the centre the three points lie at 180, 90 and 270 degrees. The short arc runs
// anticlockwise from 180 to 270 and leaves the middle point out; the long one is the other 270
// degrees, stored from the last point to the first so that it is anticlockwise too.
TEST_F(AddArcMethods, ThreePointsRunFromTheFirstToTheLastTheWayAnswered) {
  const Arc_Case cases[] = {
      {"short arc: anticlockwise from the first point",
       3,
       threeClicks(kOnCircle, true),
       {{{60, 50, 0}, {40, 50, 0}, {60, 30, 0}, 20, 90}}},
      {"long arc: stored with its ends exchanged",
       3,
       threeClicks(kOnCircle, false),
       {{{60, 50, 0}, {60, 30, 0}, {40, 50, 0}, 20, 270}}},
      {"two arcs, one undo step each",
       3,
       [](AddArc& t) {
         for (const auto& q : kOnCircle) t.click(q[0], q[1]);
         yes();
         for (const auto& q : kOnCircle) t.click(q[0] + 100, q[1]);
         yes();
         t.rightClick();
       },
       {{{60, 50, 0}, {40, 50, 0}, {60, 30, 0}, 20, 90},
        {{160, 50, 0}, {140, 50, 0}, {160, 30, 0}, 20, 90}}},
      {"points in a row: no plane, asked again",
       3,
       [](AddArc& t) {
         // All three points have y = 50, so they fix no plane. Nothing is stored, and the right
         // click cancels the first point of the next round.
         t.click(40, 50);
         t.click(60, 50);
         t.click(80, 50);
         t.rightClick();
       },
       {},
       760},
      {"cancelled first point ends the command", 3, [](AddArc& t) { t.rightClick(); }, {}},
  };
  for (const Arc_Case& c : cases) runCase(c);
}

// Two lines meeting at the origin along x and y, and the points the
// tangent methods start from.
void cornerLines(AddArc&) {
  yv::test::makeLine(yv::test::makePoint(0, 0), yv::test::makePoint(100, 0));
  yv::test::makeLine(yv::test::makePoint(0, 0), yv::test::makePoint(0, 100));
}

TEST_F(AddArcMethods, EachMethodStoresItsArcAnticlockwise) {
  const Arc_Case cases[] = {
      {"centre and angle",
       1,
       [](AddArc& t) {
         // The second click sets both the radius, 20, and the direction from which the typed angle
         // is counted.
         t.click(50, 50), t.click(70, 50);
         type("90");
         t.rightClick();
       },
       {{{50, 50, 0}, {70, 50, 0}, {50, 70, 0}, 20, 90}}},
      {"centre and a negative angle: ends exchanged",
       1,
       [](AddArc& t) {
         // Turning -90 degrees from (70, 50) ends at (50, 30). The stored arc starts there
         // instead, so that its sweep is +90.
         t.click(50, 50), t.click(70, 50);
         type("-90");
         t.rightClick();
       },
       {{{50, 50, 0}, {50, 30, 0}, {70, 50, 0}, 20, 90}}},
      {"centre and angle 0 defines nothing",
       1,
       [](AddArc& t) {
         t.click(50, 50), t.click(70, 50);
         type("0");
       },
       {}},
      {"two points and a radius 0.5 % over half the chord: a half circle",
       2,
       [](AddArc& t) {
         // The chord is 40 long, so its half is 20. The typed 20.1 is close enough to be taken as
         // 20, which puts the centre in the middle of the chord.
         t.click(40, 50), t.click(80, 50), t.click(60, 80);
         type("20.1");
         yes();
         t.rightClick();
       },
       {{{60, 50, 0}, {40, 50, 0}, {80, 50, 0}, 20, 180}}},
      {"two points and a radius 2 % under: 87, the side point again",
       2,
       [](AddArc& t) {
         // 19.6 cannot span a chord of 40, so message 87 appears and both the side point and the
         // radius are asked again. With 25 the centre is sqrt(625 - 400) = 15 above the chord, and
         // the sweep is 2 asin(20 / 25) = 106.26 degrees.
         t.click(40, 50), t.click(80, 50), t.click(60, 80);
         type("19.6");
         t.click(60, 80);
         type("25");
         yes();
         t.rightClick();
       },
       {{{60, 65, 0}, {40, 50, 0}, {80, 50, 0}, 25, 106.2602047}},
       87},
      {"two points and a radius, the long way",
       2,
       [](AddArc& t) {
         // The same circle with the other answer: 360 - 106.26 = 253.74 degrees, with the ends
         // exchanged.
         t.click(40, 50), t.click(80, 50), t.click(60, 80);
         type("25");
         no();
         t.rightClick();
       },
       {{{60, 65, 0}, {80, 50, 0}, {40, 50, 0}, 25, 253.7397953}}},
      {"centre, tangent line and angle",
       4,
       [](AddArc& t) {
         cornerLines(t);
         // The second click picks the line along x. The foot of the centre on it, (50, 0), becomes
         // the start and gives the radius 30.
         t.click(50, 30), t.click(70, 0);
         type("90");
         t.rightClick();
       },
       {{{50, 30, 0}, {50, 0, 0}, {80, 30, 0}, 30, 90}}},
      {"tangent point and end point",
       5,
       [](AddArc& t) {
         cornerLines(t);
         yv::test::makePoint(50, 0), yv::test::makePoint(80, 30);
         // The centre lies above (50, 0) at a height h equally far from both points: 30^2 + (30 -
         // h)^2 = h^2 gives h = 30.
         t.click(50, 0), t.click(70, 0), t.click(80, 30);
         yes();
         t.rightClick();
       },
       {{{50, 30, 0}, {50, 0, 0}, {80, 30, 0}, 30, 90}}},
      {"tangent point off the line: 174, asked again",
       5,
       [](AddArc& t) {
         cornerLines(t);
         yv::test::makePoint(50, 5), yv::test::makePoint(50, 0), yv::test::makePoint(80, 30);
         // (50, 5) lies 5 off the picked line. The refusal comes right after the line is picked,
         // so the next click is a tangent point again and not an end point.
         t.click(50, 5), t.click(70, 0);
         t.click(50, 0), t.click(70, 0), t.click(80, 30);
         yes();
         t.rightClick();
       },
       {{{50, 30, 0}, {50, 0, 0}, {80, 30, 0}, 30, 90}},
       174},
      {"tangent point, radius and angle",
       6,
       [](AddArc& t) {
         cornerLines(t);
         yv::test::makePoint(50, 0);
         // The third click only tells on which side of the line the centre goes; its distance of
         // 40 has no effect on the typed radius of 30.
         t.click(50, 0), t.click(70, 0), t.click(50, 40);
         type("30"), type("90");
         t.rightClick();
       },
       {{{50, 30, 0}, {50, 0, 0}, {80, 30, 0}, 30, 90}}},
      {"two tangent lines and a tangent point",
       7,
       [](AddArc& t) {
         cornerLines(t);
         yv::test::makePoint(30, 0);
         // The tangent point is 30 from the corner, so the circle in the angle of (40, 40) has
         // radius 30 and touches the other line at (0, 30).
         t.click(30, 0), t.click(60, 0), t.click(0, 60), t.click(40, 40);
         yes();
         t.rightClick();
       },
       {{{30, 30, 0}, {0, 30, 0}, {30, 0, 0}, 30, 90}}},
      {"two tangent lines and a radius",
       8,
       [](AddArc& t) {
         cornerLines(t);
         // Here the radius is typed before the side point is clicked, unlike in method 2.
         t.click(60, 0), t.click(0, 60);
         type("20");
         t.click(40, 40);
         yes();
         t.rightClick();
       },
       {{{20, 20, 0}, {0, 20, 0}, {20, 0, 0}, 20, 90}}},
      {"half circle through the side point above",
       9,
       [](AddArc& t) {
         // The side point chooses the half. Above the chord, anticlockwise means from the right
         // end to the left one, so the clicked ends are exchanged; in the next case, below the
         // chord, they stay as clicked.
         t.click(40, 50), t.click(80, 50), t.click(60, 80);
         t.rightClick();
       },
       {{{60, 50, 0}, {80, 50, 0}, {40, 50, 0}, 20, 180}}},
      {"half circle through the side point below",
       9,
       [](AddArc& t) {
         t.click(40, 50), t.click(80, 50), t.click(60, 20);
         t.rightClick();
       },
       {{{60, 50, 0}, {40, 50, 0}, {80, 50, 0}, 20, 180}}},
      {"two points and centre",
       10,
       [](AddArc& t) {
         t.click(70, 50), t.click(50, 70), t.click(50, 50);
         yes();
         t.rightClick();
       },
       {{{50, 50, 0}, {70, 50, 0}, {50, 70, 0}, 20, 90}}},
      {"two points and centre, the end moved onto the circle",
       10,
       [](AddArc& t) {
         t.click(70, 50), t.click(50, 80), t.click(50, 50);
         // The end was clicked 30 from the centre while the radius is 20. The first yes moves it
         // to (50, 70), the second chooses the short arc.
         yes(), yes();
         t.rightClick();
       },
       {{{50, 50, 0}, {70, 50, 0}, {50, 70, 0}, 20, 90}}},
  };
  for (const Arc_Case& c : cases) runCase(c);
}

TEST_F(AddArc, TwoPointsAndCentreKeepAnEndOffTheCircleWhenAskedTo) {
  click(70, 50), click(50, 80), click(50, 50);
  // The first answer keeps the end where it was clicked, the second takes the short arc. The sweep
  // is still 90 degrees because it depends on the end's direction from the centre and not on its
  // distance.
  no(), yes();
  rightClick();
  runMethod(10);
  const auto got = arcs();
  ASSERT_EQ(got.size(), 1u);
  expectNear(got[0].end, {50, 80, 0}, "end", "kept");
  EXPECT_NEAR(distance(got[0].end, got[0].centre), 30, 1e-9) << "a different end radius";
  EXPECT_NEAR(got[0].sweep, 90, 1e-6);
}

TEST_F(AddArc, EachArcIsOneUndoStep) {
  for (const auto& q : kOnCircle) click(q[0], q[1]);
  yes();
  for (const auto& q : kOnCircle) click(q[0] + 100, q[1]);
  yes();
  rightClick();
  runMethod(3);
  ASSERT_EQ(arcs().size(), 2u);
  // One step must take away the whole second arc and leave the first, recognised by its centre at
  // x = 60.
  Undo_Steps(1);
  ASSERT_EQ(arcs().size(), 1u);
  EXPECT_NEAR(arcs()[0].centre.x, 60, 1e-9);
}

// No centres or radii are listed here. Each arc is checked by what must hold for it: equal
// distances to the three points, ends on the first and last one, a sweep that fits the answer, and
// a plane through all three.
TEST_F(AddArc, ThreePointsInATiltedPlaneEndOnTheFirstAndLastPoint) {
  struct Case {
    const char* name;
    Point p[3];
    bool shortArc;
  } cases[] = {
      {"tilted about x, short", {{40, 50, 0}, {60, 70, 20}, {80, 50, 0}}, true},
      {"tilted both ways, short", {{40, 50, 10}, {60, 80, 30}, {90, 40, -5}}, true},
      {"tilted both ways, long", {{40, 50, 10}, {60, 80, 30}, {90, 40, -5}}, false},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    // The middle button takes the existing point nearest the pointer.
    for (const Point& p : c.p) {
      yv::test::makePoint(p.x, p.y, p.z);
      middleClick(p.x, p.y);
    }
    c.shortArc ? yes() : no();
    rightClick();
    runMethod(3);
    const auto got = arcs();
    ASSERT_EQ(got.size(), 1u) << c.name;
    const Stored_Arc& a = got[0];
    for (const Point& p : c.p) EXPECT_NEAR(distance(p, a.centre), a.radius, 1e-6) << c.name;
    // Which way is anticlockwise depends on the side from which the stored plane is seen, so
    // either order of the ends is accepted, provided both ends agree with it.
    const bool asGiven = distance(a.start, c.p[0]) < 1e-6;
    expectNear(a.start, asGiven ? c.p[0] : c.p[2], "start", c.name);
    expectNear(a.end, asGiven ? c.p[2] : c.p[0], "end", c.name);
    EXPECT_EQ(a.sweep <= 180.0, c.shortArc) << c.name << " sweep " << a.sweep;
    int status = 0;
    // The drawing was cleared for this case, so the highest number is the arc just made. In its
    // own plane the three points must have height 0.
    Set_Circle_Plane(Drawing_Counts.highest(yv::kCircleClass), status);
    for (const Point& p : c.p) {
      double x = p.x, y = p.y, z = p.z;
      Apply_Transform_1(x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-6) << c.name << ": in the arc's plane";
    }
  }
}

}  // namespace

namespace {

using constructiontest::LineInput;

// Circle > Add Ellipse: each stored ellipse's centre, start (the end of its
// major axis) and ratio word.
class AddEllipse : public LineInput {
 public:
  using LineInput::click;

 protected:
  struct Ellipse {
    double cx, cy, sx, sy;
    // The ratio of minor to major axis as a whole number of ten-thousandths: 0.25 is stored as
    // 2500.
    int ratioWord;
  };
  static void run() {
    int item = yv::circle_group::kEllipse, mode = 1;
    Circle_Command_Group(item, mode);
  }
  static std::vector<Ellipse> ellipses() {
    std::vector<Ellipse> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      const Circle_Record r = Current.circle.rec;
      if (r.w[yv::circle::kCentre] <= 0) continue;
      double ratio, cx, cy, cz, sx, sy, sz, radius;
      Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, radius);
      // Checked for each ellipse read back, so the tests below need not repeat it.
      EXPECT_EQ(r.w[yv::circle::kAxisPoint], r.w[yv::circle::kStart]) << "the axis point";
      EXPECT_EQ(r.w[yv::circle::kEnd], r.w[yv::circle::kStart]) << "a full ellipse";
      out.push_back({cx, cy, sx, sy, r.w[yv::circle::kRatio]});
    }
    return out;
  }
  static void choose(int method) { yv::test::answerDialogBox(method); }
  // The method dialog returns after each ellipse; this answer closes it and has to be queued last.
  static void noMoreEllipses() { yv::test::answerDialogBox(kDlgOkId); }
};

TEST_F(AddEllipse, TheRatioIsTypedOrComesFromAPointOnTheMinorAxis) {
  struct Case {
    const char* name;
    void (*input)(AddEllipse&);
    Ellipse expected;
    int message;
  } cases[] = {
      {"centre, axis end and a typed ratio",
       [](AddEllipse& t) {
         choose(1);
         t.click(50, 50), t.click(90, 50);
         type("0.25");
       },
       {50, 50, 90, 50, 2500},
       0},
      {"the two ends of the major axis",
       [](AddEllipse& t) {
         // The centre is the middle of the two clicks and the first click becomes the start.
         choose(2);
         t.click(10, 50), t.click(90, 50);
         type("0.5");
       },
       {50, 50, 10, 50, 5000},
       0},
      {"a minor axis twice the axis given: exchanged, the point becomes the start",
       [](AddEllipse& t) {
         // Cancelling the ratio prompt leads to the question for a point on the minor axis. That
         // point is 40 from the centre and the axis end 20, so it takes over as the major axis end
         // and the ratio is 20 / 40, stored as 5000.
         yv::test::makePoint(50, 90);
         choose(1);
         t.click(50, 50), t.click(70, 50);
         cancelPrompt();
         t.click(50, 90);
       },
       {50, 50, 50, 90, 5000},
       140},
      {"a minor-axis point not at right angles: 168, asked again",
       [](AddEllipse& t) {
         // From the centre (70, 70) lies at 45 degrees to the axis and is refused. (50, 60) is at
         // right angles and 10 away, which against 40 gives 2500.
         yv::test::makePoint(70, 70), yv::test::makePoint(50, 60);
         choose(1);
         t.click(50, 50), t.click(90, 50);
         cancelPrompt();
         t.click(70, 70), t.click(50, 60);
       },
       {50, 50, 90, 50, 2500},
       168},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    c.input(*this);
    noMoreEllipses();
    run();
    const auto got = ellipses();
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_NEAR(got[0].cx, c.expected.cx, 1e-9) << c.name;
    EXPECT_NEAR(got[0].cy, c.expected.cy, 1e-9) << c.name;
    EXPECT_NEAR(got[0].sx, c.expected.sx, 1e-9) << c.name;
    EXPECT_NEAR(got[0].sy, c.expected.sy, 1e-9) << c.name;
    EXPECT_EQ(got[0].ratioWord, c.expected.ratioWord) << c.name;
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1) << c.name; }
  }
}

TEST_F(AddEllipse, AnAxisEndOffTheCentresPlaneIsRefusedAndEachEllipseIsOneUndoStep) {
  Mark_Drawing_3D();
  yv::test::makePoint(90, 50, 5);
  choose(1);
  click(50, 50), middleClick(90, 50);  // the axis end 5 above the centre
  choose(1);
  // The refused try used up its choice of method, so the method is chosen again before each of the
  // two ellipses that follow.
  click(50, 50), click(90, 50);
  type("0.5");
  choose(1);
  click(20, 20), click(40, 20);
  type("0.5");
  noMoreEllipses();
  run();
  EXPECT_GE(timesShown(346), 1);
  ASSERT_EQ(ellipses().size(), 2u);
  // Takes back the ellipse at (20, 20), the last one made, and leaves the one at (50, 50).
  Undo_Steps(1);
  ASSERT_EQ(ellipses().size(), 1u);
  EXPECT_NEAR(ellipses()[0].cx, 50, 1e-9);
}

}  // namespace

namespace {

// The plane z - 10 = (y - 20) / 2, tilted about the x axis.
struct Tilted {
  double x, y, z;
};
// Lifts a plan position onto the plane: (60, 80) gets z = 10 + 60 / 2 = 40.
constexpr Tilted onTilt(double x, double y) { return {x, y, 10 + (y - 20) / 2}; }

class AddArcTilted : public AddArc {
 public:
  // Hides the pointAt of AddArc that takes a number; arcs() still uses that one, since it belongs
  // to the base class.
  void pointAt(double x, double y) {
    const Tilted p = onTilt(x, y);
    yv::test::makePoint(p.x, p.y, p.z);
  }
  void lineAt(double x1, double y1, double x2, double y2) {
    const Tilted a = onTilt(x1, y1), b = onTilt(x2, y2);
    line(a.x, a.y, a.z, b.x, b.y, b.z);
  }
  void existing(double x, double y) { middleClick(x, y); }
};

// Clicks are given in plan while true lengths in the plane are longer along y, so no coordinates
// are listed as expected. The checks are the ones that hold for any arc in this plane.
TEST_F(AddArcTilted, EveryMethodStoresItsArcInTheTiltedPlane) {
  struct Case {
    const char* name;
    int method;
    void (*input)(AddArcTilted&);
    // Set to false for the one case that keeps its end off the circle on purpose.
    bool endOnCircle = true;
  } cases[] = {
      {"centre and angle, the plane from a third point", 1,
       [](AddArcTilted& t) {
         t.pointAt(50, 50), t.pointAt(70, 50), t.pointAt(60, 80);
         // Centre and start alone leave the plane open; the third point fixes it.
         t.existing(50, 50), t.existing(70, 50), t.existing(60, 80);
         type("90");
       }},
      {"two points and a radius", 2,
       [](AddArcTilted& t) {
         t.pointAt(40, 50), t.pointAt(80, 50), t.pointAt(60, 80);
         t.existing(40, 50), t.existing(80, 50), t.existing(60, 80);
         type("30");
         yes();
       }},
      {"centre, tangent line and angle", 4,
       [](AddArcTilted& t) {
         t.lineAt(20, 20, 120, 20), t.pointAt(50, 50);
         t.existing(50, 50), t.click(70, 20);
         type("90");
       }},
      {"tangent point and end point", 5,
       [](AddArcTilted& t) {
         t.lineAt(20, 20, 120, 20), t.pointAt(50, 20), t.pointAt(80, 50);
         t.click(50, 20), t.click(70, 20), t.click(80, 50);
         yes();
       }},
      {"tangent point, radius and angle", 6,
       [](AddArcTilted& t) {
         t.lineAt(20, 20, 120, 20), t.pointAt(50, 20), t.pointAt(50, 60);
         t.click(50, 20), t.click(70, 20), t.existing(50, 60);
         type("30"), type("90");
       }},
      {"two tangent lines and a tangent point", 7,
       [](AddArcTilted& t) {
         // Both lines leave (20, 20). The first keeps z = 10 and the second climbs from 10 to 55,
         // so they still meet at right angles within the plane.
         t.lineAt(20, 20, 120, 20), t.lineAt(20, 20, 20, 110), t.pointAt(50, 20);
         t.click(50, 20), t.click(70, 20), t.click(20, 70), t.click(50, 50);
         yes();
       }},
      {"two tangent lines and a radius", 8,
       [](AddArcTilted& t) {
         t.lineAt(20, 20, 120, 20), t.lineAt(20, 20, 20, 110);
         t.click(70, 20), t.click(20, 70);
         type("15");
         t.click(50, 50);
         yes();
       }},
      {"half circle", 9,
       [](AddArcTilted& t) {
         t.pointAt(40, 50), t.pointAt(80, 50), t.pointAt(60, 80);
         t.existing(40, 50), t.existing(80, 50), t.existing(60, 80);
       }},
      {"two points and centre, the end kept off the circle", 10,
       [](AddArcTilted& t) {
         t.pointAt(70, 50), t.pointAt(50, 80), t.pointAt(50, 50);
         t.existing(70, 50), t.existing(50, 80), t.existing(50, 50);
         // The end is sqrt(30^2 + 15^2) = 33.5 from the centre in space, against a radius of 20.
         // The first answer keeps it there.
         no(), yes();
       },
       false},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    c.input(*this);
    // Ends the command for every case, which is why the inputs above have no right click of their
    // own.
    rightClick();
    runMethod(c.method);
    const auto got = arcs();
    ASSERT_EQ(got.size(), 1u) << c.name;
    const Stored_Arc& a = got[0];
    EXPECT_NEAR(distance(a.start, a.centre), a.radius, 1e-6) << c.name;
    if (c.endOnCircle) { EXPECT_NEAR(distance(a.end, a.centre), a.radius, 1e-6) << c.name; }
    // The arc's own plane is the tilted one: every point of it lies there.
    for (const Point& p : {a.centre, a.start, a.end})
      EXPECT_NEAR(p.z, onTilt(p.x, p.y).z, 1e-6) << c.name;
    Load_Circle(1);
    EXPECT_NE(Current.circle.rec.dbl(yv::circle::kAngles + 2), 0.0) << c.name << ": the tilt";
    int status = 0;
    Set_Circle_Plane(1, status);
    // A point of the plane well away from the arcs, at z = 50: a small error in the stored tilt
    // shows more clearly here than at the arc itself.
    const Tilted far = onTilt(100, 100);
    double x = far.x, y = far.y, z = far.z;
    Apply_Transform_1(x, y, z);
    EXPECT_NEAR(z, 0.0, 1e-6) << c.name << ": the stored plane";
  }
}

}  // namespace
