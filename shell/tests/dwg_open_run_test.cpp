// File > Open > DWG in the running program, headless: the DWG file's name is
// typed into the file prompt and the options dialog is confirmed. With a
// stand-in converter named by dxf.ini of the work folder the drawing holds
// what the converter's DXF holds and the message window says "DWG"; with
// the converter missing (the installation copy has none) the message window
// says what DWG needs and the drawing stays as it was. Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_window.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "exchange/import_ini.h"
#include "exchange/import_names.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kOpenDwg = 104, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
std::string plan() { return folder() + "/PLAN.DWG"; }

// A file that begins as a release 2000 DWG file and is large enough to be
// read.
void writeDwg() {
  std::ofstream(plan(), std::ios::binary) << "AC1015" << std::string(1994, '\x01');
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool imported() { return Drawing_Counts.inUse(yv::kLineClass) > 0 && answered(); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void reportDrawing() {
  report("lines", Drawing_Counts.inUse(yv::kLineClass));
  report("planes", Drawing_Counts.inUse(yv::kPlaneClass));
  report("walls", Find_Layer("WALLS", 0) > 0 ? 1 : 0);
  report("store", Dxf_Import_Names.storeName);
  report("said", said());
}

// File > Open > DWG with the name typed and the options confirmed.
void openDwg() {
  writeDwg();
  yv::test::answerInDialog(plan());
  yv::test::clickInDialog(yv::dwg_options::kOkId);
  yv::test::postMenuCommand(kOpenDwg);
}

void openWithStandIn() {
  yv::test::runWhenIdle([] {
    report("converter", dxf_ini_value("DefaultsIn", "DwgConverter").value_or(""));
    openDwg();
    // Imported, or (where dxf.ini is not read) refused for want of the
    // installed converter.
    frametest::runWhen([] { return imported() || said().find("DWG needs") != std::string::npos; },
                       [] {
                         yv::test::runWhenIdle([] {
                           reportDrawing();
                           leave();
                         });
                       });
  });
}

void openWithoutConverter() {
  yv::test::runWhenIdle([] {
    // The options dialog is not reached: only the name is asked for.
    writeDwg();
    yv::test::answerInDialog(plan());
    yv::test::postMenuCommand(kOpenDwg);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        reportDrawing();
        leave();
      });
    });
  });
}

class DwgOpenRun : public frametest::ProgramRunBase {};

TEST_F(DwgOpenRun, FileOpenDwgImportsWhatTheConverterWrites) {
  folder() = work();
  fs::create_directories(folder());
  const std::string converter = root() + "/convert.sh";
  std::ofstream(converter) << "#!/bin/sh\ncp '" << YV_SOURCE_DIR
                           << "/exchange/tests/data/import_plan_ac1015.dxf' \"$2\"\n";
  ::chmod(converter.c_str(), 0755);
  std::ofstream(folder() + "/dxf.ini") << "[DefaultsIn]\nDwgConverter=" << converter << "\n";
  EXPECT_EXIT(run({"yorvane"}, openWithStandIn), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_FALSE(r.count("converter") && r.at("converter").empty()) << "dxf.ini was not read";
  ASSERT_TRUE(r.count("lines")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("lines"), "5");
  EXPECT_EQ(r.at("planes"), "3");
  EXPECT_EQ(r.at("walls"), "1");
  EXPECT_EQ(r.at("store"), "PLAN.DTA");
  EXPECT_NE(r.at("said").find("DWG translation finished"), std::string::npos) << r.at("said");
  EXPECT_NE(r.at("said").find("Time taken: "), std::string::npos) << r.at("said");
}

TEST_F(DwgOpenRun, WithoutTheConverterTheMessageSaysWhatDwgNeeds) {
  folder() = work();
  fs::create_directories(folder());
  std::ofstream(folder() + "/PLAN.DTA") << "the store of an earlier import";
  EXPECT_EXIT(run({"yorvane"}, openWithoutConverter), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("lines"), "0");
  EXPECT_EQ(r.at("store"), "");
  const std::string& s = r.at("said");
  EXPECT_NE(s.find("DWG needs the converter"), std::string::npos) << s;
  EXPECT_NE(s.find("scripts/deps"), std::string::npos) << s;
  EXPECT_EQ(read(folder() + "/PLAN.DTA"), "the store of an earlier import");
}

}  // namespace
