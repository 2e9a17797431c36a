/*
 * Pins the geometry kernel's tolerance, plane and packing routines to small inputs whose answers
 * can be worked out by hand. A plane is four numbers a, b, c, d with ax + by + cz + d = 0, and the
 * plane routines return their results through reference arguments beside a status that is 0 on
 * success. Outputs are preset to values such as 7 or 9, so that a test can tell a written result
 * from one left alone. Refused value checks are recognised by the message number they put up, read
 * back through the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/drawing_scale.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "geometry/tests/kernel_fixture.h"

namespace {

using PlaneSpace = KernelTest;

TEST_F(PlaneSpace, CollinearityTests) {
  struct Case {
    // Three points as x, y, z triples, followed by the answers expected from the three
    // collinearity checks in the order they are called below.
    double p[9];
    int collinear, strict, coarse;
  };
  // The legs of 0.0005 and 1e-11 stand at a wide angle to the leg towards 5, 5, 5, so the 1 in the
  // first column comes from the leg being short and not from its direction. The other two checks
  // answer 0 there.
  const Case cases[] = {
      {{0, 0, 0, 1, 0, 0, 2, 0.0005, 0}, 1, 1, 1},  // 0.0005 rad apart
      {{0, 0, 0, 1, 0, 0, 2, 0.002, 0}, 0, 0, 0},   // 0.002 rad apart
      {{0, 0, 0, 0, 0, 0.0005, 5, 5, 5}, 1, 0, 0},  // a short leg
      {{0, 0, 0, 0, 0, 1e-11, 5, 5, 5}, 1, 0, 0},   // a leg under 1e-10
      {{0, 0, 0, 1, 1, 1, 0, 0, 0}, 1, 1, 1},       // straight back
      {{0, 0, 0, 0, 0, 0.05, 0, 0, 5}, 1, 1, 1},    // long enough for all
  };
  for (const Case& c : cases) {
    const double* p = c.p;
    EXPECT_EQ(Points_Collinear_3D(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]),
              c.collinear);
    EXPECT_EQ(Points_Collinear_Strict(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], 0.001),
              c.strict);
    EXPECT_EQ(Points_Collinear_Coarse(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]),
              c.coarse);
  }
}

TEST_F(PlaneSpace, ThreeDToleranceHasAFloor) {
  Set_3D_Tolerance(0.5);
  EXPECT_EQ(Drawing_Scale_Common.tolerance3D, 0.5);
  // A request below the floor is raised to 1e-6 instead of being refused.
  Set_3D_Tolerance(1e-9);
  EXPECT_EQ(Drawing_Scale_Common.tolerance3D, 1e-6);
}

TEST_F(PlaneSpace, ValueChecks) {
  EXPECT_EQ(Check_Equal_Values(1.0, 1.001), 1);  // the tolerance itself passes
  // This has to come before the failing call below, which puts up message 486.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(Check_Equal_Values(1.0, 1.002), 0);
  EXPECT_TRUE(shown(486));
  // The same pair of values is refused here under a different number, so the message tells which
  // of the two routines was called.
  EXPECT_EQ(Check_Equal_Values_Alt(1.0, 1.002), 0);
  EXPECT_TRUE(shown(346));
  // The size of the value counts and not its sign.
  EXPECT_EQ(Check_Zero_Value(-0.0005), 1);
  EXPECT_EQ(Check_Zero_Value(0.01), 0);
  EXPECT_TRUE(shown(507));
}

TEST_F(PlaneSpace, PolygonPlanes) {
  struct Case {
    const char* what;
    int n;
    double points[12];
    double plane[4];
    // 0 when a plane was found. With 1 the plane is set to 0, 0, 1, 0, so the caller still gets a
    // unit normal.
    int status;
  };
  // The normal follows the right-hand rule: the square at z = 2 gives 0, 0, 1, -2
  // counter-clockwise from above and 0, 0, -1, 2 when its points run the other way.
  const Case cases[] = {
      {"square z 0", 4, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 0, 1, 0}, 0},
      {"square z 2", 4, {0, 0, 2, 1, 0, 2, 1, 1, 2, 0, 1, 2}, {0, 0, 1, -2}, 0},
      {"clockwise", 4, {0, 0, 2, 0, 1, 2, 1, 1, 2, 1, 0, 2}, {0, 0, -1, 2}, 0},
      {"wall x 3", 3, {3, 0, 0, 3, 1, 0, 3, 0, 1}, {1, 0, 0, -3}, 0},
      {"two points", 2, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 0}, 1},
      // Points on one line have no plane: reported, not a zero normal.
      {"on a line", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 0, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    double a = 9, b = 9, cc = 9, d = 9;
    int status = 9;
    Polygon_Plane(3, 4, c.n, c.points, a, b, cc, d, status);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_NEAR(a, c.plane[0], 1e-12) << c.what;
    EXPECT_NEAR(b, c.plane[1], 1e-12) << c.what;
    EXPECT_NEAR(cc, c.plane[2], 1e-12) << c.what;
    EXPECT_NEAR(d, c.plane[3], 1e-12) << c.what;
  }
  // A leading dimension above 3 skips the words between points.
  const double spaced[16] = {0, 0, 5, 99, 1, 0, 5, 99, 1, 1, 5, 99, 0, 1, 5, 99};
  // The words of 99 would tilt or shift the plane if they were read as coordinates. Skipped, they
  // leave four points at z = 5, hence d = -5.
  double a = 0, b = 0, c = 0, d = 0;
  int status = 1;
  Polygon_Plane(4, 4, 4, spaced, a, b, c, d, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(d, -5.0, 1e-12);
}

TEST_F(PlaneSpace, SignedPlaneDistanceIsPositiveAwayFromTheOrigin) {
  // Both calls describe the plane z = 2. With d = -2 the sum is 5 - 2 = 3; with d = 2 it is -5 + 2
  // = -3 and the sign is turned, so the result does not depend on which way the normal points.
  EXPECT_DOUBLE_EQ(Signed_Plane_Distance(0, 0, 5, 0, 0, 1, -2), 3.0);
  EXPECT_DOUBLE_EQ(Signed_Plane_Distance(0, 0, 5, 0, 0, -1, 2), 3.0);
  EXPECT_DOUBLE_EQ(Signed_Plane_Distance(0, 0, -1, 0, 0, 1, 0), 1.0);  // d = 0 counts positive
}

TEST_F(PlaneSpace, Coplanarity) {
  // The first three points span z = 0, and the fourth may stand off it by 0.0009 but not by 0.01.
  EXPECT_EQ(Points_Coplanar(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.0009), 1);
  EXPECT_EQ(Points_Coplanar(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.01), 0);
  // The third point on the line of the first two: the fourth makes the plane.
  EXPECT_EQ(Points_Coplanar(0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0), 1);
  EXPECT_EQ(Points_Coplanar(0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0), 0);  // all on one line
}

TEST_F(PlaneSpace, LineMeetsPlane) {
  double x = 7, y = 7, z = 7;
  int failure = 0;
  // Plane z = 2, then a point at 1, 1, 10 and the direction straight down: the line drops 8 units
  // and keeps its x and y.
  Intersect_Line_Plane(0, 0, 1, -2, 1, 1, 10, 0, 0, -1, x, y, z, failure);
  EXPECT_EQ(failure, 0);
  EXPECT_DOUBLE_EQ(z, 2.0);
  EXPECT_DOUBLE_EQ(x, 1.0);
  x = y = z = 7;
  // The direction along x is parallel to z = 2, so there is no single crossing point.
  Intersect_Line_Plane(0, 0, 1, -2, 1, 1, 10, 1, 0, 0, x, y, z, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(x, 7.0);  // left as it was
}

TEST_F(PlaneSpace, LineOfTwoPlanes) {
  struct Case {
    double a[4], b[4];
    int mode;
    int status;
    double direction[3], point[3];
  };
  // The direction is the first normal crossed with the second, so swapping the planes would
  // reverse it: z crossed with x gives +y, and z crossed with y gives -x. The points expected are
  // those of the common line nearest the origin.
  const Case cases[] = {
      {{0, 0, 1, 0}, {1, 0, 0, -1}, 0, 0, {0, 1, 0}, {1, 0, 0}},
      {{0, 0, 1, -3}, {0, 1, 0, -2}, 0, 0, {-1, 0, 0}, {0, 2, 3}},
      {{0, 0, 1, 0}, {0, 0, 2, -1}, 1, 1, {9, 9, 9}, {9, 9, 9}},  // parallel
  };
  for (const Case& c : cases) {
    double d[3] = {9, 9, 9}, p[3] = {9, 9, 9};
    int status = 9;
    Intersect_Two_Planes(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], d[0], d[1],
                         d[2], p[0], p[1], p[2], status, c.mode);
    EXPECT_EQ(status, c.status);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(d[k], c.direction[k], 1e-12);
      EXPECT_NEAR(p[k], c.point[k], 1e-12);
    }
  }
}

TEST_F(PlaneSpace, ThreePlanesSolvedTogether) {
  // The equations are x + y = 3, y + z = 5 and x + z = 4, which only 1, 2, 3 satisfies.
  const double a[3] = {1, 1, 0}, b[3] = {0, 1, 1}, c[3] = {1, 0, 1};
  double x = 0, y = 0, z = 0;
  int status = 9;
  Solve_Three_Planes(a, b, c, 3, 5, 4, x, y, z, status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
  EXPECT_NEAR(z, 3.0, 1e-12);
  x = y = z = 7;
  // Using the same normal twice makes the system singular, so the status is 1 and x keeps its
  // preset.
  Solve_Three_Planes(a, a, c, 3, 5, 4, x, y, z, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(x, 7.0);
}

TEST_F(PlaneSpace, AttributeWordPacking) {
  EXPECT_EQ(Pack_Attribute_Word(5, 3, 0), (3 << 16) | 5);
  // The third argument counts in steps of 256 above the second: 2 * 256 + 1 = 513. A full low half
  // of 0xffff does not carry into the upper one.
  EXPECT_EQ(Pack_Attribute_Word(0xffff, 1, 2), (513 << 16) | 0xffff);
}

}  // namespace
