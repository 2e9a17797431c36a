// Symbol > Delete in the running program, headless: two texts of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/tests/symbol_makers.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kSymbolDelete = 457, kEditUndo = 186;
constexpr int kStep = 300;
constexpr int kRightButton = 2;

// Client rectangles of three texts' extents; the first two are clicked at
// their middles.
constexpr int kTexts[3][4] = {{40, 40, 200, 80}, {240, 40, 300, 200}, {60, 220, 200, 260}};
int g_texts[3];

void modelOf(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

void buildDrawing() {
  for (int i = 0; i < 3; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    modelOf(kTexts[i][0], kTexts[i][3], x1, y1);
    modelOf(kTexts[i][2], kTexts[i][1], x2, y2);
    g_texts[i] = yv::test::symbolOver(x1, y1, x2, y2);
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int text : g_texts) live += yv::test::symbolCode(text) > 0 ? '1' : '0';
  report(when, live);
}

void clickMiddleOf(int i) {
  yv::test::clickInDrawingWindow((kTexts[i][0] + kTexts[i][2]) / 2,
                                 (kTexts[i][1] + kTexts[i][3]) / 2);
}

class SymbolDeleteRun : public frametest::ProgramRunBase {};

TEST_F(SymbolDeleteRun, TwoClickedTextsAreDeletedAndUndoGivesThemBack) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runLater(kStep, [] {
                      buildDrawing();
                      reportLive("built");
                      yv::test::postMenuCommand(kSymbolDelete);
                      yv::test::runLater(kStep, [] {
                        clickMiddleOf(0);
                        clickMiddleOf(1);
                        yv::test::clickInDrawingWindow(150, 150, kRightButton);
                        yv::test::runLater(kStep, [] {
                          reportLive("deleted");
                          yv::test::postMenuCommand(kEditUndo);
                          yv::test::runLater(kStep, [] {
                            reportLive("undoOnce");
                            yv::test::postMenuCommand(kEditUndo);
                            yv::test::runLater(kStep, [] {
                              reportLive("undoTwice");
                              yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                              yv::test::postMenuCommand(kExitCommand);
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undoTwice")) << "the run did not reach the second undo";
  EXPECT_EQ(r.at("built"), "111");
  EXPECT_EQ(r.at("deleted"), "001") << "both clicked texts are gone";
  EXPECT_EQ(r.at("undoOnce"), "011");
  EXPECT_EQ(r.at("undoTwice"), "111");
}

}  // namespace
