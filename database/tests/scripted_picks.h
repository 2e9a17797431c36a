#pragma once
// The pick fixture with the user's input given as a script of clicks and
// flash answers (graphics/tests/pick_script.h).
#include <deque>
#include <utility>

#include "database/tests/pick_fixture.h"
#include "graphics/tests/pick_script.h"
#include "gui/dialog_script.h"

namespace yv::test {

class ScriptedPickTest : public PickTest {
 protected:
  void TearDown() override {
    Pick_Script::stop();
    PickTest::TearDown();
  }
  void script(std::deque<Pick_Step> steps) {
    Pick_Script::start(window, kHeight, std::move(steps));
  }
  // True when the script was used up and no wait went without a step.
  static bool scriptUsedUp() {
    return Pick_Script::stepsLeft() == 0 && Pick_Script::unscriptedWaits() == 0;
  }
};

// The same with the dialog layer up and an empty dialog script, for
// commands whose questions and windows are dialogs.
class ScriptedDialogPickTest : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
  }
  void TearDown() override {
    clearDialogScript();
    ScriptedPickTest::TearDown();
  }
};

}  // namespace yv::test
