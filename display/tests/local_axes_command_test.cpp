// Set > Axes: local axes by three points with degenerate input, by origin
// and angles, the working plane after each change, the previous and world
// axes, store and delete, the permanent axes that move the whole drawing
// (undone by Undo), the blocking triple and codes 999 and -1, and the
// angles of three points for the program interpreter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/units.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/axes_from_points.h"
#include "display/local_axes_command.h"
#include "display/stored_views.h"
#include "display/tests/zoom_fixture.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"

namespace {

namespace la = yv::local_axes_command;

// Menu options of the command. run() sets one of them before it calls the command, which takes its
// preset from there and not from an argument.
constexpr int kByPoints = 1, kByAngles = 2, kRetrieve = 3, kStore = 4, kPermanent = 5, kDelete = 8;
// Rows of the list that retrieving shows. The first two are fixed, so slot n stands at row n + 2:
// slot 3 is chosen as kFirstSlotPosition + 2 = 5.
constexpr int kPreviousPosition = 1, kWorldPosition = 2, kFirstSlotPosition = 3;
// The last real of the axes triples. A value of 1 here makes the command refuse new definitions,
// while a value in the first real does not.
constexpr int kBlockedReal = yv::counts::kRealAxesTriples + yv::counts::kAxesTripleReals - 1;

struct P {
  double x, y, z;
};

// Input is queued before the command runs: point(), angles() and the dialog helpers script the
// answers, then run() lets the command use them up in that order. A test that ends with
// dialogStepsLeft() at 0 also proves that the command asked for neither more nor less than was
// scripted.
class LocalAxesCommand : public zoomtest::ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    yv::test::clearDialogScript();
    yv::resetLocalAxes();
    yv::clearStoredAxes();
    Drawing_Plane = Drawing_Plane_Record{};
    // Undo_Steps in the permanent axes test needs an open journal. It is opened after the base
    // set-up, in the test's own folder dir_, and TearDown closes its unit before the base class
    // cleans up.
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
  }
  void TearDown() override {
    Close_Unit(yv::journal::kUnit);
    yv::test::clearDialogScript();
    yv::resetLocalAxes();
    yv::clearStoredAxes();
    ZoomTest::TearDown();
  }
  // A point typed as the user types it: Space, then the coordinates.
  void point(const P& p) {
    // The typed Space goes to the window that has the focus, and an earlier dialog may have taken
    // it.
    pl::setFocus(window);
    pl::test::typeText(" ");
    drain();
    // std::to_string writes six decimals, so points must be exact to that many places or the 1e-9
    // comparisons fail. That is why the turned case types 10, 10 and not a unit vector of square
    // roots.
    yv::test::answerInDialog(std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                             std::to_string(p.z));
  }
  static void angles(double a1, double a2, double a3) {
    yv::test::typeInDialog(1, std::to_string(a1));
    yv::test::typeInDialog(2, std::to_string(a2));
    yv::test::typeInDialog(3, std::to_string(a3));
    yv::test::clickInDialog(kDlgOkId);
  }
  static int run(int preset, int code = 0) {
    yvSetMenuOption(preset, 1);
    // Starts at a value that is neither 0 nor 1, so a command that returns without setting its
    // result fails the comparison.
    int changed = 9;
    Local_Axes_Command(code, changed);
    return changed;
  }
  // Takes a copy because Local_To_World overwrites its arguments. With the local axes off the
  // point comes back as it was.
  static P localToWorld(P p) {
    Local_To_World(p.x, p.y, p.z);
    return p;
  }
  static void expectNear(const P& a, const P& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
    EXPECT_NEAR(a.z, b.z, 1e-9) << what;
  }
  // The working plane is the local XY plane: unit normal along local z.
  static void expectWorkingPlane(const P& normal, double constant, const std::string& what) {
    // The plane is kept as normal and constant with normal · point + constant = 0. For an origin
    // of (3, 0, 5) and a normal of (1, 0, 0) the constant is -3.
    expectNear({Drawing_Plane.plane[0], Drawing_Plane.plane[1], Drawing_Plane.plane[2]}, normal,
               what + ": normal");
    EXPECT_NEAR(Drawing_Plane.plane[3], constant, 1e-9) << what;
    EXPECT_EQ(Drawing_Plane.on, 1) << what;
    EXPECT_EQ(Drawing_Plane.level, 0.0) << what;
  }
  // Order matters: the origin, a point on the x axis, then a point that gives the side of the y
  // axis. All three are queued before the command starts.
  void byPoints(const P& o, const P& x, const P& p) {
    point(o);
    point(x);
    point(p);
    EXPECT_EQ(run(kByPoints), 1);
  }
  static P pointXyz(int n) {
    P p{};
    Get_Point_Xyz(n, p.x, p.y, p.z);
    return p;
  }
};

// The z axis is x cross y. In the upright case x is (0, 1, 0) and y is (0, 0, 1), which gives z =
// (1, 0, 0).
TEST_F(LocalAxesCommand, ThreePointsSetTheAxesAndTheWorkingPlane) {
  struct Case {
    const char* name;
    P origin, xPoint, planePoint;
    P xAxis, zAxis;
    double constant;
  } cases[] = {
      {"flat", {10, 20, 0}, {30, 20, 0}, {10, 50, 0}, {1, 0, 0}, {0, 0, 1}, 0},
      {"upright", {3, 0, 5}, {3, 10, 5}, {3, 0, 15}, {0, 1, 0}, {1, 0, 0}, -3},
      {"turned",
       {0, 0, 0},
       {10, 10, 0},
       {-10, 10, 0},
       {std::sqrt(0.5), std::sqrt(0.5), 0},
       {0, 0, 1},
       0},
  };
  for (const Case& c : cases) {
    // Each case starts without local axes, so the result of the case before cannot carry over.
    yv::resetLocalAxes();
    byPoints(c.origin, c.xPoint, c.planePoint);
    EXPECT_EQ(Local_Axes_State.on, 1) << c.name;
    expectNear(localToWorld({0, 0, 0}), c.origin, std::string(c.name) + ": origin");
    // Local (1, 0, 0) lands at the origin plus the x axis, so taking the origin off leaves the
    // bare direction: (3, 1, 5) - (3, 0, 5) = (0, 1, 0) when upright.
    const P x = localToWorld({1, 0, 0});
    expectNear({x.x - c.origin.x, x.y - c.origin.y, x.z - c.origin.z}, c.xAxis, c.name);
    expectWorkingPlane(c.zAxis, c.constant, c.name);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
  }
}

TEST_F(LocalAxesCommand, DegenerateThreePointsAreAskedAgain) {
  // The x-axis point on the origin (196), then a plane point in line with
  // the x axis (130): the three-point input starts again.
  point({5, 5, 0});
  // Refused as the x-axis point. The six points add up only if the origin is kept: origin, x
  // refused, x, plane point refused, x again, plane point. Had the origin been asked again, it
  // would not end at (5, 5, 0).
  point({5, 5, 0});
  point({15, 5, 0});
  point({25, 5, 0});
  point({15, 5, 0});
  point({5, 15, 0});
  EXPECT_EQ(run(kByPoints), 1);
  EXPECT_EQ(timesShown(196), 1);
  EXPECT_EQ(timesShown(130), 1);
  expectNear(localToWorld({0, 0, 0}), {5, 5, 0}, "origin");
  // The y axis points to the side of the last plane point (5, 15, 0), one unit up from the origin.
  expectNear(localToWorld({0, 1, 0}), {5, 6, 0}, "y axis");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LocalAxesCommand, ACancelledPointChangesNothing) {
  point({5, 5, 0});
  // "!" at the point prompt cancels it.
  pl::setFocus(window);
  pl::test::typeText("!");
  drain();
  EXPECT_EQ(run(kByPoints), 0);
  EXPECT_EQ(Local_Axes_State.on, 0);
}

TEST_F(LocalAxesCommand, OriginAndAnglesTurnTheAxes) {
  point({10, 0, 0});
  // The first angle turns about z: local x goes to world y while z stays, so the working plane
  // keeps its normal and constant.
  angles(90, 0, 0);
  EXPECT_EQ(run(kByAngles), 1) << "turned axes redraw";
  expectNear(localToWorld({0, 0, 0}), {10, 0, 0}, "origin");
  expectNear(localToWorld({1, 0, 0}), {10, 1, 0}, "x along world y");
  expectWorkingPlane({0, 0, 1}, 0, "plan");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LocalAxesCommand, PreviousAxesStepBackByTheDepthAndWorldAxesTurnThemOff) {
  // Depth 0: the previous axes change nothing.
  yv::test::chooseInDialog(kPreviousPosition);
  EXPECT_EQ(run(kRetrieve), 0);
  // The first axes have x along world y at height 0, the second are unturned at height 7.
  // Direction and plane constant therefore both tell which of the two is in force.
  byPoints({0, 0, 0}, {0, 10, 0}, {-10, 0, 0});
  byPoints({0, 0, 7}, {10, 0, 7}, {0, 10, 7});
  expectWorkingPlane({0, 0, 1}, -7, "second axes");
  yv::test::chooseInDialog(kPreviousPosition);
  EXPECT_EQ(run(kRetrieve), 1);
  expectNear(localToWorld({1, 0, 0}), {0, 1, 0}, "the first axes are back");
  expectWorkingPlane({0, 0, 1}, 0, "first axes");
  yv::test::chooseInDialog(kWorldPosition);
  EXPECT_EQ(run(kRetrieve), 1);
  EXPECT_EQ(Local_Axes_State.on, 0);
  expectNear(localToWorld({1, 2, 3}), {1, 2, 3}, "world axes");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LocalAxesCommand, StoreNamesTheSlotAndRetrieveBringsItBack) {
  // Without local axes on nothing is listed.
  EXPECT_EQ(run(kStore), 0);
  EXPECT_EQ(timesShown(862), 1);
  // Origin (4, 2, 0) with x along world y, so local (1, 0, 0) is world (4, 3, 0). The retrieve
  // below is checked against that.
  byPoints({4, 2, 0}, {4, 12, 0}, {-6, 2, 0});
  // An empty slot proposes "AXES" and its number in four columns.
  yv::test::chooseInDialog(3);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  run(kStore);
  EXPECT_EQ(std::string(yv::trimmedRight(Stored_Axes_Names.names[3].view())), "AXES   3");
  EXPECT_EQ(Stored_Axes_Names.highestSlot, 3);
  // The names are indexed by slot number but the axes from 0, so slot 3 is names[3] and
  // storedAxes[2]. The value is the x of the origin.
  EXPECT_EQ(Local_Axes_State.storedAxes[2][3], 4.0);
  // Going to the world axes first makes sure that the retrieve brings the axes back, and that they
  // were not simply still on.
  yv::test::chooseInDialog(kWorldPosition);
  run(kRetrieve);
  yv::test::chooseInDialog(kFirstSlotPosition + 2);
  EXPECT_EQ(run(kRetrieve), 1);
  expectNear(localToWorld({1, 0, 0}), {4, 3, 0}, "the stored axes");
  yv::test::chooseInDialog(3);
  run(kDelete);
  EXPECT_EQ(std::string(yv::trimmedRight(Stored_Axes_Names.names[3].view())), "");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LocalAxesCommand, PermanentAxesMoveTheWholeDrawingAsOneUndoStep) {
  const int a = yv::test::makePoint(10, 0), b = yv::test::makePoint(10, 5);
  yv::test::makeLine(a, b);
  // A mark in the first real, which does not block the command, to show that permanent axes clear
  // the triples.
  Drawing_Counts.setReal(yv::counts::kRealAxesTriples, 4.0);
  point({10, 0, 0});
  angles(90, 0, 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // keep the offset point
  EXPECT_EQ(run(kPermanent), 1);
  // Moved by minus the origin, then turned back by the axes' angle.
  expectNear(pointXyz(a), {0, 0, 0}, "origin point");
  // (10, 5) less the origin (10, 0) is (0, 5), and turning that back by 90 degrees gives (5, 0).
  expectNear(pointXyz(b), {5, 0, 0}, "on the local x axis");
  EXPECT_EQ(Drawing_Counts.real(yv::counts::kRealAxesTriples), 0.0) << "triples cleared";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // A single step must bring both points back, so the whole move has to be one entry in the
  // journal.
  Undo_Steps(1);
  expectNear(pointXyz(a), {10, 0, 0}, "undone");
  expectNear(pointXyz(b), {10, 5, 0}, "undone");
}

TEST_F(LocalAxesCommand, CodeMinusOneMovesToTheSecondCurrentPointWithoutAsking) {
  const int a = yv::test::makePoint(10, 10);
  // With this code the new origin is read from Current.further: (10, 10, 0) - (4, 6, 1) = (6, 4,
  // -1). Afterwards the same point is the current point.
  Current.further[0] = 4, Current.further[1] = 6, Current.further[2] = 1;
  int changed = 0;
  Local_Axes_Command(la::kPermanentUnasked, changed);
  EXPECT_EQ(changed, 1);
  expectNear(pointXyz(a), {6, 4, -1}, "moved, not turned");
  expectNear({Current.pointX, Current.pointY, Current.pointZ}, {4, 6, 1}, "offset point");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "nothing asked";
}

TEST_F(LocalAxesCommand, TheBlockingTripleStopsDefinitionsUntilCode999) {
  Drawing_Counts.setReal(kBlockedReal, 1.0);
  // No input is scripted here, because the refusal comes before the first question, with one
  // message for each preset.
  for (int preset : {kByPoints, kByAngles, kPermanent}) {
    EXPECT_EQ(run(preset), 0) << preset;
    EXPECT_EQ(Local_Axes_State.on, 0) << preset;
  }
  EXPECT_EQ(timesShown(1335), 3);
  int changed = 9;
  Local_Axes_Command(la::kClearCode, changed);
  EXPECT_EQ(changed, 0);
  for (int i = 0; i < yv::counts::kAxesTripleReals; ++i)
    EXPECT_EQ(Drawing_Counts.real(yv::counts::kRealAxesTriples + i), 0.0) << i;
  // A definition that goes through shows that the block is gone as well as the stored values.
  byPoints({1, 1, 0}, {2, 1, 0}, {1, 2, 0});
  EXPECT_EQ(Local_Axes_State.on, 1);
}

TEST_F(LocalAxesCommand, EveryPresetIsBuilt) {
  for (int preset = 1; preset <= la::kPresets; ++preset)
    EXPECT_TRUE(Local_Axes_Mode_Built(preset)) << preset;
  EXPECT_FALSE(Local_Axes_Mode_Built(0));
  EXPECT_FALSE(Local_Axes_Mode_Built(la::kPresets + 1));
}

// The angles of three points are the node, tilt and spin of their axes as
// a view matrix gives them: the world axes are 0, 90, 0.
TEST(AxesFromThreePoints, AnglesOfTheAxesAndDegeneratePointsFail) {
  struct Case {
    const char* name;
    double o[3], x[3], p[3];
    int status;
    double angles[3];
  } cases[] = {
      {"world axes", {0, 0, 0}, {5, 0, 0}, {0, 3, 0}, 0, {0, 90, 0}},
      {"moved", {1, 2, 3}, {9, 2, 3}, {1, 7, 3}, 0, {0, 90, 0}},
      {"turned a quarter", {1, 2, 3}, {1, 12, 3}, {-5, 2, 3}, 0, {90, 90, 0}},
      {"x point on the origin", {1, 1, 1}, {1, 1, 1}, {2, 1, 1}, 1, {7, 7, 7}},
      {"plane point on the origin", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1, {7, 7, 7}},
      {"in line", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, 1, {7, 7, 7}},
  };
  for (const Case& c : cases) {
    // On failure the angles must stay untouched, so the failing cases expect these same sevens
    // back.
    double angles[3] = {7, 7, 7};
    int status = 9;
    Axes_From_Three_Points(c.o, c.x, c.p, angles, status);
    EXPECT_EQ(status, c.status) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-9) << c.name << " " << i;
  }
}

}  // namespace
