// Outline services: the replaced word list with its journal pair and point
// registrations, welding new points onto old ones, the cleaning rules, the
// union of two outlines and the merge of coplanar neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/engine_reset.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/tests/plane_cleaning_fixture.h"

namespace {

using planetest::Xyz;
using yv::test::chainHas;
using yv::test::clearDrawingState;
using yv::test::makePlane;
using yv::test::makePoint;

// Each test draws points and planes, calls one outline service and reads the result back through
// the fixture: chain() for a plane's word list, at() for coordinates, codes() for the journal and
// live() for whether a plane still exists. A closed outline repeats its first point as its last
// word, so four corners make five words. The tests go from the single steps (replacing words,
// measuring, marking, welding, cleaning, uniting) to the merge that combines them, and end with
// plane numbers that the services must refuse. State carries over inside a test, so loops over
// cases clear the drawing first wherever point numbers or plane counts matter.
class OutlineCleaning : public planetest::PlaneDrawing {};

TEST_F(OutlineCleaning, ReplacingTheWordsJournalsBothListsAndMovesTheRegistrations) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10), d = makePoint(0, 10);
  const int e = makePoint(20, 20);
  const int n = makePlane({a, b, c, d, a});
  Journal_Step(0);
  const std::size_t journalled = codes().size();
  const std::vector<int> words = {a, b, e, d, a};
  // The count goes in as the number of words and is passed as a variable because the call also
  // answers through it: it stays 5 here, and becomes 0 when the plane is refused, as the last test
  // shows.
  int count = static_cast<int>(words.size());
  Replace_Plane_Points(n, words.data(), count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(chain(n), words);
  const std::vector<int> all = codes();
  // Only the codes added since the count was taken are compared, so the records from drawing the
  // plane do not matter. The replacement must add exactly this pair, in this order.
  EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(journalled), all.end()),
            (std::vector<int>{606, 607}));
  EXPECT_FALSE(chainHas(c, planeWord(n))) << "the point left out lets go of the plane";
  EXPECT_TRUE(chainHas(e, planeWord(n)));
  for (int p : {a, b, d}) EXPECT_TRUE(chainHas(p, planeWord(n)));
  Undo_Steps(1);
  EXPECT_EQ(chain(n), (std::vector<int>{a, b, c, d, a}));
}

// The points a and b span a 3-4-5 triangle, so their distance is exactly 5.0 and the equal case
// can be tested without rounding.
TEST_F(OutlineCleaning, CloserThanCompares3DDistanceStrictly) {
  const int a = makePoint(0, 0, 0), b = makePoint(3, 4, 0), c = makePoint(0, 0, 0.009);
  EXPECT_EQ(Points_Closer_Than(a, b, 5.0), 0) << "exactly the distance is not closer";
  EXPECT_EQ(Points_Closer_Than(a, b, 5.01), 1);
  EXPECT_EQ(Points_Closer_Than(a, c, 0.01), 1);
}

TEST_F(OutlineCleaning, TheMarkStartsAtZeroAndFollowsTheHighestPoint) {
  yv::resetEngineState();
  EXPECT_EQ(Point_Mark.mark, 0);
  clearDrawingState();
  makePoint(1, 1);
  makePoint(2, 2);
  Mark_Point_Count(1);
  EXPECT_EQ(Point_Mark.mark, 2);
  // An argument of 0 switches the mark off, which is stored as -1. That differs from the 0 found
  // after a reset.
  Set_Point_Mark(0);
  EXPECT_EQ(Point_Mark.mark, -1);
}

// Welding: point 1 old, point 2 new (3 away), point 3 new but far.
struct Weld_Case {
  const char* what;
  // The value 2 is written straight into the mark, so that point 2 counts as old and only the far
  // point 3 is new.
  int mark;  // -2: set the mark after the old point; else the mark itself
  double tolerance;
  Xyz oldPointAfter;
};

TEST_F(OutlineCleaning, WeldingMovesOldPointsOntoNewOnesFromTheFirstAfterTheMark) {
  const Weld_Case cases[] = {
      {"no mark", -1, 6.5, {0, 0, 0}},
      {"the first new point is mark + 1", -2, 6.5, {3, 0, 0}},
      {"outside the tolerance", -2, 2.0, {0, 0, 0}},
      {"the point itself is before the mark", 2, 6.5, {0, 0, 0}},
  };
  for (const Weld_Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Clearing makes the point numbers start at 1 again, which the fixed marks in the cases rely
    // on.
    clearDrawingState();
    const int old = makePoint(0, 0, 0);
    // This has to run between the old point and the new ones: the mark takes the highest point at
    // that moment, here 1, so welding starts at point 2. With tolerance 6.5 the old point moves 3
    // units to (3, 0, 0); with 2.0 it stays.
    if (k.mark == -2) Set_Point_Mark(1);
    makePoint(3, 0, 0);
    makePoint(500, 0, 0);
    if (k.mark == -1) Set_Point_Mark(0);
    if (k.mark >= 0) Point_Mark.mark = k.mark;
    Journal_Step(0);
    Weld_Points_Since_Mark(k.tolerance);
    const Xyz p = at(old);
    EXPECT_DOUBLE_EQ(p.x, k.oldPointAfter.x);
    EXPECT_DOUBLE_EQ(p.y, k.oldPointAfter.y);
  }
}

// The new point is about 1.41 away, well inside 6.5. The move is asserted before the undo, since
// otherwise a weld that did nothing would pass as well.
TEST_F(OutlineCleaning, AWeldedPointComesBackWithUndo) {
  const int old = makePoint(0, 0, 0);
  Set_Point_Mark(1);
  makePoint(1, 1, 0);
  Journal_Step(0);
  Weld_Points_Since_Mark(6.5);
  ASSERT_DOUBLE_EQ(at(old).x, 1.0);
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(at(old).x, 0.0);
  EXPECT_DOUBLE_EQ(at(old).y, 0.0);
}

struct Clean_Case {
  const char* what;
  std::vector<Xyz> corners;      // closed on the first
  std::vector<int> keptCorners;  // indices into corners, in order
  // Checked only when true; a false value does not demand that records were written.
  bool untouched;                // no journal records
};

TEST_F(OutlineCleaning, EveryCleaningRuleRunsUntilNothingChanges) {
  // In the repeated pair, 0.005 apart, the earlier point goes and index 2 stays. In the spike, the
  // tip goes and its two feet, 0.001 apart, become one, of which index 1 stays. The slight bend
  // lies 1 unit off a run of 100 and is dropped like a point exactly on the line.
  const Clean_Case cases[] = {
      {"a triangle is left alone", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2}, true},
      {"a clean square stays",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {0, 1, 2, 3},
       true},
      {"a point repeating the next goes",
       {{0, 0, 0}, {10, 0, 0}, {10.005, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {0, 2, 3, 4},
       false},
      {"a spike goes",
       {{0, 0, 0}, {10, 0, 0}, {15, -20, 0}, {10.001, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {0, 1, 4, 5},
       false},
      {"points on straight runs go",
       {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 4, 0}, {10, 10, 0}, {0, 10, 0}},
       {0, 2, 4, 5},
       false},
      {"a nearly straight bend goes as well",
       {{0, 0, 0}, {50, 1, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
       {0, 2, 3, 4},
       false},
  };
  for (const Clean_Case& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    const int n = plane(k.corners);
    // Taken before the step is opened, so an untouched case also requires that Journal_Step alone
    // adds no code.
    const int journalled = static_cast<int>(codes().size());
    const std::vector<int> before = chain(n);
    Journal_Step(0);
    Clean_Plane_Outline(n, 0);
    std::vector<int> expected;
    ASSERT_FALSE(k.keptCorners.empty());
    // The indices are turned into point numbers from the outline as it was before cleaning. Every
    // list begins with index 0, because without the lowest-start flag the outline keeps its
    // starting point in these cases.
    for (int i : k.keptCorners) expected.push_back(before[static_cast<std::size_t>(i)]);
    expected.push_back(expected.front());
    EXPECT_EQ(chain(n), expected);
    if (k.untouched) { EXPECT_EQ(static_cast<int>(codes().size()), journalled); }
    // Cleaning again finds nothing more to do.
    Clean_Plane_Outline(n, 0);
    EXPECT_EQ(chain(n), expected);
  }
}

TEST_F(OutlineCleaning, AnOutlineOfFewerThanThreePointsIsDeleted) {
  const int a = makePoint(0, 0), b = makePoint(10, 0);
  // Three words but only two different points, since the last merely closes the outline.
  const int n = makePlane({a, b, a});
  Journal_Step(0);
  Clean_Plane_Outline(n, 0);
  EXPECT_FALSE(live(n));
  Undo_Steps(1);
  EXPECT_TRUE(live(n));
}

TEST_F(OutlineCleaning, TheLowestStartFlagTurnsTheOutlineToItsLowestPoint) {
  struct Case {
    const char* what;
    std::vector<Xyz> corners;
    int start;  // index of the point the outline starts at
  };
  // Heights decide, with a margin of 1.0. In the second case the next point is only 0.5 lower, so
  // the start stays. In the third, the last point is 0.5 above the first, which counts as equally
  // low, and the start moves back to it.
  const Case cases[] = {
      {"the lowest point", {{0, 0, 20}, {10, 0, 10}, {10, 0, 0}, {0, 0, 30}}, 2},
      {"a point less than 1.0 lower does not count",
       {{0, 0, 0.5}, {10, 0, 0}, {10, 0, 20}, {0, 0, 20}},
       0},
      {"the first lowest with the last as low: the last",
       {{0, 0, 0}, {10, 0, 20}, {5, 0, 30}, {0, 0, 25}, {-10, 0, 0.5}},
       4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    const int n = plane(k.corners);
    const std::vector<int> before = chain(n);
    Clean_Plane_Outline(n, 1);
    EXPECT_EQ(chain(n).front(), before[static_cast<std::size_t>(k.start)]);
    EXPECT_EQ(chain(n).back(), chain(n).front());
    // Turning must drop the old closing word and repeat the new first point instead; keeping both
    // would make the list one longer.
    EXPECT_EQ(chain(n).size(), before.size());
  }
}

TEST_F(OutlineCleaning, AnOutlineWithAnArcPieceIsKeptAsItIs) {
  const int a = makePoint(0, 0), b = makePoint(5, 0), c = makePoint(10, 0), d = makePoint(10, 10);
  const int centre = makePoint(5, 5);
  const int circle = yv::test::makeCircle(centre, c, d);
  // Point b lies on the straight run from a to c and would go from a plain outline. The arc piece,
  // written as -d followed by the circle's number, keeps the whole outline from being cleaned.
  const std::vector<int> words = {a, b, c, -d, circle, a};
  int n = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, n, 1);
  Clean_Plane_Outline(n, 0);
  EXPECT_EQ(chain(n), words);
}

TEST_F(OutlineCleaning, OutlinesSharingAnEdgeJoinAndOthersDoNot) {
  const int a = square(0, 0, 100);
  const int b = square(100, 0, 100);
  const int apart = square(300, 0, 100);
  std::vector<int> words = chain(a), joined;
  int count = static_cast<int>(words.size()), failure = 0;
  Union_Adjacent_Outlines(apart, words, joined, count, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_TRUE(joined.empty());
  // Set again because the failed call received the count as a variable and may have changed it.
  count = static_cast<int>(words.size());
  Union_Adjacent_Outlines(b, words, joined, count, failure);
  ASSERT_EQ(failure, 0);
  EXPECT_EQ(count, static_cast<int>(joined.size()));
  std::vector<Xyz> corners;
  for (int p : joined) corners.push_back(at(p));
  // The union keeps both shared corners, (100, 0) and (100, 100), although they now lie on
  // straight runs. Removing them is left to the cleaning.
  const std::vector<Xyz> expected = {{0, 0, 0},     {100, 0, 0}, {200, 0, 0}, {200, 100, 0},
                                     {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
  ASSERT_EQ(corners.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(corners[i].x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(corners[i].y, expected[i].y) << i;
  }
}

TEST_F(OutlineCleaning, APointOfTheOtherOutlineOnAnEdgeIsPutIntoIt) {
  // b's corner (100, 50) lies on a's right edge: a takes it, in order.
  const int a = square(0, 0, 100);
  const int b = plane({{100, 50, 0}, {200, 50, 0}, {200, 150, 0}, {100, 150, 0}});
  std::vector<int> words = chain(a), joined;
  int count = static_cast<int>(words.size()), failure = 0;
  Union_Adjacent_Outlines(b, words, joined, count, failure);
  // The caller's own list grows, not just the joined one: five words become six, with the new
  // point at index 2 between (100, 0) and (100, 100).
  ASSERT_EQ(words.size(), 6u);
  EXPECT_DOUBLE_EQ(at(words[2]).y, 50.0);
  EXPECT_EQ(failure, 0);
}

TEST_F(OutlineCleaning, TwoSquaresSideBySideMergeIntoOneRectangleWithOneJoin) {
  const int a = square(0, 0, 100);
  const int b = square(100, 0, 100);
  // With the mark off no point is welded, so the join rests on the shared edge alone.
  Set_Point_Mark(0);
  int count = 0;
  Merge_Coplanar_Planes(count);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(live(a));
  EXPECT_FALSE(live(b));
  std::vector<int> words = chain(a);
  ASSERT_EQ(words.size(), 5u) << "the shared corners went as points on a straight run";
  double xs = 0, ys = 0;
  // Stops before the last word, which only repeats the first corner.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    xs = std::max(xs, at(words[i]).x);
    ys = std::max(ys, at(words[i]).y);
  }
  EXPECT_DOUBLE_EQ(xs, 200.0);
  EXPECT_DOUBLE_EQ(ys, 100.0);
  // The test opens no journal step itself, yet a single undo has to restore both the deleted plane
  // and the outline of the surviving one.
  Undo_Steps(1);
  EXPECT_TRUE(live(b)) << "one undo gives both planes back";
  EXPECT_EQ(chain(a).size(), 5u);
  EXPECT_DOUBLE_EQ(at(chain(a)[1]).x, 100.0);
}

TEST_F(OutlineCleaning, PlanesInDifferentPlanesOrFacingOtherWaysStayApart) {
  struct Case {
    const char* what;
    bool otherDown;
    double otherZ;
  };
  const Case cases[] = {{"the other faces down", true, 0.0},
                        {"the other lies 300 higher", false, 300.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    square(0, 0, 100);
    square(100, 0, 100, k.otherZ, k.otherDown);
    Set_Point_Mark(0);
    // Starts at -1 so that the 0 expected below must have been written by the merge.
    int count = -1;
    Merge_Coplanar_Planes(count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(livePlanes(), 2);
  }
}

TEST_F(OutlineCleaning, NewPointsNearOldOnesAreWeldedBeforeTheJoin) {
  const int a = square(0, 0, 100);
  // Set between the two planes, so a's corners are old and b's are new. Welding moves old points
  // onto new ones, which takes a's right edge from x = 100 to 102, where b begins.
  Set_Point_Mark(1);
  // b's left corners lie 2 units off a's right corners: welded, then joined.
  const int b = plane({{102, 0, 0}, {200, 0, 0}, {200, 100, 0}, {102, 100, 0}});
  int count = 0;
  Plane_Pass_D(count);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(live(b));
  EXPECT_EQ(chain(a).size(), 5u);
}

TEST_F(OutlineCleaning, PlanesThatHoldNoOutlineAreLeftAlone) {
  const int kept = square(0, 0, 100);
  const int deleted = square(200, 0, 100);
  Plane_Operation(deleted, yv::entity_mode::kDeleteJournalled);
  const std::vector<int> solidWords = {5, 3, 1};
  // The chain of a compound solid is not a list of outline points. Its words are compared at the
  // end to show that neither replacing nor cleaning touched them.
  const int solid =
      yv::test::makePlaneWithChain(yv::plane::kGeneratedBase - 71, solidWords, [](auto&) {});
  const int a = makePoint(500, 0);
  struct Case {
    const char* what;
    int n;
  };
  const Case cases[] = {{"no plane", 0},
                        {"a negative number", -3},
                        {"past the last", 99},
                        {"a deleted plane", deleted},
                        {"a compound solid", solid}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::size_t journalled = codes().size();
    // These words name an existing point, so the refusal comes from the plane number and not from
    // a bad point.
    const std::vector<int> words = {a, a, a};
    int count = 3;
    Replace_Plane_Points(k.n, words.data(), count);
    EXPECT_EQ(count, 0);
    Clean_Plane_Outline(k.n, 1);
    Dump_Plane_Points(k.n);
    // A fresh copy for each case, because the union may put points into the list it is given.
    std::vector<int> copy = chain(kept), joined;
    int failure = 0;
    count = static_cast<int>(copy.size());
    Union_Adjacent_Outlines(k.n, copy, joined, count, failure);
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(codes().size(), journalled) << "nothing journalled";
  }
  EXPECT_EQ(chain(solid), solidWords);
  EXPECT_TRUE(live(kept));
}

}  // namespace
