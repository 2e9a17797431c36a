// Set > Customize Toolboxes > Toolbox On/Off with a typed toolbox name.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_line.h"
#include "graphics/device_startup.h"
#include "gui/dialog_script.h"
#include "gui/frame_services.h"
#include "gui/main_window.h"
#include "gui/window_table.h"
#include "gui/frame_test_input.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"
#include "shell/toolbox_by_name.h"

namespace {

class ToolboxSwitch : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
    ASSERT_TRUE(yv::test::startMainWindow());
    // As the program starts: the dialogs, then the drawing window.
    ASSERT_TRUE(gxCreateFonts());
    ASSERT_GT(gxCreateDrawingWindow(10, 10, 400, 300), kMainWindowIndex);
    inityv(1);
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    closeg();
    yv::test::stopMainWindow();
    ShippedData::TearDown();
  }
};

// A name no toolbox has is reported and is not offered the next time.
TEST_F(ToolboxSwitch, AnUnknownNameIsReportedAndNotKeptAsTheDefault) {
  Toolbox_Name_Answer = "Toolbox 1";
  yv::test::answerInDialog("NO SUCH BOX");
  int mode = kToolboxSwitchOn;
  Toolbox_Show_Command(mode);
  EXPECT_EQ(Toolbox_Name_Answer, "Toolbox 1");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
