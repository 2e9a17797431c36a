// The multi-line dialog: a definition asked, written to its file and read
// back; files that do not read are refused and change nothing.
#include "commands/multi_line_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "database/multi_line_definition.h"
#include "commands/tests/line_input_fixture.h"
#include "database/point_operations.h"
#include "graphics/input_state.h"
#include "graphics/tests/panel_clicks.h"
#include "graphics/pen_state.h"

namespace {

using constructiontest::LineInput;
namespace fs = std::filesystem;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

namespace ml = yv::multi_line;
namespace mf = yv::multi_line_file;

// Item numbers inside the dialogs. The first three belong to the multi-line dialog itself and the
// next two to the distance dialog that a definition opens for a line.
constexpr int kDefineButton = 1, kUseButton = 2, kJoinBox = 3;
constexpr int kDistanceItem = 1, kSameForRestItem = 3;

// Nothing here answers a command while it runs: each helper queues clicks, typed text and yes or
// no answers beforehand, and the dialog under test then takes them in the order queued. A helper
// therefore has to queue its answers in exactly the order the command asks for them.
class MultiLineFile : public LineInput {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines below need the drawing window and the test
    // directory.
    LineInput::SetUp();
    // The pen list of each line's attributes is a panel on the drawing window.
    panels_.emplace(pl::Window{yv::drawingWindowWord()});
    file_ = (dir_ / "MULTILIN.MLN").string();
    useFile(file_);
  }
  void TearDown() override {
    // Checked before the panel script is destroyed, so an escape the command did not use up fails
    // the test instead of vanishing.
    EXPECT_EQ(yv::test::Panel_Cell_Clicks::left(), 0) << "a panel click was left";
    panels_.reset();
    LineInput::TearDown();
  }
  static void useFile(const std::string& path) {
    // The name is a blank-padded field of 256 characters. The path must not be longer than that,
    // since the number of blanks is an unsigned difference.
    Multi_Line_Definition.fileName = path + std::string(256 - path.size(), ' ');
  }
  static std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // The stream is a temporary, so the text is flushed and the file closed by the end of the
  // statement, before a test reads it. An earlier file of the same name is replaced.
  void writeFile(const std::string& text) const { std::ofstream(file_) << text; }
  // A whole file of n lines, gap k being k - 1, the mask and attributes
  // given.
  static std::string goodFile(int n, int mask = 0) {
    std::ostringstream s;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%12d ##NUMBER OF LINES\n%12d\n", n, mask);
    s << buf;
    // Groups n + 1 and n + 2 are the two cross lines; they have attributes but no gap record. With
    // n = 3, group 5 writes 50, 51, 52, 53 and a closing 0.
    for (int k = 1; k <= n + 2; ++k) {
      if (k <= n) {
        std::snprintf(buf, sizeof buf, "%25.15f ##LINE%4d GAP\n", k - 1.0, k);
        s << buf;
      }
      for (int w = 0; w < 4; ++w) {
        std::snprintf(buf, sizeof buf, "%12d\n", k * 10 + w);
        s << buf;
      }
      // Twelve columns and the line end make 13 characters, the length the refused-file test cuts
      // off to drop the last record.
      s << "           0\n";
    }
    return s.str();
  }
  // The attributes of a line asked: the user closes the pen list, the width
  // list and the line-type choice without choosing (the current ones draw).
  void chooseNoAttributes() {
    // The pen list is answered through the panel script and the other two through dialog keys, so
    // the panel escapes are only collected here and handed over together by defineLines.
    panelEscapes_.push_back({0});
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  }
  // The user gives n lines the gaps 0 and lastGap (the same for the rest
  // with sameForRest), no attributes of their own, and the cross lines the
  // mask asks for.
  void defineLines(int n, int mask, const char* lastGap = "10", bool sameForRest = true) {
    // Escapes left from an earlier definition in the same test would make the new script too long
    // and fail the check in TearDown.
    panelEscapes_.clear();
    clickInDialog(kDefineButton);
    type(std::to_string(n));
    typeInDialog(kDistanceItem, "0");
    clickInDialog(kDlgOkId);
    typeInDialog(kDistanceItem, lastGap);
    if (sameForRest) clickInDialog(kSameForRestItem);
    clickInDialog(kDlgOkId);
    for (int k = 1; k <= n; ++k) chooseNoAttributes();
    // Bit 1 of the mask is the first cross line and bit 2 the second, each with its own question.
    // Mask 2 queues no, then yes followed by the attribute answers.
    for (int cross : {1, 2}) {
      if ((mask & cross) == 0) {
        no();
        continue;
      }
      yes();
      chooseNoAttributes();
    }
    // One escape for each line and each cross line wanted: 5 lines with mask 2 give six.
    panels_->script(panelEscapes_);
  }
  // The definition, accepting the offered file name.
  void define(int n, int mask) {
    defineLines(n, mask);
    yes();  // the file name as offered
    yes();  // make it (or replace the one there)
  }
  static void use() {
    clickInDialog(kUseButton);
    yes();  // the file name as offered
  }
  std::string file_;
  std::optional<yv::test::Panel_Cell_Clicks> panels_;
  std::vector<yv::test::Panel_Cell_Clicks::Click> panelEscapes_;
};

TEST_F(MultiLineFile, ADefinitionIsWrittenAndReadBack) {
  // The masks run through all four combinations, and 2 and 20 lines are the ends of the accepted
  // range: files of 1 and 21 lines are refused further down.
  struct Case {
    int n, mask;
  } cases[] = {{2, 0}, {3, 1}, {5, 2}, {20, 3}};
  for (const Case& c : cases) {
    // The fresh record also loses the file name, so it has to be set again.
    Multi_Line_Definition = Multi_Line_Definition_Record{};
    useFile(file_);
    // A pen of 7 keeps the current pen distinct from the -1 expected below for a line whose pen
    // was not chosen.
    Pen_State.currentPen = Pen_State.chosenPen = 7;
    define(c.n, c.mask);
    clickInDialog(kDlgCancelId);  // the dialog again: leave
    int status = 0;
    Multi_Line_Dialog(status);
    EXPECT_EQ(status, 1) << c.n;
    EXPECT_FALSE(yv::unitOpen(mf::kUnit)) << "the file is closed once written";
    const std::vector<std::string> lines = fileLines(file_);
    // Two heading records, one gap for each line, and five records for each line and cross line: 3
    // lines give 2 + 3 + 25 = 30.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 + c.n + 5 * (c.n + 2))) << c.n;
    char first[40];
    std::snprintf(first, sizeof first, "%12d ##NUMBER OF LINES", c.n);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "           " + std::to_string(c.mask));
    EXPECT_EQ(lines[8], "       10.000000000000000 ##LINE   2 GAP")
        << "after line 1's five records";

    // Another definition in memory; reading gives the written one back.
    Multi_Line_Definition_Record written = Multi_Line_Definition;
    // Four lines is a count none of the cases uses, so each read changes the count and must drop
    // the band end set to 12 below.
    Multi_Line_Definition.lineCount = 4;
    for (double& g : Multi_Line_Definition.gaps) g = 99;
    Multi_Line_Definition.capMask = 0;
    Multi_Line_Definition.lastEnd = 12;
    use();
    Multi_Line_Dialog(status);
    EXPECT_EQ(status, 0) << c.n;
    EXPECT_FALSE(yv::unitOpen(mf::kUnit));
    const Multi_Line_Definition_Record& d = Multi_Line_Definition;
    EXPECT_EQ(d.on, 1);
    EXPECT_EQ(d.lineCount, c.n);
    EXPECT_EQ(d.capMask, c.mask);
    for (int k = 1; k <= c.n; ++k) EXPECT_EQ(d.gaps[k], k == 1 ? 0 : 10) << c.n << " " << k;
    for (int k = 1; k <= c.n + 2; ++k) {
      const bool asked = k <= c.n || (c.mask & (k - c.n)) != 0;
      // No pen chosen from the pen list: -1, the current pen draws.
      EXPECT_EQ(d.attributes[k][ml::kPen], asked ? -1 : 0) << c.n << " " << k;
      for (int w = 0; w < ml::kAttributeWords; ++w)
        EXPECT_EQ(d.attributes[k][w], written.attributes[k][w]);
    }
    EXPECT_EQ(d.lastEnd, ml::kNone) << "another number of lines starts a new band";
    EXPECT_EQ(d.chainStart, ml::kNone);
  }
}

TEST_F(MultiLineFile, AGapTooLargeForItsRecordIsNotWritten) {
  // Written with 15 decimals, 2e9 takes 26 characters and the gap field has 25. No answer to the
  // file name question is queued.
  defineLines(2, 0, "2e9", false);
  clickInDialog(kDlgCancelId);  // the dialog again: leave
  int status = 0;
  Multi_Line_Dialog(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(timesShown(2013), 1);
  EXPECT_FALSE(fs::exists(file_)) << "no file that could not be read back";
  EXPECT_EQ(Multi_Line_Definition.gaps[2], 2e9) << "the definition is kept in memory";
}

TEST_F(MultiLineFile, TheCommentsAreNotRead) {
  std::string text = goodFile(2);
  // The replacement has the same length, so the number columns stay where they were.
  for (std::size_t at = text.find("##"); at != std::string::npos; at = text.find("##", at + 1))
    text.replace(at, 2, "%%");
  writeFile(text);
  yes();
  int status = -1;
  Read_Multi_Line_File(status);
  EXPECT_EQ(status, 0);
  // The last cross line of a two-line file is group 4, so its last attribute is 4 * 10 + 3;
  // getting it shows that the reading stayed in step to the end.
  EXPECT_EQ(Multi_Line_Definition.attributes[4][3], 43);
}

TEST_F(MultiLineFile, TheSameNumberOfLinesContinuesTheBandAndTheJoinBoxIsKept) {
  writeFile(goodFile(2));
  // The file's count of 2 has to equal the count already in memory, otherwise the read would reset
  // this value as in the round trip above.
  Multi_Line_Definition.lastEnd = 12;
  clickInDialog(kJoinBox);  // off, and the dialog again
  use();
  int status = -1;
  Multi_Line_Dialog(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Multi_Line_Definition.lastEnd, 12);
  EXPECT_EQ(Multi_Line_Definition.join, 0);
}

TEST_F(MultiLineFile, ACancelledCountEndsAndKeepsTheDefinition) {
  clickInDialog(kDefineButton);
  cancelPrompt();
  // The answers are only queued so far, so this still precedes the dialog.
  Multi_Line_Definition.lineCount = 3;
  int status = -1;
  Multi_Line_Dialog(status);
  EXPECT_GT(status, 0);
  EXPECT_EQ(Multi_Line_Definition.lineCount, 3);
  EXPECT_EQ(Multi_Line_Definition.on, 0);
}

TEST_F(MultiLineFile, AFileThatDoesNotReadIsRefusedAndChangesNothing) {
  const std::string good = goodFile(3);
  const std::size_t gapRecord = good.find('\n', good.find('\n') + 1) + 1;
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"count only", "           3 ##NUMBER OF LINES\n"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"last record missing", good.substr(0, good.size() - 13)},
      {"one line", goodFile(1)},
      {"twenty-one lines", goodFile(21)},
      {"huge count", "   999999999 ##NUMBER OF LINES\n           0\n"},
      {"count beyond an integer", "999999999999 ##NUMBER OF LINES\n"},
      {"negative count", "          -3 ##NUMBER OF LINES\n"},
      {"count not a number", "         two ##NUMBER OF LINES\n"},
      {"gap not a number", good.substr(0, gapRecord) +
                               "               ten.000000 ##LINE   1 GAP\n" +
                               good.substr(good.find('\n', gapRecord) + 1)},
      {"attribute not a number", good.substr(0, good.rfind("          50")) + "        5x0\n" +
                                     good.substr(good.rfind("          50") + 13)},
      {"gap in hexadecimal", good.substr(0, gapRecord) +
                                 "                   0x1p3 ##LINE   1 GAP\n" +
                                 good.substr(good.find('\n', gapRecord) + 1)},
      {"gap infinite", good.substr(0, gapRecord) + "                     inf ##LINE   1 GAP\n" +
                           good.substr(good.find('\n', gapRecord) + 1)},
      {"blank record", good.substr(0, gapRecord) + "\n" + good.substr(gapRecord)},
      {"binary", std::string("\x00\xff\x01\x02\n\n\x7f", 7)},
  };
  for (const Case& c : cases) {
    Multi_Line_Definition = Multi_Line_Definition_Record{};
    useFile(file_);
    Multi_Line_Definition.lineCount = 4;
    Multi_Line_Definition.gaps[2] = 2.5;
    Multi_Line_Definition.attributes[1][0] = 9;
    Multi_Line_Definition.on = 1;
    writeFile(c.text);
    // The message count below must cover this case alone.
    yv::clearTextWindowLines();
    yes();
    int status = 0;
    Read_Multi_Line_File(status);
    EXPECT_EQ(status, mf::kNotRead) << c.name;
    EXPECT_EQ(timesShown(2012), 1) << c.name;
    EXPECT_EQ(Multi_Line_Definition.lineCount, 4) << c.name;
    EXPECT_EQ(Multi_Line_Definition.gaps[2], 2.5) << c.name;
    EXPECT_EQ(Multi_Line_Definition.capMask, 0) << c.name;
    EXPECT_EQ(Multi_Line_Definition.attributes[1][0], 9) << c.name;
    EXPECT_EQ(Multi_Line_Definition.on, 1) << c.name;
  }
}

TEST_F(MultiLineFile, AFileThatDoesNotReadShowsTheDialogAgain) {
  writeFile(goodFile(25));
  // The refused read brings the dialog back, and the cancel queued next is what ends it with
  // status 1.
  use();
  clickInDialog(kDlgCancelId);
  int status = -1;
  Multi_Line_Dialog(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Multi_Line_Definition.on, 0);
  EXPECT_EQ(Multi_Line_Definition.lineCount, ml::kMinLines);
}

TEST_F(MultiLineFile, AMissingFileIsNotRead) {
  useFile((dir_ / "NONE.MLN").string());
  yes();
  int status = 0;
  Read_Multi_Line_File(status);
  EXPECT_NE(status, 0);
}

TEST_F(MultiLineFile, ASegmentOutsideTheDrawingPlaneIsRefused) {
  Multi_Line_Definition.on = 1;
  Multi_Line_Definition.gaps[2] = 10;
  Multi_Line_Definition.newChain = 1;
  // The second point is 5 above the first, so the segment leaves the plane. Add_Line is called
  // directly with the multi-line on, and not even a single plain line may result.
  const int points[2] = {yv::test::makePoint(0, 0, 0), yv::test::makePoint(50, 0, 5)};
  int line = 0, status = 0;
  Add_Line(points, line, status);
  EXPECT_EQ(linesInUse(), 0);
  EXPECT_GE(timesShown(507), 1);
}

}  // namespace
