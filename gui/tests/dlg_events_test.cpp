// Control events: what each widget kind reports, the callback of modeless
// dialogs, the wait of modal dialogs, and the queue that never loses an
// event and never gives one dialog's event to another dialog's wait.
#include <vector>

#include "gui/command_path.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"

using guitest::Dialogs;
using guitest::Event;
using guitest::next;

namespace {

struct Seen {
  int row, id, value, notification;
  bool operator==(const Seen&) const = default;
};
// The callback gets no context argument, so its calls are collected in a list at file level. SetUp
// empties it, or one test would see the calls of another.
std::vector<Seen> g_seen;
void record(int row, int id, int value, int notification) {
  g_seen.push_back({row, id, value, notification});
}

class DialogEvents : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    g_seen.clear();
    // The dialog in row is modal and has no callback, so its events can be seen only in the queue.
    // Tests that need a callback make their own dialog with record.
    row = modal();
  }
  // Something to pump, so that a wait returns after one message.
  void postSomething() { pl::postMessage(mainWindow(), pl::msg::user, 0, 0); }
  // Gives 0 when no event for onRow is waiting, because the posted message lets the wait return
  // empty-handed. Tests use that 0 as "nothing came", so a widget waited for here must not have id
  // 0.
  int wait(int onRow, Event& e) {
    postSomething();
    e.id = dlgWaitEvent(onRow, e.value, e.notification);
    return e.id;
  }
  int row = -1;
};

}  // namespace

TEST_F(DialogEvents, EachWidgetKindReportsItsEvent) {
  GxHandle button = dlgPushButton(row, "B", 0, 7, 0, 0, 30, 12);
  GxHandle check = dlgCheckBox(row, "C", 8, 0, 0, 30, 12);
  GxHandle radio = dlgRadioButton(row, "R", 5, 31, 0, 0, 30, 12);
  dlgRadioButton(row, "R2", 5, 32, 0, 0, 30, 12);
  GxHandle list = dlgListBox(row, 0, 9, 0, 0, 30, 30);
  GxHandle edit = dlgEditBox(row, "", 1, 10, 0, 0, 30, 12);
  GxHandle combo = dlgComboBox(row, 3, 11, 0, 0, 30, 40);
  GxHandle bitmap = dlgBitmap(row, 12, 612, "b", 0, 0, 0, 10, 10);
  GxHandle styles = dlgStyleList(row, 0, 13, 0, 0, 30, 30, nullptr);
  dlgListAdd(row, 9, "zero", 0);
  dlgListAdd(row, 9, "one", 0);
  // The selections are made before the events, since a list or combo event carries the selected
  // index as its value: item 1 here gives {9, 1, 0}.
  dlgListSelect(row, 9, 1);
  dlgComboAdd(row, 11, "a");
  dlgComboAdd(row, 11, "b");
  dlgComboSelect(row, 11, 1);
  pl::sendMessage(window(styles), pl::lb::addString, 0, reinterpret_cast<pl::LParam>("s"));
  pl::sendMessage(window(styles), pl::lb::setCurSel, 0, 0);
  // Radio 32 is set first so that the later click on 31 has something to clear in group 5.
  dlgSetRadio(row, 5, 32);

  // An event reads id, value, notification. A radio button differs from the rest: its group is the
  // id and its own id is the value. The edit box tells losing the focus from a change by the
  // notification, 4096 against 0.
  struct Case {
    GxHandle control;
    int code;
    bool taken;
    Event event;
  } cases[] = {
      {button, 0, true, {7, 0, 0}},
      {bitmap, 0, true, {12, 0, 0}},
      {check, 0, true, {8, 0, 0}},
      {check, 5, true, {8, 0, 0}},   // any code of a check box
      {radio, 0, true, {5, 31, 0}},  // group, radio id
      {list, pl::lbn::selChange, true, {9, 1, 0}},
      {edit, pl::en::change, true, {10, 0, 0}},
      {edit, pl::en::killFocus, true, {10, 0, 4096}},
      {combo, pl::cbn::selChange, true, {11, 1, 0}},
      {combo, kDlgComboEnterCode, true, {11, 1, 0}},
      {styles, pl::lbn::selChange, true, {13, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dlgControlEvent(c.control, c.code, 0), c.taken) << c.event.id;
    // Stops the test if nothing was queued, because next() needs an event to take.
    ASSERT_FALSE(dlgQueueEmpty()) << c.event.id;
    EXPECT_EQ(next(), c.event) << c.event.id << " code " << c.code;
    EXPECT_TRUE(dlgQueueEmpty());
  }
  // The radio click set the button and cleared the rest of its group.
  EXPECT_EQ(dlgCheckState(row, 31), 1);
  EXPECT_EQ(dlgCheckState(row, 32), 0);

  // Codes that make no event: a button's double click, the edit box getting
  // the focus (the search goes on and finds nothing), a list's other codes.
  struct Quiet {
    GxHandle control;
    int code;
  } quiet[] = {{button, 5},
               {bitmap, 1},
               {edit, pl::en::setFocus},
               {list, pl::lbn::doubleClicked},
               {combo, pl::cbn::dropDown},
               {styles, pl::lbn::setFocus}};
  for (const Quiet& q : quiet) {
    EXPECT_FALSE(dlgControlEvent(q.control, q.code, 0)) << q.code;
    EXPECT_TRUE(dlgQueueEmpty());
  }
  // No widget has the handle 0x7777, so the search ends without a match and nothing is queued.
  EXPECT_FALSE(dlgControlEvent(0x7777, 0, 0));
  EXPECT_TRUE(dlgQueueEmpty());
}

TEST_F(DialogEvents, AComboSelectionWithItsListDroppedGivesNoEvent) {
  GxHandle combo = dlgComboBox(row, 3, 11, 0, 0, 60, 60);
  dlgComboAdd(row, 11, "a");
  dlgComboAdd(row, 11, "b");
  dlgShow(row, 1);
  pl::sendMessage(window(combo), pl::cb::showDropDown, 1, 0);
  ASSERT_TRUE(pl::sendMessage(window(combo), pl::cb::getDroppedState, 0, 0));
  dlgComboSelect(row, 11, 1);
  // While the list is down the choice is not final, so the selection change is neither taken nor
  // queued.
  EXPECT_FALSE(dlgControlEvent(combo, pl::cbn::selChange, 0));
  EXPECT_TRUE(dlgQueueEmpty());
  dlgComboCloseUp(row, 11);
  EXPECT_FALSE(pl::sendMessage(window(combo), pl::cb::getDroppedState, 0, 0));
  // With the list closed, the enter code reports the selection made while it was open: index 1,
  // which is "b".
  EXPECT_TRUE(dlgControlEvent(combo, kDlgComboEnterCode, 0));
  EXPECT_EQ(next(), (Event{11, 1, 0}));
}

TEST_F(DialogEvents, OwnerButtonsLatchWhenDrawnPressedWithoutTheCallback) {
  int m = dlgCreate("M", 0, 0, 100, 100, record, nullptr);
  GxHandle one = dlgOwnerButton(m, "1", "", 1, 901, 0, 0, 20, 20, 0);
  dlgOwnerButton(m, "2", "", 2, 902, 20, 0, 20, 20, 0);
  EXPECT_TRUE(dlgControlEvent(one, 0, 0));  // taken, but no event
  EXPECT_TRUE(dlgQueueEmpty());
  // This code queues the event and latches the button, and record is not called although the
  // dialog has it as its callback.
  EXPECT_TRUE(dlgControlEvent(one, kDlgOwnerPressedCode, 0));
  EXPECT_EQ(next(), (Event{1, 0, 0}));
  EXPECT_TRUE(g_seen.empty());
  // The latch is looked up by 901, the fifth argument of dlgOwnerButton, while the event above
  // carries the fourth, 1.
  EXPECT_EQ(dlgOwnerButtonLatched(901), 1);
  EXPECT_EQ(dlgOwnerButtonLatched(902), 0);
}

TEST_F(DialogEvents, ModelessDialogsGetTheirEventsThroughTheCallbackToo) {
  int m = dlgCreate("M", 0, 0, 100, 100, record, nullptr);
  GxHandle b = dlgPushButton(m, "B", 0, 4, 0, 0, 30, 12);
  EXPECT_TRUE(dlgControlEvent(b, 0, 0));
  // record has already run when dlgControlEvent returns. The same event is also queued, so the
  // wait below still finds id 4.
  EXPECT_EQ(g_seen, (std::vector<Seen>{{m, 4, 0, 0}}));
  Event e{};
  EXPECT_EQ(wait(m, e), 4);
}

TEST_F(DialogEvents, TheQueueKeepsEveryEventInOrder) {
  GxHandle b = dlgPushButton(row, "B", 0, 1, 0, 0, 30, 12);
  GxHandle c = dlgCheckBox(row, "C", 2, 0, 0, 30, 12);
  // Even turns click the button, id 1, and odd turns the check box, id 2. All six events are
  // pending before the first wait, so none may replace an earlier one.
  for (int i = 0; i < 6; ++i) dlgControlEvent(i % 2 ? c : b, 0, 0);
  std::vector<int> ids;
  Event e{};
  while (wait(row, e) != 0) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(DialogEvents, OneDialogsEventNeverEndsAnotherDialogsWait) {
  int other = modal("Other");
  GxHandle mine = dlgPushButton(row, "Mine", 0, 1, 0, 0, 30, 12);
  GxHandle theirs = dlgPushButton(other, "Theirs", 0, 2, 0, 0, 30, 12);
  dlgControlEvent(theirs, 0, 0);
  Event e{};
  // The queue holds the other dialog's event, but this wait must pass over it and leave it in
  // place: the last of the three waits collects it as id 2.
  EXPECT_EQ(wait(row, e), 0);
  dlgControlEvent(mine, 0, 0);
  EXPECT_EQ(wait(row, e), 1);
  EXPECT_EQ(wait(other, e), 2);
  // An event queued for no dialog in particular reaches any wait.
  dlgQueuePush(77, 0, 0);
  EXPECT_EQ(wait(other, e), 77);
}

TEST_F(DialogEvents, DestroyingADialogDropsOnlyItsOwnEvents) {
  int other = modal("Other");
  GxHandle mine = dlgPushButton(row, "Mine", 0, 1, 0, 0, 30, 12);
  GxHandle theirs = dlgPushButton(other, "Theirs", 0, 2, 0, 0, 30, 12);
  dlgControlEvent(mine, 0, 0);
  dlgControlEvent(theirs, 0, 0);
  dlgDestroy(other);
  // The new dialog may be given the row number just freed. An event left over from the destroyed
  // dialog would then pass for one of its own.
  modal("New");  // creating a dialog leaves the others' events alone
  Event e{};
  EXPECT_EQ(wait(row, e), 1);
  EXPECT_TRUE(dlgQueueEmpty());
}

TEST_F(DialogEvents, EventsOfCallbackDialogsAreKeptOnlyUpToABacklog) {
  int m = dlgCreate("M", 0, 0, 100, 100, record, nullptr);
  GxHandle b = dlgPushButton(m, "B", 0, 4, 0, 0, 30, 12);
  GxHandle mine = dlgPushButton(row, "Mine", 0, 1, 0, 0, 30, 12);
  // Queued first, so it is the oldest event and would be the first to go if the limit dropped
  // events without regard to their dialog.
  dlgControlEvent(mine, 0, 0);
  for (std::size_t i = 0; i < 3 * kDlgCallbackBacklog; ++i) dlgControlEvent(b, 0, 0);
  EXPECT_EQ(g_seen.size(), 3 * kDlgCallbackBacklog);
  // The callback saw every click, but the queue keeps only kDlgCallbackBacklog of them. The one
  // more is the modal dialog's event.
  EXPECT_EQ(dlgEventQueue.events.size(), kDlgCallbackBacklog + 1);
  Event e{};
  EXPECT_EQ(wait(row, e), 1);  // the modal dialog's event is never dropped
}

TEST_F(DialogEvents, AQueuedCommandEndsEveryWaitAsCancelled) {
  tcSetQueued(1);
  // Both start at 5 so that the zeros below prove that a cancelled wait writes its outputs.
  int value = 5, notification = 5;
  EXPECT_EQ(dlgWaitEvent(row, value, notification), kDlgCancelId);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(notification, 0);
  // The queued command is shared state. Left set, it would end the waits of later tests as
  // cancelled too.
  tcSetQueued(0);
}

TEST_F(DialogEvents, GraphicAreasReportPressesWithTheirPosition) {
  // dlgGraphicArea gives back an index, not a window handle, and the mouse function takes that
  // index.
  int area = dlgGraphicArea(row, 5, 0, 0, 40, 40, 0, nullptr, 0);
  int framed = dlgGraphicArea(row, 19003, 0, 0, 40, 40, 0, nullptr, 0);
  EXPECT_TRUE(dlgGraphicAreaMouse(area, pl::msg::leftDown, 12, 34));
  // The notification packs the position as x * 65536 + y, here 786466. The value tells the action:
  // 1 for a press, 2 for a release, 3 for a move.
  EXPECT_EQ(next(), (Event{5, 1, 12 * 65536 + 34}));
  EXPECT_TRUE(dlgGraphicAreaMouse(area, pl::msg::mouseMove, 1, 2));
  EXPECT_EQ(next(), (Event{5, 3, 65536 + 2}));
  EXPECT_FALSE(dlgGraphicAreaMouse(area + 50, pl::msg::leftDown, 1, 1));
  // Framed boxes count only on release.
  Event e{};
  dlgGraphicAreaMouse(framed, pl::msg::leftDown, 3, 3);
  EXPECT_EQ(wait(row, e), 0);
  dlgGraphicAreaMouse(framed, pl::msg::leftUp, 3, 3);
  EXPECT_EQ(wait(row, e), 19003);
  EXPECT_EQ(e.value, 2);
  // A dialog with a callback gets them instead of the queue.
  int m = dlgCreate("M", 0, 0, 100, 100, record, nullptr);
  int area2 = dlgGraphicArea(m, 6, 0, 0, 40, 40, 0, nullptr, 0);
  dlgGraphicAreaMouse(area2, pl::msg::leftUp, 0, 9);
  // x is 0 and y is 9, so the packed position is 9. Unlike a push button's event, this one goes to
  // the callback only.
  EXPECT_EQ(g_seen, (std::vector<Seen>{{m, 6, 2, 9}}));
  EXPECT_TRUE(dlgQueueEmpty());
}

TEST_F(DialogEvents, GraphicAreasPaintThroughTheirCallbackWithThePictureWords) {
  // Static, so that the lambda can write to it without a capture and still convert to a plain
  // function pointer.
  static int painted = -1;
  int area = dlgGraphicArea(
      row, 1113, 0, 0, 40, 40, 0, [](const Dlg_Graphic_Area& a) { painted = a.id; }, 0);
  // Painting expects the index shifted by kDlgAreaIndexOffset, while the mouse function takes it
  // unshifted.
  dlgGraphicAreaPaint(area + kDlgAreaIndexOffset);
  EXPECT_EQ(painted, 1113);
  EXPECT_EQ(dlgPictureSlotWord(), 2);
  // The word is the id less 19000 even for an id below that, so 1113 gives -17887.
  EXPECT_EQ(dlgFramedBoxWord(), 1113 - 19000);
}

TEST_F(DialogEvents, MenuItemsOfADialogsMenuBarReportTheirUserId) {
  dlgTable.rows[static_cast<std::size_t>(row)].menuItems.push_back({44, 10050});
  // There is no control, so the handle is 0 and the third argument picks the menu item. 44 comes
  // back as the event's id, and 10050 appears nowhere in it.
  EXPECT_TRUE(dlgControlEvent(0, 0, 44));
  EXPECT_EQ(next(), (Event{44, 0, 0}));
  EXPECT_FALSE(dlgControlEvent(0, 0, 45));
}
