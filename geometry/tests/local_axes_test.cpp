/*
 * Defines local axes through Set_Local_Axes, converts points with Local_To_World and
 * World_To_Local, and steps back through earlier definitions with Save_Local_Axes. All of these
 * work on one global state with a stack of saved axes. Definitions push the axes in force, refused
 * ones included, so the number of steps back must match the number of definitions before the axes
 * are off again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "geometry/local_axes.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

using yv::test::Look;
using LocalAxes = yv::test::ViewTest;

// The identity, three numbers per axis. The tests pass it where the angles or a code decide the
// axes.
const double kNoAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(LocalAxes, RoundTripThroughALocalOrigin) {
  EXPECT_EQ(Set_Local_Axes(10, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles), 0);
  EXPECT_EQ(Local_Axes_On(), 1);
  double x = 1, y = 2, z = 3;
  Local_To_World(x, y, z);
  EXPECT_DOUBLE_EQ(x, 11.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_DOUBLE_EQ(z, 3.0);
  World_To_Local(x, y, z);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_NEAR(z, 3.0, 1e-12);
}

TEST_F(LocalAxes, QuarterTurnPutsLocalXAlongWorldY) {
  Set_Local_Axes(0, 0, 0, 90, 0, 0, kNoAxes, yv::kAxesFromAngles);
  double x = 1, y = 0, z = 0;
  Local_To_World(x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 1.0, 1e-12);
  EXPECT_NEAR(z, 0.0, 1e-12);
}

// Code -99 turns the axes off, while kAxesKeepOn leaves them on. The round trip after kAxesKeepOn
// must return 7, 8, 9 exactly, without the 1e-12 margin used elsewhere.
TEST_F(LocalAxes, ResetCodes) {
  // A reset while off does nothing, not even a push.
  EXPECT_EQ(Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoAxes, -99), 0);
  EXPECT_EQ(Local_Axes_On(), 0);
  Set_Local_Axes(5, 5, 5, 30, 0, 0, kNoAxes, yv::kAxesFromAngles);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesKeepOn);
  EXPECT_EQ(Local_Axes_On(), 1);
  double x = 7, y = 8, z = 9;
  Local_To_World(x, y, z);
  World_To_Local(x, y, z);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
  EXPECT_EQ(z, 9.0);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoAxes, -99);
  EXPECT_EQ(Local_Axes_On(), 0);
}

// The second definition replaces the first instead of adding to it. One step back gives origin
// (10, 0, 0) again, and the next returns to the state before both, which is off.
TEST_F(LocalAxes, EveryDefinitionCanBeSteppedBack) {
  Set_Local_Axes(10, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles);
  Set_Local_Axes(0, 20, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles);
  Save_Local_Axes(2);
  double x = 0, y = 0, z = 0;
  Local_To_World(x, y, z);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  Save_Local_Axes(2);
  EXPECT_EQ(Local_Axes_On(), 0);
}

// What code 2 does depends on the state it finds: with the axes off it turns them on, and repeated
// at once it turns them off again.
TEST_F(LocalAxes, PopWhileOffPushesAndTurnsOn) {
  Save_Local_Axes(2);
  EXPECT_EQ(Local_Axes_On(), 1);
  Save_Local_Axes(2);
  EXPECT_EQ(Local_Axes_On(), 0);
  Save_Local_Axes(1);
  Save_Local_Axes(0);
  EXPECT_EQ(Local_Axes_On(), 0);
}

TEST_F(LocalAxes, StoredAxesByNumber) {
  double frame[16];
  Identity_Matrix_4x4(frame);
  frame[3] = 4.0;
  std::memcpy(Local_Axes_State.storedAxes[29], frame, sizeof frame);
  // Code -n takes row n - 1 of the table, so -30 reads storedAxes[29]. The axes pointer may be
  // null here because the frame comes from the table.
  EXPECT_EQ(Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, -30), 0);
  double x = 0, y = 0, z = 0;
  Local_To_World(x, y, z);
  EXPECT_EQ(x, 4.0);
}

// Stored-axes numbers come from drawings, macros and programs: numbers
// outside the table, and frames without an inverse, are refused and the axes
// in force stay.
TEST_F(LocalAxes, RefusedDefinitionsKeepTheAxesInForce) {
  const double flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
  struct Case {
    int code;
    const double* axes;
  };
  // -31 is one past the last stored number and -98 is next to the reset code -99. The flat frame
  // has a zero z axis and so no inverse.
  const Case cases[] = {
      {-31, kNoAxes}, {-98, kNoAxes}, {yv::kAxesFromFrame, flat}, {yv::kAxesFromFrame, nullptr}};
  for (const Case& c : cases) {
    Set_Local_Axes(10, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles);
    EXPECT_EQ(Set_Local_Axes(0, 0, 0, 0, 0, 0, c.axes, c.code), 1) << c.code;
    EXPECT_EQ(Local_Axes_On(), 1);
    double x = 0, y = 0, z = 0;
    Local_To_World(x, y, z);
    EXPECT_EQ(x, 10.0) << c.code;
    // The refused call pushed as well, so it takes this step and the one below to get from the
    // refusal to off.
    Save_Local_Axes(2);  // back to the axes before the refused call
    x = y = z = 0;
    Local_To_World(x, y, z);
    EXPECT_EQ(x, 10.0) << c.code;
    Save_Local_Axes(2);
    EXPECT_EQ(Local_Axes_On(), 0) << c.code;
  }
  // Refused while off: the world axes, and stepping back turns them off.
  EXPECT_EQ(Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoAxes, -50), 1);
  double x = 3, y = 4, z = 5;
  Local_To_World(x, y, z);
  EXPECT_EQ(x, 3.0);
  Save_Local_Axes(2);
  EXPECT_EQ(Local_Axes_On(), 0);
}

TEST_F(LocalAxes, ProjectLocalPointAppliesNoPerspective) {
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPerspective);
  Set_Local_Axes(1, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles);
  double u = 0, v = 0;
  // The eye is at height 100, so this point is 200 away and perspective would scale it. Instead u
  // is just 10 plus the origin's 1, and 10 once the axes are off.
  Project_Local_Point(10, 20, -100, u, v);
  EXPECT_NEAR(u, 11.0, 1e-9);
  EXPECT_NEAR(v, 20.0, 1e-9);
  Save_Local_Axes(0);
  Project_Local_Point(10, 20, -100, u, v);
  EXPECT_NEAR(u, 10.0, 1e-9);
}

TEST_F(LocalAxes, AnglesOfTheAxes) {
  double a1 = 1, a2 = 1, a3 = 1;
  int status = 9;
  // With the axes off the inverse has no angles and gives status 1, whereas Get_Local_Axes_Angles
  // answers with zeros and status 0.
  Get_Inverse_Axes_Angles(a1, a2, a3, status);
  EXPECT_EQ(status, 1);
  Get_Local_Axes_Angles(a1, a2, a3, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(a2, 0.0);
  EXPECT_EQ(a3, 0.0);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoAxes, yv::kAxesFromAngles);
  Get_Inverse_Axes_Angles(a1, a2, a3, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(a2, 90.0, 1e-9);  // the identity reads as node 0, tilt 90, spin 0
}

}  // namespace
