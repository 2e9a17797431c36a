// The small routines the prompts and commands share: line reference codes,
// entity words, bit shifts, distances and angles of stored points, the lines
// between two points and the pick layer flag.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <string>

#include "console/point_angles.h"
#include "console/point_prompts.h"
#include "database/layers.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"

namespace {

using namespace yv::test;
constexpr double kPi = std::numbers::pi;

// The expected line a x + b y + c = 0 for a code. In rows with error 1 the three coefficients are
// only fillers.
struct Code_Case {
  int code;
  double a, b, c;
  int error;
};

class DirectionCodes : public ::testing::TestWithParam<Code_Case> {};

TEST_P(DirectionCodes, GiveTheLineOfTheCode) {
  const Code_Case& k = GetParam();
  // The start values 9 and -1 are no expected results, so an output that is not written fails its
  // check.
  double a = 9, b = 9, c = 9;
  int error = -1;
  Direction_From_Code(k.code, a, b, c, error);
  EXPECT_EQ(error, k.error);
  // After an error the coefficients are not compared; only the error flag is laid down for such
  // codes.
  if (k.error != 0) return;
  EXPECT_NEAR(a, k.a, 1e-9);
  EXPECT_NEAR(b, k.b, 1e-9);
  EXPECT_NEAR(c, k.c, 1e-9);
}

// Plain const, as std::sqrt cannot be relied on in a constant expression here. The values are
// about 0.8660 and 0.7071, the cosines of 30 and 45 degrees.
const double kHalfRoot3 = std::sqrt(3.0) / 2.0, kHalfRoot2 = std::sqrt(0.5);
// Above 3010000 the excess is an angle in hundredths of a degree, and the line is (cos, -sin, 0).
// Thus 4500 means 45 degrees and gives (0.7071, -0.7071); 12000 becomes -60 degrees and gives
// (0.5, 0.8660), the same line as for 120 but with both signs turned. Exactly 3010000 does not
// follow this: it gives (0, 1, 0) like code 0, while 3000000 and 3009999 give (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(Table, DirectionCodes,
                         ::testing::Values(Code_Case{0, 0, 1, 0, 0}, Code_Case{3010000, 0, 1, 0, 0},
                                           Code_Case{3000000, 1, 0, 0, 0},
                                           Code_Case{3009999, 1, 0, 0, 0},
                                           // 120 degrees is taken as -60 degrees
                                           Code_Case{3010000 + 12000, 0.5, kHalfRoot3, 0, 0},
                                           Code_Case{3010000 + 4500, kHalfRoot2, -kHalfRoot2, 0, 0},
                                           // 90 degrees: sine and cosine snapped to exact values
                                           Code_Case{3010000 + 9000, 0, -1, 0, 0},
                                           // 1500000 names line 0, which does not exist
                                           Code_Case{1500000, 0, 0, 0, 1},
                                           Code_Case{1500000 + 0, 0, 0, 0, 1},
                                           Code_Case{-3, 0, 0, 0, 1}));

// A positive n shifts left, a negative one right, and 0 leaves the value as it is.
struct Shift_Case {
  int v, n, expected;
};
class BitShifts : public ::testing::TestWithParam<Shift_Case> {};
TEST_P(BitShifts, ShiftLeftOrArithmeticallyRight) {
  EXPECT_EQ(Bit_Shift(GetParam().v, GetParam().n), GetParam().expected);
}
// Right shifts keep the sign and round downwards, so -7 by one place is -4 and not -3. Counts of
// 32 and more are undefined for the C++ operators on a 32-bit int, so the routine needs its own
// answer: 0 after a left shift, and 0 or -1 by sign after a right shift.
INSTANTIATE_TEST_SUITE_P(Table, BitShifts,
                         ::testing::Values(Shift_Case{-8, -1, -4}, Shift_Case{5, 0, 5},
                                           Shift_Case{1, 4, 16}, Shift_Case{-1, 31, INT_MIN},
                                           Shift_Case{256, -4, 16}, Shift_Case{-7, -1, -4},
                                           // whole words and more
                                           Shift_Case{1, 32, 0}, Shift_Case{-1, -40, -1},
                                           Shift_Case{7, -40, 0}));

TEST(EntityWords, KindsGiveTheirBands) {
  // Kinds 3 to 7 add (kind + 1) times 10000000 to the number, so kind 3 with number 7 gives
  // 40000007. Kinds 1 and 2 leave the number bare, and kind 0 falls into the band of kind 7, so
  // the word alone does not tell those kinds apart.
  const int expected[][2] = {{1, 7},        {2, 7},        {3, 40000007}, {4, 50000007},
                             {5, 60000007}, {6, 70000007}, {7, 80000007}, {0, 80000007}};
  for (const auto& e : expected) EXPECT_EQ(Pack_Entity_Ref(e[0], 7), e[1]) << "kind " << e[0];
}

// The middle point b is the corner; the arms run from it to a and to c.
struct Angle_Case {
  double a[3], b[3], c[3];
  double expected;
};
class SegmentAngles : public ::testing::TestWithParam<Angle_Case> {};
TEST_P(SegmentAngles, AreMeasuredFromTheFirstArmAnticlockwise) {
  const Angle_Case& k = GetParam();
  // Starts at -1, so the row expecting 0 passes only if the routine really sets the angle.
  double angle = -1;
  Angle_Between_Segments(k.a[0], k.a[1], k.a[2], k.b[0], k.b[1], k.b[2], k.c[0], k.c[1], k.c[2],
                         angle);
  EXPECT_NEAR(angle, k.expected, 1e-9);
}
// Angles go past a half turn: an arm pointing down is 3 pi / 2 from the first arm, not pi / 2. The
// third row has its corner at (5, 5), which shows that the arms are taken relative to the corner
// and not to the origin.
INSTANTIATE_TEST_SUITE_P(Table, SegmentAngles,
                         ::testing::Values(Angle_Case{{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, kPi / 2},
                                           Angle_Case{
                                               {1, 0, 0}, {0, 0, 0}, {0, -1, 0}, 3 * kPi / 2},
                                           Angle_Case{{6, 5, 0}, {5, 5, 0}, {4, 5, 0}, kPi},
                                           // an arm of no length has no direction
                                           Angle_Case{{5, 5, 0}, {5, 5, 0}, {4, 5, 0}, 0.0}));

class StoredPointRoutines : public PickTest {};

TEST_F(StoredPointRoutines, LineCodesFollowTheLineAndItsPerpendicular) {
  // The direction is (30, 40) / 50, so with unit coefficients the line is 0.8 x - 0.6 y - 2 = 0,
  // up to sign. Putting in the ends gives 8 - 6 - 2 and 32 - 30 - 2, both 0.
  const int line = makeLine(makePoint(10, 10), makePoint(40, 50));
  double a = 0, b = 0, c = 0;
  int error = -1;
  Direction_From_Code(line, a, b, c, error);
  // An assertion and not an expectation, since the coefficients mean nothing if the code was
  // refused.
  ASSERT_EQ(error, 0);
  EXPECT_NEAR(a * 10 + b * 10 + c, 0.0, 1e-9);
  EXPECT_NEAR(a * 40 + b * 50 + c, 0.0, 1e-9);
  double pa = 0, pb = 0, pc = 0;
  // The offset 1500000 asks for the perpendicular at the first end: 0.6 x + 0.8 y - 14 = 0 up to
  // sign, which (10, 10) satisfies. The checks leave the sign open by testing only incidence and
  // the zero product of the normals.
  Direction_From_Code(1500000 + line, pa, pb, pc, error);
  ASSERT_EQ(error, 0);
  EXPECT_NEAR(pa * 10 + pb * 10 + pc, 0.0, 1e-9) << "through the first end";
  EXPECT_NEAR(pa * a + pb * b, 0.0, 1e-9) << "at right angles";
  Direction_From_Code(line + 1, a, b, c, error);
  EXPECT_EQ(error, 1) << "no such line";
}

TEST_F(StoredPointRoutines, LineDirectionsInTheModelAndInTheView) {
  // Chosen for whole lengths: 13 in space, from 9 + 16 + 144, and 5 when z is dropped. The
  // direction is thus divided by 13 in the model but by 5 in the view, giving 0.6 and 0.8.
  const int line = makeLine(makePoint(0, 0, 0), makePoint(3, 4, 12));
  double e[6], d[3];
  Line_Direction_By_Ref(line, e[0], e[1], e[2], e[3], e[4], e[5], d[0], d[1], d[2]);
  EXPECT_NEAR(e[5], 12.0, 1e-9);
  EXPECT_NEAR(d[0], 3.0 / 13, 1e-9);
  EXPECT_NEAR(d[1], 4.0 / 13, 1e-9);
  EXPECT_NEAR(d[2], 12.0 / 13, 1e-9);
  Line_Direction_In_View(line, e[0], e[1], e[2], e[3], e[4], e[5], d[0], d[1], d[2]);
  // Compared exactly, because the depth must be set to zero in the view and not merely come out
  // small.
  EXPECT_EQ(e[5], 0.0);
  EXPECT_NEAR(d[0], 0.6, 1e-9) << "seen from above";
  EXPECT_NEAR(d[1], 0.8, 1e-9);
  EXPECT_EQ(d[2], 0.0);
}

TEST_F(StoredPointRoutines, DistancesAndAnglesOfPoints) {
  const int o = makePoint(0, 0), x = makePoint(10, 0), y = makePoint(0, 10);
  const int far = makePoint(3, 4, 12);
  double d = 0;
  Point_Distance(o, far, d);
  EXPECT_NEAR(d, 13.0, 1e-9);
  double angle = -1;
  // The second argument is the corner, so the arms run from o to x and from o to y.
  Angle_At_Point(x, o, y, angle);
  EXPECT_NEAR(angle, kPi / 2, 1e-9);
  Angle_At_Point(x, o, x, angle);
  EXPECT_EQ(angle, 0.0) << "the same arm twice";
  // Number 0 stands for no point; the result is then 0 and not the angle left from an earlier
  // call.
  Angle_At_Point(x, o, 0, angle);
  EXPECT_EQ(angle, 0.0) << "no third point";
  const int circle = makeCircle(o, x, y);
  Arc_Angle_Of_Points(circle, x, o, y, angle);
  EXPECT_NEAR(angle, kPi / 2, 1e-9);
  // Swapping start and end gives the rest of the full turn, 3 pi / 2 against pi / 2 before. Equal
  // ends give 0 and not a whole turn.
  Arc_Angle_Of_Points(circle, y, o, x, angle);
  EXPECT_NEAR(angle, 3 * kPi / 2, 1e-9) << "anticlockwise from the start";
  Arc_Angle_Of_Points(circle, x, o, x, angle);
  EXPECT_EQ(angle, 0.0);
}

TEST_F(StoredPointRoutines, LinesJoiningTwoPointsAreCountedEitherWay) {
  const int p = makePoint(0, 0), q = makePoint(20, 0), r = makePoint(0, 20);
  const int first = makeLine(p, q);
  makeLine(p, r);
  // Runs from q to p, against the first line, and must be counted with it; the line from p to r
  // shares only one end and must not.
  makeLine(q, p);
  int found = -1, count = -1;
  Lines_Joining_Points(p, q, found, count);
  EXPECT_EQ(count, 2);
  // Either match may be reported, so callers cannot rely on which. The third line made is expected
  // two numbers after the first.
  EXPECT_TRUE(found == first || found == first + 2);
  Lines_Joining_Points(q, r, found, count);
  EXPECT_EQ(count, 0);
  // With no match the line number is set to 0 as well, so a caller does not go on with an old one.
  EXPECT_EQ(found, 0);
}

// A background layer is hidden in the first drawing pass; while a point or
// entity is picked only its on bit counts, and a layer chosen meanwhile
// does not end that.
TEST_F(StoredPointRoutines, ThePickLayerFlagTakesTheOnBitAloneUntilSwitchedOff) {
  int number = 0;
  std::string name = "BACK";
  Define_Layer(number, name, 1, 1, 1, 1, 1);
  // The new layer must not be layer 1, because layer 1 is the one selected further down.
  ASSERT_GT(number, 1);
  // The pass stays 0 for the rest of the test, so the changes in Layer_State come from the pick
  // flag alone: 0 before, 1 while it is on, 0 again at the end.
  Layer_Table.pass = 0;
  EXPECT_EQ(Layer_State(number), 0);
  Set_Pick_Layer_Mode(1);
  EXPECT_EQ(Layer_State(number), 1);
  int status = 0;
  Select_Layer(1, 0, status);
  EXPECT_EQ(Layer_State(number), 1) << "choosing a layer keeps the flag";
  // Ends the mode through the prompt routine and not through Set_Pick_Layer_Mode, so it also shows
  // that clearing the prompt clears the flag.
  Set_Pick_Prompt(0);
  EXPECT_EQ(Layer_State(number), 0);
}

}  // namespace
