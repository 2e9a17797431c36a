// A document link followed in the running program, headless: a text link
// whose target is a PDF of the work folder, File > Options > Hot Link, a
// click on the link and a right click to leave. The desktop knows a program
// for PDF documents, so the link starts its opener, xdg-open, with the
// document's path as its one argument; a stand-in xdg-open on PATH records
// how it was started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/repeated_test_step.h"
#include "gui/tests/recording_program.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_picks.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kHotLink = 124, kExitCommand = 185;
constexpr int kLeft = 1, kRight = 2;
constexpr frametest::Client_Rect kDocumentLink = {40, 40, 200, 80};

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

int g_step = 0;
bool followAndLeave() {
  if (g_step == 2) {
    if (Hot_Link_State.word != yv::hot_link::kOff) return false;
    report("left", 1);
    yv::test::runWhenIdle(leave);
    return true;
  }
  if (Input_State.waitingForLocator == 0) return false;
  const int x = (kDocumentLink[0] + kDocumentLink[2]) / 2;
  const int y = (kDocumentLink[1] + kDocumentLink[3]) / 2;
  report("word" + std::to_string(g_step), Hot_Link_State.word);
  yv::test::clickInDrawingWindow(x, y, g_step == 0 ? kLeft : kRight);
  ++g_step;
  return false;
}

void followDocumentLink() {
  yv::test::runWhenIdle([] {
    int n = 0;
    frametest::textsOverClientRects(&kDocumentLink, 1, &n);
    const std::string target = "DOCS\\PLAN.PDF";
    Put_NGA(yv::kSymbolClass, n, yv::link_action::kTargetAttribute, target,
            static_cast<int>(target.size()));
    g_step = 0;
    yv::test::postMenuCommand(kHotLink);
    yv::test::runUntilDone(5, followAndLeave);
  });
}

// The desktop's programs for documents: PDF opened by a viewer it names.
void writeDesktop(const std::string& data, const std::string& config) {
  fs::create_directories(data + "/mime");
  fs::create_directories(data + "/applications");
  fs::create_directories(config);
  std::ofstream(data + "/mime/globs2") << "50:application/pdf:*.pdf\n";
  std::ofstream(data + "/applications/viewer.desktop")
      << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n";
  std::ofstream(config + "/mimeapps.list")
      << "[Default Applications]\napplication/pdf=viewer.desktop\n";
}

class DocumentLinkRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    for (const char* v : {"XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "PATH"}) {
      const char* value = std::getenv(v);
      kept_.emplace_back(v, value != nullptr ? value : "");
    }
    writeDesktop(root() + "/desktop", root() + "/config");
    ::setenv("XDG_DATA_DIRS", (root() + "/desktop").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root() + "/config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (root() + "/config").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) ::setenv(name.c_str(), value.c_str(), 1);
    ProgramRunBase::TearDown();
  }

 private:
  std::vector<std::pair<std::string, std::string>> kept_;
};

TEST_F(DocumentLinkRun, ADocumentLinkStartsTheDesktopsOpenerWithThePath) {
  const std::string work = std::string(std::getenv("XDG_DATA_HOME")) + "/yorvane/work";
  fs::create_directories(work + "/DOCS");
  std::ofstream(work + "/DOCS/PLAN.PDF") << "%PDF";
  helptest::Recording_Programs programs(root() + "/bin");
  programs.add("xdg-open");
  EXPECT_EXIT(run({"yorvane"}, followDocumentLink), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("left")) << "the run did not leave hot-link mode";
  EXPECT_EQ(r.at("word0"), "1");
  const auto runs = programs.waitForRuns("xdg-open");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], std::vector<std::string>{fs::weakly_canonical(work + "/DOCS/PLAN.PDF")});
}

}  // namespace
