#pragma once
// Menu commands run through the command loop in the main window as the
// program starts it: the dialogs, then the drawing window inside the main
// window with the display device up on it (panels of choices are drawn
// there, and the panel clicks reach them), on a fresh copy of the shipped
// data.
#include <gtest/gtest.h>

#include "graphics/device_startup.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/dialog_script.h"
#include "gui/frame_services.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "shell/command_loop.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"

namespace frametest {

class Menu_Command_Window : public ShippedData {
 protected:
  static constexpr int kDrawingWidth = 400, kDrawingHeight = 300;
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    ASSERT_TRUE(yv::test::startMainWindow());
    ASSERT_TRUE(gxCreateFonts());
    const int drawing = gxCreateDrawingWindow(10, 10, kDrawingWidth, kDrawingHeight);
    ASSERT_GT(drawing, kMainWindowIndex);
    pl::showWindow(drawingWindow(), pl::sw::normal);
    // Prompts go to the text window, as in the program's window layout.
    guiCreateTextWindow();
    guiShowTextWindow();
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
  // The menu command chosen, then the loop until it is done and the
  // program waits for more.
  static void run(int command) {
    yv::test::postMenuCommand(command);
    yv::test::runWhenIdle([] { yv::test::postQuitRequest(); });
    tcLoop();
  }
};

}  // namespace frametest
