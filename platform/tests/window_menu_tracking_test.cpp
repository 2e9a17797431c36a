// Drawn menus: the bar above the client area, drop-downs and pop-ups
// tracked with injected mouse and keys as a person would use them.
#include <algorithm>

#include "platform/gdi/caps.h"
#include "platform/tests/window_fixture.h"
#include "platform/window/menu.h"

using namespace wintest;

namespace {

// Injects mouse and key input and judges each test by the messages that reach the window
// procedures. Injected input only waits in the queue, so a test queues a whole gesture first and
// then lets pump() or trackPopupMenu() run the menu's loop, which consumes it. Click positions
// therefore have to be worked out before the drop-down exists, from the bar item's rectangle and
// the row sizes below. The fixture puts the same bar on one window and clears the log, so
// commands() holds only what the test caused.
constexpr int kOpen = 101, kExit = 102, kOne = 111, kUndo = 201, kAbout = 301;
// Pixel sizes the drawn menus must agree with: if a row, edge or separator changes height, the
// clicks computed here land on the wrong item.
constexpr int kItemHeight = 19, kEdge = 3, kSeparatorHeight = 8;

// File: Open, -, Recent > One, Exit; Edit: Undo (greyed); About (on the bar).
pl::Menu buildBar() {
  // Inner menus are built first, because a popup item carries the handle of its submenu in the
  // place of a command id.
  const pl::Menu recent = pl::createPopupMenu();
  pl::appendMenu(recent, pl::mf::string, kOne, "&One");
  const pl::Menu file = pl::createPopupMenu();
  pl::appendMenu(file, pl::mf::string, kOpen, "&Open\tCtrl+O");
  pl::appendMenu(file, pl::mf::separator, 0, "");
  pl::appendMenu(file, pl::mf::popup, static_cast<std::uintptr_t>(recent), "&Recent");
  pl::appendMenu(file, pl::mf::string, kExit, "E&xit");
  const pl::Menu edit = pl::createPopupMenu();
  pl::appendMenu(edit, pl::mf::grayed, kUndo, "&Undo");
  const pl::Menu bar = pl::createMenu();
  pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(file), "&File");
  pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(edit), "&Edit");
  pl::appendMenu(bar, pl::mf::string, kAbout, "&About");
  return bar;
}

pl::Point centre(const pl::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class MenuTrackingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    pl::test::trackMenusOnScreen(true);
    win_ = topLevel(100, 100, 400, 300);
    ASSERT_TRUE(pl::setMenu(win_, buildBar()));
    pump();
    // Drops the messages of creation and first paint, since commands() and the searches below read
    // the whole log.
    log().clear();
  }

  // The centre of item row of the drop-down under bar item barPos, given
  // the rows above it (separators count their own height).
  pl::Point dropDownRow(int barPos, int itemsAbove, int separatorsAbove = 0) const {
    const pl::Rect b = pl::menuBarItemRect(win_, barPos);
    // Exit, with two items and one separator above it, lies 3 + 2 * 19 + 8 + 9 = 58 pixels below
    // the bar item; Open lies 12 below. Nothing here needs the drop-down to be open.
    return {b.left + 20, b.bottom + kEdge + itemsAbove * kItemHeight +
                             separatorsAbove * kSeparatorHeight + kItemHeight / 2};
  }

  // Only queues the three events; nothing reacts until a message loop runs.
  void clickAt(pl::Point p) {
    pl::test::mouseMove(p);
    pl::test::mouseDown(1, p);
    pl::test::mouseUp(1, p);
  }

  void key(int k) {
    pl::test::keyDown(k);
    pl::test::keyUp(k);
  }

  // Gathers the low word of wparam, the item id, in order of arrival and for every logged window,
  // so an empty result means that no command was sent at all.
  std::vector<int> commands() const {
    std::vector<int> out;
    for (const auto& l : log())
      if (l.id == pl::msg::command) out.push_back(pl::loWord(l.wparam));
    return out;
  }

  pl::Window win_ = pl::kNoWindow;
};

TEST_F(MenuTrackingTest, BarIsDrawnAboveTheClientArea) {
  const pl::Surface shown = pl::test::shownPixels(win_);
  const pl::Surface client = pl::test::windowPixels(win_);
  ASSERT_EQ(shown.width(), client.width());
  // The shown surface has the bar's 19 rows on top of the client area, so client row y is row y +
  // 19 in it.
  ASSERT_EQ(shown.height(), client.height() + 19);
  const pl::Rect file = pl::menuBarItemRect(win_, 0);
  const pl::Rect edit = pl::menuBarItemRect(win_, 1);
  EXPECT_EQ(file.bottom - file.top, 19);
  EXPECT_EQ(edit.left, file.right);
  EXPECT_EQ(file.top, pl::clientToScreen(win_, {0, 0}).y - 19);
  // Each label leaves dark ink on the menu colour; the client is below.
  const pl::Point o = pl::clientToScreen(win_, {0, 0});
  // Item rectangles are in screen coordinates while the surface starts at the bar's top left,
  // hence the shift by o.x and by o.y - 19: the bar's first screen row becomes row 0.
  auto inkIn = [&](const pl::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (shown.pixel(x - o.x, y - (o.y - 19)) !=
            pl::pixelOf(pl::getSysColour(pl::SysColour::Menu)))
          ++n;
    return n;
  };
  EXPECT_GT(inkIn(file), 10);
  EXPECT_GT(inkIn(edit), 10);
  EXPECT_EQ(shown.pixel(5, 19 + 5), client.pixel(5, 5));
  // The bar has items 0 to 2, so position 3 is the first one past the end.
  EXPECT_TRUE(pl::menuBarItemRect(win_, 3).empty());
}

TEST_F(MenuTrackingTest, ClickingBarItemThenItemChoosesIt) {
  // This click opens File during pump(), and the menu's own loop then takes the second click,
  // already waiting, as the choice of Open.
  clickAt(centre(pl::menuBarItemRect(win_, 0)));
  clickAt(dropDownRow(0, 0));
  pump();
  EXPECT_EQ(commands(), (std::vector<int>{kOpen}));
  // The drop-down is gone and its status notice ended.
  for (pl::Window t : pl::topLevelWindows()) EXPECT_NE(pl::classNameOf(t), "#menu");
  // Searches backwards because earlier notices name highlighted items; only the last one must
  // carry 0xFFFF in both words, the sign that tracking ended.
  const auto it = std::find_if(log().rbegin(), log().rend(),
                               [](const Logged& l) { return l.id == pl::msg::menuSelect; });
  ASSERT_NE(it, log().rend());
  EXPECT_EQ(it->wparam, pl::makeWParam(0xFFFF, 0xFFFF));
}

TEST_F(MenuTrackingTest, HoverSendsStatusNoticesOfItems) {
  const pl::Point open = dropDownRow(0, 0);
  clickAt(centre(pl::menuBarItemRect(win_, 0)));
  // Moving without a press is enough to highlight Open and send its notice, while the press
  // outside then closes the menu without a command.
  pl::test::mouseMove(open);
  pl::test::mouseDown(1, {0, 0});  // outside: dismisses
  pump();
  EXPECT_TRUE(commands().empty());
  bool sawOpen = false;
  for (const auto& l : log())
    if (l.id == pl::msg::menuSelect && pl::loWord(l.wparam) == kOpen) sawOpen = true;
  EXPECT_TRUE(sawOpen);
}

TEST_F(MenuTrackingTest, CommandItemOnTheBarIsChosenByClick) {
  // Item 2 has no drop-down, so a single click sends its command.
  clickAt(centre(pl::menuBarItemRect(win_, 2)));
  pump();
  EXPECT_EQ(commands(), (std::vector<int>{kAbout}));
}

struct KeyCase {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  std::vector<int> keys;  // after Alt+F opened File with Open highlighted
  std::vector<int> chosen;
};

class MenuKeysTest : public MenuTrackingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeysTest, KeysMoveAndChoose) {
  // F goes down and up while Alt is still held, which makes it the bar's mnemonic and not a plain
  // letter.
  pl::test::keyDown(pl::key::alt);
  pl::test::keyDown('F');
  pl::test::keyUp('F');
  pl::test::keyUp(pl::key::alt);
  for (int k : GetParam().keys) key(k);
  pump();
  EXPECT_EQ(commands(), GetParam().chosen);
}

// Open is highlighted at the start. Down goes to Recent, past the separator, and a second Down to
// Exit. Right on Recent opens the cascade with One highlighted, but Right on Open moves on to
// Edit, whose greyed Undo ignores Enter. Left from File wraps round to About, which Enter chooses
// directly. One Escape closes the drop-down and the next leaves the bar.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeysTest,
    ::testing::Values(
        KeyCase{"EnterChoosesFirst", {pl::key::enter}, {kOpen}},
        KeyCase{"DownSkipsSeparator", {pl::key::down, pl::key::down, pl::key::enter}, {kExit}},
        KeyCase{"UpWrapsToLast", {pl::key::up, pl::key::enter}, {kExit}},
        KeyCase{"MnemonicOpensCascade", {'R', pl::key::enter}, {kOne}},
        KeyCase{"RightOpensCascade", {pl::key::down, pl::key::right, pl::key::enter}, {kOne}},
        KeyCase{"GreyedItemIsNotChosen",
                {pl::key::right, pl::key::enter, pl::key::escape, pl::key::escape},
                {}},
        KeyCase{"EscapeTwiceLeaves", {pl::key::escape, pl::key::escape}, {}},
        KeyCase{"LeftWrapsToCommandOnBar", {pl::key::left, pl::key::enter}, {kAbout}},
        KeyCase{
            "RightMovesToNextDropDown", {pl::key::right, pl::key::left, pl::key::enter}, {kOpen}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTrackingTest, F10HighlightsTheBarAndArrowsOpenIt) {
  // Function key codes are consecutive, so f1 + 9 is F10.
  key(pl::key::f1 + 9);
  key(pl::key::down);
  key(pl::key::enter);
  pump();
  EXPECT_EQ(commands(), (std::vector<int>{kOpen}));
}

TEST_F(MenuTrackingTest, PopupReturnsItemClickedOrNothing) {
  const pl::Menu m = pl::createPopupMenu();
  pl::appendMenu(m, pl::mf::string, 501, "First");
  pl::appendMenu(m, pl::mf::string, 502, "Second");
  const pl::Point at{300, 300};
  // The second row's centre is 3 + 19 + 9 = 31 pixels below the pop-up's top. The click is queued
  // first because trackPopupMenu() returns only when tracking ends.
  clickAt({at.x + 20, at.y + kEdge + kItemHeight + kItemHeight / 2});
  EXPECT_EQ(pl::trackPopupMenu(m, pl::tpm::returnCommand, at.x, at.y, win_), 502);
  clickAt({10, 10});
  EXPECT_EQ(pl::trackPopupMenu(m, pl::tpm::returnCommand, at.x, at.y, win_), 0);
  key(pl::key::down);
  key(pl::key::enter);
  // Without returnCommand the result is 1 for success and the id goes to win_ as a command
  // message. Down with nothing highlighted lands on the first item.
  EXPECT_EQ(pl::trackPopupMenu(m, 0, at.x, at.y, win_), 1);
  pump();
  // The log still covers all three calls, so this also shows that returnCommand sent no command
  // for 502.
  EXPECT_EQ(commands(), (std::vector<int>{501}));
  pl::destroyMenu(m);
}

TEST_F(MenuTrackingTest, PopupNearTheScreenEdgeStaysOnScreen) {
  pl::test::setScreenSize(640, 480);
  const pl::Menu m = pl::createPopupMenu();
  pl::appendMenu(m, pl::mf::string, 501, "First");
  // The pop-up would run off the bottom, so it opens above the point.
  clickAt({630 - 40, 470 - (kItemHeight + 2 * kEdge) + kEdge + kItemHeight / 2});
  // One row and two edges make 25 pixels, and 470 + 25 passes the bottom at 480. The pop-up opens
  // at 445 instead, and the click at 445 + 3 + 9 = 457 hits its row. The click's x of 590 is left
  // of the asked 630, so the pop-up must have shifted left too.
  EXPECT_EQ(pl::trackPopupMenu(m, pl::tpm::returnCommand, 630, 470, win_), 501);
  pl::destroyMenu(m);
}

// A timer that fires while the menu is open presses Escape twice.
pl::LResult escapeOnTimer(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::timer) {
    // Stops the timer at its first message, so the keys are pressed once and the test can count
    // exactly one timer.
    pl::killTimer(w, wp);
    for (int i = 0; i < 2; ++i) {
      pl::test::keyDown(pl::key::escape);
      pl::test::keyUp(pl::key::escape);
    }
  }
  // The timer message goes on to the log as well, where the test counts it.
  return loggingProc(w, m, wp, lp);
}

TEST_F(MenuTrackingTest, TimersRunWhileAMenuIsOpen) {
  pl::WindowClass wc;
  wc.name = "EscapeOnTimer";
  wc.proc = escapeOnTimer;
  ASSERT_TRUE(pl::registerClass(wc));
  const pl::Window w = topLevel(150, 150, 300, 200, "EscapeOnTimer");
  pl::setMenu(w, buildBar());
  pump();
  pl::setTimer(w, 7, 50);
  clickAt(centre(pl::menuBarItemRect(w, 0)));
  pump();  // returns only because the timer ran inside the menu's loop
  int timers = 0;
  for (const auto& l : log()) timers += l.id == pl::msg::timer && l.window == w;
  EXPECT_EQ(timers, 1);
  EXPECT_TRUE(commands().empty());
}

}  // namespace
