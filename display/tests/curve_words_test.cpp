// Bulge codes of arc pieces: encoding and decoding both ways round, the
// reversed marker, and the centre an arc's bulge gives.
#include <gtest/gtest.h>

#include <cmath>

#include "display/curve_words.h"

namespace {

using namespace yv::curve_words;

constexpr double kPi = 3.141592653589793;

// The bulge is the tangent of a quarter of the arc's turn, so its sign gives the direction and a
// magnitude of 1 is half a turn. For a quarter turn, tan(22.5 degrees) = 0.41421356 is stored as
// 4142136.
TEST(CurveWords, BulgeCodesBothWaysRound) {
  struct Case {
    double bulge;
    int code;
  } cases[] = {
      {0.0, 0},                      // straight
      {0.5, 5000000},                //
      {1.0, 10000000},               // half a turn
      {-1.0, -10000000},             //
      {2.0, 15000000},               // beyond half a turn: 10^7 + 10^7 / b
      {-4.0, -12500000},             //
      {std::tan(kPi / 8), 4142136},  // a quarter turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bulge);
    double b = c.bulge;
    int word = 0;
    Bulge_Code(1, b, word);
    EXPECT_EQ(word, kBulgeBase + c.code);
    // No case has a bulge of 99, so a decode that left its argument untouched would fail.
    double back = 99.0;
    Bulge_Code(0, back, word);
    EXPECT_NEAR(back, c.bulge, 1e-6);
  }
}

// Reversing mirrors the word about kBulgeBase, so doing it twice gives back the first word.
TEST(CurveWords, AReversedMarkerTurnsTheOtherWay) {
  EXPECT_EQ(Reverse_Curve_Marker(kBulgeBase + 4142136), kBulgeBase - 4142136);
  EXPECT_EQ(Reverse_Curve_Marker(Reverse_Curve_Marker(kBulgeBase + 123)), kBulgeBase + 123);
}

TEST(CurveWords, TheCentreOfAnArcFromItsBulge) {
  struct Case {
    const char* what;
    int code;
    double cx, cy;
  } cases[] = {
      // From (0, 0) to (10, 0).
      {"a quarter turn anticlockwise: left of the chord", 4142136, 5, 5},
      {"a quarter turn clockwise: right of the chord", -4142136, 5, -5},
      {"half a turn anticlockwise: the chord's middle", 10000000, 5, 0},
      {"half a turn clockwise: just right of the middle", -10000000, 5, -0.005},
      {"three quarters: right of the chord", 14142136, 5, -5},
      {"a tiny code is taken as 1000", 3, 5, 25000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double cx = 0, cy = 0, cz = 0;
    // The centre lies off the chord's middle by half the chord times (1 - b*b) / (2b). With b =
    // 0.4142136 and a chord of 10 that is 5; with b = 0.0001, from code 1000, it is about 25000.
    Arc_Centre_From_Bulge(0, 0, 2, 10, 0, 4, cx, cy, cz, c.code);
    EXPECT_NEAR(cx, c.cx, 1e-3);
    // The tolerance of 0.001 still tells the expected -0.005 from 0; the far centre at 25000 gets
    // a tolerance of 1.
    EXPECT_NEAR(cy, c.cy, c.cy > 1000 ? 1.0 : 1e-3);
    EXPECT_EQ(cz, 3.0) << "the mean of the two levels";
  }
}

TEST(CurveWords, TheBulgeCodeOfAnArcAndOfAWholeTurn) {
  const double s[3] = {10, 0, 0}, e[3] = {0, 10, 0}, c[3] = {0, 0, 0};
  // Starts at 9, which neither expected result equals, so the call must write the flag.
  int full = 9, code = 0;
  double mid[3] = {};
  Arc_Bulge_Code(s, e, c, full, mid, code);
  EXPECT_EQ(full, 0);
  EXPECT_EQ(code, 4142136);
  // The same start and end point is reported as a whole turn through the flag; the code is not
  // checked here.
  Arc_Bulge_Code(s, s, c, full, mid, code);
  EXPECT_EQ(full, 1);
}

}  // namespace
