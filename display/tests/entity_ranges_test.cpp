// The range drawers of the entity pass: which lines, circles and planes are
// drawn and in what order, the chains of the fast-draw pass with their drawn
// marks, the filters and culling, and the interrupt polling.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "attributes/session_flags.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "database/chains.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/tests/entity_makers.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/entity_ranges.h"
#include "display/tests/drawn_calls.h"
#include "graphics/attribute_words.h"
#include "graphics/plain_line.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/tests/pattern_fixture.h"
#include "graphics/view_mode.h"
#include "links/hot_link_mode.h"

namespace {

using yv::test::deviceCalls;
using yv::test::makePoint;

// One call of the circle drawer as the recorder saw it. The comparison is exact, also for the
// angle, so whole lists can be checked with EXPECT_EQ.
struct Drawn {
  int n, reverse;
  double firstAngle;
  int filterStyle;
  bool operator==(const Drawn&) const = default;
};

// Function statics, so that the drawer lambdas reach the lists without a capture. They outlive a
// test, which is why SetUp empties them.
std::vector<Drawn>& circlesDrawn() {
  static std::vector<Drawn> d;
  return d;
}
std::vector<int>& planesDrawn() {
  static std::vector<int> p;
  return p;
}

constexpr int kLayer = 1;
// Unsigned, because the top bit does not fit a positive int; it is cast to int where it goes into
// a layer word.
constexpr unsigned kBit31 = 1u << 31;

class EntityRanges : public yv::test::PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    yv::resetPenTables();
    Layer_Table.state[kLayer] = 1;
    Session_Flags.drawingOrder = 1;  // upwards
    circlesDrawn().clear();
    planesDrawn().clear();
    // Notes the angle and filter style during the call, since the range drawer clears the filter
    // style when it ends. The angle comes from Current.circle, so the range drawer must have that
    // circle loaded by then. Nothing is sent to the device, so circles add no device calls.
    yv::rangeDrawers().circle = [](int n, int reverse) {
      circlesDrawn().push_back(
          {n, reverse, Current.circle.rec.dbl(yv::circle::kAngles), Display_State.filterStyle});
    };
    yv::rangeDrawers().plane = [](int n, int, int&) { planesDrawn().push_back(n); };
    // An event left in the rings would be polled as an interrupt and cut a range short.
    Clear_Input_Rings();
  }
  // The drawers, the fast-draw switch and the interrupt latch are global; left as they are, they
  // would reach into the tests that run afterwards.
  void TearDown() override {
    yv::rangeDrawers() = yv::Range_Drawers{};
    Drawing_Scale_Common.fastDraw = 0;
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    PatternTest::TearDown();
  }

  // Makes a line between two point numbers and then overwrites its style and layer words. Lines
  // with the same point number share that point, which is what chaining goes by.
  static int line(int a, int b, int style = 0, int layerWord = kLayer) {
    const int n = yv::test::makeLine(a, b);
    const std::int32_t pair[2] = {style, layerWord};
    Put_Store_Pair(Stores.lineAttrs, n, pair);
    return n;
  }
  static int lastLine() { return Drawing_Counts.highest(yv::kLineClass); }
  // Only what the range drawer draws: adding a line draws it already.
  static int drawLines(int k = 1) {
    deviceCalls().clear();
    // Starts at -1, so that a returned 0 proves that the range drawer set it. k is the pass
    // counter; with 0 there is no chaining even in fast draw.
    int interrupt = -1;
    Draw_Line_Range(1, lastLine(), k, interrupt);
    return interrupt;
  }
  static int circle(int centre, int start, int end, int layerWord = kLayer) {
    const int n = yv::test::makeCircle(centre, start, end);
    // The record is changed through the current circle: load, set the words, put back. Without the
    // put the store would keep the old words.
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kStyle] = 0;
    Current.circle.rec.w[yv::circle::kLayer] = layerWord;
    Put_Circle(n);
    return n;
  }
  // A line is marked drawn by the sign of its first point number, so a negative result means
  // marked.
  static int firstPointOf(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1;
  }
  // Circles carry their drawn mark in the sign of the centre word instead.
  static int centreWordOf(int n) {
    Load_Circle(n);
    return Current.circle.rec.w[yv::circle::kCentre];
  }
  // The device stream as m(ove) and d(raw) letters; a move to where the pen
  // already is lifts no pen and is left out.
  static std::string stream() {
    // Starting from (-1, -1), the first move counts. After a draw to (50, 10), a move to (50, 10)
    // adds nothing, so two lines joined at that point read "mdd" and two separate ones "mdmd".
    std::string s;
    int x = -1, y = -1;
    for (const auto& c : deviceCalls()) {
      if (c.kind != 'm' && c.kind != 'd') continue;
      if (c.kind == 'd' || c.a != x || c.b != y) s += c.kind;
      x = c.a;
      y = c.b;
    }
    return s;
  }
  static int draws() {
    int n = 0;
    for (const auto& c : deviceCalls()) n += c.kind == 'd' ? 1 : 0;
    return n;
  }
};

// Checked with fast draw off and on, since chaining finds its lines in another way than the plain
// run.
TEST_F(EntityRanges, ALineOfZeroLengthIsNeverDrawn) {
  for (int fast : {0, 1}) {
    yv::test::clearDrawingState();
    Drawing_Scale_Common.fastDraw = fast;
    const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(50, 40);
    line(a, b);
    // Moving the shared point changes the line made before: a-b now runs from (10, 10) to (10,
    // 10). The next line starts at the moved b, so the only piece left is (10, 10) to (50, 40).
    Put_Point_Xyz(b, 10, 10, 0);  // b now lies on a: zero length
    line(b, c);
    deviceCalls().clear();
    EXPECT_EQ(drawLines(), 0);
    EXPECT_EQ(pieces(), (std::vector<yv::test::Piece>{{10, 10, 50, 40}})) << fast;
  }
}

TEST_F(EntityRanges, TheRangeRunsDownwardsUnlessOrderedUpwards) {
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(90, 10),
            d = makePoint(130, 10);
  line(a, b);
  line(c, d);
  struct Case {
    int order, lastSign;
    int firstX;
  } cases[] = {{1, 1, 10}, {0, 1, 90}, {1, -1, 90}};
  for (const Case& k : cases) {
    Session_Flags.drawingOrder = k.order;
    deviceCalls().clear();
    int interrupt = 0;
    Draw_Line_Range(1, k.lastSign * lastLine(), 0, interrupt);
    ASSERT_EQ(pieces().size(), 2u);
    EXPECT_EQ(pieces()[0].x1, k.firstX) << k.order << " " << k.lastSign;
  }
}

TEST_F(EntityRanges, FastDrawChainsLinesThatShareAPoint) {
  // Line 1 a-b, line 2 far away, line 3 b-c: the chain draws 1 then 3.
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(50, 60);
  const int d = makePoint(100, 80), e = makePoint(150, 80);
  line(a, b);
  line(d, e);
  line(b, c);
  struct Case {
    int fast, k;
    std::string stream;
    int firstX2;  // x of the start of the second piece drawn
  } cases[] = {
      {0, 1, "mdmdmd", 100},
      {1, 0, "mdmdmd", 100},  // no chaining without a pass counter
      {1, 1, "mddmd", 50},    // one move, then the chain
  };
  for (const Case& k : cases) {
    Drawing_Scale_Common.fastDraw = k.fast;
    // Lines still marked from an earlier pass would be passed over, and the case would count too
    // few pieces.
    Clear_Line_Drawn_Marks(1, lastLine());
    deviceCalls().clear();
    drawLines(k.k);
    EXPECT_EQ(stream(), k.stream) << k.fast << " " << k.k;
    ASSERT_EQ(pieces().size(), 3u);
    EXPECT_EQ(pieces()[1].x1, k.firstX2) << k.fast << " " << k.k;
  }
}

TEST_F(EntityRanges, AChainGoesBackToItsFirstPointBeforeItEnds) {
  // Line 1 a-b, 2 far away, 3 b-c, 4 z-a: the chain of 1 runs on to 3, ends
  // at c, and goes on from a with 4; 2 comes after it.
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(90, 10),
            z = makePoint(10, 90);
  line(a, b);
  line(makePoint(150, 50), makePoint(190, 50));
  line(b, c);
  line(z, a);
  Drawing_Scale_Common.fastDraw = 1;
  drawLines();
  std::vector<int> ends;
  for (const auto& p : pieces()) ends.push_back(p.x2 * 1000 + p.y2);
  EXPECT_EQ(ends, (std::vector<int>{50010, 90010, 10010, 190050}));
}

TEST_F(EntityRanges, TheChainSearchPrefersTheCachedStyleOrColour) {
  const int b = makePoint(50, 10);
  const int other = line(b, makePoint(50, 90), 5, kLayer | 2 << 20);
  const int same = line(b, makePoint(90, 10), 3, kLayer | 1 << 20);
  struct Case {
    int style, colour, piece;
  } cases[] = {{3, -1, same}, {-1, 1, same}, {7, -1, other}, {5, 1, other}};
  for (const Case& c : cases) {
    int otherEnd = 0, found = 0, piece = 0;
    Next_Chained_Piece(b, otherEnd, found, piece, 1, 2, c.style, c.colour);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(piece, c.piece) << c.style << " " << c.colour;
  }
  int otherEnd = 0, found = 0, piece = 0;
  Next_Chained_Piece(b, otherEnd, found, piece, 2, 2, 5, 2);
  EXPECT_EQ(piece, same) << "only lines of the range";
}

TEST_F(EntityRanges, MarkedLinesAreDrawnOnceUntilTheMarksAreCleared) {
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(50, 60);
  const int l1 = line(a, b), l2 = line(b, c);
  Drawing_Scale_Common.fastDraw = 1;
  drawLines();
  EXPECT_EQ(pieces().size(), 2u);
  // The pass itself set the marks by turning the sign of the first point numbers, and the second
  // pass relies on them to skip both lines.
  EXPECT_LT(firstPointOf(l1), 0);
  EXPECT_LT(firstPointOf(l2), 0);
  deviceCalls().clear();
  drawLines();
  EXPECT_TRUE(pieces().empty()) << "marked lines are passed over";

  // While zoomRunning is set the clearing call does nothing, so the marks stay; the same call
  // after it is back at 0 restores the point numbers a and b.
  Redraw_Link_State.zoomRunning = 1;
  Clear_Line_Drawn_Marks(1, lastLine());
  EXPECT_LT(firstPointOf(l1), 0) << "not while a menu zoom runs";
  Redraw_Link_State.zoomRunning = 0;
  Clear_Line_Drawn_Marks(1, lastLine());
  EXPECT_EQ(firstPointOf(l1), a);
  EXPECT_EQ(firstPointOf(l2), b);
}

// Over several pages of the line store and on past its last page: each
// marked line gets its first point back, the others stay as they are, and
// numbers without a line are left alone.
TEST_F(EntityRanges, ClearingTheMarksRestoresEveryMarkedLineAcrossThePages) {
  constexpr int kLinesOverPages = 1300;
  std::vector<int> firsts;
  // Every line gets a start point of its own, 190 to a row, and its number is kept in firsts, so a
  // first point restored to the wrong line would show.
  for (int i = 0; i < kLinesOverPages; ++i) {
    const int a = makePoint(i % 190, 1 + i / 190), b = makePoint(i % 190 + 0.5, 1.5 + i / 190);
    line(a, b);
    firsts.push_back(a);
  }
  for (int n = 1; n <= lastLine(); n += 3) Flip_Line_Flag(n);
  Flip_Line_Flag(lastLine());
  // The upper bound lies 2000 past the last line. The assertion after it checks that clearing
  // there has not raised the highest line number, on which the loops below depend.
  Clear_Line_Drawn_Marks(1, lastLine() + 2000);
  ASSERT_EQ(lastLine(), kLinesOverPages);
  for (int n = 1; n <= lastLine(); ++n) EXPECT_EQ(firstPointOf(n), firsts[n - 1]) << n;
  // Numbers without a line have first point 0 and have to keep it; a step of 97 samples the 2000
  // of them.
  for (int n = lastLine() + 1; n <= lastLine() + 2000; n += 97) EXPECT_EQ(firstPointOf(n), 0);
}

// The line drawer goes on from b into arcs as well. The arc that ends at b is entered at its end
// and drawn reversed, from b back to s; a circle that merely has b as its centre is no
// continuation and stays unmarked.
TEST_F(EntityRanges, AnArcEndingAtTheChainIsDrawnReversedOneCentredThereIsNot) {
  const int a = makePoint(10, 10), b = makePoint(50, 10);
  const int s = makePoint(80, 40), o = makePoint(90, 90);
  line(a, b);
  const int centred = circle(b, o, makePoint(70, 10));
  const int ending = circle(makePoint(80, 10), s, b);
  Drawing_Scale_Common.fastDraw = 1;
  drawLines();
  ASSERT_EQ(circlesDrawn().size(), 1u);
  EXPECT_EQ(circlesDrawn()[0].n, ending);
  EXPECT_EQ(circlesDrawn()[0].reverse, 1);
  EXPECT_LT(centreWordOf(ending), 0) << "marked drawn";
  EXPECT_GT(centreWordOf(centred), 0);
  // Clearing the circle marks turns the centre word positive again, as the line call does with the
  // first point.
  Clear_Circle_Drawn_Marks(1, Drawing_Counts.highest(yv::kCircleClass));
  EXPECT_GT(centreWordOf(ending), 0);
}

TEST_F(EntityRanges, TheChainSearchAtAPoint) {
  const int p = makePoint(50, 50), q = makePoint(90, 50), r = makePoint(50, 90);
  struct Case {
    const char* name;
    int start, end, centre;
    // arcsOnly is passed in through found: 2 on entry asks for arcs only, 0 for lines and arcs. On
    // return found is 1 or 0.
    bool arcsOnly, withLine;
    int found, otherEnd;  // otherEnd: 'q' or -'r' as point numbers below
  } cases[] = {
      {"an arc starting there runs to its end", p, q, r, false, false, 1, q},
      {"an arc ending there runs backwards", q, p, r, false, false, 1, -q},
      {"an arc centred there is not taken", q, r, p, false, false, 0, 0},
      {"a line comes first", p, q, r, false, true, 1, r},
      {"arcs only pass over the line", p, q, r, true, true, 1, q},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty drawing. The table already holds p, q and r as numbers, so
    // the new points have to get the same numbers, which the assertions check.
    yv::test::clearDrawingState();
    const int p2 = makePoint(50, 50), q2 = makePoint(90, 50), r2 = makePoint(50, 90);
    ASSERT_EQ(p2, p);
    ASSERT_EQ(q2, q);
    ASSERT_EQ(r2, r);
    const int arc = circle(c.centre, c.start, c.end);
    const int l = c.withLine ? line(p, r) : 0;
    int other = 0, found = c.arcsOnly ? 2 : 0, piece = 0;
    Next_Chained_Piece(p, other, found, piece, 1, 10, 0, 0);
    EXPECT_EQ(found, c.found) << c.name;
    // With nothing found, the piece and the other end are not compared.
    if (c.found == 0) continue;
    // A line comes back as its number, an arc as its negative number. The other end is negative
    // when the arc is run backwards: an arc from q to p, entered at p, gives -q.
    EXPECT_EQ(piece, c.withLine && !c.arcsOnly ? l : -arc) << c.name;
    EXPECT_EQ(other, c.otherEnd) << c.name;
  }
}

// The first arc runs from a to b and the second from c to b. Having reached b, the chain takes the
// second from its end, so it is drawn with reverse 1, and both are marked.
TEST_F(EntityRanges, AFastDrawnArcIsFollowedByTheArcsThatGoOnFromItsEnd) {
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(90, 10);
  const int first = circle(makePoint(30, 10), a, b);
  const int next = circle(makePoint(70, 10), c, b);  // ends at b: reversed
  Drawing_Scale_Common.fastDraw = 1;
  int interrupt = -1;
  Draw_Circle_Range(1, Drawing_Counts.highest(yv::kCircleClass), interrupt);
  EXPECT_EQ(interrupt, 0);
  ASSERT_EQ(circlesDrawn().size(), 2u);
  EXPECT_EQ(circlesDrawn()[0].n, first);
  EXPECT_EQ(circlesDrawn()[0].reverse, 0);
  EXPECT_EQ(circlesDrawn()[1].n, next);
  EXPECT_EQ(circlesDrawn()[1].reverse, 1);
  EXPECT_LT(centreWordOf(first), 0);
  EXPECT_LT(centreWordOf(next), 0);
}

// With the other two angles at 0, a first angle beyond the 1e-5 limit is drawn as 0, whatever its
// sign or size: 30 becomes 0, as does -0.0004. A second angle of 0.00002 is enough to keep it.
TEST_F(EntityRanges, AFirstRotationAngleAloneIsDropped) {
  struct Case {
    double angles[3];
    double drawn;
  } cases[] = {
      {{0.00002, 0.0, 0.0}, 0.0},
      {{-0.0004, 0.0, 0.0}, 0.0},
      {{0.00002, 0.00002, 0.0}, 0.00002},  // another angle is set: kept
      {{0.000005, 0.0, 0.0}, 0.000005},    // within 1e-5: left as it is
      {{30.0, 0.0, 0.0}, 0.0},             // a turn about the normal only
  };
  for (const Case& c : cases) {
    // Both modes draw the same angle but differ in the store: for 30 the drawer sees 0 either way,
    // while the stored angle becomes 0 with fast draw and stays 30 without it.
    for (int fast : {0, 1}) {
      yv::test::clearDrawingState();
      Drawing_Scale_Common.fastDraw = fast;
      circlesDrawn().clear();
      const int n = circle(makePoint(50, 50), makePoint(60, 50), 0);
      Load_Circle(n);
      // A double takes two words of the record, hence the step of 2 from one angle to the next.
      for (int i = 0; i < 3; ++i)
        Current.circle.rec.setDbl(yv::circle::kAngles + 2 * i, c.angles[i]);
      Put_Circle(n);
      int interrupt = 0;
      Draw_Circle_Range(1, n, interrupt);
      ASSERT_EQ(circlesDrawn().size(), 1u);
      EXPECT_DOUBLE_EQ(circlesDrawn()[0].firstAngle, c.drawn) << c.angles[0];
      // Forget which circle is loaded, so that Load_Circle reads the stored record and not the
      // copy that the drawer may have changed.
      Current.circle.numberLoaded = 0;
      Load_Circle(n);
      const double stored = Current.circle.rec.dbl(yv::circle::kAngles);
      EXPECT_DOUBLE_EQ(stored, fast != 0 ? c.drawn : c.angles[0]) << "stored with fast draw only";
    }
  }
}

TEST_F(EntityRanges, TheBit31FilterDrawsOnlyFlaggedCircles) {
  const int plain = circle(makePoint(50, 50), makePoint(60, 50), 0);
  const int flagged =
      circle(makePoint(20, 20), makePoint(30, 20), 0, static_cast<int>(kBit31 | kLayer));
  Load_Circle(flagged);
  // Style 6 is there to be seen: the recorder must find it in filterStyle while the flagged circle
  // is drawn, and the check after the range finds 0.
  Current.circle.rec.w[yv::circle::kStyle] = 6;
  Put_Circle(flagged);
  Display_State.bit31Filter = 1;
  int interrupt = 0;
  Draw_Circle_Range(1, flagged, interrupt);
  EXPECT_EQ(circlesDrawn(), (std::vector<Drawn>{{flagged, 0, 0.0, 6}}));
  EXPECT_EQ(Display_State.filterStyle, 0) << "cleared at the end";
  Display_State.bit31Filter = 0;
  circlesDrawn().clear();
  // Without the filter the flag makes no difference, and both circles are drawn.
  Draw_Circle_Range(1, flagged, interrupt);
  EXPECT_EQ(circlesDrawn().size(), 2u);
  (void)plain;
}

// A coded plane (plain outline) with its extents x from x0 to x1.
int planeAt(double x0, double x1, int layerWord = kLayer, int code = yv::plane::kPlain) {
  const int a = makePoint(x0, 10), b = makePoint(x1, 10), c = makePoint(x1, 40);
  const int n = yv::test::makePlane({a, b, c});
  // The fields are set by hand after the plane is made. The code matters: a plane with code 0 is
  // not passed to the drawer, so the tests here give one.
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  r.w[yv::plane::kStyle] = 0;
  r.w[yv::plane::kLayer] = layerWord;
  r.w[yv::plane::kKindHatch] = code;
  // High before low in each direction: x1, x0, then y 40 and 10, then z. Culling goes by these
  // values, so they have to match the outline.
  r.setExtents(yv::plane::kExtents, {{x1, x0, 40.0, 10.0, 0.0, 0.0}});
  Put_Plane(n);
  return n;
}

TEST_F(EntityRanges, PlanesOffTheViewAreCulledByTheirExtents) {
  // The view ends somewhere between x 150 and 500: the first plane lies within it, the second
  // beyond it, and the third reaches over the edge and still has to be drawn.
  const int inside = planeAt(10, 50), outside = planeAt(500, 600), across = planeAt(150, 400);
  struct Case {
    int drawAll;
    std::vector<int> drawn;
  } cases[] = {{0, {inside, across}}, {1, {inside, outside, across}}};
  for (const Case& c : cases) {
    planesDrawn().clear();
    Draw_Switches.drawWithoutWindowTest = c.drawAll;
    int interrupt = 0;
    Draw_Plane_Range(1, across, interrupt);
    EXPECT_EQ(planesDrawn(), c.drawn) << c.drawAll;
  }
  Draw_Switches.drawWithoutWindowTest = 0;
  planesDrawn().clear();
  // Display mode 3 switches planes off altogether, so even the one inside the view is not passed
  // on.
  Session_Flags.planeDisplayMode = 3;
  int interrupt = 0;
  Draw_Plane_Range(1, across, interrupt);
  EXPECT_TRUE(planesDrawn().empty()) << "planes are off";
}

TEST_F(EntityRanges, TheFirstViewOverrideTestsEveryPlaneAndDrawsItClipped) {
  const int inside = planeAt(10, 50), outside = planeAt(500, 600), across = planeAt(150, 400);
  // Static, so that the lambda can use it without a capture; it therefore keeps its contents and
  // is emptied for every case.
  static std::vector<std::pair<int, int>> seen;  // plane, entity-visible switch
  yv::rangeDrawers().plane = [](int n, int, int&) {
    seen.push_back({n, Draw_Switches.entityVisible});
  };
  struct Case {
    int override, drawAll;
    std::vector<std::pair<int, int>> drawn;
  } cases[] = {
      {0, 0, {{inside, 1}, {across, 0}}},
      {0, 1, {{inside, 0}, {outside, 0}, {across, 0}}},
      {1, 1, {{inside, 0}, {across, 0}}},  // tested although draw-all is on, never unclipped
      {1, 0, {{inside, 0}, {across, 0}}},
  };
  for (const Case& c : cases) {
    seen.clear();
    View_Mode.override[0] = c.override;
    Draw_Switches.drawWithoutWindowTest = c.drawAll;
    // Set to 0 first, so that a 1 seen by the recorder was put there by the range drawer for that
    // plane.
    Draw_Switches.entityVisible = 0;
    int interrupt = 0;
    Draw_Plane_Range(1, across, interrupt);
    EXPECT_EQ(seen, c.drawn) << c.override << c.drawAll;
  }
}

TEST_F(EntityRanges, TheBit31FilterSkipsCompoundPlanesEvenWhenFlagged) {
  const int flagged = static_cast<int>(kBit31 | kLayer);
  const int plain = planeAt(10, 50);
  const int chosen = planeAt(10, 50, flagged);
  // Flagged like the chosen plane and with the same extents; only its code below kGeneratedBase
  // sets it apart, so the code must be what the filter skips it for.
  const int compound = planeAt(10, 50, flagged, yv::plane::kGeneratedBase - 5);
  Display_State.bit31Filter = 1;
  int interrupt = 0;
  Draw_Plane_Range(1, compound, interrupt);
  EXPECT_EQ(planesDrawn(), std::vector<int>{chosen});
  Display_State.bit31Filter = 0;
  planesDrawn().clear();
  Draw_Plane_Range(1, compound, interrupt);
  // With the filter off all three are drawn in upward order, which shows that neither the code nor
  // the extents kept the compound plane back before.
  EXPECT_EQ(planesDrawn(), (std::vector<int>{plain, chosen, compound}));
}

TEST_F(EntityRanges, AnUncodedPlaneWithTooShortAnOutlineIsReportedOnceAndKept) {
  const int a = makePoint(10, 10), b = makePoint(50, 10), c = makePoint(50, 40);
  // Two points are too few for an outline, three are enough. The short plane is made first, so the
  // good one behind it also shows that the run goes on after the report.
  const int shortPlane = yv::test::makePlane({a, b});
  const int good = yv::test::makePlane({a, b, c});
  for (int n : {shortPlane, good}) {
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kStyle] = 0;
    Current.plane.rec.w[yv::plane::kLayer] = kLayer;
    Current.plane.rec.w[yv::plane::kKindHatch] = 0;
    Put_Plane(n);
  }
  yv::clearTextWindowLines();
  // The second pass meets the same short plane again and must add no further report.
  for (int pass = 0; pass < 2; ++pass) {
    int interrupt = 0;
    Draw_Plane_Range(1, good, interrupt);
  }
  EXPECT_TRUE(planesDrawn().empty()) << "uncoded planes are not drawn";
  int reports = 0;
  for (const auto& l : yv::textWindowLines())
    if (l.find("Plane") != std::string::npos &&
        l.find(std::to_string(shortPlane)) != std::string::npos)
      ++reports;
  EXPECT_EQ(reports, 1);
  // Dropping the loaded number makes Load_Plane fetch the stored record, so the checks see what
  // the passes left in the store.
  Current.plane.numberLoaded = 0;
  Load_Plane(shortPlane);
  EXPECT_NE(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree) << "not deleted";
  Current.plane.numberLoaded = 0;
  Load_Plane(good);
  // The drawer works out the box of an uncoded plane itself: the outline (10, 10), (50, 10), (50,
  // 40) gives x 50 and 10, then y 40 and 10.
  const auto box = Current.plane.rec.extents(yv::plane::kExtents);
  EXPECT_DOUBLE_EQ(box.v[0], 50.0) << "its extents from the outline";
  EXPECT_DOUBLE_EQ(box.v[1], 10.0);
  EXPECT_DOUBLE_EQ(box.v[2], 40.0);
}

TEST_F(EntityRanges, InterruptsArePolledEvery25LinesOrEvery4WhenChaining) {
  struct Case {
    // The poll comes before the line on which the count falls due: with 25 the 25th line is not
    // drawn and 24 are, with 4 only 3 are.
    int fast, drawnBefore;
  } cases[] = {{0, 24}, {1, 3}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Drawing_Scale_Common.fastDraw = c.fast;
    // Sixty level lines without a shared point, so in fast draw each chain is a single line and
    // the count of draws stays a count of lines.
    for (int i = 0; i < 60; ++i) line(makePoint(1, i + 1), makePoint(100, i + 1));
    // Making the lines draws them already, so the rings and the latch are emptied after that; the
    // interrupt then comes from the one event queued below.
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    queue_locator_event(4, 0, 0);  // the right button: an interrupt
    deviceCalls().clear();
    EXPECT_EQ(drawLines(), 1) << c.fast;
    EXPECT_EQ(draws(), c.drawnBefore) << c.fast;
  }
}

TEST_F(EntityRanges, CirclesArePolledBeforeEachOne) {
  circle(makePoint(50, 50), makePoint(60, 50), 0);
  // Queued before the range starts. One circle is enough, because the poll comes ahead of the
  // first one and leaves it undrawn.
  queue_locator_event(4, 0, 0);
  int interrupt = 0;
  Draw_Circle_Range(1, 1, interrupt);
  EXPECT_EQ(interrupt, 1);
  EXPECT_TRUE(circlesDrawn().empty());
}

}  // namespace

// Plain lines of a range take the short path to the device; it gives the
// device calls and leaves the pen of the terminated line's path, for lines
// inside, across and outside the window, drawn clipped or not, chained or
// not, with the pen changing between solid and dashed lines.
TEST_F(EntityRanges, PlainLinesGiveTheCallsAndThePenOfTheTerminatedPath) {
  // Builds the same drawing from scratch and draws it by one of the two ways. The generator starts
  // from the same seed each time, so both ways get the same 150 lines and any difference comes
  // from the path alone.
  const auto drawn = [&](int entityVisible, int fast, bool shortPath) {
    yv::test::clearDrawingState();
    Drawing_Scale_Common.fastDraw = fast;
    int dashedLayer = kLayer;
    // Puts line type 4 into a copy of the layer word; every tenth line uses it, 15 of the 150, so
    // the pen changes back and forth within the range.
    Set_Attribute_Line_Type(dashedLayer, 4);
    std::mt19937 rng(4545);
    // Coordinates reach well past the window on both sides, which gives lines inside, across and
    // outside it.
    std::uniform_real_distribution<double> coordinate(-60.0, 260.0);
    int from = makePoint(coordinate(rng), coordinate(rng));
    for (int i = 0; i < 150; ++i) {
      // Every third line goes on from the last one's end, so chains form.
      const int a = i % 3 == 0 ? from : makePoint(coordinate(rng), coordinate(rng));
      from = makePoint(coordinate(rng), coordinate(rng));
      line(a, from, 0, i % 10 == 0 ? dashedLayer : kLayer);
    }
    Draw_Switches.entityVisible = entityVisible;
    // Reset only once the lines exist, since adding them draws them and would count in
    // directLines. throughTerminators then forces the long path when the short one is not wanted.
    Plain_Line_State = {};
    Plain_Line_State.throughTerminators = shortPath ? 0 : 1;
    drawLines();
    // The calls are copied into the result, because the next run clears the recorded list.
    return yv::test::Drawn_Calls{deviceCalls(),
                                 {View_Transform.lastWorld[0], View_Transform.lastWorld[1]},
                                 {View_Transform.devicePen[0], View_Transform.devicePen[1]},
                                 Plain_Line_State.directLines};
  };
  for (int entityVisible : {0, 1}) {
    for (int fast : {0, 1}) {
      SCOPED_TRACE(testing::Message()
                   << "entity visible " << entityVisible << ", chained " << fast);
      const yv::test::Drawn_Calls longPath = drawn(entityVisible, fast, false);
      const yv::test::Drawn_Calls shortPath = drawn(entityVisible, fast, true);
      // Guards the comparison: two empty or nearly empty streams would be equal too. The last
      // argument below likewise asks for more than 50 lines by the short path.
      EXPECT_GT(longPath.calls.size(), 200u);
      yv::test::expectSameCallsAndPen(shortPath, longPath, 50);
    }
  }
}
