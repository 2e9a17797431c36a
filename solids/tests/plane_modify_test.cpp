// Surface > Modify on a square plane: each entry of the dialog picked as
// the user does (the entry clicked, the plane, points, circles, curves,
// planes and symbols clicked in the drawing), the outline words it leaves,
// the registrations of the plane with its points, the messages of refused
// picks, and the undo of each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/dlg_table.h"
#include "solids/plane_modify.h"
#include "solids/plane_modify_state.h"
#include "solids/tests/trace_fixture.h"

namespace {

using namespace tracetest;
using W = std::vector<int>;
using yv::test::makeCircle;
using yv::test::makeCurve;
using yv::test::makePoint;

// Outline word that follows a negated point: the pair -p, J carries the outline to p without an
// edge. A hole is entered by one such pair and left by another that leads back to a point of the
// outer outline.
constexpr int J = -32000;
// Shape word of a curved piece. It stands after the negated end point, so b, -c, kHalfTurn is the
// half circle from b to c; a straight edge has just its end point, unnegated.
constexpr int kHalfTurn = 370000000 + 10000000;
// Message numbers of the refused picks; the tests count the text window lines that carry them.
constexpr int kNotOnOutline = 172, kFullCircle = 1375, kNotBetween = 1376, kNoPiece = 1377;
constexpr int kNotFull = 1299;

// The square (20, 20) to (80, 80), corners a, b, c, d counter-clockwise.
struct Square {
  // The members are initialised in this order, so the points are made as a, b, c, d. Constructing
  // a Square adds points to the drawing, so a looping test does it after fresh() and before it
  // reads newestPoint().
  int a = makePoint(20, 20), b = makePoint(80, 20), c = makePoint(80, 80), d = makePoint(20, 80);
  W words() const { return {a, b, c, d, a}; }
};

// A typical test builds the square and its plane, notes the next free point number, runs one
// dialog entry through modify(), compares the outline words and then undoes the change.
class PlaneModify : public TraceTest {
 protected:
  // The settings are global and outlive a command. Without this reset a frame factor or hole
  // answer set by one test would be the default in the next.
  void TearDown() override {
    Plane_Modify_Settings = Plane_Modify_Settings_Record{};
    TraceTest::TearDown();
  }
  // The plane of the words (registered with their points).
  static int plane(const W& words) { return yv::test::makePlane(words); }
  // Entry `entry` chosen, the extra answers given, the clicks in the
  // drawing; then the next plane pick and the dialog are cancelled.
  void modify(int entry, std::deque<Pick_Step> clicks, const std::vector<int>& answers = {}) {
    // All answers and clicks are queued before the command starts, because it runs to its end
    // within the one call. The dialog answers must stand in the order they are asked: entry, extra
    // questions, cancel.
    yv::test::clickInDialog(entry);
    for (int a : answers) yv::test::clickInDialog(a);
    yv::test::clickInDialog(kDlgCancelId);
    drawing_.clicks(std::move(clicks));
    Modify_Plane_Command();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "every answer was asked for";
  }
  // A point's chain names plane n by the word kPlaneWordBase + n, so finding that word shows the
  // point is registered with the plane.
  static bool refers(int point, int n) {
    const W w = yv::chainWords(point);
    return std::find(w.begin(), w.end(), yv::kPlaneWordBase + n) != w.end();
  }
  // Read before the command runs, this tells the numbers of the points it will make: they are
  // expected to follow on from here.
  static int newestPoint() { return Drawing_Counts.highest(yv::kPointClass); }
  // One undo step must take back the whole command, however many points and words it changed.
  static void undoneTo(int n, const W& words) {
    Undo_Steps(1);
    EXPECT_EQ(planeWords(n), words) << "the undo gives the old outline back";
  }
};

// ---- Points inserted and removed

TEST_F(PlaneModify, PointsGoBetweenTwoNeighboursOrOnTheClosingEdge) {
  struct Case {
    const char* what;
    double ax, ay, bx, by;  // the two outline points clicked
    int after;              // which corner the new points follow (0 a .. 3 d)
  };
  // The second case expects the same outline as the first: the new points stand in click order
  // after b, whichever neighbour was picked first.
  const Case cases[] = {
      {"b to c", 80, 20, 80, 80, 1},
      {"c to b, picked backwards", 80, 80, 80, 20, 1},
      {"the closing edge d to a", 20, 80, 20, 20, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    const Square s;
    const int n = plane(s.words());
    const int first = newestPoint() + 1;
    modify(1, {clickStep(30, 30), clickStep(k.ax, k.ay), clickStep(k.bx, k.by), clickStep(100, 40),
               clickStep(100, 60)});
    W expected = s.words();
    // With after = 1 the insertion is at index 2, giving a, b, first, first + 1, c, d, a. With
    // after = 3 it is at index 4, just before the closing a.
    expected.insert(expected.begin() + k.after + 1, {first, first + 1});
    EXPECT_EQ(planeWords(n), expected);
    EXPECT_TRUE(refers(first, n) && refers(first + 1, n)) << "the new points know the plane";
    undoneTo(n, s.words());
  }
}

TEST_F(PlaneModify, APointOffTheOutlineIsRefusedAndPickedAgain) {
  const Square s;
  const int n = plane(s.words());
  makePoint(120, 50);
  // Read after the stray point at (120, 50) is made, so that it is the number of the point the
  // last click makes.
  const int first = newestPoint() + 1;
  modify(1, {clickStep(30, 30), clickStep(120, 50), clickStep(80, 20), clickStep(80, 20),
             clickStep(80, 80), clickStep(100, 50)});
  EXPECT_EQ(yv::test::linesWithMessage(kNotOnOutline), 1);
  EXPECT_EQ(planeWords(n), (W{s.a, s.b, first, s.c, s.d, s.a}));
}

TEST_F(PlaneModify, ARemovedFirstPointLeavesTheNextFirstAndClosing) {
  const Square s;
  const int n = plane(s.words());
  modify(11, {clickStep(30, 30), clickStep(20, 20)});
  // Corner a stands in the outline twice, as first and as closing word. Both go, and b has to be
  // repeated at the end to keep the outline closed.
  EXPECT_EQ(planeWords(n), (W{s.b, s.c, s.d, s.b}));
  EXPECT_FALSE(refers(s.a, n)) << "the point lets go of the plane";
  undoneTo(n, s.words());
  EXPECT_TRUE(refers(s.a, n));
}

TEST_F(PlaneModify, TheOutlineIsWrittenBackUnchanged) {
  const Square s;
  const int n = plane(s.words());
  modify(5, {clickStep(30, 30), clickStep(20, 20)});
  EXPECT_EQ(planeWords(n), s.words());
}

// ---- Arc and curve pieces

TEST_F(PlaneModify, AnEdgeBecomesAnArcOfAHalfCircleWhicheverWayItIsPicked) {
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "c then b" : "b then c");
    fresh();
    const Square s;
    const int n = plane(s.words());
    const int centre = makePoint(80, 50);
    // Centre (80, 50) and radius 30: the arc from b to c bulges out of the square through (110,
    // 50), where the last click picks it.
    makeCircle(centre, s.b, s.c);
    std::deque<Pick_Step> clicks{clickStep(30, 30)};
    clicks.push_back(clickStep(80, backwards ? 80 : 20));
    clicks.push_back(clickStep(80, backwards ? 20 : 80));
    clicks.push_back(clickStep(110, 50));
    modify(2, clicks);
    // The outline runs from b to c, so the piece is written in that direction for both pick
    // orders, with c negated and the shape word after it.
    EXPECT_EQ(planeWords(n), (W{s.a, s.b, -s.c, kHalfTurn, s.d, s.a}));
    undoneTo(n, s.words());
  }
}

TEST_F(PlaneModify, AnArcOfTheWrongPointsOrAFullCircleChangesNothing) {
  struct Case {
    const char* what;
    bool full;
    int message;
  };
  for (const Case& k :
       {Case{"a full circle", true, kFullCircle}, Case{"an arc from d to c", false, kNotBetween}}) {
    SCOPED_TRACE(k.what);
    fresh();
    // The message is counted below, so the lines of the previous case are cleared first.
    yv::clearTextWindowLines();
    const Square s;
    const int n = plane(s.words());
    // The full circle goes through b and is picked at (110, 50). The arc goes from d to c through
    // (50, 50), so its ends are not those of the picked edge b to c.
    if (k.full)
      makeCircle(makePoint(80, 50), s.b);
    else
      makeCircle(makePoint(50, 80), s.d, s.c);
    modify(2, {clickStep(30, 30), clickStep(80, 20), clickStep(80, 80),
               clickStep(k.full ? 110 : 50, 50)});
    EXPECT_EQ(yv::test::linesWithMessage(k.message), 1);
    EXPECT_EQ(planeWords(n), s.words());
  }
}

TEST_F(PlaneModify, ACurvePieceRegistersThePlaneWithTheCurvesPointsUntilStraightenedAgain) {
  const Square s;
  const int n = plane(s.words());
  const int bend = makePoint(100, 50);
  const int curve = makeCurve({s.b, bend, s.c});
  modify(3, {clickStep(30, 30), clickStep(80, 20), clickStep(80, 80), clickStep(100, 50)});
  // A curve piece has the negated curve number as its shape word, after the negated end point c.
  EXPECT_EQ(planeWords(n), (W{s.a, s.b, -s.c, -curve, s.d, s.a}));
  EXPECT_TRUE(refers(bend, n)) << "the curve's point knows the plane";
  modify(13, {clickStep(30, 30), clickStep(100, 50)});
  EXPECT_EQ(planeWords(n), s.words());
  EXPECT_FALSE(refers(bend, n));
  // Only the straightening is undone here; the curve piece made by the first command stays, and
  // the bend point is registered again.
  undoneTo(n, (W{s.a, s.b, -s.c, -curve, s.d, s.a}));
  EXPECT_TRUE(refers(bend, n));
}

TEST_F(PlaneModify, AnArcPieceByItsCircleOrItsBulgeCodeBecomesStraight) {
  for (const bool bulge : {false, true}) {
    SCOPED_TRACE(bulge ? "bulge code" : "circle word");
    fresh();
    const Square s;
    const int centre = makePoint(80, 50);
    const int circle = makeCircle(centre, s.b, s.c);
    // The same half circle in the two forms an outline may hold: the circle's own number or a
    // bulge code as the shape word.
    const W arc{s.a, s.b, -s.c, bulge ? kHalfTurn : circle, s.d, s.a};
    const int n = plane(arc);
    modify(12, {clickStep(30, 30), clickStep(110, 50)});
    EXPECT_EQ(planeWords(n), s.words());
    EXPECT_FALSE(refers(centre, n)) << "the centre lets go of the plane";
    undoneTo(n, arc);
  }
}

TEST_F(PlaneModify, AStraightOutlineHasNoPieceAlongTheCircle) {
  const Square s;
  const int n = plane(s.words());
  // The arc joins b and c in the drawing, but the plane's words do not name it and its edge there
  // is straight, so there is nothing to straighten.
  makeCircle(makePoint(80, 50), s.b, s.c);
  modify(12, {clickStep(30, 30), clickStep(110, 50)});
  EXPECT_EQ(yv::test::linesWithMessage(kNoPiece), 1);
  EXPECT_EQ(planeWords(n), s.words());
}

// ---- Holes

TEST_F(PlaneModify, AHoleOfThreeNewPointsJumpsFromThePickedPointAndBack) {
  const Square s;
  const int n = plane(s.words());
  const int p = newestPoint() + 1;
  modify(4, {clickStep(30, 30), clickStep(20, 20), clickStep(40, 40), clickStep(60, 40),
             clickStep(50, 60)});
  // The hole is inserted right after the picked corner a: jump to p, round by p + 1 and p + 2 back
  // to p, jump back to a, then on to b. The circle, plane and frame holes below come after the
  // closing a instead.
  EXPECT_EQ(planeWords(n), (W{s.a, -p, J, p + 1, p + 2, p, -s.a, J, s.b, s.c, s.d, s.a}));
  undoneTo(n, s.words());
}

TEST_F(PlaneModify, AFullCircleHoleIsTwoArcsIn2DAndTheCircleIn3D) {
  for (const double z : {0.0, 5.0}) {
    SCOPED_TRACE(z == 0 ? "2D" : "3D");
    fresh();
    const int a = makePoint(20, 20, z), b = makePoint(80, 20, z), c = makePoint(80, 80, z),
              d = makePoint(20, 80, z);
    const W square{a, b, c, d, a};
    const int n = plane(square);
    const int start = makePoint(60, 50, z);
    const int circle = makeCircle(makePoint(50, 50, z), start);
    // The point the command is expected to add in the flat case, where the circle is split into
    // two halves.
    const int m = newestPoint() + 1;
    modify(6, {clickStep(30, 30), clickStep(40, 50)});
    W expected = square;
    // At z = 0 the hole goes from start to m and back to start as two half turns. At z = 5 it is
    // one piece that ends where it began, with the circle's number as shape word and no added
    // point.
    if (z == 0)
      expected.insert(expected.end(), {-start, J, -m, kHalfTurn, m, -start, kHalfTurn, -a, J});
    else
      expected.insert(expected.end(), {-start, J, -start, circle, -a, J});
    EXPECT_EQ(planeWords(n), expected);
    EXPECT_TRUE(refers(start, n));
    undoneTo(n, square);
  }
}

TEST_F(PlaneModify, AnArcIsNoCircleHole) {
  const Square s;
  const int n = plane(s.words());
  // A half circle from (60, 50) over (50, 60) to (40, 50); the click at (50, 60) lies on it.
  makeCircle(makePoint(50, 50), makePoint(60, 50), makePoint(40, 50));
  modify(6, {clickStep(30, 30), clickStep(50, 60)});
  EXPECT_EQ(yv::test::linesWithMessage(kNotFull), 1);
  EXPECT_EQ(planeWords(n), s.words());
}

TEST_F(PlaneModify, AnotherPlanesOutlineBecomesAHoleAndTheAnswerDecidesItsDeletion) {
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "deleted" : "kept");
    fresh();
    const Square s;
    const int n = plane(s.words());
    const int p = makePoint(40, 40), q = makePoint(60, 40), r = makePoint(60, 60),
              t = makePoint(40, 60);
    const int inner = plane({p, q, r, t, p});
    // (30, 30) lies in the outer square only, while (50, 50) lies in both planes and has to give
    // the inner one.
    modify(7, {clickStep(30, 30), clickStep(50, 50)},
           {remove ? yv::prompt_form::kOk : yv::prompt_form::kNo});
    // The hole uses the inner plane's own points, not copies, so they are registered with the
    // outer plane whether or not the inner one is deleted.
    EXPECT_EQ(planeWords(n), (W{s.a, s.b, s.c, s.d, s.a, -p, J, q, r, t, p, -s.a, J}));
    EXPECT_TRUE(refers(q, n));
    Load_Plane(inner);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree, remove);
    // The new hole and the deletion of the inner plane are one undo step.
    Undo_Steps(1);
    EXPECT_EQ(planeWords(n), s.words());
    Load_Plane(inner);
    EXPECT_NE(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree) << "undo brings it back";
  }
}

// ---- Symbol frames

// A symbol whose extents box is the square (x0, y0) to (x1, y1).
int boxedSymbol(double x0, double y0, double x1, double y1) {
  const int n = yv::test::makeSymbol(makePoint(0.5 * (x0 + x1), 0.5 * (y0 + y1)));
  Load_Symbol(n);
  // The extents are stored as maximum before minimum for x, y and z. Each double takes two words
  // of the record, hence the step of 2 * i.
  const double box[6] = {x1, x0, y1, y0, 0, 0};
  for (int i = 0; i < 6; ++i) Current.symbol.rec.setDbl(yv::symbol::kExtents + 2 * i, box[i]);
  Put_Symbol(n);
  return n;
}

TEST_F(PlaneModify, ASymbolFrameInsideTheOutlineIsAHoleGrownByTheFrameFactor) {
  struct Case {
    int entry;  // 8 the frame as drawn (a symbol that draws none: its box), 10 the box
    double factor;
    double low, high;  // the hole's corners
  };
  // The frame grows about its centre: the box from 40 to 60 has a half size of 10, which factor
  // 1.2 makes 12, so the corners lie at 50 - 12 = 38 and 50 + 12 = 62.
  for (const Case& k : {Case{10, 1.0, 40, 60}, Case{10, 1.2, 38, 62}, Case{8, 1.0, 40, 60}}) {
    SCOPED_TRACE(testing::Message() << "entry " << k.entry << ", factor " << k.factor);
    fresh();
    const Square s;
    const int n = plane(s.words());
    boxedSymbol(40, 40, 60, 60);
    Plane_Modify_Settings.frameFactor = k.factor;
    const int p = newestPoint() + 1;
    modify(k.entry, {clickStep(30, 30), clickStep(50, 50)}, {yv::prompt_form::kOk});
    EXPECT_EQ(planeWords(n), (W{s.a, s.b, s.c, s.d, s.a, -p, J, p + 1, p + 2, p + 3, p, -s.a, J}));
    const double expected[4][2] = {
        {k.low, k.low}, {k.high, k.low}, {k.high, k.high}, {k.low, k.high}};
    for (int i = 0; i < 4; ++i) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p + i, x, y, z);
      EXPECT_NEAR(x, expected[i][0], 1e-9);
      EXPECT_NEAR(y, expected[i][1], 1e-9);
    }
    undoneTo(n, s.words());
  }
}

TEST_F(PlaneModify, AFrameAcrossTheOutlineIsCutByItAndNoMakesAHiddenJump) {
  const Square s;
  const int n = plane(s.words());
  // The box reaches from x = 60 to 100 but the square ends at x = 80, so the hole keeps only the
  // part from 60 to 80.
  boxedSymbol(60, 40, 100, 60);
  const int p = newestPoint() + 1;
  modify(10, {clickStep(30, 30), clickStep(70, 50)}, {yv::prompt_form::kNo});
  // Answering No puts this word in both jumps of the hole, where OK gives J; the points and their
  // order are the same.
  constexpr int H = -32300;
  EXPECT_EQ(planeWords(n), (W{s.a, s.b, s.c, s.d, s.a, -p, H, p + 1, p + 2, p + 3, p, -s.a, H}));
  const double expected[4][2] = {{60, 40}, {80, 40}, {80, 60}, {60, 60}};
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p + i, x, y, z);
    EXPECT_NEAR(x, expected[i][0], 1e-9);
    EXPECT_NEAR(y, expected[i][1], 1e-9);
  }
  EXPECT_EQ(Plane_Modify_Settings.holeAnswer, 0) << "the answer is kept for the next time";
}

// ---- The dialog

TEST_F(PlaneModify, TheFrameFactorIsKeptFromTheDialog) {
  // No drawing clicks are scripted, as the command does not get past its dialog. The factor has to
  // survive although the dialog is cancelled when it comes again.
  yv::test::typeInDialog(9, "1.5");
  yv::test::clickInDialog(kDlgOkId);  // the factor typed: the dialog comes again
  yv::test::clickInDialog(kDlgCancelId);
  Modify_Plane_Command();
  EXPECT_DOUBLE_EQ(Plane_Modify_Settings.frameFactor, 1.5);
}

}  // namespace
