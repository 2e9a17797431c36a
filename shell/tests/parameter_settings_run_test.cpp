// Set > Set Parameters and Options > Define Variables in the running
// program, headless: a variable defined is kept; the zoom factor defined is
// written and is the step of the next View > Zoom > Zoom In (Factor);
// Select Unit takes the unit from its list; Define Reference Points takes
// two clicks and their names; File > Plot takes the print method from its
// list. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "attributes/variable_table.h"
#include "console/prompt_form.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "database/records.h"
#include "display/print_plot_item.h"
#include "display/unit_choice.h"
#include "files/loaded_settings.h"
#include "geometry/drawing_scale.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kZoomFactor = 630, kZoomInFactor = 530, kDefineVariables = 555, kSelectUnit = 621,
              kReferencePoints = 626, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kInchesInTheList = 3, kHpGlInTheList = 3, kPlot = 182;
constexpr int kFirstClick[2] = {100, 120}, kSecondClick[2] = {260, 180};

double g_scaleBefore = 0;

void zoomFactor();
void selectUnit();

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

std::string modelAt(const int* client) {
  double x = 0, y = 0;
  frametest::clientToModel(client[0], client[1], x, y);
  return frametest::hundredths(x) + "," + frametest::hundredths(y);
}

std::string referencePoint(int i) {
  const int r = yv::counts::kRealReferencePoints + 3 * i;
  return frametest::hundredths(Drawing_Counts.real(r)) + "," +
         frametest::hundredths(Drawing_Counts.real(r + 1));
}

// File > Multi Page Print/Plotter Setup > Plot: the method list, HP-GL;
// the plot command's first question (where the output goes) is left with
// Escape, which ends it.
void plotMethod() {
  yv::test::chooseInDialog(kHpGlInTheList);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  yv::test::postMenuCommand(kPlot);
  yv::test::runWhenIdle([] {
    report("plotDialect", Plot_Code_State.dialect);
    report("plotDevice", Plot_Code_State.deviceName);
    report("plotAnswersLeft", yv::test::dialogStepsLeft());
    leave();
  });
}

// Two clicks, each named; then the report and the end of the run.
void referencePoints() {
  report("expectedFirst", modelAt(kFirstClick));
  report("expectedSecond", modelAt(kSecondClick));
  yv::test::postMenuCommand(kReferencePoints);
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog("GATE");
    yv::test::clickInDrawingWindow(kFirstClick[0], kFirstClick[1]);
    frametest::runWhen(
        [] { return Drawing_Counts.w[yv::settings::kReferenceCountWord] == 1; },
        [] {
          yv::test::answerInDialog("POST");
          yv::test::clickInDrawingWindow(kSecondClick[0], kSecondClick[1]);
          frametest::runWhen(
              [] { return Drawing_Counts.w[yv::settings::kReferenceCountWord] == 2; },
              [] {
                report("first", referencePoint(0));
                report("second", referencePoint(1));
                report("pointsAnswersLeft", yv::test::dialogStepsLeft());
                plotMethod();
              });
        });
  });
}

// The unit list (no unit preset by the item), then the variant dialog's OK.
void selectUnit() {
  yv::test::chooseInDialog(kInchesInTheList);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kSelectUnit);
  yv::test::runWhenIdle([] {
    report("unit", Drawing_Scale_Common.unitIndex);
    report("displayVariant", Unit_Choice.displayVariant);
    report("unitAnswersLeft", yv::test::dialogStepsLeft());
    referencePoints();
  });
}

void defineVariable() {
  yv::test::answerInDialog("SPAN");
  yv::test::answerInDialog("3");
  yv::test::answerInDialog("");  // a blank name ends
  yv::test::postMenuCommand(kDefineVariables);
  yv::test::runWhenIdle([] {
    double v = 0;
    report("variable", yv::variableValue("SPAN", v) ? frametest::hundredths(v) : "none");
    report("variableAnswersLeft", yv::test::dialogStepsLeft());
    zoomFactor();
  });
}

// One click zooms in at the point by the factor; the right button ends.
void zoomInByFactor() {
  g_scaleBefore = View_Transform.xScale;
  yv::test::postMenuCommand(kZoomInFactor);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(200, 150);
    yv::test::runWhenIdle([] {
      report("zoomRatio", frametest::hundredths(View_Transform.xScale / g_scaleBefore));
      yv::test::clickInDrawingWindow(200, 150, kRightButton);
      yv::test::runWhenIdle(selectUnit);
    });
  });
}

void zoomFactor() {
  yv::test::answerInDialog("3");
  yv::test::postMenuCommand(kZoomFactor);
  yv::test::runWhenIdle([] {
    double written = 0;
    Get_Misc_Real("InlineZoomFactor", written, 0);
    report("zoomFactorWritten", frametest::hundredths(written));
    zoomInByFactor();
  });
}

// The zoom needs a drawing: one line.
void script() {
  yv::test::runWhenIdle([] {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(40, 60, x1, y1);
    frametest::clientToModel(220, 160, x2, y2);
    yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
    Redraw_Picture();
    defineVariable();
  });
}

class ParameterSettingsRun : public frametest::ProgramRunBase {};

TEST_F(ParameterSettingsRun, VariableZoomFactorUnitAndReferencePointsAreTakenAndUsed) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("zoomFactorWritten")) << "the run did not reach the zoom factor";
  EXPECT_EQ(r.at("variableAnswersLeft"), "0");
  EXPECT_EQ(r.at("variable"), "300");
  EXPECT_EQ(r.at("zoomFactorWritten"), "300");
  ASSERT_TRUE(r.count("zoomRatio")) << "the zoom in by factor did not zoom";
  EXPECT_EQ(r.at("zoomRatio"), "300") << "the zoom step is the factor defined";
  ASSERT_TRUE(r.count("unit")) << "the run did not reach Select Unit";
  EXPECT_EQ(r.at("unit"), "3");
  EXPECT_EQ(r.at("displayVariant"), "0");
  EXPECT_EQ(r.at("unitAnswersLeft"), "0");
  ASSERT_TRUE(r.count("second")) << "the run did not take both reference points";
  EXPECT_EQ(r.at("first"), r.at("expectedFirst"));
  EXPECT_EQ(r.at("second"), r.at("expectedSecond"));
  EXPECT_EQ(r.at("pointsAnswersLeft"), "0");
  ASSERT_TRUE(r.count("plotDialect")) << "the run did not reach the plot";
  EXPECT_EQ(r.at("plotDialect"), "1");
  EXPECT_EQ(r.at("plotDevice"), "HP-GL   ");
  EXPECT_EQ(r.at("plotAnswersLeft"), "0");
}

}  // namespace
