// The snap menu on screen: the option dialog of its items chosen by the
// dialog script, the reverse field, the inline settings it writes to the
// main INI file, the text list of layout 3, and the cancels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/display_state.h"
#include "display/snap_menu.h"
#include "display/tests/snap_menu_fixture.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "shell/engine_start.h"
#include "symbols/symbol_copy_offset.h"

namespace {

using snapmenutest::SnapMenuTest;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// The dialog's item ids are the item numbers.
constexpr int kAngleLockField = 30, kZoomField = 31, kPanField = 32;
constexpr int kRotationField = 35;

class SnapMenuDialog : public SnapMenuTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    dlgCloseOptionDialogs();
    SnapMenuTest::TearDown();
  }
};

TEST_F(SnapMenuDialog, AButtonChoosesItsItem) {
  struct Case {
    int item;
    int repeat;
    int code;
  } cases[] = {{2, 0, 29},  {1, 0, 28}, {8, 0, 5},    {10, 0, 7},
               {10, 1, -7}, {3, 0, 0},  {23, 1, -20}, {2, 1, 29}};
  for (const Case& c : cases) {
    // The repeat key starts the reverse field at 1.
    clickInDialog(c.item);
    EXPECT_EQ(choose(' ', c.repeat), c.code) << "item " << c.item;
  }
}

TEST_F(SnapMenuDialog, LeavingTheDialogWritesTheInlineSettings) {
  Display_State.commandLock = 0;
  typeInDialog(kZoomField, "2.5");
  typeInDialog(kAngleLockField, "1");
  typeInDialog(kPanField, "0.2");
  clickInDialog(kDlgOkId);
  EXPECT_EQ(choose(' '), 29) << "OK without a button: the free position on the grid";
  EXPECT_DOUBLE_EQ(Misc_Options.InlineZoomFactor, 2.5);
  EXPECT_DOUBLE_EQ(Misc_Options.InlinePanFactor, 0.2);
  EXPECT_EQ(Display_State.commandLock, 1);
  struct Key {
    const char* name;
    double value;
  } keys[] = {{"InlineZoomFactor", 2.5},
              {"InlinePanFactor", 0.2},
              {"InlineAngleConstraint", 90.0},
              {"InlineMagnificationFactor", std::sqrt(2.0)},
              {"InlineRotationIncAngle", 22.5}};
  for (const Key& k : keys) EXPECT_NEAR(iniReal(k.name), k.value, 1e-5) << k.name;
}

TEST_F(SnapMenuDialog, WhileSymbolsAreCopiedTheDialogAlsoShowsTheirSteps) {
  Move_Copy_Running = 1;
  typeInDialog(kRotationField, "15");
  clickInDialog(kDlgOkId);
  choose(' ');
  EXPECT_DOUBLE_EQ(Misc_Options.InlineRotationIncAngle, 15.0);
  EXPECT_NEAR(iniReal("InlineRotationIncAngle"), 15.0, 1e-5);
}

TEST_F(SnapMenuDialog, ACancelKeepsTheSettingsAndGivesTheDefault) {
  Pen_State.snapMenuLayout = 2;
  Pen_State.defaultSnapMode = 7;
  typeInDialog(kZoomField, "3");
  clickInDialog(kDlgCancelId);
  EXPECT_EQ(choose(' '), 7);
  EXPECT_DOUBLE_EQ(Misc_Options.InlineZoomFactor, std::sqrt(2.0));
  EXPECT_EQ(iniReal("InlineZoomFactor"), -1.0) << "nothing written";
}

TEST_F(SnapMenuDialog, AnUnansweredDialogIsACancel) {
  const yv::test::Unanswered_Questions nobody;
  Pen_State.snapMenuLayout = 0;
  EXPECT_EQ(choose(' '), 0);
  Pen_State.snapMenuLayout = 1;
  Pen_State.defaultSnapMode = 6;
  EXPECT_EQ(choose(' '), 6);
  EXPECT_EQ(nobody.count(), 2);
}

TEST_F(SnapMenuDialog, TheShortMenuShowsOnlyItsSevenItems) {
  Pen_State.snapMenuLayout = 1;
  int shown = 0;
  yv::test::lookAtDialog([&](int row) {
    for (const yv::test::ShownControl& c : yv::test::controlsShown(row))
      shown += c.text.find("( ") == 0 ? 1 : 0;
  });
  clickInDialog(1);
  EXPECT_EQ(choose(' '), 28);
  EXPECT_EQ(shown, 7);
}

// A field the user changed is no choice of its own: with OK the dialog
// gives the free position on the grid, as OK alone does; a button gives its
// item, the cancel the default mode.
TEST_F(SnapMenuTest, AChangedFieldIsTheFreePositionOnTheGrid) {
  struct Case {
    const char* what;
    int field;  // typed into first (0: none)
    int control;
    int code;
  } cases[] = {{"the angle lock typed, OK", kAngleLockField, kDlgOkId, 29},
               {"the zoom factor typed, OK", kZoomField, kDlgOkId, 29},
               {"item 12", 0, 12, 9},
               {"cancel", 0, kDlgCancelId, 0}};
  for (const Case& c : cases) {
    if (c.field != 0) typeInDialog(c.field, "1");
    clickInDialog(c.control);
    EXPECT_EQ(choose(' '), c.code) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
  }
}

TEST_F(SnapMenuTest, LayoutThreeChoosesFromTheTextList) {
  Pen_State.snapMenuLayout = 3;
  Pen_State.defaultSnapMode = 8;
  struct Case {
    int item;
    int code;
  } cases[] = {{2, 29}, {1, 28}, {3, 0}, {0, 8}};
  for (const Case& c : cases) {
    yv::test::chooseInDialog(c.item);
    EXPECT_EQ(choose(' '), c.code) << c.item;
  }
}

}  // namespace
