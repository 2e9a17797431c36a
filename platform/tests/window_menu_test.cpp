// Menus, accelerators and message boxes.
#include "platform/tests/window_fixture.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"

using namespace wintest;
namespace msg = pl::msg;

namespace {

// Supplies the menu tree the tests share. Its positions and ids are written into their
// expectations, so a change to buildBar has to be followed there.
class MenuTest : public WindowTest {
 protected:
  // File (New 101, Open 102, separator, Recent > (201, 202)), Edit (Copy 301).
  pl::Menu buildBar() {
    const pl::Menu bar = pl::createMenu();
    const pl::Menu file = pl::createPopupMenu();
    const pl::Menu recent = pl::createPopupMenu();
    const pl::Menu edit = pl::createPopupMenu();
    pl::appendMenu(file, pl::mf::string, 101, "&New");
    pl::appendMenu(file, pl::mf::string, 102, "&Open");
    pl::appendMenu(file, pl::mf::separator, 0, "");
    pl::appendMenu(recent, pl::mf::string, 201, "one");
    pl::appendMenu(recent, pl::mf::string, 202, "two");
    // For a popup item the id argument carries the handle of the sub-menu. Once attached, it
    // belongs to the parent menu and is destroyed with it unless removed first.
    pl::appendMenu(file, pl::mf::popup, static_cast<std::uintptr_t>(recent), "Recent");
    pl::appendMenu(edit, pl::mf::string, 301, "&Copy");
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(file), "&File");
    pl::appendMenu(bar, pl::mf::popup, static_cast<std::uintptr_t>(edit), "&Edit");
    return bar;
  }
};

TEST_F(MenuTest, ItemsByCommandAndByPosition) {
  const pl::Menu bar = buildBar();
  EXPECT_EQ(pl::menuItemCount(bar), 2);
  const pl::Menu file = pl::subMenu(bar, 0);
  EXPECT_EQ(pl::menuItemCount(file), 4);
  // Positions count from zero and include the separator: New 0, Open 1, separator 2, Recent 3.
  EXPECT_EQ(pl::menuItemId(file, 1), 102);
  EXPECT_EQ(pl::menuItemId(file, 2), -1);                         // separator
  EXPECT_EQ(pl::menuString(bar, 202, pl::mf::byCommand), "two");  // found in a sub-menu
  // Returns the state the item had before: 0 while enabled, then grayed on the call that enables
  // it again. An id not found gives -1.
  EXPECT_EQ(pl::enableMenuItem(bar, 202, pl::mf::grayed), 0);
  EXPECT_EQ(pl::enableMenuItem(bar, 202, pl::mf::enabled), static_cast<int>(pl::mf::grayed));
  // Set by position in the File menu and read back by command through the bar, so both ways must
  // reach the same item.
  EXPECT_EQ(pl::checkMenuItem(file, 0, pl::mf::byPosition | pl::mf::checked), 0);
  EXPECT_EQ(pl::menuState(bar, 101, pl::mf::byCommand) & pl::mf::checked, pl::mf::checked);
  EXPECT_EQ(pl::enableMenuItem(bar, 999, pl::mf::grayed), -1);
  EXPECT_EQ(pl::menuState(bar, 1, pl::mf::byPosition) & pl::mf::popup, pl::mf::popup);
  // Insert before Open, delete New, remove the sub-menu without destroying it.
  EXPECT_TRUE(pl::insertMenu(bar, 102, pl::mf::byCommand, 150, "Save"));
  EXPECT_EQ(pl::menuItemId(file, 1), 150);
  EXPECT_TRUE(pl::deleteMenu(bar, 101, pl::mf::byCommand));
  EXPECT_EQ(pl::menuItemId(file, 0), 150);
  // Saving added one item and deleting New took one away, so Recent is at position 3 again: Save,
  // Open, separator, Recent.
  const pl::Menu recent = pl::subMenu(file, 3);
  // Removing only detaches the sub-menu, while deleteMenu or destroying the parent would take it
  // along. That is why it survives the bar below.
  EXPECT_TRUE(pl::removeMenu(file, 3, pl::mf::byPosition));
  EXPECT_TRUE(pl::isMenu(recent));
  EXPECT_TRUE(pl::destroyMenu(bar));
  EXPECT_FALSE(pl::isMenu(file));
  EXPECT_TRUE(pl::isMenu(recent));
}

TEST_F(MenuTest, ChoosingABarItemPostsItsCommandUnlessGreyed) {
  const pl::Window w = topLevel(0, 0, 200, 100);
  const pl::Menu bar = buildBar();
  // Read before the bar is attached, because the bar takes its room from the client area.
  const pl::Rect before = pl::clientRect(w);
  ASSERT_TRUE(pl::setMenu(w, bar));
  EXPECT_EQ(pl::clientRect(w).height(), before.height() - 19);  // the bar takes its height
  pump();
  log().clear();
  EXPECT_TRUE(pl::test::chooseMenuItem(w, 201));
  pump();
  // Item 201 lies two levels down, so File and then Recent each announce themselves before they
  // open, and each level reports a selection. The command comes last.
  EXPECT_EQ(ids(w),
            (std::vector<std::uint32_t>{msg::initMenu, msg::initMenuPopup, msg::initMenuPopup,
                                        msg::menuSelect, msg::menuSelect, msg::command}));
  EXPECT_EQ(pl::loWord(log().back().wparam), 201);
  pl::enableMenuItem(bar, 201, pl::mf::grayed);
  log().clear();
  EXPECT_FALSE(pl::test::chooseMenuItem(w, 201));
  pump();
  // Only the command is ruled out; a greyed item may still cause the messages of an opening menu.
  for (const auto& l : log()) EXPECT_NE(l.id, msg::command);
  EXPECT_FALSE(pl::test::chooseMenuItem(w, 999));
  // The bar goes with the window.
  pl::destroyWindow(w);
  // setMenu hands the bar to the window, so the test must not destroy it itself.
  EXPECT_FALSE(pl::isMenu(bar));
}

TEST_F(MenuTest, TrackedPopups) {
  const pl::Window w = topLevel(0, 0, 200, 100);
  const pl::Menu pop = pl::createPopupMenu();
  pl::appendMenu(pop, pl::mf::string, 11, "a");
  pl::appendMenu(pop, pl::mf::grayed, 12, "b");
  pump();
  // With returnCommand the chosen id is the result and nothing is posted. Without it the result
  // only says whether something was chosen, 1 or 0, and the id travels in a command message.
  struct Case {
    int answer;
    unsigned flags;
    int result;
    bool posted;
  } cases[] = {
      {11, pl::tpm::returnCommand, 11, false},
      {11, 0, 1, true},
      {12, pl::tpm::returnCommand, 0, false},  // greyed
      {0, 0, 0, false},                        // dismissed
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.answer);
    log().clear();
    // Queued first, because trackPopupMenu does not return until the menu is answered.
    pl::test::answerPopupMenu(k.answer);
    EXPECT_EQ(pl::trackPopupMenu(pop, k.flags, 40, 50, w), k.result);
    pump();
    bool posted = false;
    for (const auto& l : log()) posted = posted || l.id == msg::command;
    EXPECT_EQ(posted, k.posted);
  }
  const auto shown = pl::test::shownPopupMenus();
  // Menus that were dismissed or answered with a greyed item are recorded too, one for each case.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].at, (pl::Point{40, 50}));
  EXPECT_EQ(shown[0].owner, w);
}

TEST_F(MenuTest, AcceleratorKeyArrivesAsACommand) {
  const pl::Window main = topLevel(0, 0, 200, 100);
  const pl::Window focus = child(main, 0, 0, 50, 50);
  // Two entries match virtual keys, the first only with Control held; the last has no flags and
  // matches the typed character.
  pl::registerAcceleratorResource("100", {{pl::fv::virtualKey | pl::fv::control, 'S', 57},
                                          {pl::fv::virtualKey, pl::key::f1 + 4, 58},
                                          {0, 'q', 59}});
  const pl::Accelerators acc = pl::loadAccelerators("100");
  // Loading the same resource again gives the same handle.
  EXPECT_EQ(pl::loadAccelerators("100"), acc);
  // The keys go to the child, but the commands must reach the main window named in
  // translateAccelerator.
  pl::setFocus(focus);
  pump();
  log().clear();
  pl::test::keyDown(pl::key::control);
  pl::test::keyDown('S');
  pl::test::keyUp('S');
  pl::test::keyUp(pl::key::control);
  pl::test::keyDown(pl::key::f1 + 4);
  pl::test::typeText("q");
  pl::Message m;
  // Written out in place of pump because accelerators have to be tried before translation and
  // dispatch. A message they consume is skipped, or the window would get the key as well as the
  // command.
  while (pl::peekMessage(m)) {
    if (pl::translateAccelerator(main, acc, m)) continue;
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
  std::vector<int> commands;
  for (const auto& l : log()) {
    if (l.id == msg::command) {
      EXPECT_EQ(l.window, main);
      // A high word of 1 marks a command that came from an accelerator.
      EXPECT_EQ(pl::hiWord(l.wparam), 1);
      commands.push_back(pl::loWord(l.wparam));
    }
    if (l.id == msg::keyDown) { EXPECT_NE(l.wparam, static_cast<pl::WParam>('S')); }
  }
  EXPECT_EQ(commands, (std::vector<int>{57, 58, 59}));
}

TEST_F(MenuTest, MessageBoxAnswers) {
  const pl::Window w = topLevel(0, 0, 200, 100);
  pump();
  struct Case {
    unsigned type;
    int answer;  // 0: none queued
    int result;
  } cases[] = {
      {pl::mb::ok | pl::mb::iconInformation, pl::id::ok, pl::id::ok},
      {pl::mb::okCancel | pl::mb::taskModal, pl::id::cancel, pl::id::cancel},
      {pl::mb::yesNo | pl::mb::iconQuestion, pl::id::yes, pl::id::yes},
      {pl::mb::retryCancel | pl::mb::iconStop | pl::mb::systemModal, pl::id::retry, pl::id::retry},
      {pl::mb::yesNo | pl::mb::defaultSecond, 0, pl::id::no},  // nobody answers: the default
      {pl::mb::okCancel, 0, pl::id::ok},
  };
  for (const auto& k : cases) {
    // The answer must be waiting before messageBox is called, since that call returns only with a
    // result. With none queued the box falls back on its default button, the second one where
    // defaultSecond is set.
    if (k.answer) pl::test::answerMessageBox(k.answer);
    EXPECT_EQ(pl::messageBox(w, "text", "caption", k.type), k.result);
  }
  const auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The whole type is kept, icon and modality bits included, and not just the set of buttons.
    EXPECT_EQ(shown[i].type, cases[i].type);
    EXPECT_EQ(shown[i].answer, cases[i].result);
    EXPECT_EQ(shown[i].owner, w);
  }
  // The owner is disabled while a box is up; afterwards it must be usable and active again.
  EXPECT_TRUE(pl::isEnabled(w));
  EXPECT_EQ(pl::activeWindow(), w);
}

TEST_F(MenuTest, MessageBoxKeys) {
  const pl::Window w = topLevel(0, 0, 200, 100);
  pump();
  // Escape picks Cancel where there is one, No in a yes/no box and OK in a box with nothing else.
  // Enter presses the default, here the second of three buttons.
  struct Case {
    unsigned type;
    int key;
    int result;
  } cases[] = {
      {pl::mb::okCancel, pl::key::escape, pl::id::cancel},
      {pl::mb::yesNo, pl::key::escape, pl::id::no},
      {pl::mb::ok, pl::key::escape, pl::id::ok},
      {pl::mb::yesNoCancel | pl::mb::defaultSecond, pl::key::enter, pl::id::no},
  };
  for (const auto& k : cases) {
    // An answer far off keeps the box up until the key comes.
    pl::test::answerMessageBox(pl::id::retry, 100000);
    // Queued ahead of the call, so the box's own loop takes the key. If the key did nothing, the
    // far-off answer would end the box with id::retry, which no case expects.
    pl::test::keyDown(k.key);
    EXPECT_EQ(pl::messageBox(w, "t", "c", k.type), k.result);
    // Several cases in a row use Escape. Without the release the next press would count as a held
    // key repeating.
    pl::test::keyUp(k.key);
    pump();
  }
  // While the box was up its owner took no clicks.
  EXPECT_TRUE(pl::isEnabled(w));
}

}  // namespace
