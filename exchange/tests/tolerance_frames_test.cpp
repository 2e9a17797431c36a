// Feature control frames: the text split into lines, cells, runs and
// symbols; the cells laid out and framed, the shared first cell of two
// lines drawn as one tall cell, empty cells left out, the mirrored frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/stroke_font_metrics.h"
#include "exchange/tolerance_frames.h"

namespace {

namespace tol = yv::tolerance;
namespace sm = yv::stroke_metrics;

constexpr double kNear = 1e-9;

using Strings = std::vector<std::string>;

TEST(ToleranceText, LinesSplitAtTheFilesLineBreakIntoFourAtMost) {
  const struct {
    const char* text;
    bool dxf;
    Strings lines;
  } cases[] = {{"A^JB", true, {"A", "B"}},
               {"A\nB", false, {"A", "B"}},
               {"A^JB", false, {"A^JB"}},
               {"", true, {""}},
               {"1^J2^J3^J4^J5^J6", true, {"1", "2", "3", "4"}}};
  for (const auto& c : cases) EXPECT_EQ(tol::splitLines(c.text, c.dxf), c.lines) << c.text;
}

TEST(ToleranceText, CellsLieBetweenSeparators) {
  const struct {
    const char* line;
    Strings cells;
  } cases[] = {{"A%%vB", {"A", "B"}},
               {"%%vA%%v%%vB", {"", "A", "", "B"}},
               {"A", {"A"}},
               {"A%%V0.5%%v", {"A", "0.5", ""}}};
  for (const auto& c : cases) EXPECT_EQ(tol::splitCells(c.line), c.cells) << c.line;
}

TEST(ToleranceText, TwoLinesShareTheirFirstCellWhenItIsEqualAndNotEmpty) {
  const struct {
    Strings lines;
    bool shared;
  } cases[] = {{{"X%%v1", "X%%v2"}, true},
               {{"X%%v1", "Y%%v2"}, false},
               {{"%%v1", "%%v2"}, false},
               {{"X%%v1"}, false},
               {{"X", "X"}, false},
               {{"XY%%v1", "X%%v2"}, false},
               {{"X%%v1", "X%%v2", "Z"}, true}};
  for (const auto& c : cases) EXPECT_EQ(tol::sharesFirstCell(c.lines), c.shared) << c.lines[0];
}

TEST(ToleranceText, FontSwitchesGiveSymbolsBetweenRuns) {
  const struct {
    const char* cell;
    std::vector<std::pair<std::string, std::string>> items;  // text, font
  } cases[] = {{"{\\Fgdt;j}", {{"j", "gdt"}}},
               {"ab{\\Fgdt;n}cd", {{"ab", ""}, {"n", "gdt"}, {"cd", ""}}},
               {"{", {}},
               {"a{b", {{"ab", ""}}},
               {"{\\Fgdt;", {{"\\Fgdt;", ""}}},
               {"0.5", {{"0.5", ""}}}};
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const tol::Cell_Item& i : tol::cellItems(c.cell)) got.emplace_back(i.text, i.font);
    EXPECT_EQ(got, c.items) << c.cell;
  }
}

// A frame of one line of height 1 at the origin in SIMPLEX.
Rdwg_Tolerance_Record frameOf(Strings lines) {
  Rdwg_Tolerance_Record f;
  f.lines = std::move(lines);
  f.height = 1;
  f.font = "simplex.shx";
  f.composite = tol::sharesFirstCell(f.lines) ? 1 : 0;
  return f;
}

bool sameLine(const tol::Frame_Line& l, double x1, double y1, double x2, double y2) {
  return std::abs(l.from[0] - x1) < kNear && std::abs(l.from[1] - y1) < kNear &&
         std::abs(l.to[0] - x2) < kNear && std::abs(l.to[1] - y2) < kNear;
}

bool holdsLine(const tol::Frame_Drawing& d, double x1, double y1, double x2, double y2) {
  for (const tol::Frame_Line& l : d.lines)
    if (sameLine(l, x1, y1, x2, y2)) return true;
  return false;
}

double simplex(char c, double sm::Glyph_Metrics::*value) {
  sm::Glyph_Metrics m;
  sm::glyphMetrics(0, c, m);
  return m.*value;
}

// The first cell begins at the insertion point: its left line runs from
// one text height above it to one below; the cell is as wide as its text
// without the first character's left bearing, plus half a text height on
// each side; the next cell begins where it ends.
TEST(ToleranceLayout, CellsAreFramedOneAfterTheOther) {
  const tol::Frame_Drawing d = tol::layOut(frameOf({"A%%vB"}), 1.0, nullptr);
  ASSERT_EQ(d.lines.size(), 8u);
  EXPECT_TRUE(sameLine(d.lines[0], 0, 1, 0, -1));
  const double a =
      0.5 - simplex('A', &sm::Glyph_Metrics::left) + simplex('A', &sm::Glyph_Metrics::width) + 0.5;
  EXPECT_TRUE(holdsLine(d, a, 1, a, -1));
  EXPECT_TRUE(holdsLine(d, 0, 1, a, 1));
  EXPECT_TRUE(holdsLine(d, 0, -1, a, -1));
  EXPECT_TRUE(holdsLine(d, a, 1, a, -1));
  ASSERT_EQ(d.texts.size(), 2u);
  EXPECT_EQ(d.texts[0].text, "A");
  EXPECT_NEAR(d.texts[0].at[0], 0.5 - simplex('A', &sm::Glyph_Metrics::left), kNear);
  EXPECT_NEAR(d.texts[0].at[1], -0.5, kNear);
  EXPECT_EQ(d.texts[1].text, "B");
  EXPECT_NEAR(d.texts[1].at[0], a + 0.5 - simplex('B', &sm::Glyph_Metrics::left), kNear);
}

// The next line lies two text heights lower.
TEST(ToleranceLayout, LinesLieTwoTextHeightsApart) {
  const tol::Frame_Drawing d = tol::layOut(frameOf({"A", "B"}), 1.0, nullptr);
  ASSERT_EQ(d.lines.size(), 8u);
  EXPECT_TRUE(sameLine(d.lines[0], 0, 1, 0, -1));
  EXPECT_TRUE(sameLine(d.lines[4], 0, -1, 0, -3));
}

// A separator at the start of the line and two in a row draw nothing: two
// texts, two cells.
TEST(ToleranceLayout, EmptyCellsDrawNothing) {
  const tol::Frame_Drawing d = tol::layOut(frameOf({"%%vA%%v%%vB"}), 1.0, nullptr);
  EXPECT_EQ(d.lines.size(), 8u);
  ASSERT_EQ(d.texts.size(), 2u);
  EXPECT_TRUE(sameLine(d.lines[0], 0, 1, 0, -1));
  const tol::Frame_Drawing empty = tol::layOut(frameOf({""}), 1.0, nullptr);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_TRUE(empty.texts.empty());
}

// The shared first cell of two lines is one tall cell: its upper half has
// no bottom line, its lower half no top line and no text; both halves are
// as wide as the symbol, which sits midway between the lines.
TEST(ToleranceLayout, TwoLinesSharingTheirFirstCellDrawOneTallCell) {
  const tol::Frame_Drawing d =
      tol::layOut(frameOf({"{\\Fgdt;j}%%v1", "{\\Fgdt;j}%%v2"}), 1.0, nullptr);
  EXPECT_EQ(d.lines.size(), 3u + 4u + 3u + 4u);
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[0].text, "j");
  EXPECT_EQ(d.texts[0].font, "gdt");
  EXPECT_NEAR(d.texts[0].at[1], -1.5, kNear);
  sm::Glyph_Metrics j;
  sm::glyphMetrics(rdwg_builtin_font("gdt"), 'j', j);
  const double w = 0.5 + j.width + 0.5 - j.left;
  // Upper half: left, right and top; lower half: left, right and bottom.
  EXPECT_TRUE(sameLine(d.lines[0], 0, 1, 0, -1));
  EXPECT_TRUE(sameLine(d.lines[1], w, 1, w, -1));
  EXPECT_TRUE(sameLine(d.lines[2], 0, 1, w, 1));
  EXPECT_TRUE(sameLine(d.lines[7], 0, -1, 0, -3));
  EXPECT_TRUE(sameLine(d.lines[8], w, -1, w, -3));
  EXPECT_TRUE(sameLine(d.lines[9], 0, -3, w, -3));
  EXPECT_FALSE(holdsLine(d, 0, -1, w, -1));
  EXPECT_EQ(d.texts[2].text, "2");
}

// Seen from below: the height negated and the frame turned by 180 degrees.
// The first cell's left line still runs through the insertion point, the
// cells grow along the turned direction and the turned texts stand in them.
TEST(ToleranceLayout, AMirroredFrameIsTurnedAndUpsideDown) {
  Rdwg_Tolerance_Record f = frameOf({"A"});
  f.height = -1;
  f.rotation = 180;
  f.mirrored = 1;
  const tol::Frame_Drawing d = tol::layOut(f, 1.0, nullptr);
  ASSERT_EQ(d.lines.size(), 4u);
  EXPECT_TRUE(sameLine(d.lines[0], 0, 1, 0, -1));
  const double a =
      0.5 - simplex('A', &sm::Glyph_Metrics::left) + simplex('A', &sm::Glyph_Metrics::width) + 0.5;
  EXPECT_TRUE(holdsLine(d, -a, 1, -a, -1));
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].height, 1);
  EXPECT_NEAR(d.texts[0].at[0], -(0.5 - simplex('A', &sm::Glyph_Metrics::left)), kNear);
  EXPECT_NEAR(d.texts[0].at[1], 0.5, kNear);
}

// A font that is not built in is measured by the caller.
TEST(ToleranceLayout, OtherFontsAreMeasured) {
  Rdwg_Tolerance_Record f = frameOf({"AB"});
  f.font = "arial.ttf";
  const tol::Frame_Drawing d =
      tol::layOut(f, 1.0, [](const std::string&, const std::string&) { return 3.0; });
  EXPECT_TRUE(holdsLine(d, 4, 1, 4, -1));
}

}  // namespace
