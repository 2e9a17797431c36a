// The snap menu's keys in the running program, headless: while Line > Add
// waits for its first point, every typed character that neither the point
// input nor the menu's own item keys take opens the snap menu, and each opens
// it every time it is pressed, also after the menu was cancelled before. The
// keys go to whichever window has the keyboard focus, as the display sends
// them: the key's own code (a digit's, or none for punctuation) with Shift
// held where a US keyboard needs it, and the character it types. The run
// ends the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <string>

#include "console/messages.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kExitCommand = 185;
constexpr int kFirstItemMessage = 1958;  // the menu's first item, "( F) ..."
constexpr int kPresses = 3;

// A key as the display sends it.
struct Display_Key {
  char character;
  int code;  // the key's code: a digit's own, 0 for punctuation
  bool shift;
};
// The characters the point input hands to the snap menu (all but Space,
// Enter, "?", ":", ";", "<", ">", the at sign, "^", "]", "%", "*", "~", "!",
// Escape, "|", "&", "{" and "}") that match no item key (the letters, "7",
// "8" and "9") and do not end the menu ("$"); "+", "-" and "1" to "6" only
// scale and turn symbols while symbols are moved, copied or placed.
constexpr Display_Key kMenuKeys[] = {
    {'"', 0, true},    {'#', '3', true},  {'\'', 0, false},  {'(', '9', true},  {')', '0', true},
    {'+', 0, true},    {',', 0, false},   {'-', 0, false},   {'.', 0, false},   {'/', 0, false},
    {'0', '0', false}, {'1', '1', false}, {'2', '2', false}, {'3', '3', false}, {'4', '4', false},
    {'5', '5', false}, {'6', '6', false}, {'=', 0, false},   {'[', 0, false},   {'\\', 0, false},
    {'_', 0, true},    {'`', 0, false},
};
constexpr int kKeyCount = static_cast<int>(sizeof kMenuKeys / sizeof kMenuKeys[0]);

struct Run_State {
  int key = 0, press = 0;
  bool menuSeen = false;
  std::string seen;  // per key: its character, then "+" for each press that opened the menu
};
Run_State g;

bool pointerWaits() { return Input_State.waitingForLocator != 0; }

void pressNext();

// After a press: whether the menu showed; then the next press or the end.
void notePress() {
  g.seen += g.menuSeen ? "+" : "-";
  yv::test::clearDialogScript();  // the cancel of a menu that did not open
  if (++g.press == kPresses) {
    g.press = 0;
    g.seen += ' ';
    if (++g.key == kKeyCount) {
      report("seen", g.seen);
      yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
      yv::test::postMenuCommand(kExitCommand);
      return;
    }
  }
  frametest::runWhen(pointerWaits, pressNext);
}

void pressNext() {
  const Display_Key& k = kMenuKeys[g.key];
  if (g.press == 0) g.seen += k.character;
  g.menuSeen = false;
  yv::test::lookAtDialog([](int row) {
    const std::string first = yv::messageUsed(kFirstItemMessage);
    for (const auto& c : yv::test::controlsShown(row))
      if (c.text == first) g.menuSeen = true;
  });
  yv::test::clickInDialog(kDlgCancelId);
  yv::test::pressKeyForFocus(k.code, k.character, k.shift);
  yv::test::runWhenIdle([] { frametest::runWhen(pointerWaits, notePress); });
}

// Every key with every press marked as having opened the menu.
std::string everyPressOpened() {
  std::string text;
  for (const Display_Key& k : kMenuKeys) text += k.character + std::string(kPresses, '+') + " ";
  return text;
}

class SnapMenuKeysRun : public frametest::ProgramRunBase {};

TEST_F(SnapMenuKeysRun, EveryKeyOfTheMenuOpensItEveryTimeDuringLineAdd) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      yv::test::postMenuCommand(kLineAdd);
                      frametest::runWhen(pointerWaits, pressNext);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("seen")) << "the run did not press every key";
  EXPECT_EQ(r.at("seen"), everyPressOpened());
}

}  // namespace
