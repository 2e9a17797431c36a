// The views of a walk-through: targets ahead along the path, the last
// direction kept at the last point and over steps of no length, and the eye
// raised along the up vector.
#include <gtest/gtest.h>

#include <vector>

#include "display/camera_view.h"
#include "solids/camera_path.h"

namespace {

using yv::camera::Point3;

// Compares within 1e-9, since the points come from directions scaled to unit length; the text
// names the case that failed.
void expectNear(const Point3& a, const Point3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

// The target is the point plus the look-ahead times the unit direction, so the step's own length
// drops out: from (10, 0, 0) the step of 20 along y gives y = 100, not 2000.
TEST(CameraPath, TargetsLieTheLookAheadAlongTheDirectionToTheNextPoint) {
  const std::vector<Point3> path = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {10, 20, 5}};
  const std::vector<Point3> t = yv::camera::lookAheadTargets(path, 100.0);
  ASSERT_EQ(t.size(), path.size());
  expectNear(t[0], {100, 0, 0}, "along x");
  expectNear(t[1], {10, 100, 0}, "along y");
  expectNear(t[2], {10, 20, 100}, "up z");
  expectNear(t[3], {10, 20, 105}, "the last point keeps the last direction");
}

// The second point has no direction of its own and takes the one before it, giving y = 5 + 2 = 7.
// A single point has none to keep and falls back to x.
TEST(CameraPath, AStepOfNoLengthKeepsTheDirectionBeforeIt) {
  const std::vector<Point3> path = {{0, 0, 0}, {0, 5, 0}, {0, 5, 0}, {0, 9, 0}};
  const std::vector<Point3> t = yv::camera::lookAheadTargets(path, 2.0);
  expectNear(t[1], {0, 7, 0}, "repeated point");
  EXPECT_TRUE(yv::camera::lookAheadTargets({}, 1.0).empty());
  expectNear(yv::camera::lookAheadTargets({{1, 2, 3}}, 2.0)[0], {3, 2, 3},
             "one point looks along x");
}

// The up vector is scaled to unit length first: (0, 3, 4) has length 5, so a height of 10 adds (0,
// 6, 8). A zero vector has no direction and leaves the point where it is.
TEST(CameraPath, TheEyeHeightRaisesAlongTheUnitUpVector) {
  const double zUp[3] = {0, 0, 5}, slanted[3] = {0, 3, 4}, none[3] = {0, 0, 0};
  expectNear(yv::camera::raised({1, 1, 1}, zUp, 10.0), {1, 1, 11}, "z up");
  expectNear(yv::camera::raised({0, 0, 0}, slanted, 10.0), {0, 6, 8}, "slanted up");
  expectNear(yv::camera::raised({2, 2, 2}, none, 10.0), {2, 2, 2}, "no up vector");
  double eye[3];
  const double p[3] = {1, 2, 3};
  yv::raisedEye(p, zUp, 1.5, eye);
  expectNear({eye[0], eye[1], eye[2]}, {1, 2, 4.5}, "the camera view's eye");
}

}  // namespace
