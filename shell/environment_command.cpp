// Options > Environment: the option dialog of the 13 environment words.
// Its login item closes the dialog at once to flip the login prompt (and
// take the user "DEMO" when the prompt goes off); OK applies every item,
// hands the mouse settings to the drawing window and saves what changed.
#include "shell/environment_command.h"

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "graphics/screen_fonts.h"
#include "graphics/text_bridges.h"
#include "shell/environment_settings.h"
#include "shell/start_records.h"

namespace {

namespace E = yv::environment;

constexpr int kItems = E::kWords;
constexpr int kTitle = 4042;
constexpr int kLabels[kItems] = {1532, 1533, 0,    1535, 1536, 1537, 1538,
                                 0,    3425, 3253, 3440, 3464, 3465};
// Item 2 (the login prompt) closes the dialog.
constexpr int kKinds[kItems] = {1, -1, 1, 2, 7, 2, 2, 1, 1, 7, 1, 1, 1};
constexpr int kLoginItem = 2, kButtonOrderItem = 5, kLeftPanItem = 12, kRightInquireItem = 13;
constexpr double kRanges[2 * kItems] = {0,   0, 0, 0, 0, 0,    2, 3, 2267, 2, 0, 900, 0,
                                        700, 0, 0, 0, 0, 3254, 2, 0, 0,    0, 0, 0,   0};
constexpr int kSwappedButtons = 214, kPlainButtons = 124, kSwappedEntry = 2;
constexpr int kLoginOffMessage = 1483, kSavedMessage = 1471, kNoProtectionMessage = 4043;
constexpr int kTwoButtonFirstMessage = 1274, kTwoButtonMessages = 5;
constexpr const char* kDemoUser = "DEMO";

int& word(Environment_Settings_Record& e, int item) { return e.*E::kWordOrder[item - 1]; }

// What each item shows: the button order as its list entry, the two button
// actions as the complements of their settings, the others their words.
void fillValues(const Environment_Settings_Record& e, double* values) {
  for (int i = 1; i <= kItems; ++i) values[i - 1] = e.*E::kWordOrder[i - 1];
  values[kButtonOrderItem - 1] = e.buttonCodes == kSwappedButtons ? kSwappedEntry : 1;
  values[kLeftPanItem - 1] = 1 - e.NoLeftButtonPan;
  values[kRightInquireItem - 1] = 1 - e.NoRightButtonInq;
}

void applyValues(Environment_Settings_Record& e, const double* values) {
  for (int i = 1; i <= kItems; ++i) word(e, i) = static_cast<int>(std::lround(values[i - 1]));
  e.buttonCodes = std::abs(e.buttonCodes) == kSwappedEntry ? kSwappedButtons : kPlainButtons;
  e.NoLeftButtonPan = 1 - e.NoLeftButtonPan;
  e.NoRightButtonInq = 1 - e.NoRightButtonInq;
  // The list's entry is stored negative once chosen; the word keeps 1 or 2.
  e.autoBackupChoice = std::abs(e.autoBackupChoice);
}

bool sameWords(const Environment_Settings_Record& a, const Environment_Settings_Record& b) {
  for (const auto w : E::kWordOrder)
    if (a.*w != b.*w) return false;
  return true;
}

// The mouse settings go to the drawing window at once; the count the
// drawing window settles on (3 asked on a two-button mouse gives 2) is not
// kept: the word keeps the count chosen.
void applyMouse(const Environment_Settings_Record& before, Environment_Settings_Record& e) {
  set_mouse_button_codes(e.buttonCodes);
  if (e.mouseButtons == 2 && before.mouseButtons != 2)
    Show_Message_Lines(kTwoButtonMessages, kTwoButtonFirstMessage, 0);
  int count = e.mouseButtons;
  set_mouse_button_count(count);
}

}  // namespace

void Environment_Command() {
  Environment_Settings_Record& e = Environment_Settings;
  const Environment_Settings_Record before = e;
  const std::string nameBefore = Key_Input.loginName;
  double values[kItems] = {};
  std::string texts[kItems];
  fillValues(e, values);
  bool loginFlipped = false;
  int result = 0;
  for (;;) {
    Option_Dialog(kTitle, kItems, kKinds, kLabels, values, texts, 1, kRanges, result);
    if (result != kLoginItem) break;
    e.loginPrompt = 1 - e.loginPrompt;
    values[kLoginItem - 1] = e.loginPrompt;
    loginFlipped = true;
    if (e.loginPrompt == 0) {
      Prompt_Message(kLoginOffMessage);
      Key_Input.loginName = yv::fixedField(kDemoUser, 4);
    }
  }
  yvDlgCloseOptions();
  if (result < 0) {
    // Cancel leaves the settings as they were, the login prompt too.
    e = before;
    Key_Input.loginName = nameBefore;
    return;
  }
  applyValues(e, values);
  applyMouse(before, e);
  // The lock asks for access words, which keep no one out of a store.
  if (e.PASSWORDON == 1 && before.PASSWORDON != 1) Show_Message(kNoProtectionMessage);
  if (loginFlipped || !sameWords(before, e)) {
    Save_Environment();
    Prompt_Message(kSavedMessage);
  }
}
