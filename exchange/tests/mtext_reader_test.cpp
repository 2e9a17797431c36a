// The MTEXT reader on drawings ezdxf wrote: paragraphs, line breaks in a
// box, the nine attachment points, the descender rule, exact spacing,
// rotated and mirrored texts, blank texts and texts longer than the
// layout's buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_header_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/tests/mtext_reader_fixture.h"
#include "exchange/text_codes.h"

namespace yv::test {
namespace {

constexpr double kTolerance = 1e-9;
constexpr const char* kFixture = "mtext_ac1015.dxf";

using Lines = std::vector<std::string>;

class MtextReader : public MtextReaderTest {};

TEST_F(MtextReader, LinesOfTheFixture) {
  struct Case {
    const char* layer;
    Lines lines;
  };
  const Case cases[] = {
      {"PARAGRAPHS", {"ABC", "DEF"}},
      // "\p" splits as "\P" does.
      {"LOWER_P", {"one", "two", "three"}},
      // Without a box a paragraph is one line.
      {"NO_BOX", {"one two three four"}},
      // Each word fills the box; the blank before it starts no line.
      {"BOX", {"aaaa", "bbbb", "cccc", "dddd"}},
      // A word longer than the box still forms a line of its own.
      {"LONG_WORD", {"abcdefghijkl", "xyz"}},
      // An empty paragraph is an empty line.
      {"EMPTY_PARAGRAPH", {"A", "", "B"}},
      // Right-hand attachment points drop a paragraph's trailing blanks.
      {"TRAILING_RIGHT", {"AB", "CD"}},
      {"TRAILING_LEFT", {"AB   ", "CD "}},
      // An escaped backslash before P splits nothing and is handed as one.
      {"DOUBLED_BACKSLASH", {"a\\Pb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    openAt(kFixture, c.layer);
    EXPECT_EQ(lineTexts(), c.lines);
  }
}

// Within a box each line takes words while they fit, as the engine
// measures them, with the slack of 0.4 heights; a word that does not fit
// on an empty line has it to itself.
TEST_F(MtextReader, BoxedLinesTakeWordsWhileTheyFit) {
  const auto width = [](const std::string& text) {
    Dxf_Text_Buffer() = text;
    double extent = 0;
    int result = 0;
    Dxf_Measure_Text(static_cast<int>(text.size()), extent, 1.0, 1.0, result);
    return extent;
  };
  for (const char* layer : {"BOX", "BOX_TWO_WORDS", "LONG_WORD"}) {
    SCOPED_TRACE(layer);
    openAt(kFixture, layer);
    ASSERT_EQ(Rdwg_Layout.hasBox, 1);
    const double room = Rdwg_Layout.boxWidth + 0.4;
    const Lines lines = lineTexts();
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool oneWord = lines[i].find(' ') == std::string::npos;
      if (!oneWord) { EXPECT_LE(width(lines[i]), room) << lines[i]; }
      if (i + 1 < lines.size()) {
        const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(width(lines[i] + " " + next), room) << lines[i] << " + " << next;
      }
    }
  }
}

TEST_F(MtextReader, NoBoxWidensToTheWidestLine) {
  openAt(kFixture, "PARAGRAPHS");
  EXPECT_EQ(Rdwg_Layout.hasBox, 0);
  double widest = 0;
  for (const Rdwg_Line& line : Rdwg_Layout.lines) widest = std::max(widest, line.width);
  EXPECT_GT(widest, 0);
  EXPECT_NEAR(Rdwg_Layout.boxWidth, widest * 1.01, kTolerance);
}

// "AB\PCD", height 2 at (10, 20): the lines lie 10/3 apart and the whole
// text is 16/3 high, so the first baseline is 2 below the point for the
// top row, 5/3 above it for the middle row and 10/3 above it for the
// bottom row.
TEST_F(MtextReader, AttachmentPoints) {
  struct Case {
    int point;
    int hjust, vjust;
    double firstBaseline;
  };
  const Case cases[] = {
      {1, 0, 0, 18.0},           {2, 1, 0, 18.0},           {3, 2, 0, 18.0},
      {4, 0, 2, 20.0 + 5 / 3.},  {5, 1, 2, 20.0 + 5 / 3.},  {6, 2, 2, 20.0 + 5 / 3.},
      {7, 0, 0, 20.0 + 10 / 3.}, {8, 1, 0, 20.0 + 10 / 3.}, {9, 2, 0, 20.0 + 10 / 3.},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    openAt(kFixture, "ATTACH_" + std::to_string(c.point));
    EXPECT_NEAR(Rdwg_Layout.totalHeight, 16 / 3., kTolerance);
    const std::vector<Handed_Piece> pieces = handOver();
    ASSERT_EQ(pieces.size(), 2u);
    for (const Handed_Piece& p : pieces) {
      EXPECT_EQ(p.hjust, c.hjust);
      EXPECT_EQ(p.vjust, c.vjust);
      EXPECT_NEAR(p.point[0], 10.0, kTolerance);
      EXPECT_DOUBLE_EQ(p.height, 2.0);
      EXPECT_EQ(p.fit, 0);
    }
    EXPECT_NEAR(pieces[0].point[1], c.firstBaseline, kTolerance);
    EXPECT_NEAR(pieces[1].point[1], c.firstBaseline - 10 / 3., kTolerance);
  }
}

// Bottom-right texts: the last baseline is on the point, or a third of the
// height above it when the last line goes below its baseline.
TEST_F(MtextReader, DescendersLiftTheLastBaseline) {
  struct Case {
    const char* layer;
    double lastBaseline;
  };
  const Case cases[] = {{"PARAGRAPHS", 0.0}, {"DESCENDERS", 1 / 3.}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    openAt(kFixture, c.layer);
    const std::vector<Handed_Piece> pieces = handOver();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].hjust, 2);
    EXPECT_NEAR(pieces[1].point[1], c.lastBaseline, kTolerance);
  }
}

// Exact spacing, factor 1.5, height 1: each line 1.5 x 5/3 below the one
// before.
TEST_F(MtextReader, ExactSpacingWithItsFactor) {
  openAt(kFixture, "SPACING_EXACT");
  EXPECT_EQ(Rdwg_Layout.spacingStyle, 2);
  EXPECT_DOUBLE_EQ(Rdwg_Layout.spacingFactor, 1.5);
  ASSERT_EQ(Rdwg_Layout.lines.size(), 3u);
  EXPECT_NEAR(Rdwg_Layout.lines[1].offset, -2.5, kTolerance);
  EXPECT_NEAR(Rdwg_Layout.lines[2].offset, -5.0, kTolerance);
}

// Top-left texts: the first baseline lies one height below the point,
// across the baseline's direction.
TEST_F(MtextReader, RotatedAndMirroredTexts) {
  struct Case {
    const char* layer;
    double rotation, widthFactor;
    double x, y;
  };
  const Case cases[] = {
      {"ROTATED", 90, 1.0, 6, 5},
      {"ROTATION_ONLY", 30, 1.0, std::sin(30 * M_PI / 180), -std::cos(30 * M_PI / 180)},
      // Seen from below: mirrored and turned by 180 degrees, so the glyphs
      // stand upside down and the line hangs above the point.
      {"MIRRORED", 180, -1.0, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    openAt(kFixture, c.layer);
    EXPECT_NEAR(Rdwg_Text_State.rotation, c.rotation, kTolerance);
    EXPECT_DOUBLE_EQ(Rdwg_Text_State.widthFactor, c.widthFactor);
    const std::vector<Handed_Piece> pieces = handOver();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].point[0], c.x, kTolerance);
    EXPECT_NEAR(pieces[0].point[1], c.y, kTolerance);
  }
}

// The text's style gives the layout's base font and the width factor; a
// built-in stroke font's tall characters add to the line's height.
TEST_F(MtextReader, StyleOfTheText) {
  openAt(kFixture, "STYLED");
  EXPECT_EQ(Rdwg_Text_State.style, "NARROWS");
  EXPECT_DOUBLE_EQ(Rdwg_Text_State.widthFactor, 0.8);
  ASSERT_FALSE(Rdwg_Layout.fonts.empty());
  EXPECT_EQ(Rdwg_Layout.fonts[0].font, "romans");
  EXPECT_EQ(Rdwg_Layout.fonts[0].builtin, 4);
  ASSERT_EQ(Rdwg_Layout.lines.size(), 1u);
  EXPECT_NEAR(Rdwg_Layout.lines[0].largestPieceHeight, 25 / 21., kTolerance);
}

TEST_F(MtextReader, BlankTextsAsTheSettingSays) {
  struct Case {
    int ignoreBlank;
    bool read;
  };
  const Case cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ignoreBlank);
    Dxf_Import_Settings.ignoreBlankText = c.ignoreBlank;
    open(fixtureText(kFixture));
    EXPECT_EQ(seek("BLANK"), c.read);
    // Kept, the blank stays a blank of its own.
    if (c.read) {
      const std::vector<Handed_Piece> pieces = handOver();
      ASSERT_EQ(pieces.size(), 1u);
      EXPECT_EQ(pieces[0].text, " ");
    }
  }
}

// 40,000 bytes: the source is cut to its buffer and the cut named once.
TEST_F(MtextReader, TextLongerThanItsBuffer) {
  openAt("mtext_long_ac1015.dxf", "LONG");
  std::size_t handed = 0;
  for (const Handed_Piece& p : handOver()) {
    EXPECT_LE(p.text.size(), static_cast<std::size_t>(yv::mtext::kMaxRun));
    handed += p.text.size();
  }
  EXPECT_GT(handed, 20000u);
  EXPECT_LT(handed, static_cast<std::size_t>(yv::mtext::kBufferBytes));
  int named = 0;
  for (const std::string& line : textWindowLines())
    if (line.find("40000") != std::string::npos) ++named;
  EXPECT_EQ(named, 1);
}

// The engine's converter takes every piece and keeps the text's
// horizontal justification across them.
TEST_F(MtextReader, EngineTakesEveryPiece) {
  openAt(kFixture, "ATTACH_9");
  const int justification = Rdwg_Text_State.hjust;
  int status = -1;
  Dxf_Mtext(status);
  EXPECT_EQ(status, 0);
  int more = 1, spare = 0, length = 0;
  rdwg_mtext_next(more, spare, length, 0);
  EXPECT_EQ(length, 0) << "no piece is left";
  EXPECT_EQ(Rdwg_Text_State.hjust, justification);
  EXPECT_DOUBLE_EQ(Rdwg_Text_State.height, 2.0);
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

// R14 drawings keep the line spacing in the text's extended data.
class MtextSpacingData : public MtextReaderTest {
 protected:
  void TearDown() override {
    Dwg_Header_State.releaseCode = keptRelease;
    MtextReaderTest::TearDown();
  }
  static std::string mtextWithData(const std::string& application) {
    return groups({{0, "MTEXT"},
                   {8, "0"},
                   {10, "0"},
                   {20, "0"},
                   {30, "0"},
                   {40, "1"},
                   {1, "A\\PB"},
                   {1001, application},
                   {1000, "MTEXTBEGIN"},
                   {1070, "44"},
                   {1040, "2.5"},
                   {1070, "73"},
                   {1070, "2"},
                   {1000, "MTEXTEND"}});
  }
  int keptRelease = Dwg_Header_State.releaseCode;
};

TEST_F(MtextSpacingData, ReadForR14Only) {
  struct Case {
    int release;
    const char* application;
    double factor;
    int style;
  };
  const Case cases[] = {
      {6, "ACAD", 2.5, 2},
      {7, "ACAD", 1.0, 1},
      {6, "OTHER", 1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.release) + " " + c.application);
    Dwg_Header_State.releaseCode = c.release;
    open(drawing(mtextWithData(c.application), {}, {{"0", 7, 0}}, {"ACAD", "OTHER"}));
    ASSERT_TRUE(seek("0"));
    EXPECT_DOUBLE_EQ(Rdwg_Layout.spacingFactor, c.factor);
    EXPECT_EQ(Rdwg_Layout.spacingStyle, c.style);
  }
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

class MtextEntities : public MtextReaderTest {
 protected:
  static std::string mtext(const std::string& text, const std::string& attachment = "1",
                           const std::string& height = "1") {
    return groups({{0, "MTEXT"},
                   {8, "0"},
                   {10, "0"},
                   {20, "0"},
                   {30, "0"},
                   {40, height},
                   {71, attachment},
                   {1, text}});
  }
};

// A stacked fraction makes its line 7/3 high; a top-left text's first
// baseline goes down by what the fraction adds above the line: all of it
// for a fraction on the baseline, half of it for a centred one.
TEST_F(MtextEntities, StackedFractionsLowerTheFirstBaseline) {
  struct Case {
    const char* text;
    int kind;
    double baseline;
  };
  const Case cases[] = {{"x\\S1/2;", 1, -1 - 4 / 3.}, {"\\A1;x\\S1/2;", 2, -1 - 2 / 3.}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open(drawing(mtext(c.text)));
    ASSERT_TRUE(seek("0"));
    ASSERT_EQ(Rdwg_Layout.lines.size(), 1u);
    EXPECT_EQ(Rdwg_Layout.lines[0].stackKind, c.kind);
    EXPECT_NEAR(Rdwg_Layout.totalHeight, 7 / 3., kTolerance);
    const std::vector<Handed_Piece> pieces = handOver();
    ASSERT_FALSE(pieces.empty());
    EXPECT_NEAR(pieces[0].point[1], c.baseline, kTolerance);
  }
}

// Values no drawing should hold: the text is read or left out, never a
// crash, and no piece is longer than the engine takes.
TEST_F(MtextEntities, HostileValues) {
  struct Case {
    const char* name;
    std::string entity;
  };
  const Case cases[] = {
      {"attachment -5", mtext("ab\\Pcd", "-5")},
      {"attachment 1000", mtext("ab\\Pcd", "1000")},
      {"height 0", mtext("ab cd", "1", "0")},
      {"height -2", mtext("ab\\Pcd", "7", "-2")},
      {"height 1e300", mtext("ab\\Pcd", "5", "1e300")},
      {"open braces", mtext("{{{{{{{{{{{\\H2x;a")},
      {"codes cut short", mtext("\\H\\S\\f\\A")},
      {"no text", groups({{0, "MTEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(drawing(c.entity));
    if (!seek("0")) continue;
    for (const Handed_Piece& p : handOver())
      EXPECT_LE(p.text.size(), static_cast<std::size_t>(yv::mtext::kMaxRun));
  }
}

}  // namespace
}  // namespace yv::test
