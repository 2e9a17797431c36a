// The pick list: the user picks entities one after another, a second pick
// takes one out again and draws it as it was; at the end the points the
// picked entities use follow them, marked shared with the selection store's
// own flag. The kind codes decide which kinds are searched and whether a
// miss is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/pick_list_state.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_entries.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/tests/pick_script.h"
#include "database/entity_operations.h"

namespace {

using namespace yv;
using namespace yv::test;

// Message numbers counted with timesShown. It returns -1 when a message has no text, so even a
// check for 0 fails if the catalogue was not loaded.
constexpr int kNothingHere = 1437, kListPrompt = 1441;

// Lines A (10, 20) - (60, 20), B (60, 20) - (60, 80) and C (60, 80) -
// (150, 80), chained at their ends, and a dimension over (120, 30) -
// (160, 50) away from them.
class PickList : public PickTest {
 protected:
  // The base class clears the drawing first, so the entities have to be made after it.
  void SetUp() override {
    PickTest::SetUp();
    a_ = makePoint(10, 20), b_ = makePoint(60, 20), c_ = makePoint(60, 80), d_ = makePoint(150, 80);
    lineA_ = makeLine(a_, b_), lineB_ = makeLine(b_, c_), lineC_ = makeLine(c_, d_);
    dimension_ = makeDimension(makePoint(120, 30), makePoint(160, 50));
    Load_Dimension(dimension_);
    // The extents are given as highest x, lowest x, highest y and lowest y, matching the corners
    // (120, 30) and (160, 50). They surround the click at (140, 40). The dimension is loaded,
    // changed in Current and then put back, as the change would otherwise stay in Current alone.
    Current.dimension.rec.setExtents(dimension::kExtents,
                                     Extents_Block{{160, 120, 50, 30, 0.0, 0.0}});
    Put_Dimension(dimension_);
  }
  void TearDown() override {
    // The script works on the test's window, so it ends before the base class tears that down.
    Pick_Script::stop();
    PickTest::TearDown();
  }
  // The clicks on lines A and B hit their middles, away from the shared end b, where a click would
  // raise a choice between the two. The right button ends the list wherever it is pressed.
  static Pick_Step onA() { return clickStep(35, 20); }
  static Pick_Step onB() { return clickStep(60, 50); }
  static Pick_Step onDimension() { return clickStep(140, 40); }
  static Pick_Step miss() { return clickStep(30, 100); }
  static Pick_Step end() { return clickStep(0, 100, kRight); }

  // The outputs start at -1, so a value that the call leaves unset stands out.
  struct Result {
    int status = 0, kind = -1, number = -1, count = -1, last = -1;
    std::vector<int> store;
  };
  // Runs one whole picking with scripted clicks. Old text lines and pending input are cleared
  // before the script starts, so that the messages counted and the clicks read belong to this
  // call.
  Result pick(int code, std::deque<Pick_Step> steps, int clearAtEnd = 1) {
    clearTextWindowLines();
    Clear_Input_Rings();
    Pick_Script::start(window, kHeight, std::move(steps));
    Result r;
    double x = 0, y = 0, z = 0;
    r.store = {99};  // whatever the store held before is dropped
    Pick_Entity_List(r.status, code, r.kind, r.number, x, y, z, clearAtEnd, r.count, r.last,
                     r.store);
    // The count covers the point entries as well, while last counts the entities in front of them.
    EXPECT_EQ(r.count, static_cast<int>(r.store.size()));
    EXPECT_EQ(Pick_List_State.active, 0) << "the list is active only while picking";
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0);
    return r;
  }
  // Keeps the entities only, in store order, so that tests can leave the points out of the
  // comparison.
  static std::vector<int> entities(const Result& r) {
    std::vector<int> out;
    for (int e : r.store)
      if (!isSelectionPointEntry(e)) out.push_back(e);
    return out;
  }
  int a_ = 0, b_ = 0, c_ = 0, d_ = 0;
  int lineA_ = 0, lineB_ = 0, lineC_ = 0, dimension_ = 0;
};

TEST_F(PickList, EachPickTogglesTheEntityInTheList) {
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    std::vector<int> picked;  // 1 line A, 2 line B
    int misses;
  };
  const Case cases[] = {
      {"two picks, listed ascending", {onB(), onA(), end()}, {1, 2}, 0},
      {"a second pick takes it out", {onA(), onB(), onA(), end()}, {2}, 0},
      {"a miss is said and read again", {miss(), onA(), end()}, {1}, 1},
      {"picked twice, nothing is left", {onA(), onA(), end()}, {}, 0},
      {"ended at once", {end()}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = pick(0, c.steps);
    std::vector<int> expected;
    for (int which : c.picked) expected.push_back(which == 1 ? lineA_ : lineB_);
    EXPECT_EQ(entities(r), expected);
    EXPECT_EQ(r.last, static_cast<int>(expected.size()));
    // Status 1 means that something is listed. Picking an entity twice leaves nothing and gives 4,
    // just like ending at once.
    EXPECT_EQ(r.status, expected.empty() ? 4 : 1);
    EXPECT_EQ(timesShown(kNothingHere), c.misses);
    EXPECT_GE(timesShown(kListPrompt), 1);
  }
}

// Two lines with three different points give five entries: b belongs to both lines and is listed
// once. The points follow the order in which the lines use them.
TEST_F(PickList, ThePointsOfThePickedEntitiesFollowThemMarkedShared) {
  const Result r = pick(0, {onA(), onB(), end()});
  // Every point is still shown (the picks are flashed, not marked), and c
  // is also line C's.
  EXPECT_EQ(r.store,
            (std::vector<int>{lineA_, lineB_, selectionPointEntry(a_, true),
                              selectionPointEntry(b_, true), selectionPointEntry(c_, true)}));
  EXPECT_EQ(r.last, 2);
}

TEST_F(PickList, PointsAbove5000000AreNotMistakenForSharedOnes) {
  // A point numbered 5,000,000 above a low one: in the older encoding the
  // low point, shared, would read as the high one.
  Drawing_Counts.highest(kPointClass) = a_ + 5000000 - 1;
  const int high = makePoint(10, 60);
  ASSERT_EQ(high, a_ + 5000000);
  const int toHigh = makeLine(a_, high);
  // The click lies halfway up the new line, which runs from (10, 20) to (10, 60).
  const Result r = pick(0, {clickStep(10, 40), end()});
  ASSERT_EQ(entities(r), std::vector<int>{toHigh});
  std::vector<int> points;
  for (int e : r.store) {
    if (!isSelectionPointEntry(e)) continue;
    // Both points must keep their own number and carry the shared flag separately from it.
    EXPECT_TRUE(selectionEntryShared(e));
    points.push_back(selectionEntryPoint(e));
  }
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<int>{a_, high}));
}

// Codes 2 and 22 both pick lines, and 7 and 27 both pick dimensions. They differ in a click on the
// other kind: the low code reads on in silence, the one 20 higher reports a miss. Each case
// therefore clicks the wrong kind first and the right one after it.
TEST_F(PickList, KindCodesChooseTheKindsAndWhetherAMissIsSaid) {
  struct Case {
    const char* what;
    int code;
    std::deque<Pick_Step> steps;
    bool dimensionPicked;
    int misses;
  };
  const Case cases[] = {
      {"lines only (2): the dimension is passed silently",
       2,
       {onDimension(), onA(), end()},
       false,
       0},
      {"lines alone (22): the dimension is a miss", 22, {onDimension(), onA(), end()}, false, 1},
      {"dimensions only (7): a line is passed silently", 7, {onA(), onDimension(), end()}, true, 0},
      {"dimensions alone (27): a line is a miss", 27, {onA(), onDimension(), end()}, true, 1},
      {"every kind (0)", 0, {onDimension(), end()}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = pick(c.code, c.steps);
    // A line is listed under its plain number, a dimension under a word that also holds its class.
    EXPECT_EQ(
        entities(r),
        std::vector<int>{c.dimensionPicked ? entityWord(kDimensionClass, dimension_) : lineA_});
    EXPECT_EQ(timesShown(kNothingHere), c.misses);
  }
}

TEST_F(PickList, ANegativeCodeSearchesTheCallersPositionOnceAndMarksTheFind) {
  struct Case {
    const char* what;
    double x, y;
    int status, kind;
  };
  const Case cases[] = {
      {"line A there", 35, 20, 1, kLineClass},
      {"the dimension there", 140, 40, 1, kDimensionClass},
      {"nothing there", 30, 100, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The script is empty, so any attempt to read the cursor is counted as an unscripted wait. The
    // position comes in through x and y instead.
    Pick_Script::start(window, kHeight, {});
    clearTextWindowLines();
    int status = 0, kind = -1, number = -1, count = -1, last = -1;
    double x = c.x, y = c.y, z = 0;
    std::vector<int> store;
    Pick_Entity_List(status, -1, kind, number, x, y, z, 0, count, last, store);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(number, c.kind == kLineClass ? lineA_ : c.kind == kDimensionClass ? dimension_ : 0);
    // The find is returned through kind and number alone and is not added to the list.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Pick_Script::unscriptedWaits(), 0) << "the cursor was read";
    EXPECT_EQ(timesShown(kNothingHere), 0);
    EXPECT_EQ(timesShown(kListPrompt), 0);
    if (c.kind == kLineClass) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(lineA_, p1, p2);
      // A marked line has a negative first point number.
      EXPECT_LT(p1, 0) << "flashed and marked";
      int active = 1;
      // The highlight is ended here because the next case searches the same drawing.
      End_Highlight(active);
    }
  }
}

TEST_F(PickList, ACodeAbove90ReturnsTheFirstFindAlone) {
  const Result r = pick(91, {onA(), onB(), end()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.kind, kLineClass);
  EXPECT_EQ(r.number, lineA_);
  // The 99 put in beforehand is gone as well, so the store is emptied even when no list is built.
  EXPECT_TRUE(r.store.empty());
  // Of the three steps only the click on line A is used.
  EXPECT_EQ(Pick_Script::stepsLeft(), 2) << "nothing more is read";
  int p1 = 0, p2 = 0;
  Get_Line_Points(lineA_, p1, p2);
  EXPECT_GT(p1, 0) << "not marked";
}

TEST_F(PickList, ACancelledChoiceAmongLinesEndsThePicking) {
  // At b lines A and B meet: the user is asked and cancels.
  const Result r = pick(0, {onA(), clickStep(60, 20), flashStep(kRight), end()});
  // Line A had already been picked, yet cancelling the choice gives the status of an empty list.
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(Pick_Script::flashesAnswered(), 1);
  EXPECT_EQ(Pick_Script::stepsLeft(), 1) << "the end click is never read";
}

// The count is 2 although the store holds three words, so the dimension lies beyond the list and
// must not be found. Taking out line A lowers the count to 1 and moves the later words up, and a
// find in another mode changes neither.
TEST_F(PickList, FindInPickListLooksAtTheListedEntriesOfTheActiveList) {
  const int dimensionWord = entityWord(kDimensionClass, dimension_);
  struct Case {
    const char* what;
    int active, mode, word;
    int found;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"inactive", 0, 0, lineA_, 0, {lineA_, lineB_, dimensionWord}},
      {"not listed", 1, 0, lineC_, 0, {lineA_, lineB_, dimensionWord}},
      {"beyond the count", 1, 0, dimensionWord, 0, {lineA_, lineB_, dimensionWord}},
      {"mode 0 takes it out", 1, 0, lineA_, 1, {lineB_, dimensionWord}},
      {"another mode leaves it listed", 1, 1, lineB_, 1, {lineA_, lineB_, dimensionWord}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> store{lineA_, lineB_, dimensionWord};
    Pick_List_State = Pick_List_State_Record{c.active, 2, &store};
    int found = -1;
    Find_In_Pick_List(c.mode, c.word, found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(store, c.left);
    EXPECT_EQ(Pick_List_State.count, c.found == 1 && c.mode == 0 ? 1 : 2);
    // The state points to the store local to this loop, so it is reset before that vector is
    // destroyed.
    Pick_List_State = Pick_List_State_Record{};
  }
  int p1 = 0, p2 = 0;
  Get_Line_Points(lineB_, p1, p2);
  EXPECT_LT(p1, 0) << "mode 1 marked line B";
}

TEST_F(PickList, AnEntityTakenOutIsShownAgainWithoutItsMark) {
  const int word = entityWord(kDimensionClass, dimension_);
  // The dimension is marked first, so the positive point number at the end shows that taking it
  // out removed the mark.
  entityOperation(kDimensionClass, dimension_, entity_mode::kMarkOnly);
  std::vector<int> store{word};
  Pick_List_State = Pick_List_State_Record{1, 1, &store};
  int found = 0;
  Find_In_Pick_List(0, word, found);
  Pick_List_State = Pick_List_State_Record{};
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(store.empty());
  // Loaded again so that the check reads the stored record and not what Current held before.
  Load_Dimension(dimension_);
  EXPECT_GT(Current.dimension.rec.w[dimension::kFirstPoint], 0);
}

TEST_F(PickList, ACurveIsListedByItsEntityWord) {
  const int curve = makeCurve({makePoint(150, 10), makePoint(190, 10)});
  // The curve is picked first but stands after line A, because the list is in ascending order and
  // the curve's entity word is the larger number.
  const Result r = pick(0, {clickStep(170, 10), onA(), end()});
  EXPECT_EQ(entities(r), (std::vector<int>{lineA_, entityWord(kCurveClass, curve)}));
}

}  // namespace
