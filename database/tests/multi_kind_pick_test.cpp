// Picks that go through several entity kinds: the candidates counted under
// the cursor, the pick of one entity of the kinds a code admits, the pick
// of a line or a circle, with misses said and read again, the caller's own
// positions and choices among candidates answered while they blink.
#include <gtest/gtest.h>

#include <deque>

#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/tests/pick_script.h"

namespace {

using namespace yv;
using namespace yv::test;

// The tests lay out a small drawing with known overlaps and run the counting and picking calls on
// it. For a pick, script() queues the button presses, the pick consumes them, and the test
// compares status, kind and number, in most cases with the messages shown or the flashes answered
// as well. Counts need no script, as they take a position directly. Marks and stored extents live
// in the shared drawing, so endMarks() has to run between the rows of a table, or one row's find
// would affect the next.
constexpr int kAskPrompt = 1452, kNothingHere = 1437, kLineFound = 1431, kDimensionFound = 1436;
constexpr int kNonePicked = 581, kCurveFound = 1433;

// The dimension's stored extents span (x0, y0) - (x1, y1).
void spanDimension(int n, double x0, double y0, double x1, double y1) {
  // The record is changed in Current between the load and the put; without the put the new extents
  // would not be stored.
  Load_Dimension(n);
  // The block holds each axis's maximum before its minimum: (90, 50) - (130, 70) becomes 130, 90,
  // 70, 50, with z flat at 0.
  Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{x1, x0, y1, y0, 0.0, 0.0}});
  Put_Dimension(n);
}

// A line from (0, 20) to (60, 20), a vertical one at x 100 and a dimension
// over (90, 50) - (130, 70) that the vertical line passes through; (30, 20)
// holds the line alone, (120, 60) the dimension alone, (100, 60) both.
class MultiKindPick : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    across_ = makeLine(makePoint(0, 20), makePoint(60, 20));
    upright_ = makeLine(makePoint(100, 0), makePoint(100, 100));
    dimension_ = makeDimension(makePoint(90, 50), makePoint(130, 70));
    spanDimension(dimension_, 90, 50, 130, 70);
  }
  void TearDown() override {
    Pick_Script::stop();
    PickTest::TearDown();
  }
  void script(std::deque<Pick_Step> steps) {
    // Text lines and input left from an earlier row are dropped before the script starts, so
    // timesShown() counts this row's messages alone and no old button press is taken for a
    // scripted one.
    clearTextWindowLines();
    Clear_Input_Rings();
    Pick_Script::start(window, kHeight, std::move(steps));
  }
  // Every mark a find left goes, as at the end of a command. Drawing the
  // dimension again forgets its extents, which its drawer here does not
  // compute: they are stored again.
  void endMarks() const {
    int active = 1;
    End_Highlight(active);
    spanDimension(dimension_, 90, 50, 130, 70);
  }
  // Kind and number start at -1, since 0 is the answer for no find: a pick that fails to write
  // them is told apart from one that found nothing.
  struct Pick {
    int status = 0, kind = -1, number = -1;
  };
  // Pick_Entity_Of_Kind with the code at the position (read from the
  // cursor unless the code is negative).
  static Pick pickOfKind(int code, double x = 0, double y = 0) {
    Pick p;
    double z = 0;
    Pick_Entity_Of_Kind(p.status, code, p.kind, p.number, x, y, z);
    return p;
  }
  static bool lineMarked(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    // A marked line is recognised by the negative sign on its first point number.
    return p1 < 0;
  }
  int across_ = 0, upright_ = 0, dimension_ = 0;
};

TEST_F(MultiKindPick, CountingStopsAboveOneAndAfterTheCodesOwnKind) {
  // A second line through the dimension: two lines and a dimension there.
  makeLine(makePoint(90, 60), makePoint(140, 60));
  struct Case {
    const char* what;
    int countAll, code;
    double x, y;
    int count;
  };
  // At (100, 60) the upright line and the added one make two, so code 0 stops before the
  // dimension. At (100, 55) only the upright line passes, so the dimension is counted too and
  // again makes two. Code 7 leaves the lines out when countAll is 2, giving 1, but not when it is
  // 1, giving the two lines. The point (125, 52) is inside the dimension's extents but 8 below the
  // added line, so code 22 finds none.
  const Case cases[] = {
      {"two lines: the dimension is not counted", 2, 0, 100, 60, 2},
      {"lines only, stopping after them", 2, 2, 100, 60, 2},
      {"dimensions only", 2, 7, 100, 60, 1},
      {"dimensions only, lines always counted", 1, 7, 100, 60, 2},
      {"lines alone (22) at the dimension alone", 2, 22, 125, 52, 0},
      {"symbols alone (25) at a line", 2, 25, 30, 20, 0},
      {"one line", 2, 0, 30, 20, 1},
      {"a line and the dimension", 2, 0, 100, 55, 2},
      {"ordinary symbols restrict nothing else", 2, 1000, 30, 20, 1},
      {"nothing there", 1, 0, 170, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting at -1 makes a count that was never written fail, even where 0 is expected.
    int count = -1;
    Count_Pick_Candidates(c.countAll, c.code, c.x, c.y, 0, count);
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(MultiKindPick, PickEntityOfKindSaysEachMissAndPassesOverTheMiddleButton) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int kind, which;  // which: 1 the line across, 2 the dimension
    int misses;
  };
  // In the second row (160, 100) is empty, so the pick says so once and reads again; (120, 60)
  // then gives the dimension. A middle button press is read past without that message, even over a
  // line, and the right button ends the pick with status 4.
  const Case cases[] = {
      {"a line", {clickStep(30, 20)}, kLineClass, 1, 0},
      {"a miss, then the dimension",
       {clickStep(160, 100), clickStep(120, 60)},
       kDimensionClass,
       2,
       1},
      {"the middle button is read past",
       {clickStep(30, 20, kMiddle), clickStep(120, 60)},
       kDimensionClass,
       2,
       0},
      {"two misses, then the right button",
       {clickStep(160, 100), clickStep(170, 10), clickStep(0, 0, kRight)},
       0,
       0,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    const Pick p = pickOfKind(0);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.number, c.which == 1 ? across_ : c.which == 2 ? dimension_ : 0);
    EXPECT_EQ(p.status, c.kind != 0 ? 1 : 4);
    EXPECT_EQ(timesShown(kNothingHere), c.misses);
    // Only a lower bound, so the test does not depend on how often the prompt is repeated after a
    // miss.
    EXPECT_GE(timesShown(kAskPrompt), 1);
    EXPECT_EQ(timesShown(kLineFound), c.kind == kLineClass ? 1 : 0);
    EXPECT_EQ(timesShown(kDimensionFound), c.kind == kDimensionClass ? 1 : 0);
    // Together these two show that the pick read exactly the queued steps: none was left over, and
    // it never waited for one more.
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
    if (c.kind == kLineClass) {
      EXPECT_TRUE(lineMarked(across_)) << "a find is flashed and marked";
    }
    // Without this the line would stay marked, and lineMarked() could succeed in a later row whose
    // pick marked nothing.
    endMarks();
  }
}

TEST_F(MultiKindPick, ALineAndADimensionUnderTheCursorAskEvenForTheOnlyLine) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int status, kind, flashes;
  };
  // The click finds one line and one dimension. The line blinks first: left takes it, middle
  // passes on to the dimension, which blinks in turn and needs its own left press, making two
  // flashes. Right ends the whole pick, so the dimension is never offered.
  const Case cases[] = {
      {"the line accepted", {clickStep(100, 60), flashStep(kLeft)}, 1, kLineClass, 1},
      {"the line passed over, the dimension accepted",
       {clickStep(100, 60), flashStep(kMiddle), flashStep(kLeft)},
       1,
       kDimensionClass,
       2},
      {"the line's choice cancelled", {clickStep(100, 60), flashStep(kRight)}, 4, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    const Pick p = pickOfKind(0);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.number, c.kind == kLineClass        ? upright_
                        : c.kind == kDimensionClass ? dimension_
                                                    : 0);
    EXPECT_EQ(Pick_Script::flashesAnswered(), c.flashes);
    // This message belongs to passing over the line; accepting or cancelling at the first flash
    // does not show it.
    EXPECT_EQ(timesShown(kNonePicked), c.flashes == 2 ? 1 : 0);
    endMarks();
  }
}

TEST_F(MultiKindPick, ACallersPositionIsSearchedWithoutReadingTheCursor) {
  struct Case {
    const char* what;
    double x, y;
    int status, kind;
  };
  const Case cases[] = {
      {"a line there", 30, 20, 1, kLineClass},
      {"the dimension there", 120, 60, 1, kDimensionClass},
      {"nothing there", 160, 100, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The script is empty, so any attempt to read the cursor would be counted as an unscripted
    // wait.
    script({});
    // A negative code makes the pick use x and y as given. It then stays silent for a find as well
    // as for a miss, and the caller learns the outcome from the status alone.
    const Pick p = pickOfKind(-1, c.x, c.y);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << "the cursor was read";
    EXPECT_EQ(timesShown(kAskPrompt), 0);
    EXPECT_EQ(timesShown(kNothingHere), 0);
    EXPECT_EQ(timesShown(kLineFound), 0);
    endMarks();
  }
}

TEST_F(MultiKindPick, ACodeAbove90ReturnsTheFindUnmarked) {
  script({clickStep(30, 20)});
  const Pick p = pickOfKind(91);
  EXPECT_EQ(p.kind, kLineClass);
  EXPECT_EQ(p.number, across_);
  // The find is reported as usual, but the line's point number keeps its positive sign, so there
  // is no mark for endMarks() to take away.
  EXPECT_FALSE(lineMarked(across_));
}

TEST_F(MultiKindPick, PickLineOrCircleTakesLinesWhenAllowedAndSaysEachMiss) {
  struct Case {
    const char* what;
    int linesAllowed;
    std::deque<Pick_Step> steps;
    int status, kind, misses;
  };
  // With lines not allowed, a click on a line is said to be a miss like one on empty ground, and
  // the pick goes on until the right button. At (100, 20) the upright line and the one a unit
  // beside it are both candidates; cancelling that choice gives status 4 without the nothing-here
  // message.
  const Case cases[] = {
      {"a miss, then a line", 1, {clickStep(160, 100), clickStep(30, 20)}, 1, kLineClass, 1},
      {"lines not allowed", 0, {clickStep(30, 20), clickStep(0, 0, kRight)}, 4, 0, 1},
      {"two lines, the choice cancelled", 1, {clickStep(100, 20), flashStep(kRight)}, 4, 0, 0},
  };
  // A second line next to the upright one for the choice.
  makeLine(makePoint(101, 0), makePoint(101, 40));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    int status = 0, kind = -1, number = -1;
    double x = 0, y = 0, z = 0;
    Pick_Line_Or_Circle(status, 0, kind, number, x, y, z, c.linesAllowed, 1);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(number, c.kind == kLineClass ? across_ : 0);
    EXPECT_EQ(timesShown(kNothingHere), c.misses);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    if (c.kind == kLineClass) { EXPECT_TRUE(lineMarked(across_)); }
    endMarks();
  }
}

TEST_F(MultiKindPick, CurvesAreCountedAndPickedAfterLinesAndCircles) {
  // A curve alone at (170, 10); another crossing the line across at (40, 20).
  const int alone = makeCurve({makePoint(150, 10), makePoint(190, 10)});
  const int crossing = makeCurve({makePoint(40, 0), makePoint(40, 40)});
  struct Count {
    int code;
    double x, y;
    int count;
  };
  // At (40, 20) the line across and the crossing curve make two under code 0, while code 3 counts
  // the curve alone. Code 23 also leaves lines out, so (30, 20), which holds only a line, gives 0.
  const Count counts[] = {{0, 170, 10, 1}, {0, 40, 20, 2}, {3, 40, 20, 1}, {23, 30, 20, 0}};
  for (const Count& c : counts) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " at " << c.x);
    int count = -1;
    Count_Pick_Candidates(2, c.code, c.x, c.y, 0, count);
    EXPECT_EQ(count, c.count);
  }
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int curve, flashes;
  };
  // The line is offered before the curve, so reaching the crossing curve takes a middle press and
  // then a left one. A curve with nothing else under the cursor is taken without a flash.
  const Case cases[] = {
      {"a curve alone", {clickStep(170, 10)}, alone, 0},
      {"the line passed over, then the curve",
       {clickStep(40, 20), flashStep(kMiddle), flashStep(kLeft)},
       crossing,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    const Pick p = pickOfKind(0);
    EXPECT_EQ(p.kind, kCurveClass);
    EXPECT_EQ(p.number, c.curve);
    EXPECT_EQ(Pick_Script::flashesAnswered(), c.flashes);
    EXPECT_EQ(timesShown(kCurveFound), 1);
    endMarks();
  }
}

TEST_F(MultiKindPick, CirclesAreCountedAskedForUnderALineAndPickedWithLines) {
  // A circle of radius 20 about (30, 40): it touches the line across at
  // (30, 20), and (30, 60) holds it alone.
  const int circle = makeCircle(makePoint(30, 40), makePoint(50, 40));
  int count = -1;
  Count_Pick_Candidates(2, 4, 30, 20, 0, count);
  EXPECT_EQ(count, 1) << "circles alone: the line there is not counted";
  Count_Pick_Candidates(2, 0, 30, 20, 0, count);
  EXPECT_EQ(count, 2);

  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int status, kind, number;
  };
  // At (30, 20) the line blinks before the circle although it is the only line there; at (30, 60)
  // the circle is the only candidate and is taken at once.
  const Case ofKind[] = {
      {"the only line under the circle is asked for",
       {clickStep(30, 20), flashStep(kLeft)},
       1,
       kLineClass,
       across_},
      {"the line passed over, the circle accepted",
       {clickStep(30, 20), flashStep(kMiddle), flashStep(kLeft)},
       1,
       kCircleClass,
       circle},
      {"the circle alone", {clickStep(30, 60)}, 1, kCircleClass, circle},
  };
  for (const Case& c : ofKind) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    const Pick p = pickOfKind(0);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.number, c.number);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    endMarks();
  }

  // The same point (30, 20) now needs no flash step: with lines not allowed the circle is the only
  // candidate left, so the click alone decides.
  const Case lineOrCircle[] = {
      {"lines not allowed: the circle", {clickStep(30, 60)}, 1, kCircleClass, circle},
      {"lines not allowed: the circle under the line",
       {clickStep(30, 20)},
       1,
       kCircleClass,
       circle},
  };
  for (const Case& c : lineOrCircle) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    int status = 0, kind = -1, number = -1;
    double x = 0, y = 0, z = 0;
    Pick_Line_Or_Circle(status, 0, kind, number, x, y, z, 0, 1);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(number, c.number);
    endMarks();
  }
}

}  // namespace
