// File > Options > View in the running program, headless: the user picks
// the kind of file from the list, names the file, and reads it in the
// listing dialog (its texts read from the dialog window); a cancelled name
// question shows nothing. A text file handed to the editor goes to the
// desktop's editor, a stand-in on PATH that records its arguments. Each
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "database/text_file_display.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/tests/recording_program.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kViewCommand = 117, kExitCommand = 185;
constexpr int kTextKindItem = 3, kAnyFileItem = 6;
constexpr const char* kEditor = "gedit";

// One visit of the viewer: the list item chosen and the name typed, or the
// name question cancelled.
struct Visit {
  const char* key;
  int item;
  bool cancelName;
};
const Visit kVisits[] = {
    {"text", kTextKindItem, false},
    {"any", kAnyFileItem, false},
    {"textCancelled", kTextKindItem, true},
    {"anyCancelled", kAnyFileItem, true},
};

std::string& textFile() {
  static std::string f;
  return f;
}
std::size_t g_visit = 0;

void exitProgram() { yv::test::postMenuCommand(kExitCommand); }

void visitNext();

// The title, then the texts of the controls from top to bottom.
void reportVisit(int row) {
  std::string all = yv::test::textsShown(row).at(0) + "|";
  auto controls = yv::test::controlsShown(row);
  std::stable_sort(controls.begin(), controls.end(),
                   [](const auto& a, const auto& b) { return a.top < b.top; });
  for (const auto& c : controls) all += c.text + "|";
  report(std::string(kVisits[g_visit].key) + ".dialog", all);
}

void visitNext() {
  if (g_visit >= std::size(kVisits)) {
    exitProgram();
    return;
  }
  const Visit& v = kVisits[g_visit];
  report(std::string(v.key) + ".started", 1);
  yv::test::chooseInDialog(v.item);
  if (v.cancelName) {
    yv::test::chooseInDialog(0);  // Escape in the name question
  } else {
    yv::test::answerInDialog(textFile());
    yv::test::lookAtDialog(reportVisit);
    yv::test::clickInDialog(yv::text_file::kOkButton);
  }
  // The viewer asks for the kind again until the user gives up; a cancelled
  // "any file" name ends it at once.
  const bool askedAgain = !(v.cancelName && v.item == kAnyFileItem);
  if (askedAgain) yv::test::chooseInDialog(0);
  yv::test::postMenuCommand(kViewCommand);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         ++g_visit;
                         visitNext();
                       });
                     });
}

void viewFiles() {
  g_visit = 0;
  yv::test::runWhenIdle(visitNext);
}

void showInEditor() {
  yv::test::runWhenIdle([] {
    std::string name = yv::fixedField(textFile(), 256);
    int result = -99;
    Show_Text_File(1, name, yv::text_file::kEditorUnasked, result);
    report("editor.result", result);
    yv::test::runWhenIdle(exitProgram);
  });
}

// A VAVODA reached outside the program and work folders: listed, not run,
// and the message says so with its name.
std::string& strayList() {
  static std::string f;
  return f;
}

void viewStrayMacroList() {
  yv::test::runWhenIdle([] {
    yv::test::chooseInDialog(kAnyFileItem);
    yv::test::answerInDialog(strayList());
    yv::test::lookAtDialog([](int row) {
      std::string all;
      for (const auto& c : yv::test::controlsShown(row)) all += c.text + "|";
      report("stray.dialog", all);
    });
    yv::test::clickInDialog(yv::text_file::kOkButton);
    yv::test::chooseInDialog(0);
    yv::test::postMenuCommand(kViewCommand);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] {
                         yv::test::runWhenIdle([] {
                           std::string said;
                           for (const std::string& line : yv::textWindowLines()) said += line + "|";
                           report("stray.said", said);
                           exitProgram();
                         });
                       });
  });
}

class TextFileView : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    textFile() = root() + "/Notes of the house.txt";
    std::ofstream(textFile()) << "Kitchen\n\twest wall\n\n";
    for (const char* name : {"VISUAL", "EDITOR"}) {
      if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
      ::unsetenv(name);
    }
    programs = std::make_unique<helptest::Recording_Programs>(root() + "/bin");
    programs->add(kEditor);
  }
  void TearDown() override {
    programs.reset();
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    ProgramRunBase::TearDown();
  }
  std::unique_ptr<helptest::Recording_Programs> programs;
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(TextFileView, TheChosenFileIsListedAndACancelledNameShowsNothing) {
  EXPECT_EXIT(run({"yorvane"}, viewFiles), ExitedWithCode(0), "");
  const auto r = reported();
  for (const Visit& v : kVisits) {
    SCOPED_TRACE(v.key);
    const std::string key = v.key;
    ASSERT_TRUE(r.count(key + ".started")) << "the run did not reach this visit";
    if (v.cancelName) {
      EXPECT_EQ(r.count(key + ".dialog"), 0u) << r.at(key + ".dialog");
      continue;
    }
    ASSERT_TRUE(r.count(key + ".dialog")) << "no listing was shown";
    const std::string dialog = r.at(key + ".dialog");
    // The title names the file (as the program names it), then the lines
    // and the button.
    const std::string title = dialog.substr(0, dialog.find('|'));
    EXPECT_NE(title.find("NOTES OF THE HOUSE.TXT"), std::string::npos) << title;
    EXPECT_EQ(dialog.substr(title.size()), "|Kitchen|        west wall|OK|");
  }
  EXPECT_TRUE(programs->runs(kEditor).empty());
}

TEST_F(TextFileView, AMacroListOutsideTheTrustedFoldersIsListedNotRun) {
  std::filesystem::create_directories(root() + "/elsewhere");
  strayList() = root() + "/elsewhere/VAVODA.TXT";
  std::ofstream(strayList()) << "WIPE.MEX\n";
  EXPECT_EXIT(run({"yorvane"}, viewStrayMacroList), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("stray.dialog")) << "the macro list was not listed";
  EXPECT_NE(r.at("stray.dialog").find("WIPE.MEX|"), std::string::npos) << r.at("stray.dialog");
  ASSERT_TRUE(r.count("stray.said"));
  const std::string said = r.at("stray.said");
  EXPECT_NE(said.find("Not run as macros, it lies outside the program and work folders:"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("VAVODA.TXT"), std::string::npos) << said;
}

TEST_F(TextFileView, ATextFileForTheEditorGoesToTheDesktopsEditor) {
  EXPECT_EXIT(run({"yorvane"}, showInEditor), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editor.result")) << "the run did not reach its end";
  EXPECT_EQ(r.at("editor.result"), "0");
  const auto runs = programs->waitForRuns(kEditor);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 1u);
  EXPECT_TRUE(std::filesystem::equivalent(runs[0][0], textFile())) << runs[0][0];
}

}  // namespace
