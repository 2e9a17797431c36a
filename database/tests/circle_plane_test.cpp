// The plane of a circle in transformation pair 1: off for a circle in the
// drawing plane, a translation for a raised one, a turned frame for a
// tilted one, and the display-list items while recording.
#include <gtest/gtest.h>

#include <vector>

#include "database/circle_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/display_state.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"

namespace {

using namespace yv::circle_plane;
using CirclePlane = yv::test::FreshDrawing;

// Makes a full circle from its centre and start point, then writes the three plane angles
// (degrees) into its record. The angles are doubles of two words each, hence the offsets 0, 2 and
// 4; the record must be loaded before the change and put back after it.
int circleAt(double cx, double cy, double cz, double sx, double sy, double sz, double a1 = 0,
             double a2 = 0, double a3 = 0) {
  const int n =
      yv::test::makeCircle(yv::test::makePoint(cx, cy, cz), yv::test::makePoint(sx, sy, sz));
  Load_Circle(n);
  Current.circle.rec.setDbl(yv::circle::kAngles, a1);
  Current.circle.rec.setDbl(yv::circle::kAngles + 2, a2);
  Current.circle.rec.setDbl(yv::circle::kAngles + 4, a3);
  Put_Circle(n);
  return n;
}

struct P3 {
  double x, y, z;
};

// Takes its point by value because the transform overwrites its arguments. The result depends on
// the plane set last, so Set_Circle_Plane has to come first.
P3 toPlane(P3 p) {
  Apply_Transform_1(p.x, p.y, p.z);
  return p;
}

P3 toWorld(P3 p) {
  Apply_Transform_2(p.x, p.y, p.z);
  return p;
}

// Compares within a tolerance, since the sines and cosines of a turned frame are not exact.
void expectNear(P3 got, P3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
  EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

TEST_F(CirclePlane, FlatCircleSwitchesThePairOff) {
  const int n = circleAt(3, 4, 0, 8, 4, 0);
  // Switched on beforehand, so that the flag of 0 below can only come from the call.
  yv::transformPairOn(yv::transform::kCirclePair) = 1;
  // A value other than 0, so that the 0 expected below shows the call has set it.
  int status = 9;
  Set_Circle_Plane(n, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Transform_Flag(4), 0);
  expectNear(toPlane({1, 2, 3}), {1, 2, 3}, "unchanged");
  EXPECT_EQ(Current.circle.numberLoaded, n) << "the circle is loaded on the way";
}

TEST_F(CirclePlane, RaisedCircleIsATranslation) {
  const int n = circleAt(3, 4, 5, 8, 4, 5);
  int status = 9;
  Set_Circle_Plane(n, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Transform_Flag(4), 1);
  // The centre is subtracted: (8, 4, 5) - (3, 4, 5) = (5, 0, 0).
  expectNear(toPlane({8, 4, 5}), {5, 0, 0}, "start point in the plane");
  expectNear(toPlane({0, 0, 0}), {-3, -4, -5}, "origin");
}

TEST_F(CirclePlane, TiltedCircleGetsItsTurnedFrame) {
  // Turned about x by 90 degrees: the circle stands in the plane y = 0,
  // its local y being the model's z.
  const int n = circleAt(1, 0, 0, 1, 0, 2, 0, 90, 0);
  int status = 9;
  Set_Circle_Plane(n, status);
  EXPECT_EQ(Transform_Flag(4), 1);
  // Less the centre (1, 0, 0) the start point is (0, 0, 2), and the turn makes that height the
  // local y of 2.
  expectNear(toPlane({1, 0, 2}), {0, 2, 0}, "start point in the plane");
  expectNear(toWorld({0, 2, 0}), {1, 0, 2}, "and back");
  expectNear(toWorld(toPlane({7, -3, 4})), {7, -3, 4}, "round trip");
}

TEST_F(CirclePlane, RecordsTheChangeWhileRecording) {
  const int flat = circleAt(3, 4, 0, 8, 4, 0);
  const int tilted = circleAt(1, 2, 3, 1, 2, 5, 10, 20, 30);
  ASSERT_TRUE(yv::openDisplayList());
  int status = 0;
  // The list is open but recording is still off, so this call must leave it empty.
  Set_Circle_Plane(tilted, status);
  EXPECT_TRUE(yv::displayListItems().empty()) << "nothing while recording is off";
  Display_State.recording = 1;
  Set_Circle_Plane(tilted, status);
  Set_Circle_Plane(flat, status);
  Display_State.recording = 0;
  // The tilted circle gives two items, its centre and then its angles; the flat one gives a single
  // item with zeros. The order is that of the calls.
  const std::vector<yv::Display_Item> want = {
      {kItemCentre, 1, 2, 3}, {kItemAngles, 10, 20, 30}, {kItemFlat, 0, 0, 0}};
  EXPECT_EQ(yv::displayListItems(), want);
  yv::closeDisplayList();
}

}  // namespace
