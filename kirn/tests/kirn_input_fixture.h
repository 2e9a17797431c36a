#pragma once
// KIRN programs run while the user answers them as a user does: clicks (and
// keys) in the headless drawing window, one pixel per world unit with world
// (0, 0) at the window's lower left, given as a script of pick steps; typed
// answers and button clicks given to the dialogs the program asks in. The
// drawing is fresh and its journal open; entities made beforehand come from
// the database makers (database/tests/entity_makers.h).
//
//   answerTyped("12");                  // the next typed question
//   clicks({clickStep(20, 30)});        // the next waits for the pointer
//   ASSERT_EQ(run(listing), 1);
//   EXPECT_TRUE(inputUsedUp());
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {

class KirnInputTest : public ScriptedDialogPickTest, protected KirnPrograms {
 protected:
  void SetUp() override {
    ScriptedDialogPickTest::SetUp();
    openFolder();
  }
  void TearDown() override {
    closeFolder();
    ScriptedDialogPickTest::TearDown();
  }

  // The waits for the pointer, in order (clickStep, keyStep, flashStep ...).
  void clicks(std::deque<Pick_Step> steps) { script(std::move(steps)); }
  // Answers of the questions, in the order they are asked.
  static void answerTyped(const std::string& text) { answerInDialog(text); }
  static void answerYes() { clickInDialog(prompt_form::kOk); }
  static void answerNo() { clickInDialog(prompt_form::kThird); }
  static void answerCancel() { clickInDialog(prompt_form::kCancel); }
  // Every click and answer was taken, and no wait went unanswered.
  static bool inputUsedUp() { return scriptUsedUp() && dialogStepsLeft() == 0; }

  // Shown on the prompt or message line, or in a message window.
  static bool shownAnywhere(const std::string& text) {
    for (const std::string& line : yv::shownMessageLines())
      if (line.find(text) != std::string::npos) return true;
    return shown(text);
  }
  // How many shown lines hold the text of message n.
  static int timesShownAnywhere(int n) {
    const std::string text = messageUsed(n);
    int count = 0;
    for (const std::string& line : yv::shownMessageLines())
      count += line.find(text) != std::string::npos ? 1 : 0;
    for (const std::string& line : textWindowLines())
      count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
};

}  // namespace yv::test
