// Options > Yorvane Editor > Pickup Symbol Strings in the running program,
// headless, with the installed yve on a bus of the test's own: two texts of
// the drawing are selected with a window as the user selects them; the
// exchange file gets both in reading order and the editor's window takes
// the Read Output post, and only then the texts leave the drawing. Edit >
// Undo brings them back; leaving the program tells the editor to exit, and
// it ends with status 0, its backup holding the two texts. Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/watched_program.h"
#include "console/prompt_form.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/editor_program_run.h"
#include "shell/tests/run_when.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange_files.h"
#include "symbols/symbol_strings.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kPickupSymbolStrings = 583, kEditUndo = 186, kExitCommand = 185;
constexpr int kWindowMethod = 2;
constexpr int kEndMillis = 30000;
constexpr const char* kUpper = "upper text";
constexpr const char* kLower = "lower text";

int g_texts[2];

int liveTexts() {
  int live = 0;
  for (int n : g_texts) {
    Load_Symbol(n);
    live += Current.symbol.rec.w[yv::symbol::kCode] != 0 ? 1 : 0;
  }
  return live;
}

// A text as the text command stores it, at a client point of the first
// viewport.
int textAt(const char* text, int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  Journal_Step(0);
  Text_Buffers.text.set(text);
  int n = 0;
  Add_Symbol_String(n, static_cast<int>(std::string(text).size()), x, y, 0.0);
  return n;
}

// The line texts of the exchange file, read as the program reads it.
std::string exchangeTexts(const std::string& path) {
  Editor_Exchange_Record r;
  Read_Exchange_File(path.c_str(), &r);
  std::string texts = r.valid ? "" : "invalid:";
  for (const auto& line : r.lines) texts += line.text + "|";
  return texts;
}

void reportEditorEnd() {
  const int editor = yv::editorProcess();
  const auto code = editor > 0 ? yv::watchedProgramExit(editor, kEndMillis) : std::nullopt;
  report("editorExit", code ? *code : -1);
}

bool always() { return true; }
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool textsGone() { return Input_State.waitingForLocator == 0 && liveTexts() == 0; }
bool textsBack() { return liveTexts() == 2; }

void pickupRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // The lower text is made first: the reading order puts it second.
         g_texts[0] = textAt(kLower, 60, 200);
         g_texts[1] = textAt(kUpper, 60, 100);
         report("built", liveTexts());
         // The selection method list takes the window; the option list
         // after it is closed (a plain selection).
         yv::test::answerDialogBox(kWindowMethod);
         yv::test::answerDialogBox(kDlgOkId);
         yv::test::postMenuCommand(kPickupSymbolStrings);
       }},
      // The window's corners, a click inside confirms it, and asked whether
      // this is the selection wanted, the user says yes.
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(20, 40);
         yv::test::clickInDrawingWindow(560, 300);
         yv::test::clickInDrawingWindow(300, 150);
         yv::test::clickInDialog(yv::prompt_form::kOk);
       }},
      {textsGone,
       [] {
         const int editor = yv::editorProcess();
         report("editorOnBus", yv::programWindowOnBus(editor, kEditorWindowClass) ? 1 : 0);
         report("exchange", exchangeTexts(yv::editorPaths().exchangeFile));
         report("boxes", static_cast<int>(yv::test::messageBoxTextsShown().size()));
         yv::test::postMenuCommand(kEditUndo);
       }},
      {textsBack,
       [] {
         report("undone", liveTexts());
         std::atexit(reportEditorEnd);
         yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class EditorPickupRun : public frametest::EditorProgramRun {
 protected:
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(EditorPickupRun, PickedUpTextsGoToTheEditorAndUndoBringsThemBack) {
  EXPECT_EXIT(run({"yorvane"}, pickupRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editorExit")) << "the run did not reach its end";
  EXPECT_EQ(r.at("built"), "2");
  EXPECT_EQ(r.at("editorOnBus"), "1");
  EXPECT_EQ(r.at("exchange"), std::string(kUpper) + "|" + kLower + "|");
  EXPECT_EQ(r.at("boxes"), "0");
  EXPECT_EQ(r.at("undone"), "2");
  EXPECT_EQ(r.at("editorExit"), "0") << "the editor was not told to exit, or failed";
  const std::string backup = read(work() + "/yvebak.yve");
  EXPECT_NE(backup.find(kUpper), std::string::npos) << backup;
  EXPECT_NE(backup.find(kLower), std::string::npos) << backup;
}

}  // namespace
