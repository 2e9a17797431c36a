// The environment on a desktop: Options > Environment, its "Ask for the
// user name at start-up" box turned on from the keyboard (the dialog closes
// and comes back with the box flipped) and OK taken: the main INI file says
// so, and the next start asks for the user name before the main window
// shows. Turned off the same way, the next start asks nothing.
#include <chrono>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"
#include "platform/profile.h"

namespace desktop {
namespace {

using desktoptest::pictureChange;

class Environment_Road : public Desktop_Test {
 protected:
  // Options > Environment, the login box flipped from the keyboard (the
  // dialog opens with OK focused: three Tabs go round by Cancel to the
  // second item, Space flips it), then OK (Enter) in the dialog that comes
  // back. That dialog is the same window shown again at once, with OK
  // focused again: the row of buttons looks as it did at the opening.
  void flipLoginQuestion(const std::string& step) {
    Desktop_Session& s = session();
    auto before = s.windows();
    ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("v", "Options > Environment"));
    const Shown_Window dialog = nextWindow(before);
    ASSERT_NE(dialog.id, 0u) << "no Environment dialog for " << step << "; screenshot "
                             << s.saveScreenshot("no_dialog");
    if (!dialog.overrideRedirect) s.activate(dialog.id);
    s.settle();
    const pl::Rect buttons{dialog.rect.left, dialog.rect.bottom - 36, dialog.rect.right,
                           dialog.rect.bottom};
    const pl::Surface okFocused = s.screen().picture(buttons);
    s.keys("Tab Tab Tab");
    const bool moved =
        s.waitUntil([&] { return pictureChange(s.screen().picture(buttons), okFocused) != ""; },
                    std::chrono::seconds(10));
    ASSERT_TRUE(moved) << "Tab did not leave OK for " << step << "; screenshot "
                       << s.saveScreenshot("no_tab");
    s.keys("space");
    const bool back =
        s.waitUntil([&] { return pictureChange(s.screen().picture(buttons), okFocused) == ""; },
                    std::chrono::seconds(20));
    ASSERT_TRUE(back) << "the dialog did not come back after the login box for " << step
                      << "; screenshot " << s.saveScreenshot("not_back");
    ASSERT_NO_FATAL_FAILURE(answerDialog(dialog, "", step));
    ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
  }
  std::string loginPrompt() {
    return pl::profileGetString(mainIniFile(session()), "login", "prompt", "");
  }
};

TEST_F(Environment_Road, TheLoginQuestionTurnedOnIsAskedAtTheNextStartAndOffIsNot) {
  Desktop_Session& s = session();
  ASSERT_EQ(loginPrompt(), "no") << "the program should start without asking";

  ASSERT_NO_FATAL_FAILURE(flipLoginQuestion("the login question on"));
  EXPECT_EQ(loginPrompt(), "yes") << "in " << mainIniFile(s);
  ASSERT_EQ(s.restartAnsweringLogin("DEMO"), "");

  ASSERT_NO_FATAL_FAILURE(flipLoginQuestion("the login question off"));
  EXPECT_EQ(loginPrompt(), "no") << "in " << mainIniFile(s);
  // A start that asked would leave its question over the main window.
  ASSERT_EQ(s.restartKeepingWorkFolder(), "");
}

}  // namespace
}  // namespace desktop
