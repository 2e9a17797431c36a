// Options > Environment: each item of the dialog to its key of the main INI
// file and back at the next start, the login prompt switched off, the
// button order, the automatic backup list, Cancel, and the lock that the
// drawing-store commands read.
#include "shell/environment_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "shell/environment_settings.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/tests/environment_settings_fixture.h"

namespace {

using envtest::SettingsItems;

// Runs Environment_Command and its start-up reader against a scratch INI file. A test first queues
// the dialog answers, ending with ok() or cancel(), and only then calls the command, which uses
// them up in that order. The outcome is checked in the shared Environment_Settings record, in the
// text window and in the file, through key() or iniText(). Where dialogStepsLeft() is checked, 0
// proves that the dialog took every queued answer. The opposite direction fills the file with
// put() and lets Read_Environment_Options load the record.
class EnvironmentDialog : public SettingsItems {
 protected:
  void SetUp() override {
    SettingsItems::SetUp();
    // A name other than DEMO, so a test can tell a user name that was replaced from one that was
    // kept.
    Key_Input.loginName = "ANNA";
  }
  // Only queues the click, so it must come after the test's other steps and before
  // Environment_Command.
  static void ok() { yv::test::clickInDialog(kDlgOkId); }
  static void cancel() { yv::test::clickInDialog(kDlgCancelId); }
};

TEST_F(EnvironmentDialog, EachItemIsWrittenToItsKey) {
  const struct {
    const char* what;
    std::function<void()> steps;
    const char *section, *key, *value;
  } cases[] = {
      {"start-up message off", [] { yv::test::clickInDialog(1); }, "miscellaneous", "startupmsg",
       "no"},
      {"three buttons", [] { yv::test::typeInDialog(4, "3"); }, "mouse buttons", "number", "3"},
      {"button order 2-1-4", [] { yv::test::selectInDialog(5, 1); }, "mouse buttons", "left",
       "middle"},
      {"button order 2-1-4, middle", [] { yv::test::selectInDialog(5, 1); }, "mouse buttons",
       "middle", "left"},
      {"the store lock", [] { yv::test::clickInDialog(9); }, "Miscellaneous", "PASSWORDON", "1"},
      {"backup list entry 1", [] { yv::test::selectInDialog(10, 0); }, "Miscellaneous",
       "AutoBackup", "0"},
      {"bold dialogs", [] { yv::test::clickInDialog(11); }, "Miscellaneous", "BoldFontInDialog",
       "1"},
      {"the left button does not pan", [] { yv::test::clickInDialog(12); }, "Miscellaneous",
       "NoLeftButtonPan", "1"},
      {"the right button does not inquire", [] { yv::test::clickInDialog(13); }, "Miscellaneous",
       "NoRightButtonInq", "1"},
  };
  for (const auto& c : cases) {
    // A fresh record for each case keeps one case's setting out of the next; the INI file is not
    // emptied, so keys written earlier stay in it.
    Environment_Settings = Environment_Settings_Record{};
    // Starts from two buttons, so that typing 3 in the second case is a real change.
    Environment_Settings.mouseButtons = 2;
    c.steps();
    ok();
    Environment_Command();
    EXPECT_EQ(key(c.section, c.key), c.value) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
    // Drops answers a failed case left over, which would otherwise be taken by the next case's
    // dialog.
    yv::test::clearDialogScript();
  }
  // The case before the last switched the left pan off. The last case starts from a fresh record
  // and sets only the right button's item, so the command must have handed both values over again.
  EXPECT_EQ(Input_State.leftPanOff, 0) << "the last case left the left pan on";
  EXPECT_EQ(Input_State.rightDragOff, 1);
}

TEST_F(EnvironmentDialog, TheNextStartReadsEachKeyBack) {
  put("miscellaneous", "startupmsg", "no");
  put("login", "prompt", "no");
  put("login", "name", "OLGA");
  put("mouse buttons", "number", "2");
  put("mouse buttons", "message", "1");
  put("mouse buttons", "left", "middle");
  put("mouse buttons", "middle", "left");
  put("Miscellaneous", "PASSWORDON", "1");
  put("Miscellaneous", "AutoBackup", "0");
  put("Miscellaneous", "BoldFontInDialog", "1");
  put("Miscellaneous", "NoLeftButtonPan", "1");
  put("Miscellaneous", "NoRightButtonInq", "1");
  Init_Key_Input();
  Read_Environment_Options();
  const Environment_Settings_Record& e = Environment_Settings;
  EXPECT_EQ(e.startupMessage, 0);
  EXPECT_EQ(e.loginPrompt, 0);
  // SetUp left ANNA here, so OLGA can only have come from the file.
  EXPECT_EQ(Key_Input.loginName, "OLGA");
  EXPECT_EQ(e.mouseButtons, 2);
  EXPECT_EQ(e.mouseMessage, 1);
  // One digit per button in the order left, middle, right, with 1, 2 and 4 standing for those
  // names: left=middle gives 2, middle=left gives 1, and the right button, which has no key here,
  // keeps 4.
  EXPECT_EQ(e.buttonCodes, 214) << "the button order outlasts the run";
  EXPECT_EQ(e.PASSWORDON, 1);
  EXPECT_EQ(Password_On(), 1);
  // The choice counts from 1, so the stored 0 is choice 1.
  EXPECT_EQ(e.autoBackupChoice, 1);
  EXPECT_EQ(e.BoldFontInDialog, 1);
  EXPECT_EQ(e.NoLeftButtonPan, 1);
  EXPECT_EQ(e.NoRightButtonInq, 1);
  // The end of the start hands the buttons to the drawing window.
  Check_Two_Button_Mouse();
  EXPECT_EQ(Input_State.leftPanOff, 1);
  EXPECT_EQ(Input_State.rightDragOff, 1);
}

TEST_F(EnvironmentDialog, SwitchingTheLoginPromptOffTakesTheUserDemo) {
  // The item toggles, so the prompt has to be on for the click to switch it off.
  Environment_Settings.loginPrompt = 1;
  yv::test::clickInDialog(2);  // closes the dialog, which opens again
  // Answers the dialog that has opened again.
  ok();
  Environment_Command();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Environment_Settings.loginPrompt, 0);
  EXPECT_EQ(Key_Input.loginName, "DEMO");
  EXPECT_EQ(key("login", "prompt"), "no");
  EXPECT_EQ(key("login", "name"), "DEMO");
  EXPECT_TRUE(textWindowHas("Login prompt switched off; user name set to DEMO"));
  EXPECT_TRUE(textWindowHas("Settings saved"));
}

TEST_F(EnvironmentDialog, TheButtonOrderIsPackedFromTheList) {
  const struct {
    int before, line, after;
    const char *left, *middle;
  } cases[] = {{124, 1, 214, "middle", "left"}, {214, 0, 124, "left", "middle"}};
  for (const auto& c : cases) {
    // Each case starts from the opposite order, so the selection is a change both ways.
    Environment_Settings.buttonCodes = c.before;
    yv::test::selectInDialog(5, c.line);
    ok();
    Environment_Command();
    EXPECT_EQ(Environment_Settings.buttonCodes, c.after);
    EXPECT_EQ(key("mouse buttons", "left"), c.left);
    EXPECT_EQ(key("mouse buttons", "middle"), c.middle);
    EXPECT_EQ(key("mouse buttons", "right"), "right");
  }
}

TEST_F(EnvironmentDialog, TheBackupListWritesFiftyOrNothing) {
  const struct {
    int before, line, after;
    const char* written;
  } cases[] = {{1, 1, 2, "50"}, {2, 0, 1, "0"}};
  for (const auto& c : cases) {
    Environment_Settings.autoBackupChoice = c.before;
    yv::test::selectInDialog(10, c.line);
    ok();
    Environment_Command();
    EXPECT_EQ(Environment_Settings.autoBackupChoice, c.after);
    EXPECT_EQ(key("Miscellaneous", "AutoBackup"), c.written);
  }
}

TEST_F(EnvironmentDialog, CancelKeepsEverySettingAndWritesNothing) {
  Environment_Settings.loginPrompt = 1;
  yv::test::clickInDialog(9);
  yv::test::clickInDialog(2);  // the login prompt off, then Cancel
  cancel();
  Environment_Command();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Environment_Settings.PASSWORDON, 0);
  EXPECT_EQ(Environment_Settings.loginPrompt, 1);
  EXPECT_EQ(Key_Input.loginName, "ANNA");
  // The fixture creates the file empty, so empty text means that not a single key was written.
  EXPECT_EQ(iniText(), "");
}

TEST_F(EnvironmentDialog, OkWithoutAChangeWritesNothing) {
  ok();
  Environment_Command();
  EXPECT_EQ(iniText(), "");
  EXPECT_FALSE(textWindowHas("Settings saved"));
}

TEST_F(EnvironmentDialog, TheLockSaysItProtectsNothing) {
  yv::test::clickInDialog(9);
  ok();
  Environment_Command();
  EXPECT_EQ(Password_On(), 1);
  EXPECT_TRUE(textWindowHas("Access words and the user DEMO keep no one out"));
}

TEST_F(EnvironmentDialog, NoWriteProfileKeepsTheFileAsItIs) {
  // Global state that outlives the test body; the fixture's TearDown sets it back to 0.
  Ini_Write_Blocked = 1;
  yv::test::clickInDialog(1);
  ok();
  Environment_Command();
  EXPECT_EQ(Environment_Settings.startupMessage, 0) << "the run keeps the change";
  EXPECT_EQ(iniText(), "");
}

TEST_F(EnvironmentDialog, TheBoldFontIsSavedAndSetAtOnce) {
  int on = 1;
  // Called without a dialog: the one call has to update the key, the record and the dialog font
  // mode.
  Save_Bold_Dialog_Font(on);
  EXPECT_EQ(key("Miscellaneous", "BoldFontInDialog"), "1");
  EXPECT_EQ(Environment_Settings.BoldFontInDialog, 1);
  EXPECT_EQ(dlgFontMode(), 1);
  int off = 0;
  Save_Bold_Dialog_Font(off);
  EXPECT_EQ(dlgFontMode(), 0);
}

TEST_F(EnvironmentDialog, AnAutoBackupOtherThanFiftyIsWrittenBackAsFifty) {
  put("Miscellaneous", "AutoBackup", "30");
  Read_Environment_Options();
  // Neither 0 nor 50 is stored, and 30 is taken as the second choice. The reading itself then
  // rewrites the key, with no dialog or OK involved.
  EXPECT_EQ(Environment_Settings.autoBackupChoice, 2);
  EXPECT_EQ(key("Miscellaneous", "AutoBackup"), "50");
}

}  // namespace
