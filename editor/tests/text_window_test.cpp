/*
 * Drives the editor's text window with simulated keys, mouse, wheel and menu commands, and checks
 * the document they leave behind. Input goes through the platform's test calls, and a pump or a
 * run of the virtual clock lets the window handle it before the document is read. The document,
 * the text window's state and the change count are shared by the whole process, and the tests read
 * them directly. Answers for message boxes and file dialogs have to be lined up before the command
 * that opens them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "editor/layout.h"
#include "platform/controls/scroll_bar.h"
#include "platform/window/clipboard.h"
#include "platform/window/message_box.h"
#include "editor_fixture.h"
#include "window_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using TextWindowTest = EditorTest;
using Paras = std::vector<std::string>;

// The process id in the name keeps test programs that run at the same time from writing to each
// other's files. Within one process the same name gives the same path.
std::string temp_path(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("yve_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

TEST_F(TextWindowTest, TypedKeysAndCharactersEditTheText) {
  type("Hello");
  key(pl::key::enter);
  type("World");
  EXPECT_EQ(doc().paragraphs, (Paras{"Hello", "World"}));
  EXPECT_EQ(doc().caret, (TextPos{1, 5}));
  // Each character and the Enter count as one change: 5 + 1 + 5.
  EXPECT_EQ(g_change_count, 11);
  key(pl::key::home);
  EXPECT_EQ(doc().caret, (TextPos{1, 0}));
  key(pl::key::left);
  EXPECT_EQ(doc().caret, (TextPos{0, 5})) << "Left at a start goes to the previous end";
  key(pl::key::right);
  EXPECT_EQ(doc().caret, (TextPos{1, 0}));
  key(pl::key::up);
  EXPECT_EQ(doc().caret.p, 0);
  key(pl::key::end);
  EXPECT_EQ(doc().caret, (TextPos{0, 5}));
  // The caret stands after "Hello", so Delete takes the paragraph break. It stays at (0, 5) in the
  // joined text, and the Backspace that follows removes the "o" before it.
  key(pl::key::del);
  EXPECT_EQ(doc().paragraphs, (Paras{"HelloWorld"})) << "Delete at an end joins";
  key(pl::key::backspace);
  EXPECT_EQ(doc().paragraphs, (Paras{"HellWorld"}));
  // Tab and Escape type nothing.
  key(pl::key::tab);
  key(pl::key::escape);
  EXPECT_EQ(doc().paragraphs, (Paras{"HellWorld"}));
}

TEST_F(TextWindowTest, BoldBeforeTypingAndEnterInsideABoldWord) {
  type("ab");
  // With nothing selected, the switch has no text to act on and holds for what is typed next: "a"
  // and "b" at 0 and 1 stay plain, "C" at 2 is the first bold character.
  ctrl_key('B');
  type("CD");
  type("e");
  const FormatSettingStore& f = doc().formats;
  EXPECT_FALSE(f.effective_format(0, 1).bold);
  EXPECT_TRUE(f.effective_format(0, 2).bold);
  EXPECT_TRUE(f.effective_format(0, 3).bold);
  EXPECT_TRUE(f.effective_format(0, 4).bold) << "typing goes on in the format before";
  // Enter between C and D, then typing: bold at the new paragraph's start.
  select({0, 3}, {0, 3});
  key(pl::key::enter);
  EXPECT_EQ(doc().paragraphs, (Paras{"abC", "De"}));
  // There is no character before "Z" in its paragraph to take a format from, so the bold must have
  // been carried over the break.
  type("Z");
  EXPECT_EQ(doc().paragraphs[1], "ZDe");
  EXPECT_TRUE(f.effective_format(1, 0).bold);
  EXPECT_TRUE(f.effective_format(1, 1).bold);
}

TEST_F(TextWindowTest, BackspaceAtTheStartAndDeleteAtTheEndCountNoChange) {
  type("ab");
  const int count = g_change_count;
  key(pl::key::home);
  key(pl::key::backspace);
  EXPECT_EQ(g_change_count, count);
  key(pl::key::end);
  key(pl::key::del);
  EXPECT_EQ(g_change_count, count);
  EXPECT_EQ(doc().paragraphs, (Paras{"ab"}));
  // Nothing changed, so leaving asks nothing.
  command(CMD_UNDO);
  command(CMD_UNDO);
  EXPECT_EQ(doc().paragraphs, (Paras{""}));
  EXPECT_EQ(g_change_count, 0);
}

TEST_F(TextWindowTest, MouseSelectsAndAutoScrollsOnTheVirtualClock) {
  Paras lots(200, "line of text");
  set_text(lots);
  pump();
  const pl::Point start = point_of(0, 1);
  pl::test::mouseDown(1, pl::clientToScreen(text(), start));
  pump();
  // The point is a little below the top of the caret, so that it falls inside the line and not on
  // the boundary with the line above.
  const pl::Point inside = point_of(caret_geometry({1, 4}).x, caret_geometry({1, 4}).y + 100);
  pl::test::mouseMove(pl::clientToScreen(text(), inside));
  pump();
  EXPECT_EQ(doc().anchor, (TextPos{0, 0}));
  EXPECT_EQ(doc().caret, (TextPos{1, 4}));
  // Held below the window: 120 millimetres a second.
  const pl::Rect area = text_area();
  pl::test::mouseMove(pl::clientToScreen(text(), {20, area.bottom + 30}));
  // Lets the scrolling get under way before the position is noted, so that the start does not blur
  // the measured distance.
  run_for(40);
  const double before = doc().scroll_y;
  run_for(500);
  const double moved = doc().scroll_y - before;
  // Half a second at 120 millimetres a second is 60 millimetres; the margin of 5 leaves room for
  // whole timer ticks.
  EXPECT_NEAR(moved, 60 * kUnitsPerMm, 5 * kUnitsPerMm);
  pl::test::mouseUp(1, pl::clientToScreen(text(), {20, area.bottom + 30}));
  pump();
  EXPECT_GT(doc().caret.p, 1) << "the selection grew with the scrolling";
  EXPECT_EQ(doc().anchor, (TextPos{0, 0}));
  const double stopped = doc().scroll_y;
  run_for(200);
  EXPECT_DOUBLE_EQ(doc().scroll_y, stopped) << "the timer stopped with the button";
}

TEST_F(TextWindowTest, DraggingTheRightEdgeSetsWholeMillimetresInOneStep) {
  const pl::Point edge = point_of(doc().box_w, 10 * kUnitsPerMm);
  pl::test::mouseDown(1, pl::clientToScreen(text(), edge));
  pump();
  // 12.3 is chosen because rounding to the nearest millimetre would give 12. The expected 13 shows
  // that a started millimetre counts in full.
  const pl::Point to = point_of(12.3 * kUnitsPerMm, 10 * kUnitsPerMm);
  pl::test::mouseMove(pl::clientToScreen(text(), to));
  pump();
  pl::test::mouseUp(1, pl::clientToScreen(text(), to));
  pump();
  EXPECT_EQ(doc().box_w_mm, 13);
  EXPECT_EQ(doc().box_h_mm, 100) << "only the right edge";
  command(CMD_UNDO);
  EXPECT_EQ(doc().box_w_mm, 200);
  // One undo restores the width and leaves nothing more to undo, so the moves made during the drag
  // were not recorded as steps.
  EXPECT_FALSE(doc().undo.can_undo());
}

TEST_F(TextWindowTest, NearBothEdgesDragsBoth) {
  set_box_size(30, 20);
  pump();
  const pl::Point corner = point_of(doc().box_w, doc().box_h);
  pl::test::mouseDown(1, pl::clientToScreen(text(), corner));
  // A width of exactly 40 stays 40, and a height of 25.5 becomes 26, so both edges follow the
  // pointer in the one drag.
  const pl::Point to = point_of(40 * kUnitsPerMm, 25.5 * kUnitsPerMm);
  pl::test::mouseMove(pl::clientToScreen(text(), to));
  pl::test::mouseUp(1, pl::clientToScreen(text(), to));
  pump();
  EXPECT_EQ(doc().box_w_mm, 40);
  EXPECT_EQ(doc().box_h_mm, 26);
}

// Scroll positions are in document units, 10000 to a millimetre: a left spacing of -5 gives a
// minimum of -50000 and a top of -3 gives -30000. The box is 200 millimetres wide, hence a maximum
// above 2000000.
TEST_F(TextWindowTest, ScrollRangesReachNegativeOffsetsAndTheWheelScrolls) {
  Spacing s;
  s.left = -5;
  s.top = -3;
  set_spacing(s);
  update_scroll_bars();
  pl::ScrollInfo h, v;
  pl::sendMessage(text_state().hbar, pl::sbm::getScrollInfo, 0, reinterpret_cast<pl::LParam>(&h));
  pl::sendMessage(text_state().vbar, pl::sbm::getScrollInfo, 0, reinterpret_cast<pl::LParam>(&v));
  EXPECT_EQ(h.min, -50000);
  EXPECT_EQ(v.min, -30000);
  EXPECT_GT(h.max, 2000000);
  set_text(Paras(300, "wheel"));
  doc().scroll_y = 0;
  // A negative turn is towards the user and moves the text on by three lines, 3 * 6 = 18
  // millimetres; the same turn the other way brings it back to the top.
  pl::test::wheel(-pl::kWheelDelta, pl::clientToScreen(text(), {50, 50}));
  pump();
  EXPECT_NEAR(doc().scroll_y, 3 * 6 * kUnitsPerMm, 1) << "three lines of 6 mm, towards the user";
  pl::test::wheel(pl::kWheelDelta, pl::clientToScreen(text(), {50, 50}));
  pump();
  EXPECT_NEAR(doc().scroll_y, 0, 1);
}

TEST_F(TextWindowTest, TheClipboardBothWays) {
  set_text({"one two", "three"});
  select({0, 4}, {1, 3});
  command(CMD_COPY);
  ASSERT_TRUE(pl::openClipboard(main()));
  EXPECT_EQ(pl::clipboardText().value_or(""), "two\r\nthr");
  pl::emptyClipboard();
  pl::setClipboardText("A\r\nB");
  // The clipboard has to be closed again before the command, which needs to open it for itself.
  pl::closeClipboard();
  select({0, 3}, {0, 3});
  const int before = g_change_count;
  command(CMD_PASTE);
  // The paste splits "one two" at 3: "A" ends the first half and "B" starts the second, with the
  // caret behind the "B". Two lines pasted still count as one change.
  EXPECT_EQ(doc().paragraphs, (Paras{"oneA", "B two", "three"}));
  EXPECT_EQ(doc().caret, (TextPos{1, 1}));
  EXPECT_EQ(g_change_count, before + 1);
  command(CMD_UNDO);
  EXPECT_EQ(doc().paragraphs, (Paras{"one two", "three"})) << "one step";
  select({0, 0}, {0, 4});
  command(CMD_CUT);
  EXPECT_EQ(doc().paragraphs[0], "two");
  ASSERT_TRUE(pl::openClipboard(main()));
  EXPECT_EQ(pl::clipboardText().value_or(""), "one ");
  pl::closeClipboard();
  command(CMD_SELECT_ALL);
  EXPECT_EQ(selection_start(), (TextPos{0, 0}));
  EXPECT_EQ(selection_end(), (TextPos{1, 5}));
}

TEST_F(TextWindowTest, TextFilesRoundTripAndTabsBecomeBlanks) {
  const std::string path = temp_path("round.txt");
  set_text({"first", "", "third \xFF"});
  ASSERT_TRUE(write_text_file(path));
  ASSERT_TRUE(read_text_file(path));
  EXPECT_EQ(doc().paragraphs, (Paras{"first", "", "third \xFF"}));
  {
    // Written in binary, so that the carriage return and line feed reach the file exactly as
    // given.
    std::ofstream out(path, std::ios::binary);
    out << "a\tb\r\nc";
  }
  ASSERT_TRUE(read_text_file(path));
  EXPECT_EQ(doc().paragraphs, (Paras{"a b", "c"}));
  std::remove(path.c_str());
  EXPECT_FALSE(read_text_file(path));
  EXPECT_EQ(doc().paragraphs, (Paras{""})) << "a missing file gives a cleared document";
}

TEST_F(TextWindowTest, ReadingAnyBytesGivesCharactersAndParagraphs) {
  const std::string path = temp_path("bytes.txt");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  all += "\r";  // a carriage return alone at the end stays a character
  {
    std::ofstream out(path, std::ios::binary);
    out << all << std::string(100000, 'w');
  }
  ASSERT_TRUE(read_text_file(path));
  ASSERT_EQ(doc().paragraphs.size(), 2u) << "one line feed among the bytes";
  // Bytes 0 to 9 come before the line feed, which is byte 10, so the first paragraph has 10
  // characters and the tab, byte 9, is its last.
  EXPECT_EQ(doc().paragraphs[0].size(), 10u);
  EXPECT_EQ(doc().paragraphs[0][9], ' ') << "the tab became a blank";
  // Bytes 11 to 255 make 245 characters, then come the added carriage return and the long word.
  // Index 244 is therefore byte 11 + 244 = 255.
  EXPECT_EQ(doc().paragraphs[1].size(), 245u + 1 + 100000);
  EXPECT_EQ(static_cast<unsigned char>(doc().paragraphs[1][244]), 0xFF);
  EXPECT_GT(doc().layout[1].lines.size(), 100u) << "the long word breaks inside";
  std::remove(path.c_str());
}

TEST_F(TextWindowTest, ImportAndExportGoThroughTheFileDialogs) {
  const std::string path = temp_path("dialog.txt");
  type("exported");
  pl::test::answerFileDialog(path);
  command(CMD_EXPORT);
  EXPECT_EQ(text_state().file_path, path);
  EXPECT_GT(g_change_count, 0) << "export does not touch the change count";
  // The export left the change count above zero, so the import asks before it opens its file
  // dialog. Both answers must be waiting, and the count is zero only after the text has been read.
  pl::test::answerMessageBox(pl::id::yes);
  pl::test::answerFileDialog(path);
  command(CMD_IMPORT);
  EXPECT_EQ(doc().paragraphs, (Paras{"exported"}));
  EXPECT_EQ(g_change_count, 0);
  std::remove(path.c_str());
}

TEST_F(TextWindowTest, TheDiscardQuestionGuardsClear) {
  type("keep me");
  pl::test::answerMessageBox(pl::id::no);
  command(CMD_CLEAR);
  EXPECT_EQ(doc().paragraphs, (Paras{"keep me"}));
  const auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Yortab");
  EXPECT_EQ(shown[0].text, "Are you sure you want to continue?\n\nAll modifications will be lost.");
  EXPECT_EQ(shown[0].type & pl::mb::buttonsMask, pl::mb::yesNo);
  // The second button is No, so a hasty Enter keeps the text.
  EXPECT_TRUE(shown[0].type & pl::mb::defaultSecond);
  pl::test::answerMessageBox(pl::id::yes);
  command(CMD_CLEAR);
  EXPECT_EQ(doc().paragraphs, (Paras{""}));
  EXPECT_EQ(g_change_count, 0);
  // The clear before it left the count at zero, so the total stays at the two questions already
  // shown.
  command(CMD_CLEAR);
  EXPECT_EQ(pl::test::shownMessageBoxes().size(), 2u) << "no changes, no question";
}

TEST_F(TextWindowTest, UndoAndRedoMoveTheChangeCount) {
  type("ab");
  EXPECT_EQ(g_change_count, 2);
  command(CMD_UNDO);
  EXPECT_EQ(g_change_count, 1);
  command(CMD_REDO);
  EXPECT_EQ(g_change_count, 2);
  // A redo with nothing left to repeat must not raise the count, or the editor would ask about
  // changes that are not there.
  command(CMD_REDO);
  EXPECT_EQ(g_change_count, 2) << "nothing to repeat";
}

}  // namespace
}  // namespace yve
