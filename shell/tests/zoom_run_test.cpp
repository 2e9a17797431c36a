// Zoom and the wheel in the running program, headless: a small drawing,
// View > Zoom > Zoom In (Box) by two clicks in the drawing window, a wheel
// notch over it, a pan by dragging with the left button, then Alt+Y (View >
// Zoom > Revert to Last View). The view words after each and the pictures
// of the drawing area go to the report; the run ends the process, so it
// runs in a death test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/point_operations.h"
#include "graphics/pen_attributes.h"
#include "graphics/redraw_timing.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/engine_start.h"
#include "shell/tests/frame_drawing.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kZoomInBox = 527;
constexpr int kWheelNotch = 120;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

double g_scaleBefore = 0;
int g_box[4];  // the two clicked client points

void reportView(const char* key) {
  report(std::string(key) + "Ratio", number(View_Transform.xScale / g_scaleBefore));
}

// The view words: scale and origin.
std::string viewWords() {
  return number(View_Transform.xScale) + " " + number(View_Transform.xOrigin) + " " +
         number(View_Transform.yOrigin);
}

constexpr int kPanDx = 60, kPanDy = -30;  // the drag, in client pixels

// The drag in steps of a few pixels, as a hand moves the pointer.
void dragToPan() {
  const int x0 = (g_box[0] + g_box[2]) / 2, y0 = (g_box[1] + g_box[3]) / 2;
  std::vector<yv::test::ClientPoint> path;
  for (int i = 0; i <= 10; ++i) path.push_back({x0 + kPanDx * i / 10, y0 + kPanDy * i / 10});
  yv::test::dragInDrawingWindow(path, 1);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class ZoomRun : public frametest::ProgramRunBase {};

TEST_F(ZoomRun, ZoomInByBoxThenAWheelNotch) {
  EXPECT_EXIT(
      run({"yorvane"},
          [] {
            yv::test::runWhenIdle([] {
              frametest::buildFrameDrawing();
              g_scaleBefore = View_Transform.xScale;
              int vx = 0, vy = 0, vw = 0, vh = 0;
              get_viewport_rect(1, vx, vy, vw, vh);
              // A box of half the window's width and height, left of centre.
              g_box[0] = vx + vw / 8, g_box[1] = vy + vh / 4;
              g_box[2] = vx + 5 * vw / 8, g_box[3] = vy + 3 * vh / 4;
              report("notch", number(std::sqrt(Misc_Options.InlineZoomFactor)));
              yv::test::postMenuCommand(kZoomInBox);
              yv::test::runWhenIdle([] {
                yv::test::clickInDrawingWindow(g_box[0], g_box[1]);
                yv::test::clickInDrawingWindow(g_box[2], g_box[3]);
                yv::test::runWhenIdle([] {
                  reportView("box");
                  report("afterBox", viewWords());
                  report("boxPicture",
                         yv::test::drawingWindowDifference(reference("zoom_in_box.png")));
                  g_scaleBefore = View_Transform.xScale;
                  yv::test::wheelInDrawingWindow((g_box[0] + g_box[2]) / 2,
                                                 (g_box[1] + g_box[3]) / 2, kWheelNotch);
                  yv::test::runWhenIdle([] {
                    reportView("wheel");
                    report("beforePan", viewWords());
                    // The pause the pointer makes before a press
                    // that starts a pan: longer than the last redraw
                    // took (hundredths), as a user waits for the picture.
                    yv::test::runLater(std::max(200, 10 * last_redraw_time() + 200), [] {
                      dragToPan();
                      yv::test::runWhenIdle([] {
                        report("afterPan", viewWords());
                        report("panPicture",
                               yv::test::drawingWindowDifference(reference("zoom_drag_pan.png")));
                        yv::test::pressAltKeyOnMainWindow('Y');
                        yv::test::runWhenIdle([] {
                          report("reverted", viewWords());
                          report("revertedPicture",
                                 yv::test::drawingWindowDifference(reference("zoom_in_box.png")));
                          leave();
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
  ASSERT_TRUE(r.count("wheelRatio")) << "the run did not reach the wheel";
  EXPECT_EQ(r.at("boxRatio"), "2.0000") << "the box of half the window fills it";
  EXPECT_EQ(r.at("boxPicture"), "");
  EXPECT_EQ(r.at("wheelRatio"), r.at("notch")) << "one notch is half a zoom step";
  ASSERT_TRUE(r.count("reverted")) << "the run did not reach Alt+Y";
  EXPECT_NE(r.at("afterPan"), r.at("beforePan")) << "the drag pans the view";
  EXPECT_EQ(r.at("panPicture"), "");
  // The wheel's zoom keeps the view before it in the history; a drag pan
  // keeps none: Alt+Y swaps back to the box zoom's view.
  EXPECT_EQ(r.at("reverted"), r.at("afterBox")) << "Alt+Y goes back to the view before the wheel";
  EXPECT_NE(r.at("reverted"), r.at("afterPan"));
  EXPECT_EQ(r.at("revertedPicture"), "") << "the drawing area as after the box zoom";
}

}  // namespace
