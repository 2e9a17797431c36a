// The schematic command's option list, its settings item, the wire groups
// programs renumber, and the program symbol pick.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "attributes/tests/schematic_fixture.h"
#include "bridge/panel_input.h"
#include "graphics/tests/panel_clicks.h"
#include <memory>
#include "bridge/panel_records.h"
#include "console/option_lists.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_files.h"

namespace schematicx5test {

class X5CommandGroup : public X5Schematic {};

TEST_F(X5CommandGroup, ItemTwoDoesNothingAndACancelEndsTheCommand) {
  const int line = wire(10, 10, 60, 10);
  // The highest symbol number before the command; the same number afterwards shows that item 2
  // placed no symbol.
  const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
  // Starts from 0 so that the 1 checked at the end can be seen to come from the command.
  Text_Settings.blanking = 0;
  // The option list is shown again after item 2, so a second answer is needed; 0 cancels it and
  // ends the command.
  yv::test::chooseInDialog(2);
  yv::test::chooseInDialog(0);
  Schematic_Command_Group();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), symbols);
  // The end points are fetched to show that the wire is still there after the command.
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  EXPECT_GT(p1, 0);
  EXPECT_EQ(Text_Settings.blanking, 1) << "text frames stay on after the command";
  EXPECT_EQ(Schematic_Settings.lineNumbersFlag, 0);
  EXPECT_EQ(windowMessages(3712), 1) << "no line-number blocks";
}

TEST_F(X5CommandGroup, BlocksFoundSetTheLineNumbersFlagAndTheLayerIsTakenOver) {
  const int block = placeSymbol(yv::test::kReferenceCode, 10, 50);
  // This text is what the command has to find: the flag goes to 1 and message 3712, shown in the
  // test above, stays away.
  yv::test::giveSymbolText(block, "LINE_NUM|1_50");
  int layer = 0;
  std::string name = "X5WIRING";
  Define_Layer(layer, name, 1, 1, 0, 1, 0);
  Set_Current_Layer(layer);
  // The list is cancelled at once, so the flag and the layer must be taken over without any item
  // being chosen.
  yv::test::chooseInDialog(0);
  Schematic_Command_Group();
  EXPECT_EQ(Schematic_Settings.lineNumbersFlag, 1);
  EXPECT_EQ(Schematic_Settings.layer, layer);
  EXPECT_EQ(windowMessages(3712), 0);
}

TEST_F(X5CommandGroup, TheSettingsItemTakesTheChosenFontAndTheCurrentPenAndLayer) {
  writeFont(3, "X5WIRES", "0123456789");
  Pen_State.currentPen = Pen_State.chosenPen = 4;
  // The symbol file is asked for first and the text settings after it, so the answers are queued
  // in that order.
  yv::test::answerInDialog(path("X5WIRES"));
  yv::test::clickInDialog(kDlgOkId);  // the text settings as they are
  Schematic_Settings_Item();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  std::string file;
  // The setting holds a font number; it is turned back into a file name to show which file was
  // taken.
  Symbol_File_Name(Schematic_Settings.font, file);
  EXPECT_NE(yv::usedText(file).find("X5WIRES"), std::string::npos) << file;
  EXPECT_EQ(Schematic_Settings.pen, 4);
  EXPECT_EQ(Schematic_Settings.layer, Current_Layer());
}

TEST_F(X5CommandGroup, ACancelledSymbolFileKeepsTheSettings) {
  yv::test::chooseInDialog(0);
  Schematic_Settings_Item();
  EXPECT_EQ(Schematic_Settings.font, 1);
  EXPECT_EQ(Schematic_Settings.pen, -1);
}

// A group covers a hundred codes in both the 30000 and the 31000 range. Moving group 2 to 5 adds
// 300, so 30100 becomes 30400 and 31199 would become 31499. Neighbouring groups and codes outside
// the two ranges stay.
TEST_F(X5CommandGroup, RenumberingMovesOneWireGroup) {
  const struct {
    int code, after;
  } cases[] = {{30100, 30400}, {30199, 30499}, {31100, 31400}, {31150, 31450},
               {30000, 30000}, {30250, 30250}, {31000, 31000}, {31250, 31250},
               {29999, 29999}, {32050, 32050}, {0, 0}};
  std::vector<int> lines;
  for (const auto& c : cases) {
    // Each wire lies 5 units above the one before, so no two coincide.
    const int n = wire(10, 5.0 + 5.0 * static_cast<double>(lines.size()), 60,
                       5.0 + 5.0 * static_cast<double>(lines.size()));
    const int style = Get_Line_Attr(n);
    // The code goes into the upper 16 bits and the style's lower 16 are kept. The work is done
    // unsigned so that a sign bit in the style cannot spill into the code.
    Set_Line_Attr(n, static_cast<int>((static_cast<std::uint32_t>(c.code) << 16) |
                                      (static_cast<std::uint32_t>(style) & 0xFFFFu)));
    lines.push_back(n);
  }
  std::vector<int> lows;
  // Read back before the renumbering, as the reference for the lower halves.
  for (const int n : lines) lows.push_back(Get_Line_Attr(n) & 0xFFFF);
  Renumber_Schematic_Wires(2, 5);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int style = Get_Line_Attr(lines[i]);
    EXPECT_EQ(static_cast<int>(static_cast<std::uint32_t>(style) >> 16), cases[i].after)
        << cases[i].code;
    EXPECT_EQ(style & 0xFFFF, lows[i]) << "pen and width stay";
  }
}

// The program symbol pick: the panel of the file is shown in a drawing
// window of its own and the user clicks a cell (or presses Escape).
class X5KirnSymbolPick : public ::testing::Test {
 protected:
  // Static because clickCell is installed as a plain function and has no fixture object to reach.
  // A g_cell of 0 stands for Escape; cells count from 1.
  static inline pl::Window g_window = pl::kNoWindow;
  static inline int g_cell = 0;
  static inline std::string g_title;
  void SetUp() override {
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clicks_ = std::make_unique<yv::test::Panel_Clicks>(640, 480);
    ASSERT_TRUE(clicks_->open());
    g_window = clicks_->window();
    g_title.clear();
    // The table starts with a single known entry, at index 1, so a file added by the pick and
    // dropped again can be seen in the count.
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Table.count = 1;
    Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
  }
  void TearDown() override {
    // The hook goes before the window does, so a later wait cannot call into a closed one.
    yv::test::setPanelWaitHook(nullptr);
    clicks_.reset();
    yv::resetMessageCatalogue();
  }
  static void clickCell(const Screen_Panel& p) {
    // Removes itself first, so it acts once per pick and has to be installed again for each case.
    yv::test::setPanelWaitHook(nullptr);
    g_title = p.title;
    pl::setFocus(g_window);
    if (g_cell <= 0) {
      pl::test::keyDown(pl::key::escape);
      pl::test::keyUp(pl::key::escape);
      return;
    }
    int row = 0, column = 0;
    // Cell_Position counts from 0. The click then aims at the middle of the cell, below the title:
    // column 2 of cells 40 wide is hit at p.x + 80 + 20.
    Cell_Position(p, g_cell - 1, row, column);
    pl::test::click(g_window,
                    {p.x + column * p.cellWidth + p.cellWidth / 2,
                     p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2},
                    1);
  }
  std::unique_ptr<yv::test::Panel_Clicks> clicks_;
};

TEST_F(X5KirnSymbolPick, TheClickedPictogramOfTheProgramsFileIsTheItem) {
  // With an empty name the number selects the file, as 2 gives YVKIRN02, and 7 gives YVKIRN01. A
  // given name wins over the number, with or without its ending.
  const struct {
    int n;
    const char* name;
    int cell;
    const char* file;
  } cases[] = {{7, "", 3, "YVKIRN01"},          {1, "", 1, "YVKIRN01"},
               {2, "", 2, "YVKIRN02"},          {4, "", 5, "YVKIRN04"},
               {20, "YVKIRN03", 4, "YVKIRN03"}, {25, "YVKIRN02.SYM", 1, "YVKIRN02"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const int files = Symbol_File_Table.count;
    const int font = Text_Settings.wanted.font;
    g_cell = c.cell;
    yv::test::setPanelWaitHook(clickCell);
    // Starts at -1, which is neither a cell nor the 0 of Escape, so the result must have been
    // written by the call.
    int item = -1;
    std::string name = c.name;
    Choose_Kirn_Symbol(c.n, item, name);
    EXPECT_EQ(item, c.cell);
    EXPECT_NE(g_title.find(c.file), std::string::npos) << g_title;
    EXPECT_EQ(Symbol_File_Table.count, files) << "the file is dropped again";
    EXPECT_EQ(Text_Settings.wanted.font, font);
    EXPECT_EQ(Option_Panel_State.panel, -1) << "the panel is closed";
  }
}

TEST_F(X5KirnSymbolPick, EscapeGivesItemZero) {
  g_cell = 0;
  yv::test::setPanelWaitHook(clickCell);
  int item = -1;
  std::string name;
  Choose_Kirn_Symbol(3, item, name);
  EXPECT_EQ(item, 0);
  // The title was recorded when the panel waited, so the file was shown before Escape ended the
  // pick.
  EXPECT_NE(g_title.find("YVKIRN03"), std::string::npos) << g_title;
}

}  // namespace schematicx5test
