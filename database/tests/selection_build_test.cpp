// Building a selection from an area or a pick list, the point entries it
// adds, the marks it leaves (none) and the filter's answers afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/pick_messages.h"
#include "database/work_arrays.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kOwner = 100, kOtherOwner = 110;

class Selecting : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    usePromptFile();  // the choices the dialogs show
    ASSERT_TRUE(drawing_.open());
    // Its questions are dialog windows beside the drawing window.
    ASSERT_TRUE(yv::test::startDialogLayer());
  }
  void TearDown() override {
    yv::test::resetToolkitState();
    drawing_.close();
    yv::test::clearDialogScript();
    resetSelectionState();
    resetMessageCatalogue();
  }
  // The user draws a window from (u1, v1) to (u2, v2) with the pointer
  // (chosen from the method list unless the window mode asks for it at
  // once) and confirms it; the option list is answered with `option` (0:
  // cancelled, a plain selection).
  int selectBox(double u1, double v1, double u2, double v2, int option = 0, int windowMode = 0,
                int owner = kOwner) {
    if (windowMode != selection::kCrossingAtOnce) yv::test::chooseInDialog(kWindowItem);
    drawing_.windowClicks(u1, v1, u2, v2);
    yv::test::chooseInDialog(option);
    int active = 0, status = 0;
    Begin_Selection(active, status, windowMode, 0, owner);
    active_ = active;
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    return status;
  }
  // The user picks entities at the world positions, then ends the picks
  // with the right button.
  int pickAt(const std::vector<std::pair<double, double>>& at) {
    std::deque<Pick_Step> steps;
    for (const auto& [x, y] : at) steps.push_back(clickStep(x, y));
    steps.push_back(clickStep(0, 100, Headless_Drawing::kRight));
    drawing_.clicks(steps);
    yv::test::chooseInDialog(kPickItem);
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, 0, kOwner);
    EXPECT_EQ(Pick_Script::stepsLeft(), 0);
    return status;
  }
  std::vector<int> store() const {
    return {Selection_State.store.begin(),
            Selection_State.store.begin() + std::max(Selection_State.count, 0)};
  }
  static bool lineMarked(int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 < 0;
  }
  static constexpr int kWindowItem = 2, kPickItem = 6;  // of the method list
  int active_ = 0;
  Headless_Drawing drawing_;
};

TEST_F(Selecting, ABoxSelectsWhatLiesInsideWithItsPointsSharedOrNot) {
  // a-b-c inside the box, d outside: line ab wholly inside, bc inside,
  // cd partly inside (not taken without crossing).
  const int a = makePoint(1, 1), b = makePoint(2, 1), c = makePoint(3, 1), d = makePoint(30, 1);
  const int ab = makeLine(a, b), bc = makeLine(b, c), cd = makeLine(c, d);
  ASSERT_EQ(selectBox(0, 0, 10, 10), 1);
  // Entities first (ascending), then the points; c is also used by cd,
  // which is not selected.
  EXPECT_EQ(store(),
            (std::vector<int>{ab, bc, selectionPointEntry(a, false), selectionPointEntry(b, false),
                              selectionPointEntry(c, true)}));
  EXPECT_EQ(Selection_State.nonPoint, 2);
  for (int n : {ab, bc, cd}) EXPECT_FALSE(lineMarked(n)) << n;
  const struct {
    int code, n, result;
  } cases[] = {{2, ab, 0}, {2, bc, 0}, {2, cd, 1}, {1, a, 0}, {1, c, 0}, {1, d, 1}, {-1, b, 0}};
  for (const auto& k : cases)
    EXPECT_EQ(Entity_Passes_Filter(k.code, k.n), k.result) << k.code << " " << k.n;
}

TEST_F(Selecting, ABoxDraggedRightToLeftTakesWhatItCrosses) {
  const int a = makePoint(1, 1), b = makePoint(2, 1), far = makePoint(30, 1);
  const int inside = makeLine(a, b), crossing = makeLine(b, far);
  const int away = makeLine(makePoint(40, 40), makePoint(50, 40));
  ASSERT_EQ(selectBox(10, 10, 0, 0, 0, selection::kCrossingAtOnce), 1);
  EXPECT_EQ(Entity_Passes_Filter(2, inside), 0);
  EXPECT_EQ(Entity_Passes_Filter(2, crossing), 0);
  EXPECT_EQ(Entity_Passes_Filter(2, away), 1);
  // -777 asks nothing: the queued option answer is still there.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
}

TEST_F(Selecting, ACurveStyleWordZeroIsMarkedAndComesBackAsZero) {
  const int p = makePoint(1, 1), q = makePoint(2, 2), r = makePoint(3, 1);
  const int n = makeCurve({p, q, r}, 0);
  Load_Curve(n);
  Current.curve.rec.setExtents(curve::kExtents, Extents_Block{{3, 1, 2, 1, 0, 0}});
  Put_Curve(n);
  ASSERT_EQ(selectBox(0, 0, 10, 10), 1);
  Load_Curve(n);
  EXPECT_EQ(Current.curve.rec.w[curve::kStyle], 0);
  EXPECT_EQ(Entity_Passes_Filter(3, n), 0);
  EXPECT_EQ(store().back(), selectionPointEntry(r, false));
}

TEST_F(Selecting, AnotherOwnerStartsAfreshTheSameOwnerKeepsTheList) {
  const int ab = makeLine(makePoint(1, 1), makePoint(2, 1));
  ASSERT_EQ(selectBox(0, 0, 10, 10), 1);
  ASSERT_GT(Selection_State.count, 0);
  // Each time the user leaves the method list with Escape.
  int active = 0, status = 0;
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Begin_Selection(active, status, 0, 0, kOwner);
  EXPECT_GT(status, 2);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 0);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Begin_Selection(active, status, 0, 0, kOtherOwner);
  EXPECT_GT(status, 2);
  EXPECT_EQ(Selection_State.count, -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Selecting, OnlyAnExistingAreaModeWithNothingGivenSelectsNothing) {
  makeLine(makePoint(1, 1), makePoint(2, 1));
  int active = 7, status = 0;
  Begin_Selection(active, status, selection::kOnlyExisting, 0, kOwner);
  EXPECT_EQ(active, 0);
  EXPECT_NE(status, 1);
  EXPECT_EQ(Selection_State.count, -1);
}

TEST_F(Selecting, TheAreaAndItsChainsOptionLeavesNoHighlightToEnd) {
  const int a = makePoint(1, 1), b = makePoint(2, 1), lone = makePoint(3, 3);
  const int ab = makeLine(a, b);
  ASSERT_EQ(selectBox(0, 0, 10, 10, 3), 1);
  EXPECT_EQ(active_, 0);
  EXPECT_EQ(Selection_State.pointChain, 1);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 0);
  // Points come from the area, also a point no entity uses.
  EXPECT_EQ(Entity_Passes_Filter(1, lone), 0);
  EXPECT_FALSE(lineMarked(ab));
}

TEST_F(Selecting, APickListBecomesTheSortedSelectionWithItsPoints) {
  const int a = makePoint(20, 20), b = makePoint(40, 20), c = makePoint(60, 20);
  const int ab = makeLine(a, b), bc = makeLine(b, c);
  const int circle = makeCircle(c, a);
  // The circle at its top first, then the line ab.
  EXPECT_EQ(pickAt({{60, 60}, {30, 20}}), 1);
  // b is also bc's, c is the centre (selected circle) and bc's end.
  EXPECT_EQ(store(),
            (std::vector<int>{ab, entityWord(kCircleClass, circle), selectionPointEntry(a, false),
                              selectionPointEntry(b, true), selectionPointEntry(c, true)}));
  EXPECT_EQ(Entity_Passes_Filter(2, bc), 1);
  EXPECT_EQ(Entity_Passes_Filter(4, circle), 0);
}

TEST_F(Selecting, PicksTakenBackSelectNothingRatherThanTheArea) {
  const int a = makePoint(20, 20), b = makePoint(40, 20);
  const int ab = makeLine(a, b);
  setSelectionBox(0, 0, 100, 100);  // an area left from before
  // ab picked and picked again: out of the list.
  EXPECT_GT(pickAt({{30, 20}, {30, 20}}), 2);
  EXPECT_TRUE(Selection_State.store.empty());
  int p1 = 0, p2 = 0;
  Get_Line_Points(ab, p1, p2);
  EXPECT_GT(p1, 0) << "ab is not left marked";
}

TEST_F(Selecting, ASingleEntityIsTheWholeSelection) {
  const int a = makePoint(1, 1), b = makePoint(2, 1);
  const int ab = makeLine(a, b), other = makeLine(b, makePoint(5, 5));
  Select_Single_Entity(ab);
  EXPECT_EQ(store(),
            (std::vector<int>{ab, selectionPointEntry(a, false), selectionPointEntry(b, true)}));
  EXPECT_FALSE(lineMarked(ab));
  EXPECT_EQ(Entity_Passes_Filter(2, other), 1);
}

TEST_F(Selecting, NothingInTheAreaIsAnEmptySelection) {
  makeLine(makePoint(1, 1), makePoint(2, 1));
  ASSERT_EQ(selectBox(50, 50, 60, 60), 1);
  EXPECT_EQ(Selection_State.count, 0);
  EXPECT_EQ(Entity_Passes_Filter(2, 1), 1);
}

TEST_F(Selecting, TheWholeDrawingFlagTakesEveryShownEntity) {
  const int ab = makeLine(makePoint(1, 1), makePoint(2, 1));
  Set_Highlight_Suppressed(1);
  EXPECT_EQ(Selection_State.count, 0);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 0);
  Set_Highlight_Suppressed(0);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 1);  // an empty list
}

TEST_F(Selecting, TheListSearchFindsEntitiesInAnyOrder) {
  std::vector<int> lines;
  for (int i = 0; i < 12; ++i) lines.push_back(makeLine(makePoint(i, 0), makePoint(i, 1)));
  Selection_State.store = {5, 9, 12};
  Selection_State.nonPoint = 3;
  Selection_State.count = 3;
  const struct {
    int n, result;
  } asks[] = {{5, 0}, {9, 0}, {10, 1}, {12, 0}, {5, 0}, {4, 1}, {11, 1}, {12, 0}};
  for (const auto& q : asks) EXPECT_EQ(Entity_Passes_Filter(2, q.n), q.result) << q.n;
}

TEST_F(Selecting, FenceTestsAtVerticesEdgesAndBreaks) {
  // A square fence 0..10, closed by the setter.
  setSelectionFence({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0});
  Selection_State.count = -1;
  const struct {
    double u, v;
    int outside;
  } cases[] = {{5, 5, 0}, {15, 5, 1}, {0, 0, 1}, {10, 10, 1}, {5, 10, 1}, {5, 0, 0}, {-1, 5, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Point_Outside_Fence(c.u, c.v), c.outside) << c.u << "," << c.v;
  // Before any area is drawn every position is outside.
  resetSelectionState();
  EXPECT_EQ(Point_Outside_Fence(5, 5), 1);
}

TEST_F(Selecting, ALineThroughTheBoxIsPartlyInside) {
  setSelectionBox(0, 0, 10, 10);
  Selection_State.count = -1;
  const int through = makeLine(makePoint(-5, 5), makePoint(15, 5));
  const int aside = makeLine(makePoint(-5, 20), makePoint(15, 20));
  const int diagonalMiss = makeLine(makePoint(-5, 8), makePoint(8, 21));  // passes above the corner
  EXPECT_EQ(Entity_Passes_Filter(2, through), 2);
  EXPECT_EQ(Entity_Passes_Filter(2, aside), 1);
  EXPECT_EQ(Entity_Passes_Filter(2, diagonalMiss), 1);
}

TEST_F(Selecting, AMarkedEntityIsHiddenToTheFilter) {
  const int ab = makeLine(makePoint(1, 1), makePoint(2, 1));
  setSelectionBox(0, 0, 10, 10);
  Selection_State.count = -1;
  Flip_Line_Flag(ab);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), -1);
  int active = 1;
  End_Highlight(active);
  EXPECT_FALSE(lineMarked(ab));
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 0);
}

TEST_F(Selecting, ReplacingAPointKeepsTheEntryAPointEntry) {
  Selection_State.store = {1, selectionPointEntry(3, false), selectionPointEntry(4, true)};
  Selection_State.count = 3;
  Selection_State.nonPoint = 1;
  Replace_Selection_Point(4, 9, 0);
  EXPECT_EQ(Selection_State.store[2], selectionPointEntry(9, false));
  Replace_Selection_Point(3, 7, 2);
  EXPECT_EQ(Selection_State.store[1], selectionPointEntry(7, false));
}

}  // namespace
