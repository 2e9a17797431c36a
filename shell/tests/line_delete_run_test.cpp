// Line > Delete in the running program, headless: two lines of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kLineDelete = 300, kEditUndo = 186;
constexpr int kStep = 300;
constexpr int kRightButton = 2;

// Client points: the ends of three lines; the first two are clicked at
// their middles.
constexpr int kLines[3][4] = {{40, 60, 200, 60}, {260, 40, 260, 200}, {60, 220, 200, 220}};
int g_lines[3];

void modelOf(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

void buildDrawing() {
  for (int i = 0; i < 3; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    modelOf(kLines[i][0], kLines[i][1], x1, y1);
    modelOf(kLines[i][2], kLines[i][3], x2, y2);
    g_lines[i] = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int line : g_lines) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    live += p1 > 0 ? '1' : '0';
  }
  report(when, live);
}

void clickMiddleOf(int i) {
  yv::test::clickInDrawingWindow((kLines[i][0] + kLines[i][2]) / 2,
                                 (kLines[i][1] + kLines[i][3]) / 2);
}

class LineDeleteRun : public frametest::ProgramRunBase {};

TEST_F(LineDeleteRun, TwoClickedLinesAreDeletedAndUndoGivesThemBack) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runLater(kStep, [] {
                      buildDrawing();
                      reportLive("built");
                      yv::test::postMenuCommand(kLineDelete);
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
  EXPECT_EQ(r.at("deleted"), "001") << "both clicked lines are gone";
  EXPECT_EQ(r.at("undoOnce"), "011");
  EXPECT_EQ(r.at("undoTwice"), "111");
}

}  // namespace
