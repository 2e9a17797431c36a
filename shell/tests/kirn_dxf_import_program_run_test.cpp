// A KIRN program that imports a DXF file it names, in the running program
// headless, started as the user starts it: Options > Kirn, the type USER
// and the program clicked in the picker. The file's LINE and CIRCLE are
// the drawing afterwards, and the file was opened by its name. The run
// ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/records.h"
#include "database/entity_class.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/message_line_test_input.h"
#include "gui/menu_test_input.h"
#include "shell/program_run_state.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace x8dxfprogramtest {
namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kOptionsKirn = 571;
// The picker's entries: the type USER, then the work folder's one program.
constexpr int kUser = 1, kImporter = 1;

std::string group(int code, const std::string& value) {
  std::string c = std::to_string(code);
  return std::string(c.size() < 3 ? 3 - c.size() : 0, ' ') + c + "\n" + value + "\n";
}

// A LINE from (0, 0) to (100, 0) and a CIRCLE of radius 10 about (50, 30).
std::string lineAndCircleDxf() {
  return group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1009") +
         group(0, "ENDSEC") + group(0, "SECTION") + group(2, "ENTITIES") + group(0, "LINE") +
         group(8, "0") + group(10, "0.0") + group(20, "0.0") + group(30, "0.0") +
         group(11, "100.0") + group(21, "0.0") + group(31, "0.0") + group(0, "CIRCLE") +
         group(8, "0") + group(10, "50.0") + group(20, "30.0") + group(30, "0.0") +
         group(40, "10.0") + group(0, "ENDSEC") + group(0, "EOF");
}

bool idleAfterRun() { return Program_Run_State.state == 0 && yv::test::dialogStepsLeft() == 0; }

std::string linesShown() {
  std::string all;
  for (const std::string& l : yv::test::textWindowLinesHeld()) all += l + "/";
  return all;
}

void startTheImporter() {
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kImporter);
  // The driver asks for the next program once this one has ended.
  yv::test::lookAtDialog([](int) {
    report("lines", Drawing_Counts.inUse(yv::kLineClass));
    report("circles", Drawing_Counts.inUse(yv::kCircleClass));
    report("shown", linesShown());
  });
  yv::test::chooseInDialog(0);  // no other program
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
  frametest::runWhen(idleAfterRun, [] {
    yv::test::runWhenIdle([] {
      yv::test::clearDialogScript();
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class X8DxfImportProgramRun : public frametest::ProgramRunBase {};

// Bit 0: the name is given and looked for, not asked; bit 2: no options
// dialog.
TEST_F(X8DxfImportProgramRun, AProgramImportsTheDxfFileItNames) {
  std::filesystem::create_directories(work());
  const std::string file = work() + "/PLAN.DXF";
  std::ofstream(file, std::ios::binary) << lineAndCircleDxf();
  const auto a = yv::kirnasm::assemble(".string N \"" + file +
                                       "\"\n.entry main\n.proc main\nmain: reserve 5\n"
                                       "leag 3\npush N\nsti\nleag 3\npush 5\nop 466 0\nend\n");
  ASSERT_TRUE(a.ok) << a.error;
  std::ofstream(work() + "/IMPORTER.Y2X", std::ios::binary) << a.y2x;
  std::ofstream(work() + "/IMPORTER.MAP", std::ios::binary) << a.map;
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(startTheImporter); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not come back from the program";
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_NE(r.at("lines"), "0") << r.at("shown");
  EXPECT_EQ(r.at("circles"), "1") << r.at("shown");
  EXPECT_NE(r.at("shown").find("PLAN.DXF"), std::string::npos) << r.at("shown");
  EXPECT_EQ(r.at("shown").find("Cannot open"), std::string::npos) << r.at("shown");
}

}  // namespace
}  // namespace x8dxfprogramtest
