// The dialog keyboard: Tab order, arrows in groups, the default button
// following the focus, Enter, Escape and mnemonics, in modeless and modal
// dialogs answered through pl::test.
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// The radio buttons have neighbouring numbers because checkRadioButton is given the first and last
// id of a range.
enum : int { kEdit = 10, kCheck = 11, kRadioA = 12, kRadioB = 13, kName = 14, kApply = 20 };

// Builds the one template shared by the modeless and the modal tests. The order of the items is
// the Tab order, wherever they are placed: Apply sits left of OK but comes last. Positions and
// sizes are in dialog units, not pixels.
pl::DialogTemplate sampleDialog() {
  using namespace pl::controlClass;
  using pl::ws::group;
  using pl::ws::tabStop;
  pl::DialogTemplate t;
  t.title = "Options";
  t.width = 200;
  t.height = 120;
  // A group runs from an item with the group flag up to the next one that has it. Radio B has
  // neither group nor tabStop, so it belongs to Radio A's group and is reached by arrows, not by
  // Tab. The label's own group flag ends the radio group, and its place just before the second
  // edit makes its mnemonic lead there.
  t.items = {
      {edit, "first", kEdit, pl::es::autoHScroll | tabStop | group, pl::wsx::clientEdge, 8, 8, 100,
       12},
      {button, "&Colour", kCheck, pl::bs::autoCheckBox | tabStop | group, 0, 8, 24, 80, 10},
      {button, "Radio &A", kRadioA, pl::bs::autoRadioButton | tabStop | group, 0, 8, 38, 80, 10},
      {button, "Radio &B", kRadioB, pl::bs::autoRadioButton, 0, 8, 50, 80, 10},
      {label, "&Name:", 0, pl::ss::left | group, 0, 8, 64, 30, 9},
      {edit, "", kName, pl::es::autoHScroll | tabStop | group, pl::wsx::clientEdge, 40, 64, 100,
       12},
      {button, "OK", pl::id::ok, pl::bs::defPushButton | tabStop | group, 0, 120, 96, 36, 14},
      {button, "Cancel", pl::id::cancel, pl::bs::pushButton | tabStop, 0, 160, 96, 36, 14},
      {button, "A&pply", kApply, pl::bs::pushButton | tabStop, 0, 80, 96, 36, 14},
  };
  return t;
}

// A function-local static, because the dialog procedure is a plain function with no fixture to
// reach. It lives across tests, so the set-up has to empty it.
std::vector<int>& commands() {
  static std::vector<int> c;
  return c;
}

// The upper half of the first parameter holds the notification and the lower half the control id.
// Only clicks are kept, and the dialog is never ended here, so the tests can go on using it.
pl::LResult recordingProc(pl::Window, std::uint32_t m, pl::WParam wp, pl::LParam) {
  if (m == pl::msg::command && pl::hiWord(wp) == pl::bn::clicked)
    commands().push_back(pl::loWord(wp));
  return 0;
}

class DialogKeys : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    commands().clear();
    dlg_ = pl::createDialog(sampleDialog(), host_, recordingProc);
    ASSERT_NE(dlg_, pl::kNoWindow);
    pl::showWindow(dlg_, pl::sw::normal);
    // Gives every test the same starting point, the first edit. The expected Tab order and the
    // wrap back to it depend on this.
    pl::focusDialogItem(dlg_, pl::dialogItem(dlg_, kEdit));
  }
  // Dialog messages go through the dialog keyboard first.
  void pumpDialog() {
    pl::Message m;
    // Stops when the queue is empty, or after 10000 messages, so a control that keeps posting to
    // itself can't hang the test.
    for (int n = 0; n < 10000 && pl::peekMessage(m); ++n) {
      // A message used by the dialog keyboard must not be dispatched as well, or the control would
      // handle the same key a second time.
      if (pl::isDialogMessage(dlg_, m)) continue;
      pl::translateMessage(m);
      pl::dispatchMessage(m);
    }
  }
  // Shift goes down before the key and up after it, and the queue is pumped only once the whole
  // stroke has been sent.
  void key(int k, bool shift = false) {
    if (shift) pl::test::keyDown(pl::key::shift);
    pl::test::keyDown(k);
    pl::test::keyUp(k);
    if (shift) pl::test::keyUp(pl::key::shift);
    pumpDialog();
  }
  int focusId() { return pl::idOf(pl::focusWindow()); }
  bool looksDefault(int id) {
    // The mask picks out the button kind, since the style also carries tabStop and group bits that
    // would spoil a direct comparison.
    return (pl::styleOf(pl::dialogItem(dlg_, id)) & pl::bs::kindMask) == pl::bs::defPushButton;
  }
  pl::Window dlg_ = pl::kNoWindow;
};

TEST_F(DialogKeys, TabVisitsTabStopsInOrderAndWraps) {
  // Starts after the first edit, where the set-up put the focus. Radio B and the label are missing
  // because they aren't tab stops, and the seventh Tab wraps round to the first edit.
  const std::vector<int> order = {kCheck,         kRadioA, kName, pl::id::ok,
                                  pl::id::cancel, kApply,  kEdit};
  for (int expected : order) {
    key(pl::key::tab);
    EXPECT_EQ(focusId(), expected);
  }
  key(pl::key::tab, true);
  EXPECT_EQ(focusId(), kApply) << "Shift+Tab goes back";
}

TEST_F(DialogKeys, TabIntoAnEditSelectsItsText) {
  // Goes back to Apply first, so that the next Tab enters the edit from outside; it is the arrival
  // by Tab that selects the text.
  key(pl::key::tab, true);
  key(pl::key::tab);
  const auto sel =
      static_cast<std::uintptr_t>(pl::sendDialogItemMessage(dlg_, kEdit, pl::em::getSel, 0, 0));
  // The start of the selection is in the lower half and its end in the upper half: 0 and 5 cover
  // the whole of "first".
  EXPECT_EQ(pl::loWord(sel), 0);
  EXPECT_EQ(pl::hiWord(sel), 5);
}

TEST_F(DialogKeys, DefaultLookFollowsTheFocusAmongPushButtons) {
  // With the focus in an edit, the template's own default button keeps the look.
  EXPECT_TRUE(looksDefault(pl::id::ok));
  pl::focusDialogItem(dlg_, pl::dialogItem(dlg_, pl::id::cancel));
  EXPECT_TRUE(looksDefault(pl::id::cancel));
  EXPECT_FALSE(looksDefault(pl::id::ok));
  key(pl::key::tab);  // to Apply
  EXPECT_TRUE(looksDefault(kApply));
  key(pl::key::tab);  // to the edit: the default button is OK again
  EXPECT_EQ(focusId(), kEdit);
  EXPECT_TRUE(looksDefault(pl::id::ok));
  EXPECT_FALSE(looksDefault(kApply));
}

struct EnterCase {
  const char* name;
  // Id of the item that has the focus when the key is struck.
  int focus;
  int key;
  int pressed;
};

class DialogEnterEscape : public DialogKeys, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(DialogEnterEscape, PressesTheRightButton) {
  const EnterCase c = GetParam();
  pl::focusDialogItem(dlg_, pl::dialogItem(dlg_, c.focus));
  key(c.key);
  // Exactly one click may arrive. This also catches a key that acts both on the way down and on
  // the way up, and it guards the index below.
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(commands()[0], c.pressed);
}

// Enter presses the focused button if there is one and the default button otherwise, while Escape
// cancels wherever the focus is.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogEnterEscape,
    ::testing::Values(EnterCase{"enterInEditPressesDefault", kEdit, pl::key::enter, pl::id::ok},
                      EnterCase{"enterOnAButtonPressesIt", kApply, pl::key::enter, kApply},
                      EnterCase{"escapeCancels", kName, pl::key::escape, pl::id::cancel},
                      EnterCase{"escapeOnAButtonCancels", kApply, pl::key::escape, pl::id::cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogKeys, ArrowsMoveInsideAGroupAndCheckAutomaticRadios) {
  pl::focusDialogItem(dlg_, pl::dialogItem(dlg_, kRadioA));
  // The arrow moves the focus and checks the button in one step, which also clears Radio A. A
  // second Down finds no further item before the label's group and returns to Radio A.
  key(pl::key::down);
  EXPECT_EQ(focusId(), kRadioB);
  EXPECT_EQ(pl::isDialogButtonChecked(dlg_, kRadioB), 1);
  EXPECT_EQ(pl::isDialogButtonChecked(dlg_, kRadioA), 0);
  key(pl::key::down);
  EXPECT_EQ(focusId(), kRadioA) << "the group wraps";
}

TEST_F(DialogKeys, MnemonicsPressButtonsAndLabelsLeadToTheirControl) {
  // Alt is held around the letter, and nothing is pumped until all four key events are in the
  // queue.
  pl::test::keyDown(pl::key::alt);
  pl::test::keyDown('C');
  pl::test::keyUp('C');
  pl::test::keyUp(pl::key::alt);
  pumpDialog();
  EXPECT_EQ(pl::isDialogButtonChecked(dlg_, kCheck), 1);
  EXPECT_EQ(focusId(), kCheck);
  key('N');  // on a check box a plain letter is a mnemonic too
  // A label can't take the focus, so its mnemonic passes it to the next control.
  EXPECT_EQ(focusId(), kName);
  key('P');  // in an edit box it is typed
  EXPECT_EQ(focusId(), kName);
  // 'P' is also the mnemonic of Apply, so the typed text shows that the edit took the letter. It
  // is lower case because Shift is not down.
  EXPECT_EQ(pl::dialogItemText(dlg_, kName), "p");
}

TEST_F(DialogKeys, ItemHelpers) {
  EXPECT_TRUE(pl::setDialogItemInt(dlg_, kName, -42));
  bool ok = false;
  EXPECT_EQ(pl::dialogItemInt(dlg_, kName, ok), -42);
  EXPECT_TRUE(ok);
  pl::setDialogItemText(dlg_, kName, "1.5 mm");
  // The flag is still true from the read above, so the call itself has to set it to false: "1.5
  // mm" is not a whole number.
  pl::dialogItemInt(dlg_, kName, ok);
  EXPECT_FALSE(ok);
  pl::checkRadioButton(dlg_, kRadioA, kRadioB, kRadioB);
  EXPECT_EQ(pl::isDialogButtonChecked(dlg_, kRadioB), 1);
  EXPECT_EQ(pl::isDialogButtonChecked(dlg_, kRadioA), 0);
  const pl::Size base = pl::dialogBaseUnits(dlg_);
  // Four horizontal and eight vertical dialog units make one base unit. With a base width of 8,
  // the edit's 100 units come to 100 * 8 / 4 = 200 pixels.
  EXPECT_EQ(pl::mapDialogRect(dlg_, {0, 0, 4, 8}), (pl::Rect{0, 0, base.width, base.height}));
  EXPECT_EQ(pl::windowRect(pl::dialogItem(dlg_, kEdit)).width(), 100 * base.width / 4);
}

// ---- Modal dialogs.

struct ModalLog {
  bool sawInit = false;
  // Stays 0 until one of the three closing buttons is clicked.
  int endedWith = 0;
};

ModalLog& modalLog() {
  static ModalLog l;
  return l;
}

pl::LResult modalProc(pl::Window dlg, std::uint32_t m, pl::WParam wp, pl::LParam) {
  if (m == pl::ctl::initDialog) {
    modalLog().sawInit = true;
    return 1;
  }
  if (m == pl::msg::command && pl::hiWord(wp) == pl::bn::clicked) {
    const int id = pl::loWord(wp);
    // The check box and the radio buttons send clicks too, and those must not end the dialog.
    if (id == pl::id::ok || id == pl::id::cancel || id == kApply) {
      modalLog().endedWith = id;
      // The results differ from the button ids, so a test can tell the value passed to endDialog
      // from the id clicked: Apply has id 20 but gives 2.
      pl::endDialog(dlg, id == pl::id::ok ? 3 : id == kApply ? 2 : 0);
      return 1;
    }
  }
  return 0;
}

class ModalDialog : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The log outlives each test, so an earlier run's values have to be replaced.
    modalLog() = ModalLog{};
  }
};

TEST_F(ModalDialog, AnsweredButtonEndsItWithTheProceduresResult) {
  // Queued beforehand, because dialogBox does not return until the dialog has ended.
  pl::test::answerDialogButton(kApply);
  EXPECT_EQ(pl::dialogBox(sampleDialog(), host_, modalProc), 2);
  EXPECT_TRUE(modalLog().sawInit);
  EXPECT_TRUE(pl::isEnabled(host_)) << "the owner takes input again";
  const auto shown = pl::test::shownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Options");
  EXPECT_EQ(shown[0].result, 2);
}

TEST_F(ModalDialog, TypedKeysReachTheDialogWhileItRuns) {
  pl::test::answerDialog([](pl::Window dlg) {
    EXPECT_FALSE(pl::isEnabled(pl::ownerOf(dlg))) << "the owner is disabled while the dialog is up";
    pl::test::typeText("x");
    // The keys are only queued here; the dialog's own loop handles them once the handler returns.
    // Enter in the edit then presses OK, which gives 3.
    pl::test::keyDown(pl::key::enter);
    pl::test::keyUp(pl::key::enter);
  });
  EXPECT_EQ(pl::dialogBox(sampleDialog(), host_, modalProc), 3);
  EXPECT_EQ(modalLog().endedWith, pl::id::ok);
}

TEST_F(ModalDialog, NobodyToAnswerMeansCancel) {
  EXPECT_EQ(pl::dialogBox(sampleDialog(), host_, modalProc), 0);
  // The procedure sees an ordinary Cancel click, so the dialog ends through the same path as with
  // a user.
  EXPECT_EQ(modalLog().endedWith, pl::id::cancel);
}

TEST_F(ModalDialog, ClosingTheWindowIsCancel) {
  // Posted, not sent, so the handler finishes before the dialog starts to close.
  pl::test::answerDialog([](pl::Window dlg) { pl::postMessage(dlg, pl::msg::close, 0, 0); });
  EXPECT_EQ(pl::dialogBox(sampleDialog(), host_, modalProc), 0);
  EXPECT_EQ(modalLog().endedWith, pl::id::cancel);
}

TEST_F(ModalDialog, AnswersDoNotOutliveAReset) {
  pl::test::answerDialogButton(kApply);
  pl::test::reset();
  // After the reset the classes are registered again and no owner is passed, so the call relies on
  // nothing from the set-up. A surviving answer would press Apply and give 2; 0 shows that it is
  // gone.
  pl::registerControlClasses();
  EXPECT_EQ(pl::dialogBox(sampleDialog(), pl::kNoWindow, modalProc), 0);
}

}  // namespace
