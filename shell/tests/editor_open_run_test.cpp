// Options > Yorvane Editor > Open Editor in the running program, headless:
// the installed yve is started on the work folder's start file and its
// window comes onto the user's message bus; leaving the program tells the
// editor to exit, and it ends by itself with status 0 after saving its
// backup. Each run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/watched_program.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/editor_program_run.h"
#include "symbols/editor_bridge.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kOpenEditor = 579;
constexpr int kEndMillis = 30000;

// How the editor ended, told as the run's process ends (after the
// close-down, which does not wait for the editor).
void reportEditorEnd() {
  const int editor = yv::editorProcess();
  const auto code = editor > 0 ? yv::watchedProgramExit(editor, kEndMillis) : std::nullopt;
  report("editorExit", code ? *code : -1);
}

void openEditorThenExit() {
  yv::test::runWhenIdle([] {
    yv::test::postMenuCommand(kOpenEditor);
    yv::test::runWhenIdle([] {
      const int editor = yv::editorProcess();
      report("editorStarted", editor > 0 ? 1 : 0);
      report("editorOnBus", yv::programWindowOnBus(editor, kEditorWindowClass) ? 1 : 0);
      report("boxes", static_cast<int>(yv::test::messageBoxTextsShown().size()));
      std::atexit(reportEditorEnd);
      yv::test::postMenuCommand(kExitCommand);
    });
  });
}

class EditorOpenRun : public frametest::EditorProgramRun {};

TEST_F(EditorOpenRun, OpenEditorStartsTheEditorAndLeavingTheProgramEndsIt) {
  EXPECT_EXIT(run({"yorvane"}, openEditorThenExit), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editorExit")) << "the run did not reach its end";
  EXPECT_EQ(r.at("editorStarted"), "1");
  EXPECT_EQ(r.at("editorOnBus"), "1") << "the editor's window did not come onto the bus";
  EXPECT_EQ(r.at("boxes"), "0");
  EXPECT_EQ(r.at("editorExit"), "0") << "the editor was not told to exit, or failed";
  EXPECT_TRUE(fs::exists(work() + "/yvein.yei"));
  EXPECT_TRUE(fs::exists(work() + "/yvebak.yve")) << "the editor did not save its backup";
}

}  // namespace
