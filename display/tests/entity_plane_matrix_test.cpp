// The plane frames of entities: each kind's frame and the points it takes
// into it, the way back from local to model coordinates, the orientation of
// the normal, degenerate input, the plain 2D situation and the axes of a
// direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/view_transforms.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

struct P3 {
  double v[3];
};

void expectNear(const double* got, const P3& want, const char* what, int kind) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want.v[i], 1e-12) << what << " kind " << kind;
}

P3 mapped(const double* m, P3 p) {
  Transform_Point_4x4(m, p.v[0], p.v[1], p.v[2]);
  return p;
}

class EntityPlane : public ::testing::Test {
 protected:
  void SetUp() override { Mark_Drawing_3D(); }
  // Both matrices filled with a value no builder writes.
  void scribble() {
    std::fill(std::begin(toLocal), std::end(toLocal), 7.0);
    std::fill(std::begin(toModel), std::end(toModel), 7.0);
  }
  bool untouched() const {
    auto seven = [](double v) { return v == 7.0; };
    return std::all_of(std::begin(toLocal), std::end(toLocal), seven) &&
           std::all_of(std::begin(toModel), std::end(toModel), seven);
  }
  bool identities() const {
    double id[16];
    Identity_Matrix_4x4(id);
    return std::equal(id, id + 16, toLocal) && std::equal(id, id + 16, toModel);
  }
  // Builds on scribbled matrices: true when the result is 0 and both are
  // left as they were.
  bool leftAlone(int kind, double* a, double* b, double* c) {
    scribble();
    result = 1;
    Entity_Plane_Matrix(kind, a, b, c, toLocal, toModel, result, 0);
    return result == 0 && untouched();
  }
  // Z axis of the frame: the third column of the local-to-model matrix.
  P3 normal() const { return {{toModel[2], toModel[6], toModel[10]}}; }

  double toLocal[16], toModel[16];
  int result = -1;
};

TEST_F(EntityPlane, EachKindBuildsItsFrameAndMapsItsPoints) {
  const double r = std::sqrt(0.5);
  const struct {
    int kind;
    P3 a, b, c;
    P3 ma, mb, mc;  // A, B, C afterwards
  } cases[] = {
      // Centre and two points in the plane x = 2: all three into the frame.
      {1, {{2, 0, 0}}, {{2, 3, 0}}, {{2, 0, 4}}, {{0, 0, 0}}, {{3, 0, 0}}, {{0, 4, 0}}},
      // The same frame; the points stay as given.
      {-1, {{2, 0, 0}}, {{2, 3, 0}}, {{2, 0, 4}}, {{2, 0, 0}}, {{2, 3, 0}}, {{2, 0, 4}}},
      // A direction: A and B into the frame, C left alone.
      {2, {{1, 1, 1}}, {{2, 2, 1}}, {{9, 9, 9}}, {{0, 0, 0}}, {{2 * r, 0, 0}}, {{9, 9, 9}}},
      // Origin and angles: nothing mapped.
      {3, {{5, 0, 0}}, {{6, 0, 0}}, {{90, 0, 0}}, {{5, 0, 0}}, {{6, 0, 0}}, {{90, 0, 0}}},
      // The same frame with A and B taken into it: (6, 0, 0) lies on local -y.
      {-3, {{5, 0, 0}}, {{6, 0, 0}}, {{90, 0, 0}}, {{0, 0, 0}}, {{0, -1, 0}}, {{90, 0, 0}}},
  };
  for (const auto& c : cases) {
    P3 a = c.a, b = c.b, k = c.c;
    Entity_Plane_Matrix(c.kind, a.v, b.v, k.v, toLocal, toModel, result, 0);
    EXPECT_EQ(result, 1) << "kind " << c.kind;
    expectNear(a.v, c.ma, "A", c.kind);
    expectNear(b.v, c.mb, "B", c.kind);
    expectNear(k.v, c.mc, "C", c.kind);
    // The frame's origin is A; local to model and back is the identity.
    expectNear(mapped(toModel, {{0, 0, 0}}).v, c.a, "origin", c.kind);
    const P3 local{{0.3, -2.0, 1.5}};
    expectNear(mapped(toLocal, mapped(toModel, local)).v, local, "round trip", c.kind);
  }
}

TEST_F(EntityPlane, OriginAndAnglesTurnAsTheTransformBuilderDoes) {
  double a[3] = {5, 0, 0}, b[3] = {0, 0, 0}, angles[3] = {90, 0, 0};
  Entity_Plane_Matrix(3, a, b, angles, toLocal, toModel, result, 0);
  ASSERT_EQ(result, 1);
  expectNear(mapped(toModel, {{1, 0, 0}}).v, {{5, 1, 0}}, "local x", 3);
  expectNear(mapped(toLocal, {{5, 1, 0}}).v, {{1, 0, 0}}, "back", 3);
}

// An unturned frame only moves its points: its way into the frame is the
// opposite move exactly, so that a point taken in and back out again is
// where it was; a frame moved by no finite amount is no frame, as before.
TEST_F(EntityPlane, UnturnedFrameMovesBackByExactlyTheOppositeMove) {
  const struct {
    const char* name;
    P3 origin;
  } cases[] = {
      {"thirds", {{1.0 / 3, -2.0 / 3, 5.0 / 7}}},
      {"large and small", {{1.0e9 + 0.1, -3.7e-9, 0.0}}},
      {"in the drawing plane", {{1234.5678, 987.654321, 0.0}}},
  };
  for (const auto& c : cases) {
    double a[3] = {c.origin.v[0], c.origin.v[1], c.origin.v[2]}, b[3] = {0, 0, 0},
           angles[3] = {0, 0, 0};
    Entity_Plane_Matrix(3, a, b, angles, toLocal, toModel, result, 0);
    ASSERT_EQ(result, 1) << c.name;
    double id[16];
    Identity_Matrix_4x4(id);
    for (int i = 0; i < 16; ++i) {
      const double want = i == 3    ? -c.origin.v[0]
                          : i == 7  ? -c.origin.v[1]
                          : i == 11 ? -c.origin.v[2]
                                    : id[i];
      EXPECT_EQ(toLocal[i], want) << c.name << " word " << i;
    }
    const P3 back = mapped(toLocal, mapped(toModel, {{0.0, 0.0, 0.0}}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.v[i], 0.0) << c.name;
  }
  double far[3] = {INFINITY, 0, 0}, b[3] = {0, 0, 0}, angles[3] = {0, 0, 0};
  Entity_Plane_Matrix(3, far, b, angles, toLocal, toModel, result, 0);
  EXPECT_EQ(result, 0) << "an infinite move has no way back";
  EXPECT_TRUE(identities());
}

TEST_F(EntityPlane, NormalFacesTheSideFromWhichTheArcRunsAnticlockwise) {
  const struct {
    const char* name;
    P3 c;
    int noAngle;
    P3 z;
  } cases[] = {
      {"anticlockwise", {{0, 1, 0}}, 0, {{0, 0, 1}}},
      {"clockwise: turned over", {{0, -1, 0}}, 0, {{0, 0, 1}}},
      {"clockwise, angle not measured", {{0, -1, 0}}, 1, {{0, 0, -1}}},
  };
  for (const auto& c : cases) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, k[3] = {c.c.v[0], c.c.v[1], c.c.v[2]};
    Entity_Plane_Matrix(-1, a, b, k, toLocal, toModel, result, c.noAngle);
    EXPECT_EQ(result, 1) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(normal().v[i], c.z.v[i], 1e-12) << c.name;
  }
}

TEST_F(EntityPlane, DegenerateInputGivesNoFrame) {
  const struct {
    const char* name;
    int kind;
    P3 a, b, c;
  } cases[] = {
      {"three collinear points", 1, {{0, 0, 0}}, {{1, 1, 1}}, {{3, 3, 3}}},
      {"centre on the first point", 1, {{1, 2, 3}}, {{1, 2, 3}}, {{0, 5, 0}}},
      {"centre on the second point", -1, {{1, 2, 3}}, {{4, 2, 3}}, {{1, 2, 3}}},
      {"no direction", 2, {{1, 2, 3}}, {{1, 2, 3}}, {{0, 0, 0}}},
      {"angles, the two points to map coincide", -3, {{1, 2, 3}}, {{1, 2, 3}}, {{0, 0, 30}}},
  };
  for (const auto& c : cases) {
    scribble();
    P3 a = c.a, b = c.b, k = c.c;
    result = 1;
    Entity_Plane_Matrix(c.kind, a.v, b.v, k.v, toLocal, toModel, result, 0);
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_TRUE(identities()) << c.name;
    expectNear(a.v, c.a, "A kept", c.kind);
    expectNear(b.v, c.b, "B kept", c.kind);
  }
}

TEST_F(EntityPlane, VerticalDirectionTakesItsSideAxisFromY) {
  double a[3] = {0, 0, 0}, b[3] = {0, 0, 2}, c[3] = {0, 0, 0};
  Entity_Plane_Matrix(2, a, b, c, toLocal, toModel, result, 0);
  EXPECT_EQ(result, 1);
  expectNear(b, {{2, 0, 0}}, "B", 2);
  expectNear(mapped(toModel, {{0, 1, 0}}).v, {{-1, 0, 0}}, "local y", 2);
}

TEST_F(EntityPlane, KindThreeWithNothingToTurnLeavesTheMatrices) {
  for (int kind : {3, -3}) {
    double a[3] = {0, 0, 0}, b[3] = {1, 2, 3}, c[3] = {0, 0, 0};
    EXPECT_TRUE(leftAlone(kind, a, b, c)) << kind;
    EXPECT_EQ(b[0], 1.0) << kind;
  }
}

TEST_F(EntityPlane, PlainTwoDimensionalDrawingNeedsOnlyTheAngleKinds) {
  yv::resetView3D();
  View3D_State.drawing3D = 0;
  ASSERT_EQ(Is_3D_Active(), 0);
  for (int kind : {1, -1, 2}) {
    double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
    EXPECT_TRUE(leftAlone(kind, a, b, c)) << kind;
  }
  double a[3] = {0, 0, 4}, b[3] = {0, 0, 0}, c[3] = {0, 0, 0};
  Entity_Plane_Matrix(3, a, b, c, toLocal, toModel, result, 0);
  EXPECT_EQ(result, 1) << "a raised circle still needs its plane";
  expectNear(mapped(toLocal, {{1, 1, 4}}).v, {{1, 1, 0}}, "down to the frame", 3);
}

TEST(AxesFromDirection, XAlongTheDirectionYLevel) {
  const struct {
    const char* name;
    P3 p, q;
    double axes[9];
  } cases[] = {
      {"along y", {{0, 0, 0}}, {{0, 2, 0}}, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
      {"straight up", {{1, 1, 1}}, {{1, 1, 5}}, {0, -1, 0, 0, 0, -1, 1, 0, 0}},
      {"no direction: the model axes", {{1, 1, 1}}, {{1, 1, 1}}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    double axes[9];
    Axes_From_Direction(c.p.v, c.q.v, axes);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(axes[i], c.axes[i], 1e-12) << c.name << " " << i;
  }
}

}  // namespace
