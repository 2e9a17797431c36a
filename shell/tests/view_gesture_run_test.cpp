// The drawing window's view gestures in the running program, headless: a
// right drag with its choice of view action, and the view control's timer
// steps (Set > Display Options > Display Options... > View control...),
// with the saved picture stretched onto the new view when the drawing
// window is uncovered while the dialog hides the toolboxes.
// Each gesture's view is compared with the view the menu's zoom or pan
// command reaches from the same start with the same points clicked. Each
// run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/status_line.h"
#include "database/point_operations.h"
#include "display/view_commands.h"
#include "display/view_control.h"
#include "graphics/expose.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/pen_attributes.h"
#include "graphics/redraw_timing.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/screen_layout_dialog.h"
#include "shell/tests/frame_drawing.h"
#include "shell/tests/program_run.h"
#include "shell/tests/view_words.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kDisplayOptionsCommand = 604;
constexpr int kZoomInBoxCommand = 527, kZoomOutBoxCommand = 528, kZoomInFactorCommand = 530,
              kPanCommand = 535;

// The two client points of the gestures and clicks: left of centre, low,
// and right of centre, high.
yv::test::ClientPoint g_from, g_to;
void placePoints() {
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  g_from = {vx + vw / 8, vy + vh / 4};
  g_to = {vx + 5 * vw / 8, vy + 3 * vh / 4};
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The pause the pointer makes before a press that starts a gesture: longer
// than the last redraw took (hundredths).
unsigned pauseBeforePress() {
  return static_cast<unsigned>(std::max(500, 10 * last_redraw_time() + 500));
}

// One right-drag case: its line in the right-drag choice and the menu
// command that does the same with the points clicked.
struct Drag_Case {
  const char* name;
  int choiceLine;
  int menuCommand;
  int clicks;    // 1 the start point, 2 both
  bool repeats;  // the menu command asks again until Escape
};
const Drag_Case kDragCases[] = {
    {"ZoomInBox", 1, kZoomInBoxCommand, 2, false},
    {"ZoomOutBox", 2, kZoomOutBoxCommand, 2, false},
    {"Pan", 3, kPanCommand, 2, true},
    {"ZoomInFactor", 4, kZoomInFactorCommand, 1, true},
};
const Drag_Case* g_case = nullptr;

void rightDrag() {
  std::vector<yv::test::ClientPoint> path;
  for (int i = 0; i <= 8; ++i)
    path.push_back(
        {g_from.x + (g_to.x - g_from.x) * i / 8, g_from.y + (g_to.y - g_from.y) * i / 8});
  yv::test::dragInDrawingWindow(path, 2);
}

void gestureRun() {
  yv::test::runWhenIdle([] {
    frametest::buildFrameDrawing();
    placePoints();
    report("start", frametest::viewWords());
    report("startScale", yv::statusText(1));
    // The pause is taken once the drawing is shown: the press must come
    // later than the last redraw took.
    yv::test::runWhenIdle([] {
      yv::test::runLater(pauseBeforePress(), [] {
        yv::test::chooseInDialog(g_case->choiceLine);
        rightDrag();
        yv::test::runWhenIdle([] {
          report("gesture", frametest::viewWords());
          report("gestureScale", yv::statusText(1));
          leave();
        });
      });
    });
  });
}

void menuRun() {
  yv::test::runWhenIdle([] {
    frametest::buildFrameDrawing();
    placePoints();
    yv::test::postMenuCommand(g_case->menuCommand);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(g_from.x, g_from.y);
      if (g_case->clicks == 2) yv::test::clickInDrawingWindow(g_to.x, g_to.y);
      if (g_case->repeats) yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
      yv::test::runWhenIdle([] {
        report("menu", frametest::viewWords());
        report("menuScale", yv::statusText(1));
        leave();
      });
    });
  });
}

class RightDragRun : public frametest::ProgramRunBase,
                     public ::testing::WithParamInterface<Drag_Case> {};

TEST_P(RightDragRun, TheChosenActionGivesTheMenuCommandsView) {
  g_case = &GetParam();
  EXPECT_EXIT(run({"yorvane"}, gestureRun), ExitedWithCode(0), "");
  EXPECT_EXIT(run({"yorvane"}, menuRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("gesture")) << "the run did not reach the end of the drag";
  ASSERT_TRUE(r.count("menu")) << "the run did not reach the end of the menu command";
  EXPECT_NE(r.at("gesture"), r.at("start")) << "the drag changed the view";
  EXPECT_EQ(r.at("gesture"), r.at("menu"));
  // The scale display follows the view as after the menu's command.
  EXPECT_EQ(r.at("gestureScale"), r.at("menuScale"));
  if (g_case->menuCommand != kPanCommand) { EXPECT_NE(r.at("gestureScale"), r.at("startScale")); }
}

INSTANTIATE_TEST_SUITE_P(Actions, RightDragRun, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The view control zooms in at the pointer on every tick until a click;
// the steps it took, clicked as Zoom In (Factor) at the same point, give
// the same view.
int g_steps = 0;
std::vector<unsigned> g_stretched;

std::vector<unsigned> picture() {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h);
}

// The view control's pointer: the middle of the frame, on its diagonal, so
// that the zoomed picture still shows the line.
void pointAtFrameMiddle() {
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  g_from = {vx + vw / 2, vy + vh / 2};
}

void viewControlRun() {
  yv::test::runWhenIdle([] {
    frametest::buildFrameDrawing();
    placePoints();
    pointAtFrameMiddle();
    report("start", frametest::viewWords());
    yv::test::moveInDrawingWindow(g_from.x, g_from.y);
    yv::test::clickInDialog(yv::screen_layout::kViewControlButton);
    yv::test::chooseInDialog(1);  // Zoom in (factor)
    yv::test::postMenuCommand(kDisplayOptionsCommand);
    yv::test::runLater(1200, [] {
      // The click ends the stepping; the dialog is shown again, its
      // toolbox-hiding step still on. The drawing window uncovered then
      // shows the saved picture stretched onto the view as it is now.
      yv::test::clickInDrawingWindow(g_from.x, g_from.y);
      yv::test::lookAtDialog([](int) {
        report("steps", View_Control_State.stepsTaken);
        report("stepping", View_Control_State.active);
        report("gesture", frametest::viewWords());
        report("hiding", toolbox_hiding_active());
        yv::viewCommandLog().clear();
        invalidate_drawing();
      });
      yv::test::lookAtDialog([](int) {
        int stretched = 0;
        for (const std::string& line : yv::viewCommandLog()) stretched += line == "stretch redraw";
        report("stretched", stretched);
        g_stretched = picture();
      });
      yv::test::clickInDialog(kDlgCancelId);
      yv::test::runWhenIdle([] {
        // The dialog gone, the picture is drawn anew in the same view.
        const std::vector<unsigned> drawn = picture();
        const auto lit = [](unsigned p) { return p != 0; };
        report("stretchLit",
               static_cast<int>(std::count_if(g_stretched.begin(), g_stretched.end(), lit)));
        report("stretchAsDrawn", g_stretched == drawn ? 1 : 0);
        leave();
      });
    });
  });
}

void zoomClicksRun() {
  yv::test::runWhenIdle([] {
    frametest::buildFrameDrawing();
    pointAtFrameMiddle();
    yv::test::postMenuCommand(kZoomInFactorCommand);
    yv::test::runWhenIdle([] {
      for (int i = 0; i < g_steps; ++i) yv::test::clickInDrawingWindow(g_from.x, g_from.y);
      yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
      yv::test::runWhenIdle([] {
        report("menu", frametest::viewWords());
        leave();
      });
    });
  });
}

class ViewControlRun : public frametest::ProgramRunBase {};

TEST_F(ViewControlRun, TimerStepsZoomAsZoomInFactorClickedAtThePointer) {
  EXPECT_EXIT(run({"yorvane"}, viewControlRun), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_TRUE(r.count("gesture")) << "the run did not reach the click that ends the control";
  EXPECT_EQ(r.at("stepping"), "0") << "the click ends the stepping";
  g_steps = std::stoi(r.at("steps"));
  ASSERT_GE(g_steps, 1) << "the timer stepped the view";
  EXPECT_NE(r.at("gesture"), r.at("start"));
  EXPECT_EQ(r.at("hiding"), "1") << "the dialog's toolbox-hiding step runs";
  EXPECT_EQ(r.at("stretched"), "1") << "the uncovered window shows the stretched picture";
  EXPECT_GT(std::stoi(r.at("stretchLit")), 0) << "the stretched picture shows the line";
  EXPECT_EQ(r.at("stretchAsDrawn"), "1") << "as the redraw of the same view shows it";
  EXPECT_EXIT(run({"yorvane"}, zoomClicksRun), ExitedWithCode(0), "");
  r = reported();
  ASSERT_TRUE(r.count("menu"));
  EXPECT_EQ(r.at("gesture"), r.at("menu"));
}

}  // namespace
