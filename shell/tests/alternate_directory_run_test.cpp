// File > Set Alternate Directory in the running program, headless: the
// directory chooser opens at the alternate folder set now, a fixture folder
// is chosen, and the alternate folder and [AlternateDir] of the main INI file
// change. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/pen_settings.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/directory_chooser.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "platform/files.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace D = yv::directory_chooser;

constexpr int kSetAlternateDirectory = 116, kExitCommand = 185;
constexpr unsigned kStep = 300;

std::string& fixtureFolder() {
  static std::string folder;
  return folder;
}

std::string iniDefault() {
  char buffer[300] = {};
  iniReadString("AlternateDir", "Default", "(none)", buffer, sizeof buffer, yv::mainIniFile());
  return buffer;
}

void chooseTheFixtureFolder() {
  yv::test::runLater(kStep, [] {
    pl::setDriveRoot('Q', fixtureFolder());
    std::string start = "Q:\\";
    Set_Alternate_Directory(start);
    report("before", iniDefault());
    yv::test::selectInDialog(D::kFolderList, 1);  // Q:\PROJECT
    yv::test::clickInDialog(D::kOkButton);
    yv::test::postMenuCommand(kSetAlternateDirectory);
    yv::test::runLater(kStep, [] {
      int length = 0;
      report("engine", yv::alternateFolder(length).substr(0, static_cast<std::size_t>(length)));
      report("search", yv::alternateDir());
      report("ini", iniDefault());
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class AlternateDirectoryRun : public frametest::ProgramRunBase {};

TEST_F(AlternateDirectoryRun, TheChosenFolderBecomesTheAlternateDirectory) {
  fixtureFolder() = root() + "/fixture";
  std::filesystem::create_directories(fixtureFolder() + "/PROJECT");
  EXPECT_EXIT(run({"yorvane"}, chooseTheFixtureFolder), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("ini")) << "the run did not come back from the chooser";
  EXPECT_EQ(seen.at("before"), "(none)");
  EXPECT_EQ(seen.at("engine"), "Q:\\PROJECT\\");
  EXPECT_EQ(seen.at("search"), "Q:\\PROJECT\\");
  EXPECT_EQ(seen.at("ini"), "Q:\\PROJECT");
}

}  // namespace
