// File > Set Alternate Directory in the running program, headless: the
// directory chooser opens at the alternate folder set now, a fixture folder
// is chosen, and the alternate folder and [AlternateDir] of the main INI file
// change. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <cctype>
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
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace D = yv::directory_chooser;

constexpr int kSetAlternateDirectory = 116, kExitCommand = 185;

std::string& fixtureFolder() {
  static std::string folder;
  return folder;
}

// Drive C stands for the root of the file system.
std::string driveForm(const std::string& path) {
  std::string form = "C:" + path;
  for (char& c : form)
    if (c == '/') c = '\\';
  return form;
}

int components(const std::string& path) {
  int n = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (path[i] != '/' && (i == 0 || path[i - 1] == '/')) ++n;
  return n;
}

std::string upper(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

std::string iniDefault() {
  char buffer[300] = {};
  iniReadString("AlternateDir", "Default", "(none)", buffer, sizeof buffer, yv::mainIniFile());
  return buffer;
}

void chooseTheFixtureFolder() {
  yv::test::runWhenIdle([] {
    std::string start = driveForm(fixtureFolder());
    Set_Alternate_Directory(start);
    report("before", iniDefault());
    // Past the root and the fixture folder's own components: PROJECT.
    yv::test::selectInDialog(D::kFolderList, components(fixtureFolder()) + 1);
    yv::test::clickInDialog(D::kOkButton);
    yv::test::postMenuCommand(kSetAlternateDirectory);
    frametest::runWhen(
        [] { return iniDefault() != "(none)"; },
        [] {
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
  const std::string chosen = driveForm(fixtureFolder()) + "\\PROJECT";
  EXPECT_EQ(seen.at("engine"), upper(chosen) + "\\");
  EXPECT_EQ(seen.at("search"), upper(chosen) + "\\");
  EXPECT_EQ(seen.at("ini"), upper(chosen));  // it started at the folder set, in upper case
}

}  // namespace
