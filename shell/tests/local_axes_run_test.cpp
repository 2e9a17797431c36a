// The local axes and the drawing-mode keys in the running program,
// headless: ":" and ";" typed between commands switch the 2D/3D drawing
// mode; Set > Axes > Local Axes (by 3 Pts) by three clicks shows the axes
// icon at the new origin (golden picture), Store Local Axes and Retrieve
// Local Axes bring them back after the world axes; Set > Axes > Permanent
// moves the whole drawing to a clicked origin and Edit > Undo puts it back.
// The run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "display/stored_views.h"
#include "geometry/view_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAxesByPoints = 598, kRetrieveAxes = 600, kStoreAxes = 601, kPermanent = 603,
              kUndo = 186, kExitCommand = 185;
constexpr int kWorldAxesPosition = 2, kFirstSlotPosition = 3;
constexpr int kOriginX = 60, kOriginY = 300;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

int g_point = 0;  // a point of the drawing that the permanent axes move
double g_before[2] = {0, 0}, g_origin[2] = {0, 0};

std::string pointText(int n) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  return rounded(x) + "," + rounded(y);
}

std::string clickedAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return rounded(x) + "," + rounded(y);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Set > Axes > Permanent at the clicked origin with no turn, the offset
// point kept; then Edit > Undo.
void permanent() {
  report("pointBefore", pointText(g_point));
  double z = 0;
  Get_Point_Xyz(g_point, g_before[0], g_before[1], z);
  frametest::clientToModel(kOriginX, kOriginY, g_origin[0], g_origin[1]);
  yv::test::clickInDialog(kDlgOkId);              // the angles: none
  yv::test::clickInDialog(yv::prompt_form::kNo);  // the offset point stays
  yv::test::postMenuCommand(kPermanent);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kOriginX, kOriginY);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] {
                         yv::test::runWhenIdle([] {
                           double x = 0, y = 0, z = 0;
                           Get_Point_Xyz(g_point, x, y, z);
                           // Moved by minus the clicked origin (to a pixel).
                           const double dx = x - (g_before[0] - g_origin[0]),
                                        dy = y - (g_before[1] - g_origin[1]);
                           report("moveOff", std::hypot(dx, dy) < 1.0 ? "no" : "yes");
                           report("pointMoved", pointText(g_point));
                           report("permanentAnswersLeft", yv::test::dialogStepsLeft());
                           yv::test::postMenuCommand(kUndo);
                           yv::test::runWhenIdle([] {
                             report("pointUndone", pointText(g_point));
                             leave();
                           });
                         });
                       });
  });
}

// Store Local Axes into the first slot, Retrieve the world axes, then the
// stored ones.
void storeAndRetrieve() {
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("TOP");
  yv::test::postMenuCommand(kStoreAxes);
  yv::test::runWhenIdle([] {
    report("storedName", std::string(yv::trimmedRight(Stored_Axes_Names.names[1].view())));
    yv::test::chooseInDialog(kWorldAxesPosition);
    yv::test::postMenuCommand(kRetrieveAxes);
    yv::test::runWhenIdle([] {
      report("onAfterWorld", Local_Axes_State.on);
      yv::test::chooseInDialog(kFirstSlotPosition);
      yv::test::postMenuCommand(kRetrieveAxes);
      yv::test::runWhenIdle([] {
        report("onAfterStored", Local_Axes_State.on);
        const double* m = Local_Axes_State.localToWorld;
        report("storedBack", rounded(m[3]) + "," + rounded(m[7]));
        report("axesAnswersLeft", yv::test::dialogStepsLeft());
        yv::test::chooseInDialog(kWorldAxesPosition);
        yv::test::postMenuCommand(kRetrieveAxes);
        yv::test::runWhenIdle(permanent);
      });
    });
  });
}

// Local Axes (by 3 Pts): the origin, a point on the x axis, one in the XY
// plane above it.
void axesByClicks() {
  yv::test::postMenuCommand(kAxesByPoints);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kOriginX, kOriginY);
    yv::test::clickInDrawingWindow(200, kOriginY);
    yv::test::clickInDrawingWindow(kOriginX, 200);
    frametest::runWhen([] { return Local_Axes_State.on != 0; },
                       [] {
                         yv::test::runWhenIdle([] {
                           const double* m = Local_Axes_State.localToWorld;
                           report("origin", rounded(m[3]) + "," + rounded(m[7]));
                           report("clickedOrigin", clickedAt(kOriginX, kOriginY));
                           report("iconPicture", yv::test::drawingWindowDifference(
                                                     reference("local_axes_icon.png")));
                           storeAndRetrieve();
                         });
                       });
  });
}

// ":" then ";" typed with no command running, as the display sends them to
// the window that has the keyboard focus.
void drawingModeKeys() {
  yv::test::pressKeyForFocus(0, ':', true);
  frametest::runWhen([] { return Session_Flags.drawingMode == 2; },
                     [] {
                       report("modeAfterColon", Session_Flags.drawingMode);
                       yv::test::pressKeyForFocus(0, ';', false);
                       frametest::runWhen([] { return Session_Flags.drawingMode == 3; },
                                          [] {
                                            report("modeAfterSemicolon", Session_Flags.drawingMode);
                                            yv::test::runWhenIdle(axesByClicks);
                                          });
                     });
}

void script() {
  yv::test::runWhenIdle([] {
    double x = 0, y = 0;
    frametest::clientToModel(120, 250, x, y);
    g_point = yv::test::makePoint(x, y);
    frametest::clientToModel(220, 150, x, y);
    yv::test::makeLine(g_point, yv::test::makePoint(x, y));
    Redraw_Picture();
    drawingModeKeys();
  });
}

class LocalAxesRun : public frametest::ProgramRunBase {};

TEST_F(LocalAxesRun, ModeKeysAxesByClicksStoreRetrieveAndPermanentWithUndo) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("modeAfterSemicolon")) << "the run did not reach the mode keys";
  EXPECT_EQ(r.at("modeAfterColon"), "2");
  EXPECT_EQ(r.at("modeAfterSemicolon"), "3");
  ASSERT_TRUE(r.count("iconPicture")) << "the run did not reach the local axes";
  EXPECT_EQ(r.at("origin"), r.at("clickedOrigin"));
  EXPECT_EQ(r.at("iconPicture"), "") << "the drawing window differs from local_axes_icon.png";
  ASSERT_TRUE(r.count("storedBack")) << "the run did not reach the stored axes";
  EXPECT_EQ(r.at("storedName"), "TOP");
  EXPECT_EQ(r.at("onAfterWorld"), "0");
  EXPECT_EQ(r.at("onAfterStored"), "1");
  EXPECT_EQ(r.at("storedBack"), r.at("origin"));
  EXPECT_EQ(r.at("axesAnswersLeft"), "0");
  ASSERT_TRUE(r.count("pointUndone")) << "the run did not reach the permanent axes";
  EXPECT_EQ(r.at("moveOff"), "no") << "the drawing moved by minus the origin";
  EXPECT_NE(r.at("pointMoved"), r.at("pointBefore"));
  EXPECT_EQ(r.at("permanentAnswersLeft"), "0");
  EXPECT_EQ(r.at("pointUndone"), r.at("pointBefore")) << "undo puts the drawing back";
}

}  // namespace
