// The raster picture commands in the running program, headless: the tools
// dispatcher's item 6 as a menu preset sets it (no menu row offers it yet)
// saves the drawing area as the raster picture file named in the file
// question (variant 1), then shows that file over the drawing window until
// a mouse button is pressed (variant 2). A run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "commands/construction_tools.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "output/raster_images.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kToolsGroup = 2, kRasterItem = 6, kSave = 1, kShow = 2;
constexpr int kExitCommand = 185;

bool programIdle() {
  return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0;
}
bool saved() { return yv::rasterLog().calls > 0 && programIdle(); }

void rasterPictureRun() {
  static constexpr Stage kStages[] = {
      {[] { return true; },
       [] {
         yv::test::answerInDialog("RASTEST.RAS");
         yvSetMenuOption(kRasterItem, kSave);
         Tools_Group_Dispatch(kToolsGroup);
       }},
      {saved,
       [] {
         report("saved", yv::rasterLog().name);
         report("savedMode", yv::rasterLog().mode);
         // Shown until a button: the click ends the picture.
         yv::test::answerInDialog("RASTEST.RAS");
         yv::test::clickInDrawingWindow(100, 100);
         yvSetMenuOption(kRasterItem, kShow);
         Tools_Group_Dispatch(kToolsGroup);
         report("shownAnswersLeft", yv::test::dialogStepsLeft());
         yv::test::clearDialogScript();
         yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class RasterPictureRun : public frametest::ProgramRunBase {};

TEST_F(RasterPictureRun, TheDrawingAreaIsSavedAsTheNamedFileAndShownUntilAClick) {
  EXPECT_EXIT(run({"yorvane"}, rasterPictureRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("saved")) << "the run did not save the picture";
  EXPECT_EQ(std::filesystem::path(r.at("saved")).filename().string(), "RASTEST.RAS");
  EXPECT_EQ(r.at("shownAnswersLeft"), "0");
}

}  // namespace
