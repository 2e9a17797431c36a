// The constrained rectangle pick: each constraint kind applied to a cursor
// position, a repeated position, the corners picked with the pointer, a
// cancelled first corner, and the two box echoes that vanish when drawn
// twice.
#include <gtest/gtest.h>

#include "commands/drag_transform.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/scripted_picks.h"
#include "display/drag_echoes.h"
#include "display/rectangle_pick.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_copy_offset.h"

namespace {

using namespace yv::area_pick;
using namespace yv::test;

// Tests the rectangle pick at three levels: the constraint applied directly to a cursor position,
// the whole pick fed with scripted clicks, and the echoes compared by pixels. All of them work
// through the shared Area_Pick_State, which holds the anchor, both corners, the ratio and the last
// position. It outlives each test, so startAt or SetUp resets it before use, and corners() copies
// the result out for comparison.
struct Box {
  double x1, y1, x2, y2;
};

Box corners() {
  const Area_Pick_State_Record& a = Area_Pick_State;
  return {a.corner1[0], a.corner1[1], a.corner2[0], a.corner2[1]};
}

// A drag starting at the anchor (10, 20).
void startAt(int constraint, double ratio) {
  Area_Pick_State_Record& a = Area_Pick_State;
  // The whole record is cleared first, so nothing from an earlier drag survives; then both corners
  // and the last position start on the anchor as an empty box.
  a = Area_Pick_State_Record{};
  a.constraint = constraint;
  a.ratio = ratio;
  a.anchor[0] = a.corner1[0] = a.corner2[0] = a.last[0] = 10.0;
  a.anchor[1] = a.corner1[1] = a.corner2[1] = a.last[1] = 20.0;
}

TEST(ConstrainRectangle, EachConstraintKindShapesTheSecondCorner) {
  struct Case {
    const char* what;
    int constraint;
    double ratio, x, y;
    Box box;
  };
  // The ratio is height over width. From (10, 20), a width of 20 at ratio 0.5 gives the height 10
  // and y 30, whatever the cursor's y; a height of 20 at ratio 2 gives the width 10 and x 20.
  // Centred, a drag of 4 by 2 keeps the shorter side 2 and sets it about the middle x 12, from 11
  // to 13. A width of 0.000001 counts as none.
  const Case cases[] = {
      {"free", kFree, 1.0, 30, 5, {10, 20, 30, 5}},
      {"height follows width", kHeightFollows, 0.5, 30, 90, {10, 20, 30, 30}},
      {"height follows width: left of the anchor, unchanged",
       kHeightFollows,
       0.5,
       4,
       90,
       {10, 20, 10, 20}},
      {"width follows height", kWidthFollows, 2.0, 90, 40, {10, 20, 20, 40}},
      {"width follows height: below the anchor, unchanged",
       kWidthFollows,
       2.0,
       90,
       15,
       {10, 20, 10, 20}},
      {"centred: a wider drag gives the centred square", kCentred, 1.0, 14, 22, {11, 20, 13, 22}},
      {"centred: a taller drag", kCentred, 1.0, 12, 26, {10, 22, 12, 24}},
      {"centred: a drag to the lower left", kCentred, 1.0, 6, 18, {9, 20, 7, 18}},
      {"centred: no width, unchanged", kCentred, 1.0, 10.000001, 40, {10, 20, 10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restarted for each case, since the centred kind moves the first corner and a remembered
    // position would affect the next call.
    startAt(c.constraint, c.ratio);
    Constrain_Rectangle(c.x, c.y);
    const Box b = corners();
    EXPECT_DOUBLE_EQ(b.x1, c.box.x1);
    EXPECT_DOUBLE_EQ(b.y1, c.box.y1);
    EXPECT_DOUBLE_EQ(b.x2, c.box.x2);
    EXPECT_DOUBLE_EQ(b.y2, c.box.y2);
  }
}

TEST(ConstrainRectangle, ARefusedPositionIsNotRememberedAndARepeatedOneRecomputesNothing) {
  startAt(kHeightFollows, 1.0);
  Constrain_Rectangle(4, 30);  // left of the anchor
  // Still the anchor's x: had the refused 4 been stored, a later move to the same place would be
  // taken for a repeat.
  EXPECT_DOUBLE_EQ(Area_Pick_State.last[0], 10.0);
  Constrain_Rectangle(20, 30);
  EXPECT_DOUBLE_EQ(Area_Pick_State.corner2[1], 30.0);
  // The same position again leaves the corners as they are, even when the
  // ratio changed meanwhile.
  Area_Pick_State.ratio = 3.0;
  // A fresh calculation with ratio 3 would put the corner at 20 + 10 * 3 = 50, so the 30 below
  // shows that the repeat was passed over.
  Constrain_Rectangle(20, 30);
  EXPECT_DOUBLE_EQ(Area_Pick_State.corner2[1], 30.0);
}

TEST(ConstrainRectangle, TheCentredBoxAtTheSamePositionAgainKeepsItsFirstCorner) {
  startAt(kCentred, 1.0);
  Constrain_Rectangle(14, 22);
  const Box first = corners();
  // The first call has already moved the first corner from x 10 to 11. Reckoning again from there
  // would give a box from 11.5 to 13.5, so a cursor at rest would make the box creep.
  Constrain_Rectangle(14, 22);
  const Box again = corners();
  EXPECT_DOUBLE_EQ(again.x1, first.x1);
  EXPECT_DOUBLE_EQ(again.y1, first.y1);
  EXPECT_DOUBLE_EQ(again.x2, first.x2);
  EXPECT_DOUBLE_EQ(again.y2, first.y2);
}

class RectanglePick : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    // The tests set only the ratio or a few fields, so the rest must start from the defaults.
    Area_Pick_State = Area_Pick_State_Record{};
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    // The highlight is switched off and unused dialog answers are dropped while the base fixture
    // is still up, so neither reaches the next test.
    int off = 0;
    Set_Highlight(off);
    yv::test::clearDialogScript();
    ScriptedPickTest::TearDown();
  }
};

TEST_F(RectanglePick, BothCornersArePickedUnderTheConstraint) {
  struct Case {
    const char* what;
    int kind;
    Box box;
    int answer;
  };
  // Ratio 1; the drag from (20, 20) to (60, 40).
  const Case cases[] = {
      {"height follows width", 0, {20, 20, 60, 60}, 0},
      {"width follows height", 1, {20, 20, 40, 40}, 1},
      {"centred", 2, {30, 20, 50, 40}, 1},
      {"kind 3 is free", 3, {20, 20, 60, 40}, 0},
      {"kind 5 is free", 5, {20, 20, 60, 40}, 0},
      {"kind 7 is free", 7, {20, 20, 60, 40}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Area_Pick_State.ratio = 1.0;
    script({clickStep(20, 20), clickStep(60, 40)});
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // No case expects 7, so an answer the pick fails to set is noticed.
    int answer = 7;
    Pick_Constrained_Rectangle(x1, y1, x2, y2, c.kind, answer);
    EXPECT_NEAR(x1, c.box.x1, 1e-9);
    EXPECT_NEAR(y1, c.box.y1, 1e-9);
    EXPECT_NEAR(x2, c.box.x2, 1e-9);
    EXPECT_NEAR(y2, c.box.y2, 1e-9);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Area_Pick_State.busy, 0);
    EXPECT_EQ(Pen_State.highlightMode, 0) << "the echo is off again";
    // Both clicks must have been taken; a pick that ended after the first would leave one in the
    // script.
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(RectanglePick, AGivenFirstCornerTakesTheKindsConstraint) {
  struct Case {
    int kind;
    Box box;
  };
  // Kind 9 acts as centred, 10 as height following width and 12 as free, with the same boxes as
  // the picked corners gave.
  const Case cases[] = {{9, {30, 20, 50, 40}}, {10, {20, 20, 60, 60}}, {12, {20, 20, 60, 40}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Area_Pick_State.ratio = 1.0;
    // Only one click, because the first corner comes in through x1 and y1. These are also results:
    // kind 9 moves x1 from 20 to 30.
    script({clickStep(60, 40)});
    double x1 = 20, y1 = 20, x2 = 0, y2 = 0;
    int answer = 0;
    Pick_Constrained_Rectangle(x1, y1, x2, y2, c.kind, answer);
    EXPECT_NEAR(x1, c.box.x1, 1e-9);
    EXPECT_NEAR(x2, c.box.x2, 1e-9);
    EXPECT_NEAR(y2, c.box.y2, 1e-9);
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(RectanglePick, ACancelledFirstCornerAnswersMinusOneAndLeavesTheBusyWordZero) {
  // The right button on the first corner cancels. The script holds no second click, and this one
  // must be used up.
  script({clickStep(0, 0, kRight)});
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int answer = 0;
  Pick_Constrained_Rectangle(x1, y1, x2, y2, 0, answer);
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(Area_Pick_State.busy, 0);
  EXPECT_TRUE(scriptUsedUp());
}

TEST_F(RectanglePick, ANegativeKindSetsTheRatioAndMinusOneAsksToKeepIt) {
  // Fixed at 1 so that the ratio depends on the corners alone: 10 high over 40 wide is 0.25.
  View_Transform.aspect = 1.0;
  double x1 = 0, y1 = 0, x2 = 40, y2 = 10;
  int answer = 0;
  Pick_Constrained_Rectangle(x1, y1, x2, y2, -2, answer);
  EXPECT_EQ(answer, -1);
  EXPECT_DOUBLE_EQ(Area_Pick_State.ratio, 0.25);
  // The answer is queued before the call, because the question is asked and answered inside it.
  // The check that no step is left proves that it was asked.
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Pick_Constrained_Rectangle(x1, y1, x2, y2, -1, answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(RectanglePick, BothEchoesDrawnTwiceLeaveTheScreenAsItWas) {
  startAt(kFree, 1.0);
  // Only the size box echo needs these and the drag scale; the constrained box is drawn from the
  // anchor and the cursor.
  Area_Pick_State.sizeBox[0] = 30;
  Area_Pick_State.sizeBox[1] = 20;
  Drag_Transform.scale = 1.0;
  struct Case {
    const char* what;
    void (*echo)(double, double, double);
    int code;
  };
  const Case cases[] = {
      {"the constrained box", Echo_Pick_Rectangle, yv::point_input::kRectangleEcho},
      {"the size box", Echo_Pick_Offset_Line, yv::point_input::kOffsetLineEcho}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken before the highlight goes on, so the last comparison also covers switching it on and
    // off.
    const pl::Surface before = pl::test::windowPixels(window);
    int code = c.code;
    Set_Highlight(code);
    c.echo(60, 50, 0);
    const pl::Surface once = pl::test::windowPixels(window);
    // The same point again, since XOR strokes cancel only when they fall on exactly the same
    // pixels.
    c.echo(60, 50, 0);
    int off = 0;
    Set_Highlight(off);
    const pl::Surface twice = pl::test::windowPixels(window);
    // An echo that drew nothing would pass the check for an unchanged screen, so it has to show
    // first.
    EXPECT_GT(pl::test::differingPixels(before, once), 0) << "drawn once it shows";
    EXPECT_EQ(pl::test::differingPixels(before, twice), 0);
  }
}

TEST_F(RectanglePick, ATextBoxBeingPlacedGrowsWithTheSymbolScale) {
  startAt(kFree, 1.0);
  Area_Pick_State.sizeBox[0] = 30;
  Area_Pick_State.sizeBox[1] = -20;
  // Returns the window with the box drawn once. The second echo removes the box before the
  // highlight goes off, so every call starts from the same screen and the pictures can be compared
  // with each other.
  auto drawn = [&](double dragScale, int offsetOn, double heightScale) {
    Drag_Transform.scale = dragScale;
    Symbol_Copy_Offset.active = offsetOn;
    Symbol_Copy_Offset.heightScale = heightScale;
    const pl::Surface before = pl::test::windowPixels(window);
    int code = yv::point_input::kOffsetLineEcho;
    Set_Highlight(code);
    Echo_Pick_Offset_Line(60, 50, 0);
    const pl::Surface once = pl::test::windowPixels(window);
    Echo_Pick_Offset_Line(60, 50, 0);
    int off = 0;
    Set_Highlight(off);
    return pl::test::differingPixels(before, once) > 0 ? once : before;
  };
  const pl::Surface scaledByDrag = drawn(2.0, 0, 1.0);
  const pl::Surface scaledBySymbol = drawn(1.0, 1, 2.0);
  // The height scale is 2 here as well, but the offset is not active, so the box must keep its
  // plain size.
  const pl::Surface plain = drawn(1.0, 0, 2.0);
  // Both records are shared with other tests, so they are put back before the checks.
  Symbol_Copy_Offset = Symbol_Copy_Offset_Record{};
  Drag_Transform.scale = 1.0;
  // Doubling by the drag and doubling by the symbol must give the same pixels; the next check
  // makes sure that this is not just two unscaled boxes agreeing.
  EXPECT_EQ(pl::test::differingPixels(scaledByDrag, scaledBySymbol), 0);
  EXPECT_GT(pl::test::differingPixels(plain, scaledBySymbol), 0)
      << "off, the symbol scale is not the box's";
}

}  // namespace
