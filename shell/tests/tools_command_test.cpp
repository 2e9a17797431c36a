// The tools command group through the command loop and the dialogs a user
// sees: each row to its operation, the status mode word and the two words
// the screen layout dialog shows, the sub-drawing's attribute carrier, the
// shell menu over MODE.SYS (its programs started from argument vectors),
// the drawing-mode dialogs' buttons, rounding and Cancel, and the TrueType
// default kept as "TTF" after the settings items.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "attributes/session_flags.h"
#include "attributes/status_mode_word.h"
#include "attributes/tools_command.h"
#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/cursor_digitiser.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/shell_command_menu.h"
#include "database/pens.h"
#include "database/records.h"
#include "display/view_tables.h"
#include "files/drawing_chain.h"
#include "graphics/grid_state.h"
#include "graphics/rubber_band.h"
#include "graphics/tests/panel_clicks.h"
#include "gui/dlg_table.h"
#include "gui/screen_layout_services.h"
#include "shell/ini_access.h"
#include "shell/tests/menu_command_window.h"
#include "shell/workstation.h"
#include "solids/compound_kind.h"

namespace {

namespace fs = std::filesystem;
namespace S = yv::shell_menu;

constexpr int kInquireCarrier = 560, kActivatePens = 546;
constexpr int kDrawingModeOptions = 637, kDrawing3DOptions = 638, kTrueTypeToggle = 0;
constexpr int kOk = kDlgOkId, kCancel = kDlgCancelId;

class ToolsCommand : public frametest::Menu_Command_Window {
 protected:
  void SetUp() override {
    Menu_Command_Window::SetUp();
    fs::create_directories(work());
    yv::clearTextWindowLines();
    yv::resetPromptLine();
  }
  static void tools(int group, int item) { Tools_Command(group, item); }
  void writeModeFile(const std::vector<std::string>& lines) const {
    std::ofstream out(work() + "/MODE.SYS", std::ios::binary | std::ios::trunc);
    for (const std::string& l : lines) out << l << "\n";
  }
  static bool shown(int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  static int savedTrueType() {
    int saved = -1;
    Get_Misc_Int("TTF", saved, -1);
    return saved;
  }
};

// The rows that call another part's stand-in would say so on the menu;
// every row is the program's now, and an item without a row is not.
TEST_F(ToolsCommand, EveryRowIsBuiltAndAnItemWithoutARowIsNot) {
  const struct {
    int group, item;
    bool built;
  } cases[] = {{1, 1, true},  {2, 1, true},   {3, 2, true},   {4, 1, true},  {5, 1, true},
               {6, 1, true},  {6, 3, true},   {6, 4, true},   {6, 9, true},  {6, 5, false},
               {7, 1, true},  {8, 1, true},   {9, 1, true},   {9, 2, true},  {10, 1, true},
               {10, 2, true}, {11, 1, true},  {12, 1, true},  {13, 1, true}, {13, 2, true},
               {13, 9, true}, {13, 17, true}, {13, 26, true}, {0, 1, true},  {14, 2, true}};
  for (const auto& c : cases)
    EXPECT_EQ(yv::toolsCommandBuilt(c.group, c.item), c.built) << c.group << "/" << c.item;
}

// Groups 3 and 4 set the status mode word, which the screen layout dialog's
// switch shows; the grid group's words are the dialog's mode.
TEST_F(ToolsCommand, TheStatusGroupsSetTheWordTheScreenLayoutDialogShows) {
  const struct {
    int group, item, word;
  } cases[] = {{3, 2, 1}, {4, 1, 0}, {3, 1, -1}, {4, 7, 0}, {3, 9, -1}};
  for (const auto& c : cases) {
    tools(c.group, c.item);
    EXPECT_EQ(Status_Mode.word, c.word) << c.group << "/" << c.item;
    EXPECT_EQ(get_tools_switch_word(), c.word);
  }
  tools(1, 1);
  EXPECT_EQ(get_tools_mode_word(), 1);
  tools(2, 1);
  EXPECT_EQ(get_tools_mode_word(), -1);
}

// A digitiser in use goes back to the mouse before the word is set; group
// 4 item 2 switches it on, which an uncalibrated tablet refuses.
TEST_F(ToolsCommand, TheDigitiserGoesOffFirstAndGroupFourItemTwoAsksForIt) {
  Cursor_Digitiser_Block.active = 1;
  tools(3, 2);
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
  EXPECT_TRUE(shown(1339));
  Status_Mode.word = 5;
  tools(4, 2);
  EXPECT_EQ(Status_Mode.word, 5) << "item 2 of group 4 leaves the word";
  EXPECT_TRUE(shown(1340));
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
}

TEST_F(ToolsCommand, GroupTwelveTogglesTheCursorType) {
  int type = 0;
  get_cursor_type(type);
  const int before = type;
  tools(12, 1);
  get_cursor_type(type);
  EXPECT_NE(type, before);
  tools(12, 1);
  get_cursor_type(type);
  EXPECT_EQ(type, before);
}

// Inquire before any Specify: message 3379 alone.
TEST_F(ToolsCommand, InquiringWithoutACarrierSaysSo) {
  Drawing_Counts.w[yv::drawing::kAttributeClassWord] = 0;
  Drawing_Counts.w[yv::drawing::kAttributeNumberWord] = 0;
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
  run(kInquireCarrier);
  EXPECT_TRUE(shown(3379));
  EXPECT_FALSE(shown(3378));
}

// The carrier's listing heads with its kind (planes and symbols each
// their own) and its number.
TEST_F(ToolsCommand, TheHeadingNamesEachKind) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{1, "Point"},  {2, "Line"},  {3, "Curve"},    {4, "Circle"},
               {5, "Symbol"}, {6, "Plane"}, {7, "Dimension"}};
  for (const auto& c : cases) {
    yv::resetPromptLine();
    Drawing_Counts.w[yv::drawing::kAttributeClassWord] = c.kind;
    Drawing_Counts.w[yv::drawing::kAttributeNumberWord] = 4;
    yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
    run(kInquireCarrier);
    const std::string heading = yv::messageUsed(3377) + " " + c.name;
    bool headed = false, numbered = false;
    for (const std::string& l : yv::shownMessageLines()) {
      headed = headed || l.find(heading) != std::string::npos;
      numbered = numbered || (l.find(yv::messageUsed(3378)) != std::string::npos &&
                              l.find(" 4") != std::string::npos);
    }
    EXPECT_TRUE(headed) << heading;
    EXPECT_TRUE(numbered);
    EXPECT_FALSE(shown(3379));
  }
}

// The list: the four fixed entries, MODE.SYS's names, blanks up to a
// multiple of eight, never more than 32 entries.
TEST_F(ToolsCommand, TheShellMenuOffersTheFixedEntriesAndAtMostTwentyEightPrograms) {
  const struct {
    int lines;
    std::size_t entries;
  } cases[] = {{-1, 8}, {0, 8}, {3, 8}, {4, 8}, {5, 16}, {28, 32}, {29, 32}, {40, 32}};
  for (const auto& c : cases) {
    fs::remove(work() + "/MODE.SYS");
    std::vector<std::string> lines;
    for (int i = 1; i <= c.lines; ++i)
      lines.push_back(yv::fixedField("PROG" + std::to_string(i), 8) + " run" + std::to_string(i));
    if (c.lines >= 0) writeModeFile(lines);
    const std::vector<std::string> entries = S::menuEntries();
    EXPECT_EQ(entries.size(), c.entries) << c.lines << " lines";
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0], "OS shell");
    EXPECT_EQ(entries[1], "DXF in  ");
    EXPECT_EQ(entries[2], "DXF out ");
    EXPECT_EQ(entries[3], std::string(8, ' '));
    for (const std::string& e : entries) EXPECT_EQ(e.size(), 8u);
    if (c.lines >= 1) { EXPECT_EQ(entries[4], "PROG1   "); }
    if (c.lines >= 28) { EXPECT_EQ(entries[31], "PROG28  "); }
  }
}

// A MODE.SYS line's command is characters 10 to 256; a longer line is cut.
TEST_F(ToolsCommand, TheCommandOfALineIsItsCharactersTenTo256) {
  writeModeFile({"EDIT    |gedit notes.txt", "SHORT", std::string(9, 'N') + std::string(300, 'c')});
  EXPECT_EQ(S::modeCommand(1), "gedit notes.txt");
  EXPECT_EQ(S::modeCommand(2), "");
  EXPECT_EQ(S::modeCommand(3), std::string(247, 'c'));
  EXPECT_EQ(S::modeCommand(4), "") << "no such line";
}

// Hostile MODE.SYS files: binary bytes, a line with no end, carriage
// returns, a huge file; the list stays at its 32 entries of 8 characters and
// no line is held beyond its 256 characters.
TEST_F(ToolsCommand, AHostileModeFileGivesAListAndNoLongLines) {
  const struct {
    const char* what;
    std::string bytes;
    std::size_t entries;
  } cases[] = {
      {"binary", std::string("\0\xff\x01\n\x7f\x80\r\n", 8), 8},
      {"no line end", std::string(100000, 'z'), 8},
      {"carriage returns", "ONE     |a\r\nTWO     |b\r\n", 8},
      {"a huge file", std::string(2000000, '\n'), 32},
      {"empty", "", 8},
  };
  for (const auto& c : cases) {
    std::ofstream(work() + "/MODE.SYS", std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(S::menuEntries().size(), c.entries) << c.what;
    for (const std::string& e : S::menuEntries()) EXPECT_EQ(e.size(), 8u) << c.what;
    for (const std::string& l : S::readModeLines(work() + "/MODE.SYS", 1000))
      EXPECT_LE(l.size(), 256u) << c.what;
  }
  writeModeFile({"ONE     |a", "TWO     |b"});
  std::ofstream(work() + "/MODE.SYS", std::ios::binary | std::ios::trunc) << "ONE     |a\r\n";
  EXPECT_EQ(S::modeCommand(1), "a") << "the carriage return is no part of the command";
}

// A program that writes the words it was started with, one a line.
std::string argumentWriter(const std::string& folder) {
  const std::string program = folder + "/writeargs";
  std::ofstream(program) << "#!/bin/sh\n"
                         << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << folder
                         << "/args.part'\n"
                         << "mv '" << folder << "/args.part' '" << folder << "/args.txt'\n";
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

std::vector<std::string> waitForArguments(const std::string& file) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(file) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::vector<std::string> words;
  std::ifstream in(file);
  for (std::string w; std::getline(in, w);) words.push_back(w);
  return words;
}

// The chosen line starts its program from the line's words: ";", "|" and
// "$(...)" are words like any other, and no shell runs them.
TEST_F(ToolsCommand, AChosenProgramStartsFromItsWordsWithoutAShell) {
  const std::string folder = work() + "/prog";
  fs::create_directories(folder);
  const std::string program = argumentWriter(folder);
  const std::string marker = folder + "/touched";
  writeModeFile({"FIRST    nothing", "WRITE   |" + program + " a;b \"two words\" $(touch " +
                                         marker + ") | cat ; rm -rf x"});
  yv::test::chooseInDialog(6);  // the second program
  tools(11, 1);
  const std::vector<std::string> words = waitForArguments(folder + "/args.txt");
  const std::vector<std::string> expected = {"a;b", "two words", "$(touch", marker + ")", "|",
                                             "cat", ";",         "rm",      "-rf",        "x"};
  EXPECT_EQ(words, expected);
  EXPECT_FALSE(fs::exists(marker));
}

// "OS shell" starts the desktop's terminal by its name, from PATH.
TEST_F(ToolsCommand, TheOsShellStartsTheDesktopsTerminal) {
  const std::string folder = work() + "/bin";
  fs::create_directories(folder);
  fs::rename(argumentWriter(folder), folder + "/x-terminal-emulator");
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder + ":" + path).c_str(), 1);
  yv::test::chooseInDialog(1);
  tools(11, 1);
  const std::vector<std::string> words = waitForArguments(folder + "/args.txt");
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(fs::exists(folder + "/args.txt")) << "the terminal was not started";
  EXPECT_TRUE(words.empty()) << "the terminal is started with no words";
}

// A cancelled list, "DXF in" and "DXF out" start nothing (the blank entry
// shows no button to choose).
TEST_F(ToolsCommand, TheFixedEntriesButTheShellAndACancelStartNothing) {
  const std::string folder = work() + "/prog";
  fs::create_directories(folder);
  writeModeFile({"WRITE   |" + argumentWriter(folder) + " x"});
  for (int choice : {0, 2, 3}) {
    yv::test::chooseInDialog(choice);
    tools(11, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(folder + "/args.txt")) << choice;
  }
}

// OK stores the flags rounded, not below 0, the whole word truncated; the
// real of item 27 as it was.
TEST_F(ToolsCommand, DrawingModeOptionsStoresTheAnswersOnOk) {
  Session_Flags.drawingModeFlag[4] = 0;
  Session_Flags.drawingModeFlag[9] = 1;
  Session_Flags.penSettingReal = 0.25;
  yv::test::clickInDialog(4);
  yv::test::clickInDialog(9);
  yv::test::typeInDialog(26, "7");
  yv::test::typeInDialog(28, "2.6");
  yv::test::clickInDialog(kOk);
  run(kDrawingModeOptions);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Session_Flags.drawingModeFlag[4], 1);
  EXPECT_EQ(Session_Flags.drawingModeFlag[9], 0);
  EXPECT_EQ(Session_Flags.drawingModeOption26, 7);
  EXPECT_EQ(Session_Flags.drawingModeOption28, 3);
  EXPECT_DOUBLE_EQ(Session_Flags.penSettingReal, 0.25);
  EXPECT_TRUE(shown(505));
}

TEST_F(ToolsCommand, DrawingModeOptionsCancelledKeepsTheWords) {
  Session_Flags.drawingModeFlag[5] = 0;
  Session_Flags.drawingModeOption28 = 4;
  yv::test::clickInDialog(5);
  yv::test::typeInDialog(28, "9");
  yv::test::clickInDialog(kCancel);
  run(kDrawingModeOptions);
  EXPECT_EQ(Session_Flags.drawingModeFlag[5], 0);
  EXPECT_EQ(Session_Flags.drawingModeOption28, 4);
}

// Button 8 asks the coordinate decimals: the echo's format takes them, 0
// gives whole numbers and leaves the format.
TEST_F(ToolsCommand, TheDecimalsButtonSetsTheCoordinateFormat) {
  const struct {
    const char* answer;
    int word;
    const char* format;
  } cases[] = {{"3", 3, "(3F12.3)"}, {"-4", -4, "(3F12.4)"}, {"0", 0, "(3F12.4)"}};
  Workstation.coordinateFormat = "(3F12.2)";
  Session_Flags.drawingModeFlag[7] = 0;
  for (const auto& c : cases) {
    yv::test::clickInDialog(8);
    yv::test::answerInDialog(c.answer);
    yv::test::clickInDialog(kOk);
    run(kDrawingModeOptions);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.answer;
    EXPECT_EQ(Workstation.displayWord, c.word) << c.answer;
    EXPECT_EQ(Workstation.coordinateFormat, c.format) << c.answer;
  }
}

// Button 11 asks the text height, unless flag 10 is set; flag 7 keeps
// button 8 from asking the decimals in the same way.
TEST_F(ToolsCommand, TheHeightAndDecimalsButtonsAskOnlyWhileTheirFlagIsClear) {
  const struct {
    int lock, button;
    bool asks;
  } cases[] = {{10, 11, true}, {10, 11, false}, {7, 8, false}};
  for (const auto& c : cases) {
    Session_Flags.drawingModeFlag[c.lock] = c.asks ? 0 : 1;
    Session_Flags.drawingModeHeight = 1.0;
    Workstation.displayWord = 2;
    yv::test::clickInDialog(c.button);
    if (c.asks) yv::test::answerInDialog("12.5");
    yv::test::clickInDialog(kOk);
    run(kDrawingModeOptions);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.button;
    EXPECT_DOUBLE_EQ(Session_Flags.drawingModeHeight, c.asks ? 12.5 : 1.0) << c.button;
    EXPECT_EQ(Workstation.displayWord, 2) << c.button;
  }
}

// Button 12's check box holds its word as 1 (checked) or 2; button 3 asks
// before it sets the switch: no leaves it at 2.
TEST_F(ToolsCommand, TheToggledWordAndTheAskedSwitch) {
  Session_Flags.drawingModeFlag[12] = 0;
  Session_Flags.drawingModeFlag[2] = 0;
  yv::test::clickInDialog(12);
  yv::test::clickInDialog(3);
  yv::test::chooseInDialog(2);  // "No"
  yv::test::clickInDialog(kOk);
  run(kDrawingModeOptions);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Session_Flags.drawingModeFlag[12], 1);
  EXPECT_EQ(Session_Flags.drawingModeFlag[2], 2);
  EXPECT_TRUE(shown(283));
  yv::test::clickInDialog(12);
  yv::test::clickInDialog(kOk);
  run(kDrawingModeOptions);
  EXPECT_EQ(Session_Flags.drawingModeFlag[12], 2);
}

// Button 2 first sets every pen off or on, then the pen list follows.
TEST_F(ToolsCommand, ThePensButtonSetsAllPensOffFirst) {
  yv::test::Panel_Cell_Clicks panel(drawingWindow());
  panel.script({{0}});  // the pen list left as it is
  yv::test::clickInDialog(2);
  yv::test::chooseInDialog(1);  // all pens off
  yv::test::clickInDialog(kOk);
  run(kDrawingModeOptions);
  for (int p = 0; p < yv::pens::kPens; ++p) EXPECT_EQ(Pen_Tables.penMap[p], -1) << p;
  yv::resetPenTables();
}

// The 3D options: OK stores the words and keeps the TrueType display as
// the default; Cancel keeps both.
TEST_F(ToolsCommand, The3DOptionsStoreOnOkAndCancelWritesNoDefault) {
  Put_Misc_Int("TTF", 7);
  Compound_Kind_Pending.segmentCount = 24;
  yv::test::typeInDialog(5, "30");
  yv::test::clickInDialog(kCancel);
  run(kDrawing3DOptions);
  EXPECT_EQ(Compound_Kind_Pending.segmentCount, 24);
  EXPECT_EQ(savedTrueType(), 7) << "a cancelled dialog keeps no default";
  Session_Flags.trueTypeDisplay = 1;
  yv::test::typeInDialog(5, "30");
  yv::test::clickInDialog(kOk);
  run(kDrawing3DOptions);
  EXPECT_EQ(Compound_Kind_Pending.segmentCount, 30);
  EXPECT_EQ(savedTrueType(), 1);
  EXPECT_EQ(Session_Flags.trueTypeDefault, 1);
  Compound_Kind_Pending = Compound_Kind_Pending_Record{};
}

// Every other settings item keeps the display as "TTF" at once.
TEST_F(ToolsCommand, SettingsItemsWriteTheTrueTypeDisplay) {
  const struct { int item, display; } cases[] = {{3, 1}, {4, 0}, {5, 1}, {16, 1}, {26, 1}};
  for (const auto& c : cases) {
    Put_Misc_Int("TTF", 9);
    tools(13, c.item);
    EXPECT_EQ(savedTrueType(), c.display) << c.item;
  }
  (void)kTrueTypeToggle;
}

// Options > Activate Pens: a pen given -1 is drawn no more.
TEST_F(ToolsCommand, ActivatePensMapsAPenToNone) {
  yv::resetPenTables();
  yv::test::Panel_Cell_Clicks panel(drawingWindow());
  panel.script({{4}, {0}});  // pen 3, then the list left
  yv::test::answerInDialog("-1");
  run(kActivatePens);
  EXPECT_EQ(Pen_Tables.penMap[3], -1);
  EXPECT_EQ(Pen_Tables.penMap[2], 2);
  yv::resetPenTables();
}

// Group 5 asks the layout from the list of layouts.
TEST_F(ToolsCommand, TheLayoutGroupAsksTheLayout) {
  yv::test::Panel_Cell_Clicks panel(drawingWindow());
  panel.script({{4}});
  tools(5, 1);
  EXPECT_EQ(yv::test::Panel_Cell_Clicks::left(), 0);
  EXPECT_EQ(Viewport_Table.layoutMode, 4);
  Select_Viewport_Layout(-1);
}

}  // namespace
