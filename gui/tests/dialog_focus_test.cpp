// A modal dialog that waits has the keyboard: keys from the display (with
// the focus left on the main window by whatever ran before) reach its first
// control, or the control the dialog chose, without a click first.
#include <functional>

#include "gui/dlg_keyboard.h"
#include "gui/main_window.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/test.h"

using guitest::Dialogs;

namespace {

// Sends simulated keys to dialogs and checks which control event the dialog's wait gives and which
// window has the focus afterwards. Each test starts with the focus on the main window, so a dialog
// has to take it by itself. Most tests let pressAndWait run the real wait; the last one calls
// yv::focusDialog directly. Tests with several cases destroy the dialog, drain the queue and put
// the focus back, so that no case depends on the one before.
constexpr int kEditId = 11, kOtherEditId = 12, kOkId = 1050;

class DialogFocus : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    pl::setFocus(window(hwndMain));  // where the keyboard was before the dialog
  }
  // A key as the display sends it, then the dialog's waits while there is
  // something to handle, until one gives an event (0 when none came).
  int pressAndWait(int row, int key) {
    pl::test::keyDown(key);
    pl::test::keyUp(key);
    // The key itself is there to take at first.
    for (int i = 0; i < 50 && (i == 0 || !dlgQueueEmpty() || messageWaiting()); ++i) {
      int value = 0, notification = 0;
      // An id of 0 means this wait gave no event, so the loop goes on. The limit of 50 rounds ends
      // the test even if messages keep coming.
      if (const int id = dlgWaitEvent(row, value, notification)) return id;
    }
    return 0;
  }
  static bool messageWaiting() {
    pl::Message m;
    // Peek::keep leaves the message in the queue, so that the dialog's wait handles it and not
    // this look.
    return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep);
  }
  GxHandle widget(int row, int kind, int id) { return yv::dialogWidgetWindow(row, kind, id); }
};

}  // namespace

TEST_F(DialogFocus, EscapeAndEnterWorkAtOnceWhateverTheFirstControlIs) {
  struct Case {
    const char* what;
    std::function<void(int row)> build;
    int key;
    int event;
  } cases[] = {
      {"an edit box first, Escape",
       [](int row) {
         dlgEditBox(row, "12", 1, kEditId, 5, 5, 40, 12);
         dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 5, 30, 40, 14);
         dlgPushButton(row, "Cancel", 0, kDlgCancelId, 50, 30, 40, 14);
       },
       pl::key::escape, kDlgCancelId},
      {"an edit box first, Enter",
       [](int row) {
         dlgEditBox(row, "12", 1, kEditId, 5, 5, 40, 12);
         dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 5, 30, 40, 14);
       },
       pl::key::enter, kEditId},  // the edit's losing-focus event comes before OK
      {"a push button first, Enter",
       [](int row) {
         dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 5, 30, 40, 14);
         dlgPushButton(row, "Cancel", 0, kDlgCancelId, 50, 30, 40, 14);
       },
       pl::key::enter, kOkId},
      {"nothing that takes keys, Escape",
       [](int row) { dlgLabel(row, "Only a text", 1, 0, 5, 5, -1, 8); }, pl::key::escape,
       kDlgCancelId},
      {"a disabled first button, Escape",
       [](int row) {
         dlgPushButton(row, "Off", 8, 7, 5, 5, 40, 14);
         dlgPushButton(row, "Cancel", 0, kDlgCancelId, 50, 30, 40, 14);
       },
       pl::key::escape, kDlgCancelId},
  };
  for (const Case& c : cases) {
    const int row = modal();
    c.build(row);
    dlgShow(row, 1);
    // The dialog with only a label has no Cancel button, yet Escape must give kDlgCancelId there
    // too.
    EXPECT_EQ(pressAndWait(row, c.key), c.event) << c.what;
    dlgDestroy(row);
    // Only the first event of a case is taken. Enter in the edit box leaves OK's event behind it,
    // which the next case would otherwise get as its own.
    dlgQueueDrain();
    pl::setFocus(window(hwndMain));
  }
}

TEST_F(DialogFocus, TabMovesOnFromTheFirstControl) {
  const int row = modal();
  GxHandle first = dlgEditBox(row, "1", 1, kEditId, 5, 5, 40, 12);
  GxHandle second = dlgEditBox(row, "2", 1, kOtherEditId, 5, 20, 40, 12);
  dlgShow(row, 1);
  // The id that comes back is that of the edit box Tab leaves, not of the one it reaches.
  EXPECT_EQ(pressAndWait(row, pl::key::tab), kEditId) << "the first edit was left";
  EXPECT_NE(pl::focusWindow(), window(first));
  EXPECT_EQ(pl::focusWindow(), window(second));
}

TEST_F(DialogFocus, AControlTheDialogChoseKeepsTheFocus) {
  const int row = modal();
  dlgEditBox(row, "1", 1, kEditId, 5, 5, 40, 12);
  GxHandle chosen = dlgEditBox(row, "2", 1, kOtherEditId, 5, 20, 40, 12);
  dlgShow(row, 1);
  // The choice is made before the first wait, which must then leave the focus there instead of
  // moving it to the first control.
  dlgSetFocus(row, kDlgEdit, kOtherEditId);
  // Shift gives no event, so 0 is expected; the key is there just to make the dialog wait.
  EXPECT_EQ(pressAndWait(row, pl::key::shift), 0);
  EXPECT_EQ(pl::focusWindow(), window(chosen));
  EXPECT_TRUE(dlgQueueEmpty()) << "no control lost the focus";
}

TEST_F(DialogFocus, AModelessDialogLeavesTheKeyboardWhereItWas) {
  // The callback, where modal() passes nullptr, makes the dialog modeless; it has nothing to do
  // here.
  const int row = dlgCreate(
      "Modeless", 10, 10, 100, 60, [](int, int, int, int) {}, nullptr);
  dlgEditBox(row, "1", 1, kEditId, 5, 5, 40, 12);
  dlgShow(row, 1);
  EXPECT_EQ(pressAndWait(row, pl::key::shift), 0);
  EXPECT_EQ(pl::focusWindow(), window(hwndMain));
}

TEST_F(DialogFocus, AModalDialogThatEndsGivesTheKeyboardToWhatWaitsUnderIt) {
  enum class End { destroyed, hidden };
  const struct {
    const char* what;
    bool overAnother;
    End end;
  } cases[] = {
      {"destroyed: the main window", false, End::destroyed},
      {"hidden: the main window", false, End::hidden},
      {"destroyed over another dialog: that dialog's control", true, End::destroyed},
      {"hidden over another dialog: that dialog's control", true, End::hidden},
  };
  for (const auto& c : cases) {
    int under = -1;
    GxHandle underEdit = 0;
    if (c.overAnother) {
      under = modal("Under");
      underEdit = dlgEditBox(under, "1", 1, kEditId, 5, 5, 40, 12);
      dlgShow(under, 1);
      yv::focusDialog(under);  // as its wait gives it
    }
    const int row = modal("Over");
    dlgPushButton(row, "OK", kDlgButtonDefault, kOkId, 5, 30, 40, 14);
    dlgShow(row, 1);
    yv::focusDialog(row);
    // Makes sure the dialog really had the focus. Without this, the check for the main window
    // below could pass because the focus had never moved.
    ASSERT_EQ(pl::topLevelOf(pl::focusWindow()), dialogWindow(row)) << c.what;
    if (c.end == End::destroyed)
      dlgDestroy(row);
    else
      dlgShow(row, 0);
    EXPECT_EQ(pl::focusWindow(), c.overAnother ? window(underEdit) : window(hwndMain)) << c.what;
    // A hidden dialog still has its row and must be destroyed here, while a destroyed one is
    // already gone. The dialog under it goes last, since its edit box had to be there to get the
    // focus back.
    if (c.end == End::hidden) dlgDestroy(row);
    if (c.overAnother) dlgDestroy(under);
    dlgQueueDrain();
    pl::setFocus(window(hwndMain));
  }
}
