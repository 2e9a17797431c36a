// The paragraph reflow: its line breaking with characters of one width,
// and the command over texts of the drawing in the shipped font.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/options_menu_commands.h"
#include "commands/paragraph_lines.h"
#include "commands/tests/text_files_fixture.h"
#include "console/drawing_settings.h"
#include "database/entity_operations.h"

namespace {

using texttest::Placed_Text;
using texttest::TextFilesTest;
using Texts = std::vector<std::string>;

// ---- The line breaking, every character 1 wide.

struct Broken_Line {
  std::string text;
  double offset;
  int number;
  bool operator==(const Broken_Line&) const = default;
};

std::vector<Broken_Line> reflow(const Texts& texts, double width, double indent = 0.0,
                                std::size_t longest = 511) {
  std::vector<Broken_Line> lines;
  Paragraph_Line_Breaker b;
  b.charWidth = [](char) { return 1.0; };
  b.textWidth = [](const std::string& s) { return static_cast<double>(s.size()); };
  b.place = [&](const std::string& s, double offset, int k) { lines.push_back({s, offset, k}); };
  b.width = width;
  b.indent = indent;
  b.longest = longest;
  for (std::size_t j = 0; j < texts.size(); ++j)
    for (char c : (j == 0 ? "" : " ") + texts[j] + " ") b.feed(c);
  b.finish();
  return lines;
}

Texts textsOf(const std::vector<Broken_Line>& lines) {
  Texts t;
  for (const Broken_Line& l : lines) t.push_back(l.text);
  return t;
}

TEST(ParagraphLines, BreaksAtTheColumnWidth) {
  struct Case {
    const char* name;
    Texts texts;
    double width;
    Texts lines;
  } cases[] = {
      {"words at the last blank that fits",
       {"THE QUICK", "BROWN", "FOX"},
       12,
       {"THE QUICK", "BROWN FOX"}},
      {"a long word where it overflows, no hyphen",
       {"ABCDEFGHIJKLMNOPQRST"},
       8,
       {"ABCDEFGH", "IJKLMNOP", "QRST"}},
      {"runs of blanks are one", {"  A    B  ", "   C"}, 20, {"A B C"}},
      {"no line starts with a blank", {"AAAA BBBB", "CCCC"}, 4, {"AAAA", "BBBB", "CCCC"}},
      {"a word carried to the next line", {"AA BBBBB"}, 6, {"AA", "BBBBB"}},
      {"a quarter character of overhang fits", {"ABCD"}, 3.8, {"ABCD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(textsOf(reflow(c.texts, c.width)), c.lines) << c.name;
}

TEST(ParagraphLines, LaterLinesTakeTheIndentAgainstTheWidth) {
  const auto lines = reflow({"AAAA BBBB CCCC DDDD"}, 10, 2);
  EXPECT_EQ(lines, (std::vector<Broken_Line>{{"AAAA BBBB", 0, 0}, {"CCCC", 2, 1}, {"DDDD", 2, 2}}));
}

// A column wider than 80 characters keeps growing the line: nothing is
// lost nor broken early.
TEST(ParagraphLines, AColumnWiderThan80CharactersLosesNoCharacter) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "WORD" + std::to_string(i % 10) + " ";
  words.pop_back();  // 179 characters
  const auto lines = reflow({words.substr(0, 101), words.substr(102)}, 200);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, words);
  // The longest line a text holds still ends a line, whatever the width.
  const auto cut = reflow({words}, 1000, 0, 50);
  for (const Broken_Line& l : cut) EXPECT_LE(l.text.size(), 50u);
  std::string joined;
  for (const Broken_Line& l : cut) joined += (joined.empty() ? "" : " ") + l.text;
  EXPECT_EQ(joined, words);
}

// ---- The command over texts of the drawing.

class ParagraphReflow : public TextFilesTest {
 protected:
  void SetUp() override {
    TextFilesTest::SetUp();
    // Texts of another height than new ones: only the spacing's default
    // follows the first.
    sources_ = {addText("THE QUICK", 20, 100), addText("BROWN", 20, 90), addText("FOX", 20, 80)};
    Apply_Text_Style();
  }
  // The answers in the order the command asks them.
  static void answer(const std::string& width, const std::string& spacing, int alignment,
                     const std::string& indent = "0") {
    selectEverything();
    type(width);
    type(spacing);
    yv::test::answerDialogBox(alignment);
    if (alignment == kLeft) type(indent);
  }
  std::vector<Placed_Text> newTexts() const {
    std::vector<Placed_Text> placed;
    for (const Placed_Text& t : liveTexts()) placed.push_back(t);
    return placed;
  }
  bool sourcesLive() const {
    for (int n : sources_)
      if (!isLive(n)) return false;
    return true;
  }
  std::vector<int> sources_;
};

TEST_F(ParagraphReflow, WordsAreSetIntoLinesOfTheWidthAndTheSourcesGo) {
  answer(typed(widthOf("THE QUICK BROW")), "8", kLeft);
  Reflow_Text_Paragraph();
  for (int n : sources_) EXPECT_FALSE(isLive(n)) << n;
  const auto placed = newTexts();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(textsOf(placed), (Texts{"THE QUICK", "BROWN FOX"}));
  EXPECT_DOUBLE_EQ(placed[0].x, 20.0);
  EXPECT_DOUBLE_EQ(placed[0].y, 100.0);
  EXPECT_DOUBLE_EQ(placed[1].x, 20.0);
  EXPECT_DOUBLE_EQ(placed[1].y, 92.0);
  EXPECT_FALSE(anyMarked());
}

TEST_F(ParagraphReflow, TheIndentMovesEveryLaterLine) {
  answer(typed(widthOf("THE QUICK BROW")), "8", kLeft, "4");
  Reflow_Text_Paragraph();
  const auto placed = newTexts();
  ASSERT_GE(placed.size(), 2u);
  EXPECT_DOUBLE_EQ(placed[0].x, 20.0);
  for (std::size_t i = 1; i < placed.size(); ++i) EXPECT_DOUBLE_EQ(placed[i].x, 24.0) << i;
  EXPECT_DOUBLE_EQ(Paragraph_Reflow_Settings.indent, 4.0);
}

TEST_F(ParagraphReflow, RightAlignedLinesEndAtTheColumnsEdge) {
  const double width = widthOf("THE QUICK BROW");
  answer(typed(width), "8", kRight);
  Reflow_Text_Paragraph();
  const auto placed = newTexts();
  ASSERT_EQ(placed.size(), 2u);
  for (const Placed_Text& t : placed) EXPECT_NEAR(t.x + widthOf(t.text), 20.0 + width, 1e-9);
  EXPECT_EQ(Paragraph_Reflow_Settings.alignment, kRight);
}

// New texts justified to the right or centred: the lines still begin at
// the column's left edge (with the indent), or end at its right edge.
TEST_F(ParagraphReflow, TheJustificationOfNewTextsKeepsTheLinesAligned) {
  const double width = widthOf("THE QUICK BROW");
  struct Case {
    int justification, alignment;
    double along;  // where the insertion point lies along a line, of its width
  } cases[] = {{1, kLeft, 1.0}, {1, kRight, 1.0}, {2, kLeft, 0.5}, {2, kRight, 0.5}};
  for (const Case& c : cases) {
    Text_Settings.wanted.justification = c.justification;
    Apply_Text_Style();
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
      if (isLive(n)) Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
    sources_ = {addText("THE QUICK", 20, 100), addText("BROWN", 20, 90), addText("FOX", 20, 80)};
    answer(typed(width), "8", c.alignment, "4");
    Reflow_Text_Paragraph();
    const auto placed = newTexts();
    ASSERT_EQ(placed.size(), 2u) << c.justification;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const double w = widthOf(placed[i].text), begin = placed[i].x - c.along * w;
      if (c.alignment == kRight)
        EXPECT_NEAR(begin + w, 20.0 + width, 1e-9) << c.justification << " line " << i;
      else
        EXPECT_NEAR(begin, i == 0 ? 20.0 : 24.0, 1e-9) << c.justification << " line " << i;
    }
  }
}

TEST_F(ParagraphReflow, ASpacingOfZeroPutsEveryLineAtTheFirstTextsHeight) {
  answer(typed(widthOf("THE QUICK BROW")), "0", kLeft);
  Reflow_Text_Paragraph();
  const auto placed = newTexts();
  ASSERT_EQ(placed.size(), 2u);
  for (const Placed_Text& t : placed) EXPECT_DOUBLE_EQ(t.y, 100.0);
}

// A text longer than 80 characters keeps all of them, in a column wide
// enough for it.
TEST_F(ParagraphReflow, AWideColumnKeepsEveryCharacter) {
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "PARAGRAPH" + std::to_string(i) + " ";
  longText.pop_back();
  ASSERT_GT(longText.size(), 80u);
  const int n = addText(longText, 20, 60);
  answer(typed(widthOf(longText + " THE QUICK BROWN FOX") + 10), "8", kLeft);
  Reflow_Text_Paragraph();
  EXPECT_FALSE(isLive(n));
  EXPECT_EQ(textsOf(newTexts()), (Texts{"THE QUICK BROWN FOX " + longText}));
}

// A cancel at any question ends the command before anything is
// highlighted, deleted or added.
TEST_F(ParagraphReflow, ACancelAtAnyQuestionChangesNothing) {
  const std::string width = typed(widthOf("THE QUICK BROW"));
  const std::vector<std::function<void()>> cancels = {
      [] { yv::test::pressKeyInDialog(yv::test::DialogKey::Escape); },  // the selection
      [] {
        selectEverything();
        cancelPrompt();  // the width
      },
      [width] {
        selectEverything();
        type(width);
        cancelPrompt();  // the spacing
      },
      [width] {
        selectEverything();
        type(width);
        type("8");
        yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the alignment
      },
      [width] {
        selectEverything();
        type(width);
        type("8");
        yv::test::answerDialogBox(kLeft);
        cancelPrompt();  // the indent
      },
      [] {
        selectEverything();
        type("0");  // a width of 0
      },
  };
  for (std::size_t i = 0; i < cancels.size(); ++i) {
    cancels[i]();
    Reflow_Text_Paragraph();
    EXPECT_TRUE(sourcesLive()) << i;
    EXPECT_EQ(liveTexts().size(), 3u) << i;
    EXPECT_FALSE(anyMarked()) << i;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << i;
  }
}

}  // namespace
