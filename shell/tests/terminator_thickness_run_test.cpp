// Set > Terminator Line Thickness in the running program, headless: the
// circle terminator is picked from the list of shapes and given a thick
// line; the program is left, TERMIN.YVA in the work folder holds it, and at
// the next start the circles at the ends of a line are drawn with it (the
// picture compared with its reference, YV_UPDATE_REFERENCES=1 writes it
// anew). The runs end the process, so they run in death tests; what they
// saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/device_output.h"
#include "graphics/pen_state.h"
#include "graphics/terminator_thickness.h"
#include "graphics/terminators.h"
#include "graphics/tests/panel_clicks.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_window.h"
#include "gui/menu_test_input.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kTerminatorThickness = 644;
constexpr int kCircle = 5, kThickness = 6;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

pl::Window drawingWindow() { return yv::toWindow(gxDrawingWindowHandle()); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The circle picked, its thickness typed, then the list of shapes left.
void setCircleThickness() {
  static const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  yv::test::runWhenIdle([] {
    cells.script({{kCircle}, {0}});
    yv::test::answerInDialog(std::to_string(kThickness));
    report("chosen", yv::test::chooseMainMenuItem(kTerminatorThickness) ? 1 : 0);
    yv::test::runWhenIdle([] {
      report("thickness", Terminator_Thickness.shape[kCircle - 1]);
      report("clicksLeft", yv::test::Panel_Cell_Clicks::left());
      report("answersLeft", yv::test::dialogStepsLeft());
      leave();
    });
  });
}

// A line across the drawing area with large circles at both ends.
void drawTerminatedLine() {
  yv::test::runWhenIdle([] {
    report("thicknessAtStart", Terminator_Thickness.shape[kCircle - 1]);
    const View_Window_Record& w = View_Window_State;
    const double width = w.worldXMax - w.worldXMin, height = w.worldYMax - w.worldYMin;
    const double y = w.worldYMin + height / 2;
    constexpr int kLargest = 8;
    const int end = kCircle + 16 * (kLargest - 1);
    Pen_State.auxCode = end | (end << 8);
    Draw_Line_With_Terminators(w.worldXMin + width / 4, y, 0.0, w.worldXMax - width / 4, y, 0.0);
    flushg();
    report("picture", yv::test::drawingWindowDifference(reference("terminator_thickness.png")));
    leave();
  });
}

class TerminatorThicknessRun : public frametest::ProgramRunBase {};

TEST_F(TerminatorThicknessRun, TheThicknessSetIsWrittenAndDrawnAtTheNextStart) {
  EXPECT_EXIT(run({"yorvane"}, setCircleThickness), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_TRUE(r.count("thickness")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("thickness"), std::to_string(kThickness));
  EXPECT_EQ(r.at("clicksLeft"), "0");
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(read(work() + "/TERMIN.YVA"),
            " 0\n 0\n 0\n 0\n 6\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n 0\n");

  std::filesystem::remove(frametest::reportFile());
  EXPECT_EXIT(run({"yorvane"}, drawTerminatedLine), ExitedWithCode(0), "");
  r = reported();
  ASSERT_TRUE(r.count("picture")) << "the second run did not draw";
  EXPECT_EQ(r.at("thicknessAtStart"), std::to_string(kThickness)) << "read from TERMIN.YVA";
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
