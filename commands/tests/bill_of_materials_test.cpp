// The bill of materials: the control file's columns, the measure tokens of
// each class, the rows merged by key with counters and sums, the table file
// written, and a control file that does not read or is missing.
#include "commands/bill_of_materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/units.h"
#include "commands/options_menu_commands.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/selection_state.h"
#include "gui/dialog_script.h"
#include "display/curve_drawing.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/tests/text_gap_fixture.h"

namespace {

using namespace yv::test;
namespace bom = yv::bom;

// Both the control file and the table go through this one unit, so each helper closes it before
// the next one opens it.
constexpr int kUnit = 31;  // a unit of the test's own for its files

// Most tests run the same chain: columnsOf writes a control text to a file and reads it back as
// columns, label attaches attributes to entities, and tableOf merges those into rows and returns
// the written lines. Others enter ready-made 120-character lines, which leaves the drawing out of
// it.
class BillOfMaterials : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    // The attribute index is global, so the base of each class is set again here. With nextFree
    // equal to firstOverflow, each test starts with no overflow record taken.
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    // The whole drawing is the selection.
    Selection_State.wholeDrawing = 1;
    // With wholeDrawing set, the count of picked entities can stay 0: Collect_Bom_Rows sees
    // whatever the test has drawn. A helper line drawn in a test would therefore appear in its
    // table as well.
    Selection_State.count = 0;
  }
  void TearDown() override {
    Close_Unit(kUnit);
    // The selection state outlives the fixture, so a flag left on would make later tests work on
    // their whole drawing.
    Selection_State.wholeDrawing = 0;
    TextGapTest::TearDown();
  }
  std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = work(name);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned and opened. Binary mode keeps each "\n" a single character.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Returns the columns read before the reader stopped and gives the reason in `end`, so a faulty
  // control file can be checked for both. Each call overwrites the same BOMCONT.YVA.
  std::vector<Bom_Column> columnsOf(const std::string& control, Bom_Columns_End& end) {
    int error = 0;
    Open_Unit_Checked(kUnit, writeFile("BOMCONT.YVA", control), "", "OLD", "READ", "", error);
    EXPECT_EQ(error, 0);
    std::vector<Bom_Column> columns;
    Read_Bom_Columns(kUnit, columns, end);
    Close_Unit(kUnit);
    return columns;
  }
  std::vector<Bom_Column> columnsOf(const std::string& control) {
    // Starts at a value the check below rejects, so the test passes only if the reader itself
    // reports the end of the file.
    Bom_Columns_End end = Bom_Columns_End::Unreadable;
    std::vector<Bom_Column> columns = columnsOf(control, end);
    EXPECT_EQ(end, Bom_Columns_End::EndOfFile);
    return columns;
  }
  static void label(int cls, int n, int code, const std::string& text) {
    Put_NGA(cls, n, code, text, static_cast<int>(text.size()));
  }
  static int lineOf(double x1, double y1, double x2, double y2) {
    return makeLine(makePoint(x1, y1), makePoint(x2, y2));
  }
  // The table file written from the selection: its lines.
  std::vector<std::string> tableOf(const std::vector<Bom_Column>& columns) {
    // A new table for each call, and REPLACE below for its file, let one test write several tables
    // without rows of the previous one.
    Bom_Table table;
    Collect_Bom_Rows(columns, table);
    const std::string path = work("BOMTABLE.TXT");
    int error = 0, status = 0;
    Open_Unit_Checked(kUnit, path, "", "REPLACE", "", "", error);
    EXPECT_EQ(error, 0);
    Write_Bom_Table(kUnit, columns, table.rows, table.count, status);
    Close_Unit(kUnit);
    EXPECT_EQ(status, 0);
    std::ifstream in(path);
    std::vector<std::string> lines;
    // Trailing blanks are cut so that expected lines can be written without padding. On an
    // all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string.
    for (std::string l; std::getline(in, l);)
      lines.push_back(l.substr(0, l.find_last_not_of(' ') + 1));
    return lines;
  }
  // Bom_Measure_Token replaces its text in place, so it works on a copy. A text that is no token
  // comes back unchanged.
  static std::string measuredText(int cls, int n, const std::string& text) {
    std::string t = text;
    Bom_Measure_Token(cls, n, t);
    return t;
  }
};

// The three columns of the BEAM example: a key for attribute 1, a counter,
// and attribute 2 summed with two decimals times 0.001.
constexpr char kBeamControl[] =
    "ITEM\n"
    "10 0 -1 -2 /\n"
    "COUNT\n"
    "6 0 99 -1 /\n"
    "LENGTH M\n"
    "12 7 2 2 0.001\n";

TEST_F(BillOfMaterials, TheControlFileGivesTheColumnsSideBySide) {
  // After each title come up to five values: width, a second number, attribute code, decimals and
  // factor. A slash ends them early and the rest keep their defaults.
  const std::vector<Bom_Column> c = columnsOf(kBeamControl);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].title.substr(0, 5), "ITEM ");
  EXPECT_EQ(c[0].title.size(), 40u);
  EXPECT_EQ(c[2].title.substr(0, 9), "LENGTH M ");
  // Each start is the previous start plus the previous width: 1, then 1 + 10 = 11, then 11 + 6 =
  // 17.
  const int starts[] = {1, 11, 17}, widths[] = {10, 6, 12}, codes[] = {-1, 99, 2},
            decimals[] = {-2, -1, 2};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(c[k].start, starts[k]) << k;
    EXPECT_EQ(c[k].width, widths[k]) << k;
    EXPECT_EQ(c[k].code, codes[k]) << k;
    EXPECT_EQ(c[k].decimals, decimals[k]) << k;
  }
  EXPECT_EQ(c[2].second, 7);
  EXPECT_DOUBLE_EQ(c[0].factor, 1.0) << "the slash leaves the factor at 1";
  EXPECT_DOUBLE_EQ(c[2].factor, 0.001);
  EXPECT_EQ(c[2].format, "(F20.2)");
}

TEST_F(BillOfMaterials, NumbersMayRunOverLinesAndFactorsAndDecimalsAreLimited) {
  // Commas, blanks and line ends all separate numbers, so column A reads 5, 0, 3, 0, 0 from three
  // lines. In column B the 9 decimals are held to 6, and a factor as small as 1e-30 counts as 1,
  // just as 0 does.
  const std::vector<Bom_Column> c = columnsOf("A\n5,0,\n 3\n0 0\nB\n5 0 4 9 1e-30\n");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].code, 3);
  EXPECT_EQ(c[0].format, "(F20.0)");
  EXPECT_DOUBLE_EQ(c[0].factor, 1.0) << "a factor of 0 counts as 1";
  EXPECT_EQ(c[1].decimals, 6);
  EXPECT_EQ(c[1].format, "(F20.6)");
  EXPECT_DOUBLE_EQ(c[1].factor, 1.0);
}

// The faulty column is not kept, and nothing after it is read: in the case of a width of 0, column
// C is well formed but still missing from the result.
TEST_F(BillOfMaterials, AControlFileThatDoesNotReadEndsTheColumnsAtThePreviousOne) {
  struct Case {
    const char* what;
    const char* control;
    Bom_Columns_End end;
    std::size_t columns;
  } cases[] = {
      {"an empty file", "", Bom_Columns_End::EndOfFile, 0},
      {"a title without numbers", "A\n5 0 1 -2 /\nB\n", Bom_Columns_End::Short, 1},
      {"numbers cut short", "A\n5 0\n", Bom_Columns_End::Short, 0},
      {"a number that is no number", "A\n5 0 1 -2 /\nB\nfive 0 1 -2 /\n",
       Bom_Columns_End::Unreadable, 1},
      {"a width of 0", "A\n5 0 1 -2 /\nB\n0 0 2 -2 /\nC\n5 0 3 -2 /\n",
       Bom_Columns_End::WidthBelowOne, 1},
      {"a negative width", "A\n-5 0 1 -2 /\n", Bom_Columns_End::WidthBelowOne, 0},
      {"a column past the 120 characters", "A\n100 0 1 -2 /\nB\n20 0 2 -2 /\n",
       Bom_Columns_End::TooWide, 1},
      {"one column of 120", "A\n120 0 1 -2 /\n", Bom_Columns_End::TooWide, 0},
      {"a huge width", "A\n2147483647 0 1 -2 /\n", Bom_Columns_End::TooWide, 0},
  };
  // Widths of 100 and 20 add up to 120 and are already too wide. The width 2147483647 is the
  // largest 32-bit int, so adding it to a start of 1 in an int would overflow; it has to come out
  // as TooWide all the same.
  for (const Case& c : cases) {
    Bom_Columns_End end = Bom_Columns_End::EndOfFile;
    EXPECT_EQ(columnsOf(c.control, end).size(), c.columns) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
  // The limit from the other side: 119 is the widest total accepted, one less than the 120
  // characters of a line.
  Bom_Columns_End end = Bom_Columns_End::EndOfFile;
  EXPECT_EQ(columnsOf("A\n119 0 1 -2 /\n", end).size(), 1u) << "119 characters fit";
}

TEST_F(BillOfMaterials, EveryMeasureTokenOfEveryClassGivesItsValue) {
  // The shapes give round figures: the line is a 30-40-50 triangle's long side, the circle has
  // radius 10, and the plane is a 10 by 10 square, so area 100 and perimeter 40. The plane's first
  // point is repeated to close its outline.
  const int line = lineOf(0, 0, 30, 40);
  const int curve = makeCurve({makePoint(0, 100), makePoint(30, 100), makePoint(30, 140)}, 5);
  const int circle = makeCircle(makePoint(200, 0), makePoint(210, 0));
  const int text = addText("WIDE", 300, 0);
  const int plane = makePlane({makePoint(0, 500), makePoint(10, 500), makePoint(10, 510),
                               makePoint(0, 510), makePoint(0, 500)});
  double w = 0, h = 0, x = 0, y = 0, z = 0;
  // The extent and the curve length depend on the font and the curve fitting, so they are asked
  // from the library rather than written as numbers.
  Symbol_Text_Extent(text, 0, w, h, x, y, z);
  double curveLength = 0;
  Curve_Length(curve, curveLength);
  struct Case {
    int cls, n;
    const char* text;
    double value;
  } cases[] = {
      {yv::kLineClass, line, "#LINL", 50},
      {yv::kLineClass, line, "#LINL0.5", 25},
      {yv::kLineClass, line, "#linl2", 100},
      {yv::kCurveClass, curve, "#CURL", curveLength},
      {yv::kCurveClass, curve, "#CURL3", 3 * curveLength},
      {yv::kCircleClass, circle, "#CIRA", M_PI * 100},
      {yv::kCircleClass, circle, "#CIRA2", 2 * M_PI * 100},
      {yv::kCircleClass, circle, "#CIRL", 2 * M_PI * 10},
      {yv::kCircleClass, circle, "#CIRL0.1", 2 * M_PI},
      {yv::kSymbolClass, text, "#SYMH", 3.5},
      {yv::kSymbolClass, text, "#SYMH10", 35},
      {yv::kSymbolClass, text, "#SYMW", w},
      {yv::kSymbolClass, text, "#SYMW2", 2 * w},
      {yv::kSymbolClass, text, "#SYMA", w * h},
      {yv::kSymbolClass, text, "#SYMA3", 3 * w * h},
      {yv::kPlaneClass, plane, "#PLAA", 100},
      {yv::kPlaneClass, plane, "#PLAA0.01", 1},
      {yv::kPlaneClass, plane, "#PLAP", 40},
      {yv::kPlaneClass, plane, "#PLAP2", 80},
  };
  // A number after the token multiplies the measure: #LINL0.5 on the line of 50 gives 25. Lower
  // case is accepted too.
  for (const Case& c : cases) {
    const std::string got = measuredText(c.cls, c.n, c.text);
    // The measure comes back as text with limited digits, hence a tolerance relative to the value.
    // A token left unreplaced makes std::stod throw, which fails the test.
    EXPECT_NEAR(std::stod(got), c.value, std::abs(c.value) * 1e-5 + 1e-6) << c.text << ": " << got;
  }
  // The expected values for curve and text come from calls, so these checks make sure they are not
  // zero. The legs between the curve's points are 30 and 40, about 70 in all.
  EXPECT_GT(curveLength, 69.0);
  EXPECT_GT(w, 0.0);
}

TEST_F(BillOfMaterials, TextsThatAreNoTokenOfTheEntitysClassStayAsTheyAre) {
  const int line = lineOf(0, 0, 30, 40);
  // A token must start at the first character, be complete and belong to the entity's own class:
  // #CURL is valid for a curve but stays plain text on a line.
  for (const char* text : {"#LIN", "#LINX", "#CURL", "LINL", " #LINL", "#LI"})
    EXPECT_EQ(measuredText(yv::kLineClass, line, text), text) << text;
  // A factor that does not read is left out.
  EXPECT_EQ(measuredText(yv::kLineClass, line, "#LINLX"), "50");
}

TEST_F(BillOfMaterials, TheLineOfAnEntityPlacesEachAttributeInItsColumnsCutToWidth) {
  const std::vector<Bom_Column> c =
      columnsOf("KEY\n4 0 -1 -2 /\nTEXT\n6 0 3 -2 /\nAGAIN\n3 0 1 -2 /\nLENGTH\n8 0 2 1 /\n");
  // The columns take 4, 6, 3 and 8 characters, 21 in all. A negative code places the attribute of
  // its absolute value, so -1 and 1 both show PLATE, cut to PLAT and PLA. The length stays "50"
  // although its column has one decimal: decimals are applied when lines are merged, not here.
  const int n = lineOf(0, 0, 30, 40);
  label(yv::kLineClass, n, 1, "PLATE");
  label(yv::kLineClass, n, 2, "#LINL");
  label(yv::kLineClass, n, 3, "42");  // stored as a number attribute
  std::string line;
  Bom_Entity_Line(yv::kLineClass, n, c, line);
  ASSERT_EQ(line.size(), 120u);
  EXPECT_EQ(line.substr(0, 21), "PLAT42    PLA50      ");
  EXPECT_EQ(line.find_first_not_of(' ', 21), std::string::npos);
}

TEST_F(BillOfMaterials, FiveBeamsMakeOneRowWithTheirCountAndTheSumOfTheirLengths) {
  const std::vector<Bom_Column> c = columnsOf(kBeamControl);
  // The lengths 1000 to 5000 add up to 15000, and the factor 0.001 makes that 15.00. The post of
  // 2500 becomes 2.50.
  for (int k = 1; k <= 5; ++k) {
    const int n = lineOf(0, 10.0 * k, 1000.0 * k, 10.0 * k);
    label(yv::kLineClass, n, 1, "BEAM");
    label(yv::kLineClass, n, 2, "#LINL");
  }
  const int post = lineOf(0, -10, 0, -2510);
  label(yv::kLineClass, post, 1, "POST");
  label(yv::kLineClass, post, 2, "#LINL");
  const std::vector<std::string> t = tableOf(c);
  ASSERT_EQ(t.size(), 5u);
  // The first record holds the number of columns and then their widths, the second the second
  // number of each column, and the third the titles cut to their widths.
  EXPECT_EQ(t[0], "     3    10     6    12");
  EXPECT_EQ(t[1], "     0     0     7");
  EXPECT_EQ(t[2], "ITEM      COUNT LENGTH M");
  EXPECT_EQ(t[3], "BEAM      5     15.00");
  EXPECT_EQ(t[4], "POST      1     2.50");
}

TEST_F(BillOfMaterials, SumsCountersAndBlankCells) {
  // The key has code -2, so the rows are not sorted and the checks below follow the order in which
  // the keys first appear.
  const std::vector<Bom_Column> c =
      columnsOf("K\n4 0 -2 -2 /\nN\n8 0 99 -1 /\nSUM\n8 0 3 0 /\nTIMES\n8 0 3 1 2.5\n");
  struct Entity {
    const char* key;
    const char* value;
  } entities[] = {{"ZERO", "0"},  {"ZERO", "0.0"}, {"BAD", "7"},  {"BAD", "ABC"}, {"MIX", "1.4"},
                  {"MIX", "2.4"}, {"NONE", ""},    {"NEG", "-2"}, {"NEG", "2"}};
  for (const Entity& e : entities) {
    const int n = lineOf(0, 0, 1, 1);
    label(yv::kLineClass, n, 2, e.key);
    // An empty value is not stored at all, so NONE has no attribute 3 and its sum cells stay
    // blank.
    if (*e.value) label(yv::kLineClass, n, 3, e.value);
  }
  const std::vector<std::string> t = tableOf(c);
  ASSERT_EQ(t.size(), 3u + 5);
  EXPECT_EQ(t[3], "ZERO2") << "a zero sum leaves its cell blank";
  EXPECT_EQ(t[4], "BAD 2       ABC     ABC") << "an unreadable number is placed, not summed";
  // The cell shows the sum rounded; the next line adds to the exact sum.
  EXPECT_EQ(t[5], "MIX 2       4       9.5") << "0 decimals round the sum, not each line";
  EXPECT_EQ(t[6], "NONE1");
  EXPECT_EQ(t[7], "NEG 2");
}

// Ten pipes of 1.4 in a column of 0 decimals total 14, and of 1.234 in a
// column too narrow for its two decimals 12.3: each cell shows the exact sum,
// rounded and cut, never a sum of rounded or cut cells.
TEST_F(BillOfMaterials, RoundedOrCutCellsDoNotBuildUpOverMergedLines) {
  const std::vector<Bom_Column> c = columnsOf("K\n4 0 -2 -2 /\nWHOLE\n6 0 3 0 /\nCUT\n4 0 4 2 /\n");
  // Adding to the displayed cell would go 1, then 2.4 shown as 2, then 3.4 shown as 3, and end at
  // 10 instead of 14.
  for (int k = 0; k < 10; ++k) {
    const int n = lineOf(0, 0, 1, 1);
    label(yv::kLineClass, n, 2, "PIPE");
    label(yv::kLineClass, n, 3, "1.4");
    label(yv::kLineClass, n, 4, "1.234");
  }
  const std::vector<std::string> t = tableOf(c);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3], "PIPE14    12.3");
}

TEST_F(BillOfMaterials, EveryNewRowStartsBlank) {
  const std::vector<Bom_Column> c = columnsOf("K\n4 0 -1 -2 /\nN\n6 0 99 -1 /\nS\n6 0 2 0 /\n");
  // Rows left over from an earlier use of the table.
  Bom_Table table;
  // The count is still 0, so these texts are not rows of the table. A new row that was not cleared
  // would keep parts of the 77s in its cells.
  table.rows.assign(bom::kMaxRows, "X   77    77" + std::string(108, ' '));
  for (int k = 0; k < 60; ++k) {
    std::string line(120, ' ');
    line.replace(0, 4, std::to_string(1000 + k));
    // Index 10 is character 11, where column S starts after widths of 4 and 6.
    line.replace(10, 1, "3");
    Enter_Bom_Line(line, c, table);
  }
  ASSERT_EQ(table.count, 60);
  for (int r = 0; r < 60; ++r) { EXPECT_EQ(table.rows[r].substr(4, 8), "1     3 ") << r; }
}

// Rows are numbered from 1, which leaves 0 free to mean that the table is full. Only characters 1
// to 4 are compared here.
TEST_F(BillOfMaterials, RowsAreFoundByKeyAndAFullTableDropsNewKeys) {
  std::vector<std::string> rows(3, std::string(120, ' '));
  int count = 0, row = -1;
  const std::string a = "A" + std::string(119, ' '), b = "B" + std::string(119, ' ');
  Find_Table_Row(a, rows, count, 1, 4, row);
  EXPECT_EQ(row, 1);
  // The test stores the line itself, so that the later search for A has a key to match.
  rows[0] = a;
  Find_Table_Row(b, rows, count, 1, 4, row);
  EXPECT_EQ(row, 2);
  rows[1] = b;
  Find_Table_Row(a, rows, count, 1, 4, row);
  EXPECT_EQ(row, 1);
  Find_Table_Row("C" + std::string(119, ' '), rows, count, 1, 4, row);
  EXPECT_EQ(row, 3);
  Find_Table_Row("D" + std::string(119, ' '), rows, count, 1, 4, row);
  EXPECT_EQ(row, 0) << "no room";
  EXPECT_EQ(count, 3);
}

TEST_F(BillOfMaterials, MoreThanTwoHundredRowsAreDropped) {
  const std::vector<Bom_Column> c = columnsOf("K\n5 0 -1 -2 /\nN\n5 0 99 -1 /\n");
  Bom_Table table;
  // The keys run from 100 to 304. The first 200, up to 299, fill the table, and 300 to 304 find no
  // room.
  for (int k = 0; k < 205; ++k) {
    std::string line(120, ' ');
    line.replace(0, 3, std::to_string(100 + k));
    Enter_Bom_Line(line, c, table);
  }
  EXPECT_EQ(table.count, 200);
  EXPECT_EQ(table.rows[199].substr(0, 3), "299");
  // A key the table holds is still counted.
  std::string again(120, ' ');
  again.replace(0, 3, "100");
  Enter_Bom_Line(again, c, table);
  EXPECT_EQ(table.rows[0].substr(0, 7), "100  2 ");
}

TEST_F(BillOfMaterials, SeveralKeyColumnsMakeOneRowPerPairOfKeys) {
  // Every column with a negative code belongs to the key, so X with 1 and X with 2 are separate
  // rows, while the second X with 1 raises the count of the first.
  const std::vector<Bom_Column> c = columnsOf("A\n3 0 -1 -2 /\nB\n3 0 -2 -2 /\nN\n3 0 99 -1 /\n");
  const char* pairs[][2] = {{"X", "1"}, {"X", "2"}, {"Y", "1"}, {"X", "1"}};
  for (const auto& p : pairs) {
    const int n = lineOf(0, 0, 1, 1);
    label(yv::kLineClass, n, 1, p[0]);
    label(yv::kLineClass, n, 2, p[1]);
  }
  const std::vector<std::string> t = tableOf(c);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[3], "X  1  2");
  EXPECT_EQ(t[4], "X  2  1");
  EXPECT_EQ(t[5], "Y  1  1");
}

TEST_F(BillOfMaterials, CodeOneInColumnOneSortsTheRowsAndCodeTwoKeepsTheirOrder) {
  // The sort depends on the code of column 1 being 1 or -1. In the third control that code is -2,
  // so the fruits keep the order in which they were drawn.
  struct Case {
    const char* control;
    std::vector<std::string> rows;
  } cases[] = {
      {"K\n6 0 -1 -2 /\nN\n3 0 2 -2 /\n", {"APPLE 2", "PEAR  1", "PLUM  3"}},
      {"K\n6 0 1 -2 /\nN\n3 0 2 -2 /\n", {"APPLE 2", "PEAR  1", "PLUM  3"}},
      {"K\n6 0 -2 -2 /\nN\n6 0 1 -2 /\n", {"1     PEAR", "2     APPLE", "3     PLUM"}},
  };
  const char* fruit[][2] = {{"PEAR", "1"}, {"APPLE", "2"}, {"PLUM", "3"}};
  for (const auto& f : fruit) {
    const int n = lineOf(0, 0, 1, 1);
    label(yv::kLineClass, n, 1, f[0]);
    // The leading blanks must be dropped when the value is placed: column N is 3 wide, so three
    // blanks kept in front would push the digit out of it.
    label(yv::kLineClass, n, 2, std::string("   ") + f[1]);
  }
  for (const Case& c : cases) {
    std::vector<std::string> t = tableOf(columnsOf(c.control));
    ASSERT_EQ(t.size(), 6u) << c.control;
    EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.end()), c.rows) << c.control;
  }
}

TEST_F(BillOfMaterials, AFirstColumnOfIntegersIsRightAlignedAndTextIsLeftAsItIs) {
  // Integers are aligned to the longest of them, 4 characters, not to the column width of 6. This
  // makes the text sort follow the numbers: unaligned, 1234 would come before 56 and 7.
  const std::vector<Bom_Column> c = columnsOf("NO\n6 0 -1 -2 /\nNAME\n6 0 2 -2 /\n");
  const char* rows[][2] = {{"7", "A"}, {"1234", "B"}, {"56", "C"}, {"X1", "D"}};
  for (const auto& r : rows) {
    const int n = lineOf(0, 0, 1, 1);
    label(yv::kLineClass, n, 1, r[0]);
    label(yv::kLineClass, n, 2, r[1]);
  }
  const std::vector<std::string> t = tableOf(c);
  ASSERT_EQ(t.size(), 7u);
  // Sorted after the alignment: column 1 has code -1.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.end()),
            (std::vector<std::string>{"   7  A", "  56  C", "1234  B", "X1    D"}));
}

TEST_F(BillOfMaterials, MoreThanTwelveColumnsContinueTheHeaderRecords) {
  std::string control;
  // Thirteen widths of 9 make 117 characters, still within the limit. A header record holds 12
  // numbers, and the first starts with the column count, so 11 widths fit there and 2 go on to the
  // next. The second numbers split into 12 and 1.
  for (int k = 1; k <= 13; ++k)
    control += "C\n9 " + std::to_string(k) + " " + std::to_string(k) + " -2 /\n";
  const std::vector<std::string> t = tableOf(columnsOf(control));
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[0], "    13     9     9     9     9     9     9     9     9     9     9     9");
  EXPECT_EQ(t[1], "     9     9");
  EXPECT_EQ(t[2], "     1     2     3     4     5     6     7     8     9    10    11    12");
  EXPECT_EQ(t[3], "    13");
}

TEST_F(BillOfMaterials, MeasuringSymbolsLeavesTheTextSettingsAsTheyWere) {
  const std::vector<Bom_Column> c = columnsOf("H\n8 0 1 3 /\n");
  Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, 1.0, 0.0, 9.0, 1.0, 0.0, 0.0);
  const int text = addText("HI", 0, 0);
  // The symbol is loaded, given a height of 2 and stored again, so its own height differs from the
  // current setting. Measuring it needs that height, which must not stay behind in Text_Settings.
  Load_Symbol(text);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, 2.0);
  Put_Symbol(text);
  label(yv::kSymbolClass, text, 1, "#SYMW");
  Set_Text_Params(Text_Settings.fontNumber, 0, 0, 0, 1.0, 0.0, 4.0, 1.0, 0.0, 0.0);
  const Text_Settings_Record before = Text_Settings;
  // The lines are not needed; the call is made for its effect on the settings.
  tableOf(c);
  EXPECT_DOUBLE_EQ(Text_Settings.height, before.height);
}

// Options > Bill of Materials without a control file: a message names it,
// and no selection is asked for.
TEST_F(BillOfMaterials, AMissingControlFileAsksForNoSelection) {
  // The command's selection would set the owner to 900, so a start at 0 shows whether one was
  // begun.
  Selection_State.owner = 0;
  clearDialogScript();
  clickInDialog(yv::prompt_form::kOk);  // the file name as offered
  Bill_Of_Materials_Command();
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_NE(Selection_State.owner, 900) << "a selection was begun";
  EXPECT_TRUE(shownLine(yv::messageUsed(99) + " BOMCONT.YVA"));
}

// A control file that defines no column says why, and the command ends
// before the selection.
TEST_F(BillOfMaterials, AControlFileWithoutAColumnSaysWhyAndAsksForNoSelection) {
  struct Case {
    const char* control;
    int message;
    const char* detail;
  } cases[] = {
      {"", 4039, "BOMCONT.YVA"},
      {"A\n5 0\n", 4037, "BOMCONT.YVA"},
      {"A\nfive 0 1 -2 /\n", 96, "BOMCONT.YVA"},
      {"A\n0 0 1 -2 /\n", 4038, "1"},
  };
  for (const Case& c : cases) {
    // The file is written under the name the dialog offers, so confirming it unchanged opens this
    // case's text.
    writeFile("BOMCONT.YVA", c.control);
    // Prompt line and text window are emptied for each case, because the file name shown by an
    // earlier case would otherwise satisfy the check for this one.
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Selection_State.owner = 0;
    clearDialogScript();
    clickInDialog(yv::prompt_form::kOk);  // the file name as offered
    Bill_Of_Materials_Command();
    EXPECT_EQ(dialogStepsLeft(), 0) << c.control;
    EXPECT_NE(Selection_State.owner, 900) << c.control;
    EXPECT_TRUE(shownLine(yv::messageUsed(c.message))) << c.control;
    EXPECT_TRUE(shownLine(c.detail)) << c.control;
  }
}

}  // namespace
