// The pick panel of the current symbol file: its grid by the number of
// symbols, and the names shown only when the file names its symbols.
#include "graphics/symbol_panel_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "console/option_lists.h"
#include "database/utilities.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "console/text_utils.h"
#include "symbols/tests/work_folder.h"
#include "symbols/text_settings.h"
#include "base/text_window.h"

namespace {

void useSymbols(int n) {
  // The number of symbols sits above the low byte of layout: 96 symbols give 96 * 256 + 41 =
  // 24617. Resetting the whole record first also clears labels that an earlier test set.
  Symbol_File_Image = Symbol_File_Image_Record{};
  Symbol_File_Image.layout = n * 256 + 41;
}

TEST(SymbolPanel, TheGridFollowsTheNumberOfSymbols) {
  struct Case {
    int n, columns, rows, width, height;
  } cases[] = {{96, 12, 8, 34, 34}, {90, 8, 12, 56, 78}, {64, 8, 8, 56, 78},
               {40, 8, 5, 60, 84},  {20, 4, 5, 84, 80},  {8, 4, 2, 106, 108},
               {5, 2, 2, 144, 140}, {3, 1, 3, 144, 140}, {1, 1, 1, 144, 140}};
  for (const Case& c : cases) {
    useSymbols(c.n);
    // The panel state is reset because the layout can keep a grid that is already there, as the 5
    // by 3 panel of the next test shows.
    Option_Panel_State = OptionPanelState{};
    Layout_Symbol_Panel();
    EXPECT_EQ(Option_Panel_State.columns, c.columns) << c.n;
    EXPECT_EQ(Option_Panel_State.rows, c.rows) << c.n;
    EXPECT_EQ(yv::symbol_panel::lastCell().width, c.width) << c.n;
    EXPECT_EQ(yv::symbol_panel::lastCell().height, c.height) << c.n;
    if (c.n < 8) { EXPECT_GE(Option_Panel_State.rows, Option_Panel_State.columns) << c.n; }
  }
}

TEST(SymbolPanel, FifteenSymbolsInAFiveByThreePanelStayAsTheyAre) {
  useSymbols(15);
  Option_Panel_State.columns = 5;
  Option_Panel_State.rows = 3;
  // A marker text: it survives only if the layout leaves the menu items alone as well.
  yv::screenMenuItems() = "kept";
  Layout_Symbol_Panel();
  EXPECT_EQ(Option_Panel_State.columns, 5);
  EXPECT_EQ(Option_Panel_State.rows, 3);
  EXPECT_EQ(yv::screenMenuItems(), "kept");
}

TEST(SymbolPanel, NamesAreShownOnlyWhenTheFileNamesItsSymbols) {
  useSymbols(3);
  Layout_Symbol_Panel();
  EXPECT_EQ(yv::screenMenuItems(), std::string(24, ' '));
  int words[2] = {};
  Chars4_To_Words(2, words, "ARROWHD ");
  // A name of eight characters is split over two words, the second stored 96 places after the
  // first. Index 1 is the second symbol, so its name follows eight blanks in the joined text of
  // 24.
  Symbol_File_Image.labels[1] = words[0];
  Symbol_File_Image.labels[96 + 1] = words[1];
  Layout_Symbol_Panel();
  EXPECT_EQ(yv::screenMenuItems(), std::string(8, ' ') + "ARROWHD " + std::string(8, ' '));
}

// Starts each test with no symbol file in memory, default text settings and an empty text window,
// so that the last window line comes from the call under test.
class ReloadSymbolFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.open("yvreload");
    yv::clearSymbolFileImage();
    Text_Settings = Text_Settings_Record{};
    yv::clearTextWindowLines();
  }
  void TearDown() override { folder_.close(); }
  yv::test::Work_Folder folder_;
};

TEST_F(ReloadSymbolFile, WithoutACurrentFileItSaysSo) {
  int status = -1;
  Reload_Symbol_File(status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_NE(yv::textWindowLines().back().find(yv::messageUsed(113)), std::string::npos);
}

TEST_F(ReloadSymbolFile, TheCurrentFontsFileIsLoadedAgainByItsName) {
  int status = -1, number = 0;
  Load_Symbol_File(yv::fixedField("ARROWS", 256), 0, status, number);
  ASSERT_EQ(status, 0);
  ASSERT_GT(number, 0);
  const int layout = Symbol_File_Image.layout;
  // The reload is given no name or number: it goes by the current font, so this must be set before
  // the call.
  Text_Settings.fontNumber = number;
  Reload_Symbol_File(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Text_Settings.fontNumber, number);
  EXPECT_EQ(Symbol_File_Image.layout, layout);
  EXPECT_EQ(yv::trimmedRight(Symbol_File_Names.current.view()).find("ARROWS"), 0u);
}

}  // namespace
