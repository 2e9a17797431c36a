// A header page's transition in the running program, headless: a
// sub-drawing saved with File > Save As > Sub-Drawing is made a header page
// with File > Options > Set Header Page (the left-to-right wipe, slow);
// opened again with File > Open > Sub-Drawing, its wipe becomes the default
// effect; outside a presentation the open shows it at once, with no frame
// paced on the virtual clock. Switched off with Toggle Transition Display,
// the next open shows it at once too.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/records.h"
#include "files/drawing_names.h"
#include "database/clear_drawing.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "links/hot_link_mode.h"
#include "links/tests/virtual_transition_clock.h"
#include "links/transition_run_state.h"
#include "shell/presentation_settings.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using linktest::Virtual_Transition_Clock;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kSetHeaderPage = 137;
constexpr int kTransitionToggle = 130, kExitCommand = 185;
// The header page dialog's lists: the effect (entry n + 1 for motion n)
// and the speed (entry 3: slow).
constexpr int kEffectList = 1, kSpeedList = 2, kWipeEntry = 10, kSlowEntry = 2;

std::string& store() {
  static std::string s;
  return s;
}

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

struct Frames {
  int count = 0;
  std::int64_t start = 0;
};
Frames& frames() {
  static Frames f;
  return f;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void drawAndSave() {
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const int a = point(10, 10), b = point(40, 30), c = point(10, 40);
  yv::drawing::newLineRecord(a, b, 3, 1, st);
  yv::drawing::newLineRecord(b, c, 3, 1, st);
  yv::test::answerInDialog(store());              // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("INTRO");              // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}

void setHeaderPage() {
  yv::test::selectInDialog(kEffectList, kWipeEntry);
  yv::test::selectInDialog(kSpeedList, kSlowEntry);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // saved over its stored copy: yes
  yv::test::postMenuCommand(kSetHeaderPage);
}

// Each sleep of the pacing is a frame on the screen.
void watchFrames() {
  frames() = Frames{};
  Virtual_Transition_Clock::start();
  frames().start = Virtual_Transition_Clock::now;
  Virtual_Transition_Clock::atSleep = [] { ++frames().count; };
}

void openPage() {
  Clear_Drawing(0);
  watchFrames();
  yv::test::answerInDialog(store());
  yv::test::chooseInDialog(1);
  yv::test::postMenuCommand(kOpenSubDrawing);
}

void reportOpen(const std::string& key) {
  Virtual_Transition_Clock::stop();
  const Frames& f = frames();
  report(key + "Frames", f.count);
  report(key + "Took", static_cast<int>(Virtual_Transition_Clock::now - f.start));
  report(key + "Default", Presentation_State.defaultEffect);
  report(key + "Motion", Transition_Run_State.lastMotion);
  report(key + "Opened", std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
  report(key + "Presenting", Link_Or_Show_Mode());
}

void script() {
  yv::test::runWhenIdle([] {
    drawAndSave();
    frametest::runWhen(dialogsDone, [] {
      report("savedAs", std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
      setHeaderPage();
      frametest::runWhen(dialogsDone, [] {
        report("header", Drawing_Counts.w[yv::counts::kHeaderWord]);
        openPage();
        frametest::runWhen(dialogsDone, [] {
          yv::test::runWhenIdle([] {
            reportOpen("first");
            Transition_Run_State.lastMotion = 0;
            yv::test::postMenuCommand(kTransitionToggle);
            yv::test::runWhenIdle([] {
              openPage();
              frametest::runWhen(dialogsDone, [] {
                yv::test::runWhenIdle([] {
                  reportOpen("off");
                  leave();
                });
              });
            });
          });
        });
      });
    });
  });
}

class TransitionRun : public frametest::ProgramRunBase {};

TEST_F(TransitionRun, AHeaderPageOpensThroughItsWipeUntilTransitionsAreSwitchedOff) {
  store() = work() + "/PAGES.DTA";
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.at("savedAs"), "INTRO");
  EXPECT_EQ(r.at("header"), "1381234") << "slow (2 x 64) + 10, marked";
  ASSERT_TRUE(r.count("offFrames")) << "the run did not reach the second open";
  EXPECT_EQ(r.at("firstOpened"), "INTRO");
  EXPECT_EQ(r.at("firstDefault"), "138") << "the slow wipe read back with the page";
  EXPECT_EQ(r.at("offFrames"), "0");
  EXPECT_EQ(r.at("offMotion"), "0");
  // A redraw presents through the transition only while a presentation
  // (hot-link mode or a slide show) shows the drawing: opened from the File
  // menu the page shows at once. Hot-link mode's road shows a linked
  // drawing through its transition.
  EXPECT_EQ(r.at("firstPresenting"), "0");
  EXPECT_EQ(r.at("firstFrames"), "0");
}

}  // namespace
