// Motion records of symbols: the record written and read in both forms,
// the followed symbols ordered before their followers, and each kind moving
// its symbol in a frame to the placement computed by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "attributes/nga.h"
#include "console/curve_follow.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "display/view_transforms.h"
#include "geometry/transforms.h"
#include "solids/direction_angles.h"
#include "solids/motion_records.h"
#include "symbols/text_drawing.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kWordAt[10] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26};

class MotionRecords : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    Motion_List = Motion_List_State{};
    Animation_Placement = Animation_Placements{};
  }
  static int symbolAt(double x, double y, double z = 0.0) {
    const int n = makeSymbol(makePoint(x, y, z));
    Placement_Words p = words(n);
    p.w[0] = 1.0;
    p.w[1] = x;
    p.w[2] = y;
    p.w[3] = z;
    setWords(n, p);
    return n;
  }
  static Placement_Words words(int n) {
    Load_Symbol(n);
    Placement_Words p;
    for (int i = 0; i < 10; ++i) p.w[i] = Current.symbol.rec.dbl(kWordAt[i]);
    return p;
  }
  static void setWords(int n, const Placement_Words& p) {
    Load_Symbol(n);
    for (int i = 0; i < 10; ++i) Current.symbol.rec.setDbl(kWordAt[i], p.w[i]);
    Put_Symbol(n);
  }
  // The symbol takes part in the run with its words as they stand now.
  static void takePart(int n) {
    Animation_Placements& a = Animation_Placement;
    a.symbol[a.count] = n;
    a.start[a.count] = a.previous[a.count] = words(n);
    ++a.count;
  }
  static void moveBy(int n, double dx, double dy, double turn = 0.0) {
    Placement_Words p = words(n);
    p.w[1] += dx;
    p.w[2] += dy;
    p.w[7] += turn;
    setWords(n, p);
  }
  // An entry of the run: its record read back from the symbol.
  static void addEntry(int s) {
    Motion_Entry& e = Motion_List.entries[Motion_List.count++];
    e.symbol = s;
    int kind = 0;
    Read_Motion_Kind(kind, s, e.record);
    if (e.record.follow > 0 && kind != 1) {
      const Placement_Words ps = words(s), pf = words(e.record.follow);
      for (int i = 0; i < 3; ++i) e.startOffset[i] = ps.w[1 + i] - pf.w[1 + i];
    }
  }
  static std::string attribute(int n, int code) {
    std::string t;
    int length = 0;
    Get_NGA(kSymbolClass, n, code, t, length);
    return t.substr(0, static_cast<std::size_t>(length));
  }
};

constexpr double kNear = 1e-6;

TEST_F(MotionRecords, EachKindIsReadBackAsWritten) {
  struct Case {
    int kind, code, follow, curve;
    double t1[3], t2[3];
  };
  const Case cases[] = {
      {1, 7, 3, 2, {}, {}},
      {2, 0, 0, 5, {1.5, -2.0, 0.25}, {}},
      {6, -11, 4, 0, {}, {}},
      {7, 0, 4, 0, {}, {12.0, 0.0, 0.0}},
      {8, 9, 4, 0, {}, {-3.5, 4.0, 0.0}},
      {9, 0, 4, 0, {2.0, 1.0, 0.0}, {150.0, 275.125, 0.0}},
      {10, 0, 4, 0, {0.001, 3.0, 0.0}, {1234.5, 2.0, 1.0}},
      {11, 0, 4, 0, {-1.0, -1.0, 0.0}, {9.0, 8.0, 7.0}},
  };
  const int s = symbolAt(10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Write_Motion_Record(c.kind, s, c.code, c.follow, c.curve, c.t1, c.t2);
    EXPECT_EQ(attribute(s, 91), "Anirfs");
    int kind = 0;
    Motion_Record r;
    Read_Motion_Kind(kind, s, r);
    ASSERT_EQ(kind, c.kind);
    if (c.kind == 1) {
      // The line, the symbol and the curve number, after a zero field.
      EXPECT_EQ(attribute(s, 90), " 1     0     7     3     2");
      EXPECT_EQ(r.follow, 7);
      EXPECT_EQ(r.curve, 3);
      EXPECT_EQ(r.code, 2);
      continue;
    }
    EXPECT_EQ(attribute(s, 90).size(), 80u);
    EXPECT_EQ(r.follow, c.follow);
    EXPECT_EQ(r.curve, c.curve);
    EXPECT_EQ(r.code, c.code);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(r.t1[i], c.t1[i], kNear);
      EXPECT_NEAR(r.t2[i], c.t2[i], kNear);
    }
  }
}

TEST_F(MotionRecords, NoMarkerAnEmptyRecordOrABadTextReadAsNoRecord) {
  const int s = symbolAt(0, 0);
  int kind = -1;
  Motion_Record r;
  Read_Motion_Kind(kind, s, r);
  EXPECT_EQ(kind, 0);
  const double t[3] = {1, 2, 3};
  Write_Motion_Record(6, s, 0, 2, 0, t, t);
  Clear_Motion_Record(s);
  Read_Motion_Kind(kind, s, r);
  EXPECT_EQ(kind, 0);
  for (const std::string bad : {" 6   abc     0", "x6", " 7     1     0     0       1.x"}) {
    Put_NGA(kSymbolClass, s, 90, bad, static_cast<int>(bad.size()));
    Read_Motion_Kind(kind, s, r);
    EXPECT_EQ(kind, 0) << bad;
  }
  // A record without its marker is no record either.
  Write_Motion_Record(6, s, 0, 2, 0, t, t);
  Put_NGA(kSymbolClass, s, 91, "Other", 5);
  Read_Motion_Kind(kind, s, r);
  EXPECT_EQ(kind, 0);
}

// The symbol's x axis, carried by its own plane transform.
void xAxisOf(int s, double* axis) {
  Set_Symbol_Plane(s, 9);
  Load_Symbol(s);
  const double ox = Current.symbol.rec.dbl(10), oy = Current.symbol.rec.dbl(12),
               oz = Current.symbol.rec.dbl(14);
  double x = 1.0, y = 0.0, z = 0.0;
  Apply_Transform_8(x, y, z);
  axis[0] = x - ox;
  axis[1] = y - oy;
  axis[2] = z - oz;
}

TEST_F(MotionRecords, AnglesFromADirectionTurnTheSymbolsXAxisOntoIt) {
  const double directions[][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},     {0, -1, 0},
                                  {0, 0, 1},  {0, 0, -1}, {1, 1, 0},     {-2, 1, 3},
                                  {0, 3, -4}, {1, -1, 1}, {-1, -2, -0.5}};
  const int s = symbolAt(5, 6, 7);
  for (const auto& d : directions) {
    SCOPED_TRACE(::testing::Message() << d[0] << " " << d[1] << " " << d[2]);
    double a[3] = {};
    Angles_From_Direction(d[0], d[1], d[2], a[0], a[1], a[2]);
    Placement_Words p = words(s);
    for (int i = 0; i < 3; ++i) p.w[7 + i] = a[i];
    setWords(s, p);
    double axis[3] = {};
    xAxisOf(s, axis);
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(axis[i], d[i] / length, 1e-9);
  }
  double a[3] = {9, 9, 9};
  Angles_From_Direction(1, 0, 0, a[0], a[1], a[2]);
  EXPECT_EQ(a[0], 0.0);
  EXPECT_EQ(a[1], 0.0);
  EXPECT_EQ(a[2], 0.0);
  // Backwards along x, whatever the sign of the zeros: half a turn, 180.
  Angles_From_Direction(-1, -0.0, -0.0, a[0], a[1], a[2]);
  EXPECT_EQ(a[0], 180.0);
  Angles_From_Direction(0, 0, 0, a[0], a[1], a[2]);
  EXPECT_EQ(a[0] + a[1] + a[2], 0.0);
}

TEST_F(MotionRecords, FollowedSymbolsComeBeforeTheirFollowers) {
  // 1 follows 2, 2 follows 3: the order becomes 3, 2, 1.
  const int a = symbolAt(0, 0), b = symbolAt(10, 0), c = symbolAt(20, 0);
  Write_Motion_Record(6, a, 0, b, 0, nullptr, nullptr);
  Write_Motion_Record(6, b, 0, c, 0, nullptr, nullptr);
  Write_Motion_Record(10, c, 0, 0, 0, nullptr, nullptr);
  for (int s : {a, b, c}) addEntry(s);
  Order_Motion_List();
  EXPECT_EQ(Motion_List.entries[0].symbol, c);
  EXPECT_EQ(Motion_List.entries[1].symbol, b);
  EXPECT_EQ(Motion_List.entries[2].symbol, a);
}

TEST_F(MotionRecords, AnAttachedSymbolTakesItsFollowedSymbolsChange) {
  struct Case {
    int code;
    double turn;
    double x, y, angle;
  };
  // F at (100, 0) moves by (10, 5) and turns 90 degrees; S starts at
  // (110, 0), its offset (10, 0) carried by F lands at (110, 15).
  const Case cases[] = {{0, 90, 110, 15, 90}, {-1, 90, 110, 15, 0}, {-10, 90, 110, 15, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    clearPickDrawing();
    Motion_List = Motion_List_State{};
    Animation_Placement = Animation_Placements{};
    const int f = symbolAt(100, 0), s = symbolAt(110, 0);
    Write_Motion_Record(6, s, c.code, f, 0, nullptr, nullptr);
    takePart(f);
    addEntry(s);
    moveBy(f, 10, 5, c.turn);
    Apply_Motion_Records();
    const Placement_Words p = words(s);
    EXPECT_NEAR(p.w[1], c.x, kNear);
    EXPECT_NEAR(p.w[2], c.y, kNear);
    EXPECT_NEAR(p.w[7], c.angle, kNear);
  }
}

TEST_F(MotionRecords, AFollowedSymbolOutsideTheRunGivesNoChange) {
  const int f = symbolAt(100, 0), s = symbolAt(110, 0);
  Write_Motion_Record(6, s, 0, f, 0, nullptr, nullptr);
  addEntry(s);
  moveBy(f, 10, 5);
  Apply_Motion_Records();
  // F is not in the run: S only takes its start offset carried by F.
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 120.0, kNear);
  EXPECT_NEAR(p.w[2], 5.0, kNear);
  EXPECT_NEAR(p.w[7], 0.0, kNear);
}

TEST_F(MotionRecords, AMemberAboutAFixedPivotPointsFromThePivotToItsCarriedEnd) {
  // Kind 10: S's end follows F from (10, 0) to (0, 10); the pivot stays at
  // the origin, so S turns to 90 degrees.
  const int f = symbolAt(10, 0), s = symbolAt(10, 0);
  const double t1[3] = {-10, 0, 0}, t2[3] = {0, 0, 0};
  Write_Motion_Record(10, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, -10, 10);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 0.0, kNear);
  EXPECT_NEAR(p.w[2], 10.0, kNear);
  EXPECT_NEAR(p.w[7], 90.0, kNear);
}

TEST_F(MotionRecords, AMemberAlongItsLineFindsThePivotNearerItsMarkedPoint) {
  // Kind 7: S at (0, 0) with its marked point 10 along x. F moves S's end
  // to (0, 6): the line y = 0 cut with the circle of radius 10 about (0, 6)
  // gives (8, 0) and (-8, 0); (8, 0) is nearer to the marked point.
  const int f = symbolAt(0, 0), s = symbolAt(0, 0);
  const double t1[3] = {0, 0, 0}, t2[3] = {10, 0, 0};
  Write_Motion_Record(7, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 0, 6);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 0.0, kNear);
  EXPECT_NEAR(p.w[2], 6.0, kNear);
  EXPECT_NEAR(p.w[7], std::atan2(6.0, -8.0) * 180.0 / M_PI, 1e-6);
}

TEST_F(MotionRecords, ACutThatFindsNothingLeavesTheAnglesAndTheInsertionPoint) {
  // The circle of radius 10 about (0, 30) misses the line y = 0.
  const int f = symbolAt(0, 0), s = symbolAt(0, 0);
  const double t1[3] = {0, 0, 0}, t2[3] = {10, 0, 0};
  Write_Motion_Record(7, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 0, 30);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  // F's change is kept in the words; no pivot, no new angles.
  EXPECT_NEAR(p.w[1], 0.0, kNear);
  EXPECT_NEAR(p.w[2], 30.0, kNear);
  EXPECT_NEAR(p.w[7], 0.0, kNear);
}

TEST_F(MotionRecords, TwoCirclesWithTheFixedPointOnTheMarkedPointTurnFromMinusT1) {
  // Kind 9 with T2 on the marked point (the origin, 10 below S): the pivot
  // is T2; F carries S's end to (10, 0), pointing along x from the pivot,
  // and the angles are taken relative to the direction -T1 (90 degrees).
  const int f = symbolAt(0, 10), s = symbolAt(0, 10);
  const double t1[3] = {0, -10, 0}, t2[3] = {0, 0, 0};
  Write_Motion_Record(9, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 10, -10);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 10.0, kNear);
  EXPECT_NEAR(p.w[2], 0.0, kNear);
  EXPECT_NEAR(p.w[7], 0.0 - 90.0, kNear);
}

TEST_F(MotionRecords, TwoCirclesCutNearerTheMarkedPoint) {
  // Kind 9: S at (0, 0), its marked point A = (10, 0), the fixed point
  // (20, 0); r1 = r2 = 10. F carries S to (6, 8): the circles of radius 10
  // about (6, 8) and (20, 0) meet twice; the cut nearer to A is the pivot.
  const int f = symbolAt(0, 0), s = symbolAt(0, 0);
  const double t1[3] = {10, 0, 0}, t2[3] = {20, 0, 0};
  Write_Motion_Record(9, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 6, 8);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 6.0, kNear);
  EXPECT_NEAR(p.w[2], 8.0, kNear);
  // The pivot (x, y) is 10 from both centres; of the two, the one nearer A.
  const double cx = 13.0, cy = 4.0, h = std::sqrt(100.0 - (49.0 + 16.0));
  const double ux = 4.0 / std::sqrt(65.0), uy = 7.0 / std::sqrt(65.0);
  double px = cx + h * ux, py = cy + h * uy;
  const double qx = cx - h * ux, qy = cy - h * uy;
  if (std::hypot(qx - 10, qy) < std::hypot(px - 10, py)) px = qx, py = qy;
  const double want = std::atan2(8.0 - py, 6.0 - px) * 180.0 / M_PI - 180.0;
  EXPECT_NEAR(p.w[7], want, 1e-6);
}

TEST_F(MotionRecords, AMemberAboutAPivotCarriedByFPointsAtItsInsertionPoint) {
  // Kind 11: the pivot is 10 left of F; F moves up by 10, S stays at (20, 0).
  const int f = symbolAt(10, 0), s = symbolAt(20, 0);
  const double t1[3] = {-10, 0, 0}, t2[3] = {0, 0, 0};
  Write_Motion_Record(11, s, 0, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 0, 10);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 20.0, kNear);
  EXPECT_NEAR(p.w[2], 0.0, kNear);
  EXPECT_NEAR(p.w[7], std::atan2(-10.0, 20.0) * 180.0 / M_PI, kNear);
}

TEST_F(MotionRecords, AMarkedPointIsKeptOnTheCurve) {
  // Kind 2: S at the origin, its marked point 5 along x; the curve is the
  // vertical line x = 3, met at distance 5 in (3, 4) and (3, -4); the
  // guess (5, 0) is equally near to both: the one met first, (3, -4).
  const int s = symbolAt(0, 0);
  const int curve = makeCurve({makePoint(3, -10), makePoint(3, 10)});
  const double t1[3] = {5, 0, 0}, t2[3] = {0, 0, 0};
  Write_Motion_Record(2, s, 0, 0, curve, t1, t2);
  addEntry(s);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 0.0, kNear);
  EXPECT_NEAR(std::fabs(p.w[7]), std::atan2(4.0, 3.0) * 180.0 / M_PI, 1e-6);
}

TEST_F(MotionRecords, ACurveWithNoPointAtTheDistanceSkipsTheRestOfTheFrame) {
  const int s = symbolAt(0, 0), f = symbolAt(50, 0), follower = symbolAt(60, 0);
  const int curve = makeCurve({makePoint(30, -10), makePoint(30, 10)});
  const double t1[3] = {5, 0, 0}, t2[3] = {0, 0, 0};
  Write_Motion_Record(2, s, 0, 0, curve, t1, t2);
  Write_Motion_Record(6, follower, 0, f, 0, nullptr, nullptr);
  takePart(f);
  addEntry(s);
  addEntry(follower);
  moveBy(f, 0, 10);
  Apply_Motion_Records();
  EXPECT_NEAR(words(s).w[7], 0.0, kNear);
  EXPECT_NEAR(words(follower).w[2], 0.0, kNear);  // not reached this frame
  double guess[3] = {5, 0, 0};
  const double centre[3] = {0, 0, 0};
  int status = 0;
  Follow_Curve_Point(centre, 5.0, curve, guess, status);
  EXPECT_EQ(status, 1);
}

TEST_F(MotionRecords, AMemberOnTheRecordsLineTurnsFromItsInitialDirection) {
  // Kind 8: the line x = 8 (a line from (8, -20) to (8, 20)) cut with the
  // circle of radius |AB| = 10 about P = (0, 6): (8, 0) and (8, 12); (8, 0)
  // is nearer to B = (10, 0). The initial direction T1 - T2 = (-10, 0)
  // points along -x (180 degrees).
  const int line = makeLine(makePoint(8, -20), makePoint(8, 20));
  const int f = symbolAt(0, 0), s = symbolAt(0, 0);
  const double t1[3] = {0, 0, 0}, t2[3] = {10, 0, 0};
  Write_Motion_Record(8, s, line, f, 0, t1, t2);
  takePart(f);
  addEntry(s);
  moveBy(f, 0, 6);
  Apply_Motion_Records();
  const Placement_Words p = words(s);
  EXPECT_NEAR(p.w[1], 0.0, kNear);
  EXPECT_NEAR(p.w[2], 6.0, kNear);
  EXPECT_NEAR(p.w[7], std::atan2(6.0, -8.0) * 180.0 / M_PI - 180.0, 1e-6);
}

TEST_F(MotionRecords, ALineTransformPutsTheCurvesStartOnThePointAlongTheLine) {
  // The line runs up the y axis; the curve from (1, 1) to (11, 1) along x.
  const int line = makeLine(makePoint(0, 0), makePoint(0, 10));
  const int curve = makeCurve({makePoint(1, 1), makePoint(11, 1)});
  int status = 1;
  Line_Transform_Setup(line, curve, 5, 5, 2, status);
  ASSERT_EQ(status, 0);
  double x = 1, y = 1, z = 0;
  Transform_Point_4x4(Line_Placement.matrix, x, y, z);
  EXPECT_NEAR(x, 5.0, kNear);
  EXPECT_NEAR(y, 5.0, kNear);
  EXPECT_NEAR(z, 2.0, kNear);
  x = 11, y = 1, z = 0;
  Transform_Point_4x4(Line_Placement.matrix, x, y, z);
  EXPECT_NEAR(x, 5.0, kNear);
  EXPECT_NEAR(y, 15.0, kNear);
  // The line handed on negated is the same line; a missing line or
  // curve, a point out of range give status 1.
  Line_Transform_Setup(-line, curve, 5, 5, 0, status);
  ASSERT_EQ(status, 0);
  x = 11, y = 1, z = 0;
  Transform_Point_4x4(Line_Placement.matrix, x, y, z);
  EXPECT_NEAR(y, 15.0, kNear);
  for (const auto& c : {std::array<double, 3>{5, 5, 0}, std::array<double, 3>{1e12, 0, 0}}) {
    Line_Transform_Setup(c[0] > 1e6 ? line : 999, curve, c[0], c[1], c[2], status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Line_Placement.on, 0);
  }
}

TEST_F(MotionRecords, TheLoadHookActsOnlyWhileADrawingAlongALineIsShown) {
  const int line = makeLine(makePoint(0, 0), makePoint(0, 10));
  makeCurve({makePoint(1, 1), makePoint(11, 1)});
  Line_Placement = Line_Placement_Record{};
  Motion_Load_Hook();
  EXPECT_EQ(Line_Placement.on, 0);
  // Kind 1 on a symbol that shows nothing: the symbol keeps its place.
  const int s = symbolAt(3, 4), shown = symbolAt(50, 50);
  Write_Motion_Record(1, s, line, shown, 1, nullptr, nullptr);
  addEntry(s);
  Apply_Motion_Records();
  EXPECT_NEAR(words(s).w[1], 3.0, kNear);
  EXPECT_NEAR(words(s).w[2], 4.0, kNear);
  Motion_Load_Hook();  // after the entry: nothing is placed
  EXPECT_EQ(Line_Placement.on, 0);
}

TEST_F(MotionRecords, RecordsNamingEntitiesTheDrawingDoesNotHoldMoveNothing) {
  // Read from a hostile drawing: a followed symbol, a curve, a line and a
  // shown symbol past the drawing's last numbers.
  const int s = symbolAt(3, 4);
  const double t1[3] = {5, 0, 0}, t2[3] = {1, 1, 0};
  struct Case {
    int kind, code, follow, curve;
  };
  const Case cases[] = {{6, 0, 999, 0},  {7, 0, 999, 0},  {8, 999, 999, 0}, {9, 0, 999, 0},
                        {10, 0, 999, 0}, {11, 0, 999, 0}, {2, 0, 0, 999},   {1, 999, 999, 1},
                        {12, 0, 0, 0},   {2, 0, 0, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Motion_List = Motion_List_State{};
    Write_Motion_Record(c.kind, s, c.code, c.follow, c.curve, t1, t2);
    addEntry(s);
    Apply_Motion_Records();
    const Placement_Words p = words(s);
    EXPECT_DOUBLE_EQ(p.w[1], 3.0);
    EXPECT_DOUBLE_EQ(p.w[2], 4.0);
    EXPECT_DOUBLE_EQ(p.w[7], 0.0);
  }
  int status = 0;
  Line_Transform_Setup(999, 999, 0, 0, 0, status);
  EXPECT_EQ(status, 1);
}

}  // namespace
