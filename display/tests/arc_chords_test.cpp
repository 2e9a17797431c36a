// The arc generator: chord counts by code, on the screen and for printers,
// the chord table with its limit, reversed, elliptical and widening arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "arc_fixture.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

namespace {

using namespace yv::test;
using yv::arc::chordCount;

using ArcChords = ArcTest;

TEST(ArcChordCount, CodesAndAutomaticCounts) {
  struct Case {
    int code, entity;
    double sweep, rmax;
    int minimum;
    bool plotter, storing;
    int expected;
  } cases[] = {
      {23, 0, kTwoPi, 50.0, 8, false, false, 1},      // one chord
      {10, 0, kTwoPi, 50.0, 8, false, false, 10},     // below 25: literal
      {24, 5, kPi, 50.0, 4, false, false, 24},        // literal for an entity too
      {0, 0, kTwoPi, 0.5, 8, false, false, 8},        // automatic: the minimum
      {25, 0, kTwoPi, 0.5, 8, false, false, 8},       // 25 is automatic too
      {0, 0, kTwoPi, 3.0, 8, false, false, 14},       // k 18 -> 18/2+5
      {0, 0, kTwoPi, 50.0, 8, false, false, 62},      // k 314 -> 314/8+23
      {0, 0, kTwoPi, 50.0, 8, true, false, 942},      // printer: 3k
      {0, 0, kTwoPi, 1000.0, 8, true, false, 3601},   // printer: 10 per degree + 1
      {0, 0, kTwoPi, 50.0, 8, false, true, 314},      // storing points: uncompressed
      {0, 0, kTwoPi, 1e6, 8, false, true, 1801},      // 5 per degree + 1
      {0, 0, kPi / 120.0, 1e3, 4, false, false, 6},   // 1.5 degrees: 5d + 1
      {0, 0, kTwoPi, 2000.0, 8, false, false, 838},   // k 12566 -> /16 + 53
      {0, -1, kTwoPi, 50.0, 8, false, false, 25},     // chord table: 0 means 25
      {30, -1, kTwoPi, 50.0, 8, false, false, 30},    // chord table: the code
      {500, -1, kTwoPi, 50.0, 8, false, false, 360},  // at most 360 chords
  };
  for (const Case& c : cases)
    EXPECT_EQ(chordCount(c.code, c.entity, c.sweep, c.rmax, 1.0, c.minimum, c.plotter, c.storing),
              c.expected)
        << "code " << c.code << " radius " << c.rmax << " plotter " << c.plotter;
}

TEST_F(ArcChords, FullCircleDrawsTheChordsItsCodeAsks) {
  struct Case {
    int code, chords;
  } cases[] = {{23, 1}, {10, 10}, {0, 54}};
  for (const Case& c : cases) {
    const int n = storeCircle(100.0, 50.0, 140.0, 50.0);
    setChordCode(n, c.code);
    deviceCalls().clear();
    Draw_Circle_Entity(n, 0);
    flush_polyline();
    EXPECT_EQ(draws(), c.chords) << "code " << c.code;
  }
}

TEST_F(ArcChords, PlottersAndFastDrawGetThreeTimesTheLengthCount) {
  // Scale value 10: a circle of radius 40 is 25 units long; the screen
  // compresses that to 17 chords, a plotter takes 75.
  Drawing_Scale_Common.sizeFactor = 10.0;
  struct Case {
    int fastDraw, chords;
  } cases[] = {{0, 17}, {1, 75}};
  for (const Case& c : cases) {
    const int n = storeCircle(100.0, 50.0, 140.0, 50.0);
    Drawing_Scale_Common.fastDraw = c.fastDraw;
    deviceCalls().clear();
    Draw_Circle_Entity(n, 0);
    flush_polyline();
    Drawing_Scale_Common.fastDraw = 0;
    EXPECT_EQ(draws(), c.chords) << "fast draw " << c.fastDraw;
  }
}

TEST_F(ArcChords, CirclesSmallOnTheScreenKeepTheirMinimumChords) {
  // A large scale value makes a circle of radius 40 a few units long.
  Drawing_Scale_Common.sizeFactor = 100.0;
  struct Case {
    bool full;
    int chords;
  } cases[] = {{true, 8}, {false, 4}};
  for (const Case& c : cases) {
    const int n = storeCircle(100.0, 50.0, 140.0, 50.0, c.full, 60.0, 50.0);
    deviceCalls().clear();
    Draw_Circle_Entity(n, 0);
    flush_polyline();
    EXPECT_EQ(draws(), c.chords) << "full " << c.full;
  }
}

TEST_F(ArcChords, ChordTableTakesCodePlusOneRowsAndStopsAt360Chords) {
  const double c[3] = {0.0, 0.0, 0.0}, s[3] = {10.0, 0.0, 0.0};
  // Block 2 holds a marker the first block must not reach.
  double* guard = Arc_Chord_Table.row(2, 1);
  guard[0] = 777.0;
  Draw_Arc_Geometry(-1, kTwoPi, 1.0, c, s, s, s, 30, 0, 1);
  const auto rows = chordRows(1, 32);
  EXPECT_NEAR(rows[0][0], 10.0, 1e-9);
  EXPECT_NEAR(rows[30][0], 10.0, 1e-9);  // row 31 closes the circle
  EXPECT_NEAR(rows[30][1], 0.0, 1e-9);
  EXPECT_EQ(rows[31][0], 0.0);  // row 32 untouched
  Draw_Arc_Geometry(-1, kTwoPi, 1.0, c, s, s, s, 5000, 0, 1);
  EXPECT_NEAR(chordRows(1, 361)[360][0], 10.0, 1e-9);
  EXPECT_NEAR(chordRows(1, 2)[1][0], 10.0 * std::cos(kTwoPi / 360), 1e-9);
  EXPECT_EQ(guard[0], 777.0);
  EXPECT_EQ(Arc_Chord_Table.row(2, 1)[0], 777.0);
}

// Quarter arcs in the chord table: forwards and reversed, circular,
// elliptical and with an end radius that differs.
TEST_F(ArcChords, ArcGeometryInTheChordTable) {
  struct Case {
    const char* name;
    double ex, ey, ratio;
    double wx, wy;
    int reverse;
    double firstX, firstY, lastX, lastY, midRadius;
  } cases[] = {
      // Counter-clockwise from (10, 0) to (0, 10) about the origin.
      {"quarter", 0.0, 10.0, 1.0, 10.0, 0.0, 0, 10.0, 0.0, 0.0, 10.0, 10.0},
      {"quarter reversed", 0.0, 10.0, 1.0, 10.0, 0.0, 1, 0.0, 10.0, 10.0, 0.0, 10.0},
      // Half an ellipse of axes 10 and 5 from (10, 0) to (-10, 0).
      {"ellipse", -10.0, 0.0, 0.5, 10.0, 0.0, 0, 10.0, 0.0, -10.0, 0.0, 5.0},
      // 180 degrees from radius 10 to radius 20: the radius grows linearly.
      {"widening", -20.0, 0.0, 1.0, 10.0, 0.0, 0, 10.0, 0.0, -20.0, 0.0, 15.0},
      {"widening reversed", -20.0, 0.0, 1.0, 10.0, 0.0, 1, -20.0, 0.0, 10.0, 0.0, 15.0},
      // 90 degrees from radius 10 to radius 20: a quarter ellipse 10 by 20.
      {"quarter ellipse", 0.0, 20.0, 1.0, 10.0, 0.0, 0, 10.0, 0.0, 0.0, 20.0,
       std::hypot(10.0 * std::cos(kPi / 4), 20.0 * std::sin(kPi / 4))},
  };
  for (const Case& c : cases) {
    const double centre[3] = {0.0, 0.0, 0.0}, s[3] = {10.0, 0.0, 0.0};
    const double e[3] = {c.ex, c.ey, 0.0}, w[3] = {c.wx, c.wy, 0.0};
    Arc_Chord_Table = {};
    Draw_Arc_Geometry(-1, 0.0, c.ratio, centre, s, e, w, 20, c.reverse, 1);
    const auto rows = chordRows(1, 21);
    EXPECT_NEAR(rows[0][0], c.firstX, 1e-6) << c.name;
    EXPECT_NEAR(rows[0][1], c.firstY, 1e-6) << c.name;
    EXPECT_NEAR(rows[20][0], c.lastX, 1e-6) << c.name;
    EXPECT_NEAR(rows[20][1], c.lastY, 1e-6) << c.name;
    EXPECT_NEAR(std::hypot(rows[10][0], rows[10][1]), c.midRadius, 1e-6) << c.name;
  }
}

TEST_F(ArcChords, EllipsePointsLieOnTheEllipse) {
  // Axis point along 30 degrees, ratio 0.4: every chord point on the ellipse.
  const double t = kPi / 6;
  const double c[3] = {5.0, 5.0, 0.0};
  const double w[3] = {5.0 + 20.0 * std::cos(t), 5.0 + 20.0 * std::sin(t), 0.0};
  Draw_Arc_Geometry(-1, kTwoPi, 0.4, c, w, w, w, 40, 0, 1);
  for (const auto& r : chordRows(1, 41)) {
    const double dx = r[0] - 5.0, dy = r[1] - 5.0;
    const double u = dx * std::cos(t) + dy * std::sin(t), v = -dx * std::sin(t) + dy * std::cos(t);
    EXPECT_NEAR(u * u / 400.0 + v * v / 64.0, 1.0, 1e-6);
  }
}

TEST_F(ArcChords, PlaneCodeZeroBuildsTheArcsPlaneFromItsPoints) {
  // A circle of radius 10 about the origin in the plane through the x axis
  // and (0, 1, 1): every chord point lies in that plane at the radius.
  Mark_Drawing_3D();
  const double c[3] = {0.0, 0.0, 0.0}, s[3] = {10.0, 0.0, 0.0};
  const double w[3] = {0.0, 5.0, 5.0};
  Draw_Arc_Geometry(-1, kTwoPi, 1.0, c, s, s, w, 16, 0, 100);
  EXPECT_EQ(Transform_Flag(4), 1);  // pair 1 stays on for the entity
  for (const auto& r : chordRows(1, 17)) {
    EXPECT_NEAR(std::hypot(r[0], r[1], r[2]), 10.0, 1e-9);
    EXPECT_NEAR(r[1] - r[2], 0.0, 1e-9);
  }
  EXPECT_NEAR(chordRows(1, 5)[4][1], 10.0 / std::sqrt(2.0), 1e-9);  // a quarter turn on
}

TEST_F(ArcChords, EndRadiusWithinTheToleranceKeepsTheCircle) {
  const double c[3] = {0.0, 0.0, 0.0}, s[3] = {10.0, 0.0, 0.0}, e[3] = {-10.005, 0.0, 0.0};
  Draw_Arc_Geometry(-1, 0.0, 1.0, c, s, e, s, 10, 0, 1);
  for (const auto& r : chordRows(1, 11)) EXPECT_NEAR(std::hypot(r[0], r[1]), 10.0, 1e-9);
}

TEST_F(ArcChords, ZeroRadiusDrawsNothing) {
  const double c[3] = {10.0, 10.0, 0.0};
  Draw_Arc_Geometry(0, kTwoPi, 1.0, c, c, c, c, 0, 0, 1);
  flush_polyline();
  EXPECT_TRUE(deviceCalls().empty());
  EXPECT_EQ(Get_Style_Override(), 0);
}

TEST_F(ArcChords, RecordsTheArcOnceAndKeepsTheRecordingSwitch) {
  yv::closeDisplayList();  // a new, empty display list
  ASSERT_TRUE(yv::openDisplayList());
  Display_State.recording = 1;
  const double c[3] = {100.0, 50.0, 0.0}, s[3] = {120.0, 50.0, 0.0};
  Draw_Arc_Geometry(0, kTwoPi, 1.0, c, s, s, s, 12, 1, 1);
  EXPECT_EQ(Display_State.recording, 1);
  std::vector<int> codes;
  for (const auto& item : yv::displayListItems()) codes.push_back(item.code);
  const std::vector<int> arcCodes = {121, 122, 123, 124, 125, 126};
  ASSERT_GE(codes.size(), arcCodes.size());
  EXPECT_EQ(std::vector<int>(codes.end() - 6, codes.end()), arcCodes);
  EXPECT_EQ(yv::displayListItems().back(), (yv::Display_Item{126, 12.0, 1.0, 1.0}));
  Display_State.recording = 0;
  // With plane code 90 and above nothing of the arc is recorded.
  yv::closeDisplayList();  // a new, empty display list
  ASSERT_TRUE(yv::openDisplayList());
  Display_State.recording = 1;
  Draw_Arc_Geometry(0, kTwoPi, 1.0, c, s, s, s, 12, 0, 90);
  for (const auto& item : yv::displayListItems()) EXPECT_NE(item.code, 121);
  Display_State.recording = 0;
}

}  // namespace
