// The view history: pushes, the previous and the first view, the swap with
// the last view, the skip word, the hold flag and the compaction of a full
// history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/pens.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

using namespace yv::view_history;

// The view, its history, the 3D state and the pen masks are global, so each test starts from the
// plain view at origin 0 with scale 1 and an empty history, whose next slot is 1.
class ViewHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetView3D();
    Current_View_Block = {};
    Set_2D_View(0.0, 0.0, 1.0, 0.0);
    Set_Pen_Off_Masks(0, 0);
  }
  void TearDown() override {
    Current_View_Block = {};
    Set_2D_View(0.0, 0.0, 1.0, 0.0);
    Set_Pen_Off_Masks(0, 0);
  }
  static double currentX() {
    double x = 0, y = 0, s = 0, a = 0;
    Get_2D_View(x, y, s, a);
    return x;
  }
};

// v: make view x = arg current; p: push with arg; r: recall with mode arg.
struct Step {
  // A letter other than v, p or r does nothing, and x, next and status are compared after an r
  // only.
  char op;
  int arg;
  double x = 0;    // after r: the x origin now current
  int next = 0;    // after r: the next slot
  int status = 0;  // after r
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST_F(ViewHistory, PushesAndRecalls) {
  // In the first case the pushes put x 1 and 2 into slots 1 and 2. The first recall returns 2 and
  // lowers the next slot to 2, the second returns 1 and lowers it to 1, and the third finds no
  // entry, so it reports 1 and leaves the view alone. In the -1 case views 1 and 3 come back but
  // not 2: the -1 push stores its own view and the push after it is skipped.
  const Case cases[] = {
      {"previous twice, then nothing left",
       {{'v', 1},
        {'p', 0},
        {'v', 2},
        {'p', 0},
        {'v', 3},
        {'r', kPrevious, 2, 2},
        {'r', kPrevious, 1, 1},
        {'r', kPrevious, 1, 1, 1}}},
      {"the first view", {{'v', 1}, {'p', 0}, {'v', 2}, {'p', 0}, {'v', 3}, {'r', kFirst, 1, 1}}},
      {"swap toggles between the last two",
       {{'v', 1}, {'p', 0}, {'v', 2}, {'r', kSwap, 1, 2}, {'r', kSwap, 2, 2}, {'r', kSwap, 1, 2}}},
      {"a push with -1 makes the next push store nothing",
       {{'v', 1},
        {'p', -1},
        {'v', 2},
        {'p', 0},
        {'v', 3},
        {'p', 0},
        {'v', 4},
        {'r', kPrevious, 3, 2},
        {'r', kPrevious, 1, 1}}},
      {"nothing pushed", {{'v', 5}, {'r', kFirst, 5, 1, 1}, {'r', kSwap, 5, 1, 1}}},
  };
  for (const Case& c : cases) {
    // All cases run inside one test, so the state is reset by hand; otherwise the entries of one
    // case would be recalled in the next.
    SetUp();
    for (const Step& s : c.steps) {
      if (s.op == 'v') Set_2D_View(s.arg, 0.0, 1.0, 0.0);
      if (s.op == 'p') Push_View_History(s.arg);
      if (s.op != 'r') continue;
      // No case expects -5, so the recall has to write the status on success too.
      int status = -5;
      Recall_View_History(s.arg, status);
      EXPECT_EQ(status, s.status) << c.name;
      EXPECT_DOUBLE_EQ(currentX(), s.x) << c.name;
      EXPECT_EQ(Current_View_Block.nextSlot, s.next) << c.name;
    }
  }
}

TEST_F(ViewHistory, NothingToGoBackToSaysSo) {
  // With the lines cleared first, the last line checked below has to come from this recall.
  yv::clearTextWindowLines();
  int status = 0;
  Recall_View_History(kPrevious, status);
  EXPECT_EQ(status, 1);
  const std::string text(yv::trimmedRight(yv::messageText(kNoHistoryMessage)).substr(0, 10));
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_NE(yv::textWindowLines().back().find(text), std::string::npos);
}

TEST_F(ViewHistory, AFullHistoryKeepsTheFirstViewAndDropsTheOldest) {
  // Every view has its own x, so a slot's content tells which push filled it.
  for (int i = 1; i <= 30; ++i) {
    Set_2D_View(i, 0.0, 1.0, 0.0);
    Push_View_History(0);
  }
  // The 30th push compacted: 1 stays, 2-6 went, 7-30 moved to 2-25.
  EXPECT_EQ(Current_View_Block.nextSlot, 26);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[1], 1.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[2], 7.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[24], 29.0);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[25], 30.0);
}

TEST_F(ViewHistory, TheHoldFlagOverwritesTheNewestEntry) {
  Current_View_Block.holdFlag = 1;
  Set_2D_View(1.0, 0.0, 1.0, 0.0);
  Push_View_History(0);
  Set_2D_View(2.0, 0.0, 1.0, 0.0);
  Push_View_History(0);
  // After two pushes the next slot is still 1 and slot 1 holds the second view.
  EXPECT_EQ(Current_View_Block.nextSlot, 1);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[1], 2.0);
}

TEST_F(ViewHistory, ARecallBringsBackScaleRotationPensAnd3DMode) {
  Set_2D_View(4.0, 5.0, 2.5, 30.0);
  Set_Pen_Off_Masks(6, 1 << 20);
  View3D_State.currentMode = yv::kViewParallel;
  Push_View_History(0);
  // View, masks and mode go back to plain values after the push, so whatever the checks find has
  // to come from the history entry.
  Set_2D_View(0.0, 0.0, 1.0, 0.0);
  Set_Pen_Off_Masks(0, 0);
  View3D_State.currentMode = yv::kViewPlain;
  int status = 0;
  Recall_View_History(kPrevious, status);
  ASSERT_EQ(status, 0);
  double x = 0, y = 0, s = 0, a = 0;
  Get_2D_View(x, y, s, a);
  EXPECT_DOUBLE_EQ(y, 5.0);
  EXPECT_DOUBLE_EQ(s, 2.5);
  EXPECT_DOUBLE_EQ(a, 30.0);
  int m1 = 0, m2 = 0;
  Get_Pen_Off_Masks(m1, m2);
  EXPECT_EQ(m1, 6);
  EXPECT_EQ(m2, 1 << 20);
  // The recalled mode is looked up in the entry of viewport 1, not in currentMode.
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewParallel);
}

}  // namespace
