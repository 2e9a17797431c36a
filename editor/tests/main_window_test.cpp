/*
 * Drives the main window as a user would, with typed text, accelerators, commands and messages to
 * its controls, and then checks the document, the buttons, the menus and the message boxes. Child
 * controls are found by id in the rebar of main_state(), and their state is read back with
 * sendMessage(). An answer to a message box is set before the command that opens it, because the
 * box comes up while that command is still running. pump() runs the waiting messages and returns
 * false once the window has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor_fixture.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tooltip.h"
#include "platform/window/clipboard.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"
#include "window_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using MainWindowTest = EditorTest;

pl::Window band(int id) { return pl::childWithId(main_state().rebar, id); }

// Returns the toolbar's state bits for one button; callers mask them with pl::tbstate flags, since
// several can be set at once.
unsigned button_state(int bar, int command) {
  return static_cast<unsigned>(pl::sendMessage(band(bar), pl::tbm2::getState, command, 0));
}

TEST_F(MainWindowTest, TheMenusHoldTheItemsInOrder) {
  const pl::Menu bar = pl::menuOf(main());
  ASSERT_EQ(pl::menuItemCount(bar), 6);
  const char* titles[] = {"&File", "&Edit", "&View", "F&ormat", "&Yorvane", "&Help"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(pl::menuString(bar, static_cast<unsigned>(i), pl::mf::byPosition), titles[i]);
  // The -1 entries take up positions of their own, so the list must match the menu in length as
  // well as in order: 1004 stands at position 4, not 3.
  const std::vector<int> file = {1000, 1001, 1003, -1, 1004, -1, 1005};
  const pl::Menu f = pl::subMenu(bar, 0);
  ASSERT_EQ(pl::menuItemCount(f), static_cast<int>(file.size()));
  for (std::size_t i = 0; i < file.size(); ++i)
    EXPECT_EQ(pl::menuItemId(f, static_cast<int>(i)), file[i]);
  // Looked up by command, the items are found from the menu bar although they sit in its submenus.
  // The part after \t is the accelerator shown at the right.
  EXPECT_EQ(pl::menuString(bar, 1106, pl::mf::byCommand), "Select A&ll\tCtrl+A");
  EXPECT_EQ(pl::menuString(bar, 1402, pl::mf::byCommand), "Replace in Yorvane (Overwrite)");
  EXPECT_EQ(pl::menuString(bar, 1500, pl::mf::byCommand), "Yortab &Help\tF1");
  EXPECT_EQ(pl::windowText(main()), "Yortab");
}

TEST_F(MainWindowTest, TooltipsAndStatusTextsComeFromTheCommandTable) {
  struct Case {
    int command;
    const char* text;
  };
  // A command without an entry, such as 1999, gives an empty text.
  for (const Case& c : {Case{1000, "Clear"}, Case{1202, "Set background colour."},
                        Case{1308, "Fit to Box"}, Case{2011, "Bold"}, Case{2017, "Superscript"},
                        Case{2019, "Set to Default (Remove Formatting)"}, Case{1999, ""}})
    EXPECT_EQ(command_text(c.command), c.text) << c.command;
  // Asks the way a tooltip control does: a notify message whose header names the bar, the command
  // and the getText code. The window writes its answer into q, which can live on the stack because
  // sendMessage() returns only after the message is handled.
  pl::ToolTipText q;
  q.header = {band(ID_COMMAND_BAR), 1309, pl::ttn::getText};
  pl::sendMessage(main(), pl::ctl::notify, 1309, reinterpret_cast<pl::LParam>(&q));
  EXPECT_EQ(q.text, "Resize Box to Text");
}

TEST_F(MainWindowTest, AcceleratorsReachTheirCommands) {
  type("abc def");
  ctrl_key('A');
  EXPECT_TRUE(has_selection());
  ctrl_key('B');
  EXPECT_TRUE(doc().formats.effective_format(0, 5).bold);
  ctrl_key('B');
  EXPECT_FALSE(doc().formats.effective_format(0, 5).bold) << "pressed: the accelerator turns off";
  ctrl_key('I');
  EXPECT_TRUE(doc().formats.effective_format(0, 0).italic);
  ctrl_key('Z');
  EXPECT_FALSE(doc().formats.effective_format(0, 0).italic);
  ctrl_key('Y');
  EXPECT_TRUE(doc().formats.effective_format(0, 0).italic);
  // The cut empties the paragraph, so the selection made with Ctrl+A has to outlast the format
  // changes, the undo and the redo.
  ctrl_key('X');
  EXPECT_EQ(doc().paragraphs[0], "");
  ctrl_key('V');
  EXPECT_EQ(doc().paragraphs[0], "abc def");
}

TEST_F(MainWindowTest, ButtonsFollowTheSelectionStacksAndFlags) {
  // Nothing is typed or selected yet, so these two start disabled; typing and Ctrl+A enable both
  // further down.
  EXPECT_FALSE(button_state(ID_COMMAND_BAR, 1102) & pl::tbstate::enabled);
  EXPECT_FALSE(button_state(ID_COMMAND_BAR, 1100) & pl::tbstate::enabled);
  EXPECT_TRUE(button_state(ID_COMMAND_BAR, 1300) & pl::tbstate::checked) << "word wrap on";
  EXPECT_TRUE(button_state(ID_COMMAND_BAR, 1200) & pl::tbstate::checked) << "show box on";
  type("xy");
  ctrl_key('A');
  EXPECT_TRUE(button_state(ID_COMMAND_BAR, 1102) & pl::tbstate::enabled);
  EXPECT_TRUE(button_state(ID_COMMAND_BAR, 1100) & pl::tbstate::enabled);
  EXPECT_TRUE(button_state(ID_COMMAND_BAR, 1401) & pl::tbstate::enabled)
      << "a text to insert into Yorvane";
  EXPECT_FALSE(button_state(ID_COMMAND_BAR, 1402) & pl::tbstate::enabled)
      << "no placement or group to replace";
  command(1300);
  EXPECT_FALSE(doc().word_wrap);
  EXPECT_FALSE(button_state(ID_COMMAND_BAR, 1300) & pl::tbstate::checked);
  // The menu shows the same when it opens.
  const pl::Menu edit = pl::subMenu(pl::menuOf(main()), 1);
  // No menu really opens here, so the test sends the message that comes just before one does. It
  // carries the popup's handle and its position in the bar, 1 here and 3 for the format menu.
  pl::sendMessage(main(), pl::msg::initMenuPopup, static_cast<pl::WParam>(edit), 1);
  EXPECT_FALSE(pl::menuState(edit, 1102, pl::mf::byCommand) & pl::mf::grayed);
  EXPECT_FALSE(pl::menuState(edit, 1100, pl::mf::byCommand) & pl::mf::grayed);
  EXPECT_TRUE(pl::menuState(edit, 1101, pl::mf::byCommand) & pl::mf::grayed);
  const pl::Menu format = pl::subMenu(pl::menuOf(main()), 3);
  pl::sendMessage(main(), pl::msg::initMenuPopup, static_cast<pl::WParam>(format), 3);
  EXPECT_FALSE(pl::menuState(format, 1300, pl::mf::byCommand) & pl::mf::checked);
  EXPECT_FALSE(pl::menuState(format, 1301, pl::mf::byCommand) & pl::mf::grayed)
      << "the value dialogs open from the menu";
}

TEST_F(MainWindowTest, APartlyBoldSelectionShowsBoldIndeterminate) {
  type("abcdef");
  select({0, 0}, {0, 3});
  format_command(one_attribute(A_BOLD, bold_format()));
  // Characters 0 to 2 are bold and the new selection covers 1 to 4, two bold and two plain, which
  // makes the button indeterminate.
  select({0, 1}, {0, 5});
  refresh_states();
  EXPECT_TRUE(button_state(ID_FORMAT_BAR, 2010) & pl::tbstate::indeterminate);
  command(2010);  // pressing it makes all of them bold
  for (int c = 1; c < 5; ++c) EXPECT_TRUE(doc().formats.effective_format(0, c).bold) << c;
  EXPECT_TRUE(button_state(ID_FORMAT_BAR, 2010) & pl::tbstate::checked);
}

TEST_F(MainWindowTest, SuperscriptThenSubscriptLeavesSubscript) {
  type("x2");
  select({0, 1}, {0, 2});
  // A click on a check button changes its state before the command goes out, so the test sets the
  // state first and sends the command second.
  pl::sendMessage(band(ID_FORMAT_BAR), pl::tbm2::checkButton, 2017, 1);
  command(2017);
  EXPECT_EQ(doc().formats.effective_format(0, 1).position, SUPERSCRIPT);
  pl::sendMessage(band(ID_FORMAT_BAR), pl::tbm2::checkButton, 2018, 1);
  command(2018);
  EXPECT_EQ(doc().formats.effective_format(0, 1).position, SUBSCRIPT);
  // A character has a single position value, so subscript replaces superscript and the other
  // button has to come up.
  EXPECT_FALSE(button_state(ID_FORMAT_BAR, 2017) & pl::tbstate::checked);
  EXPECT_TRUE(button_state(ID_FORMAT_BAR, 2018) & pl::tbstate::checked);
}

TEST_F(MainWindowTest, TheBoxesShowTheFormatAndSetIt) {
  const pl::Window size = band(ID_SIZE), colour = band(ID_COLOUR), face = band(ID_FACE);
  EXPECT_EQ(pl::sendMessage(size, pl::cb::getCount, 0, 0), 20);
  EXPECT_EQ(pl::sendMessage(colour, pl::cb::getCount, 0, 0), 64) << "one item per palette entry";
  EXPECT_EQ(pl::sendMessage(colour, pl::cb::getCurSel, 0, 0), 3) << "the start-up pen";
  std::string shown;
  // getLBText writes into the std::string that the last parameter points to.
  pl::sendMessage(size, pl::cb::getLBText,
                  static_cast<pl::WParam>(pl::sendMessage(size, pl::cb::getCurSel, 0, 0)),
                  reinterpret_cast<pl::LParam>(&shown));
  EXPECT_EQ(shown, "14") << "the start-up size";
  EXPECT_GT(pl::sendMessage(face, pl::cb::getCount, 0, 0), 0);
  type("abc");
  ctrl_key('A');
  pl::sendMessage(size, pl::cb::setCurSel, 11, 0);  // 18
  // Setting the selection by message does not notify the parent, so the test sends selEndOk
  // itself, with the box's id and handle as a real choice would.
  pl::sendMessage(main(), pl::msg::command, pl::makeWParam(ID_SIZE, pl::cbn::selEndOk),
                  static_cast<pl::LParam>(static_cast<std::uint32_t>(size)));
  pump();
  EXPECT_EQ(doc().formats.effective_format(0, 1).size, 18);
  pl::sendMessage(colour, pl::cb::setCurSel, 1, 0);
  pl::sendMessage(main(), pl::msg::command, pl::makeWParam(ID_COLOUR, pl::cbn::selEndOk),
                  static_cast<pl::LParam>(static_cast<std::uint32_t>(colour)));
  pump();
  EXPECT_EQ(doc().formats.effective_format(0, 1).colour, pl::rgb(255, 0, 0));
  EXPECT_EQ(pl::focusWindow(), text()) << "the focus goes back to the text";
}

// Exact duplicates, the empty name and the name of 32 characters are dropped, while names that
// differ only in case all stay. "alpha" arrives after "Alpha" but goes before it, because the two
// compare equal and a new name is put before its equals.
TEST_F(MainWindowTest, TheFontListIsSortedIgnoringCaseWithEachNameOnce) {
  const auto list = build_font_list(
      {"beta", "Alpha", "gamma", "alpha", "Beta", "beta", std::string(32, 'x'), "", "Delta"});
  // A name goes before the first one that does not sort below it.
  EXPECT_EQ(list, (std::vector<std::string>{"alpha", "Alpha", "Beta", "beta", "Delta", "gamma"}));
  EXPECT_TRUE(build_font_list({}).empty());
  // face_index() searches this list and ignores case. An unknown name gives 0, which is also the
  // index of the first face, so the result alone does not tell a miss from a hit.
  main_state().faces = list;
  EXPECT_EQ(face_index("DELTA"), 4);
  EXPECT_EQ(face_index("nowhere"), 0);
}

TEST_F(MainWindowTest, HelpWithoutAHelpFileSaysSo) {
  pl::test::answerMessageBox(pl::id::ok);
  command(1500);
  const auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Could not find help file.");
  EXPECT_EQ(shown[0].caption, "Error");
}

TEST_F(MainWindowTest, FitToBoxReportsOffsetsThatLeaveNoRoom) {
  Spacing s;
  // The two offsets ask for 60 + 50 = 110 mm before any text is placed. The refusal has to reach
  // the user as a message box.
  s.top = 60;
  s.bottom = 50;
  set_spacing(s);
  pl::test::answerMessageBox(pl::id::ok);
  command(1308);
  const auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_NE(shown[0].text.find("\"Start Offset\" and \"End Offset\""), std::string::npos);
}

TEST_F(MainWindowTest, ClosingAsksAndOnlyYesCloses) {
  type("x");
  pl::test::answerMessageBox(pl::id::no);
  command(1005);
  EXPECT_TRUE(pl::isWindow(main()));
  pl::test::answerMessageBox(pl::id::yes);
  // A posted message waits in the queue, so the question is asked and answered inside pump().
  // Closing this way asks just as command 1005 did.
  pl::postMessage(main(), pl::msg::close, 0, 0);
  EXPECT_FALSE(pump());
  EXPECT_FALSE(pl::isWindow(main_state().window));
}

}  // namespace
}  // namespace yve
