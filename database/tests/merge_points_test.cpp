// Merging two points: lines, circles and arcs, plane outlines, dimensions,
// curves and symbols of the second point use the first; the question and
// its remembered default; one undo gives back both points and every entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/merge_points.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/dialog_windows.h"

using namespace yv;
using namespace yv::test;

namespace {

// Merges points with the question answered by a scripted click, then looks at both sides of every
// change: the entity's own record or chain, and the reference words in the chains of its points.
class PointMerge : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    // The remembered answer is global, so it is cleared to keep one test's yes from becoming the
    // next one's default.
    Point_Merge_State = Point_Merge_State_Record{};
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  // Counts how often an entity's word stands in a point's chain. The tests want exactly 1 after a
  // merge, since 0 would lose the reference and 2 would list the entity twice.
  static int occurrences(int point, int word) {
    const std::vector<int> w = chainWords(point);
    return static_cast<int>(std::count(w.begin(), w.end(), word));
  }
  // Leaves out zero words, so that empty places in a chain do not disturb the comparison of its
  // order.
  static std::vector<int> chainOf(int node) {
    std::vector<int> w = chainWords(node);
    w.erase(std::remove(w.begin(), w.end(), 0), w.end());
    return w;
  }
  static std::pair<int, int> lineEnds(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return {p1, p2};
  }
  // Merges b into a with the user's yes.
  static void mergeYes(int a, int b) {
    // The click has to be queued before the call, because Merge_Points asks its question while it
    // runs. No step left afterwards shows that the question really came up.
    yv::test::clickInDialog(yv::prompt_form::kOk);
    Merge_Points(a, b);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
};

TEST_F(PointMerge, LinesOfTheSecondPointEndAtTheFirstAndTheSecondIsGone) {
  const int a = makePoint(0, 0), b = makePoint(0, 0.0001), c = makePoint(10, 0);
  const int d = makePoint(0, 10);
  const int bc = makeLine(b, c), db = makeLine(d, b);
  Journal_Step(0);
  mergeYes(a, b);
  EXPECT_EQ(lineEnds(bc), std::make_pair(a, c));
  // The merged point was the second end here, and it is replaced in place: the line still runs
  // from d.
  EXPECT_EQ(lineEnds(db), std::make_pair(d, a));
  // Point_Exists answers 0 for a point that exists, so a value other than 0 means that b is gone.
  EXPECT_NE(Point_Exists(b), 0);
  EXPECT_EQ(occurrences(a, bc), 1);
  EXPECT_EQ(occurrences(a, db), 1);
  EXPECT_EQ(occurrences(c, bc), 1) << "the shared point keeps its end";
}

TEST_F(PointMerge, AnArcCentredOnTheSecondPointIsCentredOnTheFirstWithOneWordInItsChain) {
  // Points a and b share a position but have separate numbers, so the references show which of
  // them is used.
  const int a = makePoint(5, 5), b = makePoint(5, 5), c = makePoint(8, 5), e = makePoint(5, 8);
  const int arc = makeCircle(b, c, e);
  const int word = entityWord(kCircleClass, arc);
  Journal_Step(0);
  mergeYes(a, b);
  Load_Circle(arc);
  EXPECT_EQ(Current.circle.rec.w[circle::kCentre], a);
  EXPECT_EQ(Current.circle.rec.w[circle::kStart], c);
  EXPECT_EQ(occurrences(a, word), 1);
  // An arc whose start and centre are both merged: its word still once.
  const int f = makePoint(20, 20), g = makePoint(20, 20);
  const int other = makeCircle(f, g);
  // The centre f becomes g, which is already the start. Both references now name one point, yet
  // its chain must not hold the word twice.
  mergeYes(g, f);
  EXPECT_EQ(occurrences(g, entityWord(kCircleClass, other)), 1);
}

TEST_F(PointMerge, PlaneOutlinesCurvesAndDimensionsAreRepointedWithTheSignKept) {
  const int a = makePoint(0, 0), b = makePoint(0, 0), c = makePoint(10, 0), d = makePoint(10, 10);
  const int plane = makePlane({b, c, d, b});
  const int curve = makeCurve({b, c, d});
  const int dimension = makeDimension(b, c);
  // An outline word -b (an arc follows) becomes -a.
  const int node = plane + Chains.planeOffset;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  // The first outline word becomes -b, while the closing b stays positive. The merge must
  // therefore give -a at the start and a at the end.
  Put_Chain_Node(node, -word, next);
  Journal_Step(0);
  mergeYes(a, b);
  EXPECT_EQ(chainOf(plane + Chains.planeOffset), (std::vector<int>{-a, c, d, a}));
  EXPECT_EQ(chainOf(curve + Chains.curveOffset), (std::vector<int>{a, c, d}));
  Load_Dimension(dimension);
  EXPECT_EQ(Current.dimension.rec.w[dimension::kFirstPoint], a);
  EXPECT_EQ(Current.dimension.rec.w[dimension::kSecondPoint], c);
  for (int cls : {kPlaneClass, kCurveClass, kDimensionClass}) {
    const int n = cls == kPlaneClass ? plane : cls == kCurveClass ? curve : dimension;
    // The plane names the point twice in its outline, but its word still stands once in the
    // point's chain.
    EXPECT_EQ(occurrences(a, entityWord(cls, n)), 1) << cls;
  }
}

TEST_F(PointMerge, SymbolsTiedToTheSecondPointAreTiedToTheFirst) {
  const int a = makePoint(0, 0), b = makePoint(0, 0), c = makePoint(3, 3);
  const int s = makeSymbol(b, c);
  // This tie word is the point number plus a mark, so it does not equal b. The merge has to
  // recognise the point beneath the mark and add the mark again to a.
  const int lengthened = makeSymbol(c, b + symbol::kTieNoLengthen);
  Journal_Step(0);
  mergeYes(a, b);
  Load_Symbol(s);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie1], a);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie2], c);
  Load_Symbol(lengthened);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie2], a + symbol::kTieNoLengthen)
      << "the tie keeps its no-lengthening mark";
  EXPECT_EQ(occurrences(a, entityWord(kSymbolClass, s)), 1);
}

TEST_F(PointMerge, OneUndoGivesBackBothPointsAndEveryEntity) {
  const int a = makePoint(0, 0), b = makePoint(0, 0), c = makePoint(10, 0), d = makePoint(10, 10);
  const int line = makeLine(b, c);
  const int circle = makeCircle(b, d);
  const int curve = makeCurve({b, c, d});
  const int plane = makePlane({b, c, d, b});
  const int dimension = makeDimension(b, d);
  const int symbol = makeSymbol(b);
  // Begins a new journal step, so that the single undo below takes back the merge but leaves the
  // entities made above.
  Journal_Step(0);
  mergeYes(a, b);
  Undo_Steps(1);
  EXPECT_EQ(Point_Exists(a), 0);
  EXPECT_EQ(Point_Exists(b), 0);
  EXPECT_EQ(lineEnds(line), std::make_pair(b, c));
  Load_Circle(circle);
  EXPECT_EQ(Current.circle.rec.w[circle::kCentre], b);
  EXPECT_EQ(chainOf(curve + Chains.curveOffset), (std::vector<int>{b, c, d}));
  EXPECT_EQ(chainOf(plane + Chains.planeOffset), (std::vector<int>{b, c, d, b}));
  Load_Dimension(dimension);
  EXPECT_EQ(Current.dimension.rec.w[dimension::kFirstPoint], b);
  Load_Symbol(symbol);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie1], b);
  // A line is referred to by its plain number, while the other classes need entityWord to build
  // theirs.
  const int words[] = {line,
                       entityWord(kCircleClass, circle),
                       entityWord(kCurveClass, curve),
                       entityWord(kPlaneClass, plane),
                       entityWord(kDimensionClass, dimension),
                       entityWord(kSymbolClass, symbol)};
  for (int w : words) {
    // The references must move back as well as the records: one word on b again and none left on
    // a.
    EXPECT_EQ(occurrences(b, w), 1) << w;
    EXPECT_EQ(occurrences(a, w), 0) << w;
  }
}

TEST_F(PointMerge, TheQuestionDecidesAndItsAnswerIsTheNextDefault) {
  const int a = makePoint(0, 0), b = makePoint(0, 0), c = makePoint(5, 5);
  const int line = makeLine(b, c);
  // The order of the cases matters. Cancel and no leave b in place for the next round, and yes
  // comes last because b is gone after it.
  struct Case {
    const char* what;
    int control;
    int remembered;
    bool merged;
  } cases[] = {
      {"cancel: nothing, the default kept", yv::prompt_form::kCancel, 0, false},
      {"no: nothing, remembered", yv::prompt_form::kNo, 0, false},
      {"yes: merged, remembered", yv::prompt_form::kOk, 1, true},
  };
  for (const Case& k : cases) {
    yv::test::clickInDialog(k.control);
    Merge_Points(a, b);
    // The remembered value is 0 at the start and after cancel and no, and becomes 1 with yes.
    EXPECT_EQ(Point_Merge_State.lastAnswer, k.remembered) << k.what;
    EXPECT_EQ(lineEnds(line).first, k.merged ? a : b) << k.what;
  }
}

TEST_F(PointMerge, APointMergedIntoItselfAsksNothing) {
  const int a = makePoint(0, 0), c = makePoint(5, 5);
  const int line = makeLine(a, c);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Merge_Points(a, a);
  // The queued click is still there, which proves that no question was asked.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
  EXPECT_EQ(Point_Exists(a), 0);
  EXPECT_EQ(lineEnds(line), std::make_pair(a, c));
}

TEST_F(PointMerge, MovePointRefMovesOneReferenceBetweenTheChains) {
  const int a = makePoint(0, 0), b = makePoint(5, 5), c = makePoint(9, 9);
  // Circle 3 is never made: moving a reference deals with the word in the chains and needs no
  // entity behind it.
  const int word = entityWord(kCircleClass, 3);
  Add_Ref_To_Point(b, word);
  int slot = b;
  Move_Point_Ref(slot, c, word);
  // The slot is passed by reference and now holds the new point, so a caller can hand over a field
  // of its record directly.
  EXPECT_EQ(slot, c);
  EXPECT_EQ(occurrences(b, word), 0);
  EXPECT_EQ(occurrences(c, word), 1);
  // The same point or point 0: nothing changes.
  for (int to : {c, 0}) {
    Move_Point_Ref(slot, to, word);
    EXPECT_EQ(slot, c);
    EXPECT_EQ(occurrences(c, word), 1);
  }
  EXPECT_EQ(occurrences(a, word), 0);
}

TEST_F(PointMerge, ReplacePointInChainKeepsEachWordsSign) {
  const int node =
      makePlane({makePoint(0, 0), makePoint(1, 0), makePoint(1, 1)}) + Chains.planeOffset;
  const std::vector<int> before = chainOf(node);
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  Put_Chain_Node(node, -word, next);
  // Point 77 is not made either, since just the words of this chain are rewritten. The first word
  // was negated above, so it must be matched without its sign and come back as -77.
  Replace_Point_In_Chain(77, before[0], node);
  EXPECT_EQ(chainOf(node)[0], -77);
  EXPECT_EQ(chainOf(node)[1], before[1]);
}

}  // namespace
