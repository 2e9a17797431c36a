// Line-number blocks found on the sheet and the circuit lines of symbols.
#include <gtest/gtest.h>

#include <string>

#include "attributes/schematic.h"
#include "attributes/tests/symbol_drawing_fixture.h"

namespace schematicx5test {

using yv::test::kReferenceCode;

// Places reference symbols as numbered blocks, lets Scan_Line_Numbers gather them into the shared
// Line_Number_Table, and asks Symbol_Line_Number for the circuit line of symbols placed around
// them. The blocks must be placed before the scan, because the lookups answer from the table it
// leaves. Lines lie ten units apart, and a block stands at the height of its last line.
class X5LineNumbers : public yv::test::SymbolDrawingTest {
 protected:
  static int block(const std::string& text, double x, double y) {
    const int n = placeSymbol(kReferenceCode, x, y);
    yv::test::giveSymbolText(n, text);
    return n;
  }
  static int scan() {
    // Neither 0 nor 1, so a scan that left the status unwritten would fail the test.
    int status = -7;
    Scan_Line_Numbers(status);
    return status;
  }
  static int lineOf(double x, double y) {
    const int n = placeSymbol(1, x, y);
    int line = -1;
    Symbol_Line_Number(n, line);
    return line;
  }
};

TEST_F(X5LineNumbers, SymbolsTakeTheLineOfTheBlockToTheirLeft) {
  block("LINE_NUM.DTA|1_50", 100, 500);
  ASSERT_EQ(scan(), 0);
  struct Case {
    double x, y;
    int line;
  } cases[] = {{150, 500, 50}, {150, 505, 50}, {150, 506, 49}, {150, 496, 50}, {150, 495, 51},
               {150, 990, 1},  {150, 490, 51}, {150, 480, 52}, {99, 500, 0},   {100, 500, 0}};
  for (const Case& c : cases) EXPECT_EQ(lineOf(c.x, c.y), c.line) << c.x << ", " << c.y;
}

// Blocks stacked in a column number on downward from the top one: the
// lines below its last line count whole lines, as the lines above do.
TEST_F(X5LineNumbers, AColumnOfBlocksNumbersOnBelowTheTopBlock) {
  block("LINE_NUM.DTA|1_50", 100, 500);
  block("LINE_NUM.DTA|51_100", 100, 0);
  ASSERT_EQ(scan(), 0);
  EXPECT_EQ(lineOf(150, 490), 51);
  EXPECT_EQ(lineOf(150, 10), 99);
  EXPECT_EQ(lineOf(150, 0), 100);
  EXPECT_EQ(lineOf(150, -4), 100);
  EXPECT_EQ(lineOf(150, -5), 101);
}

TEST_F(X5LineNumbers, TheNearestBlockOnTheLeftCounts) {
  block("LINE_NUM.DTA|51_100", 400, 300);
  block("C:\\SHEETS\\LINE_NUM.DTA|1_50", 100, 500);
  block("/sheets/line_num2.dta|1451_1500", 700, 500);
  ASSERT_EQ(scan(), 0);
  // The rows stand by rising x, although the block at 400 was placed before the one at 100.
  ASSERT_EQ(Line_Number_Table.count, 2);
  EXPECT_EQ(Line_Number_Table.rows[0].x, 100);
  EXPECT_EQ(Line_Number_Table.rows[0].number, 50);
  EXPECT_EQ(Line_Number_Table.rows[1].number, 100);
  EXPECT_EQ(lineOf(350, 500), 50);
  EXPECT_EQ(lineOf(450, 300), 100);
  EXPECT_EQ(lineOf(450, 310), 99);
  EXPECT_EQ(lineOf(20, 300), 0);
}

TEST_F(X5LineNumbers, OnlyLineNumberDrawingsAndTheirRangesAreBlocks) {
  // The drawing name must begin with LINE_NUM directly after any path, and the range must be one
  // of the known blocks of fifty: 1_49 is too short, and 1501_1550 lies beyond the last one.
  struct Case {
    const char* text;
    int blocks;
  } cases[] = {{"LINE_NUM.DTA|1_50", 1},      {"LINE_NUMBERS.DTA|1451_1500", 1},
               {"SHEET.DTA|1_50", 0},         {"LINE_NUM.DTA|1_49", 0},
               {"LINE_NUM.DTA|1501_1550", 0}, {"LINE_NUM.DTA", 0},
               {"X/LINE_NUM.DTA|701_750", 1}, {"XLINE_NUM.DTA|1_50", 0}};
  for (const Case& c : cases) {
    const int n = block(c.text, 100, 100);
    EXPECT_EQ(scan(), c.blocks > 0 ? 0 : 1) << c.text;
    EXPECT_EQ(Line_Number_Table.count, c.blocks) << c.text;
    // Deleted again: each case is the sheet's only symbol.
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kCode] = 0;
    Put_Symbol(n);
  }
}

TEST_F(X5LineNumbers, ATextThatOnlyNamesABlockIsNoBlock) {
  // The same string that makes a block above, but on a symbol without the reference code.
  const int n = text("LINE_NUM.DTA|1_50", 1, 100, 100);
  ASSERT_GT(n, 0);
  EXPECT_EQ(scan(), 1);
  EXPECT_EQ(Line_Number_Table.count, 0);
}

TEST_F(X5LineNumbers, NoBlocksGiveStatusOneAndLineZero) {
  EXPECT_EQ(scan(), 1);
  EXPECT_EQ(lineOf(150, 500), 0);
}

TEST_F(X5LineNumbers, MoreBlocksThanTheTableHoldsAreRefused) {
  // One block more than fits; the table is then left empty, not cut to its capacity.
  for (int k = 0; k <= yv::schematic::kLineBlockCapacity; ++k)
    block("LINE_NUM.DTA|1_50", 100.0 + 200.0 * k, 500);
  EXPECT_EQ(scan(), 1);
  EXPECT_EQ(Line_Number_Table.count, 0);
  EXPECT_EQ(lineOf(150, 500), 0);
}

TEST_F(X5LineNumbers, AFullTableIsStillTaken) {
  for (int k = 0; k < yv::schematic::kLineBlockCapacity; ++k)
    block("LINE_NUM.DTA|1_50", 100.0 + 200.0 * k, 500);
  EXPECT_EQ(scan(), 0);
  EXPECT_EQ(Line_Number_Table.count, yv::schematic::kLineBlockCapacity);
  // All blocks share one height and range, so whichever is nearest, y 510 is one line above 50.
  EXPECT_EQ(lineOf(8000, 510), 49);
}

}  // namespace schematicx5test
