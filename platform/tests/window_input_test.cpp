// Display input as messages: hit testing, clicks and double clicks, chords,
// the wheel, keys with repeat counts, set-cursor, capture and activation.
#include "platform/tests/window_fixture.h"
#include "platform/window/cursor.h"
#include "platform/window/metrics.h"

using namespace wintest;
namespace msg = pl::msg;

namespace {

class InputTest : public WindowTest {};

// Searches from the newest entry back and returns nullptr if the id was never logged. The result
// points into the log, so read it before the log is cleared or added to.
const Logged* lastOf(std::uint32_t id) {
  for (auto it = log().rbegin(); it != log().rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}

TEST_F(InputTest, HitTestTable) {
  // Client area (100, 100) .. (300, 200); sizing frame 4, caption 19.
  const pl::Window w = topLevel(100, 100, 200, 100);
  // Covers (110, 110) .. (160, 140) on the screen, which is why the point (115, 115) belongs to
  // the child and (150, 150) to its parent.
  const pl::Window c = child(w, 10, 10, 50, 30);
  const pl::Rect outer = pl::windowRect(w);
  // Left is 100 - 4 = 96 and top 100 - 4 - 19 = 77; right and bottom add only the frame, 304 and
  // 204.
  ASSERT_EQ(outer, (pl::Rect{96, 77, 304, 204}));
  // Screen points with the part and window expected there. Edge points lie one or two pixels
  // inside the outer rectangle: (97, 78) is one in from both left and top, so it is the corner and
  // not a side.
  struct Case {
    pl::Point at;
    int hit;
    pl::Window window;
  } cases[] = {
      {{150, 150}, pl::hit::client, w},      {{115, 115}, pl::hit::client, c},
      {{150, 90}, pl::hit::caption, w},      {{97, 150}, pl::hit::left, w},
      {{302, 150}, pl::hit::right, w},       {{150, 78}, pl::hit::top, w},
      {{150, 203}, pl::hit::bottom, w},      {{97, 78}, pl::hit::topLeft, w},
      {{303, 203}, pl::hit::bottomRight, w}, {{295, 85}, pl::hit::closeBox, w},
      {{100, 85}, pl::hit::systemMenu, w},   {{50, 50}, pl::hit::nowhere, pl::kNoWindow},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.at.x << "," << k.at.y);
    EXPECT_EQ(pl::windowFromPoint(k.at), k.window);
    // A hit test needs a window to ask, so the point outside both windows is checked through
    // windowFromPoint alone.
    if (k.window != pl::kNoWindow) { EXPECT_EQ(pl::hitTestWindow(k.window, k.at), k.hit); }
  }
}

TEST_F(InputTest, ClickGoesToTheChildUnderThePointerInItsCoordinates) {
  const pl::Window w = topLevel(100, 100, 200, 100);
  const pl::Window c = child(w, 10, 10, 50, 30);
  pump();
  log().clear();
  // Given in the parent's client coordinates. The child starts at (10, 10), so (20, 25) must
  // arrive there as (10, 15).
  pl::test::click(w, {20, 25});
  pump();
  const Logged* down = lastOf(msg::leftDown);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->window, c);
  EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(down->lparam)), 10);
  EXPECT_EQ(pl::hiWord(static_cast<std::uintptr_t>(down->lparam)), 15);
  // The button going down is already counted in the key state of its own message.
  EXPECT_EQ(down->wparam, pl::mk::left);
}

TEST_F(InputTest, DoubleClicks) {
  // The second click has to come soon enough, close enough and in a class that asks for double
  // clicks. Two pixels aside still pairs and three do not; 501 ms is too late; the plain class
  // gets a second press however quick it is.
  struct Case {
    const char* cls;
    unsigned gapMs;
    int dx;
    bool isDouble;
  } cases[] = {
      {"LoggedDouble", 100, 0, true},  {"LoggedDouble", 100, 2, true},
      {"LoggedDouble", 100, 3, false}, {"LoggedDouble", 501, 0, false},
      {"Logged", 100, 0, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.cls << " " << k.gapMs << " " << k.dx);
    // Starts each case afresh, so that no click of the case before can pair with the first one
    // here. The clock and both classes are then set up again.
    pl::test::reset();
    pl::test::useVirtualClock(true);
    registerLogging("Logged", 0);
    registerLogging("LoggedDouble", pl::cs::doubleClicks);
    const pl::Window w = topLevel(0, 0, 100, 100, k.cls);
    pump();
    pl::test::click(w, {10, 10});
    pump();
    // Virtual time makes the gap exact, so the 501 ms case does not hang on the speed of the
    // machine.
    pl::test::advanceClock(k.gapMs);
    log().clear();
    pl::test::click(w, {10 + k.dx, 10});
    pump();
    const auto got = ids(w);
    // The double click stands in place of the second press and is not sent in addition to it.
    const std::vector<std::uint32_t> want{
        msg::mouseMove, k.isDouble ? msg::leftDouble : msg::leftDown, msg::leftUp};
    EXPECT_EQ(got, want);
  }
}

// A double click uses up both its presses. If the second press could pair again, the third click
// would arrive as another double.
TEST_F(InputTest, ThirdClickIsAPressAgain) {
  const pl::Window w = topLevel(0, 0, 100, 100, "LoggedDouble");
  pump();
  log().clear();
  for (int i = 0; i < 3; ++i) pl::test::click(w, {10, 10});
  pump();
  const std::vector<std::uint32_t> want{msg::mouseMove, msg::leftDown,   msg::leftUp,
                                        msg::mouseMove, msg::leftDouble, msg::leftUp,
                                        msg::mouseMove, msg::leftDown,   msg::leftUp};
  EXPECT_EQ(ids(w), want);
}

TEST_F(InputTest, ButtonChordsCarryTheButtonsHeld) {
  const pl::Window w = topLevel(0, 0, 100, 100);
  pump();
  const pl::Point p = pl::clientToScreen(w, {5, 5});
  // Key state is that after the event, so a press includes its own button and a release leaves it
  // out. Held buttons run left, left and right, right, right and middle.
  pl::test::mouseDown(1, p);
  pl::test::mouseDown(2, p);
  pl::test::mouseUp(1, p);
  pl::test::mouseDown(3, p);
  pump();
  EXPECT_EQ(lastOf(msg::leftDown)->wparam, pl::mk::left);
  EXPECT_EQ(lastOf(msg::rightDown)->wparam, pl::mk::left | pl::mk::right);
  EXPECT_EQ(lastOf(msg::leftUp)->wparam, pl::mk::right);
  EXPECT_EQ(lastOf(msg::middleDown)->wparam, pl::mk::right | pl::mk::middle);
}

TEST_F(InputTest, ADragPressesMovesWithTheButtonHeldAndReleasesAtTheEnd) {
  const pl::Window w = topLevel(0, 0, 100, 100);
  pump();
  log().clear();
  // The first point is the press, the last one both a move and the release, so (20, 15) appears
  // twice in the expected steps.
  pl::test::drag(w, {{10, 10}, {14, 11}, {20, 15}});
  pump();
  struct Step {
    std::uint32_t id;
    int x, y;
    std::uintptr_t keys;
  };
  const Step want[] = {{msg::leftDown, 10, 10, pl::mk::left},
                       {msg::mouseMove, 14, 11, pl::mk::left},
                       {msg::mouseMove, 20, 15, pl::mk::left},
                       {msg::leftUp, 20, 15, 0}};
  // Moves logged before the press only bring the pointer to its start and are left out; once the
  // press is in the list, each move counts.
  std::vector<Logged> got;
  for (const Logged& l : log())
    if (l.id == msg::leftDown || l.id == msg::leftUp || (l.id == msg::mouseMove && !got.empty()))
      got.push_back(l);
  // Has to stop the test on a mismatch, since the loop indexes the expected steps by position in
  // the log.
  ASSERT_EQ(got.size(), std::size(want));
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].id, want[i].id);
    EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(got[i].lparam)), want[i].x);
    EXPECT_EQ(pl::hiWord(static_cast<std::uintptr_t>(got[i].lparam)), want[i].y);
    EXPECT_EQ(got[i].wparam, want[i].keys);
  }
}

TEST_F(InputTest, WheelGoesToTheFocusWithItsKeyState) {
  const pl::Window w = topLevel(0, 0, 100, 100);
  const pl::Window c = child(w, 0, 0, 20, 20);
  pl::setFocus(c);
  pump();
  log().clear();
  pl::test::keyDown(pl::key::shift);
  pl::test::keyDown(pl::key::control);
  // The point lies outside the window, which shows that the focus and not the pointer decides who
  // gets the wheel.
  pl::test::wheel(-pl::kWheelDelta, {300, 300});
  pump();
  // Takes the first wheel message, not the last: the child passes it on, so the parent's copy is
  // logged after it and lastOf would find that one.
  const Logged* wl = nullptr;
  for (const auto& l : log())
    if (!wl && l.id == msg::mouseWheel) wl = &l;
  ASSERT_NE(wl, nullptr);
  EXPECT_EQ(wl->window, c);
  EXPECT_EQ(pl::loWord(wl->wparam), pl::mk::shift | pl::mk::control);
  // The turn is in the high word and may be negative, so it is read as signed; the low word holds
  // the keys.
  EXPECT_EQ(pl::signedHi(wl->wparam), -pl::kWheelDelta);
  // Not handled by the child, so its parent gets it too.
  EXPECT_EQ(ids(w), std::vector<std::uint32_t>{msg::mouseWheel});
}

TEST_F(InputTest, KeysWithRepeatCountsAndSystemKeys) {
  topLevel(0, 0, 100, 100);
  pump();
  log().clear();
  // Both the script and the expected log. A row without an inject function is the character that
  // the key in the row above produces, carrying the same word. That word holds the repeat count
  // plus flags: three presses in one give 3, and a further press without a release gives 1 with
  // wasDown.
  struct Step {
    void (*inject)();
    std::uint32_t id;
    pl::WParam wparam;
    std::uint32_t word;
  } steps[] = {
      {[] { pl::test::keyDown('A', 3); }, msg::keyDown, 'A', 3},
      {nullptr, msg::character, 'a', 3},
      {[] { pl::test::keyDown('A'); }, msg::keyDown, 'A', 1 | pl::keyword::wasDown},
      {nullptr, msg::character, 'a', 1 | pl::keyword::wasDown},
      {[] { pl::test::keyUp('A'); }, msg::keyUp, 'A',
       1 | pl::keyword::wasDown | pl::keyword::released},
      {[] { pl::test::keyDown(pl::key::alt); }, msg::sysKeyDown, pl::key::alt,
       1 | pl::keyword::altDown},
      {[] { pl::test::keyDown('F'); }, msg::sysKeyDown, 'F', 1 | pl::keyword::altDown},
      {nullptr, msg::sysCharacter, 'f', 1 | pl::keyword::altDown},
      {[] { pl::test::keyUp('F'); }, msg::sysKeyUp, 'F',
       1 | pl::keyword::altDown | pl::keyword::wasDown | pl::keyword::released},
      {[] { pl::test::keyUp(pl::key::alt); }, msg::sysKeyUp, pl::key::alt,
       1 | pl::keyword::altDown | pl::keyword::wasDown | pl::keyword::released},
      {[] { pl::test::keyDown(pl::key::f1 + 9); }, msg::sysKeyDown, pl::key::f1 + 9, 1},
      {[] { pl::test::keyDown(pl::key::enter); }, msg::keyDown, pl::key::enter, 1},
      {nullptr, msg::character, '\r', 1},
  };
  // Everything is queued before the pump runs, so the rows must also come out in the order they
  // went in.
  for (const auto& s : steps)
    if (s.inject) s.inject();
  pump();
  std::vector<Logged> keys;
  // Keeps only key and character messages, so that focus or paint traffic does not shift the
  // positions compared below.
  for (const auto& l : log())
    if (l.id >= msg::firstKey && l.id <= msg::lastKey) keys.push_back(l);
  ASSERT_EQ(keys.size(), std::size(steps));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(keys[i].id, steps[i].id);
    EXPECT_EQ(keys[i].wparam, steps[i].wparam);
    EXPECT_EQ(static_cast<std::uint32_t>(keys[i].lparam), steps[i].word);
  }
}

// A key held down repeats into the window it was pressed in, and into
// another only once it was let go and pressed there: a held Enter that
// closed one dialog presses nothing in the next. Keys held as the keyboard
// goes to another program are let go.
TEST_F(InputTest, AHeldKeyRepeatsOnlyIntoTheWindowItWasPressedIn) {
  const pl::Window first = topLevel(0, 0, 100, 100);
  const pl::Window inFirst = child(first, 10, 10, 40, 20);
  const pl::Window second = topLevel(200, 0, 100, 100);
  const pl::Window inSecond = child(second, 10, 10, 40, 20);
  pump();
  enum Move { none, toFirst, toChild, toSecond, firstGoes, otherProgram };
  // The rows form one history: a key stays held from row to row until it is released, so
  // reordering them changes what each one means. Enter pressed in the first window is silent in
  // the second until its release, and the press after that counts as new.
  struct Step {
    Move move;  // done before the key
    bool down;
    int key;
    pl::Window expected;  // kNoWindow: nothing comes
    bool repeat;
  } steps[] = {
      {toFirst, true, pl::key::enter, first, false},
      {none, true, pl::key::enter, first, true},
      {toChild, true, pl::key::enter, inFirst, true},  // the same window, another control
      {toSecond, true, pl::key::enter, pl::kNoWindow, false},
      {none, true, pl::key::enter, pl::kNoWindow, false},
      {none, false, pl::key::enter, second, true},
      {none, true, pl::key::enter, second, false},
      {none, false, pl::key::enter, second, true},
      {toChild, true, 'A', inFirst, false},
      {firstGoes, true, 'A', pl::kNoWindow, false},
      {none, false, 'A', second, true},
      {none, true, pl::key::space, second, false},
      {otherProgram, true, pl::key::space, inSecond, false},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& s = steps[i];
    switch (s.move) {
      case toFirst: pl::setFocus(first); break;
      case toChild: pl::setFocus(pl::isWindow(first) ? inFirst : inSecond); break;
      case toSecond: pl::setFocus(second); break;
      // 'A' is still held from the row before when its window is destroyed. It must not start
      // typing in the window that takes the focus.
      case firstGoes:
        pl::destroyWindow(first);
        pl::setFocus(second);
        break;
      case otherProgram:
        // Space is still held from the row before. Leaving the program lets it go, so the next
        // press arrives as a first one although no key-up was injected.
        pl::test::focusLeavesProgram();
        pl::test::focusReturnsToProgram();
        pump();
        pl::setFocus(inSecond);
        break;
      case none: break;
    }
    // Delivers what the change of focus queued before the log is cleared, leaving only the key's
    // own messages to check.
    pump();
    log().clear();
    if (s.down)
      pl::test::keyDown(s.key);
    else
      pl::test::keyUp(s.key);
    pump();
    const Logged* key = lastOf(s.down ? msg::keyDown : msg::keyUp);
    if (s.expected == pl::kNoWindow) {
      EXPECT_EQ(key, nullptr);
      // A swallowed Enter or letter must not turn up as a character either, or it would still type
      // into the new window.
      EXPECT_EQ(lastOf(msg::character), nullptr);
      continue;
    }
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->window, s.expected);
    // A release also carries wasDown, which is why the key-up rows expect a repeat.
    EXPECT_EQ((static_cast<std::uint32_t>(key->lparam) & pl::keyword::wasDown) != 0, s.repeat);
  }
}

TEST_F(InputTest, SetCursorComesBeforeTheMouseMessageAndShowsTheClassCursor) {
  pl::WindowClass wc;
  wc.name = "CrossCursor";
  // The logging procedure is needed here as well, since the order of the two messages is read from
  // the log.
  wc.proc = loggingProc;
  wc.cursor = pl::standardCursor(pl::CursorKind::cross);
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window w = topLevel(0, 0, 100, 100, "CrossCursor");
  pump();
  log().clear();
  pl::test::mouseMove(pl::clientToScreen(w, {3, 3}));
  pump();
  ASSERT_GE(log().size(), 2u);
  std::vector<std::uint32_t> order;
  // Other messages may come between, so only the relative order of these two is compared.
  for (const auto& l : log())
    if (l.id == msg::setCursor || l.id == msg::mouseMove) order.push_back(l.id);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{msg::setCursor, msg::mouseMove}));
  EXPECT_EQ(pl::currentCursor(), pl::standardCursor(pl::CursorKind::cross));
  // The low word tells which part of the window the pointer is over.
  EXPECT_EQ(pl::loWord(static_cast<std::uintptr_t>(lastOf(msg::setCursor)->lparam)),
            pl::hit::client);
}

TEST_F(InputTest, CaptureTakesTheMouseOutsideTheWindow) {
  const pl::Window a = topLevel(100, 100, 50, 50);
  const pl::Window b = topLevel(300, 100, 50, 50);
  pump();
  pl::setCapture(a);
  log().clear();
  // This point lies within the other window, which would get the move if the capture were not
  // held.
  pl::test::mouseMove(pl::clientToScreen(b, {1, 1}));
  pl::test::mouseMove({90, 95});
  pump();
  EXPECT_TRUE(ids(b).empty());
  const Logged* mv = lastOf(msg::mouseMove);
  ASSERT_NE(mv, nullptr);
  EXPECT_EQ(mv->window, a);
  // Window a starts at (100, 100), so (90, 95) is (-10, -5) in its coordinates. An unsigned read
  // would give 65526 for -10.
  EXPECT_EQ(pl::signedLo(static_cast<std::uintptr_t>(mv->lparam)), -10);
  EXPECT_EQ(pl::signedHi(static_cast<std::uintptr_t>(mv->lparam)), -5);
  pl::releaseCapture();
  EXPECT_EQ(pl::captureWindow(), pl::kNoWindow);
}

TEST_F(InputTest, ClickActivatesAnInactiveWindow) {
  const pl::Window a = topLevel(100, 100, 50, 50);
  const pl::Window b = topLevel(300, 100, 50, 50);
  // The window created last is active, so the click has something to change.
  EXPECT_EQ(pl::activeWindow(), b);
  pump();
  pl::test::click(a, {5, 5});
  pump();
  EXPECT_EQ(pl::activeWindow(), a);
  EXPECT_EQ(pl::focusWindow(), a);
  EXPECT_EQ(pl::topLevelWindows().front(), a);
}

TEST_F(InputTest, ShowWithoutActivatingKeepsTheActiveWindow) {
  const pl::Window a = topLevel(100, 100, 50, 50);
  // The style leaves out ws::visible, so creating the window does not activate it and showWindow
  // is what gets tested.
  const pl::Window b = topLevel(300, 100, 50, 50, "Logged", pl::ws::overlappedWindow);
  EXPECT_EQ(pl::activeWindow(), a);
  pl::showWindow(b, pl::sw::noActivate);
  EXPECT_TRUE(pl::isVisible(b));
  EXPECT_EQ(pl::activeWindow(), a);
  // Stacking and activation are separate: the shown window comes to the front while the other
  // stays active.
  EXPECT_EQ(pl::topLevelWindows().front(), b);
}

TEST_F(InputTest, DisabledWindowTakesNoInput) {
  const pl::Window w = topLevel(100, 100, 50, 50);
  const pl::Window c = child(w, 0, 0, 20, 20);
  pl::setFocus(c);
  pump();
  // Returns whether the window was disabled before: false here, true when it is enabled again at
  // the end.
  EXPECT_FALSE(pl::enableWindow(w, false));
  EXPECT_EQ(pl::focusWindow(), pl::kNoWindow);  // the focus left the disabled window
  log().clear();
  // The point falls on the child, which was not disabled itself; a disabled parent blocks it all
  // the same.
  pl::test::click(w, {5, 5});
  pl::test::keyDown('X');
  pump();
  EXPECT_TRUE(ids().empty());
  EXPECT_TRUE(pl::enableWindow(w, true));
}

TEST_F(InputTest, CloseBoxClosesTheWindow) {
  const pl::Window w = topLevel(100, 100, 200, 100);
  pump();
  // The close box of a window with this place and size, as in HitTestTable. It takes a press and a
  // release.
  pl::test::mouseDown(1, {295, 85});
  pl::test::mouseUp(1, {295, 85});
  pump();
  EXPECT_FALSE(pl::isWindow(w));
  bool closed = false;
  // The log outlives the window, so it can still show that the window was asked to close and not
  // simply destroyed.
  for (const auto& l : log()) closed = closed || l.id == msg::close;
  EXPECT_TRUE(closed);
}

}  // namespace
