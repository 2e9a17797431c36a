// Options > Macro Command Sequences > Assign to Function Keys in the running
// program, headless: F5 is given a macro of the work folder, chosen from the
// list of keys and the list of macros; the program is left, FKEY_ASS.YVA
// holds the key, and at the next start F5 plays the macro (a view stored
// under the name the macro gives). The runs end the process, so they run in
// death tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "console/function_key_table.h"
#include "console/macro_state.h"
#include "display/stored_views.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kAssignFunctionKeys = 564;
constexpr int kF5 = 4;

// View > Zoom to Fit, then View > Store View as "NORTH" in the first place,
// as a recording holds them.
constexpr const char* kStoreViewMacro =
    "10 100   0  1View\n"
    "10  20   0  1Zoom to Fit\n"
    "10 100   0  1View\n"
    "10 110   0  1Store View\n"
    "10   1   1  1\n"
    "NORTH\n"
    "00  99  99  1MEXEND\n"
    "00  99  98  1MEXEND\n";

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

std::string storedName() { return yv::usedText(Stored_View_Table.slots[1].name.view()); }

// F5 in the list of keys, the macro in the list of macros, then the list
// of keys left.
void assignF5() {
  yv::test::runWhenIdle([] {
    yv::test::chooseInDialog(kF5);
    yv::test::answerInDialog("NORTHFIT.MEX");
    yv::test::chooseInDialog(0);
    report("chosen", yv::test::chooseMainMenuItem(kAssignFunctionKeys) ? 1 : 0);
    yv::test::runWhenIdle([] {
      report("key", yv::usedText(Function_Key_Table.texts[kF5 - 1]));
      report("answersLeft", yv::test::dialogStepsLeft());
      leave();
    });
  });
}

void pressF5() {
  yv::test::runWhenIdle([] {
    report("keyAtStart", yv::usedText(Function_Key_Table.texts[kF5 - 1]));
    report("before", storedName());
    yv::test::pressFunctionKeyForFocus(5);
    yv::test::runWhenIdle([] {
      report("after", storedName());
      report("playing", yv::macroWord(yv::kMacroPlaying));
      leave();
    });
  });
}

class FunctionKeyAssignRun : public frametest::ProgramRunBase {
 protected:
  std::string workFile(const std::string& name) const { return work() + "/" + name; }
};

TEST_F(FunctionKeyAssignRun, AKeyGivenAMacroPlaysItAtTheNextStart) {
  std::filesystem::create_directories(work());
  std::ofstream(workFile("NORTHFIT.MEX"), std::ios::binary) << kStoreViewMacro;
  EXPECT_EXIT(run({"yorvane"}, assignF5), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_TRUE(r.count("key")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("key"), "NORTHFIT");
  EXPECT_EQ(r.at("answersLeft"), "0");
  const std::string keys = read(workFile("FKEY_ASS.YVA"));
  EXPECT_NE(keys.find("F5   :- \nNORTHFIT "), std::string::npos) << keys;

  std::filesystem::remove(frametest::reportFile());
  EXPECT_EXIT(run({"yorvane"}, pressF5), ExitedWithCode(0), "");
  r = reported();
  ASSERT_TRUE(r.count("after")) << "the second run did not reach the key";
  EXPECT_EQ(r.at("keyAtStart"), "NORTHFIT") << "read from FKEY_ASS.YVA at start-up";
  EXPECT_EQ(r.at("before").find("NORTH"), std::string::npos);
  EXPECT_EQ(r.at("after"), "NORTH") << "F5 played the macro";
  EXPECT_EQ(r.at("playing"), "0");
}

}  // namespace
