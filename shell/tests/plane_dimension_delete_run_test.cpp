// Surface > Delete and Dimension > Delete in the running program, headless:
// a plane and a dimension of a small drawing are each clicked and the right
// button ends the command; both are gone from the store with their prompts
// shown, and Edit > Undo twice gives them back. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kSurfaceDelete = 413, kDimensionDelete = 516, kEditUndo = 186;
constexpr int kPlanePrompt = 347, kDimensionPrompt = 344;
constexpr int kRightButton = 2;

// Client rectangles: the plane's outline and the dimension's extents.
constexpr int kPlaneBox[4] = {40, 60, 200, 200};
// Starts 60 pixels right of the plane's box, so the middle of one box lies outside the other.
constexpr int kDimensionBox[4] = {260, 60, 320, 200};
int g_plane = 0, g_dimension = 0;

// Client y grows downwards and device y upwards, so y is flipped within the viewport height: with
// h = 400, cy = 60 becomes 339. The viewport's left edge is taken off x first.
void modelOf(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

void buildDrawing() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Index 3 is the box's lower edge on screen, so x0, y0 is the lower left corner in the model and
  // x1, y1 the upper right.
  modelOf(kPlaneBox[0], kPlaneBox[3], x0, y0);
  modelOf(kPlaneBox[2], kPlaneBox[1], x1, y1);
  using yv::test::makePoint;
  const int a = makePoint(x0, y0), b = makePoint(x1, y0), c = makePoint(x1, y1),
            d = makePoint(x0, y1);
  // The first point is repeated at the end to close the outline.
  g_plane = yv::test::makePlane({a, b, c, d, a});
  modelOf(kDimensionBox[0], kDimensionBox[3], x0, y0);
  modelOf(kDimensionBox[2], kDimensionBox[1], x1, y1);
  g_dimension = yv::test::makeDimension(makePoint(x0, y0), makePoint(x1, y1));
  Load_Dimension(g_dimension);
  // The extents go in as high before low for each axis, x then y, with z flat at 0. The change is
  // made in the loaded record and reaches the store only with Put_Dimension.
  Current.dimension.rec.setExtents(yv::dimension::kExtents,
                                   yv::Extents_Block{{x1, x0, y1, y0, 0.0, 0.0}});
  Put_Dimension(g_dimension);
}

// "11": both live; the plane first.
void reportLive(const std::string& when) {
  Load_Plane(g_plane);
  // The two kinds show deletion differently: a plane by the free mark in its style word, a
  // dimension by a zero first point.
  std::string live(1, Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? '1' : '0');
  Load_Dimension(g_dimension);
  live += Current.dimension.rec.w[yv::dimension::kFirstPoint] != 0 ? '1' : '0';
  report(when, live);
}

void reportShown(const std::string& key, int message) {
  const std::string text = yv::messageUsed(message);
  bool shown = false;
  // An empty message text would be found in every line, so it counts as not shown.
  for (const std::string& l : yv::textWindowLines())
    shown = shown || (!text.empty() && l.find(text) != std::string::npos);
  report(key, shown ? "shown" : "not shown");
}

// The box is left, top, right, bottom: the plane is clicked at (120, 130), the dimension at (290,
// 130).
void clickMiddleOf(const int* box, int button = 1) {
  yv::test::clickInDrawingWindow((box[0] + box[2]) / 2, (box[1] + box[3]) / 2, button);
}

class PlaneDimensionDeleteRun : public frametest::ProgramRunBase {};

TEST_F(PlaneDimensionDeleteRun, TheClickedPlaneAndDimensionAreDeletedAndUndoGivesThemBack) {
  // The lambdas run in the death test's child process, so the numbers they put in g_plane and
  // g_dimension never reach the parent; the checks below rest on the report alone.
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      reportLive("built");
                      yv::test::postMenuCommand(kSurfaceDelete);
                      // Each further step waits for idle, so that the posted command has started
                      // before its clicks arrive and has finished before the drawing is reported.
                      yv::test::runWhenIdle([] {
                        clickMiddleOf(kPlaneBox);
                        // This point lies outside both boxes.
                        yv::test::clickInDrawingWindow(400, 300, kRightButton);
                        yv::test::runWhenIdle([] {
                          reportLive("planeDeleted");
                          reportShown("planePrompt", kPlanePrompt);
                          yv::test::postMenuCommand(kDimensionDelete);
                          yv::test::runWhenIdle([] {
                            clickMiddleOf(kDimensionBox);
                            yv::test::clickInDrawingWindow(400, 300, kRightButton);
                            yv::test::runWhenIdle([] {
                              reportLive("bothDeleted");
                              reportShown("dimensionPrompt", kDimensionPrompt);
                              yv::test::postMenuCommand(kEditUndo);
                              yv::test::runWhenIdle([] {
                                reportLive("undoOnce");
                                yv::test::postMenuCommand(kEditUndo);
                                yv::test::runWhenIdle([] {
                                  reportLive("undoTwice");
                                  // The answer is set up before the exit command is posted, so it
                                  // is ready when the leave dialog opens.
                                  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                                  yv::test::postMenuCommand(kExitCommand);
                                });
                              });
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  // This is the last key reported, so a run that stopped early ends here, before at() throws on a
  // missing key.
  ASSERT_TRUE(r.count("undoTwice")) << "the run did not reach the second undo";
  EXPECT_EQ(r.at("built"), "11");
  EXPECT_EQ(r.at("planeDeleted"), "01") << "the clicked plane is gone";
  EXPECT_EQ(r.at("bothDeleted"), "00");
  EXPECT_EQ(r.at("planePrompt"), "shown");
  EXPECT_EQ(r.at("dimensionPrompt"), "shown");
  // The latest deletion comes back first: the dimension is live again while the plane is still
  // gone.
  EXPECT_EQ(r.at("undoOnce"), "01");
  EXPECT_EQ(r.at("undoTwice"), "11");
}

}  // namespace
