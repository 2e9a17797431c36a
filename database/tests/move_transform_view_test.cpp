// The move transformation's view for loops over many points answers as
// Transform_Point_Move does, bit for bit (the sign of a zero, infinities and
// NaNs included), for plain translations and every other transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <limits>
#include <string>

#include "database/move_transform.h"

namespace {

// Each table row fills the shared Move_Transform_State, then sends one list of points through both
// Transform_Point_Move and a Move_Transform_View and compares the results coordinate by
// coordinate. The view is made without arguments, so the state has to be complete before it is
// constructed. The fixture resets the state around each test, so a mirror or plane set by one row
// does not reach the next.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Transform {
  const char* name;
  double scale, d[3], angles[3], centre[3];
  int mirror, plane1On;
};
void PrintTo(const Transform& c, std::ostream* os) { *os << c.name; }

class MoveTransformView : public ::testing::TestWithParam<Transform> {
 protected:
  void SetUp() override { Move_Transform_State = Move_Transform_State_Record{}; }
  void TearDown() override { Move_Transform_State = Move_Transform_State_Record{}; }
};

// The == operator will not do: it takes -0.0 and 0.0 as equal, and a NaN as unequal to itself.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_P(MoveTransformView, AnswersAsTransformPointMove) {
  const Transform& t = GetParam();
  Move_Transform_State_Record& s = Move_Transform_State;
  for (int i = 0; i < 3; ++i) s.centre[i] = t.centre[i];
  s.mirrorMode = t.mirror;
  Set_Move_Transform(t.scale, t.scale, t.scale, t.d[0], t.d[1], t.d[2], t.angles[0], t.angles[1],
                     t.angles[2]);
  s.plane1On = t.plane1On;
  // Stored for every row, but only the last row of the table switches plane1On on.
  const double plane[4] = {1, 0, 0, -15};
  for (int i = 0; i < 4; ++i) s.plane1[i] = plane[i];
  const yv::Move_Transform_View view;
  // With these, -10 + 10 cancels to zero and 1e308 scaled by 2 overflows to infinity. -0.0 stays
  // negative when -0.0 is added but turns positive when 0.0 is, so a shortcut that skips adding
  // zero would show.
  const double points[][3] = {
      {3, 4, 0},          {-0.0, 2, 0},           {0.0, -0.0, -0.0},      {-10, -5, 0},
      {1e300, -1e300, 7}, {kInf, 1, 2},           {1, -kInf, 0},          {1, 2, kNaN},
      {kNaN, 0, 0},       {1e-300, 5e-324, 3e-6}, {-3, 2, -1e-6},         {2.5, 1.25, 1e5},
      {-10, 5, 0},        {10, -5, -0.0},         {1e308, 1e308, -1e308}, {-kInf, kInf, 0}};
  for (const auto& p : points) {
    // Both results start as the point itself, because the view may write nothing; unequal starting
    // values would then be reported as a difference.
    double expected[3] = {p[0], p[1], p[2]}, got[3] = {p[0], p[1], p[2]};
    Transform_Point_Move(p[0], p[1], p[2], expected[0], expected[1], expected[2]);
    view(p[0], p[1], p[2], got[0], got[1], got[2]);
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(sameBits(got[k], expected[k]))
          << "point (" << p[0] << ", " << p[1] << ", " << p[2] << ") coordinate " << k << ": "
          << got[k] << " against " << expected[k];
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveTransformView,
    ::testing::Values(
        Transform{"translation", 1, {10, 5, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"translationBackToTheOrigin", 1, {-10, -5, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"noTranslation", 1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"negativeZeroTranslation", 1, {-0.0, -0.0, -0.0}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"translationAboutACentre", 1, {10, 5, 2}, {0, 0, 0}, {-3, 7, 1}, 0, 0},
        Transform{"upward", 1, {0, 0, 3}, {0, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"scaled", 2, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, 0, 0},
        Transform{"turned", 1, {1, 0, 0}, {30, 0, 0}, {0, 0, 0}, 0, 0},
        Transform{"turnedInSpace", 1, {1, 2, 3}, {10, 20, 30}, {0, 0, 0}, 0, 0},
        Transform{"mirrorKeepingZ", 1, {4, 0, 9}, {0, 0, 0}, {0, 0, 0}, 1, 0},
        Transform{"translationOntoAnEndPlane", 1, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 1}),
    [](const ::testing::TestParamInfo<Transform>& info) { return std::string(info.param.name); });

// Without a transformation the point is left as the caller gave it.
TEST_F(MoveTransformView, LeavesThePointWithoutATransformation) {
  // The state is still as SetUp left it. Input and preset values differ in every coordinate, so a
  // view that copied its input would fail.
  const yv::Move_Transform_View view;
  double x = 1, y = 2, z = 3;
  view(7, 8, 9, x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
}

}  // namespace
