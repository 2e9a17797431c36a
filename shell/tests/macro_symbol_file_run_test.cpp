// Options > Macro Symbols > Create Macro Symbol File in the running
// program, headless: over a rectangle of lines (one corner's x from an
// attribute), a circle and a text, the file's name accepted as offered and
// the file made, the window drawn around the drawing and confirmed, the
// options taken as they are and the base point clicked on a corner:
// MACSYM.MSY in the work folder against its golden file. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCreateMacroSymbolFile = 567, kExitCommand = 185;
constexpr int kWindowMethod = 2;

std::string& workFolder() {
  static std::string folder;
  return folder;
}
std::string macroFile() { return workFolder() + "/MACSYM.MSY"; }

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

// A rectangle whose first corner (the base point) has the x attribute
// "W0", a circle inside it and a text.
void buildDrawing() {
  const int a = pointAt(60, 200);
  const int b = pointAt(260, 200);
  const int c = pointAt(260, 80);
  const int d = pointAt(60, 80);
  const std::string w = "W0";
  Put_NGA(yv::kPointClass, a, 2, w, static_cast<int>(w.size()));
  yv::test::makeLine(a, b);
  yv::test::makeLine(b, c);
  yv::test::makeLine(c, d);
  yv::test::makeLine(d, a);
  const int centre = pointAt(160, 140);
  yv::test::makeCircle(centre, pointAt(190, 140));
  double x = 0, y = 0;
  frametest::clientToModel(80, 100, x, y);
  const int text = yv::test::symbolAt(x, y, 100);
  yv::test::giveSymbolText(text, "MACRO");
  Load_Symbol(text);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.0);
  Put_Symbol(text);
}

bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool fileWrittenAndIdle() {
  return Input_State.waitingForLocator == 0 && !fileText(macroFile()).empty();
}

// The file against its golden file (YV_UPDATE_REFERENCES=1 writes it anew):
// empty when they match, else what was written, lines joined by |.
std::string fileDifference() {
  const std::string written = fileText(macroFile());
  const std::string golden = std::string(YV_TEST_DATA) + "/macro_symbol_file_run.msy";
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(golden, std::ios::binary) << written;
  if (written == fileText(golden)) return "";
  std::string joined = written;
  for (char& ch : joined)
    if (ch == '\n') ch = '|';
  return joined.empty() ? "(empty)" : joined;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void script() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the name as offered
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: make it
    yv::test::answerDialogBox(kWindowMethod);       // the selection method list
    yv::test::answerDialogBox(kDlgOkId);            // the option list: a plain selection
    yv::test::postMenuCommand(kCreateMacroSymbolFile);
    frametest::runWhen(pointerWaits, [] {
      yv::test::clickInDrawingWindow(40, 60);
      yv::test::clickInDrawingWindow(280, 220);
      yv::test::clickInDrawingWindow(150, 170);  // inside: confirms the window
      yv::test::clickInDialog(kDlgOkId);         // the options as they are
      frametest::runWhen(pointerWaits, [] {
        yv::test::clickInDrawingWindow(60, 200);  // the base point
        frametest::runWhen(fileWrittenAndIdle, [] {
          report("file", fileDifference());
          report("dialogStepsLeft", yv::test::dialogStepsLeft());
          leave();
        });
      });
    });
  });
}

class MacroSymbolFileRun : public frametest::ProgramRunBase {};

TEST_F(MacroSymbolFileRun, TheSelectionIsWrittenToMacsymInTheWorkFolder) {
  workFolder() = work();
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("file")) << "the run did not reach the written file";
  EXPECT_EQ(r.at("file"), "");
  EXPECT_EQ(r.at("dialogStepsLeft"), "0");
}

}  // namespace
