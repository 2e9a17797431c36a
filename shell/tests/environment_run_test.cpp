// Options > Environment and Options > System Colour in the running program,
// headless. The login prompt switched off in the Environment dialog is
// written to [login] ("no", the user "DEMO") and holds at the next start of
// the program, which asks for no name. Specify System Colour gives the
// drawing area a colour chosen in the colour chooser: the drawing is shown
// on it at once and the colour is kept in [system colours]; the colours
// stored to a file come back from it after Restore defaults. The runs end
// the process, so they run in death tests; what they saw goes to a report
// file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/prompt_form.h"
#include "display/entity_drawing.h"
#include "gui/application_dialogs.h"
#include "gui/colour_chooser_test_input.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/system_colours.h"
#include "shell/environment_settings.h"
#include "shell/login_window.h"
#include "shell/start_records.h"
#include "shell/tests/frame_drawing.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kEnvironment = 578, kSpecifySystemColour = 575, kExitCommand = 185;
constexpr int kStoreSystemColour = 576, kRetrieveSystemColour = 577;
constexpr int kLoginItem = 2, kDrawingAreaItem = 7, kRestoreDefaultsItem = 9;

std::string mainIniKey(const char* section, const char* key) {
  char buffer[64] = {};
  iniReadString(section, key, "<none>", buffer, sizeof buffer, yv::mainIniFile());
  return buffer;
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The login item closes the dialog, which comes back; OK takes it.
void switchTheLoginPromptOff() {
  yv::test::runWhenIdle([] {
    report("promptAtStart", Environment_Settings.loginPrompt);
    yv::test::clickInDialog(kLoginItem);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kEnvironment);
    yv::test::runWhenIdle([] {
      report("answersLeft", yv::test::dialogStepsLeft());
      report("promptWritten", mainIniKey("login", "prompt"));
      report("nameWritten", mainIniKey("login", "name"));
      leave();
    });
  });
}

void reportTheNextStart() {
  yv::test::runWhenIdle([] {
    report("promptNext", Environment_Settings.loginPrompt);
    report("nameNext", std::string(yv::trimmedRight(Key_Input.loginName)));
    leave();
  });
}

// Store System Colour Setting into AREA.SYC, Restore defaults in the
// Specify dialog, then Retrieve System Colour Setting from AREA.SYC.
void storeRestoreAndRetrieve() {
  yv::test::answerInDialog("AREA");
  yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, make the file
  yv::test::postMenuCommand(kStoreSystemColour);
  yv::test::runWhenIdle([] {
    report("storeAnswersLeft", yv::test::dialogStepsLeft());
    yv::test::clickInDialog(kRestoreDefaultsItem);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kSpecifySystemColour);
    yv::test::runWhenIdle([] {
      report("defaultsAnswersLeft", yv::test::dialogStepsLeft());
      report("areaByDefault", System_Colours.drawingArea);
      report("highlightByDefault", System_Colours.highlight);
      report("highlightWritten", mainIniKey("system colours", "highlight"));
      yv::test::answerInDialog("AREA");
      yv::test::postMenuCommand(kRetrieveSystemColour);
      yv::test::runWhenIdle([] {
        report("retrieveAnswersLeft", yv::test::dialogStepsLeft());
        report("areaRetrieved", System_Colours.drawingArea);
        report("areaWrittenAgain", mainIniKey("system colours", "drawingarea"));
        leave();
      });
    });
  });
}

// The drawing area's colour: its field taken (the user clicks into it and
// types), then the chooser's colour; OK when the dialog comes back.
void giveTheDrawingAreaAColour() {
  yv::test::runWhenIdle([] {
    frametest::buildFrameDrawing();
    Redraw_Picture();
    yv::test::answerColourChooser(0, 0, 129);
    yv::test::lookAtDialog([](int row) { dlgSetFocus(row, kDlgEdit, kDrawingAreaItem); });
    yv::test::typeKeysInDialog("1");
    yv::test::pressKeyInDialog(yv::test::DialogKey::Tab);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kSpecifySystemColour);
    yv::test::runWhenIdle([] {
      report("colourAnswersLeft", yv::test::dialogStepsLeft());
      report("drawingArea", System_Colours.drawingArea);
      report("areaWritten", mainIniKey("system colours", "drawingarea"));
      report("foreground", System_Colours.foreground);
      report("picture", yv::test::drawingWindowDifference(reference("system_colour_area.png")));
      storeRestoreAndRetrieve();
    });
  });
}

class EnvironmentRun : public frametest::ProgramRunBase {
 protected:
  // The installation asks for the user's name at start-up.
  void askForTheName() {
    std::string ini = read(installFile("YORVANE.INI"));
    const auto at = ini.find("\nprompt=no");
    ASSERT_NE(at, std::string::npos);
    ini.replace(at, 10, "\nprompt=yes");
    std::ofstream(installFile("YORVANE.INI"), std::ios::binary) << ini;
  }
};

TEST_F(EnvironmentRun, TheLoginPromptSwitchedOffIsWrittenAndHoldsAtTheNextStart) {
  askForTheName();
  EXPECT_EXIT(
      {
        yv::test::answerDialogBox(yv::login::kOkId, "demo");
        run({"yorvane"}, switchTheLoginPromptOff);
      },
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("promptWritten")) << "the run did not reach the Environment dialog";
  EXPECT_EQ(r.at("promptAtStart"), "1");
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("promptWritten"), "no");
  EXPECT_EQ(r.at("nameWritten"), "DEMO");

  // No name is answered now: a question at start-up would end the run.
  EXPECT_EXIT(run({"yorvane"}, reportTheNextStart), ExitedWithCode(0), "");
  const auto next = reported();
  ASSERT_TRUE(next.count("promptNext")) << "the second run did not start";
  EXPECT_EQ(next.at("promptNext"), "0");
  EXPECT_EQ(next.at("nameNext"), "DEMO");
}

TEST_F(EnvironmentRun, TheDrawingAreaTakesTheColourChosen) {
  EXPECT_EXIT(run({"yorvane"}, giveTheDrawingAreaAColour), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("drawingArea")) << "the run did not reach the System Colour dialog";
  EXPECT_EQ(r.at("colourAnswersLeft"), "0");
  EXPECT_EQ(r.at("drawingArea"), "50") << "blue 129 is the pair 50";
  EXPECT_EQ(r.at("areaWritten"), "50");
  EXPECT_EQ(r.at("foreground"), "999999");
  EXPECT_EQ(r.at("picture"), "") << "the drawing window differs from system_colour_area.png";
  ASSERT_TRUE(r.count("areaRetrieved")) << "the run did not store, restore and retrieve";
  EXPECT_EQ(r.at("storeAnswersLeft"), "0");
  EXPECT_EQ(r.at("defaultsAnswersLeft"), "0");
  EXPECT_EQ(r.at("areaByDefault"), "0");
  EXPECT_EQ(r.at("highlightByDefault"), "990000");
  EXPECT_EQ(r.at("highlightWritten"), "990000");
  EXPECT_EQ(r.at("retrieveAnswersLeft"), "0");
  EXPECT_EQ(r.at("areaRetrieved"), "50");
  EXPECT_EQ(r.at("areaWrittenAgain"), "50");
}

}  // namespace
