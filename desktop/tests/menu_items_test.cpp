// Every item of the menu bar chosen once, with the keyboard, as a user does:
// Alt and the menu's access key, the arrow keys, Enter. What each started is
// ended as a user ends it: Escape closes a dialog or a menu left open, and
// cancels a command waiting for input. The program must neither end nor
// stop answering (10 s) on the way; File > Exit comes last and must end it
// with exit code 0. The items are shared out among a few shards by their
// bar menus, each on a desktop of its own (CTest runs them side by side);
// each writes the census of what its items did, menu_census_<shard>.txt, in
// the suite's output folder.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/menu_walk.h"
#include "platform/window/test.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr int kExitCommand = 185;
// The bar menus of each shard, taking about as long as each other.
constexpr int kShards = 4;
const char* const kShardMenus[kShards] = {"File Point", "Edit Line Curve",
                                          "Circle Surface Symbol View Draw",
                                          "Dimension Options Set Inquire Help"};
constexpr int kEndingRounds = 5, kEscapesFirst = 2;
constexpr const char* kStillOpen = ", still not at rest";
constexpr int kMenuBarHeight = 18;
// The status box floats in a window of its own in some layouts.
constexpr const char* kFloatingStatusBox = "Status box";
// The item whose notice gives the reference picture of the notice's end
// (any item whose command is not part of the program yet would do).
constexpr const char* kNoticeReferenceItem = "File > Export";
constexpr const char* kNoticeTail = "notice_not_available_tail.png";
// The notice "<menu path>: this command is not available yet." is followed
// by "Ready" once the command is done; its last pixels, taken from the
// text's end, tell it from other messages.
constexpr int kNoticeTailWidth = 150;

bool samePixels(const pl::Surface& a, const pl::Surface& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

bool samePictures(const std::vector<pl::Surface>& a, const std::vector<pl::Surface>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePixels);
}

// The end of the text on a highlighted message line: the columns right up
// to its last inked one.
pl::Surface textTail(const pl::Surface& line) {
  if (line.width() == 0) return {};
  const pl::Pixel face = line.pixel(line.width() - 1, 0);
  int last = -1;
  for (int x = 0; x < line.width(); ++x)
    for (int y = 0; y < line.height(); ++y)
      if (line.pixel(x, y) != face) last = x;
  if (last < kNoticeTailWidth) return {};
  pl::Surface tail(kNoticeTailWidth, line.height());
  for (int y = 0; y < line.height(); ++y)
    for (int x = 0; x < kNoticeTailWidth; ++x)
      tail.setPixel(x, y, line.pixel(last - kNoticeTailWidth + 1 + x, y));
  return tail;
}

// The bar menu of a menu path.
std::string barMenu(const std::string& path) { return path.substr(0, path.find(' ')); }

bool inShard(const Menu_Walk_Item& item, int shard) {
  const std::string menus = std::string(" ") + kShardMenus[shard] + " ";
  return menus.find(" " + barMenu(item.path) + " ") != std::string::npos;
}

class Menu_Items : public Desktop_Test, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Desktop_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    rememberRest();
  }
  // What the program shows at rest: its windows, the newest message, and
  // the layout of the main window (its bars and the status box).
  void rememberRest() {
    restWindows_ = session().windows();
    restLine_ = messageLine();
    restLayout_ = layout();
  }
  std::vector<pl::Surface> layout() {
    const pl::Rect& m = session().mainWindow().rect;
    const pl::Rect& d = session().drawingArea();
    X_Screen& x = session().screen();
    return {x.picture({m.left, m.top, m.right, m.top + kMenuBarHeight}),
            x.picture({m.left, d.top, d.left, d.bottom}), x.picture(session().statusBox())};
  }
  pl::Surface messageLine() { return session().screen().picture(session().lastMessageLine()); }
  pl::Surface lineAbove() { return session().screen().picture(session().lineAboveLastMessage()); }
  bool noticeShown(const pl::Surface& line) {
    const pl::Surface tail = textTail(line);
    if (tail.width() == 0) return false;
    pl::Surface reference;
    if (!pl::test::readPng(std::string(YV_TEST_DATA) + "/" + kNoticeTail, reference)) return false;
    return samePixels(tail, reference);
  }
  std::vector<Shown_Window> added() { return windowsAdded(restWindows_, session().windows()); }

  // What the item did, as the screen shows it.
  std::string seen(const std::vector<Shown_Window>& windows) {
    for (const Shown_Window& w : windows)
      if (!w.overrideRedirect) return "a dialog came up: \"" + w.title + "\"";
    if (!windows.empty()) return "a menu or window stayed open";
    if (!samePixels(messageLine(), restLine_))
      return "a prompt or message waits on the message line";
    if (noticeShown(lineAbove())) return "a notice: not available yet";
    return "nothing visible";
  }
  bool atRest() { return added().empty() && samePixels(messageLine(), restLine_); }
  // Escape to the dialog or menu that has the keyboard, or to the main
  // window for a command waiting for input; when that does not do it, the
  // window manager's close (Alt+F4) for a dialog, a right click in the
  // drawing area for a command. A layout switched to (Set > Display
  // Options) is left for the Normal Display by its key, Alt+1. Until the
  // program is at rest, or the rounds are used up.
  std::string endIt() {
    std::string how;
    for (int round = 0; round < kEndingRounds; ++round) {
      const bool layoutKept = samePictures(layout(), restLayout_);
      if (layoutKept && atRest()) return how.empty() ? "at rest" : how;
      const auto shown = added();
      const auto dialog = std::find_if(shown.begin(), shown.end(), [](const Shown_Window& w) {
        return !w.overrideRedirect && w.title != kFloatingStatusBox;
      });
      std::string step = "Escape";
      if (dialog == shown.end() && !layoutKept) {
        session().activate(session().mainWindow().id);
        session().keys("alt+1");
        step = "Normal Display (Alt+1)";
      } else if (round < kEscapesFirst) {
        if (shown.empty()) session().activate(session().mainWindow().id);
        session().keys("Escape");
      } else if (dialog != shown.end()) {
        session().activate(dialog->id);
        session().keys("alt+F4");
        step = "Alt+F4";
      } else {
        const pl::Rect& d = session().drawingArea();
        session().click(d.right - 10, d.bottom - 10, 3);
        step = "right click";
      }
      session().settle(2s);
      how += (how.empty() ? "" : ", ") + step;
    }
    return samePictures(layout(), restLayout_) && atRest() ? how : how + kStillOpen;
  }

  std::vector<Shown_Window> restWindows_;
  pl::Surface restLine_;
  std::vector<pl::Surface> restLayout_;
};

TEST_P(Menu_Items, EveryItemOnceNeitherEndsNorHangsTheProgram) {
  Desktop_Session& s = session();
  const int shard = GetParam();
  std::vector<Menu_Walk_Item> items = menuWalkItems();
  Menu_Walk_Item exitItem;
  std::erase_if(items, [&](const Menu_Walk_Item& i) {
    if (i.command == kExitCommand) exitItem = i;
    return i.command == kExitCommand || !inShard(i, shard);
  });
  ASSERT_FALSE(items.empty()) << "no items in shard " << shard;
  const char* update = std::getenv("YV_UPDATE_REFERENCES");
  if (update && std::string(update) == "1" && inShard({kNoticeReferenceItem, "", 0, 0}, shard)) {
    choose(kNoticeReferenceItem);
    ASSERT_TRUE(
        pl::test::writePng(textTail(lineAbove()), std::string(YV_TEST_DATA) + "/" + kNoticeTail));
  }
  std::ofstream census(s.outputFolder() + "/menu_census_" + std::to_string(shard) + ".txt");
  census << "# menu path | what showed | how it was ended | time\n";
  for (const Menu_Walk_Item& item : items) {
    const auto started = std::chrono::steady_clock::now();
    s.activate(s.mainWindow().id);
    s.keys(item.keys);
    s.settle(3s);
    const std::string bad = s.checkAnswering(item.path);
    if (!bad.empty()) {
      ADD_FAILURE() << item.path << ": " << bad;
      census << item.path << " | "
             << (s.running() ? "the program stopped answering" : "the program ended")
             << " | started again\n";
      ASSERT_EQ(s.restart(), "") << "after " << item.path;
      rememberRest();
      continue;
    }
    const std::string what = seen(added());
    std::string how = endIt();
    const std::string after = s.checkAnswering(item.path + ", ended");
    if (!after.empty()) ADD_FAILURE() << item.path << ": " << after;
    // What a user could not end would take the next item's keys: the
    // program starts afresh for the next one.
    if (!after.empty() || how.ends_with(kStillOpen)) {
      how += "; the program started again";
      ASSERT_EQ(s.restart(), "") << "after " << item.path;
      rememberRest();
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    census << item.path << " | " << what << " | " << how << " | " << took.count() << " ms\n";
  }
  if (shard != kShards - 1) return;
  // File > Exit, the exit question answered with Yes (Leave) if it asks.
  const auto before = s.windows();
  s.activate(s.mainWindow().id);
  s.keys(exitItem.keys);
  if (s.exitCodeWithin(2s) == -1 && nextWindow(before, 3s).id != 0) { s.keys("shift+Tab space"); }
  const int code = s.exitCodeWithin(20s);
  census << exitItem.path << " | " << (code == 0 ? "the program ended" : "did not end") << " | "
         << "exit code " << code << "\n";
  EXPECT_EQ(code, 0) << "File > Exit";
}

INSTANTIATE_TEST_SUITE_P(Shard, Menu_Items, ::testing::Range(0, kShards));

}  // namespace
}  // namespace desktop
