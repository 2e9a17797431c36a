// Options > Table: a table file drawn as texts in their columns and grid
// lines, at a point by the row height or in a box; horizontal and vertical
// tables from either side; blank rows, "//" cells; the files it refuses or
// cannot read, and the cancels that add nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/units.h"
#include "commands/table_file_geometry.h"
#include "commands/table_file_reader.h"
#include "commands/tests/table_file_fixture.h"
#include "geometry/drawing_scale.h"

namespace {

using constructiontest::Line_Ends;
using tabletest::Table_Text;

// The justification also tells which part of a text its position marks: the left end, the right
// end or the middle. The expected x values below depend on it.
constexpr int kLeftJustified = 0, kRightJustified = 1, kCentred = 2;
constexpr int kReadError = 96, kCannotOpen = 99, kEndsEarly = 4057, kNoRows = 4058, kLimits = 4059;
// Dialog items.
constexpr int kOrientationItem = 1, kDirectionItem = 2, kGridItem = 3, kFitBoxItem = 4,
              kRowBoxItem = 5, kRowHeightItem = 6;

// The worked table: three columns of 10, 5 and 5 characters, left, centred
// and right, two rows.
constexpr char kWorkedTable[] =
    "3 10 5 5\n"
    "-1 0 1\n"
    "ITEM      QTY  NO\n"
    "BOLT      4    12\n";

class TableFile : public tabletest::TableFileTest {
 protected:
  // The lines across the rows (at a fixed x for a horizontal table) and
  // along them, as the fixed coordinate and the span.
  struct Grid {
    // Repeated values are kept, so comparing the whole list also finds a line that was drawn
    // twice.
    std::vector<double> xs, ys;  // the fixed coordinate of each line
  };
  static Grid grid() {
    Grid g;
    // The ends are compared exactly: a line even slightly out of true enters neither list and
    // shows up as a missing coordinate.
    for (const Line_Ends& e : tableLines()) {
      if (e.x1 == e.x2) g.xs.push_back(e.x1);
      if (e.y1 == e.y2) g.ys.push_back(e.y1);
    }
    // Sorted because the order in which the lines are stored is not part of what the tests fix.
    std::sort(g.xs.begin(), g.xs.end());
    std::sort(g.ys.begin(), g.ys.end());
    return g;
  }
  static void expectText(const Table_Text& t, const char* text, double x, double y,
                         int justification, const std::string& what) {
    EXPECT_EQ(t.text, text) << what;
    EXPECT_NEAR(t.x, x, 1e-9) << what << " " << text;
    EXPECT_NEAR(t.y, y, 1e-9) << what << " " << text;
    EXPECT_EQ(t.justification, justification) << what << " " << text;
  }
};

// The defaults give rows of 5, texts of 3 and a character unit of 3, so columns of 10, 5 and 5
// characters end at 30, 45 and 60. A text stands (5 - 3) / 2 = 1 above the bottom of its row, at
// -4 and -9. Left and right texts keep half a unit, 1.5, from their column's edge, and centred
// ones stand at (30 + 45) / 2 = 37.5.
TEST_F(TableFile, TheWorkedTableHasItsGridAndItsTextsInTheirColumns) {
  writeTable(kWorkedTable);
  click(0, 0);
  runWithDefaults();
  const Grid g = grid();
  EXPECT_EQ(g.xs, (std::vector<double>{0, 30, 45, 60}));
  EXPECT_EQ(g.ys, (std::vector<double>{-10, -5, 0}));
  // Each line has to run over the full table, not in pieces from cell to cell.
  for (const Line_Ends& e : tableLines()) {
    if (e.x1 == e.x2) {
      EXPECT_DOUBLE_EQ(e.y1, -10);
      EXPECT_DOUBLE_EQ(e.y2, 0);
    } else {
      EXPECT_DOUBLE_EQ(e.x1, 0);
      EXPECT_DOUBLE_EQ(e.x2, 60);
    }
  }
  // The texts come back in the order they were added, row by row and from left to right within a
  // row, so the indexes below name cells.
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 6u);
  expectText(texts[0], "ITEM", 1.5, -4, kLeftJustified, "first row");
  expectText(texts[1], "QTY", 37.5, -4, kCentred, "first row");
  expectText(texts[2], "NO", 58.5, -4, kRightJustified, "first row");
  expectText(texts[3], "BOLT", 1.5, -9, kLeftJustified, "second row");
  expectText(texts[4], "4", 37.5, -9, kCentred, "second row");
  expectText(texts[5], "12", 58.5, -9, kRightJustified, "second row");
  for (const Table_Text& t : texts) {
    EXPECT_DOUBLE_EQ(t.height, 3.0) << t.text;
    EXPECT_DOUBLE_EQ(t.widthRatio, 1.0) << t.text;
    EXPECT_DOUBLE_EQ(t.cosine, 1.0) << t.text;
    EXPECT_DOUBLE_EQ(t.sine, 0.0) << t.text;
  }
}

TEST_F(TableFile, TheTextSettingsStayAsTheTableSetThem) {
  struct Case {
    const char* what;
    int orientation;
    double cosine, sine;
  } cases[] = {{"horizontal", 1, 1, 0}, {"vertical", 2, 0, 1}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // New texts are left-justified, of height 3.5, along x.
    Text_Settings.wanted = Text_Style{};
    writeTable(kWorkedTable);
    takeOfferedFile();
    // The list counts its rows from 0 and the stored orientation from 1, hence the - 1.
    yv::test::selectInDialog(kOrientationItem, c.orientation - 1);
    ok();
    click(100, 20);
    Table_From_Table_File();
    // These current values are left as the table's last text used them, whereas the wanted style
    // for new texts, checked at the end, keeps its own height.
    EXPECT_DOUBLE_EQ(Text_Settings.height, 3.0) << c.what;
    EXPECT_DOUBLE_EQ(Text_Settings.widthRatio, 1.0) << c.what;
    EXPECT_DOUBLE_EQ(Text_Settings.cosine, c.cosine) << c.what;
    EXPECT_DOUBLE_EQ(Text_Settings.sine, c.sine) << c.what;
    // The last cell, "12", is right-justified.
    EXPECT_EQ(Text_Settings.justification, kRightJustified) << c.what;
    EXPECT_EQ(Table_File_Settings.orientation, c.orientation) << c.what;
    EXPECT_DOUBLE_EQ(Text_Settings.wanted.height, Text_Style{}.height) << c.what;
  }
}

TEST_F(TableFile, AlignmentCodesTakeTheirRemainderOfThreeWithTheirSign) {
  // Columns of 10 characters of 3 units: from 0 to 30.
  const struct {
    int code;
    double at;
    int justification;
  } cases[] = {
      {0, 15, kCentred},         {3, 15, kCentred},          {-3, 15, kCentred},
      {-1, 1.5, kLeftJustified}, {-2, 3, kLeftJustified},    {-4, 1.5, kLeftJustified},
      {-5, 3, kLeftJustified},   {1, 28.5, kRightJustified}, {2, 27, kRightJustified},
      {5, 27, kRightJustified},  {4, 28.5, kRightJustified},
  };
  // The remainder's size counts half units of 1.5 from the edge, and its sign picks the edge. Code
  // -5 leaves -2, so 0 + 2 * 1.5 = 3 from the left; code 4 leaves 1, so 30 - 1.5 = 28.5 from the
  // right. A remainder of 0 centres the text at 15.
  for (const auto& c : cases) {
    double at = 0;
    int justification = -1;
    Table_Cell_Place(c.code, 0, 30, 3, at, justification);
    EXPECT_DOUBLE_EQ(at, c.at) << c.code;
    EXPECT_EQ(justification, c.justification) << c.code;
  }
  // And from the file: codes 3, -4 and 5 in columns of 10, 5 and 5.
  writeTable("3 10 5 5\n3 -4 5\nA         B    C\n");
  // The columns run 0 to 30, 30 to 45 and 45 to 60. Code 3 centres A at 15, -4 puts B at 30 + 1.5
  // and 5 puts C at 60 - 2 * 1.5.
  click(0, 0);
  runWithDefaults();
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 3u);
  expectText(texts[0], "A", 15, -4, kCentred, "code 3");
  expectText(texts[1], "B", 31.5, -4, kLeftJustified, "code -4");
  expectText(texts[2], "C", 57, -4, kRightJustified, "code 5");
}

TEST_F(TableFile, ABlankRowJoinsTheBandOfTheNextRowWithoutALineBetween) {
  // One column of 4 characters, centred; rows A, blank, B.
  writeTable("1 4\n0\nA\n\nB\n");
  click(0, 0);
  runWithDefaults();
  // The blank row still takes its height of 5, but no line is drawn at -10. The band's middle is
  // -10, and half the text height below it gives -11.5 for B; in a single row B would stand at
  // -14.
  EXPECT_EQ(grid().ys, (std::vector<double>{-15, -5, 0}));
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 2u);
  expectText(texts[0], "A", 6, -4, kCentred, "the row above");
  // Centred across both rows, -15 to -5: text height 3.
  expectText(texts[1], "B", 6, -11.5, kCentred, "the row after the blank");
}

TEST_F(TableFile, ACellOfTwoSlashesStaysEmptyAsABlankCellDoes) {
  // Cells are cut by character position, four to a column, so the slashes fill a cell of their
  // own. X begins at 12 + 1.5 and Y at 24 + 1.5. The second row starts with a truly blank cell,
  // which adds no text either.
  writeTable("3 4 4 4\n-1 -1 -1\n//  X   \n    //  Y\n");
  click(0, 0);
  runWithDefaults();
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 2u);
  expectText(texts[0], "X", 13.5, -4, kLeftJustified, "first row");
  expectText(texts[1], "Y", 25.5, -9, kLeftJustified, "second row");
  // Both rows have texts: each has its line.
  EXPECT_EQ(grid().ys, (std::vector<double>{-10, -5, 0}));
}

TEST_F(TableFile, ABoxHoldsTheWholeTableWithItsRowsFittedToIt) {
  // Two columns of 10 characters, four rows, in a box of 100 x 40.
  writeTable("2 10 10\n-1 1\nA         B\nC         D\nE         F\nG         H\n");
  takeOfferedFile();
  yv::test::clickInDialog(kFitBoxItem);
  ok();
  // Two opposite corners give the box, and a third click is needed to accept it.
  click(10, 10);
  click(110, 50);
  click(60, 30);  // inside: the box is taken
  Table_From_Table_File();
  const Grid g = grid();
  EXPECT_EQ(g.xs, (std::vector<double>{10, 60, 110}));
  EXPECT_EQ(g.ys, (std::vector<double>{10, 20, 30, 40, 50}));
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 8u);
  // Rows of 10, texts of 6; the unit is 100 / 20 = 5.
  expectText(texts[0], "A", 12.5, 42, kLeftJustified, "first row");
  expectText(texts[7], "H", 107.5, 12, kRightJustified, "last row");
  EXPECT_DOUBLE_EQ(texts[0].height, 6.0);
  // The characters keep the unit's width of 5 while the row sets their height of 6, so the ratio
  // makes up the difference.
  EXPECT_DOUBLE_EQ(texts[0].widthRatio, 5.0 / 6.0);
  EXPECT_DOUBLE_EQ(Table_File_Settings.rowHeight, 0.0) << "the next use asks for a box again";
  EXPECT_EQ(Table_File_Settings.boxMode, yv::table_file::kBoxHoldsTable);
}

TEST_F(TableFile, AOneRowBoxSetsTheRowAndTheLengthThenThePointPlacesTheTable) {
  writeTable(kWorkedTable);
  takeOfferedFile();
  yv::test::clickInDialog(kRowBoxItem);
  ok();
  // A box 120 long and 8 high: rows of 8, texts of 4.8, the unit 120 / 20.
  click(10, 10);
  // Only the size of this box matters, not where it lies: the unit is 120 / 20 = 6, so the columns
  // are 60, 30 and 30 wide from the corner at x = 20.
  click(130, 18);
  click(50, 14);
  click(20, 90);  // the table's top left corner
  Table_From_Table_File();
  const Grid g = grid();
  EXPECT_EQ(g.xs, (std::vector<double>{20, 80, 110, 140}));
  EXPECT_EQ(g.ys, (std::vector<double>{74, 82, 90}));
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 6u);
  expectText(texts[0], "ITEM", 23, 90 - 8 + (8 - 4.8) / 2, kLeftJustified, "first row");
  EXPECT_DOUBLE_EQ(texts[0].height, 4.8);
  // Here the unit is wider than the text is high, so the ratio goes above 1, to 1.25.
  EXPECT_DOUBLE_EQ(texts[0].widthRatio, 6.0 / 4.8);
  EXPECT_EQ(Table_File_Settings.boxMode, yv::table_file::kBoxIsOneRow);
}

TEST_F(TableFile, TablesRunFromEitherSideAndVerticalOnesReadUpward) {
  const struct Case {
    const char* what;
    int orientation, direction;
    // From the bottom, the first row lies lowest, from 20 to 25, with its text at 21. In a
    // vertical table the columns climb from y = 10 and the rows are bands in x. From the left the
    // first band is 20 to 25, from the right 95 to 100.
    double px, py;
    std::vector<double> xs, ys;
    // The first and last texts: ITEM and 12.
    double firstX, firstY, lastX, lastY;
    // Text turned to read upward has its top towards smaller x, so its base lies 1 inside the
    // band's right edge: 25 - 1 = 24, or 100 - 1 = 99.
    double cosine, sine;
  } cases[] = {
      {"horizontal from the bottom",
       1,
       2,
       0,
       20,
       {0, 30, 45, 60},
       {20, 25, 30},
       1.5,
       21,
       58.5,
       26,
       1,
       0},
      {"vertical from the left",
       2,
       1,
       20,
       10,
       {20, 25, 30},
       {10, 40, 55, 70},
       24,
       11.5,
       29,
       68.5,
       0,
       1},
      {"vertical from the right",
       2,
       2,
       100,
       10,
       {90, 95, 100},
       {10, 40, 55, 70},
       99,
       11.5,
       94,
       68.5,
       0,
       1},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    writeTable(kWorkedTable);
    takeOfferedFile();
    yv::test::selectInDialog(kOrientationItem, c.orientation - 1);
    // Both lists are set in every case, so what the case before stored makes no difference.
    yv::test::selectInDialog(kDirectionItem, c.direction - 1);
    ok();
    click(c.px, c.py);
    Table_From_Table_File();
    const Grid g = grid();
    EXPECT_EQ(g.xs, c.xs) << c.what;
    EXPECT_EQ(g.ys, c.ys) << c.what;
    const std::vector<Table_Text> texts = tableTexts();
    ASSERT_EQ(texts.size(), 6u) << c.what;
    expectText(texts[0], "ITEM", c.firstX, c.firstY, kLeftJustified, c.what);
    expectText(texts[5], "12", c.lastX, c.lastY, kRightJustified, c.what);
    EXPECT_DOUBLE_EQ(texts[0].cosine, c.cosine) << c.what;
    EXPECT_DOUBLE_EQ(texts[0].sine, c.sine) << c.what;
  }
}

TEST_F(TableFile, WithoutGridLinesOnlyTheTextsAreAdded) {
  writeTable(kWorkedTable);
  takeOfferedFile();
  // The grid starts switched on, so one click switches it off, and OK stores that.
  yv::test::clickInDialog(kGridItem);
  ok();
  click(0, 0);
  Table_From_Table_File();
  EXPECT_EQ(linesInUse(), 0);
  EXPECT_EQ(tableTexts().size(), 6u);
  EXPECT_EQ(Table_File_Settings.gridLines, 0);
}

TEST_F(TableFile, ARowHeightTypedSizesTheTableByTheBaseScale) {
  Drawing_Scale_Common.baseScale = 2.0;
  writeTable(kWorkedTable);
  takeOfferedFile();
  yv::test::typeInDialog(kRowHeightItem, "2.5");
  ok();
  click(0, 0);
  Table_From_Table_File();
  // h0 = 5 as with the defaults at base scale 1.
  EXPECT_EQ(grid().xs, (std::vector<double>{0, 30, 45, 60}));
  // The height is stored as typed and not multiplied by the base scale. Storing the 5 would scale
  // it a second time at the next use.
  EXPECT_DOUBLE_EQ(Table_File_Settings.rowHeight, 2.5);
}

TEST_F(TableFile, ACancelAtTheFileTheDialogThePointOrTheBoxAddsNothing) {
  const struct Case {
    const char* what;
    bool box;
    int cancelled;  // 0 the file prompt, 1 the dialog, 2 the first corner or point
  } cases[] = {
      {"the file prompt", false, 0},
      {"the dialog", false, 1},
      {"the point", false, 2},
      {"the box", true, 2},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // Back to the defaults for each case, so that the grid setting checked below starts at 1.
    Table_File_Settings = Table_File_Settings_Record{};
    writeTable(kWorkedTable);
    if (c.cancelled == 0) {
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    } else {
      takeOfferedFile();
      if (c.cancelled == 1) {
        yv::test::clickInDialog(kGridItem);  // changed, then cancelled
        yv::test::clickInDialog(kDlgCancelId);
      } else {
        if (c.box) yv::test::clickInDialog(kFitBoxItem);
        ok();
        // Refuses the first place asked for: the table's point, or the first corner when a box was
        // chosen.
        rightClick();
      }
    }
    Table_From_Table_File();
    EXPECT_EQ(entities(), 0) << c.what;
    // In the dialog case the grid was switched off before the cancel, so a 1 here shows that
    // changes are kept only with OK.
    EXPECT_EQ(Table_File_Settings.gridLines, 1) << c.what;
    EXPECT_FALSE(yv::unitOpen(yv::table_file::kUnit)) << c.what;
  }
}

TEST_F(TableFile, AFileBeyondWhatATableHoldsIsRefusedWithItsName) {
  std::string fiftyOne = "51";
  // 51 columns of one character are only 51 characters wide, so it is the number of columns that
  // is refused. The codes use the repeat form: 51*0 stands for 51 zeros.
  for (int i = 0; i < 51; ++i) fiftyOne += " 1";
  fiftyOne += "\n51*0\nA\n";
  const struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"51 columns", fiftyOne},           {"257 characters", "2 200 57\n0 0\nA\n"},
      {"no column", "0\n\nA\n"},          {"a negative count", "-2 1 1\n0 0\nA\n"},
      {"widths of 0", "2 0 0\n0 0\nA\n"}, {"a negative width", "3 10 -5 5\n0 0 0\nA\n"},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // Messages add up in the text window, so it is emptied to count those of one case alone.
    yv::clearTextWindowLines();
    writeTable(c.file);
    takeOfferedFile();
    // No click is queued after the OK, since the file has to be refused before a point is asked
    // for.
    ok();
    Table_From_Table_File();
    EXPECT_EQ(entities(), 0) << c.what;
    EXPECT_EQ(timesShown(kReadError), 1) << c.what;
    EXPECT_EQ(timesShown(kLimits), 1) << c.what;
    bool named = false;
    for (const std::string& l : yv::textWindowLines())
      named |= l.find("BOMTABLE.TXT") != std::string::npos;
    EXPECT_TRUE(named) << c.what;
  }
  // 50 columns of 5 characters, 250 in all, are drawn.
  std::string fifty = "50";
  for (int i = 0; i < 50; ++i) fifty += " 5";
  writeTable(fifty + "\n50*-1\nA\n");
  yv::test::clearDrawingState();
  click(0, 0);
  runWithDefaults();
  // Only the first cell of the row holds text; the 49 blank ones add none.
  EXPECT_EQ(tableTexts().size(), 1u);
  // 51 lines across, the top line and the line under the row.
  EXPECT_EQ(linesInUse(), 53);
}

TEST_F(TableFile, AFileThatIsMissingShortOrUnreadableSaysSoAndAddsNothing) {
  const struct Case {
    const char* what;
    const char* file;  // nullptr: none
    int message;
  } cases[] = {
      {"missing", nullptr, kCannotOpen},
      {"empty", "", kEndsEarly},
      {"ending in the widths", "3 10 5\n", kEndsEarly},
      {"ending in the codes", "3 10 5 5\n-1 0\n", kEndsEarly},
      {"no rows", "3 10 5 5\n-1 0 1\n", kNoRows},
      {"a width that is not a number", "3 10 x 5\n-1 0 1\nA\n", kReadError},
      {"a code that is not a number", "3 10 5 5\n-1 zero 1\nA\n", kReadError},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    // The file of the case before would otherwise still be there for the case that needs it
    // missing.
    std::filesystem::remove(tablePath());
    if (c.file != nullptr) writeTable(c.file);
    takeOfferedFile();
    // A missing file ends the command before the dialog opens. An OK queued for it would be left
    // over and answer a prompt of the next case.
    if (c.file != nullptr) ok();
    Table_From_Table_File();
    EXPECT_EQ(entities(), 0) << c.what;
    EXPECT_EQ(timesShown(c.message), 1) << c.what;
    EXPECT_FALSE(yv::unitOpen(yv::table_file::kUnit)) << c.what;
  }
}

TEST_F(TableFile, TheNumberRecordsMayRunOverSeveralLines) {
  // The numbers are read by count and not by line: one count, three widths, then three codes. The
  // rows begin on the line after the one that completes the codes.
  writeTable("3\n10\n5 5\n-1\n0 1\nITEM      QTY  NO\nBOLT      4    12\n");
  click(0, 0);
  runWithDefaults();
  EXPECT_EQ(grid().xs, (std::vector<double>{0, 30, 45, 60}));
  const std::vector<Table_Text> texts = tableTexts();
  ASSERT_EQ(texts.size(), 6u);
  expectText(texts[2], "NO", 58.5, -4, kRightJustified, "first row");
  expectText(texts[5], "12", 58.5, -9, kRightJustified, "second row");
}

// The file shortened while the user gives the point: the rows read before
// the end stay, and the end is reported.
TEST_F(TableFile, AnEndBeforeTheCountedRowsKeepsWhatWasAddedAndSaysSo) {
  // Each row is 64 bytes with its line end, 256000 in all. The file has to be too long to be read
  // ahead whole, or shortening it would not be noticed and all the rows would be drawn.
  constexpr int kRows = 4000;
  std::string file = "1 60\n-1\n";
  for (int r = 0; r < kRows; ++r) file += "ROW" + std::string(60, ' ') + "\n";
  writeTable(file);
  takeOfferedFile();
  ok();
  // Static so that the function below can use the path without capturing it.
  static std::string s_path;
  s_path = tablePath();
  // Runs when the click is asked for, by which time the rows have been counted. The new content
  // keeps the two number records and drops every row.
  clicks_.when([] { return true; },
               [] { std::ofstream(s_path, std::ios::binary | std::ios::trunc) << "1 60\n-1\n"; });
  click(0, 0);
  Table_From_Table_File();
  EXPECT_EQ(timesShown(kReadError), 1);
  // How many rows get through depends on how much was read ahead, so the test asks only for some
  // and not all.
  const int texts = static_cast<int>(tableTexts().size());
  EXPECT_GT(texts, 0) << "the rows read before the end stay";
  EXPECT_LT(texts, kRows);
  // The frame, the column line and one line under each row drawn.
  EXPECT_EQ(linesInUse(), 3 + texts);
}

}  // namespace
