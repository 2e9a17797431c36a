// Line > Delete by picking: each pick vanishes at once and is deleted when
// the next is picked or the command ends; the middle button brings the last
// one back; with an argument of 0 or below the picks come back at the end.
#include <gtest/gtest.h>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"

namespace {

using namespace yv;
using namespace yv::test;

// Queues clicks first and then runs the command, which reads them in order. The two lines lie
// apart, so a click at (30, 20) meets the first and one at (100, 40) the second, while the ending
// click at (0, 100) is away from both.
class LineDeletion : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    // With this option on, the middle button ends the command instead of restoring a line, so it
    // is off unless a test sets it.
    Misc_Options.RedrawAfterCommand = 0;
    a_ = makeLine(makePoint(0, 20), makePoint(60, 20));
    b_ = makeLine(makePoint(100, 0), makePoint(100, 80));
    Get_Line_Points(a_, aFirst_, aSecond_);
  }
  void TearDown() override {
    // The options are global and would otherwise carry over into later tests.
    Misc_Options = Misc_Options_Record{};
    PickTest::TearDown();
  }
  static int firstPoint(int line) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    return p1;
  }
  // A deleted line has first point 0. A marked line has a negative one and still counts as live,
  // so tests that need it unmarked check for a value above 0.
  static bool live(int line) { return firstPoint(line) != 0; }
  void pickA(int button = kLeft) { clickAt(30, 20, button); }
  void pickB(int button = kLeft) { clickAt(100, 40, button); }
  void end() { clickAt(0, 100, kRight); }
  int a_ = 0, b_ = 0, aFirst_ = 0, aSecond_ = 0;
};

TEST_F(LineDeletion, TwoPicksAndTheEndKeyDeleteBothEachItsOwnUndoStep) {
  pickA();
  pickB();
  end();
  Delete_Lines_By_Picking(1);
  EXPECT_FALSE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 0);
  // Steps are undone last first, so the second pick returns while the first stays deleted.
  Undo_Steps(1);
  EXPECT_TRUE(live(b_));
  EXPECT_FALSE(live(a_));
  Undo_Steps(1);
  EXPECT_TRUE(live(a_));
  EXPECT_GT(firstPoint(a_), 0) << "the line comes back unmarked";
}

TEST_F(LineDeletion, TheMiddleButtonBringsThePendingLineBackThenSaysNothingIsPending) {
  pickA();
  clickAt(0, 100, kMiddle);
  // The first middle click emptied the pending place, so this one produces the message, once.
  clickAt(0, 100, kMiddle);
  end();
  Delete_Lines_By_Picking(1);
  int p1 = 0, p2 = 0;
  Get_Line_Points(a_, p1, p2);
  EXPECT_EQ(p1, aFirst_);
  EXPECT_EQ(p2, aSecond_);
  EXPECT_TRUE(live(b_));
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
}

TEST_F(LineDeletion, WithTheRedrawOptionTheMiddleButtonEndsTheCommand) {
  Misc_Options.RedrawAfterCommand = 1;
  pickA();
  clickAt(0, 100, kMiddle);
  pickB();  // never read
  Delete_Lines_By_Picking(1);
  EXPECT_FALSE(live(a_));
  EXPECT_TRUE(live(b_));
  // The unread click is still queued and must not reach another test.
  Clear_Input_Rings();
}

TEST_F(LineDeletion, AnArgumentOfZeroOrBelowGivesEveryPickBackAtTheEnd) {
  for (int argument : {0, -1}) {
    SCOPED_TRACE(argument);
    // Both rounds use the same two lines, which works because the first round gives them back
    // unchanged.
    Clear_Input_Rings();
    pickA();
    pickB();
    end();
    Delete_Lines_By_Picking(argument);
    EXPECT_EQ(firstPoint(a_), aFirst_);
    EXPECT_GT(firstPoint(b_), 0);
    EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 2);
  }
}

TEST_F(LineDeletion, TheBackgroundFormDeletesEveryShownBackgroundLine) {
  Set_Line_Attr(b_, style::kBackgroundStyle << style::kCodeShift);
  const int hidden = makeLine(makePoint(0, 50), makePoint(10, 50));
  Set_Line_Attr(hidden, style::kBackgroundStyle << style::kCodeShift);
  int p1 = 0, p2 = 0;
  Get_Line_Points(hidden, p1, p2);
  // The negated first point makes the line count as not shown, so it survives although its style
  // matches.
  Put_Line_Points(hidden, -p1, p2);  // marked by a selection: not shown
  yvSetMenuOption(2, 1);
  Delete_Lines_By_Picking(2);
  EXPECT_TRUE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_TRUE(live(hidden));
}

}  // namespace
