// The transformation stack: flag codes, the apply operations with their
// pairs off and on, the projection plane of transformation 2, the reset that
// keeps transformations 11 and 12, the suspended text pair and the dimension
// pair copied into pair 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/circle_construction.h"
#include "database/int_stacks.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

using Apply = void (*)(double&, double&, double&);

// One row of the table that drives the apply tests. It ties a function to the matrix it must use
// and the flag that must switch it on, so a function wired to a wrong matrix or flag is named in
// the failure message.
struct Operation {
  Apply apply;
  int matrix;  // the transformation it applies
  int pair;    // its pair, 0 the further flag of 11 and 12
};

// Two neighbouring transformations share a pair: 1 and 2 use pair 1, 9 and 10 use pair 5.
// Transformations 11 and 12 share the further flag instead.
constexpr Operation kOperations[] = {
    {Apply_Transform_1, 1, 1},   {Apply_Transform_2, 2, 1},   {Apply_Transform_3, 3, 2},
    {Apply_Transform_4, 4, 2},   {Apply_Transform_5, 5, 3},   {Apply_Transform_6, 6, 3},
    {Apply_Transform_7, 7, 4},   {Apply_Transform_8, 8, 4},   {Apply_Transform_9, 9, 5},
    {Apply_Transform_10, 10, 5}, {Apply_Transform_11, 11, 0}, {Apply_Transform_12, 12, 0},
};

// Transformation k moves points by (k, 10 k, 0).
void fillTranslations() {
  // Elements 3 and 7 hold the x and y shifts of a matrix stored by rows. Each matrix gets a
  // different shift, so the result tells which one was applied: number 7 takes (1, 2, 3) to (8,
  // 72, 3).
  for (int k = 1; k <= yv::transform::kMatrices; ++k) {
    double* m = yv::transformMatrix(k);
    Identity_Matrix_4x4(m);
    m[3] = k;
    m[7] = 10.0 * k;
  }
}

bool isIdentity(const double* m) {
  double id[16];
  Identity_Matrix_4x4(id);
  return std::equal(m, m + 16, id);
}

// Hides that pair 0 in the table is not a slot of the stack but the separate further flag.
void setFlag(int pair, int on) {
  if (pair == 0)
    Transform_Stack.furtherOn = on;
  else
    yv::transformPairOn(pair) = on;
}

TEST(TransformStack, FlagCodesNameTheirPairs) {
  const struct { int code, pair; } cases[] = {{4, 1}, {6, 2}, {7, 3}, {5, 4}, {3, 5}};
  for (const auto& c : cases) {
    // Clears the pair of the case before, so that exactly one pair is on while all the codes are
    // tried.
    Reset_Transforms();
    yv::transformPairOn(c.pair) = 1;
    // The range runs past the known codes at both ends; a code that names no pair must read as
    // off.
    for (int code = -1; code <= 9; ++code)
      EXPECT_EQ(Transform_Flag(code), code == c.code ? 1 : 0)
          << "pair " << c.pair << " code " << code;
  }
  // This constant is a flag code, not a pair index: code 7 names pair 3, which holds
  // transformations 5 and 6.
  EXPECT_EQ(yv::kDimensionPair, 7);
}

TEST(TransformStack, EveryApplyLeavesThePointWithItsPairOff) {
  // The matrices must not be identities here, or the point would stay in place even if a flag were
  // ignored.
  fillTranslations();
  for (const Operation& op : kOperations) {
    double x = 1.5, y = -2.0, z = 3.0;
    op.apply(x, y, z);
    EXPECT_EQ(x, 1.5) << "transformation " << op.matrix;
    EXPECT_EQ(y, -2.0) << "transformation " << op.matrix;
    EXPECT_EQ(z, 3.0) << "transformation " << op.matrix;
  }
}

TEST(TransformStack, EveryApplyUsesItsOwnMatrixWithItsPairOn) {
  for (const Operation& op : kOperations) {
    fillTranslations();
    setFlag(op.pair, 1);
    double x = 1.0, y = 2.0, z = 3.0;
    op.apply(x, y, z);
    EXPECT_DOUBLE_EQ(x, 1.0 + op.matrix) << "transformation " << op.matrix;
    EXPECT_DOUBLE_EQ(y, 2.0 + 10.0 * op.matrix) << "transformation " << op.matrix;
    EXPECT_DOUBLE_EQ(z, 3.0) << "transformation " << op.matrix;
    // Switched off again so that the next function is tested with its own flag alone.
    setFlag(op.pair, 0);
  }
}

TEST(TransformStack, TransformationTwoEndsOnTheProjectionPlane) {
  Local_Axes_State_Record& axes = Local_Axes_State;
  // The plane is a, b, c, d with ax + by + cz + d = 0. The point slides along the projection
  // direction until it meets it: from (1, 2, 3) along (1, 0, 1) it takes two steps to (3, 2, 5).
  const double plane[4] = {0.0, 0.0, 1.0, -5.0};  // z = 5
  std::copy_n(plane, 4, axes.projectionPlane);
  axes.projectionOn = 1;
  const struct {
    const char* name;
    int pairOn;
    double direction[3];
    double x, y, z;  // expected from (1, 2, 3)
  } cases[] = {
      {"along z", 0, {0.0, 0.0, 1.0}, 1.0, 2.0, 5.0},
      {"slanted", 0, {1.0, 0.0, 1.0}, 3.0, 2.0, 5.0},
      {"parallel to the plane: stays", 0, {1.0, 0.0, 0.0}, 1.0, 2.0, 3.0},
      {"after the pair's own matrix", 1, {0.0, 0.0, 1.0}, 3.0, 22.0, 5.0},
  };
  for (const auto& c : cases) {
    fillTranslations();
    // The projection works with the pair off too. With it on, the matrix comes first: (1, 2, 3)
    // goes to (3, 22, 3) and then to the plane at z = 5.
    yv::transformPairOn(1) = c.pairOn;
    std::copy_n(c.direction, 3, axes.projectionDirection);
    double x = 1.0, y = 2.0, z = 3.0;
    Apply_Transform_2(x, y, z);
    EXPECT_DOUBLE_EQ(x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(y, c.y) << c.name;
    EXPECT_DOUBLE_EQ(z, c.z) << c.name;
  }
  axes.projectionOn = 0;
  double x = 1.0, y = 2.0, z = 3.0;
  Apply_Transform_2(x, y, z);
  // Pair 1 is still on from the last case, so x and y are shifted by the matrix. Only z shows
  // whether the projection ran.
  EXPECT_DOUBLE_EQ(z, 3.0) << "the projection off";
}

TEST(TransformStack, ResetKeepsTransformationsElevenAndTwelve) {
  fillTranslations();
  // Everything is set to a value other than its reset value first, so each later check shows a
  // real change or a real survival.
  std::fill(std::begin(Transform_Stack.pairOn), std::end(Transform_Stack.pairOn), 1);
  Transform_Stack.furtherOn = 1;
  Transform_Stack.angleOverride = 1;
  Transform_Stack.spareWord = 1;
  Circle_Construction_Common.workingPlane = 1;
  Reset_Transforms();
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(isIdentity(yv::transformMatrix(k))) << k;
  for (int p = 1; p <= yv::transform::kPairs; ++p) EXPECT_EQ(yv::transformPairOn(p), 0) << p;
  EXPECT_DOUBLE_EQ(yv::transformMatrix(11)[3], 11.0);
  EXPECT_DOUBLE_EQ(yv::transformMatrix(12)[7], 120.0);
  EXPECT_EQ(Transform_Stack.furtherOn, 1);
  EXPECT_EQ(Transform_Stack.angleOverride, 0);
  EXPECT_EQ(Transform_Stack.spareWord, 0);
  EXPECT_EQ(Circle_Construction_Common.workingPlane, 0);
  double x = 1.0, y = 1.0, z = 1.0;
  Apply_Transform_11(x, y, z);
  EXPECT_DOUBLE_EQ(x, 12.0) << "still applied after the reset";
}

TEST(TransformStack, SuspendedTextPairNestsOnTheIntegerStack) {
  Init_Int_Stacks();
  const int depth = Int_Stacks.depthA;
  yv::transformPairOn(yv::transform::kTextPair) = 1;
  // Each suspend saves the current flag and switches it off; -1 brings back the last one saved.
  // The saved flags here are 1 and then 0, so the first restore gives 0 and only the second gives
  // 1.
  Suspend_Text_Transform(0);
  EXPECT_EQ(Transform_Flag(5), 0);
  Suspend_Text_Transform(1);  // nested drawing suspends again
  EXPECT_EQ(Transform_Flag(5), 0);
  Suspend_Text_Transform(-1);
  EXPECT_EQ(Transform_Flag(5), 0) << "the inner restore gives back the suspended flag";
  Suspend_Text_Transform(-1);
  EXPECT_EQ(Transform_Flag(5), 1);
  // An equal depth shows that every saved flag was taken off again.
  EXPECT_EQ(Int_Stacks.depthA, depth);
}

TEST(TransformStack, DimensionPairBecomesPairOne) {
  fillTranslations();
  yv::transformPairOn(yv::transform::kDimensionPair) = 1;
  Use_Dimension_Transform();
  EXPECT_EQ(Transform_Flag(4), 1);
  EXPECT_TRUE(
      std::equal(yv::transformMatrix(1), yv::transformMatrix(1) + 16, yv::transformMatrix(5)));
  EXPECT_TRUE(
      std::equal(yv::transformMatrix(2), yv::transformMatrix(2) + 16, yv::transformMatrix(6)));
  // The off state is carried over as well: a second call must clear pair 1, not leave it on from
  // the first.
  yv::transformPairOn(yv::transform::kDimensionPair) = 0;
  Use_Dimension_Transform();
  EXPECT_EQ(Transform_Flag(4), 0);
}

}  // namespace

// The result is 1 only when p1 to p3 crossed with p1 to p2 has a positive z in the plane's frame;
// a negative or zero z gives -1. For p2 (1, 0, 0) and p3 (0, 1, 0) that z is 0 * 0 - 1 * 1 = -1.
TEST(PlaneTurnDirection, SignOfTheTurnInThePlanesFrame) {
  struct Case {
    double p2[3], p3[3];
    bool flipped;  // pair 2 turns the frame over (y and z negated)
    int expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, false, -1},  // p1 to p3 crossed with p1 to p2 points down
      {{0, 1, 0}, {1, 0, 0}, false, 1},   {{2, 0, 0}, {4, 0, 0}, false, -1},  // in a line
      {{0, 0, 0}, {0, 1, 0}, false, -1},                                      // p2 on p1
      {{1, 0, 0}, {0, 1, 0}, true, 1},    {{0, 1, 0}, {1, 0, 0}, true, -1},
      {{1, 0, 5}, {0, 1, -3}, false, -1},  // heights do not turn it
  };
  const double p1[3] = {0, 0, 0};
  for (const Case& c : cases) {
    Reset_Transforms();
    if (c.flipped) {
      double* m = yv::transformMatrix(3);
      Identity_Matrix_4x4(m);
      // Negating y and z together is a half turn about x. It reverses the sign seen in the frame,
      // so the same points give the opposite answer.
      m[5] = -1.0;
      m[10] = -1.0;
      yv::transformPairOn(yv::transform::kPlanePair) = 1;
    }
    int result = 0;
    Plane_Turn_Direction(p1, c.p2, c.p3, result);
    EXPECT_EQ(result, c.expected) << c.p2[0] << " " << c.p2[1] << " / " << c.p3[0] << " " << c.p3[1]
                                  << (c.flipped ? " flipped" : "");
  }
  // Leaves no flipped frame behind for later users of the shared stack.
  Reset_Transforms();
}
