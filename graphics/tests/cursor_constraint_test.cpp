// The cursor constraint bends the pointer to angle steps in a plain view and
// to the dominant axis in 3D; the circle echo draws at most 60 chords.
#include <cmath>

#include "attributes/session_flags.h"
#include "console/locator_point.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_records.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::KernelTest;

// Starts each test in snap mode 17, the mode in which the plain-view constraint acts, with the
// point input and last point records back at their defaults. TearDown puts back the plain view and
// snap mode 1, because the tests change both in global state.
class CursorConstraint : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    Point_Input_State = Point_Input_State_Record{};
    Last_Point_Common = Last_Point_Common_Record{};
    Pen_State.snapMode = 17;
  }
  void TearDown() override {
    View3D_State.currentMode = yv::kViewPlain;
    Pen_State.snapMode = 1;
    KernelTest::TearDown();
  }
};

// The winning axis keeps its coordinate and the other two come from the last point (0, 1, 2), so
// {5, 5, 1} becomes {5, 1, 2}. The last point differs on each axis, so a value taken from the
// wrong axis shows.
TEST_F(CursorConstraint, TheDominantAxisWinsInThreeDAndTiesKeepTheEarlierAxis) {
  View3D_State.currentMode = yv::kViewParallel;
  const struct {
    double p[3], expected[3];
  } cases[] = {{{5, 5, 1}, {5, 1, 2}},     // x and y tie: x
               {{1, 6, 6}, {0, 6, 2}},     // y and z tie: y
               {{1, 2, -7}, {0, 1, -7}},   // z
               {{-9, 2, 3}, {-9, 1, 2}}};  // magnitudes count
  for (const auto& c : cases) {
    Last_Point_Common.x = 0;
    Last_Point_Common.y = 1;
    Last_Point_Common.z = 2;
    double x = c.p[0], y = c.p[1], z = c.p[2];
    Constrain_Cursor_Point(x, y, z);
    EXPECT_EQ(x, c.expected[0]) << c.p[0] << "," << c.p[1] << "," << c.p[2];
    EXPECT_EQ(y, c.expected[1]);
    EXPECT_EQ(z, c.expected[2]);
  }
}

TEST_F(CursorConstraint, APlainViewTurnsTheDirectionToTheAngleSteps) {
  // With 45 degree steps, (10, 3) lies at about 16.7 degrees and turns to 0. Its length of about
  // 10.44 is kept and becomes x.
  Point_Input_State.angleIncrement = 45.0;
  double x = 10.0, y = 3.0, z = 5.0;
  Constrain_Cursor_Point(x, y, z);
  EXPECT_NEAR(x, std::hypot(10.0, 3.0), 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
  EXPECT_EQ(z, 0.0);
  // (3, 3.5) lies at about 49.4 degrees and turns back to 45, where x equals y.
  x = 3.0, y = 3.5;
  Constrain_Cursor_Point(x, y, z);
  EXPECT_NEAR(x, y, 1e-9) << "45 degrees";
}

TEST_F(CursorConstraint, OtherInputModesAndNoAngleStepLeaveThePoint) {
  const struct {
    int mode;
    // The first three rows have a usable step and fail on the mode alone. The last keeps mode 17,
    // so only its tiny step can be what leaves the point.
    double increment;
  } cases[] = {{15, 45.0}, {16, 45.0}, {1, 45.0}, {17, 0.01}};
  for (const auto& c : cases) {
    Pen_State.snapMode = c.mode;
    Point_Input_State.angleIncrement = c.increment;
    double x = 10.0, y = 3.0, z = 1.0;
    Constrain_Cursor_Point(x, y, z);
    EXPECT_EQ(x, 10.0) << c.mode;
    EXPECT_EQ(y, 3.0) << c.mode;
  }
}

TEST_F(CursorConstraint, TheEchoCircleHasTwoToSixtyChordsOrNone) {
  Drawing_Scale_Common.sizeFactor = 1.0;
  Drawing_Scale_Common.drawingScale = 1.0;
  const struct {
    double radius;
    // The chord count grows with the radius up to 60, and the echo is dropped altogether somewhere
    // between radius 795 and 796.
    int chords;
  } cases[] = {{0.0, 2}, {1.0, 8}, {100.0, 60}, {795.0, 60}, {796.0, 0}};
  for (const auto& c : cases) {
    yv::test::deviceCalls().clear();
    Draw_Echo_Circle(50.0, 50.0, 50.0 + c.radius, 50.0);
    EXPECT_EQ(static_cast<int>(calls('l').size()), c.chords) << c.radius;
    // With no chords the call lists may be empty, and front() or back() on an empty vector is
    // undefined.
    if (c.chords == 0) continue;
    EXPECT_EQ(calls('M').front().a, 2) << "drawn in XOR";
    const auto lines = calls('l');
    EXPECT_EQ(lines.front().a, 50 + static_cast<int>(c.radius)) << "starts at angle 0";
    EXPECT_EQ(lines.back().c, lines.front().a) << "and closes there";
  }
}

TEST_F(CursorConstraint, TheDragEchoDrawsItsCircleByEchoModeAndFactor) {
  // Replaces the fixture's mode 17 with one that leaves the point unconstrained.
  Pen_State.snapMode = 1;
  Drawing_Scale_Common.sizeFactor = 1.0;
  Drawing_Scale_Common.drawingScale = 1.0;
  Point_Input_State.dragReference[0][0] = 0.0;  // reference 1 at the origin
  const struct {
    int echoMode;
    double factor, px;  // the cursor at (px, 0)
    int chords;
    int firstX;                       // device x where the circle starts: the cursor itself
  } cases[] = {{3, 1.0, 20, 60, 20},  // centre the midpoint (10, 0)
               {1, 1.0, 40, 60, 40},  // centre as the command stored it: (5, 0)
               {3, 0.0, 20, 0, 0},    // drag echo off
               {78, 1.0, 20, 0, 0}};  // an echo mode that draws nothing
  for (const auto& c : cases) {
    yv::test::deviceCalls().clear();
    // Stored again before each call, so no row depends on a centre left by the row before.
    Point_Wrapper_State.echoCentre[0] = 5.0;
    Point_Wrapper_State.echoCentre[1] = 0.0;
    Pen_State.highlightMode = c.echoMode;
    Session_Flags.dragEchoFactor = c.factor;
    Draw_Drag_Echo(c.px, 0.0, 0.0);
    EXPECT_EQ(static_cast<int>(calls('l').size()), c.chords) << c.echoMode << " " << c.factor;
    if (c.chords != 0) { EXPECT_EQ(calls('l').front().a, c.firstX) << c.echoMode; }
    // Checked for the rows that draw nothing too, so an early way out must also leave the factor
    // at 1.
    EXPECT_EQ(Drawing_Scale_Common.sizeFactor, 1.0) << "the size factor is put back";
  }
  Pen_State.highlightMode = 0;
  Session_Flags.dragEchoFactor = 0.0;
}

}  // namespace
