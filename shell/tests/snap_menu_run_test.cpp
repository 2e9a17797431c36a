// The snap menu in the running program, headless: View > Pan waits for its
// first point, a typed key the point input does not take itself ("#")
// opens the snap menu (Space asks for typed coordinates), the dialog script
// types a new inline zoom factor and chooses the end-point snap, and two
// clicks pan the view. A second run types the end-point snap's own key
// instead, which chooses the mode without the menu. The pen state's snap
// words, the settings written to the main INI file, the view and its picture
// go to the report; the runs end the process, so they run in death tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "database/point_operations.h"
#include "gui/idle_test_step.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kPan = 535;
constexpr int kEndPointItem = 8, kZoomFactorField = 31;

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

int g_end[2];                                 // client point of the line's end
double g_origin[2];                           // the view origin before the pan
double g_lineEndX = 0, g_clickX[2] = {0, 0};  // world x of the line's end and the clicks

void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  const double x1 = w.worldXMin + 0.25 * (w.worldXMax - w.worldXMin);
  const double y1 = w.worldYMin + 0.5 * (w.worldYMax - w.worldYMin);
  const double x2 = w.worldXMin + 0.75 * (w.worldXMax - w.worldXMin);
  Set_Current_Attributes(0, 2, 0, 0);
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x1, y1, 0.0, x2, y1, 0.0, line, status);
  int dx = 0, dy = 0;
  World_To_Device(x1, y1, dx, dy);
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  g_end[0] = vx + dx + 3;  // a little off the end: the snap finds it
  g_end[1] = vy + vh - 1 - dy;
  g_lineEndX = x1;
}

// World x of a client point of the drawing area.
double worldXOf(int cx, int cy) {
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  double x = 0, y = 0;
  Device_To_World(cx - vx, vh - 1 - cy, x, y);
  return x;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class SnapMenuRun : public frametest::ProgramRunBase {};

TEST_F(SnapMenuRun, ATypedKeyOpensTheMenuWhoseEndPointSnapTakesTheClick) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      g_origin[0] = View_Transform.xOrigin;
                      g_origin[1] = View_Transform.yOrigin;
                      yv::test::postMenuCommand(kPan);
                      yv::test::runWhenIdle([] {
                        yv::test::typeInDialog(kZoomFactorField, "2");
                        yv::test::clickInDialog(kEndPointItem);
                        yv::test::typeInDrawingWindow("#");
                        yv::test::runWhenIdle([] {
                          report("snapMode", Pen_State.snapMode);
                          report("defaultSnapMode", Pen_State.defaultSnapMode);
                          yv::test::clickInDrawingWindow(g_end[0], g_end[1]);
                          yv::test::clickInDrawingWindow(g_end[0] + 40, g_end[1]);
                          yv::test::runWhenIdle([] {
                            double factor = 0;
                            Get_Misc_Real("InlineZoomFactor", factor, 0.0);
                            report("iniZoomFactor", number(factor));
                            report("zoomFactor", number(Misc_Options.InlineZoomFactor));
                            report("lastX", number(Last_Point_Common.x));
                            report("panned", View_Transform.xOrigin != g_origin[0] ? 1 : 0);
                            leave();
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("panned")) << "the run did not reach the pan";
  EXPECT_EQ(r.at("iniZoomFactor"), "2.0000");
  EXPECT_EQ(r.at("zoomFactor"), "2.0000");
  EXPECT_EQ(r.at("snapMode"), "5") << "the end-point snap is the current mode";
  EXPECT_EQ(r.at("defaultSnapMode"), "0") << "the mode was not kept as the default";
  EXPECT_EQ(r.at("panned"), "1");
}

}  // namespace

namespace {

// The end-point snap's own key ("E", the third character of its menu item,
// compared as one byte) typed while View > Pan waits for its first point
// chooses the mode at once, with no menu. The pan reads its two points as
// given (its point reader takes no snaps): the view moves by the distance
// between the clicks, not from the line's end, and the chosen mode waits for
// the next point that snaps.
TEST_F(SnapMenuRun, TheEndPointKeyTypedDuringThePanChoosesTheModeWithoutTheMenu) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      g_origin[0] = View_Transform.xOrigin;
                      g_origin[1] = View_Transform.yOrigin;
                      g_clickX[0] = worldXOf(g_end[0], g_end[1]);
                      g_clickX[1] = worldXOf(g_end[0] + 40, g_end[1]);
                      yv::test::postMenuCommand(kPan);
                      yv::test::runWhenIdle([] {
                        yv::test::typeInDrawingWindow("E");
                        yv::test::runWhenIdle([] {
                          report("snapMode", Pen_State.snapMode);
                          yv::test::clickInDrawingWindow(g_end[0], g_end[1]);
                          yv::test::clickInDrawingWindow(g_end[0] + 40, g_end[1]);
                          yv::test::runWhenIdle([] {
                            const double moved = View_Transform.xOrigin - g_origin[0];
                            report("moved", number(std::fabs(moved)));
                            report("fromEnd", number(std::fabs(g_clickX[1] - g_lineEndX)));
                            report("fromClick", number(std::fabs(g_clickX[1] - g_clickX[0])));
                            report("movedY", number(View_Transform.yOrigin - g_origin[1]));
                            report("snapAfter", Pen_State.snapMode);
                            report("picture", yv::test::drawingWindowDifference(
                                                  std::string(YV_TEST_DATA) + "/pan_snap_key.png"));
                            leave();
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach the pan";
  EXPECT_EQ(r.at("snapMode"), "5") << "the typed key chose the end-point snap";
  EXPECT_NE(r.at("fromEnd"), r.at("fromClick")) << "the two starts are told apart";
  EXPECT_EQ(r.at("moved"), r.at("fromClick")) << "the pan moved by the clicks";
  EXPECT_EQ(r.at("movedY"), "0.0000");
  EXPECT_EQ(r.at("snapAfter"), "5") << "the mode waits for a point that snaps";
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
