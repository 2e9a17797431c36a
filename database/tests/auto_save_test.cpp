#include <gtest/gtest.h>

#include "base/settings.h"
#include "console/macro_state.h"
#include "console/typed_input.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/auto_save.h"
#include "database/records.h"
#include "database/tests/dialog_windows.h"
#include "display/display_state.h"
#include "graphics/pen_state.h"
#include "gui/backup_chooser.h"

namespace {

class AutoSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogWindows());  // the question is a dialog window
    Auto_Save_State.interval = 100 * 60;          // one minute
    Auto_Save_State.backupsStarted = 0;
    Auto_Save_State.defaultAnswer = 1;  // the questions take their default answer here
    Drawing_Counts.inUse(1) = 3;        // not empty
    Ini_Write_Blocked = 0;
    yv::macroWord(yv::kMacroPlaying) = 0;
  }
  void TearDown() override {
    yv::setAutoSaveClock(-1);
    Drawing_Counts.inUse(1) = 0;
    yv::test::stopDialogToolkit();
  }
};

struct ClockCase {
  long start, now;
  bool asks;
};
class AutoSaveClock : public AutoSave, public ::testing::WithParamInterface<ClockCase> {};

// The interval is measured on a clock that only goes forward: a save timed
// just before midnight is followed by the next one just after.
TEST_P(AutoSaveClock, AsksOnceTheIntervalHasPassed) {
  yv::setAutoSaveClock(GetParam().start);
  Check_Auto_Save(0);
  yv::setAutoSaveClock(GetParam().now);
  // When asked, the user answers yes, and closes the backup chooser that
  // follows without choosing a slot.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(yv::backup_chooser::kCancelButton);
  Check_Auto_Save(1);
  EXPECT_EQ(Auto_Save_State.backupsStarted, GetParam().asks ? 1 : 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), GetParam().asks ? 0 : 2);
  yv::test::clearDialogScript();
}
INSTANTIATE_TEST_SUITE_P(
    Table, AutoSaveClock,
    ::testing::Values(ClockCase{8639000, 8639000 + 6001, true},  // across midnight
                      ClockCase{8639000, 8639000 + 6000, false}, ClockCase{0, 5999, false},
                      ClockCase{100, 100 + 100000, true}));

TEST_F(AutoSave, NothingWhilePlayingOrWhenProfileWritingIsOff) {
  yv::setAutoSaveClock(0);
  Check_Auto_Save(0);
  yv::setAutoSaveClock(100000);
  yv::macroWord(yv::kMacroPlaying) = 1;
  Check_Auto_Save(1);
  yv::macroWord(yv::kMacroPlaying) = 0;
  Ini_Write_Blocked = 1;
  Check_Auto_Save(1);
  Ini_Write_Blocked = 0;
  EXPECT_EQ(Auto_Save_State.backupsStarted, 0);
  Drawing_Counts.inUse(1) = 0;  // an empty drawing is not saved, the clock restarts
  Check_Auto_Save(1);
  EXPECT_EQ(Auto_Save_State.backupsStarted, 0);
  EXPECT_EQ(Auto_Save_State.lastSave, 100000);
}

struct LockCase {
  int lock, inputMode, command;
  int locked;
};
class CommandLock : public ::testing::TestWithParam<LockCase> {};
TEST_P(CommandLock, FlagInputModeAndCommandCode) {
  Display_State.commandLock = GetParam().lock;
  Pen_State.commandPhase = GetParam().inputMode;
  Pen_State.defaultSnapMode = GetParam().command;
  EXPECT_EQ(Check_Command_Lock(), GetParam().locked);
  Display_State.commandLock = 0;
  Pen_State.commandPhase = 1;
  Pen_State.defaultSnapMode = 0;
}
INSTANTIATE_TEST_SUITE_P(Table, CommandLock,
                         ::testing::Values(LockCase{1, 0, 0, 1}, LockCase{0, 0, 0, 0},
                                           LockCase{1, 1, 0, 0}, LockCase{1, 2, 0, 0},
                                           LockCase{1, 0, 5, 0}, LockCase{1, 0, 28, 0},
                                           LockCase{1, 0, 18, 1}, LockCase{1, 0, 19, 1},
                                           LockCase{1, 0, 29, 1}));

}  // namespace
