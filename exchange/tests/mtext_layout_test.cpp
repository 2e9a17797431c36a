// The layout of multi-line texts on hand-made paragraphs and lines: the
// spacing of lines of several heights and stacked fractions, the built-in
// fonts and their extra heights, the font and height changes, the bounds
// of the layout's texts and hostile contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/text_codes.h"
#include "files/tests/cleared_drawing.h"

namespace yv::test {
namespace {

constexpr double kTolerance = 1e-9;

class MtextLayout : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A TEXT handed to the layout becomes symbols of the drawing.
    clearDrawingForFiles();
    rdwg_reset_text_state();
    ASSERT_EQ(rdwg_new_layout(), 1);
    ASSERT_EQ(rdwg_alloc_text_buffers(), 0);
  }
  void TearDown() override {
    rdwg_free_text_buffers();
    Rdwg_Layout = Rdwg_Layout_Record{};
    ExchangeTest::TearDown();
  }
  // A line of pieces of those heights, stack kind and stacked height.
  static void addLine(const std::vector<double>& heights, int stackKind = 0, double stacked = 0) {
    const int index = rdwg_add_line();
    Rdwg_Line& line = Rdwg_Layout.lines[static_cast<std::size_t>(index)];
    for (double h : heights) {
      Rdwg_Piece piece;
      piece.height = h;
      line.pieces.push_back(piece);
      line.largestPieceHeight = std::max(line.largestPieceHeight, h);
    }
    line.stackKind = stackKind;
    line.stackedHeight = stacked;
  }
  // Lays out the text as an MTEXT of height 1 without a box.
  static int layOut(const std::string& text, double box = 0, int attachment = 1) {
    Rdwg_Layout.boxWidth = box;
    Rdwg_Layout.attachment = attachment;
    Rdwg_Text_Buffers.work = text;
    return yv::mtext::layOut({1.0, 1.0, "STANDARD", "txt", ""});
  }
  static int cutsNamed() {
    int named = 0;
    for (const std::string& line : textWindowLines())
      if (line.find("cut") != std::string::npos) ++named;
    return named;
  }
};

TEST_F(MtextLayout, SpacingOfLines) {
  struct Case {
    const char* name;
    int style;
    double factor;
    std::vector<std::vector<double>> lines;
    std::vector<double> offsets;
    double total;
  };
  const Case cases[] = {
      // Equal heights: 5/3 of the height apart, times the factor.
      {"equal", 1, 1.0, {{1}, {1}, {1}}, {0, -5 / 3., -10 / 3.}, 1 + 10 / 3.},
      {"factor", 1, 2.0, {{1}, {1}}, {0, -10 / 3.}, 1 + 10 / 3.},
      // At least: a line three times higher lies further down.
      {"at least", 1, 1.0, {{1}, {3}}, {0, -(2 / 3. + 3)}, 1 + 2 / 3. + 3},
      // Exactly: the text height spaces every line whatever its pieces.
      {"exactly", 2, 1.0, {{1}, {3}}, {0, -5 / 3.}, 1 + 5 / 3.},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rdwg_Layout = Rdwg_Layout_Record{};
    Rdwg_Layout.height = 1;
    Rdwg_Layout.spacingStyle = c.style;
    Rdwg_Layout.spacingFactor = c.factor;
    for (const auto& heights : c.lines) addLine(heights);
    yv::mtext::spaceLines();
    ASSERT_EQ(Rdwg_Layout.lines.size(), c.offsets.size());
    for (std::size_t i = 0; i < c.offsets.size(); ++i)
      EXPECT_NEAR(Rdwg_Layout.lines[i].offset, c.offsets[i], kTolerance) << "line " << i;
    EXPECT_NEAR(Rdwg_Layout.totalHeight, c.total, kTolerance);
  }
}

// A stacked fraction of height 1 makes its line 7/3 high: the extra 4/3
// lies above the line (kind 1) or half above, half below (kind 2).
TEST_F(MtextLayout, StackedFractionsWidenTheirLines) {
  struct Case {
    int kind;
    double total;
  };
  const Case cases[] = {{1, 4 / 3. + 1}, {2, 2 / 3. + 1 + 2 / 3.}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Rdwg_Layout = Rdwg_Layout_Record{};
    Rdwg_Layout.height = 1;
    addLine({1}, c.kind, 1.0);
    yv::mtext::spaceLines();
    EXPECT_NEAR(Rdwg_Layout.lines[0].effectiveHeight, 7 / 3., kTolerance);
    EXPECT_NEAR(Rdwg_Layout.totalHeight, c.total, kTolerance);
  }
}

TEST_F(MtextLayout, BuiltinFonts) {
  struct Case {
    const char* font;
    int index;
  };
  const Case cases[] = {{"simplex.shx", 0}, {"txt", 1},         {"romans", 4},
                        {"MONOTXT.SHX", 7}, {"italict.shx", 8}, {"C:\\Fonts\\complex.shx", 11},
                        {"GDT", 12},        {"as_sym.shx", 13}, {"romand.shx", -1},
                        {"greeks.shx", -1}, {"arial.ttf", -1},  {"", -1},
                        {"txt2.shx", -1}};
  for (const Case& c : cases) EXPECT_EQ(rdwg_builtin_font(c.font), c.index) << c.font;
}

// Characters that reach over the capitals give their piece an extra
// height, except in TXT and MONOTXT and in fonts that are not built in.
TEST_F(MtextLayout, ExtraHeightOfTallCharacters) {
  struct Case {
    const char* font;
    const char* text;
    double extra;
  };
  const Case cases[] = {
      {"romans.shx", "(A)", 2 * (25 / 21. - 1)},
      {"romans.shx", "ij", 2 * (22 / 21. - 1)},
      {"romans.shx", "AB", 0},
      {"romans.shx", "gy", 0},
      {"txt.shx", "(A)", 0},
      {"monotxt.shx", "[A]", 0},
      {"arial.ttf", "(A)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.text);
    Rdwg_Layout = Rdwg_Layout_Record{};
    Rdwg_Layout.height = 2;
    rdwg_layout_font("S", c.font, "");
    const int p = rdwg_add_paragraph();
    Rdwg_Paragraph& paragraph = Rdwg_Layout.paragraphs[static_cast<std::size_t>(p)];
    paragraph.text = c.text;
    paragraph.heights = {{0, 2}};
    paragraph.fonts = {{0, 0}};
    yv::mtext::breakLines(1.0);
    ASSERT_EQ(Rdwg_Layout.lines.size(), 1u);
    ASSERT_EQ(Rdwg_Layout.lines[0].pieces.size(), 1u);
    EXPECT_NEAR(Rdwg_Layout.lines[0].pieces[0].extraHeight, c.extra, kTolerance);
    EXPECT_NEAR(Rdwg_Layout.lines[0].largestPieceHeight, 2 + c.extra, kTolerance);
  }
}

// Height and font changes cut a paragraph into pieces at their positions.
TEST_F(MtextLayout, ChangesInForce) {
  rdwg_layout_font("S", "txt", "");
  rdwg_layout_font("S", "romans.shx", "");
  EXPECT_EQ(rdwg_layout_font("s", "TXT.SHX", ""), 0) << "a known entry is found again";
  const int p = rdwg_add_paragraph();
  Rdwg_Paragraph& paragraph = Rdwg_Layout.paragraphs[static_cast<std::size_t>(p)];
  paragraph.text = "aaabbbccc";
  paragraph.heights = {{0, 1}, {6, 2}};
  paragraph.fonts = {{0, 0}, {3, 1}};
  struct Case {
    int position;
    int font, nextFont;
    double height;
    int nextHeight;
  };
  const Case cases[] = {{0, 0, 3, 1, 6},
                        {2, 0, 3, 1, 6},
                        {3, 1, yv::mtext::kNoChange, 1, 6},
                        {8, 1, yv::mtext::kNoChange, 2, yv::mtext::kNoChange}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    int nextFont = 0, nextHeight = 0;
    EXPECT_EQ(rdwg_font_at(p, c.position, nextFont), c.font);
    EXPECT_EQ(nextFont, c.nextFont);
    EXPECT_DOUBLE_EQ(rdwg_height_at(p, c.position, nextHeight), c.height);
    EXPECT_EQ(nextHeight, c.nextHeight);
  }
  Rdwg_Layout.height = 1;
  yv::mtext::breakLines(1.0);
  ASSERT_EQ(Rdwg_Layout.lines.size(), 1u);
  std::vector<std::string> pieces;
  for (const Rdwg_Piece& piece : Rdwg_Layout.lines[0].pieces) pieces.push_back(piece.text);
  EXPECT_EQ(pieces, (std::vector<std::string>{"aaa", "bbb", "ccc"}));
  EXPECT_DOUBLE_EQ(Rdwg_Layout.lines[0].pieces[2].height, 2);
}

// The formatting pass may grow a text: what it leaves is cut to the
// bound, at a character boundary, and named once.
TEST_F(MtextLayout, FormattingThatGrowsPastTheBound) {
  std::string text;
  while (text.size() + 8 < static_cast<std::size_t>(yv::mtext::kTextLimit)) text += "{\\Lab}c ";
  std::string grown = text;
  rdwg_mtext_format_pass(grown, 0, 0);
  const bool over = grown.size() > static_cast<std::size_t>(yv::mtext::kTextLimit);
  yv::clearTextWindowLines();
  Rdwg_Format_State = Rdwg_Format_State_Record{};
  ASSERT_EQ(layOut(text), 1);
  EXPECT_LE(Rdwg_Text_Buffers.work.size(), static_cast<std::size_t>(yv::mtext::kTextLimit));
  for (const Rdwg_Paragraph& p : Rdwg_Layout.paragraphs)
    EXPECT_LE(p.text.size(), static_cast<std::size_t>(yv::mtext::kTextLimit));
  EXPECT_EQ(cutsNamed(), over ? 1 : 0);
}

TEST_F(MtextLayout, CopiesAreBoundedAndNamedOnce) {
  const std::string longText(40000, 'x');
  std::string a, b;
  yv::mtext::boundedCopy(a, longText);
  yv::mtext::boundedCopy(b, longText);
  EXPECT_EQ(a.size(), static_cast<std::size_t>(yv::mtext::kTextLimit));
  EXPECT_EQ(b.size(), a.size());
  EXPECT_EQ(cutsNamed(), 1);
  // The next text is named again.
  ASSERT_EQ(rdwg_alloc_text_buffers(), 0);
  yv::mtext::boundText(b = longText);
  EXPECT_EQ(cutsNamed(), 2);
}

// Contents no drawing should hold: a message at most, never a crash.
TEST_F(MtextLayout, HostileContents) {
  struct Case {
    const char* name;
    std::string text;
    double box;
    int attachment;
  };
  const Case cases[] = {
      {"lone backslash", "abc\\", 0, 1},
      {"backslash only", "\\", 5, 5},
      {"attachment 0", "ab\\Pcd", 0, 0},
      {"attachment 99", "ab\\Pcd", 0, 99},
      {"no blank in a box", std::string(600, 'w'), 2, 1},
      {"only blanks in a box", std::string(300, ' '), 2, 1},
      {"many paragraphs",
       [] {
         std::string t;
         for (int i = 0; i < 2000; ++i) t += "\\P";
         return t;
       }(),
       0, 9},
      {"control bytes", std::string("\x01\x02\x1b\\S", 5), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(rdwg_new_layout(), 1);
    layOut(c.text, c.box, c.attachment);
    for (const Rdwg_Line& line : Rdwg_Layout.lines)
      for (const Rdwg_Piece& piece : line.pieces)
        EXPECT_LE(piece.text.size(), static_cast<std::size_t>(yv::mtext::kMaxRun));
    int more = 1, spare = 0, length = 0, pieces = 0;
    while (more && pieces < 10000) {
      rdwg_mtext_next(more, spare, length, 0);
      if (length > 0) ++pieces;
    }
    EXPECT_LT(pieces, 10000);
  }
}

// A TEXT laid out like an MTEXT is handed over at once; one without
// content has nothing to place.
TEST_F(MtextLayout, SingleLineTextsThroughTheLayout) {
  const double point[3] = {1, 2, 0};
  Rdwg_Text_Buffers.source = "AB";
  EXPECT_EQ(rdwg_layout_text(point, 0, 1, "STANDARD", "txt", ""), 1);
  // Every piece went to the engine.
  int more = 1, spare = 0, length = 0;
  rdwg_mtext_next(more, spare, length, 0);
  EXPECT_EQ(length, 0);
  // The buffers are ready whether the caller allocated them or not.
  rdwg_free_text_buffers();
  Rdwg_Text_Buffers.source = "CD";
  EXPECT_EQ(rdwg_layout_text(point, 0, 1, "STANDARD", "txt", ""), 1);
  Rdwg_Text_Buffers.source.clear();
  EXPECT_EQ(rdwg_layout_text(point, 0, 1, "STANDARD", "txt", ""), 2);
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

// The pieces of a formatted text as the engine is handed them.
std::vector<std::string> handedPieces(const std::string& text) {
  std::string work = text;
  rdwg_mtext_format_pass(work, 0, 0);
  Rdwg_Layout.boxWidth = 0;
  Rdwg_Layout.attachment = 1;
  Rdwg_Text_Buffers.work = work;
  std::vector<std::string> pieces;
  if (yv::mtext::layOut({1.0, 1.0, "STANDARD", "txt", ""}) == 0) return pieces;
  int more = 1, spare = 0;
  while (more != 0)
    if (rdwg_mtext_piece(more, spare, 1) > 0) pieces.push_back(Rdwg_Text_State.text);
  return pieces;
}

// The drawer underlines a text as a whole and reads a stacked fraction
// after "[[": underlined runs become pieces of their own, the toggles go.
TEST_F(MtextLayout, PiecesInTheFormTheDrawerReads) {
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"{\\L ab} c", {"%%U ab", " c"}},         {"a \\Lb\\l c \\Ld", {"a ", "%%Ub", " c ", "%%Ud"}},
      {"{\\Oover\\o} text", {"over", " text"}}, {"Half \\S1/2; inch", {"Half [[\\S0:1/2; inch"}},
      {"\\Lone\\Ptwo", {"%%Uone", "%%Utwo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(rdwg_new_layout(), 1);
    EXPECT_EQ(handedPieces(c.text), c.pieces);
  }
}

}  // namespace
}  // namespace yv::test
