// The writers of a symbol definition: coordinates coded from the origin and
// scales, attribute-change lines, and the compound-symbol records with the
// kept stroke records, each read back from the file written.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/style_words.h"
#include "database/unit_files.h"
#include "gui/dialog_script.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame.h"
#include "symbols/definition_point_codes.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/stroke_records.h"
#include "symbols/symbol_capture.h"
#include "symbols/tests/work_folder.h"

namespace {

class DefinitionExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    folder_.open("yvdefexp");
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Definition_Export = Definition_Export_Record{};
    yv::writtenStrokeRecords().clear();
  }
  void TearDown() override {
    Close_Unit(4);
    Close_Unit(yv::kCompoundUnit);
    folder_.close();
    Definition_Export = Definition_Export_Record{};
    yv::writtenStrokeRecords().clear();
    yv::test::stopDialogToolkit();
  }
  // Opens the definition text on unit 4; `lines` closes it and gives its lines.
  void openText() {
    int error = 0;
    Open_Unit(4, folder_.path("SYMDEF.TXT"), error);
    ASSERT_EQ(error, 0);
  }
  std::vector<std::string> lines() {
    Close_Unit(4);
    std::ifstream in(folder_.path("SYMDEF.TXT"));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  static bool shown(const std::string& part) {
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(part) != std::string::npos) return true;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static int style(int pen, int code) {
    int word = 0;
    Make_Style_Word(word, pen, code);
    return word;
  }
  yv::test::Work_Folder folder_;
};

TEST_F(DefinitionExport, PointsAreCodedFromTheOriginAndScales) {
  Definition_Export.originX = 10.0;
  Definition_Export.originY = 20.0;
  Definition_Export.scaleX = 0.01;
  Definition_Export.scaleY = 0.02;
  struct Case {
    double x, y;
    int codeX, codeY;
  } const cases[] = {
      {10.0, 20.0, 100, 100},      // the origin is one cell in
      {11.0, 21.0, 200, 150},      // a hundred x steps, fifty y steps
      {9.0, 19.0, 0, 50},          // left of and below the origin
      {10.004, 20.011, 100, 101},  // rounded to the nearest code
  };
  for (const Case& c : cases) {
    int lastX = 0, lastY = 0;
    Convr8(1, 0, c.x, c.y, lastX, lastY);
    EXPECT_EQ(lastX, c.codeX) << c.x;
    EXPECT_EQ(lastY, c.codeY) << c.y;
  }
}

TEST_F(DefinitionExport, PointLinesCarryTheirLetterAndCodesBeyondTheGridAreReported) {
  openText();
  Definition_Export.scaleX = Definition_Export.scaleY = 0.01;
  int lastX = 0, lastY = 0;
  Convr8(1, 5, 0.0, 0.0, lastX, lastY);
  Convr8(1, 4, 0.5, 1.0, lastX, lastY);
  Convr8(1, 2, 1.0, 0.0, lastX, lastY);
  EXPECT_FALSE(shown("Coordinate code out of range"));
  Convr8(1, 4, 62.0, 0.0, lastX, lastY);  // 62 cells to the right
  EXPECT_EQ(lastX, 6300);
  EXPECT_TRUE(shown("Coordinate code out of range"));
  EXPECT_EQ(lines(), (std::vector<std::string>{"M   100   100", "D   150   200", "    200   100",
                                               "D  6300   100"}));
}

TEST_F(DefinitionExport, AttributeChangesWriteOnlyWhatDiffersFromTheLastLine) {
  openText();
  Definition_Export.penChanges = true;
  CKWRLS(1, -999, 0, 0);
  CKWRLS(1, style(2, 1), 0, 0);  // pen, style and the fill's end
  CKWRLS(1, style(2, 1), 0, 0);  // nothing new
  CKWRLS(1, style(3, 1), 0, 4);  // another pen and a fill colour
  CKWRLS(1, style(3, 8), 0, 0);  // style code 8 writes nothing
  CKWRLS(1, style(3, 2), 0, 4);  // another line style
  CKWRLS(1, style(3, 2), 1, 4);  // initialised: everything again
  EXPECT_EQ(lines(), (std::vector<std::string>{"L     2     0", "T     1     0", "S     0     0",
                                               "L     3     0", "-     4     0", "T     2     0",
                                               "L     3     0", "T     2     0", "-     4     0"}));
}

TEST_F(DefinitionExport, WithoutPenChangesNoPenLinesAreWritten) {
  openText();
  CKWRLS(1, style(5, 3), 0, 0);
  CKWRLS(1, style(6, 3), 0, 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"T     3     0", "S     0     0"}));
}

// Compound-symbol records written on unit 12 and read back one by one.
class CompoundRecords : public DefinitionExport {
 protected:
  void openCompound() {
    int error = 1;
    Open_Unit_Checked(yv::kCompoundUnit, folder_.path("SUPERSYM.SUP"), "UNFORMATTED", "REPLACE", "",
                      "", error);
    ASSERT_EQ(error, 0);
  }
  std::vector<std::vector<int>> records() {
    Close_Unit(yv::kCompoundUnit);
    int error = 1;
    Open_Unit_Checked(yv::kCompoundUnit, folder_.path("SUPERSYM.SUP"), "UNFORMATTED", "OLD", "", "",
                      error);
    EXPECT_EQ(error, 0);
    std::vector<std::vector<int>> out;
    for (;;) {
      std::vector<int> words(64, 0);
      int bytes = 0, status = 0;
      Unit_Read_Record(yv::kCompoundUnit, words.data(), 256, bytes, status);
      if (status != 0) break;
      words.resize(static_cast<std::size_t>(bytes / 4));
      out.push_back(words);
    }
    Close_Unit(yv::kCompoundUnit);
    return out;
  }
  static double real(const std::vector<int>& r, std::size_t at) {
    double v = 0.0;
    std::memcpy(&v, &r[at], sizeof v);
    return v;
  }
};

TEST_F(CompoundRecords, RecordsTextsPointsAndChangesKeepTheirLayout) {
  openCompound();
  const int header[3] = {99, 7, 1};
  Write_Compound_Record(3, header);
  Write_Compound_Text(6, "ABCDEF");
  Definition_Export.originX = 1.0;
  Definition_Export.originY = 2.0;
  int lastX = 0, lastY = 0;
  Convr8(2, 4, 3.5, 1.0, lastX, lastY);
  CKWRLS(2, -999, 0, 0);
  CKWRLS(2, style(4, 2), 0, 3);
  const auto r = records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], (std::vector<int>{99, 7, 1}));
  auto pack = [](const char* s) {
    int v = 0;
    std::memcpy(&v, s, 4);
    return v;
  };
  EXPECT_EQ(r[1], (std::vector<int>{pack("ABCD"), pack("EF  ")}));
  ASSERT_EQ(r[2].size(), 6u);
  EXPECT_EQ(r[2][0], 4);
  EXPECT_DOUBLE_EQ(real(r[2], 2), 2.5);
  EXPECT_DOUBLE_EQ(real(r[2], 4), -1.0);
  EXPECT_EQ(r[3], (std::vector<int>{8, 2}));
  EXPECT_EQ(r[4], (std::vector<int>{7, 3}));
}

TEST_F(CompoundRecords, KeptStrokeRecordsReachTheFileInTheirOrder) {
  const int first[6] = {5, 0, 1, 2, 3, 4}, second[6] = {4, 0, 5, 6, 7, 8}, odd[3] = {1, 2, 3};
  Write_Stroke_Record(6, first);
  Write_Stroke_Record(3, odd);  // not a stroke record: refused
  Write_Stroke_Record(6, second);
  ASSERT_EQ(yv::writtenStrokeRecords().size(), 2u);
  openCompound();
  yv::flushStrokeRecords();
  EXPECT_TRUE(yv::writtenStrokeRecords().empty());
  const auto r = records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], (std::vector<int>(first, first + 6)));
  EXPECT_EQ(r[1], (std::vector<int>(second, second + 6)));
}

TEST_F(CompoundRecords, AFailedWriteIsReportedOnceWithTheRoutine) {
  // Unit 12 is not open: the write fails.
  const int words[2] = {8, 1};
  Write_Compound_Record(2, words);
  Write_Compound_Record(2, words);
  EXPECT_TRUE(Definition_Export.writeFailed);
  EXPECT_TRUE(shown("(In YVUnpk)"));
}

}  // namespace

namespace {

TEST_F(DefinitionExport, TheScalesFitTheBoxIntoTheGrid) {
  struct Case {
    const char* what;
    Definition_Box box;
    double scaleX, scaleY;
    bool narrowed;
  } const cases[] = {
      {"rows fill the height", {0, 0, 10, 40, 41, 61, false, 0}, 0.01, 0.01, false},
      {"no width", {0, 0, 0.0005, 40, 41, 61, false, 0}, 0.01, 0.01, false},
      {"too wide: narrowed", {0, 0, 122, 40, 41, 61, false, 0}, 0.02, 0.01, true},
      {"width fixed by cells", {0, 0, 20, 40, 41, 61, true, 11}, 0.02, 0.01, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Set_Definition_Scales(c.box);
    EXPECT_DOUBLE_EQ(Definition_Export.scaleX, c.scaleX);
    EXPECT_DOUBLE_EQ(Definition_Export.scaleY, c.scaleY);
    EXPECT_EQ(shown("Width limited"), c.narrowed);
  }
}

TEST_F(DefinitionExport, TheFrameWritesOriginConnectionWidthAndSize) {
  const Definition_Box box{0, 0, 20, 40, 41, 61, true, 11};
  Set_Definition_Scales(box);
  struct Case {
    const char* what;
    bool picked;
    double cx, cy;
    const char* connectionLine;  // nullptr: none written
    const char* message;
  } const cases[] = {
      {"no connection point", false, 0, 0, nullptr, nullptr},
      {"in the origin's row", true, 10, 0, "Y   600   100", nullptr},
      {"left of the origin", true, -2, 0, nullptr, "left of or below the origin"},
      {"off its column and row", true, 4, 4, nullptr, "share the origin's column or row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    openText();
    Write_Definition_Frame(box, 0, 0, c.picked, c.cx, c.cy, 20, 0);
    std::vector<std::string> expected = {"X   100   100"};
    if (c.connectionLine) expected.push_back(c.connectionLine);
    expected.push_back("W  1100   100");
    expected.push_back("H        8000");  // 40 high, x scale twice the y scale
    EXPECT_EQ(lines(), expected);
    if (c.message) { EXPECT_TRUE(shown(c.message)); }
  }
}

// A frame read back gives the origin, connection point, width and size.
TEST_F(DefinitionExport, AWrittenFrameReadsBack) {
  const Definition_Box box{0, 0, 10, 40, 41, 61, false, 0};
  Set_Definition_Scales(box);
  openText();
  int x = 0, y = 0;
  CKWRLS(1, -999, 0, 0);
  CKWRLS(1, style(1, 2), 0, 0);
  Convr8(1, 5, 0, 0, x, y);
  Convr8(1, 4, 10, 40, x, y);
  Write_Definition_Frame(box, 0, 0, true, 0, 20, 10, 0);
  lines();
  Symbol_File_Image = Symbol_File_Image_Record{};
  int failed = 1, ox = 0, oy = 0, cx = 0, cy = 0, width = 0;
  Read_Symbol_Definition_Text(failed, ox, oy, cx, cy, width, 1, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Symbol_Definition_Buffer.words,
            (std::vector<int>{yv::packHalves(6400, 6202), yv::packHalves(6400, 0),
                              yv::packHalves(6500, 100), yv::packHalves(1100, 4100)}));
  EXPECT_EQ(ox, 100);
  EXPECT_EQ(oy, 100);
  EXPECT_EQ(cx, 100);
  EXPECT_EQ(cy, 2100);
  EXPECT_EQ(width, 1100);
  EXPECT_DOUBLE_EQ(Symbol_Definition_Buffer.sizeDefault, 40.0);
}

}  // namespace
