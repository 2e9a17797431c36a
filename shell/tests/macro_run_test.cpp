// Macros in the running program, headless. Options > Macro Command
// Sequences > Start records a zoom to fit, a stored view and a pan with the
// end-point snap key typed; Stop leaves MACROCOM.MEX in the work folder,
// line by line as recorded. With the view and the stored views reset,
// Execute asks for the macro file and plays it through the command loop:
// the view, the stored view and the picture come out as recorded. A
// start-up FKEY_ASS.YVA assigning the macro to F5 plays it on F5 between
// commands. The runs end the process, so they run in death tests; what they
// saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "database/tests/entity_makers.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "shell/tests/program_run.h"
#include "shell/tests/view_words.h"

namespace {

using frametest::report;
using frametest::viewWords;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kStartRecorder = 561, kStopRecorder = 562, kExecuteMacro = 563;
constexpr int kZoomToFit = 534, kPan = 535, kStoreView = 543;
constexpr int kPanFrom[2] = {300, 200}, kPanTo[2] = {360, 230};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool sameView(const std::string& a, const std::string& b) {
  double va[4] = {}, vb[4] = {};
  if (std::sscanf(a.c_str(), "%lf %lf %lf %lf", &va[0], &va[1], &va[2], &va[3]) != 4 ||
      std::sscanf(b.c_str(), "%lf %lf %lf %lf", &vb[0], &vb[1], &vb[2], &vb[3]) != 4)
    return false;
  for (int i = 0; i < 4; ++i)
    if (std::fabs(va[i] - vb[i]) > 1e-3 * (1 + std::fabs(vb[i]))) return false;
  return true;
}

std::string storedName() { return yv::usedText(Stored_View_Table.slots[1].name.view()); }

// A cross of two lines near the window's lower left, so that Zoom to Fit
// changes the view.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  const double x = w.worldXMin + (w.worldXMax - w.worldXMin) / 5;
  const double y = w.worldYMin + (w.worldYMax - w.worldYMin) / 5;
  const double d = (w.worldXMax - w.worldXMin) / 10;
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x - d, y, 0.0, x + d, y, 0.0, line, status);
  Add_Line_By_Coordinates(x, y - d, 0.0, x, y + d, 0.0, line, status);
}

// A file of the work folder, its line feeds shown as "|" (a report value
// is one line).
std::string workFile(const std::string& name) {
  std::ifstream in(std::string(std::getenv("XDG_DATA_HOME")) + "/yorvane/work/" + name,
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  for (char& c : text)
    if (c == '\n') c = '|';
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The work a macro records: Zoom to Fit, View > Store View as "NORTH" in the
// first place, View > Pan from one point to the other with the end-point
// snap's key typed first. `then` runs once it is done.
void doTheWork(void (*then)()) {
  static void (*next)() = nullptr;
  next = then;
  yv::test::postMenuCommand(kZoomToFit);
  yv::test::runWhenIdle([] {
    yv::test::chooseInDialog(1);
    yv::test::answerInDialog("NORTH");
    yv::test::postMenuCommand(kStoreView);
    yv::test::runWhenIdle([] {
      yv::test::postMenuCommand(kPan);
      yv::test::runWhenIdle([] {
        yv::test::typeInDrawingWindow("E");
        yv::test::clickInDrawingWindow(kPanFrom[0], kPanFrom[1]);
        yv::test::clickInDrawingWindow(kPanTo[0], kPanTo[1]);
        yv::test::runWhenIdle(next);
      });
    });
  });
}

// Back to where the work started: another view, no stored view.
void resetTheView() {
  Stored_View_Table.slots[1] = Stored_View_Slot{};
  yv::test::postMenuCommand(kZoomToFit);
}

void recordThenExecute() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("startChosen", yv::test::chooseMainMenuItem(kStartRecorder) ? 1 : 0);
    yv::test::runWhenIdle([] {
      doTheWork([] {
        report("recorded", viewWords());
        report("recordedName", storedName());
        report("stopChosen", yv::test::chooseMainMenuItem(kStopRecorder) ? 1 : 0);
        yv::test::runWhenIdle([] {
          report("macro", workFile("MACROCOM.MEX"));
          resetTheView();
          yv::test::runWhenIdle([] {
            report("reset", viewWords());
            report("resetName", storedName());
            yv::test::answerInDialog("MACROCOM.MEX");
            yv::test::postMenuCommand(kExecuteMacro);
            yv::test::runWhenIdle([] {
              report("played", viewWords());
              report("playedName", storedName());
              report("playing", yv::macroWord(yv::kMacroPlaying));
              report("picture", yv::test::drawingWindowDifference(reference("macro_played.png")));
              report("answersLeft", yv::test::dialogStepsLeft());
              leave();
            });
          });
        });
      });
    });
  });
}

class MacroRun : public frametest::ProgramRunBase {
 protected:
  void writeWork(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(work());
    std::ofstream(work() + "/" + name, std::ios::binary) << text;
  }
};

TEST_F(MacroRun, RecordedWorkPlaysBackThroughExecute) {
  EXPECT_EXIT(run({"yorvane"}, recordThenExecute), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("played")) << "the run did not reach the replay";
  EXPECT_EQ(r.at("startChosen"), "1");
  EXPECT_EQ(r.at("stopChosen"), "1");
  EXPECT_EQ(r.at("recordedName"), "NORTH");
  EXPECT_FALSE(sameView(r.at("reset"), r.at("recorded")));
  EXPECT_EQ(r.at("resetName").find("NORTH"), std::string::npos);
  // The macro file keeps 7 significant digits of a point: the view comes
  // back within them.
  EXPECT_TRUE(sameView(r.at("played"), r.at("recorded")))
      << r.at("played") << " against " << r.at("recorded");
  EXPECT_EQ(r.at("playedName"), "NORTH");
  EXPECT_EQ(r.at("playing"), "0");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("answersLeft"), "0");
  // The menu paths with their labels, the list choice, the typed name, the
  // snap key and the two points of the pan, and the three end records.
  const std::string macro = r.at("macro");
  const char* expected[] = {
      "10 100   0  1View                          |",
      "10  20   0  1Zoom to Fit                   |",
      "10 100   0  1View                          |",
      "10 110   0  1Store View                    |",
      "10   1   1  1|",
      "NORTH|",
      "10 100   0  1View                          |",
      "10  30   0  1Pan                           |",
      "70      69.00000          0.000000          0.000000      1|",
      "00  99  99  1MEXEND                        |",
      "00  99  98  1MEXEND                        |",
      "00  99  98  1MEXEND                        |",
  };
  std::size_t at = 0;
  for (const char* line : expected) {
    const std::size_t found = macro.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << " in " << macro;
    if (found != std::string::npos) at = found + std::string(line).size();
  }
}

// The macro of F5 (FKEY_ASS.YVA at start-up): View > Zoom to Fit, as a
// recording holds it.
constexpr const char* kZoomMacro =
    "10 100   0  1View\n"
    "10  20   0  1Zoom to Fit\n"
    "00  99  99  1MEXEND\n"
    "00  99  98  1MEXEND\n";

void functionKeyThenMenu() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("before", viewWords());
    yv::test::pressFunctionKeyForFocus(5);
    yv::test::runWhenIdle([] {
      report("afterKey", viewWords());
      report("playing", yv::macroWord(yv::kMacroPlaying));
      yv::test::postMenuCommand(kZoomToFit);
      yv::test::runWhenIdle([] {
        report("afterMenu", viewWords());
        leave();
      });
    });
  });
}

TEST_F(MacroRun, AFunctionKeyPlaysItsMacroBetweenCommands) {
  writeWork("ZOOMFIT.MEX", kZoomMacro);
  writeWork("FKEY_ASS.YVA", "F5   :- \nZOOMFIT\n");
  EXPECT_EXIT(run({"yorvane"}, functionKeyThenMenu), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterMenu")) << "the run did not reach the menu command";
  EXPECT_FALSE(sameView(r.at("afterKey"), r.at("before"))) << "F5 zoomed";
  EXPECT_EQ(r.at("afterKey"), r.at("afterMenu")) << "as Zoom to Fit does";
  EXPECT_EQ(r.at("playing"), "0");
}

}  // namespace
