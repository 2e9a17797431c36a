// Set > Layer > Turn Off Layer by Selecting Entity in the running program,
// headless: a click on a line of one layer switches that layer off, a click
// on nothing ends the command; the other layer stays on. Then Set > Layer >
// All Layers (+Pens) On switches the layer and a hidden pen on again. The
// run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "files/pen_colours.h"
#include "graphics/attribute_words.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kTurnOffBySelecting = 593, kAllLayersAndPensOn = 592, kExitCommand = 185;
constexpr int kHiddenPen = 5;
constexpr int kRightButton = 2;
constexpr int kLines[2][4] = {{40, 60, 200, 60}, {40, 160, 200, 160}};
int g_layers[2];

void reportStates(const std::string& when) {
  std::string s;
  for (int n : g_layers) s += (Layer_Table.state[n] & yv::layer::kOnBit) != 0 ? '1' : '0';
  report(when, s);
  report(when + "Pen", Pen_Tables.penOff[kHiddenPen + 1] == 0 ? "shown" : "hidden");
}

void script() {
  yv::test::runWhenIdle([] {
    for (int i = 0; i < 2; ++i) {
      std::string name = yv::fixedField(i == 0 ? "WALLS" : "DOORS", 32);
      Find_Or_Add_Layer(name, 1);
      g_layers[i] = Layer_Table.inHand;
      Set_Layer_State_Word(g_layers[i], yv::layer::kOnBit);
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      frametest::clientToModel(kLines[i][0], kLines[i][1], x1, y1);
      frametest::clientToModel(kLines[i][2], kLines[i][3], x2, y2);
      const int line = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
      const int style = Get_Line_Attr(line);
      Set_Layer_Field(Current.attrLayerWord, g_layers[i]);
      Set_Line_Attr(line, style);
    }
    Set_Pen_Display(kHiddenPen, 0);
    reportStates("before");
    yv::test::postMenuCommand(kTurnOffBySelecting);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(120, 60);
      yv::test::runWhenIdle([] {
        reportStates("picked");
        yv::test::clickInDrawingWindow(300, 230, kRightButton);
        yv::test::runWhenIdle([] {
          reportStates("after");
          yv::test::postMenuCommand(kAllLayersAndPensOn);
          yv::test::runWhenIdle([] {
            reportStates("allOn");
            yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
            yv::test::postMenuCommand(kExitCommand);
          });
        });
      });
    });
  });
}

class LayerOffRun : public frametest::ProgramRunBase {};

TEST_F(LayerOffRun, ClickingALineSwitchesItsLayerOffAndAllLayersOnBringsItBack) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not reach the click on nothing";
  EXPECT_EQ(r.at("before"), "11");
  EXPECT_EQ(r.at("picked"), "01");
  EXPECT_EQ(r.at("after"), "01");
  EXPECT_EQ(r.at("afterPen"), "hidden");
  // Set > Layer > All Layers (+Pens) On.
  ASSERT_TRUE(r.count("allOn")) << "the run did not reach the end";
  EXPECT_EQ(r.at("allOn"), "11");
  EXPECT_EQ(r.at("allOnPen"), "shown");
}

}  // namespace
