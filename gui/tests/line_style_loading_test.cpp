// Line styles into the line-type table: the stored record, the load by name
// of new, existing and missing styles, compounds with their elements, and
// the "#" block entries kept beside the table.
#include <string>

#include "base/tests/base_fixture.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "graphics/line_type_blocks.h"
#include "graphics/line_type_table.h"
#include "gui/line_style_loading.h"
#include "gui/line_style_reader.h"

namespace {

namespace L = yv::lns;
using namespace yv::line_type;

// The "#" block after GAS belongs to GAS. RAIL is a compound of DASHY and GAS, and BROKEN names an
// element, NONE, that the file does not hold.
constexpr const char* kStyles =
    "; styles of the tests\n"
    "*DASHY,dash and gap\n2.0,5,4\n1,-1\n"
    "*GAS,gas line\n0\n1,[\"GAS\",romans,S=0.5],-0.5\n"
    "#\n3\nfirst\nsecond\n#\n"
    "*RAIL,two dashed lines\nM,2,1.0\nDASHY\n0.5\n0\n0\nGAS\n-0.5\n0\n0\n"
    "*BROKEN,names a style not in the file\nM,1,1.0\nNONE\n0\n0\n0\n";

// Each test starts with a newly initialised table, so the first style loaded gets the number
// kFirstUser. The prompt file is set first because the expected message texts are looked up
// through it.
class LineStyleLoading : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    int status = 0;
    Init_Line_Type_Table(status);
    yv::clearTextWindowLines();
    write("styles.lns", kStyles);
  }
  // Gives the number of the line type in the table, or a negative result: -4 when the style or one
  // of its elements is not in the file, -2 when the file is missing.
  int load(const std::string& style, const std::string& file = "styles.lns") {
    int result = 0;
    lnsLoadStyleByName(path(file), style, result);
    return result;
  }
  static int count() {
    int n = 0;
    Line_Type_Count(n);
    return n;
  }
};

}  // namespace

TEST_F(LineStyleLoading, ADashStyleBecomesAUserLineTypeByItsName) {
  // The style is asked for in small letters, while the record below keeps the name as the file
  // spells it.
  const int n = load("dashy");
  ASSERT_EQ(n, kFirstUser);
  const Line_Type_Record r = yv::storedLineType(n);
  EXPECT_EQ(r.name(), yv::fixedField("DASHY", kNameChars));
  EXPECT_EQ(r.elementCount(), 2);
  // The elements 1 and -1 have a total length of 2, so the first is stored as 1 / 2 = 0.5. The 2.0
  // of the parameter line stays the pattern length.
  EXPECT_DOUBLE_EQ(r.elementLength(1), 0.5);
  EXPECT_DOUBLE_EQ(r.patternLength(), 2.0);
  EXPECT_EQ(r.word(kDefaultPen), 5);
  EXPECT_EQ(r.word(kDefaultStyle), 2);  // file width code 4
  EXPECT_EQ(Find_Line_Type_By_Name("dashy", kFirstUser), n);
}

TEST_F(LineStyleLoading, LoadByNameOfANewAnExistingAndAMissingStyle) {
  // The rows run in order on one table, so the count carries over from row to row. A failed load
  // leaves it unchanged, also for BROKEN, whose own entry does read.
  struct Case {
    const char* style;
    const char* file;
    int result, count;
  } cases[] = {
      {"DASHY", "styles.lns", kFirstUser, kFirstUser + 1},
      {"DASHY", "styles.lns", kFirstUser, kFirstUser + 1},    // present: its number, no change
      {"GAS", "STYLES.LNS", kFirstUser + 1, kFirstUser + 2},  // the file in another case
      {"OTHER", "styles.lns", -4, kFirstUser + 2},
      {"BROKEN", "styles.lns", -4, kFirstUser + 2},  // an element is not in the file
      {"DASHY", "missing.lns", -2, kFirstUser + 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load(c.style, c.file), c.result) << c.style << " " << c.file;
    EXPECT_EQ(count(), c.count) << c.style << " " << c.file;
  }
  const auto& lines = yv::textWindowLines();
  ASSERT_FALSE(lines.empty());
  // The missing file is the last row, so its message is the last line of the text window.
  EXPECT_EQ(lines.back(), yv::messageUsed(L::kNotFoundMessage) + " " + path("missing.lns"));
}

TEST_F(LineStyleLoading, ACompoundBringsItsElementsAndResolvesThem) {
  const int rail = load("RAIL");
  // The two elements are not in the table yet. They are added first and take the first two
  // numbers, which leaves the third for the compound.
  ASSERT_EQ(rail, kFirstUser + 2);
  const int dashy = Find_Line_Type_By_Name("DASHY", kFirstUser);
  const int gas = Find_Line_Type_By_Name("GAS", kFirstUser);
  EXPECT_EQ(dashy, kFirstUser);
  EXPECT_EQ(gas, kFirstUser + 1);
  const Line_Type_Record r = yv::storedLineType(rail);
  EXPECT_EQ(r.componentCount(), 2);
  // The compound holds the table numbers of its elements and no longer just their names.
  EXPECT_EQ(r.component(1), dashy);
  EXPECT_EQ(r.component(2), gas);
  EXPECT_TRUE(r.hasTexts());  // through its text element
}

TEST_F(LineStyleLoading, TextsAndFontsOfAStyleGoToTheTable) {
  const int n = load("GAS");
  ASSERT_GT(n, 0);
  const Line_Type_Record r = yv::storedLineType(n);
  EXPECT_TRUE(r.hasTexts());
  EXPECT_EQ(r.chars(kText, 3), "GAS");
  EXPECT_EQ(r.chars(kText + 3, 10), std::string(10, ' '));  // the text field blank-padded
  EXPECT_GT(r.elementFont(1), 0);                           // the program's number of font ROMANS
}

TEST_F(LineStyleLoading, BlockEntriesStayBesideTheTableAndNotInTheRecord) {
  const int n = load("GAS");
  ASSERT_GT(n, 0);
  // One entry of the block: its number, then its two lines of text.
  const std::vector<Line_Type_Block_Entry> expected = {{3, "first", "second"}};
  EXPECT_EQ(yv::lineTypeBlock(n), expected);
  EXPECT_TRUE(yv::lineTypeBlock(load("DASHY")).empty());
  // The record, as drawings copy it, holds no address of the entries.
  const Line_Type_Record r = yv::storedLineType(n);
  // Offsets into the record count bytes and word reads four of them, hence the step of 4.
  for (int b = 0; b < L::kBlockPointerBytes; b += 4)
    EXPECT_EQ(r.word(L::kBlockPointers + b), 0) << b;
  // A cleared table forgets them with its types.
  int status = 0;
  Init_Line_Type_Table(status);
  EXPECT_TRUE(yv::lineTypeBlock(n).empty());
}

TEST_F(LineStyleLoading, TheOfferedFileComesFromTheIniOrIsStylesLns) {
  lnsResetLastFile();
  // No ini file has been set by this test yet, so the default name is offered.
  EXPECT_EQ(Line_Style_Reader.currentFile, "STYLES.LNS");
  write("main.ini", "[Miscellaneous]\nLastLNS=MINE.LNS\n");
  setMainIniFile(path("main.ini").c_str());
  // The ini file is read at the reset, so a new entry counts only after another call.
  lnsResetLastFile();
  EXPECT_EQ(Line_Style_Reader.currentFile, "MINE.LNS");
  // The ini setting outlives the test, so it is cleared before the folder with main.ini goes.
  setMainIniFile("");
}
