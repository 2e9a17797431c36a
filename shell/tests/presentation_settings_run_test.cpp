// File > Options > Hot Link Options in the running program, headless: Reset
// Home Page SubDrawing Action with its dialog answered sets the start-up to
// open the home page, and the next start of the program
// acts on it; the transition and sound toggles say what they switched.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "links/hot_link_mode.h"
#include "shell/home_page.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSoundToggle = 129, kTransitionToggle = 130, kResetHomePageAction = 141;
constexpr int kExitCommand = 185;
// The Yes of the dialog's first yes/no item (each item's Yes has the id 0).
constexpr int kYes = 0;

int linesWith(const std::string& text) {
  int n = 0;
  for (const std::string& l : yv::textWindowLines())
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

void scriptHomePageAndToggles() {
  yv::test::runWhenIdle([] {
    yv::test::clickInDialog(kYes);  // Load at start: yes
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kResetHomePageAction);
    yv::test::runWhenIdle([] {
      yv::test::postMenuCommand(kTransitionToggle);
      yv::test::runWhenIdle([] {
        yv::test::postMenuCommand(kSoundToggle);
        yv::test::runWhenIdle([] {
          report("transitionsOff", Redraw_Link_State.transitionsOff);
          report("soundOff", Redraw_Link_State.soundOff);
          report("said", linesWith(yv::messageUsed(3855)) + linesWith(yv::messageUsed(3853)));
          yv::test::postMenuCommand(kExitCommand);
        });
      });
    });
  });
}

void scriptNextStart() {
  std::atexit([] { report("homePages", yv::homePageCalls()); });
  yv::test::postMenuCommandLater(kExitCommand, 1500);
}

class PresentationSettingsRun : public frametest::ProgramRunBase {};

TEST_F(PresentationSettingsRun, TheHomePageActionSetInTheMenuActsAtTheNextStart) {
  EXPECT_EXIT(run({"yorvane"}, scriptHomePageAndToggles), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_TRUE(r.count("said")) << "the run did not reach the toggles";
  EXPECT_EQ(r.at("transitionsOff"), "1");
  EXPECT_EQ(r.at("soundOff"), "1");
  EXPECT_EQ(r.at("said"), "2");
  EXPECT_EXIT(run({"yorvane"}, scriptNextStart), ExitedWithCode(0), "");
  r = reported();
  EXPECT_EQ(r.at("homePages"), "1") << "the start-up read what the dialog wrote";
}

}  // namespace
