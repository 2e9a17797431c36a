// Set > Get Setting in the running program, headless: the user clicks a
// dashed line of pen 5 with terminators, and its pen, line-style code and
// terminator codes become those of the entities drawn next. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "database/entity_class.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kGetSetting = 588, kExitCommand = 185;
constexpr int kPen = 5, kStyleCode = 3, kLineType = 2, kTerminators = 0x0213;
// The line's ends as client points; it is clicked at its middle.
constexpr int kLine[4] = {40, 60, 200, 60};

void buildDrawing() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kLine[0], kLine[1], x1, y1);
  frametest::clientToModel(kLine[2], kLine[3], x2, y2);
  const int line = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  int words[2] = {0, 0};
  Join_Halves_2(words[0], kPen | (kStyleCode << yv::style::kCodeShift), kTerminators);
  Pack_Layer_Word(words[1], 1, kLineType, 0);
  Replace_Entity_Attributes(yv::kLineClass, line, words);
}

void reportChosen(const std::string& when) {
  report(when + "Pen", Pen_State.chosenPen);
  report(when + "Code", Pen_State.chosenStyleCode);
  report(when + "Aux", Pen_State.chosenAuxCode);
}

class GetSettingRun : public frametest::ProgramRunBase {};

TEST_F(GetSettingRun, TheClickedLinesPenAndLineEndsBecomeTheChosenOnes) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      reportChosen("before");
                      yv::test::postMenuCommand(kGetSetting);
                      yv::test::runWhenIdle([] {
                        yv::test::clickInDrawingWindow((kLine[0] + kLine[2]) / 2, kLine[1]);
                        yv::test::runWhenIdle([] {
                          reportChosen("after");
                          yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                          yv::test::postMenuCommand(kExitCommand);
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterPen")) << "the run did not reach the click";
  EXPECT_NE(r.at("beforePen"), std::to_string(kPen));
  EXPECT_EQ(r.at("afterPen"), std::to_string(kPen));
  EXPECT_EQ(r.at("afterCode"), std::to_string(kStyleCode));
  EXPECT_EQ(r.at("afterAux"), std::to_string(kTerminators));
}

}  // namespace
