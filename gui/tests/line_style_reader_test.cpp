// The line-style file reader: line cleaning, dash and compound styles, texts
// and symbols, "#" blocks, the limits, and files that do not read.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/tests/base_fixture.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "console/messages.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_fonts.h"
#include "gui/message_boxes.h"

namespace {

namespace L = yv::lns;
using namespace yv::line_type;

// The records, font names, text window lines and notices are shared by all reads. SetUp clears the
// last three and TearDown frees the records as well, so the font numbers and notice counts a test
// expects start from nothing.
class LineStyleReader : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::freeLineTypeFontNames();
    yv::clearTextWindowLines();
    yv::noticesShown().clear();
  }
  void TearDown() override {
    lnsFreeRecords();
    yv::freeLineTypeFontNames();
    yv::noticesShown().clear();
    TempFolder::TearDown();
  }
  // Writes the file and reads it; the status.
  int readText(const std::string& text, const std::string& wanted = "") {
    write("test.lns", text);
    return lnsReadFile(path("test.lns"), wanted);
  }
  static const std::vector<Line_Type_Record>& records() { return Line_Style_Reader.records; }
  static std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const auto& r : records()) n.push_back(yv::lineStyleName(r));
    return n;
  }
  static std::string allLines() {
    std::string all;
    for (const std::string& l : yv::textWindowLines()) all += l + "\n";
    return all;
  }
  // The texts of all elements lie one after another in a single field. Element numbers and the
  // stored start both count from 1, hence the two subtractions, and each element has a four-byte
  // word for its start and one for its length: element 2 reads them at offset 4.
  static std::string text(const Line_Type_Record& r, int element) {
    const int start = r.word(L::kTextStart + 4 * (element - 1));
    const int length = r.word(L::kTextChars + 4 * (element - 1));
    return r.chars(kText + start - 1, length);
  }
};

}  // namespace

TEST(LineStyleCleaning, LinesLoseBlanksCommentsAndLineEnds) {
  struct Case {
    // Blanks and semicolons inside quotes are kept. Outside quotes the blanks go, even between
    // words, and a semicolon ends the line.
    std::string in, out;
  } cases[] = {
      {"  \t0.5, -0.25 ; a dash\r\n", "0.5,-0.25"},
      {"; only a comment", ""},
      {"   \t ", ""},
      {"[\"A ;B\",romans] ;x", "[\"A ;B\",romans]"},  // the quoted ";" stays
      {"[\"];\",F];c", "[\"];\",F]"},                 // a quoted "]" keeps the bracket open
      {"*NAME, with words", "*NAME,withwords"},
      {"\"a b\" c d", "\"a b\"cd"},
  };
  for (const Case& c : cases) {
    std::string t = c.in;
    // The line is changed in place, and the result is its new length, 0 for a line with nothing
    // left.
    EXPECT_EQ(lnsCleanLine(t), static_cast<int>(c.out.size())) << c.in;
    EXPECT_EQ(t, c.out) << c.in;
  }
}

TEST_F(LineStyleReader, DashStylesAreNormalisedToTheirPatternLength) {
  // Each length is divided by the sum of the absolute lengths: 0.5 and -0.25 add up to 0.75. A
  // scale of 0 is replaced by that sum, while any other scale is kept: with 3.0 the elements 1,
  // -2, 1 become 0.25, -0.5, 0.25 and the pattern length stays 3.0. A sum of 0 must not be divided
  // by, so dots keep their zeros.
  struct Case {
    std::string lines;
    std::vector<double> lengths;
    double scale;
  } cases[] = {
      {"0\n0.5,-0.25\n", {0.5 / 0.75, -0.25 / 0.75}, 0.75},
      {"2.5\n1,-1\n0\n", {0.5, -0.5, 0.0}, 2.5},  // elements of all lines count together
      {"0\n0,0\n", {0.0, 0.0}, 0.0},              // dots only: nothing to share out
      {"3.0,4,2,1,1\n1,-2,1\n", {0.25, -0.5, 0.25}, 3.0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(readText("*D,desc\n" + c.lines), L::kRead) << c.lines;
    ASSERT_EQ(records().size(), 1u) << c.lines;
    const Line_Type_Record& r = records()[0];
    ASSERT_EQ(r.elementCount(), static_cast<int>(c.lengths.size())) << c.lines;
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
      EXPECT_NEAR(r.elementLength(static_cast<int>(i) + 1), c.lengths[i], 1e-12) << c.lines;
    EXPECT_DOUBLE_EQ(r.patternLength(), c.scale) << c.lines;
    EXPECT_EQ(r.componentCount(), 0);
  }
}

TEST_F(LineStyleReader, ParameterCodesTakeTheirDefaultsWhenMissing) {
  ASSERT_EQ(readText("*A,first\n1.0\n1,-1\n*B,second\n1.0,7,3,1,2\n1,-1\n"), L::kRead);
  ASSERT_EQ(records().size(), 2u);
  const int fields[] = {kDefaultPen, kDefaultStyle, kApplyDefaults, kContinuous};
  // Without codes the pen and the style are -1, which tells them from a code given in the file,
  // and the other two are 0.
  const int a[] = {-1, -1, 0, 0}, b[] = {7, 3, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(records()[0].word(fields[i]), a[i]);
    EXPECT_EQ(records()[1].word(fields[i]), b[i]);  // the file's code, not yet translated
  }
  EXPECT_EQ(yv::lineStyleHeader(records()[0]), "A,first");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(LineStyleReader, AStyleKeepsItsFirstThirteenElements) {
  // One element of 1 and thirteen of -1 make fourteen, one more than a style keeps.
  std::string line = "1";
  for (int i = 0; i < 13; ++i) line += ",-1";
  ASSERT_EQ(readText("*LONG,x\n0\n" + line + "\n5,5\n*NEXT,y\n0\n1\n"), L::kRead);
  ASSERT_EQ(names(), (std::vector<std::string>{"LONG", "NEXT"}));
  EXPECT_EQ(records()[0].elementCount(), 13);
  // Only the thirteen elements kept are added up: neither the fourteenth nor the 5,5 of the next
  // line counts. The surplus does not stop the read, as NEXT follows.
  EXPECT_DOUBLE_EQ(records()[0].patternLength(), 13.0);
}

TEST_F(LineStyleReader, BracketsGiveTheElementBeforeThemATextOrSymbol) {
  ASSERT_EQ(readText("*GAS,gas line\n0\n"
                     "0.5,[\"GAS 45%%d\",Romans,s=0.2,R=90,X=-0.1,Y=.05,Q=7],-0.5 ; text\n"
                     "*SYM,symbol line\n0\n"
                     "[STAR,ROMANS],1,-1\n"),
            L::kRead);
  ASSERT_EQ(records().size(), 2u);
  const Line_Type_Record& gas = records()[0];
  EXPECT_TRUE(gas.hasTexts());
  EXPECT_EQ(text(gas, 1), "GAS 45|");         // "%%d" is the degree sign's code
  EXPECT_EQ(gas.word(L::kTextChars + 4), 0);  // the gap is plain
  // The modifiers are S for the scale, R for the rotation, and X and Y for the offsets along and
  // across the line, in either letter case. Q is none of them and is passed over without an error.
  EXPECT_FLOAT_EQ(gas.real4(L::kScales), 0.2F);
  EXPECT_FLOAT_EQ(gas.real4(L::kRotations), 90.0F);
  EXPECT_FLOAT_EQ(gas.real4(L::kAlongOffsets), -0.1F);
  EXPECT_FLOAT_EQ(gas.real4(L::kAcrossOffsets), 0.05F);
  // A bracket before any element belongs to the first; both styles name the
  // same font in another letter case and share its entry.
  const Line_Type_Record& sym = records()[1];
  EXPECT_EQ(text(sym, 1), "STAR");
  // With no S given the scale is 1.
  EXPECT_FLOAT_EQ(sym.real4(L::kScales), 1.0F);
  // At this stage the number is a place in the list of font names, counted from 0.
  EXPECT_EQ(gas.elementFont(1), 0);
  EXPECT_EQ(sym.elementFont(1), 0);
  EXPECT_EQ(yv::lineTypeFontNameCount(), 1);
}

TEST_F(LineStyleReader, AQuotedSemicolonBeforeACommentStaysInTheText) {
  // The first semicolon is inside quotes and belongs to the text; the comment starts at the
  // second, and the third is part of it.
  ASSERT_EQ(readText("*Q,x\n0\n1,[\"A;B\",F],-1 ; comment; more\n"), L::kRead);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(text(records()[0], 1), "A;B");
  EXPECT_EQ(records()[0].elementCount(), 2);
}

TEST_F(LineStyleReader, CompoundStylesNameTheirElementsAndTranslateWidthCodes) {
  // After M come the element count, the pattern length, the flags, a code and two width codes.
  // Each element then takes four lines: its name, its offset and two codes. RAIL gives all the
  // header fields, SHORT only the first two.
  ASSERT_EQ(readText("*RAIL,double line\nM,2,1.5,3,7,4,12\nA\n0.5\n1\n2\nB\n-0.5\n3\n4\n"
                     "*SHORT,two fields\nM,2,1.0\nA\n0\n0\n0\nA\n1\n0\n0\n"
                     "*A,x\n0\n1,-1\n*B,y\n0\n1\n"),
            L::kRead);
  ASSERT_EQ(names(), (std::vector<std::string>{"RAIL", "SHORT", "A", "B"}));
  const Line_Type_Record& rail = records()[0];
  EXPECT_EQ(rail.componentCount(), 2);
  EXPECT_EQ(rail.elementCount(), 0);
  EXPECT_DOUBLE_EQ(rail.patternLength(), 1.5);
  // Names are kept in fields of 32 characters, padded with blanks.
  EXPECT_EQ(rail.componentName(1), std::string("A") + std::string(31, ' '));
  EXPECT_EQ(rail.componentName(2).substr(0, 1), "B");
  EXPECT_FLOAT_EQ(rail.real4(L::kCompoundOffsets + 4), -0.5F);
  EXPECT_EQ(rail.word(L::kCompoundFirstCode + 4), 3);
  EXPECT_EQ(rail.word(L::kCompoundSecondCode + 4), 4);
  // Reading the file does not look the elements up in the table, so this is still -1, even though
  // A and B follow in the same file.
  EXPECT_EQ(rail.word(L::kCompoundResolved), -1);
  EXPECT_EQ(rail.word(L::kCompoundFlags), 3);
  EXPECT_EQ(rail.word(L::kCompoundCode), 7);
  EXPECT_EQ(rail.word(L::kCompoundWidth1), 2);   // file code 4
  EXPECT_EQ(rail.word(L::kCompoundWidth2), 11);  // file code 12
  const Line_Type_Record& two = records()[1];
  // Fields missing from the header get 0 for the flags and -1 for the code and both widths.
  EXPECT_EQ(two.word(L::kCompoundFlags), 0);
  EXPECT_EQ(two.word(L::kCompoundCode), -1);
  EXPECT_EQ(two.word(L::kCompoundWidth1), -1);
  EXPECT_EQ(two.word(L::kCompoundWidth2), -1);
}

TEST(LineStyleWidthCodes, FileCodesMapToTheProgramsWidthCodes) {
  // The place in the list is the file's code: 4 gives 2, and 10 and 11 give 9 and 8. Codes 1 and
  // 12 both give 11, so the mapping cannot be turned round.
  const int expected[] = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 11};
  for (int code = 0; code <= 12; ++code) EXPECT_EQ(yv::lineStyleWidthCode(code), expected[code]);
  // A negative code is handed back unchanged, so the -1 of a missing width survives the
  // translation.
  EXPECT_EQ(yv::lineStyleWidthCode(-2), -2);
}

TEST_F(LineStyleReader, HashBlocksAreKeptBesideTheRecord) {
  // An entry is a number and two lines of text, and a line starting with "!" between entries is
  // skipped. The second "#" ends the block, after which the style goes on with its next element.
  ASSERT_EQ(readText("*B,blocks\n0\n1,-1\n#\n7\nfirst text\nsecond text\n! a remark\n"
                     "8\nthird\nfourth\n#\n-2\n"),
            L::kRead);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].elementCount(), 3);  // the lines around the block count together
  const std::vector<Line_Type_Block_Entry> expected = {{7, "first text", "second text"},
                                                       {8, "third", "fourth"}};
  EXPECT_EQ(Line_Style_Reader.blocks[0], expected);
  for (int b = 0; b < L::kBlockPointerBytes; b += 4)
    EXPECT_EQ(records()[0].word(L::kBlockPointers + b), 0) << b;
}

TEST_F(LineStyleReader, ABlockOfTheWrongNumberOfLinesIsShownAndIgnored) {
  // The fault is shown in a box, so its answer has to be queued before the read starts.
  yv::test::answerDialogBox(kDlgOkId);
  ASSERT_EQ(readText("*B,blocks\n0\n1,-1\n#\n7\nonly one text\n#\n"), L::kRead);
  ASSERT_EQ(records().size(), 1u);
  // Only the block is dropped; the style around it is kept.
  EXPECT_TRUE(Line_Style_Reader.blocks[0].empty());
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_NE(yv::noticesShown()[0].lines.at(0).find("line 4"), std::string::npos);
  yv::test::clearDialogBoxAnswers();
}

TEST_F(LineStyleReader, AStyleThatDoesNotReadIsReportedAndSkipped) {
  struct Case {
    const char* what;
    std::string style;
    int line;  // of the fault, the bad style's header being line 1
  } cases[] = {
      {"a number that is not one", "*BAD,x\n0\n1,-1x\n", 3},
      {"a scale that is not one", "*BAD,x\nabc\n1\n", 2},
      {"an unclosed bracket", "*BAD,x\n0\n1,[\"T\",F\n", 3},
      {"an unclosed quote", "*BAD,x\n0\n1,[\"T,F]\n", 3},
      {"a bracket without its font", "*BAD,x\n0\n1,[\"T\"]\n", 3},
      {"a modifier that is not a number", "*BAD,x\n0\n1,[\"T\",F,S=big]\n", 3},
      {"texts beyond 255 characters",
       "*BAD,x\n0\n1,[\"" + std::string(200, 'a') + "\",F],-1,[\"" + std::string(60, 'b') +
           "\",F]\n",
       3},
      {"an element count beyond 16", "*BAD,x\nM,20,1.0\n", 2},
      {"an element count of zero", "*BAD,x\nM,0\n", 2},
      {"a huge element count", "*BAD,x\nM,99999999999999999999\n", 2},
      {"a compound cut short", "*BAD,x\nM,2,1\nA\n0\n0\n", 6},
      {"an element offset that is not one", "*BAD,x\nM,1,1\nA\nleft\n0\n0\n", 6},
      {"a line too long", "*BAD,x\n0\n1," + std::string(300, '1') + "\n", 3},
      {"a header without parameters", "*BAD,x\n*GOOD2,y\n0\n1\n", 2},
      {"a header without a name", "*,BAD\n0\n1\n", 1},
  };
  for (const Case& c : cases) {
    lnsFreeRecords();
    yv::clearTextWindowLines();
    // The bad style stands between two good ones, so the test sees both that the earlier record is
    // kept and that reading goes on at the next header.
    const std::string file = "*FIRST,ok\n0\n1,-1\n" + c.style + "*GOOD,ok\n0\n2,-1\n";
    EXPECT_EQ(readText(file), L::kRead) << c.what;
    const std::vector<std::string> n = names();
    // At least two and not exactly two, because the row with GOOD2 has one more header that may
    // give a record.
    ASSERT_GE(n.size(), 2u) << c.what;
    EXPECT_EQ(n.front(), "FIRST") << c.what;
    EXPECT_EQ(n.back(), "GOOD") << c.what;
    EXPECT_EQ(std::count(n.begin(), n.end(), "BAD"), 0) << c.what;
    const std::string shown = allLines();
    const std::string where = std::to_string(3 + c.line) + " (" + path("test.lns") + ")";
    EXPECT_NE(shown.find(yv::messageUsed(L::kFileErrorMessage) + " " + where), std::string::npos)
        << c.what << "\n"
        << shown;
    EXPECT_NE(shown.find(yv::messageUsed(L::kSkippedMessage)), std::string::npos) << c.what;
  }
}

TEST_F(LineStyleReader, TruncatedAndEndlessFilesEndTheRead) {
  // Styles read before the end stay in the list whatever the status is. A bad last style gives
  // kNotRead, unlike a bad one with a good style after it. A block that never closes takes its own
  // style with it, which leaves no record.
  struct Case {
    std::string text;
    int status;
    std::size_t records;
  } cases[] = {
      {"", L::kRead, 0},
      {"no header at all\n1,2\n", L::kRead, 0},
      {"*A,x\n0\n1\n*B,y\n", L::kEarlyEnd, 1},  // the last header has no parameter line
      {"*A,x\n0\n1,-1\n*B,y\n0\n1,[\"T\n", L::kNotRead, 1},
      {"*A,x\n0\n1,-1", L::kRead, 1},                // the last line has no line end
      {"*A,x\n0\n1\n#\n1\na\nb\n", L::kNotRead, 0},  // a block that never closes
      {std::string("*A,x\n0\n1,\0-1\n", 14), L::kNotRead, 0},
  };
  for (const Case& c : cases) {
    // Some of these faults may open a box, so an answer is ready for each row and is cleared
    // afterwards, lest an unused one answer the next row's box.
    yv::test::answerDialogBox(kDlgOkId);
    EXPECT_EQ(readText(c.text), c.status) << c.text;
    EXPECT_EQ(records().size(), c.records) << c.text;
    yv::test::clearDialogBoxAnswers();
  }
}

TEST_F(LineStyleReader, AWantedStyleIsReadAloneInAnyLetterCase) {
  const std::string file = "*ONE,x\n0\n1,-1\n*Two-2$,y\n0\n2,-2\n*THREE,z\n0\n3\n";
  // A style that is found gives kFound instead of kRead, and it is the only record kept, with its
  // name as the file spells it.
  EXPECT_EQ(readText(file, "two-2$"), L::kFound);
  EXPECT_EQ(names(), (std::vector<std::string>{"Two-2$"}));
  EXPECT_EQ(readText(file, "THREE"), L::kFound);  // also the last style of the file
  // TWO from the read before is gone: each read starts with an empty list.
  EXPECT_EQ(names(), (std::vector<std::string>{"THREE"}));
  EXPECT_NE(readText(file, "FOUR"), L::kFound);
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(yv::lineStyleNameMatches("Two-2$, desc", "TWO-2$"));
  // The whole name has to match, up to the comma of the header; being the beginning of the wanted
  // name is not enough.
  EXPECT_FALSE(yv::lineStyleNameMatches("TWO", "TWO-2"));
}

TEST_F(LineStyleReader, AMissingFileIsTracedAndNotRead) {
  ::setenv("_YVDEB", "1", 1);
  // Tracing is switched on through the variable set just above, so the variable has to be there
  // before this call.
  trcInit("_YVDEB");
  EXPECT_EQ(lnsReadFile(path("none.lns"), ""), L::kNotRead);
  // The trace is closed before its file is read below, so that everything written to it is there.
  trcClose();
  ::unsetenv("_YVDEB");
  EXPECT_NE(read("trace").find("ERR: rclf 2 " + path("none.lns")), std::string::npos);
}

TEST_F(LineStyleReader, TheReadEndsAtTheLimitOfTheLineTypeTable) {
  std::string file;
  // Three styles more than the list takes, numbered from 0. The last record kept is therefore
  // numbered one below the limit, and the three after it are dropped.
  for (int i = 0; i < L::kMaxRecords + 3; ++i) file += "*S" + std::to_string(i) + ",x\n0\n1\n";
  // Reaching the limit is not a failure: the status is that of a normal read, and only the message
  // tells of the styles left out.
  EXPECT_EQ(readText(file), L::kRead);
  EXPECT_EQ(static_cast<int>(records().size()), L::kMaxRecords);
  EXPECT_EQ(yv::lineStyleName(records().back()), "S" + std::to_string(L::kMaxRecords - 1));
  EXPECT_NE(allLines().find(yv::messageUsed(L::kTooManyMessage) + " 2048"), std::string::npos);
}
