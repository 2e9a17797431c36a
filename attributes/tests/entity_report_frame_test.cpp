// The lines every entity report shares, written into the collecting
// message window as the reports write them: layer (with the lock), pen and
// width, line type, terminators, vector, dimension kinds and reference
// texts, and the labels cut at their widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/entity_report_frame.h"
#include "attributes/report_lines.h"
#include "console/conversions.h"
#include "console/messages.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "database/tests/pick_fixture.h"
#include "graphics/line_type_table.h"
#include "graphics/terminators.h"

namespace {

using namespace yv::test;

class ReportFrame : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    Message_Window(2);
  }
  void TearDown() override {
    Close_Message_Window();
    Set_Pick_Prompt(0);
    PickTest::TearDown();
  }
  // The lines collected since the window was opened, and the window opened
  // again for the next case.
  static std::vector<std::string> taken() {
    std::vector<std::string> lines;
    for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
    Close_Message_Window();
    Message_Window(2);
    return lines;
  }
  static int layerNamed(const char* name, int background) {
    int n = 0;
    std::string field = yv::fixedField(name, 32);
    Define_Layer(n, field, -1, -1, -1, 1, background);
    return n;
  }
  static std::string msg(int n) { return yv::messageUsed(n); }
};

int styleWord(int pen, int widthCode) {
  int word = 0;
  Make_Style_Word(word, pen, widthCode);
  return word;
}

TEST_F(ReportFrame, ThePenWidthComesFromTheTableAndCodeEightHasNone) {
  struct Case {
    int code;
    // As the formatted write gives it (no leading zero); empty: the one-line
    // form without a width.
    const char* width;
  } cases[] = {{0, " .25"},  {1, " .35"},  {7, "3.00"},  {8, ""},     {9, "4.00"},
               {10, " .13"}, {12, " .00"}, {13, " .05"}, {15, " .15"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Pen_And_Type_Lines(styleWord(5, c.code), 0);
    const std::vector<std::string> lines = taken();
    if (*c.width == '\0') {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], " " + msg(1686) + " =  5; " + msg(2795));
      continue;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " " + msg(1686) + " =  5; " + msg(1688) + " =   " + c.width);
    EXPECT_EQ(lines[1], " " + msg(2794) + " = " + msg(2840) + "; (" + msg(2792) + " =    1)");
  }
}

TEST_F(ReportFrame, LineTypesUpToEighteenAreNamedByTheCatalogueThenByTheStore) {
  int status = 0;
  Init_Line_Type_Table(status);
  ASSERT_EQ(status, 0);
  Line_Type_Table.currentName.set("GAS_MAIN");
  int stored = -1;
  Allocate_Line_Type(stored, yv::line_type::kStoreCurrent);
  ASSERT_EQ(stored, 18);
  Select_Line_Type(3);  // the type current before the report
  struct Case {
    int field;
    std::string name;
    const char* number;
  } cases[] = {{0, msg(2840), "   1"},
               {16, msg(2856), "  17"},
               {17, msg(2857), "  18"},
               {18, "GAS_MAIN", "  19"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Pen_And_Type_Lines(styleWord(1, 0), c.field);
    const std::vector<std::string> lines = taken();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              " " + msg(2794) + " = " + c.name + "; (" + msg(2792) + " = " + c.number + ")");
  }
  EXPECT_EQ(Line_Type_Table.cached, 3);
  EXPECT_EQ(yv::trimmedRight(Line_Type_Table.currentName.view()), "DASH_YV");
}

TEST_F(ReportFrame, TerminatorsNameEachEndWithItsSize) {
  auto size = [](int code) {
    double s = 0, scale = 0;
    Marker_Size_From_Code(code, 0, s, scale);
    char text[16];
    std::snprintf(text, sizeof text, "%6.1f", s);
    return std::string(text);
  };
  struct Case {
    int half;
    std::vector<std::string> lines;
  } cases[] = {
      {0x0000, {}},
      {0xFFFF, {}},
      {0x0513,
       {" Start Terminator = Arrow; Size = " + size(2),
        " End Terminator = Circle; Size = " + size(1)}},
      {0x2F00, {" End Terminator = Arr60Th; Size = " + size(3)}},
      {0x0004, {" Start Terminator = Bk-Slash; Size = " + size(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.half);
    Terminator_Lines(static_cast<int>(static_cast<unsigned>(c.half) << 16) | 7);
    EXPECT_EQ(taken(), c.lines);
  }
}

TEST_F(ReportFrame, TheLayerLineNamesTheLayerAndALockedOneSaysSo) {
  const int pipes = layerNamed("PIPES", 0), held = layerNamed("HELD", 1);
  struct Case {
    int layer;
    std::vector<std::string> lines;
  } cases[] = {
      {pipes,
       {" " + msg(2791) + " = PIPES; (" + msg(2792) + " =    " + std::to_string(pipes) + ")"}},
      {held,
       {" " + msg(2791) + " = HELD(Locked); (" + msg(2792) + " =    " + std::to_string(held) +
        ")"}},
      {0, {" " + msg(2791) + " = BASIC; (" + msg(2792) + " =    1)"}},
      {-1, {}},
      {Layer_Table.count + 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    Layer_Line(c.layer);
    EXPECT_EQ(taken(), c.lines);
  }
}

// The enquiry flag lets entities of locked layers be picked; the report
// still knows the layer is locked.
TEST_F(ReportFrame, ALockedLayerIsLockedWhateverTheEnquiryFlag) {
  const int open = layerNamed("OPEN", 0), held = layerNamed("HELD", 1);
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    Set_Pick_Prompt(flag);
    EXPECT_EQ(Layer_Is_Locked(open), 0);
    EXPECT_EQ(Layer_Is_Locked(held), 1);
    EXPECT_EQ(Layer_Table.pickLayerMode, flag);
    EXPECT_EQ(Layer_Table.pass, 0);
  }
  Set_Pick_Prompt(1);
  EXPECT_EQ(Layer_State(held) & 1, 1);  // the picker still takes the layer
}

TEST_F(ReportFrame, TheVectorLineHasThreeColumns) {
  Vector_Line(1.5, -2.25, 1000.0);
  EXPECT_EQ(taken(),
            std::vector<std::string>{" " + msg(2789) + "       1.5000      -2.2500    1000.0000"});
}

TEST_F(ReportFrame, DimensionKindsAreNamedByCode) {
  const std::pair<int, int> cases[] = {{19, 3400}, {1, 3388},  {10, 3397}, {0, 3391},
                                       {11, 3391}, {-4, 3391}, {20, 3391}};
  for (const auto& [code, message] : cases) {
    SCOPED_TRACE(code);
    std::string field;
    int length = 0;
    Dimension_Kind_Name(code, field, length);
    EXPECT_EQ(field.size(), 80u);
    EXPECT_EQ(field.substr(0, static_cast<std::size_t>(length)), msg(message));
  }
}

TEST_F(ReportFrame, DimensionReferenceWordsGiveTheirTexts) {
  auto angle = [](double x) {
    std::string t;
    int n = 0;
    Real_To_Text(x, t, n);
    const std::size_t from = t.find_first_not_of(' ');
    return std::string(yv::trimmedRight(t.substr(from)));
  };
  const std::pair<int, std::string> cases[] = {
      {3001200, msg(3402)},
      {0, msg(1627)},
      {3010000, msg(1627)},
      {1234, msg(3405) + " = 1234"},
      {-5, msg(3405) + " = -5"},
      {3009999, msg(3405) + " = 3009999"},
      {3019000, msg(1628)},  // 90.00
      {3018999, msg(1628)},  // 89.99
      {3019001, msg(1628)},  // 90.01
      {3018998, msg(1634) + " = " + angle(89.98)},
      {3019002, msg(1634) + " = " + angle(90.02)},
      {3013000, msg(1634) + " = " + angle(30.0)},
  };
  for (const auto& [word, text] : cases) {
    SCOPED_TRACE(word);
    std::string field;
    int length = 0;
    Dimension_Reference_Text(word, field, length);
    EXPECT_EQ(field.size(), 80u);
    EXPECT_EQ(field.substr(0, static_cast<std::size_t>(length)), text);
  }
}

// A label is the message's text within its width, without trailing blanks;
// a blank text still gives one blank.
TEST_F(ReportFrame, LabelsAreCutAtTheirWidthAndABlankOneIsOneBlank) {
  constexpr int kLong = 1, kBlank = 2704;  // 2704: no text in the catalogue
  const std::string text = msg(kLong);
  ASSERT_GE(text.size(), 35u);
  struct Case {
    int message, width;
    std::string label;
  } cases[] = {
      {kLong, 30, std::string(yv::trimmedRight(text.substr(0, 30)))},
      {kLong, 80, text},
      {kLong, 1, text.substr(0, 1)},
      {kBlank, 30, " "},
      {kBlank, 80, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message) + "/" + std::to_string(c.width));
    EXPECT_EQ(yv::report::label(c.message, c.width), c.label);
    std::string field;
    int length = 0;
    Message_Label(c.message, field, c.width, length);
    EXPECT_EQ(field.size(), 80u);
    EXPECT_EQ(length, static_cast<int>(c.label.size()));
  }
}

// The flag line, the tag line and the entity's attributes close every
// report.
TEST_F(ReportFrame, TheFlagAndTagLinesFollowTheLayerWord) {
  namespace E = yv::entity_report;
  const int flagged = static_cast<int>(0x80000000u) | 3, tagged = (1 << 19) | 3;
  E::flagLine(3);
  E::flagLine(3, true);
  E::flagLine(flagged);
  EXPECT_EQ(taken(), (std::vector<std::string>{" " + msg(1691), " " + msg(1691)}));
  const std::pair<int, const char*> kinds[] = {
      {E::kLine, "Line"},     {E::kCurve, "Curve"},     {E::kCircle, "Circle"},
      {E::kSymbol, "Symbol"}, {E::kSurface, "Surface"}, {E::kDimension, "Dimension"}};
  for (const auto& [cls, word] : kinds) {
    SCOPED_TRACE(word);
    E::tagAndAttributes(cls, 1, 3);
    EXPECT_TRUE(taken().empty());
    E::tagAndAttributes(cls, 1, tagged);
    EXPECT_EQ(taken(), std::vector<std::string>{std::string(" ") + word + " Tagged for Display"});
  }
}

}  // namespace
