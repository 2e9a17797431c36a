// Edit > Move > Move to Current Layer in the running program, headless: the
// selection method list takes the window, the window is drawn around one of
// two lines with the pointer and confirmed, the option list is closed (a
// plain selection); only that line is on the current layer afterwards, and
// the drawing area shows it so. The
// run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kMoveToCurrentLayer = 210, kExitCommand = 185;
constexpr int kWindowMethod = 2;
constexpr int kLayer = 5;

// Client points: the ends of two lines, the first inside the window.
constexpr int kLines[2][4] = {{40, 60, 200, 60}, {260, 40, 260, 200}};
int g_lines[2];

int layerOfLine(int n) {
  Get_Line_Attr(n);
  return Layer_Of_Word(Current.attrLayerWord);
}

void reportLayers(const std::string& when) {
  std::string layers;
  for (int line : g_lines) layers += layerOfLine(line) == kLayer ? 'C' : '-';
  report(when, layers);
}

void script() {
  yv::test::runWhenIdle([] {
    for (int i = 0; i < 2; ++i) {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      frametest::clientToModel(kLines[i][0], kLines[i][1], x1, y1);
      frametest::clientToModel(kLines[i][2], kLines[i][3], x2, y2);
      g_lines[i] = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
    }
    Layer_Table.state[kLayer] = 1;
    Layer_Table.current = kLayer;
    reportLayers("before");
    yv::test::answerDialogBox(kWindowMethod);  // the selection method list
    yv::test::answerDialogBox(kDlgOkId);       // the option list: a plain selection
    yv::test::postMenuCommand(kMoveToCurrentLayer);
    yv::test::runWhenIdle([] {
      // The window's corners, then a click inside it confirms it; asked
      // whether this is the selection wanted, the user says yes.
      yv::test::clickInDrawingWindow(20, 40);
      yv::test::clickInDrawingWindow(220, 80);
      yv::test::clickInDrawingWindow(120, 60);
      yv::test::clickInDialog(yv::prompt_form::kOk);
      yv::test::runWhenIdle([] {
        reportLayers("after");
        report("picture", yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) +
                                                            "/move_to_current_layer.png"));
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

class MoveToLayerRun : public frametest::ProgramRunBase {};

TEST_F(MoveToLayerRun, TheLineInsideTheDrawnWindowMovesToTheCurrentLayer) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not reach the end";
  EXPECT_EQ(r.at("before"), "--");
  EXPECT_EQ(r.at("after"), "C-");
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
