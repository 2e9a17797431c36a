// Dialogs built as the engine builds them, driven by mouse clicks and key
// presses that go through the window system and the toolkit's procedures:
// the events the engine's wait takes and the values it reads afterwards.
#include <string>
#include <vector>

#include "gui/dlg_engine.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_values.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/list_box.h"

namespace {

// The form: an edit box, two check boxes, two radio buttons of one group, a
// list of three entries, OK (the default) and Cancel.
constexpr int kEdit = 2;
constexpr int kCheckA = 3;
constexpr int kCheckB = 4;
constexpr int kRadioA = 5;
constexpr int kRadioB = 6;
constexpr int kList = 7;
constexpr int kOk = 1050;
constexpr int kCancel = 1001;

struct Form {
  int row = -1;
  GxHandle edit = 0, checkA = 0, checkB = 0, radioA = 0, radioB = 0, list = 0, ok = 0, cancel = 0;
};

class DialogInput : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    dlgBlockRightClickCancel(0);
  }

  Form makeForm() {
    Form f;
    yvDlgCreate(f.row, "Form", 20, 20, 200, 120);
    yvDlgEditBox(f.row, "1.5", 1, kEdit, 5, 5, 60, 12);
    yvDlgCheckBox(f.row, "&Alpha", kCheckA, 80, 5, 50, 10);
    yvDlgCheckBox(f.row, "&Beta", kCheckB, 80, 18, 50, 10);
    yvDlgRadioButton(f.row, "&Left", 1, kRadioA, 140, 5, 50, 10);
    yvDlgRadioButton(f.row, "&Right", 1, kRadioB, 140, 18, 50, 10);
    yvDlgListBox(f.row, 0, kList, 5, 30, 60, 40);
    for (const char* entry : {"one", "two", "three"}) yvDlgListAdd(f.row, kList, entry);
    yvDlgPushButton(f.row, "&OK", 1, kOk, 5, 95, 40, 14);
    yvDlgPushButton(f.row, "Cancel", 0, kCancel, 60, 95, 40, 14);
    yvDlgSetRadio(f.row, 1, kRadioA);
    yvDlgShow(f.row, 1);
    f.edit = *dlgControlWindowField(f.row, kEdit);
    f.checkA = *dlgControlWindowField(f.row, kCheckA);
    f.checkB = *dlgControlWindowField(f.row, kCheckB);
    f.radioA = *dlgControlWindowField(f.row, kRadioA);
    f.radioB = *dlgControlWindowField(f.row, kRadioB);
    f.list = *dlgControlWindowField(f.row, kList);
    f.ok = *dlgControlWindowField(f.row, kOk);
    f.cancel = *dlgControlWindowField(f.row, kCancel);
    drain();
    dlgQueueDrain();
    return f;
  }

  // Every event the engine's wait takes now, in order.
  std::vector<guitest::Event> events(int row) {
    drain();
    std::vector<guitest::Event> out;
    // The wait pumps a message when it has no event: it is only asked while
    // events are queued.
    while (!dlgQueueEmpty()) {
      guitest::Event e{};
      yvDlgWaitEvent(row, e.id, e.value, e.notification);
      if (e.id != 0) out.push_back(e);
    }
    return out;
  }
  std::vector<int> eventIds(int row) {
    std::vector<int> ids;
    for (const auto& e : events(row)) ids.push_back(e.id);
    return ids;
  }

  void press(int key) {
    pl::test::keyDown(key);
    pl::test::keyUp(key);
    drain();
  }
  void pressWith(int modifier, int key) {
    pl::test::keyDown(modifier);
    press(key);
    pl::test::keyUp(modifier);
    drain();
  }
  void clickOn(GxHandle control) {
    pl::test::click(window(control), {3, 3});
    drain();
  }
  // A click on the list's entry.
  void clickEntry(GxHandle list, int index, bool twice = false) {
    pl::Rect r;
    pl::sendMessage(window(list), pl::lb::getItemRect, static_cast<pl::WParam>(index),
                    reinterpret_cast<pl::LParam>(&r));
    const pl::Point at{r.left + 2, (r.top + r.bottom) / 2};
    pl::test::click(window(list), at);
    if (twice) {
      const pl::Point screen = pl::clientToScreen(window(list), at);
      pl::test::mouseDown(1, screen);
      pl::test::mouseUp(1, screen);
    }
    drain();
  }
  static std::string text(int row, int id) {
    char buffer[64] = {};
    int length = 0;
    yvDlgGetText(row, id, buffer, 63, length);
    return std::string(buffer, static_cast<std::size_t>(length));
  }
  static bool contains(const std::vector<int>& ids, int id) {
    for (int i : ids)
      if (i == id) return true;
    return false;
  }
};

// The engine answers a check box's event by toggling the box's record
// (which also sets the control): afterwards record and control agree.
TEST_F(DialogInput, ACheckBoxClickedOrSpacedAgreesWithItsRecordOnceTheEngineToggles) {
  Form f = makeForm();
  ASSERT_EQ(dlgCheckState(f.row, kCheckA), 0);
  struct Step {
    GxHandle box;
    int id;
    bool bySpace;
    int checkA, checkB;
  } steps[] = {
      {f.checkA, kCheckA, false, 1, 0},
      {f.checkA, kCheckA, false, 0, 0},
      {f.checkB, kCheckB, true, 0, 1},
      {f.checkA, kCheckA, true, 1, 1},
  };
  for (const Step& s : steps) {
    if (s.bySpace) {
      pl::setFocus(window(s.box));
      drain();
      dlgQueueDrain();
      press(pl::key::space);
    } else {
      clickOn(s.box);
    }
    const std::vector<int> ids = eventIds(f.row);
    ASSERT_EQ(ids, std::vector<int>{s.id}) << s.id;
    yvDlgToggleCheck(f.row, ids.front());
    EXPECT_EQ(dlgCheckState(f.row, kCheckA), s.checkA);
    EXPECT_EQ(dlgCheckState(f.row, kCheckB), s.checkB);
    for (GxHandle box : {f.checkA, f.checkB}) {
      const int id = box == f.checkA ? kCheckA : kCheckB;
      const bool shown = pl::sendMessage(window(box), pl::bm::getCheck, 0, 0) == pl::bst::checked;
      EXPECT_EQ(shown, dlgCheckState(f.row, id) == 1) << id;
    }
  }
  yvDlgDestroy(f.row);
}

// A radio button reports its group with its own id as the value, and the
// dialog layer moves the group's check to it.
TEST_F(DialogInput, AClickedRadioButtonReportsItsGroupAndTakesTheGroupsCheck) {
  Form f = makeForm();
  ASSERT_EQ(dlgCheckState(f.row, kRadioA), 1);
  for (GxHandle radio : {f.radioB, f.radioA, f.radioB}) {
    const int id = radio == f.radioA ? kRadioA : kRadioB;
    const int other = id == kRadioA ? kRadioB : kRadioA;
    clickOn(radio);
    const std::vector<guitest::Event> got = events(f.row);
    ASSERT_EQ(got.size(), 1u) << id;
    EXPECT_EQ(got.front().id, 1);
    EXPECT_EQ(got.front().value, id);
    EXPECT_EQ(dlgCheckState(f.row, id), 1);
    EXPECT_EQ(dlgCheckState(f.row, other), 0);
    EXPECT_EQ(pl::sendMessage(window(radio), pl::bm::getCheck, 0, 0), pl::bst::checked) << id;
    const GxHandle otherRadio = radio == f.radioA ? f.radioB : f.radioA;
    EXPECT_EQ(pl::sendMessage(window(otherRadio), pl::bm::getCheck, 0, 0), pl::bst::unchecked)
        << id;
  }
  yvDlgDestroy(f.row);
}

TEST_F(DialogInput, AClickedListEntryIsTheSelectionAndADoubleClickPressesTheDefault) {
  Form f = makeForm();
  ASSERT_EQ(dlgListSelection(f.row, kList), -1);
  clickEntry(f.list, 1);
  EXPECT_TRUE(contains(eventIds(f.row), kList));
  EXPECT_EQ(dlgListSelection(f.row, kList), 1);
  char entry[16] = {};
  int length = 0;
  yvDlgListItem(f.row, kList, dlgListSelection(f.row, kList), entry, 15, length);
  EXPECT_EQ(std::string(entry, static_cast<std::size_t>(length)), "two");
  // Down moves the selection on.
  press(pl::key::down);
  EXPECT_TRUE(contains(eventIds(f.row), kList));
  EXPECT_EQ(dlgListSelection(f.row, kList), 2);
  // A double click chooses the entry and presses OK after it.
  clickEntry(f.list, 0, true);
  const std::vector<int> ids = eventIds(f.row);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kOk);
  EXPECT_EQ(dlgListSelection(f.row, kList), 0);
  yvDlgDestroy(f.row);
}

TEST_F(DialogInput, TypedTextIsWhatTheEngineReadsAndEnterPressesTheDefault) {
  Form f = makeForm();
  EXPECT_EQ(text(f.row, kEdit), "1.5");
  pl::setFocus(window(f.edit));
  drain();
  yvDlgSelectText(f.row, kEdit, 0, -1);
  pl::test::typeText("12.25");
  drain();
  const std::vector<guitest::Event> typed = events(f.row);
  ASSERT_FALSE(typed.empty());
  for (const auto& e : typed) EXPECT_EQ(e.id, kEdit);
  EXPECT_EQ(text(f.row, kEdit), "12.25");
  // Enter is the dialog's: OK is pressed, no line break is typed.
  press(pl::key::enter);
  const std::vector<int> ids = eventIds(f.row);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kOk);
  EXPECT_EQ(text(f.row, kEdit), "12.25");
  yvDlgDestroy(f.row);
}

TEST_F(DialogInput, EscapeAndTheCancelButtonBothCancel) {
  Form f = makeForm();
  for (GxHandle focus : {f.edit, f.checkA, f.radioA, f.list, f.ok}) {
    pl::setFocus(window(focus));
    drain();
    dlgQueueDrain();
    press(pl::key::escape);
    const std::vector<int> ids = eventIds(f.row);
    ASSERT_FALSE(ids.empty()) << pl::classNameOf(window(focus));
    EXPECT_EQ(ids.back(), kCancel) << pl::classNameOf(window(focus));
  }
  clickOn(f.cancel);
  EXPECT_EQ(eventIds(f.row), std::vector<int>{kCancel});
  yvDlgDestroy(f.row);
}

TEST_F(DialogInput, TabWalksTheControlsInCreationOrderAndShiftTabWalksBack) {
  Form f = makeForm();
  const std::vector<GxHandle> order = {f.edit,   f.checkA, f.checkB, f.radioA,
                                       f.radioB, f.list,   f.ok,     f.cancel};
  pl::setFocus(window(order.front()));
  drain();
  for (std::size_t i = 1; i <= order.size(); ++i) {
    press(pl::key::tab);
    EXPECT_EQ(pl::focusWindow(), window(order[i % order.size()])) << "Tab " << i;
  }
  for (std::size_t i = order.size(); i-- > 0;) {
    pressWith(pl::key::shift, pl::key::tab);
    EXPECT_EQ(pl::focusWindow(), window(order[i])) << "Shift+Tab to " << i;
  }
  // Tab is never typed into the edit box.
  EXPECT_EQ(text(f.row, kEdit), "1.5");
  yvDlgDestroy(f.row);
}

TEST_F(DialogInput, EnterPressesThePushButtonTabbedToAndOKOnceTheFocusLeavesThem) {
  Form f = makeForm();
  pl::setFocus(window(f.ok));
  drain();
  press(pl::key::tab);
  ASSERT_EQ(pl::focusWindow(), window(f.cancel));
  dlgQueueDrain();
  press(pl::key::enter);
  std::vector<int> ids = eventIds(f.row);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kCancel);
  // Tab on to the edit box: the default is OK's again.
  press(pl::key::tab);
  ASSERT_EQ(pl::focusWindow(), window(f.edit));
  dlgQueueDrain();
  press(pl::key::enter);
  ids = eventIds(f.row);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kOk);
  yvDlgDestroy(f.row);
}

// A drop-down list: Down with the list closed picks the next entry, which is
// reported and is the text the engine reads; Enter reports the combo box,
// then presses OK.
TEST_F(DialogInput, ADropDownListPickedByKeyIsReportedAndReadBack) {
  constexpr int kCombo = 8;
  int row = -1;
  yvDlgCreate(row, "Combo", 20, 20, 160, 80);
  const GxHandle combo = yvDlgComboBox(row, 3, kCombo, 5, 5, 80, 60);
  for (const char* entry : {"red", "green", "blue"}) yvDlgComboAdd(row, kCombo, entry);
  yvDlgComboSelect(row, kCombo, 0);
  yvDlgPushButton(row, "&OK", 1, kOk, 5, 50, 40, 14);
  yvDlgShow(row, 1);
  pl::setFocus(window(combo));
  drain();
  dlgQueueDrain();
  ASSERT_EQ(text(row, kCombo), "red");
  press(pl::key::down);
  EXPECT_EQ(eventIds(row), std::vector<int>{kCombo});
  EXPECT_EQ(text(row, kCombo), "green");
  press(pl::key::enter);
  EXPECT_EQ(eventIds(row), (std::vector<int>{kCombo, kOk}));
  EXPECT_EQ(text(row, kCombo), "green");
  yvDlgDestroy(row);
}

// A disabled or hidden control is passed over by Tab, Shift+Tab and the
// arrow keys; once enabled again it is in the order again.
TEST_F(DialogInput, TabAndArrowsPassOverControlsThatCannotTakeTheFocus) {
  Form f = makeForm();
  dlgDisableControl(f.row, kDlgCheckBox, kCheckB);
  pl::showWindow(window(f.radioA), pl::sw::hide);
  drain();
  pl::setFocus(window(f.checkA));
  drain();
  press(pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.radioB));
  press(pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.list));  // not stuck
  pressWith(pl::key::shift, pl::key::tab);
  pressWith(pl::key::shift, pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.checkA));
  // An arrow group of the three boxes: Right goes past the disabled one.
  const GxHandle group[] = {3, f.checkA, f.checkB, f.radioB};
  dlgSetArrowGroups(f.row, 1, group);
  press(pl::key::right);
  EXPECT_EQ(pl::focusWindow(), window(f.radioB));
  press(pl::key::left);
  EXPECT_EQ(pl::focusWindow(), window(f.checkA));
  dlgEnableControl(f.row, kDlgCheckBox, kCheckB);
  drain();
  press(pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.checkB));
  yvDlgDestroy(f.row);
}

// What typing leaves for the engine in each kind of edit box: a plain or
// password box the typed text, a read-only box its own text.
TEST_F(DialogInput, TypingIntoEachKindOfEditBox) {
  struct Case {
    int style;
    const char* read;
  } cases[] = {{1, "ab"}, {2, "ab"}, {3, "init"}};
  for (const Case& c : cases) {
    int row = -1;
    yvDlgCreate(row, "Edit", 20, 20, 120, 60);
    yvDlgEditBox(row, "init", c.style, kEdit, 5, 5, 80, 12);
    yvDlgPushButton(row, "&OK", 1, kOk, 5, 30, 40, 14);
    yvDlgShow(row, 1);
    const GxHandle edit = *dlgControlWindowField(row, kEdit);
    pl::setFocus(window(edit));
    drain();
    yvDlgSelectText(row, kEdit, 0, -1);
    pl::test::typeText("ab");
    drain();
    EXPECT_EQ(text(row, kEdit), c.read) << c.style;
    // Enter still presses OK from every kind.
    dlgQueueDrain();
    press(pl::key::enter);
    const std::vector<int> ids = eventIds(row);
    ASSERT_FALSE(ids.empty()) << c.style;
    EXPECT_EQ(ids.back(), kOk) << c.style;
    yvDlgDestroy(row);
  }
}

// Engine dialogs are shown by running commands: with a command running the
// controls still take clicks and keys (only the cursor shows the wait), and a
// click on the main window's menu meanwhile ends the wait as a cancel.
TEST_F(DialogInput, ADialogOfARunningCommandStillTakesClicksAndKeys) {
  Form f = makeForm();
  tcSetBusy(1);
  clickOn(f.checkA);
  EXPECT_EQ(eventIds(f.row), std::vector<int>{kCheckA});
  pl::setFocus(window(f.edit));
  drain();
  dlgQueueDrain();
  pl::test::typeText("7");
  press(pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.checkA));
  dlgQueueDrain();
  press(pl::key::enter);
  const std::vector<int> ids = eventIds(f.row);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kOk);
  // A menu command chosen meanwhile is queued, and the wait answers Cancel.
  pl::postMessage(mainWindow(), pl::msg::command, guitest::kLineAddCommand, 0);
  drain();
  guitest::Event e{};
  yvDlgWaitEvent(f.row, e.id, e.value, e.notification);
  EXPECT_EQ(e.id, kCancel);
  tcSetBusy(0);
  yvDlgDestroy(f.row);
}

}  // namespace
