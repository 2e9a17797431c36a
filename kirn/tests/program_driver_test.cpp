// The KIRN program driver of Options > Kirn and the tool buttons: where its
// first program comes from, how long it goes on asking, what it shows for a
// program that is not there, and the release of every slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "attributes/kirn_mode_switch.h"
#include "attributes/macro_programs.h"
#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/trace_switches.h"
#include "database/program_tables.h"
#include "gui/dialog_script.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/program_picker.h"
#include "kirn/tests/kirn_start_fixture.h"
#include "shell/program_run_state.h"
#include "shell/toolbox_model.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {
using namespace yv::kirn;

// Runs the driver on real programs: a test assembles a small source whose effect is one line of
// text, calls Run_Kirn_Program with a code and counts the lines that show the text. The code
// selects where the program comes from: the demonstration, the picker, the name held in
// Kirn_Loader, or the index of a tool button's entry. Answers to the picker are queued before the
// call, because it returns only when the driver has finished.
class KirnDriver : public yv::test::KirnStartTest {
 protected:
  // A program that writes the text on the message line.
  void program(const std::string& path, const std::string& text) const {
    // The text goes between the quotes of the source as it is, so it must hold no quote itself. A
    // failed assembly leaves only this helper: the file is not written and the calling test goes
    // on.
    const auto a =
        yv::kirnasm::assemble(".string T \"" + text + "\"\npush T\nfputs\nfwrite\nend\n");
    ASSERT_TRUE(a.ok) << a.error;
    writeFile(path, a.y2x);
  }
  static int timesShown(const std::string& text) {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const auto& l : yv::textWindowLines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // A KIRN tool button's entry with the file and extra texts.
  static int kirnButton(const std::string& file, const std::string& extra) {
    tbNewUserButton(kKindKirn);
    // The entry's index is the count before the increment; it is also the code that makes
    // Run_Kirn_Program run this button.
    const int n = Toolbox_Model.userCount++;
    UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(n)];
    u.kind = kKindKirn;
    u.file = file;
    u.extra = extra;
    return n;
  }
};

TEST_F(KirnDriver, TheDemonstrationLiesInTheProgramFolder) {
  Run_Kirn_Program(kDemoProgram);
  EXPECT_EQ(timesShown("KIRN PROGRAM NOT FOUND"), 1);
  // The file is written only now, so the first run had nothing to find. The window is not cleared
  // in between, which is why each text is counted by itself.
  program(programs() + "/KIRN/DEMO/RUNDEMO.Y2X", "demo ran");
  Run_Kirn_Program(kDemoProgram);
  EXPECT_EQ(timesShown("demo ran"), 1);
  EXPECT_EQ(Program_Run_State.state, 0) << "the main window runs no program after the driver";
}

TEST_F(KirnDriver, AskingGoesOnUntilThePickerIsCancelled) {
  program(work() + "/HELLO.Y2X", "hello ran");
  // Each round answers the type window and then the program window. The look between them runs
  // while the driver is waiting in the picker, the one moment at which state 1 can be seen from
  // here.
  for (int i = 0; i < 2; ++i) {
    yv::test::chooseInDialog(1);  // USER
    yv::test::lookAtDialog([](int) { EXPECT_EQ(Program_Run_State.state, 1); });
    yv::test::chooseInDialog(1);  // HELLO
  }
  // This cancel meets the third asking. Two lines of text and no step left over show that the
  // driver asked again after each program and stopped here.
  yv::test::chooseInDialog(0);
  Run_Kirn_Program(kAskProgram);
  EXPECT_EQ(timesShown("hello ran"), 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Program_Run_State.state, 0);
}

TEST_F(KirnDriver, AskingOnceTakesTheProgramStartedBefore) {
  program(work() + "/HELLO.Y2X", "hello ran");
  // The name is a full path without its extension, and no dialog step is queued, so the loader's
  // record is the only source of the program.
  Kirn_Loader.programName = yv::workDir() + "HELLO";
  Run_Kirn_Program(kAskOnceProgram);
  EXPECT_EQ(timesShown("hello ran"), 1) << "no picker was needed";
}

TEST_F(KirnDriver, AToolButtonRunsItsFileFromTheWorkFolderWithItsExtraText) {
  program(work() + "/BUTTON.Y2X", "button ran");
  // The button names its file in lower case and without a folder, while the file on disk is
  // BUTTON.Y2X in the work folder.
  const int entry = kirnButton("button.y2x", " -fast");
  Run_Kirn_Program(entry);
  EXPECT_EQ(timesShown("button ran"), 1);
  EXPECT_EQ(Kirn_Loader.argumentText, " -fast");
  // An entry that names no button, and the continuation nothing fills,
  // end the driver at once.
  yv::clearTextWindowLines();
  // The button just made is the last one, so entry + 5 lies past the end of the list.
  for (int code : {entry + 5, kContinuation, -7}) {
    Run_Kirn_Program(code);
    EXPECT_EQ(timesShown("KIRN PROGRAM NOT FOUND"), 0) << code;
  }
}

TEST_F(KirnDriver, ButtonNamesComeBackWhole) {
  // Only the bare name gets the work folder in front. A name with a drive and backslash, or with a
  // leading backslash, already says where it lies and comes back unchanged.
  const struct {
    std::string name, path;
  } cases[] = {{"SUM", yv::workDir() + "SUM"},
               {"D:\\APPS\\SUM", "D:\\APPS\\SUM"},
               {"\\APPS\\SUM", "\\APPS\\SUM"}};
  for (const auto& c : cases) EXPECT_EQ(inKirnFolder(c.name), c.path) << c.name;
}

TEST_F(KirnDriver, ReleasingAllForgetsTheChainAndEverySlot) {
  program(work() + "/HELLO.Y2X", "hello ran");
  ASSERT_EQ(Load_Run_Kirn(yv::workDir() + "HELLO"), 1);
  const int slot = Program_Slot_Tables.currentSlot;
  // The slot keeps its name after the program has ended. Without this check, the empty name after
  // the release could come from a slot that was never filled.
  ASSERT_FALSE(Kirn_Slot_Name(slot).empty());
  Kirn_Chain.programStack.resize(2);
  Kirn_Chain.lastProgram = "HELLO";
  Kirn_Release_All();
  EXPECT_TRUE(Kirn_Slot_Name(slot).empty());
  EXPECT_EQ(Program_Slot_Tables.slots[slot].cells, nullptr);
  EXPECT_TRUE(Kirn_Chain.programStack.empty());
  EXPECT_TRUE(Kirn_Chain.lastProgram.empty());
}

TEST_F(KirnDriver, ModeCodesSwitchTheirWords) {
  const struct {
    // Each row starts from trace word 7, mode word 3 and zeros, so a number that differs from
    // these is the code's effect: 'c' turns 7 into 1, and '[' turns 3 into 0 and sets the
    // companion flag. In ASCII 'c' is 99, '[' 91, the backslash 92 and the tab 9, so -99, -91, -92
    // and -9 are the same characters with the sign turned. The codes 0 and 'z' change nothing.
    int code, traceWord, modeWord, companion, further, suppressed, offscreen;
  } cases[] = {
      {'c', 1, 3, 0, 0, 0, 0},  {'b', 2, 3, 0, 0, 0, 0}, {-99, 0, 3, 0, 0, 0, 0},
      {'[', 7, 0, 1, 0, 0, 0},  {-91, 7, 5, 0, 0, 0, 0}, {'\\', 7, 3, 0, 1, 0, 0},
      {-92, 7, 3, 0, 0, 0, 0},  {-1, 7, 3, 0, 0, 1, 0},  {-9, 7, 3, 0, 0, 1, 1},
      {'\t', 7, 3, 0, 0, 0, 1}, {0, 7, 3, 0, 0, 0, 0},   {'z', 7, 3, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The switch writes global words, so they are set again for each row; otherwise one code's
    // effect would show in the next.
    Trace_Switches.flagWord = 7;
    Kirn_Display_Words = Kirn_Display_Words_Record{3, 0, 0, 0};
    Session_Flags.textSuppressed = 0;
    Kirn_Mode_Switch(c.code);
    EXPECT_EQ(Trace_Switches.flagWord, c.traceWord) << c.code;
    EXPECT_EQ(Kirn_Display_Words.modeWord, c.modeWord) << c.code;
    EXPECT_EQ(Kirn_Display_Words.companionFlag, c.companion) << c.code;
    EXPECT_EQ(Kirn_Display_Words.furtherFlag, c.further) << c.code;
    EXPECT_EQ(Session_Flags.textSuppressed, c.suppressed) << c.code;
    EXPECT_EQ(Kirn_Display_Words.offscreenOutput, c.offscreen) << c.code;
  }
}

}  // namespace
