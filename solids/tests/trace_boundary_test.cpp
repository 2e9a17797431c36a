// Surface > Trace and Curve > Trace Polyline: walks along lines, arcs and
// curves into the words of a plane's outline or a polyline curve, the
// choice at junctions by pointing or by the turning rule, the questions
// about arcs, closing and further pieces, and the traces that store
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_words.h"
#include "solids/tests/trace_fixture.h"
#include "solids/trace_boundary_state.h"

namespace {

using namespace tracetest;
using yv::trace_boundary::kCurveMode;
using yv::trace_boundary::kTurningRule;
using W = std::vector<int>;

constexpr int kHalfTurn = 370000000 + 10000000, kHalfTurnBack = 370000000 - 10000000;
constexpr int kJump = -32000;
constexpr int kTooFew = 164, kDeadEnd = 304, kPositionPrompt = 409, kCurveStored = 1438;

// A square of four lines, corners a, b, c, d counter-clockwise from
// (20, 20) to (80, 80).
struct Square {
  int a, b, c, d;
  Square(double x0 = 20, double y0 = 20, double x1 = 80, double y1 = 80, double z = 0) {
    using yv::test::makePoint;
    a = makePoint(x0, y0, z);
    b = makePoint(x1, y0, z);
    c = makePoint(x1, y1, z);
    d = makePoint(x0, y1, z);
  }
  void lines(bool withTop = true) const {
    yv::test::makeLine(a, b);
    yv::test::makeLine(b, c);
    if (withTop) yv::test::makeLine(c, d);
    yv::test::makeLine(d, a);
  }
};

class Trace : public TraceTest {};

TEST_F(Trace, FourLinesTracedFromACornerReturnToTheStart) {
  const Square s;
  s.lines();
  no();  // no further piece
  trace({clickStep(20, 20), clickStep(76, 22)});
  ASSERT_EQ(planes(), 1);
  EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, s.d, s.a}));
  Load_Plane(1);
  EXPECT_NE(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
  EXPECT_EQ(Trace_State.active, 0) << "the flag is cleared on the way out";
  EXPECT_EQ(yv::test::linesWithMessage(kPositionPrompt), 1) << "only the start was a junction";
}

// Arcs of the square's top side, walked either way round.
struct ArcCase {
  const char* what;
  double z;                 // 0 a 2D drawing; other a 3D one
  double towardX, towardY;  // the position at the start's junction
  bool throughB;            // the walk goes a, b, c, arc to d
};

TEST_F(Trace, AnArcIsWrittenWithItsBulgeCodeIn2DAndAsItsCircleIn3D) {
  const ArcCase cases[] = {
      {"2D, from the arc's start", 0, 76, 22, true},
      {"2D, from the arc's end", 0, 22, 76, false},
      {"3D, from the arc's start", 5, 76, 22, true},
  };
  for (const ArcCase& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    const Square s(20, 20, 80, 60, k.z);
    s.lines(false);
    const int centre = yv::test::makePoint(50, 60, k.z);
    const int arc = yv::test::makeCircle(centre, s.c, s.d);
    no();
    trace({clickStep(20, 20), clickStep(k.towardX, k.towardY)});
    ASSERT_EQ(planes(), 1);
    const bool flat = k.z == 0;
    if (k.throughB)
      EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, -s.d, flat ? kHalfTurn : arc, s.a}));
    else
      EXPECT_EQ(planeWords(1), (W{s.a, s.d, -s.c, flat ? kHalfTurnBack : arc, s.b, s.a}));
  }
}

TEST_F(Trace, AFullCircleBecomesTwoArcsThroughANewPointIn2DAndStaysOneIn3D) {
  for (const double z : {0.0, 5.0}) {
    SCOPED_TRACE(z == 0 ? "2D" : "3D");
    fresh();
    const int p = yv::test::makePoint(20, 50, z), s = yv::test::makePoint(50, 50, z);
    yv::test::makeLine(p, s);
    const int circle = yv::test::makeCircle(yv::test::makePoint(70, 50, z), s);
    const int highest = Drawing_Counts.highest(yv::kPointClass);
    no();
    trace({clickStep(20, 50)});
    ASSERT_EQ(planes(), 1);
    if (z != 0) {
      EXPECT_EQ(planeWords(1), (W{p, s, -s, circle}));
      continue;
    }
    const int m = highest + 1;
    EXPECT_EQ(planeWords(1), (W{p, s, -m, kHalfTurn, m, -s, kHalfTurn}));
    double x = 0, y = 0, mz = 0;
    Get_Point_Xyz(m, x, y, mz);
    EXPECT_DOUBLE_EQ(x, 90);
    EXPECT_DOUBLE_EQ(y, 50);
  }
}

TEST_F(Trace, ACurveIsFollowedToItsOtherEnd) {
  const Square s;
  yv::test::makeLine(s.a, s.b);
  yv::test::makeLine(s.b, s.c);
  yv::test::makeLine(s.d, s.a);
  const int bend = yv::test::makePoint(50, 95);
  const int curve = yv::test::makeCurve({s.c, bend, s.d});
  Register_Curve_Points(curve);
  no();
  trace({clickStep(20, 20), clickStep(76, 22)});
  ASSERT_EQ(planes(), 1);
  EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, -s.d, -curve, s.a}));
}

// A T junction at b: the square and a line on from b to e.
struct JunctionCase {
  const char* what;
  int subItem, ruleChoice;  // ruleChoice: the list's entry (0 no list)
  bool clickTowardE;        // the position given at b
  bool onToE;               // the walk went on to e
  int positionPrompts;      // times message 409 was shown
};

TEST_F(Trace, AtAJunctionTheRuleChoosesOrTheUserPoints) {
  const JunctionCase cases[] = {
      {"no rule, pointing up", yv::trace_boundary::kTrace, 0, false, false, 2},
      {"no rule, pointing on", yv::trace_boundary::kTrace, 0, true, true, 2},
      {"the largest angle", kTurningRule, 1, false, false, 1},
      {"the smallest angle", kTurningRule, 2, false, true, 1},
  };
  for (const JunctionCase& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    yv::clearTextWindowLines();
    const Square s;
    s.lines();
    const int e = yv::test::makePoint(140, 20);
    yv::test::makeLine(s.b, e);
    if (k.ruleChoice != 0) yv::test::chooseInDialog(k.ruleChoice);
    if (k.onToE) yes();  // close the piece from the dead end at e
    no();
    std::deque<Pick_Step> clicks = {clickStep(20, 20), clickStep(76, 22)};
    if (k.subItem == yv::trace_boundary::kTrace)
      clicks.push_back(k.clickTowardE ? clickStep(120, 22) : clickStep(82, 60));
    trace(clicks, k.subItem);
    ASSERT_EQ(planes(), 1);
    if (k.onToE) {
      EXPECT_EQ(planeWords(1), (W{s.a, s.b, e, s.a}));
      EXPECT_EQ(yv::test::linesWithMessage(kDeadEnd), 1);
    } else {
      EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, s.d, s.a}));
    }
    EXPECT_EQ(yv::test::linesWithMessage(kPositionPrompt), k.positionPrompts);
  }
}

// A line and an arc from b to c, equally near the position given.
TEST_F(Trace, TheArcQuestionDecidesBetweenALineAndAnArcToTheSamePoint) {
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow ? "yes" : "no");
    fresh();
    const Square s;
    s.lines();
    const int centre = yv::test::makePoint(80, 50);
    yv::test::makeCircle(centre, s.b, s.c);
    follow ? yes() : no();  // follow the arc?
    no();
    // After a choice through the question the walk may turn back: c is a
    // junction again.
    trace({clickStep(20, 20), clickStep(76, 22), clickStep(80, 80), clickStep(22, 80)});
    ASSERT_EQ(planes(), 1);
    if (follow)
      EXPECT_EQ(planeWords(1), (W{s.a, s.b, -s.c, kHalfTurn, s.d, s.a}));
    else
      EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, s.d, s.a}));
  }
}

TEST_F(Trace, TwoArcsToTheSamePointAreChosenByPickingTheCircle) {
  const Square s;
  s.lines(false);
  yv::test::makeCircle(yv::test::makePoint(50, 80), s.c, s.d);                    // over the top
  const int lower = yv::test::makeCircle(yv::test::makePoint(50, 80), s.d, s.c);  // under it
  (void)lower;
  yv::test::chooseInDialog(1);  // pick a circle
  no();
  // At c both arcs lead to d; the circle picked at its lowest point.
  // and d is a junction again after the choice through the list.
  trace({clickStep(20, 20), clickStep(76, 22), clickStep(20, 80), clickStep(50, 50),
         clickStep(20, 22)});
  ASSERT_EQ(planes(), 1);
  EXPECT_EQ(planeWords(1), (W{s.a, s.b, s.c, -s.d, kHalfTurnBack, s.a}));
}

TEST_F(Trace, AHoleIsTracedAsAFurtherPieceJoinedByJumps) {
  const Square outer, inner(40, 40, 60, 60);
  outer.lines();
  inner.lines();
  yes();  // a further piece
  no();
  trace({clickStep(20, 20), clickStep(76, 22), clickStep(40, 40), clickStep(56, 42)});
  ASSERT_EQ(planes(), 1);
  EXPECT_EQ(planeWords(1), (W{outer.a, outer.b, outer.c, outer.d, outer.a, -inner.a, kJump, inner.b,
                              inner.c, inner.d, inner.a, -outer.a, kJump}));
}

// Two lines a-b-c: the walk meets a dead end at c.
struct CloseCase {
  const char* what;
  void (*answer)();
  std::vector<int> words;  // of a, b, c: 1, 2, 3; empty: nothing stored
};

TEST_F(Trace, AnOpenPieceIsClosedOnlyWhenTheUserSaysSo) {
  const CloseCase cases[] = {
      {"closed", yes, {1, 2, 3, 1}},
      {"left open", no, {1, 2, 3}},
      {"cancelled", cancel, {}},
  };
  for (const CloseCase& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    const Square s;
    yv::test::makeLine(s.a, s.b);
    yv::test::makeLine(s.b, s.c);
    k.answer();
    if (!k.words.empty()) no();
    trace({clickStep(20, 20)});
    if (k.words.empty()) {
      EXPECT_EQ(planes(), 0);
      continue;
    }
    ASSERT_EQ(planes(), 1);
    const int byIndex[] = {0, s.a, s.b, s.c};
    W expected;
    for (int i : k.words) expected.push_back(byIndex[i]);
    EXPECT_EQ(planeWords(1), expected);
  }
}

TEST_F(Trace, TooFewWordsStoreNothing) {
  const Square s;
  yv::test::makeLine(s.a, s.b);
  no();  // do not close a-b
  no();
  trace({clickStep(20, 20)});
  EXPECT_EQ(planes(), 0);
  EXPECT_EQ(yv::test::linesWithMessage(kTooFew), 1);
  yv::clearTextWindowLines();
  yv::test::makePoint(140, 90);  // a point on nothing
  trace({clickStep(140, 90)}, yv::trace_boundary::kTrace, kCurveMode);
  EXPECT_EQ(curves(), 0);
  EXPECT_EQ(yv::test::linesWithMessage(kTooFew), 1);
}

TEST_F(Trace, ACancelledJunctionDropsTheTraceInHand) {
  const Square s;
  s.lines();
  // The right button at the start's junction; the trace starts again and
  // the next right button ends the command.
  trace({clickStep(20, 20), clickStep(76, 22, kRight)});
  EXPECT_EQ(planes(), 0);
  EXPECT_EQ(curves(), 0);
}

TEST_F(Trace, CurveModeStoresAPolylineOfTheWalkWithItsArcs) {
  const Square s(20, 20, 80, 60);
  s.lines(false);
  yv::test::makeCircle(yv::test::makePoint(50, 60), s.c, s.d);
  trace({clickStep(20, 20), clickStep(76, 22)}, yv::trace_boundary::kTrace, kCurveMode);
  ASSERT_EQ(curves(), 1);
  EXPECT_EQ(planes(), 0);
  using yv::curve_words::kArcEndBase;
  EXPECT_EQ(curveWords(1), (W{s.a, s.b, s.c, kArcEndBase + s.d, kHalfTurn, s.a}));
  Load_Curve(1);
  EXPECT_EQ(Current.curve.rec.w[yv::curve::kKind] & 0xFFFF, yv::curve::kPointToPoint);
  EXPECT_EQ(yv::test::linesWithMessage(kCurveStored), 1);
}

}  // namespace
