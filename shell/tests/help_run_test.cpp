// Help and the text editor in the running program, headless: F1 and
// Help > Contents open the installed help in the desktop's viewer, a stand-in
// on PATH that records its arguments; a missing help file is told with the
// path looked for; a text file goes to the user's editor, and with none the
// user is told. The work folder's name holds blanks and shell characters,
// which must reach the programs untouched. Each run ends the process, so it
// runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gui/frame_test_input.h"
#include "gui/help.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/tests/recording_program.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kHelpContentsCommand = 707;
constexpr const char* kHelpProgram = "yv9_help.exe";
constexpr const char* kContentsFile = "YV9_HELP.exe";

// What the run's steps need to know, set before the run.
struct Run_Setup {
  std::string workFolder;  // Linux path
  bool writeContents = false;
  std::string textFile;
};
Run_Setup& setup() {
  static Run_Setup s;
  return s;
}

// The boxes shown before the run's steps (by earlier tests of the process)
// are not the run's.
std::size_t& boxesBefore() {
  static std::size_t count = 0;
  return count;
}
void noteBoxesBefore() { boxesBefore() = yv::test::messageBoxTextsShown().size(); }

void reportBoxes() {
  const auto boxes = yv::test::messageBoxTextsShown();
  const std::size_t from = std::min(boxesBefore(), boxes.size());
  report("boxes", static_cast<int>(boxes.size() - from));
  for (std::size_t i = from; i < boxes.size(); ++i)
    report("box" + std::to_string(i - from), boxes[i]);
}

void exitProgram() {
  reportBoxes();
  yv::test::postMenuCommand(kExitCommand);
}

// F1 pressed, then Help > Contents clicked in the menu bar.
void helpByKeyAndMenu() {
  noteBoxesBefore();
  yv::test::runWhenIdle([] {
    if (setup().writeContents) std::ofstream(setup().workFolder + "/" + kContentsFile) << "toc";
    // Boxes that come up are answered as the user would, with OK.
    yv::test::answerNextMessageBoxOk();
    yv::test::answerNextMessageBoxOk();
    yv::test::pressFunctionKeyForFocus(1);
    yv::test::runWhenIdle([] {
      report("contentsChosen", yv::test::chooseMainMenuItem(kHelpContentsCommand) ? 1 : 0);
      yv::test::runWhenIdle(exitProgram);
    });
  });
}

// A text file to the editor, once with the user's editor and once with none.
void textFileToEditor() {
  noteBoxesBefore();
  yv::test::runWhenIdle([] {
    ::setenv("EDITOR", "fake-edit --new", 1);
    yvEditInNotepad(setup().textFile.c_str());
    ::unsetenv("EDITOR");
    yv::test::answerNextMessageBoxOk();
    yvEditInNotepad(setup().textFile.c_str());
    yv::test::runWhenIdle(exitProgram);
  });
}

class HelpRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    // The user's data folder, and so the work folder, under a name that a
    // shell would split and run commands from.
    const std::string data = root() + "/data home; $(touch x) & 'q'";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    setup() = Run_Setup{};
    setup().workFolder = data + "/yorvane/work";
    for (const char* name : {"VISUAL", "EDITOR"}) {
      if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
      ::unsetenv(name);
    }
    programs = std::make_unique<helptest::Recording_Programs>(root() + "/bin");
  }
  void TearDown() override {
    programs.reset();
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    ProgramRunBase::TearDown();
  }
  static bool holds(const std::vector<std::vector<std::string>>& runs,
                    const std::vector<std::string>& argv) {
    return std::find(runs.begin(), runs.end(), argv) != runs.end();
  }

  std::unique_ptr<helptest::Recording_Programs> programs;
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(HelpRun, F1AndHelpContentsOpenTheHelpFilesInTheViewer) {
  programs->add("xdg-open");
  std::ofstream(installFile(kHelpProgram)) << "help";
  setup().writeContents = true;
  EXPECT_EXIT(run({"yorvane"}, helpByKeyAndMenu), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  EXPECT_EQ(r.at("contentsChosen"), "1");
  EXPECT_EQ(r.at("boxes"), "0") << r.at("box0");
  const auto runs = programs->waitForRuns("xdg-open", 2);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(holds(runs, {installFile(kHelpProgram)})) << runs[0][0];
  EXPECT_TRUE(holds(runs, {setup().workFolder + "/" + kContentsFile})) << runs[1][0];
  EXPECT_FALSE(std::filesystem::exists(root() + "/x"));
}

TEST_F(HelpRun, MissingHelpFilesAreToldWithThePathsLookedFor) {
  programs->add("xdg-open");
  EXPECT_EXIT(run({"yorvane"}, helpByKeyAndMenu), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  ASSERT_EQ(r.at("boxes"), "2");
  EXPECT_EQ(r.at("box0"), "The help file \"" + installFile(kHelpProgram) + "\" was not found.");
  EXPECT_EQ(r.at("box1"),
            "The help file \"" + setup().workFolder + "/" + kContentsFile + "\" was not found.");
  EXPECT_TRUE(programs->runs("xdg-open").empty());
}

TEST_F(HelpRun, ATextFileGoesToTheEditorAndWithNoneTheUserIsTold) {
  programs->add("fake-edit");
  setup().textFile = root() + "/notes; $(touch x) & 'q'.txt";
  std::ofstream(setup().textFile) << "notes";
  EXPECT_EXIT(run({"yorvane"}, textFileToEditor), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxes")) << "the run did not reach its end";
  ASSERT_EQ(r.at("boxes"), "1");
  EXPECT_EQ(r.at("box0"), "NOTEPAD.EXE could not be loaded.");
  const auto runs = programs->waitForRuns("fake-edit");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"--new", setup().textFile}));
  EXPECT_FALSE(std::filesystem::exists(root() + "/x"));
}

}  // namespace
