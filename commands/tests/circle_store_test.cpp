// Storing circles and arcs from the construction area: the record words of
// a full circle, the exchanged ends of a clockwise arc, the refused record
// whose centre and start coincide, the sweep normalisation, and the working
// plane from three points and from two points and a third.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/circle_construction.h"
#include "commands/circle_group_state.h"
#include "commands/two_line_plane.h"
#include "database/circle_plane.h"
#include "commands/circle_storing.h"
#include "commands/construction_resets.h"
#include "commands/tests/line_input_fixture.h"
#include "commands/working_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

using constructiontest::LineInput;

// Each test puts coordinates into the shared construction record or passes them by reference, runs
// a store or plane routine, and reads the result back through the loaded circle record, the point
// table, the message count or the active transform. Because this state is global, loops over
// several cases clear whatever would carry over. Outputs are mostly seeded with a value the
// routine must overwrite, so a call that writes nothing also fails.
constexpr double kPi = 3.141592653589793;

class CircleStore : public LineInput {
 protected:
  // Loading overwrites the shared Current, so the record is returned by value and stays valid
  // after later loads.
  static Circle_Record record(int n) {
    Load_Circle(n);
    return Current.circle.rec;
  }
  // Fills the shared construction record directly. It also zeroes endPoint, so a test that
  // supplies its own end point must set it after this call.
  static void area(double cx, double cy, double cz, double sx, double sy, double sz,
                   double sweep = 0.0) {
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.centre[0] = cx, g.centre[1] = cy, g.centre[2] = cz;
    g.start[0] = sx, g.start[1] = sy, g.start[2] = sz;
    g.sweep = sweep;
    g.endPoint = 0;
  }
  static int circlesInUse() { return Drawing_Counts.inUse(yv::kCircleClass); }
  static void point(int n, double& x, double& y, double& z) { Get_Point_Xyz(n, x, y, z); }
};

TEST_F(CircleStore, AFullCircleNamesItsStartThreeTimesWithTheCircleRatioAndTheSides) {
  Circle_Group_State.segments = 40;
  area(50, 50, 0, 60, 50, 0);
  int circle = 0, reversed = 0;
  Store_Circle(yv::circle_store::kCircleRatio, circle, reversed, 1);
  ASSERT_GT(circle, 0);
  const Circle_Record r = record(circle);
  // The three words hold the same point number, not merely equal coordinates.
  EXPECT_EQ(r.w[yv::circle::kEnd], r.w[yv::circle::kStart]);
  EXPECT_EQ(r.w[yv::circle::kAxisPoint], r.w[yv::circle::kStart]);
  EXPECT_EQ(r.w[yv::circle::kRatio], 10000);
  EXPECT_EQ(r.w[yv::circle::kResolution], 40);
  EXPECT_EQ(r.w[yv::circle::kLayer] & (3 << 30), 0);
  // Each angle is a double spanning two record words, hence the step of 2.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.dbl(yv::circle::kAngles + 2 * i), 0.0);
  EXPECT_EQ(reversed, 0);
  double x, y, z;
  point(r.w[yv::circle::kCentre], x, y, z);
  EXPECT_EQ(x, 50);
  point(r.w[yv::circle::kStart], x, y, z);
  EXPECT_EQ(x, 60);
}

TEST_F(CircleStore, AClearedDrawingRecordsThirtyTwoSides) {
  // The 7 is planted so that the 32 found below can only come from the reset.
  Circle_Group_State.segments = 7;
  Reset_Construction_Settings();
  EXPECT_EQ(Circle_Group_State.segments, 32);
  EXPECT_EQ(Circle_Group_State.rememberedSegments, 32);
  area(0, 0, 0, 5, 0, 0);
  int circle = 0, reversed = 0;
  Store_Circle(10000, circle, reversed, 1);
  EXPECT_EQ(record(circle).w[yv::circle::kResolution], 32);
}

TEST_F(CircleStore, AnArcRunsAnticlockwiseFromItsFirstEndToItsSecond) {
  // The end angle and the sweep may differ by a full turn: a sweep of -270 degrees from angle 0
  // arrives at +90 degrees, so the last case places its end at (50, 70).
  struct Case {
    const char* name;
    double endAngle;  // of the end point about the centre
    double sweep;     // as asked
    int reversed;
  } cases[] = {
      {"anticlockwise quarter", kPi / 2, kPi / 2, 0},
      {"clockwise quarter", -kPi / 2, -kPi / 2, 1},
      {"clockwise nearly half", -(kPi - 0.04), -(kPi - 0.04), 0},
      {"clockwise three quarters", kPi / 2, -3 * kPi / 2, 1},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // The end lies 20 from the centre, the same radius as the start at (70, 50). For the clockwise
    // quarter this gives (50, 30).
    const int end =
        yv::test::makePoint(50 + 20 * std::cos(c.endAngle), 50 + 20 * std::sin(c.endAngle));
    area(50, 50, 0, 70, 50, 0, c.sweep);
    // Has to follow area(), which sets endPoint back to 0.
    Circle_Construction_Common.endPoint = end;
    int circle = 0, reversed = 0;
    Store_Circle(10000, circle, reversed, 0);
    ASSERT_GT(circle, 0) << c.name;
    const Circle_Record r = record(circle);
    EXPECT_EQ(reversed, c.reversed) << c.name;
    // The end point is the one given; the start a point at the given start.
    double x, y, z;
    // When the ends were exchanged, the given start is filed under kEnd and the given end under
    // kStart.
    point(r.w[c.reversed ? yv::circle::kEnd : yv::circle::kStart], x, y, z);
    EXPECT_NEAR(x, 70, 1e-9) << c.name;
    EXPECT_NEAR(y, 50, 1e-9) << c.name;
    EXPECT_EQ(r.w[c.reversed ? yv::circle::kStart : yv::circle::kEnd], end) << c.name;
    // The axis point follows whatever is stored as the end, so after an exchange it is the given
    // start.
    EXPECT_EQ(r.w[yv::circle::kAxisPoint], r.w[yv::circle::kEnd]) << c.name;
  }
}

TEST_F(CircleStore, ACentreMergedWithTheStartStoresNothing) {
  Point_Switches.pointMerge = 1;
  // The start is only 0.000001 from the centre, so with merging on both resolve to one point and
  // no radius is left.
  area(50, 50, 0, 50, 50.000001, 0);
  // Starting from 7 shows that a refusal writes 0 and does not just leave the argument alone.
  int circle = 7, reversed = 0;
  Store_Circle(10000, circle, reversed, 1);
  EXPECT_EQ(circle, 0);
  EXPECT_EQ(circlesInUse(), 0);
  EXPECT_EQ(timesShown(yv::circle_store::kSamePointsMessage), 1);
}

TEST_F(CircleStore, OneUndoTakesTheCircleAndItsPointsAway) {
  Journal_Step(0);
  area(50, 50, 0, 60, 50, 0);
  int circle = 0, reversed = 0;
  Store_Circle(10000, circle, reversed, 1);
  ASSERT_EQ(circlesInUse(), 1);
  Undo_Steps(1);
  EXPECT_EQ(circlesInUse(), 0);
}

// Mode 1 picks the arc of at most half a turn and mode -1 the longer one, by adding or taking off
// a full turn: 4.0 becomes about -2.283 in mode 1, and 1.0 becomes about -5.283 in mode -1. A
// sweep of exactly pi stays as it is in modes 1 and 0.
TEST(NormaliseSweep, ShortAndLongArcs) {
  struct Case {
    int mode;
    double sweep, expected;
  } cases[] = {{1, 4.0, 4.0 - 2 * kPi},
               {1, -4.0, -4.0 + 2 * kPi},
               {1, 1.0, 1.0},
               {-1, 1.0, 1.0 - 2 * kPi},
               {-1, -1.0, -1.0 + 2 * kPi},
               {-1, -4.0, -4.0},
               {1, kPi, kPi},
               {0, kPi, kPi},
               {0, -kPi, -kPi}};
  for (const Case& c : cases) {
    double s = c.sweep;
    Normalise_Sweep(c.mode, s);
    EXPECT_DOUBLE_EQ(s, c.expected) << c.mode << " " << c.sweep;
  }
}

class WorkingPlane : public CircleStore {};

TEST_F(WorkingPlane, PointsInALineMakeNoPlaneAndOnlyTheLoudModesSaySo) {
  struct Case {
    int mode, messages;
  } cases[] = {{1, 1}, {-1, 1}, {-2, 0}, {-3, 0}};
  for (const Case& c : cases) {
    // Messages of the previous case would otherwise be counted again.
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    double p[9] = {0, 0, 0, 10, 10, 10, 20, 20, 20};
    int failed = 0;
    Set_Plane_From_Three_Points(c.mode, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
                                failed);
    EXPECT_EQ(failed, 1) << c.mode;
    EXPECT_EQ(timesShown(yv::working_plane::kInLineMessage), c.messages) << c.mode;
  }
}

TEST_F(WorkingPlane, ThreePointsInSpaceBecomePlaneCoordinates) {
  Mark_Drawing_3D();
  double p[9] = {10, 0, 0, 10, 20, 0, 10, 0, 30};  // the plane x = 10
  int failed = 1;
  Set_Plane_From_Three_Points(1, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], failed);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Circle_Construction_Common.workingPlane, 1);
  EXPECT_EQ(yv::transformPairOn(1), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[3 * i + 2], 0.0, 1e-9) << i;
  // The second point is 20 from the first in the world, and it must be 20 from the local origin as
  // well.
  EXPECT_NEAR(std::hypot(p[3], p[4]), 20.0, 1e-9);
  // Back to the world through transformation 2.
  double x = p[6], y = p[7], z = p[8];
  Apply_Transform_2(x, y, z);
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(z, 30, 1e-9);
}

TEST_F(WorkingPlane, ACircleInAPlaneTurnedInSpaceKeepsItsPointsOnItsOwnPlane) {
  Mark_Drawing_3D();
  struct Case {
    const char* name;
    double p[9];
  } cases[] = {
      {"upright along y", {0, 0, 0, 0, 40, 0, 0, 20, 20}},
      {"tilted", {10, 0, 5, 40, 10, 25, 0, 30, 15}},
      {"upside down", {0, 0, 0, 0, 40, 0, 30, 0, 0}},
      {"raised level", {0, 0, 7, 30, 0, 7, 0, 30, 7}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    double p[9];
    // The routine rewrites its arguments into plane coordinates, while c.p keeps the world points
    // for the final check.
    std::copy(c.p, c.p + 9, p);
    int failed = 1;
    Set_Plane_From_Three_Points(1, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], failed);
    ASSERT_EQ(failed, 0) << c.name;
    // A circle through the first point, centred at the second, in the plane.
    area(p[3], p[4], 0, p[0], p[1], 0);
    // area() was given plane coordinates with z 0, so they must be turned back into world
    // coordinates before the circle is stored.
    Construction_To_World();
    int circle = 0, reversed = 0;
    Store_Circle(10000, circle, reversed, 1);
    ASSERT_GT(circle, 0) << c.name;
    int status = 0;
    // Sets the plane from the stored circle itself, so the check below tests the record and not
    // the plane left over from the three points.
    Set_Circle_Plane(circle, status);
    // Every given point lies on the stored circle's plane.
    for (int i = 0; i < 3; ++i) {
      double x = c.p[3 * i], y = c.p[3 * i + 1], z = c.p[3 * i + 2];
      // Transformation 1 goes from world to plane, so the resulting z is the point's distance from
      // the circle's plane.
      Apply_Transform_1(x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-6) << c.name << " point " << i;
    }
  }
}

TEST_F(WorkingPlane, TwoPointsOffTheLocalPlaneAskForAThirdPoint) {
  Mark_Drawing_3D();
  struct Case {
    const char* name;
    bool give;
    int result;
  } cases[] = {{"given", true, -1}, {"cancelled", false, 1}};
  for (const Case& c : cases) {
    // The answer is queued before the call, which consumes it when it asks for the third point.
    if (c.give)
      click(60, 80);
    else
      rightClick();
    double p[6] = {20, 40, 10, 100, 40, 10};
    int result = 0;
    Plane_For_Two_Points(p[0], p[1], p[2], p[3], p[4], p[5], result);
    EXPECT_EQ(result, c.result) << c.name;
    if (c.give) {
      EXPECT_NEAR(p[2], 0, 1e-9);
      EXPECT_NEAR(p[5], 0, 1e-9);
      // The points are 80 apart in the world, and the change of plane must keep that length.
      EXPECT_NEAR(std::hypot(p[3] - p[0], p[4] - p[1]), 80, 1e-9);
    }
  }
}

TEST_F(WorkingPlane, TwoPointsOnTheLocalPlaneNeedNoThirdPoint) {
  // A height of 0.0005 counts as on the plane and is set to exactly 0, which is why the check
  // below uses no tolerance.
  double p[6] = {20, 40, 0.0005, 100, 40, 0};
  int result = 5;
  Plane_For_Two_Points(p[0], p[1], p[2], p[3], p[4], p[5], result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(p[2], 0.0);
  EXPECT_EQ(Circle_Construction_Common.workingPlane, 0);
}

class TwoLinePlane : public LineInput {};

TEST_F(TwoLinePlane, LinesInOnePlaneSetItAndOthersAreRefused) {
  struct Case {
    const char* name;
    double a[6], b[6];
    int status;
  } cases[] = {
      {"parallel", {0, 0, 0, 50, 0, 0}, {0, 20, 0, 50, 20, 0}, 0},
      {"crossing upright", {0, 0, 0, 50, 0, 0}, {10, 0, 0, 10, 0, 40}, 0},
      {"starting on line 1", {0, 0, 0, 50, 0, 0}, {25, 0, 0, 25, 0, 30}, 0},
      {"collinear", {0, 0, 0, 50, 0, 0}, {60, 0, 0, 90, 0, 0}, 1},
      {"skew", {0, 0, 0, 50, 0, 0}, {0, 20, 5, 0, 40, 30}, 1},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Mark_Drawing_3D();
    yv::clearTextWindowLines();
    Message_Window_State.count = 0;
    const int l1 = line(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]);
    const int l2 = line(c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5]);
    EXPECT_EQ(Two_Lines_Coplanar(l1, l2), c.status == 0 ? 1 : 0) << c.name;
    int status = -1;
    Set_Two_Line_Plane(l1, l2, status);
    EXPECT_EQ(status, c.status) << c.name;
    // The expected status doubles as the message count: a refusal shows the message once, a
    // success not at all.
    EXPECT_EQ(timesShown(yv::circle_plane::kNotCoplanarMessage), c.status) << c.name;
    if (c.status != 0) continue;
    // Visits both ends of both lines, since c.a + 3 and c.b + 3 are the second ends.
    for (const double* e : {c.a, c.a + 3, c.b, c.b + 3}) {
      double x = e[0], y = e[1], z = e[2];
      Apply_Transform_1(x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-9) << c.name;
    }
  }
}

}  // namespace
