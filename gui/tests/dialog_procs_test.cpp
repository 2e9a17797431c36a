// The dialog box, graphic-area, icon and widget procedures: notifications
// reach the dialog layer, every control has the dialog keyboard, owner-drawn
// buttons latch, control colours apply, a moved modal dialog carries the
// drawing saved under it.
#include <string>
#include <vector>

#include "gui/dlg_keyboard.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolkit_icons.h"
#include "gui/window_bitmaps.h"
#include "platform/gdi/caps.h"
#include "platform/window/resources.h"

namespace {

// Builds small dialogs through the dialog layer, plays simulated mouse, keyboard and clock input
// to their windows and checks which events come out. The helpers pump the waiting window messages
// before they look at the event queue, and a test usually empties that queue with dlgQueueDrain
// just before the step it measures. An event is a control's id with a value and a notification; id
// 0 means that none is pending. The switches for right-click cancelling and for the drawing saved
// under a moved dialog take no row, so they outlast a dialog and have to be put back.
class DialogProcs : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    // This switch is not tied to a row: without the reset, a test that blocked the right click
    // would change the outcome of the next one.
    dlgBlockRightClickCancel(0);
  }
  // The next event of the row, pumping what is queued first.
  int nextEvent(int row, int& value, int& notification) {
    // dlgWaitEvent is reached only when an event is already queued, so an empty queue gives 0 at
    // once instead of a wait. Both outputs then keep -99, which shows that nothing was reported.
    drain();
    value = notification = -99;
    if (dlgQueueEmpty()) return 0;
    return dlgWaitEvent(row, value, notification);
  }
  int nextEvent(int row) {
    int value = 0, notification = 0;
    return nextEvent(row, value, notification);
  }
  // True when the id comes among the pending events (focus changes on the
  // way make events of their own).
  bool eventComes(int row, int wanted) {
    // Takes events off the queue up to and including the wanted one. Later events stay for the
    // next call; when the id never comes, the queue is left empty.
    for (int id = nextEvent(row); id != 0; id = nextEvent(row))
      if (id == wanted) return true;
    return false;
  }
  void press(int key) {
    pl::test::keyDown(key);
    pl::test::keyUp(key);
    drain();
  }
};

// A modal dialog with an edit box (id 2), a list (3), a combo box (4), an
// OK button (1050, the default) and a Cancel button (1001).
struct Form {
  int row = -1;
  GxHandle edit = 0, list = 0, combo = 0, ok = 0, cancel = 0;
};

// The caller owns the row and ends it with dlgDestroy. The order of creation matters: the tests
// expect Tab in the edit box to land on the list, which is made next.
Form makeForm() {
  Form f;
  f.row = dlgCreate("Form", 20, 20, 160, 90, nullptr, nullptr);
  f.edit = dlgEditBox(f.row, "text", 1, 2, 5, 5, 60, 12);
  f.list = dlgListBox(f.row, 0, 3, 5, 20, 60, 30);
  f.combo = dlgComboBox(f.row, 3, 4, 80, 5, 60, 40);
  f.ok = dlgPushButton(f.row, "&OK", 1, 1050, 5, 70, 40, 14);
  f.cancel = dlgPushButton(f.row, "Cancel", 0, 1001, 50, 70, 40, 14);
  dlgShow(f.row, 1);
  return f;
}

}  // namespace

// One dialog serves all four controls, because Escape only reports 1001 and the row lives on until
// dlgDestroy. The queue is emptied in each round so that the 1001 of the previous control cannot
// count for this one.
TEST_F(DialogProcs, EscapeInEveryKindOfControlCancelsTheDialog) {
  Form f = makeForm();
  for (GxHandle control : {f.edit, f.list, f.combo, f.ok}) {
    dlgQueueDrain();
    pl::setFocus(window(control));
    press(pl::key::escape);
    EXPECT_TRUE(eventComes(f.row, 1001)) << pl::classNameOf(window(control));
  }
  dlgDestroy(f.row);
}

TEST_F(DialogProcs, ARightClickOnTheBackgroundCancelsUnlessBlocked) {
  Form f = makeForm();
  drain();
  dlgQueueDrain();
  // The last argument is the mouse button, 2 for the right one. The same click is repeated after
  // blocking, so only the switch can account for the different result.
  pl::test::click(dialogWindow(f.row), {150, 60}, 2);
  EXPECT_EQ(nextEvent(f.row), 1001);
  dlgBlockRightClickCancel(1);
  pl::test::click(dialogWindow(f.row), {150, 60}, 2);
  EXPECT_EQ(nextEvent(f.row), 0);
  // Escape still cancels.
  pl::setFocus(window(f.edit));
  press(pl::key::escape);
  EXPECT_EQ(nextEvent(f.row), 1001);
  dlgDestroy(f.row);
}

TEST_F(DialogProcs, ClicksAndTypingReachTheDialogLayer) {
  Form f = makeForm();
  drain();
  dlgQueueDrain();
  pl::test::click(window(f.cancel), {5, 5});
  EXPECT_EQ(nextEvent(f.row), 1001);
  pl::setFocus(window(f.edit));
  // Moving the focus can queue events of its own. They are pumped and thrown away here so that the
  // next event read is the one the typed letter makes.
  drain();
  dlgQueueDrain();
  pl::test::typeText("x");
  drain();
  int value = 0, notification = 0;
  EXPECT_EQ(nextEvent(f.row, value, notification), 2);  // the edit's change
  EXPECT_EQ(notification, 0);
  // Tab leaves the edit box: its losing-focus event, the focus on the list.
  dlgQueueDrain();
  press(pl::key::tab);
  EXPECT_EQ(pl::focusWindow(), window(f.list));
  int id = 0;
  // The id alone does not identify the event, since a text change also reports id 2, with
  // notification 0. The loop goes on until id 2 comes with 4096, or stops at id 0, which fails the
  // check below.
  do id = nextEvent(f.row, value, notification);
  while (id != 0 && !(id == 2 && notification == 4096));
  EXPECT_EQ(id, 2);
  // Enter in the list presses the default button after the list's event.
  dlgQueueDrain();
  press(pl::key::enter);
  std::vector<int> ids;
  // Collects everything Enter produced, because the order is the point: the default button's 1050
  // has to be the last event.
  for (id = nextEvent(f.row); id != 0; id = nextEvent(f.row)) ids.push_back(id);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), 1050);
  dlgDestroy(f.row);
}

// The letter comes from the & in "&OK". The focus starts in the edit box, so the key has to find
// the button from another control, and the button then takes the focus.
TEST_F(DialogProcs, AltWithTheMarkedLetterPressesTheButton) {
  Form f = makeForm();
  pl::setFocus(window(f.edit));
  drain();
  dlgQueueDrain();
  pl::test::keyDown(pl::key::alt);
  pl::test::keyDown('O');
  pl::test::keyUp('O');
  pl::test::keyUp(pl::key::alt);
  drain();
  EXPECT_TRUE(eventComes(f.row, 1050));
  EXPECT_EQ(pl::focusWindow(), window(f.ok));
  dlgDestroy(f.row);
}

// The colour message is sent by hand with a prepared device context, so nothing needs to be drawn
// or shown. The label must come back with its own red and the button-face brush.
TEST_F(DialogProcs, ControlColoursApplyOnlyToTheDialogLayersControls) {
  int row = dlgCreate("Colours", 20, 20, 120, 60, nullptr, nullptr);
  GxHandle label = dlgLabel(row, "Red", 1, 7, 5, 5, 40, 8);
  *dlgControlColourField(row, 7) = static_cast<int>(pl::rgb(255, 0, 0));
  // A control of the dialog that the dialog layer did not make (id below
  // 10000) gets the default handling.
  pl::CreateParams p;
  p.className = "static";
  p.style = pl::ws::child | pl::ws::visible;
  p.parent = dialogWindow(row);
  p.x = p.y = 40;
  p.width = p.height = 10;
  p.id = 77;
  pl::Window plain = pl::createWindow(p);
  struct Case {
    pl::Window control;
    bool ours;
  } cases[] = {{window(label), true}, {plain, false}};
  for (const Case& c : cases) {
    pl::Hdc dc = pl::getDC(c.control);
    // An unlikely colour is set first: if the dialog leaves the context alone, exactly this value
    // is read back.
    pl::setTextColour(dc, pl::rgb(1, 2, 3));
    pl::LResult brush =
        pl::sendMessage(dialogWindow(row), pl::msg::controlColour, static_cast<pl::WParam>(dc),
                        static_cast<pl::LParam>(static_cast<std::uint32_t>(c.control)));
    if (c.ours) {
      EXPECT_EQ(pl::textColour(dc), pl::rgb(255, 0, 0));
      EXPECT_EQ(brush, static_cast<pl::LResult>(pl::getSysColourBrush(pl::SysColour::ButtonFace)));
    } else {
      EXPECT_EQ(pl::textColour(dc), pl::rgb(1, 2, 3));
    }
    pl::releaseDC(c.control, dc);
  }
  dlgDestroy(row);
}

// Events carry the ids 31 and 32, while the latch is asked for by the other number, 500 or 502.
// Only one button is down at a time: the click on the second gives 502 latched and 500 not, and
// the later press of the first swaps the two.
TEST_F(DialogProcs, APushedOwnerButtonLatchesAndIsReportedOnce) {
  int row = dlgCreate("Owner", 20, 20, 120, 60, nullptr, nullptr);
  GxHandle first = dlgOwnerButton(row, "A", "", 31, 500, 5, 5, 30, 20, 0);
  GxHandle second = dlgOwnerButton(row, "B", "", 32, 502, 40, 5, 30, 20, 0);
  dlgShow(row, 1);
  drain();
  dlgQueueDrain();
  // A quick click (pressed and released before the button is drawn) and a
  // slow one (drawn pressed while held) are each one press.
  pl::test::click(window(second), {5, 5});
  EXPECT_EQ(nextEvent(row), 32);
  EXPECT_EQ(nextEvent(row), 0);
  EXPECT_EQ(dlgOwnerButtonLatched(502), 1);
  EXPECT_EQ(dlgOwnerButtonLatched(500), 0);
  // mouseMove, mouseDown and mouseUp work in screen coordinates, unlike click, which takes a
  // window and a point inside it.
  const pl::Point at = pl::clientToScreen(window(first), {5, 5});
  pl::test::mouseMove(at);
  pl::test::mouseDown(1, at);
  drain();
  EXPECT_EQ(nextEvent(row), 31);  // drawn pressed
  pl::test::mouseUp(1, at);
  drain();
  EXPECT_EQ(nextEvent(row), 0);
  EXPECT_EQ(dlgOwnerButtonLatched(502), 0);
  EXPECT_EQ(dlgOwnerButtonLatched(500), 1);
  dlgDestroy(row);
}

TEST_F(DialogProcs, GraphicAreasPaintThroughTheirCallbackAndReportTheMouse) {
  static int painted = 0;
  // A static is initialised once per process, so a repeated run of the test would otherwise start
  // from the old count. It is static so that the callback can reach it without a capture.
  painted = 0;
  int row = dlgCreate("Area", 20, 20, 120, 80, nullptr, nullptr);
  int area = dlgGraphicArea(
      row, 60, 5, 5, 50, 40, 1, [](const Dlg_Graphic_Area&) { ++painted; }, 0);
  ASSERT_GT(area, 0);
  dlgShow(row, 1);
  drain();
  EXPECT_GE(painted, 1);
  dlgQueueDrain();
  pl::Window w{gxWindowHandle(area)};
  pl::test::mouseMove(pl::clientToScreen(w, {7, 9}));
  pl::test::mouseDown(1, pl::clientToScreen(w, {7, 9}));
  pl::test::mouseUp(1, pl::clientToScreen(w, {7, 9}));
  drain();
  std::vector<int> values;
  int value = 0, notification = 0;
  for (int id = nextEvent(row, value, notification); id != 0;
       id = nextEvent(row, value, notification)) {
    EXPECT_EQ(id, 60);
    // The position is packed into one number, x times 65536 plus y: the point (7, 9) gives 458761.
    EXPECT_EQ(notification, 7 * 65536 + 9);
    values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));  // move, press, release
  dlgDestroy(row);
}

TEST_F(DialogProcs, TheIconShowsItsResourceCentred) {
  // The picture is smaller than the control, so its place can be told from two pixels: the middle
  // has to be red, and the corner must not be, which rules out a stretched picture or one drawn
  // from the top left.
  auto red = pl::makeSurface(8, 8, 0xFF0000u);
  pl::registerBitmapResource(yv::iconResourceName(321), *red);
  int row = dlgCreate("Icon", 20, 20, 120, 60, nullptr, nullptr);
  GxHandle icon = dlgIcon(row, nullptr, 321, 5, 5, 16, 16);
  dlgShow(row, 1);
  drain();
  pl::Rect client = pl::clientRect(window(icon));
  pl::SurfacePtr s = pl::windowSurface(window(icon));
  EXPECT_EQ(s->pixel(client.width() / 2, client.height() / 2), 0xFF0000u);
  EXPECT_NE(s->pixel(0, 0), 0xFF0000u);
  dlgDestroy(row);
}

TEST_F(DialogProcs, ARepeatingButtonReportsWhileItIsHeld) {
  int row = dlgCreate("Repeat", 20, 20, 120, 60, nullptr, nullptr);
  GxHandle up = dlgPushButton(row, "+", 0, 70, 5, 5, 20, 14);
  dlgSetButtonValue(row, 70, 1);
  dlgShow(row, 1);
  drain();
  dlgQueueDrain();
  pl::Point at = pl::clientToScreen(window(up), {4, 4});
  pl::test::mouseMove(at);
  pl::test::mouseDown(1, at);
  drain();
  int held = 0;
  // Time moves only by advanceClock, so the repeats do not depend on the speed of the machine. The
  // event of the press itself was left in the queue and counts too.
  for (int i = 0; i < 3; ++i) {
    pl::test::advanceClock(100);
    drain();
    while (nextEvent(row) == 70) ++held;
  }
  EXPECT_GE(held, 2);
  pl::test::mouseUp(1, at);
  drain();
  // Events from before or at the release are dropped, so that an event after the next 300 could
  // only come from a repeat still running.
  dlgQueueDrain();
  pl::test::advanceClock(300);
  drain();
  EXPECT_EQ(nextEvent(row), 0);  // released: it stopped
  dlgDestroy(row);
}

TEST_F(DialogProcs, AMovedModalDialogCarriesTheDrawingUnderIt) {
  int drawing = gxCreateDrawingWindow(0, 0, 400, 300);
  pl::showWindow(pl::Window{gxWindowHandle(drawing)}, pl::sw::normal);
  pl::SurfacePtr s = pl::windowSurface(pl::Window{gxWindowHandle(drawing)});
  // Gives each pixel its own value: x * 3 + y * 1000 repeats only 1000 columns away, far beyond
  // the 400 of this window.
  for (int y = 0; y < s->height(); ++y)
    for (int x = 0; x < s->width(); ++x)
      s->setPixel(x, y, static_cast<pl::Pixel>(x * 3 + y * 1000));
  const pl::Rect d = pl::clientRectOnScreen(pl::Window{gxWindowHandle(drawing)});
  for (bool carried : {false, true}) {
    if (carried)
      dlgSaveUnderMoveOn();
    else
      dlgSaveUnderMoveOff();
    int row = dlgCreate("Moving", d.left + 20, d.top + 20, 60, 40, nullptr, nullptr);
    dlgShow(row, 1);
    drain();
    // A copy, since the move changes the row in place; after, below, is a reference to the same
    // row.
    const Dlg_Row before = dlgTable.rows[static_cast<std::size_t>(row)];
    pl::moveWindow(dialogWindow(row), d.left + 50, d.top + 40,
                   pl::windowRect(dialogWindow(row)).width(),
                   pl::windowRect(dialogWindow(row)).height());
    drain();
    const Dlg_Row& after = dlgTable.rows[static_cast<std::size_t>(row)];
    if (carried) {
      // The saved position is relative to the drawing's client area: a dialog moved to d.left + 50
      // and d.top + 40 gives 50 and 40.
      EXPECT_EQ(after.savedX, 50);
      EXPECT_EQ(after.savedY, 40);
      EXPECT_NE(after.savedImage, 0u);
    } else {
      EXPECT_EQ(after.savedX, before.savedX);
      EXPECT_EQ(after.savedImage, before.savedImage);
    }
    dlgDestroy(row);
  }
  // The last round leaves the switch on, and it would stay on for later tests.
  dlgSaveUnderMoveOff();
}
