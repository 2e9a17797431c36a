// The start-up tables in the running program, headless: a work folder with
// VARIABLE.YVA, FKEY_ASS.YVA and a symbol list file with a missing entry;
// after the start the variables and the key's text are there, the list
// holds the entry that exists, and the list file's problem was shown once.
// The run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "console/file_list_table.h"
#include "console/function_key_table.h"
#include "console/prompt_line.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;

std::string variable(const std::string& name) {
  double v = 0.0;
  return yv::variableValue(name, v) ? std::to_string(v) : "none";
}

void script() {
  yv::test::runWhenIdle([] {
    report("span", variable("SPAN"));
    report("pi", variable("PI"));
    report("limit", variable("LIM_MAXX"));
    report("key", yv::usedText(Function_Key_Table.texts[0]));
    const File_List_Kind_Record& symbols = File_List_Table.kinds[0];
    report("entries", symbols.entryCount);
    report("entry", yv::usedText(symbols.entries[0]));
    int shown = 0;
    for (const std::string& line : yv::shownMessageLines())
      shown += line.find("PLAN.SYL") != std::string::npos;
    report("listReports", shown);
    yv::test::clearDialogScript();
    yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
    yv::test::postMenuCommand(kExitCommand);
  });
}

class StartTablesRun : public frametest::ProgramRunBase {
 protected:
  void writeWork(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(work());
    std::ofstream(work() + "/" + name, std::ios::binary) << text;
  }
};

TEST_F(StartTablesRun, StartFilesFillTheVariablesKeysAndLists) {
  writeWork("VARIABLE.YVA", "SPAN\n12.5\nLIM_MAXX\n100\n");
  writeWork("FKEY_ASS.YVA", "F2   :- \nLINE.MEX\n");
  writeWork("DOOR.SYM", "x");
  writeWork("PLAN.SYL", "## Doors\nDOOR\nGONE.SYM\n");
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("span")) << "the run did not reach the command loop";
  EXPECT_EQ(r.at("span"), "12.500000");
  EXPECT_EQ(r.at("pi"), "3.141593");
  EXPECT_EQ(r.at("limit"), "none");
  EXPECT_EQ(r.at("key"), "LINE.MEX");
  EXPECT_EQ(r.at("entries"), "1");
  EXPECT_EQ(r.at("entry"), "DOOR");
  EXPECT_EQ(r.at("listReports"), "1");
}

}  // namespace
