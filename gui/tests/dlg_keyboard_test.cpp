// Keyboard navigation of the dialogs: the Tab order with the default button
// following the focus, arrow groups, Enter, Escape and right clicks, and the
// Alt mnemonics.
#include <vector>

#include "gui/dlg_keyboard.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"

using guitest::Dialogs;
using guitest::Event;
using guitest::next;

namespace {

class DialogKeys : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    // The block on right clicks is not tied to a dialog, so each test starts by lifting it.
    dlgBlockRightClickCancel(0);
    row = modal();
  }
  void TearDown() override {
    yv::resetDialogKeyboard();
    Dialogs::TearDown();
  }
  // index counts the push buttons in the order they were made; it is not an id.
  int flags(int index) const {
    return dlgTable.rows[static_cast<std::size_t>(row)]
        .pushButtons[static_cast<std::size_t>(index)]
        .flags;
  }
  // The button kind is a value within the masked bits, not a flag of its own, so it is masked out
  // and compared. This checks the look of the window, where flags() checks the dialog's table; the
  // two must agree.
  bool looksDefault(GxHandle b) const {
    return (pl::styleOf(window(b)) & pl::bs::kindMask) == pl::bs::defPushButton;
  }
  int row = -1;
};

}  // namespace

TEST_F(DialogKeys, TheDefaultFollowsTabAmongPushButtonsAndStaysWhenTheFocusLeaves) {
  // The Tab order is the order of creation: edit, cancel, ok, and round to the edit again.
  GxHandle edit = dlgEditBox(row, "text", 1, 1, 0, 0, 40, 12);
  GxHandle cancel = dlgPushButton(row, "Cancel", 0, 1001, 0, 20, 40, 14);
  GxHandle ok = dlgPushButton(row, "OK", 1, 1002, 50, 20, 40, 14);
  dlgShow(row, 1);
  struct Step {
    GxHandle from;
    int direction;
    GxHandle to;
    int cancelFlags, okFlags;
  } steps[] = {
      {edit, 1, cancel, 1, 0},  // Tab from the edit: 1001 becomes the default
      {cancel, 1, ok, 0, 1},    // again: 1002
      {ok, 1, edit, 0, 1},      // back to the edit: 1002 stays
      {edit, kDlgBackward, ok, 0, 1},
      {ok, kDlgBackward, cancel, 1, 0},
      {cancel, kDlgBackward, edit, 0, 1},  // leaving the buttons: the designated default again
  };
  // Each step starts from the state the one before it left, so the order of the table matters.
  // After every step exactly one button is the default, in its flags and in its look.
  for (const Step& s : steps) {
    // The result is either the handle that got the focus or a code such as kDlgNotInFocusList,
    // hence the comparison as a signed 64-bit number.
    EXPECT_EQ(dlgTabFocus(s.from, s.direction), static_cast<std::int64_t>(s.to));
    EXPECT_EQ(pl::focusWindow(), window(s.to));
    EXPECT_EQ(flags(0), s.cancelFlags);
    EXPECT_EQ(flags(1), s.okFlags);
    EXPECT_EQ(looksDefault(cancel), s.cancelFlags == 1);
    EXPECT_EQ(looksDefault(ok), s.okFlags == 1);
  }
  EXPECT_EQ(dlgTabFocus(0x7777, 1), kDlgNotInFocusList);
}

TEST_F(DialogKeys, TabSelectsTheWholeTextOfAnEditBox) {
  GxHandle button = dlgPushButton(row, "B", 0, 5, 0, 20, 40, 14);
  GxHandle edit = dlgEditBox(row, "select me", 1, 1, 0, 0, 40, 12);
  dlgShow(row, 1);
  dlgTabFocus(button, 1);
  // Both start at -1, so the values checked below must come from the edit box. "select me" has 9
  // characters, which makes the full selection 0 to 9.
  int from = -1, to = -1;
  pl::sendMessage(window(edit), pl::em::getSel, reinterpret_cast<pl::WParam>(&from),
                  reinterpret_cast<pl::LParam>(&to));
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 9);
}

TEST_F(DialogKeys, ButtonsWithFlagFourArePassedOverOnlyWhileADefaultExists) {
  GxHandle edit = dlgEditBox(row, "", 1, 1, 0, 0, 40, 12);
  GxHandle skipped = dlgPushButton(row, "Skip", 4, 2, 0, 20, 40, 14);
  GxHandle ok = dlgPushButton(row, "OK", 1, 3, 50, 20, 40, 14);
  dlgShow(row, 1);
  // OK was made with flag 1 and is the default, so Tab passes over the button with flag 4,
  // although that one comes first.
  EXPECT_EQ(dlgTabFocus(edit, 1), static_cast<std::int64_t>(ok));
  int other = modal("Other");
  GxHandle e2 = dlgEditBox(other, "", 1, 1, 0, 0, 40, 12);
  GxHandle s2 = dlgPushButton(other, "Skip", 4, 2, 0, 20, 40, 14);
  // This button has flag 0, so the second dialog has no default, and there Tab does stop on the
  // button with flag 4.
  dlgPushButton(other, "Plain", 0, 3, 50, 20, 40, 14);
  EXPECT_EQ(dlgTabFocus(e2, 1), static_cast<std::int64_t>(s2));
  (void)skipped;
}

TEST_F(DialogKeys, ArrowGroupsMoveCyclically) {
  GxHandle a = dlgPushButton(row, "A", 0, 1, 0, 0, 20, 12);
  GxHandle b = dlgPushButton(row, "B", 1, 2, 20, 0, 20, 12);
  GxHandle c = dlgPushButton(row, "C", 0, 3, 40, 0, 20, 12);
  // The data for a group is its size followed by that many handles. The 1 passed below is the
  // number of groups.
  GxHandle data[] = {3, a, b, c};
  dlgSetArrowGroups(row, 1, data);
  dlgShow(row, 1);
  // c is last in its group, so a step forward wraps round to a. Stepping back from a wraps to c in
  // the same way.
  EXPECT_EQ(dlgArrowFocus(c, 1), static_cast<std::int64_t>(a));
  EXPECT_EQ(pl::focusWindow(), window(a));
  EXPECT_EQ(flags(0), 1);  // the default follows onto the button
  EXPECT_EQ(flags(1), 0);
  EXPECT_EQ(dlgArrowFocus(a, kDlgBackward), static_cast<std::int64_t>(c));
  // The step counts from the handle passed in, not from the focus. The call before moved the focus
  // to c, yet going back from b gives a.
  EXPECT_EQ(dlgArrowFocus(b, kDlgBackward), static_cast<std::int64_t>(a));
  // Made after the groups were set, this button belongs to none of them, so the arrows cannot move
  // from it.
  GxHandle lone = dlgPushButton(row, "D", 0, 4, 60, 0, 20, 12);
  EXPECT_EQ(dlgArrowFocus(lone, 1), kDlgNotInFocusList);
}

TEST_F(DialogKeys, EnterPressesTheDefaultButtonAfterTheFocusedControlsEvent) {
  GxHandle edit = dlgEditBox(row, "", 1, 7, 0, 0, 40, 12);
  GxHandle ok = dlgPushButton(row, "OK", 1, 1050, 0, 20, 40, 14);
  dlgShow(row, 1);
  EXPECT_EQ(dlgEnterKey(edit), 0);
  // The edit box's event must come before the button's, so that a dialog can take in the typed
  // text before it acts on OK.
  EXPECT_EQ(next(), (Event{7, 0, 4096}));
  EXPECT_EQ(next(), (Event{1050, 0, 0}));
  EXPECT_EQ(pl::focusWindow(), window(ok));
  EXPECT_EQ(dlgEnterKey(0x7777), kDlgNotInFocusList);
}

TEST_F(DialogKeys, EnterWithoutADefaultButtonGivesOnlyTheEditsEvent) {
  GxHandle edit = dlgEditBox(row, "", 1, 7, 0, 0, 40, 12);
  dlgPushButton(row, "Plain", 0, 8, 0, 20, 40, 14);
  dlgShow(row, 1);
  // A button without the default flag is not pressed in place of a missing default. The edit box's
  // event is queued all the same.
  EXPECT_EQ(dlgEnterKey(edit), kDlgNoDefaultButton);
  EXPECT_EQ(next(), (Event{7, 0, 4096}));
  EXPECT_TRUE(dlgQueueEmpty());
}

TEST_F(DialogKeys, EscapeAndRightClicksPressTheCancelButtonOfModalDialogs) {
  dlgPushButton(row, "Cancel", 0, kDlgCancelId, 0, 20, 40, 14);
  dlgShow(row, 1);
  // The second argument tells the source: 1 for Escape, 0 for a right click.
  dlgPressCancel(row, 1);
  EXPECT_EQ(next(), (Event{kDlgCancelId, 0, 0}));
  dlgPressCancel(row, 0);
  EXPECT_EQ(next(), (Event{kDlgCancelId, 0, 0}));
  dlgBlockRightClickCancel(1);
  dlgPressCancel(row, 0);  // the right click is blocked
  EXPECT_TRUE(dlgQueueEmpty());
  dlgPressCancel(row, 1);  // Escape still presses it
  EXPECT_EQ(next(), (Event{kDlgCancelId, 0, 0}));
  dlgBlockRightClickCancel(0);

  // This dialog has a callback, which makes it modeless. A button press there would also be
  // queued, so the empty queue below shows that nothing was pressed.
  int modeless = dlgCreate(
      "Modeless", 0, 0, 50, 50, [](int, int, int, int) {}, nullptr);
  dlgPushButton(modeless, "Cancel", 0, kDlgCancelId, 0, 20, 40, 14);
  dlgPressCancel(modeless, 1);
  // Row 99 holds no dialog, and the call must simply do nothing.
  dlgPressCancel(99, 1);
  EXPECT_TRUE(dlgQueueEmpty());
}

// A dialog that closes through a button of its own id (Close 995, a Cancel
// numbered by the dialog) still ends on Escape: the row gets the cancel
// event its wait ends on. A right click there presses nothing.
TEST_F(DialogKeys, EscapeCancelsAModalDialogWithoutButton1001) {
  int own = modal("Own close");
  dlgPushButton(own, "Close", 1, 995, 0, 20, 40, 14);
  dlgShow(own, 1);
  dlgPressCancel(own, 0);
  EXPECT_TRUE(dlgQueueEmpty());
  dlgPressCancel(own, 1);
  int value = -1, notification = -1;
  // No message is posted before this wait: the cancel event that Escape queued has to be there
  // already.
  EXPECT_EQ(dlgWaitEvent(own, value, notification), kDlgCancelId);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(notification, 0);
  EXPECT_TRUE(dlgQueueEmpty());
}

TEST_F(DialogKeys, AltWithAMarkedLetterPressesThatButton) {
  GxHandle edit = dlgEditBox(row, "", 1, 1, 0, 0, 40, 12);
  GxHandle open = dlgPushButton(row, "&Open", 0, 20, 0, 20, 40, 14);
  GxHandle ok = dlgPushButton(row, "OK", 1, 21, 50, 20, 40, 14);
  dlgShow(row, 1);
  // Only a letter marked with & counts, so "OK" does not compete for the O although it begins with
  // it.
  EXPECT_EQ(dlgMnemonic(row, edit, 'O'), open);
  EXPECT_EQ(next(), (Event{20, 0, 0}));
  EXPECT_EQ(pl::focusWindow(), window(open));
  // Pressing by mnemonic moves the default along with the focus, so the flag has to leave OK.
  EXPECT_EQ(flags(0), 1);
  EXPECT_EQ(flags(1), 0);  // one default at a time
  EXPECT_FALSE(looksDefault(ok));
  // None of these finds a button: 15 and 127 are not printable characters, no caption marks z, and
  // 0x7777 is not a control of the dialog.
  struct Case {
    GxHandle from;
    int character;
  } nothing[] = {{edit, 15}, {edit, 127}, {edit, 'z'}, {0x7777, 'o'}};
  for (const Case& c : nothing) EXPECT_EQ(dlgMnemonic(row, c.from, c.character), 0u) << c.character;
  EXPECT_TRUE(dlgQueueEmpty());
}
