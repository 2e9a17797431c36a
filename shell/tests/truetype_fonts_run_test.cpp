// Set > True Type Fonts in the running program, headless: Toggle, Off and
// On through the menu, each switching the TrueType display, making it the
// default and keeping it in the main INI file for the next start.
#include <gtest/gtest.h>

#include <string>

#include "attributes/session_flags.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "output/font_matching.h"
#include "shell/ini_access.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kTrueTypeOn = 645, kTrueTypeOff = 646, kTrueTypeToggle = 647;

// Packs three values into one string, display, default, saved: "1,1,0" would mean that the switch
// took effect but the INI entry still says off. Since -1 is both the initial value and the
// fallback, an entry that was never written stays distinct from a saved 0.
void reportState(const std::string& key) {
  int saved = -1;
  Get_Misc_Int("TTF", saved, -1);
  report(key, std::to_string(Session_Flags.trueTypeDisplay) + "," +
                  std::to_string(Session_Flags.trueTypeDefault) + "," + std::to_string(saved));
}

// The answer is queued before the command is posted, so it is already waiting when the exit asks
// its question.
void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class TrueTypeFontsRun : public frametest::ProgramRunBase {};

TEST_F(TrueTypeFontsRun, ToggleOffAndOnSwitchTheDisplayAndKeepIt) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    // Each posted command is followed by a new idle step, nested in the last, so
                    // the state is read only after the command has been handled.
                    yv::test::runWhenIdle([] {
                      report("mapFile", yv::trueTypeMapFile().empty() ? "none" : "found");
                      reportState("start");
                      yv::test::postMenuCommand(kTrueTypeToggle);
                      yv::test::runWhenIdle([] {
                        reportState("toggled");
                        yv::test::postMenuCommand(kTrueTypeOff);
                        yv::test::runWhenIdle([] {
                          reportState("off");
                          yv::test::postMenuCommand(kTrueTypeOn);
                          yv::test::runWhenIdle([] {
                            reportState("on");
                            // The first toggle started from off and this one starts from on, so
                            // both directions are covered.
                            yv::test::postMenuCommand(kTrueTypeToggle);
                            yv::test::runWhenIdle([] {
                              reportState("toggledBack");
                              leave();
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  // This key is reported last, so its presence means the earlier ones were reported too, and the
  // lookups below find their entries.
  ASSERT_TRUE(r.count("toggledBack")) << "the run did not reach the last toggle";
  EXPECT_EQ(r.at("mapFile"), "found") << "the shipped TTF.INI";
  // Here -1 shows that no TTF value has been saved before the first command.
  EXPECT_EQ(r.at("start"), "0,0,-1") << "the shipped file starts with the display off";
  EXPECT_EQ(r.at("toggled"), "1,1,1");
  EXPECT_EQ(r.at("off"), "0,0,0");
  EXPECT_EQ(r.at("on"), "1,1,1");
  EXPECT_EQ(r.at("toggledBack"), "0,0,0");
}

}  // namespace
