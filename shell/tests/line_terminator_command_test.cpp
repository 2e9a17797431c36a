// Line > Set Terminator through the command loop: the shape chosen from the
// terminator list and the size typed become the terminators of new lines.
#include <gtest/gtest.h>

#include "graphics/device_startup.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/frame_services.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "gui/dialog_script.h"
#include "graphics/pen_state.h"
#include "gui/frame_test_input.h"
#include "gui/window_table.h"
#include "shell/command_loop.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"
#include "symbols/dimension_defaults.h"

namespace {

constexpr int kSetTerminator = 324;
constexpr int kDrawingWidth = 400, kDrawingHeight = 300;

class SetTerminator : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    ASSERT_TRUE(yv::test::startMainWindow());
    // As the program starts: the dialogs, then the drawing window inside
    // the main window with the display device up on it (the shapes come
    // in a panel drawn there).
    ASSERT_TRUE(gxCreateFonts());
    const int drawing = gxCreateDrawingWindow(10, 10, kDrawingWidth, kDrawingHeight);
    ASSERT_GT(drawing, kMainWindowIndex);
    pl::showWindow(drawingWindow(), pl::sw::normal);
    inityv(1);
    Command_Loop = Command_Loop_State();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    Command_Loop = Command_Loop_State();
    closeg();
    yv::test::stopMainWindow();
    ShippedData::TearDown();
  }
  static pl::Window drawingWindow() { return yv::toWindow(gxDrawingWindowHandle()); }
  static void run() {
    yv::test::postMenuCommand(kSetTerminator);
    yv::test::postQuitRequest();
    tcLoop();
  }
};

TEST_F(SetTerminator, TheChosenShapeAndSizeBecomeThePenStatesTerminators) {
  Pen_State.auxCode = 0;
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{5}});              // the circle, in the list of shapes
  yv::test::answerInDialog("2.5");  // a half size: code 11
  run();
  const int byte = 5 + 16 * (11 - 1);
  EXPECT_EQ(Pen_State.auxCode, byte | (byte << 8));
  EXPECT_EQ(Pen_State.chosenAuxCode, Pen_State.auxCode);
  EXPECT_EQ(Pen_State.termShapes[0], 5);
  EXPECT_EQ(Pen_State.auxParts[1], 11);
  EXPECT_DOUBLE_EQ(Dimension_Defaults.terminatorSizes[5], 2.5);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SetTerminator, ACancelledChoiceKeepsTheTerminators) {
  Pen_State.auxCode = Pen_State.chosenAuxCode = 0x0303;
  const yv::test::Panel_Cell_Clicks cells(drawingWindow);
  cells.script({{0}});  // Escape in the list of shapes
  run();
  EXPECT_EQ(Pen_State.auxCode, 0x0303);
}

}  // namespace
