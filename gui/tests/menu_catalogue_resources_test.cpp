// The main window's menu, accelerators and string texts as the window
// system gets them from the menu catalogue.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "gui/menu_catalogue_resources.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

// The window procedure is a plain function with no place for test data, so the commands it sees
// are collected in a global.
std::vector<int> g_commands;

pl::LResult commandLogger(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  // The low word is the command id. The high word tells a menu choice from an accelerator and is
  // left out, so both are logged alike.
  if (m == pl::msg::command) g_commands.push_back(pl::loWord(wp));
  return pl::defaultWindowProc(w, m, wp, lp);
}

class MenuResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows, classes and queued messages of an earlier test must not reach this one, so the
    // window system is reset before the catalogue is registered.
    pl::test::reset();
    pl::test::useVirtualClock(true);
    gxRegisterMenuCatalogue();
  }
  void TearDown() override { pl::test::reset(); }
};

TEST_F(MenuResourcesTest, MenuBarHasEveryMenuAndItem) {
  const pl::Menu bar = pl::loadMenu("YORVANE");
  ASSERT_NE(bar, pl::kNoMenu);
  ASSERT_EQ(pl::menuItemCount(bar), 15);
  EXPECT_EQ(pl::menuString(bar, 0, pl::mf::byPosition), "&File");
  EXPECT_EQ(pl::menuString(bar, 14, pl::mf::byPosition), "&Help");
  // Every command is in the bar once, under its identifier.
  int found = 0;
  // A state of zero or more means that the id exists. The range 100 to 707 has 707 - 100 + 1 = 608
  // ids, so the count below holds only if none is missing.
  for (int id = 100; id <= 707; ++id)
    found += pl::menuState(bar, static_cast<unsigned>(id), pl::mf::byCommand) >= 0;
  EXPECT_EQ(found, 608);
  EXPECT_EQ(pl::menuString(bar, 283, pl::mf::byCommand), "&Add\tCtrl+L");
  // Id 708 is the first one past the range and must not be in the menu.
  EXPECT_LT(pl::menuState(bar, 708, pl::mf::byCommand), 0);
  const pl::Menu file = pl::subMenu(bar, 0);
  EXPECT_EQ(pl::menuItemId(file, 0), 100);
  EXPECT_NE(pl::subMenu(file, 1), pl::kNoMenu);  // Open
  // This menu was never given to a window, which would have destroyed it along with itself, so the
  // test has to do it.
  pl::destroyMenu(bar);
}

TEST_F(MenuResourcesTest, StringTableHasStatusAndStepTexts) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {100, "New SubDrawing. Will destroy current SubDrawing and reset defaults."},
      {283, "Add lines."},
      {2000, "File"},
      {2205, "Add"},
      {2681, "Contents"},
  };
  for (const auto& c : cases) EXPECT_EQ(pl::loadString(c.id).value_or("<none>"), c.text) << c.id;
  EXPECT_FALSE(pl::loadString(708).has_value());
}

// A main window with the catalogue's menu and the accelerator table.
struct AcceleratedWindow {
  pl::Window window;
  pl::Accelerators table;
};

AcceleratedWindow makeAcceleratedWindow() {
  pl::WindowClass wc;
  wc.name = "Main";
  wc.proc = commandLogger;
  EXPECT_TRUE(pl::registerClass(wc));
  pl::CreateParams p;
  p.className = "Main";
  p.style = pl::ws::overlappedWindow | pl::ws::visible;
  p.x = p.y = 0;
  p.width = 400;
  p.height = 300;
  p.menu = pl::loadMenu("yorvane");
  return {pl::createWindow(p), pl::loadAccelerators("100")};
}

// The commands the keys pressed so far gave, pumped as the event reader
// pumps: the accelerator table first, else key messages make characters.
std::vector<int> commandsOfKeys(const AcceleratedWindow& main) {
  pl::Message m;
  while (pl::peekMessage(m)) {
    // A key taken by the table goes no further. If it were also translated, it would produce a
    // character as well as its command.
    if (pl::translateAccelerator(main.window, main.table, m)) continue;
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
  // The log is handed over and emptied, so the next call returns only what later keys gave.
  std::vector<int> out = g_commands;
  g_commands.clear();
  return out;
}

TEST_F(MenuResourcesTest, AcceleratorsGiveTheirCommands) {
  const AcceleratedWindow main = makeAcceleratedWindow();
  struct Case {
    std::vector<int> held;
    int key;
    int command;
  } cases[] = {
      {{pl::key::control}, 'L', 283},
      {{pl::key::control}, 'Z', 186},
      {{pl::key::alt}, pl::key::backspace, 186},
      {{pl::key::shift}, pl::key::insert, 251},
      {{}, pl::key::del, 190},
      {{pl::key::alt}, pl::key::f1 + 3, 185},
  };
  for (const auto& c : cases) {
    g_commands.clear();
    for (int h : c.held) pl::test::keyDown(h);
    pl::test::keyDown(c.key);
    pl::test::keyUp(c.key);
    for (int h : c.held) pl::test::keyUp(h);
    // The whole list is compared, so a key that gave its command twice, or a second command on
    // release, would fail.
    EXPECT_EQ(commandsOfKeys(main), (std::vector<int>{c.command})) << c.key;
  }
}

// Presses a key as written in the accelerator list: modifiers joined by "+"
// to a key name, or a character typed alone.
void pressWritten(const std::string& written) {
  // A sign such as "{" is matched by the character it produces, whichever key makes it, so it is
  // typed as text. A single letter or digit goes on to be pressed as a key.
  if (written.size() == 1 && !std::isalnum(static_cast<unsigned char>(written[0]))) {
    pl::test::typeText(written);
    return;
  }
  std::vector<int> held;
  std::string rest = written;
  // Each modifier is stripped at most once and in this order. "Ctrl+Insert" leaves control held
  // and "Insert" as the rest, but "Shift+Ctrl+A" would keep "Ctrl+A" as its rest and fail below.
  for (const auto& [name, key] : {std::pair<const char*, int>{"Ctrl+", pl::key::control},
                                  {"Alt+", pl::key::alt},
                                  {"Shift+", pl::key::shift}}) {
    if (rest.rfind(name, 0) == 0) {
      held.push_back(key);
      rest = rest.substr(std::string(name).size());
    }
  }
  int key = 0;
  if (rest == "Delete")
    key = pl::key::del;
  else if (rest == "Backspace")
    key = pl::key::backspace;
  else if (rest == "Insert")
    key = pl::key::insert;
  else if (rest == "F4")
    key = pl::key::f1 + 3;
  else if (rest.size() == 1)
    key = static_cast<unsigned char>(rest[0]);
  // Zero means that the name was not recognised. The assertion leaves only this helper, before any
  // key is pressed, and the calling test carries on with its own check.
  ASSERT_NE(key, 0) << written;
  for (int h : held) pl::test::keyDown(h);
  pl::test::keyDown(key);
  pl::test::keyUp(key);
  // Modifiers are released after the key and in reverse order, so none stays down to change the
  // next entry.
  for (auto h = held.rbegin(); h != held.rend(); ++h) pl::test::keyUp(*h);
}

// The whole accelerator table of the main window, key by key.
TEST_F(MenuResourcesTest, EveryKeyOfTheAcceleratorTableGivesItsCommand) {
  const AcceleratedWindow main = makeAcceleratedWindow();
  // Two entries may share a command: Ctrl+Z and Alt+Backspace both give 186. Letters are written
  // as capitals because a letter key's code is that of its capital.
  const std::pair<const char*, int> table[] = {
      {"Ctrl+N", 100},
      {"Ctrl+O", 101},
      {"Ctrl+S", 107},
      {"Ctrl+W", 112},
      {"Alt+O", 113},
      {"Alt+B", 114},
      {"Alt+R", 115},
      {"Ctrl+H", 124},
      {"Ctrl+7", 129},
      {"Ctrl+8", 130},
      {"Ctrl+M", 133},
      {"Ctrl+B", 134},
      {"Ctrl+F", 135},
      {"Ctrl+3", 139},
      {"Ctrl+2", 142},
      {"Ctrl+P", 177},
      {"Alt+F4", 185},
      {"Ctrl+Z", 186},
      {"Alt+Backspace", 186},
      {"Ctrl+A", 187},
      {"Delete", 190},
      {"Ctrl+G", 193},
      {"Ctrl+I", 241},
      {"Ctrl+C", 250},
      {"Ctrl+Insert", 250},
      {"Ctrl+V", 251},
      {"Shift+Insert", 251},
      {"Ctrl+L", 283},
      {"Alt+N", 432},
      {"Alt+Z", 525},
      {"Alt+X", 527},
      {"Alt+I", 530},
      {"Alt+W", 531},
      {"Alt+Y", 533},
      {"Alt+K", 539},
      {"{", 561},
      {"}", 562},
      {"Ctrl+0", 563},
      {"Alt+9", 574},
      {"Alt+1", 605},
      {"Alt+2", 606},
      {"Alt+3", 607},
      {"Alt+4", 608},
      {"Alt+5", 609},
      {"Ctrl+T", 618},
      {"Alt+G", 647},
      {"@", 663},
      {"Ctrl+D", 667},
  };
  for (const auto& [written, command] : table) {
    g_commands.clear();
    pressWritten(written);
    EXPECT_EQ(commandsOfKeys(main), (std::vector<int>{command})) << written;
  }
  // Keys the table does not have give nothing.
  for (const char* written : {"Ctrl+Q", "Alt+A", "Shift+Delete", "#"}) {
    pressWritten(written);
    EXPECT_TRUE(commandsOfKeys(main).empty()) << written;
  }
}

}  // namespace
