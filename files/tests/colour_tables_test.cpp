// The pen colour table commands: .CLF files read and written, the screen
// table kept in Y2COLR.YVA, the named tables switched, hostile files.
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "files/colour_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/macro_state.h"
#include "console/tests/console_fixture.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "files/colour_table_lines.h"
#include "files/pen_colour_table.h"
#include "gui/colour_chooser_test_input.h"

namespace {

namespace fs = std::filesystem;
using namespace yv::colour_tables;

// Each test works in a temporary folder of its own, and the global File_Name_Folders are pointed
// into it. A test can therefore tell from a file's presence in work/ whether a load wrote it.
class ColourTables : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string; dir_
    // takes a copy of the result before pattern goes out of scope.
    std::string pattern = (fs::temp_directory_path() / "yvclfXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    for (const char* sub : {"work", "install", "alternate", "inifiles"})
      fs::create_directories(dir_ + "/" + sub);
    File_Name_Folders.work = dir_ + "/work/";
    File_Name_Folders.install = dir_ + "/install/";
    File_Name_Folders.alternate = dir_ + "/alternate/";
    File_Name_Folders.iniFiles = dir_ + "/inifiles/";
    File_Name_Folders.currentStore = "";
  }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
    // be removed does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string work(const std::string& name) const { return dir_ + "/work/" + name; }

  // Line p holds the colour first + p, so clfText(100) gives pen 1 the colour 101 and pen 64 the
  // colour 164. Files made with different first values show by their colours which of them was
  // loaded.
  static std::string clfText(int first, int count = yv::kPenCount) {
    std::string t;
    for (int p = 1; p <= count; ++p) t += yv::clf::colourLine(first + p, p) + "\n";
    return t;
  }
  // Binary mode keeps carriage returns and zero bytes as given. The temporary stream closes at the
  // end of the statement, so the file is complete before a load reads it.
  static void write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A file that cannot be opened gives an empty text, which then differs from the expected table.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void fillTable(int colour) {
    for (int& c : Pen_Colour_Table.colour) c = colour;
  }
  // Pens count from 1 here and the array from 0: pen(64) reads colour[63].
  static int pen(int p) { return Pen_Colour_Table.colour[p - 1]; }

  std::string dir_;
};

TEST(ColourTableLines, WrittenAsSixColumnsACommaAndThePenNumber) {
  // The number after the comma is the pen less one, in two columns: pen 1 gives " 0" and pen 64
  // gives "63".
  EXPECT_EQ(yv::clf::colourLine(999999, 1), "999999, 0");
  EXPECT_EQ(yv::clf::colourLine(9900, 64), "  9900,63");
  EXPECT_EQ(yv::clf::colourLine(0, 11), "     0,10");
  // Asterisks take the place of a number that does not fit. The reader refuses them, so such a
  // line cannot come back as a different, shortened colour.
  EXPECT_EQ(yv::clf::colourLine(1234567, 2), "******, 1") << "too wide for six columns";
}

// Blanks among the digits are skipped, so "12 34 " is 1234, and a blank or empty field is 0. A
// seventh character is not looked at: "1234567" gives 123456. A minus sign needs digits after it
// and none before it.
TEST(ColourTableLines, ReadFromTheFirstSixColumns) {
  const struct {
    const char* line;
    bool ok;
    int colour;
  } cases[] = {
      {"999999, 0", true, 999999},
      {"  9900,63", true, 9900},
      {"009900", true, 9900},
      {"      ", true, 0},
      {"", true, 0},
      {"12 34 ", true, 1234},
      {" -5000", true, -5000},
      {"1234567", true, 123456},
      {"  12\r", true, 12},
      {"abc", false, 0},
      {"  -   ", false, 0},
      {"1-2", false, 0},
      {"\xff\xfe", false, 0},
      {"******", false, 0},
  };
  for (const auto& c : cases) {
    // Starting from -1 shows that a blank field really stores 0 and does not just leave the
    // variable alone.
    int colour = -1;
    EXPECT_EQ(yv::clf::readColourField(c.line, colour), c.ok) << c.line;
    if (c.ok) { EXPECT_EQ(colour, c.colour) << c.line; }
  }
}

TEST_F(ColourTables, AScreenTableIsAppliedAndKeptInTheWorkFile) {
  write(work("SCR_COLR.CLF"), clfText(100));
  Colour_Table_State.name = "SCR_COLR.CLF";
  // The count starts at 64 so that the 0 checked below must come from the load.
  Drawing_Counts.w[yv::counts::kOwnPens] = 64;
  Load_Colour_Table(kNamedByMacro);
  EXPECT_EQ(pen(1), 101);
  EXPECT_EQ(pen(64), 164);
  EXPECT_EQ(Colour_Table_State.screenCopy[63], 164);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kOwnPens], 0) << "a loaded table is not the drawing's";
  EXPECT_EQ(read(work("Y2COLR.YVA")), clfText(100));
}

TEST_F(ColourTables, PrintAndPlainTablesNeverBecomeTheScreenTable) {
  for (const char* name : {"PRT_COLR.CLF", "BLACK.CLF", "WHITE.CLF"}) {
    write(work(name), clfText(300));
    // The three files hold the same colours, so the table is cleared before each load; otherwise
    // the colours left by the previous name would satisfy the check.
    fillTable(0);
    Colour_Table_State.name = name;
    Load_Colour_Table(kNamedByMacro);
    EXPECT_EQ(pen(5), 305) << name;
    EXPECT_FALSE(fs::exists(work("Y2COLR.YVA"))) << name;
  }
}

TEST_F(ColourTables, TheSameTableAgainIsNeitherAppliedNorWritten) {
  write(work("SCR_COLR.CLF"), clfText(100));
  // The table already holds the file's 101 to 164, so a load has nothing to change. The missing
  // work file is then the sign that it stopped there.
  for (int p = 1; p <= yv::kPenCount; ++p) Pen_Colour_Table.colour[p - 1] = 100 + p;
  Load_Colour_Table(kNamedByMacro);
  EXPECT_FALSE(fs::exists(work("Y2COLR.YVA")));
}

TEST_F(ColourTables, PrintingSwitchesToThePrintTableAndBack) {
  write(work("SCR_COLR.CLF"), clfText(100));
  write(work("PRT_COLR.CLF"), clfText(500));
  Load_Colour_Table(kPrintStarts);
  EXPECT_EQ(pen(1), 501);
  // The name may carry a folder after the load, so its last part alone is compared.
  EXPECT_EQ(fs::path(Colour_Table_State.name).filename(), "PRT_COLR.CLF");
  EXPECT_EQ(Colour_Table_State.savedName, "SCR_COLR.CLF");
  Load_Colour_Table(kBackToScreen);
  EXPECT_EQ(pen(1), 101);
  EXPECT_EQ(read(work("Y2COLR.YVA")), clfText(100)) << "back on the screen table";
  // The toggle goes from the screen table to the print table and back (the
  // user takes the name proposed each time).
  yv::test::clickInDialog(yv::prompt_form::kOk);
  // The click has to be queued beforehand, because the load itself puts the question and waits for
  // the answer.
  Load_Colour_Table(kToggleScreenPrint);
  EXPECT_EQ(pen(1), 501);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Load_Colour_Table(kToggleScreenPrint);
  EXPECT_EQ(pen(1), 101);
}

TEST_F(ColourTables, BackToScreenKeepsAnotherTableAndTheWorkFile) {
  write(work("MINE.CLF"), clfText(700));
  // This name is neither the screen table's nor the print table's, so going back to the screen
  // loads it as it stands and leaves the work file unwritten.
  Colour_Table_State.name = "MINE.CLF";
  Load_Colour_Table(kBackToScreen);
  EXPECT_EQ(pen(1), 701);
  EXPECT_FALSE(fs::exists(work("Y2COLR.YVA")));
}

TEST_F(ColourTables, AMissingFileLeavesTheTable) {
  fillTable(123456);
  for (int mode : {kBackToScreen, kNamedByMacro, kPrintStarts, kPrintEnds}) {
    // The name is set again for each mode because a load can replace it, as the start of printing
    // does.
    Colour_Table_State.name = "NOWHERE.CLF";
    Load_Colour_Table(mode);
    EXPECT_EQ(pen(1), 123456) << mode;
    EXPECT_EQ(pen(64), 123456) << mode;
  }
  EXPECT_FALSE(fs::exists(work("Y2COLR.YVA")));
}

TEST_F(ColourTables, AHostileFileIsReportedAndTheOtherPensKeepTheirColours) {
  // 1,048,576 sevens without a line end. The first six columns give 777777 and not 101, which is
  // why this case is left out of the colour check below.
  const std::string hugeLine(1 << 20, '7');
  const struct {
    const char* what;
    std::string bytes;
    int pensRead;  // pens 1 .. pensRead take the file's colours
  } cases[] = {
      {"empty", "", 0},
      {"ten lines", clfText(100, 10), 10},
      {"no line end at the last", clfText(100).substr(0, clfText(100).size() - 1), 63},
      {"a word at pen 3", clfText(100, 2) + "BLUE\n" + clfText(100), 2},
      {"binary", std::string("\x00\xff\x01\n\x80", 5), 0},
      {"one huge line", hugeLine, 1},
      {"carriage returns", "   101\r\n   102\r\n", 2},
  };
  for (const auto& c : cases) {
    write(work("BAD.CLF"), c.bytes);
    fillTable(1);
    Colour_Table_State.name = "BAD.CLF";
    Load_Colour_Table(kNamedByMacro);
    if (c.pensRead > 0 && std::string(c.what) != "one huge line") {
      EXPECT_EQ(pen(c.pensRead), 100 + c.pensRead) << c.what;
    }
    if (c.pensRead < yv::kPenCount) { EXPECT_EQ(pen(yv::kPenCount), 1) << c.what; }
  }
}

TEST_F(ColourTables, TheScreenTableIsRestored) {
  // The copy gets 10 to 640 while the table is set to 0, so the colours checked can come from the
  // copy alone.
  for (int p = 1; p <= yv::kPenCount; ++p) Colour_Table_State.screenCopy[p - 1] = 10 * p;
  // The negative mode has to give the same result as the positive one.
  for (int mode : {kRestoreScreen, -kRestoreScreen}) {
    fillTable(0);
    Drawing_Counts.w[yv::counts::kOwnPens] = 64;
    Load_Colour_Table(mode);
    EXPECT_EQ(pen(1), 10) << mode;
    EXPECT_EQ(pen(64), 640) << mode;
    EXPECT_EQ(Drawing_Counts.w[yv::counts::kOwnPens], 0) << mode;
  }
  EXPECT_FALSE(fs::exists(work("Y2COLR.YVA")));
}

TEST_F(ColourTables, TheDrawingsOwnTableIsMarked) {
  Drawing_Counts.w[yv::counts::kOwnPens] = 0;
  Load_Colour_Table(kOwnTable);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kOwnPens], 64);
}

TEST_F(ColourTables, RecolouringInThePenListMakesTheTableTheDrawingsAndTheScreens) {
  const struct {
    const char* what;
    bool accept;    // the colour chooser's answer
    int pen3;       // pen 3 afterwards
    bool workFile;  // Y2COLR.YVA written
  } cases[] = {
      {"a pen recoloured", true, 990000, true},
      {"the chooser cancelled", false, 505050, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case writes this file; left in place, it would make the cancelled case look as if
    // it had written too.
    fs::remove(work("Y2COLR.YVA"));
    fillTable(505050);
    Drawing_Counts.w[yv::counts::kOwnPens] = 0;
    if (c.accept)
      yv::test::answerColourChooser(255, 0, 0);
    else
      yv::test::cancelColourChooser();
    // The pen list: pen 2 (row 3) picked, then ended.
    yv::startPlayback({});
    // Both keys are queued before the load, which takes them while it runs: one picks the row, the
    // other ends the list.
    yv::queueMacroKey({3, 0, 1, 0});
    yv::queueMacroKey({0, 0, 4, 0});
    Load_Colour_Table(kRecolour);
    // The list numbers its pens from 0, so its pen 2 in row 3 is pen(3) here. The chooser's 255,
    // 0, 0 becomes 990000: a full component is 99 in its two digits.
    EXPECT_EQ(pen(3), c.pen3);
    EXPECT_EQ(pen(2), 505050);
    // The table counts as the drawing's own even when the chooser was cancelled; the work file
    // depends on an actual change.
    EXPECT_EQ(Drawing_Counts.w[yv::counts::kOwnPens], 64);
    EXPECT_EQ(fs::exists(work("Y2COLR.YVA")), c.workFile);
    if (c.workFile) { EXPECT_EQ(Colour_Table_State.screenCopy[2], 990000); }
  }
}

TEST_F(ColourTables, WritingTheDefaultTableWritesTheScreenTable) {
  for (int p = 1; p <= yv::kPenCount; ++p) Pen_Colour_Table.colour[p - 1] = 200 + p;
  // The default table's name is replaced by the screen table's before writing, so SCR_COLR.CLF
  // appears and DEF_COLR.CLF does not.
  Colour_Table_State.name = "DEF_COLR.CLF";
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the name proposed
  yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, make the file
  Load_Colour_Table(kWrite);
  EXPECT_EQ(read(work("SCR_COLR.CLF")), clfText(200));
  EXPECT_FALSE(fs::exists(work("DEF_COLR.CLF")));
  EXPECT_EQ(fs::path(Colour_Table_State.name).filename(), "SCR_COLR.CLF");
}

}  // namespace
