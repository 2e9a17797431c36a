// The text model y3dfile.y3d: its colour table, the facet stream
// transcribed record by record into the fixed edit descriptors, lines
// ending in carriage return and line feed; and the record stream read back
// from damaged scratch files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/engine_trace.h"
#include "base/settings.h"
#include "graphics/pen_state.h"
#include "solids/facet_switches.h"
#include "solids/tests/model_files_fixture.h"

namespace {

using namespace yv::test::model_files;

// The model's lines end in both characters, whatever platform the test runs on.
std::string line(const std::string& text) { return text + "\r\n"; }
// Right-aligns as an integer edit field does. A text wider than the field comes back whole, since
// the subtraction is made only when it cannot wrap below zero.
std::string right(const std::string& s, std::size_t width) {
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}
// Two blanks lead the line, then each number fills its own column: -999 in width 15 is preceded by
// 2 + 11 blanks.
std::string ints(std::initializer_list<int> v, std::size_t width) {
  std::string out = "  ";
  for (int i : v) out += right(std::to_string(i), width);
  return line(out);
}
// g20.9 fields written out by hand (fixed form: 16 columns and 4 blanks;
// the runtime writes no zero before the decimal point).
const std::string kZero = "       .00000000    ";
// Each field is 20 columns wide with nine significant digits, so the point moves with the size of
// the number: 1.00000000 but 1234.56780. A value as small as 0.0000123456789 takes the exponent
// form, whose E-04 fills the four columns that are otherwise blank.
const std::string kOne = "      1.00000000    ";
const std::string kHalf = "      .500000000    ";
const std::string kBig = "      1234.56780    ";
const std::string kTiny = "      .123456789E-04";

// Facets reach the text file in two steps: the writers put groups on the scratch stream, and
// finish() then transcribes them. Whatever a test writes must therefore come between startText()
// and finish().
class TextModel : public ModelFiles {
 protected:
  void startText() {
    Model_File_Mode = yv::kTextModelFile;
    Write_Colour_Table_Text();
    ASSERT_EQ(Model_Writer_State.failed, 0);
    // The colour table is already in the text file at this point; the groups written from here on
    // go to unit 10, the scratch stream.
    openScratch();
  }
  // The transcription of the pass: every group of the scratch stream.
  std::string finish() {
    // After the writes the stream stands at its end, so it has to go back before anything can be
    // read.
    Rewind_Unit(yv::model::kRecordUnit);
    // The loop has no body because the read does the work: given a text unit, it also writes each
    // group there. scratchGroups() passes 0 and only reads.
    for (Model_Group g; Read_Model_Group(yv::model::kRecordUnit, g, yv::model::kTextUnit);) {}
    // The texture table comes after the last group, so it is written while the text unit is still
    // open.
    Write_Texture_Table_Text();
    Close_Unit(yv::model::kTextUnit);
    Close_Unit(yv::model::kRecordUnit);
    return bytesOf("y3dfile.y3d");
  }
  // The count stands in a column of 15 and the components of each row in columns of 10. All pens
  // are 0 in these tests, so every row is black.
  static std::string colourTable() {
    std::string out = line("[COLOUR TABLE]") + ints({128}, 15);
    for (int i = 0; i < 128; ++i) out += ints({0, 0, 0}, 10);
    return out;
  }
};

// With no group and no texture listed, nothing follows the colour table, not even a heading for
// the textures.
TEST_F(TextModel, ColourTableAlone) {
  startText();
  EXPECT_EQ(finish(), colourTable());
}

TEST_F(TextModel, EdgeFaceAndMarksAsTheirLines) {
  startText();
  const double s[3] = {1, 1, 1}, t[3] = {0.5, 0, 1234.5678}, r[3] = {0, 0, 0};
  Write_Model_Group_Mark(1, s, t, r);
  Pen_State.currentPen = 2;
  // The third coordinate checks the exponent form inside a real line. Pen 2 gives colour 67, that
  // is 2 + 1 + 64.
  Write_Edge_Facet(0, 0, 0, 1, 0.5, 1.23456789e-5);
  polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  Current.plane.rec.w[yv::plane::kStyle] = 6;
  Facet_Collection.transparency = 12;
  int culled = 0;
  Write_Face_Facet(3, 0, 0, 1, culled);
  Write_Model_Group_Mark(2, nullptr, nullptr, nullptr);
  // Records of one or two words use columns of 15 and the six counts use columns of 8. Each triple
  // or vertex is one line with a leading blank.
  const std::string expected =
      colourTable() + ints({-999}, 15) + ints({0, 1}, 15) + line(" " + kOne + kOne + kOne) +
      line(" " + kHalf + kZero + kBig) + line(" " + kZero + kZero + kZero) + ints({67}, 15) +
      ints({0, 0}, 15) + ints({1, 2, 2, 0, 0, 0}, 8) + line(" " + kZero + kZero + kZero) +
      line(" " + kOne + kHalf + kTiny) + ints({7}, 15) + ints({12, 0}, 15) +
      ints({1, 3, 0, 0, 0, 0}, 8) + line(" " + kZero + kZero + kOne) +
      line(" " + kZero + kZero + kZero) + line(" " + kOne + kZero + kZero) +
      line(" " + kZero + kOne + kZero) + ints({-999}, 15) + ints({0, 2}, 15);
  EXPECT_EQ(finish(), expected);
}

// The text model has its own writer: trace lines written while it is
// written go to the trace file only.
TEST_F(TextModel, TraceLinesStayOutOfTheTextModel) {
  const std::string ini = file("YORVANE.INI");
  setMainIniFile(ini.c_str());
  iniWriteString("Miscellaneous", "ftrace", "1", ini.c_str());
  // The trace switch is read from the ini file at this call, so the file has to be named and
  // written first.
  Start_Traces();
  ASSERT_GT(Trace_Switches.ftraceLevel, 0);
  startText();
  Pen_State.currentPen = 0;
  Trace_Text("TRACE LINE ONE", 14);
  Write_Edge_Facet(0, 0, 0, 1, 1, 1);
  Trace_Text_Text("TRACE", 5, "LINE TWO", 8);
  const std::string text = finish();
  // Tracing is closed and switched off again before the checks, so a failed expectation cannot
  // leave it on for later tests.
  Close_Unit(yv::kEngineTraceUnit);
  iniWriteString("Miscellaneous", "ftrace", "0", ini.c_str());
  Start_Traces();
  setMainIniFile("");
  EXPECT_EQ(text.find("TRACE"), std::string::npos);
  // The exact comparison also catches blank or broken lines that a search for the trace words
  // would miss. Pen 0 gives colour 65.
  EXPECT_EQ(text, colourTable() + ints({65}, 15) + ints({0, 0}, 15) + ints({1, 2, 2, 0, 0, 0}, 8) +
                      line(" " + kZero + kZero + kZero) + line(" " + kOne + kOne + kOne));
  const std::string trace = bytesOf("ftrace.txt");
  EXPECT_NE(trace.find("TRACE LINE ONE"), std::string::npos);
  EXPECT_NE(trace.find("LINE TWO"), std::string::npos);
}

TEST_F(TextModel, TexturedVerticesKeepFullPrecision) {
  startText();
  // A textured face as the writers put it on the scratch stream.
  const auto put = [](std::initializer_list<int> v) {
    int status = 0;
    Unit_Write_Record(yv::model::kRecordUnit, v.begin(), static_cast<int>(v.size()) * 4, status);
  };
  const auto putD = [](std::initializer_list<double> v) {
    int status = 0;
    Unit_Write_Record(yv::model::kRecordUnit, v.begin(), static_cast<int>(v.size()) * 8, status);
  };
  // Colour -1 marks a textured face. The next -1 is its colour mix, and the three components
  // follow in a record of their own.
  put({-1});
  put({-1});
  put({10, 20, 30});
  put({0, 0});
  put({1, 3, 0, 0, 0, 0});
  putD({0, 0, 1});
  // A textured vertex is one record of five doubles, x, y, z, u and v, and becomes one line of
  // five fields.
  for (int i = 0; i < 3; ++i) putD({1234.5678, 0.5, 0, 1, 1.23456789e-5});
  const std::string vertex = line(" " + kBig + kHalf + kZero + kOne + kTiny);
  EXPECT_EQ(finish(), colourTable() + ints({-1}, 15) + ints({-1}, 15) + ints({10, 20, 30}, 10) +
                          ints({0, 0}, 15) + ints({1, 3, 0, 0, 0, 0}, 8) +
                          line(" " + kZero + kZero + kOne) + vertex + vertex + vertex);
}

TEST_F(TextModel, ADamagedStreamEndsTheTranscriptionWithWhatWasRead) {
  struct Case {
    const char* name;
    std::string stream;
    int groups;
  };
  // A whole edge group of 124 bytes, from which the damaged streams below are made. Without its
  // last 3 bytes the closing length of the last record is incomplete, and the group does not
  // count.
  const std::string edge =
      I({65}) + I({0, 0}) + I({1, 2, 2, 0, 0, 0}) + D({0, 0, 0}) + D({1, 1, 1});
  // A group counts only when all of it could be read, and the groups before the damage are kept.
  // The huge length is 2147483647 with four bytes behind it. The foreign mark is not a beginning,
  // so it needs no triples, and the edge after it is still read: 2 groups.
  const Case cases[] = {
      {"empty", "", 0},
      {"edge cut short", edge.substr(0, edge.size() - 3), 0},
      {"edge then a stray byte", edge + "x", 1},
      {"record of the wrong length", I({65}) + I({0, 0, 0}), 0},
      {"no loops", I({1}) + I({0, 0}) + I({0, 3, 0, 0, 0, 0}), 0},
      {"a million vertices announced",
       I({1}) + I({0, 0}) + I({1, 1000000, 0, 0, 0, 0}) + D({0, 0, 1}) + D({0, 0, 0}), 0},
      {"a huge frame length", std::string("\xff\xff\xff\x7f", 4) + "abcd", 0},
      {"mark without its triples", I({-999}) + I({0, 1}) + D({1, 1, 1}), 0},
      {"foreign mark", I({-999}) + I({3, 7}) + edge, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unit of the previous round still holds the scratch file, so it is closed before the file
    // is written anew.
    yv::closeEveryUnit();
    std::ofstream(file("SCRATCH.TMP"), std::ios::binary | std::ios::trunc) << c.stream;
    int error = 0;
    // Opened as OLD, because openScratch() opens with REPLACE and would discard the prepared
    // bytes.
    Open_Unit_Checked(yv::model::kRecordUnit, file("SCRATCH.TMP"), "UNFORMATTED", "OLD", " ", " ",
                      error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(static_cast<int>(scratchGroups().size()), c.groups);
  }
}

}  // namespace
