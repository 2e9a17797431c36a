// Composing texts: line breaks, typed lines with "^" and "^^", picks from the
// symbol palette, and the angle steps of turning a symbol.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "symbols/tests/palette_clicks.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_input.h"

using namespace yv;
using namespace yv::test;

namespace {

// Checks the ways a text string is composed: converting breaks, reading typed lines, picking
// symbols from the palette, and, apart from these, rounding angles. Composed texts come back as a
// buffer plus a length, so comparisons take just the first length characters. Dialog answers and
// palette clicks are queued before the call that consumes them, and what remains in the queue
// shows where reading stopped.
struct Break_Case {
  const char* name;
  std::string in, out;
};

class LineBreaks : public ::testing::TestWithParam<Break_Case> {};

TEST_P(LineBreaks, TwoAtSignsBreakTheLine) {
  const Break_Case& c = GetParam();
  // The eight blanks make the buffer wider than its text. "A@@B" gives a buffer of 12 and a length
  // of 3, yet the buffer must still be 12 wide afterwards.
  std::string buffer = c.in + std::string(8, ' ');
  int length = 0;
  Convert_Line_Breaks(buffer, static_cast<int>(c.in.size()), length);
  EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(length)), c.out);
  EXPECT_EQ(buffer.size(), c.in.size() + 8) << "the buffer keeps its width";
}

// Pairs are taken from the left, so three signs give one break and a plain "@". A break with
// nothing after it is dropped, which is why "@@" alone yields an empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    ::testing::Values(Break_Case{"Between", "A@@B", "A\177B"}, Break_Case{"AtTheEnd", "AB@@", "AB"},
                      Break_Case{"Single", "A@B", "A@B"}, Break_Case{"Three", "A@@@B", "A\177@B"},
                      Break_Case{"OnlyTwo", "@@", ""}, Break_Case{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Lines_Case {
  const char* name;
  std::vector<std::string> typed;
  bool escapeKey;  // then the Escape key in the prompt
  std::string text;
  int escaped, left;  // typed lines left over
};

// The lines are typed into the prompt's dialog window.
class TypedLines : public ::testing::TestWithParam<Lines_Case> {
 protected:
  void SetUp() override { ASSERT_TRUE(startDialogsWithoutLayout()); }
  void TearDown() override { stopDialogToolkit(); }
};

TEST_P(TypedLines, ComposeTheText) {
  const Lines_Case& c = GetParam();
  std::vector<int> steps;  // the dialog steps each typed line takes
  for (const std::string& line : c.typed) {
    // One typed line may queue several dialog steps, so the growth of the queue is recorded for
    // each line instead of assuming one.
    const int before = yv::test::dialogStepsLeft();
    yv::test::answerInDialog(line);
    steps.push_back(yv::test::dialogStepsLeft() - before);
  }
  // Queued after the typed lines, so it answers the prompt that follows them: the second one after
  // "AB^^", the first when nothing was typed.
  if (c.escapeKey) yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  int unread = 0;
  // Adds up the steps of the last c.left lines, the ones that must remain queued once reading has
  // ended.
  for (std::size_t i = c.typed.size() - static_cast<std::size_t>(c.left); i < c.typed.size(); ++i)
    unread += steps[i];
  std::string buffer;
  int length = -1, escaped = -1;
  Read_Text_Lines(buffer, length, 1, escaped, 0);
  EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(length)), c.text);
  EXPECT_EQ(escaped, c.escaped);
  EXPECT_EQ(yv::test::dialogStepsLeft(), unread) << "the lines not read";
  EXPECT_EQ(buffer.size(), 512u);
}

// A line without a caret ends the text and loses its trailing blanks; "^" ends it and keeps them;
// "^^" is removed and the next line is joined on. Escape, or a line starting with "!", throws away
// what was already typed. In CutAt512 the first 300 characters leave room for 212 of the second
// line, and the third is never asked for.
INSTANTIATE_TEST_SUITE_P(
    Lines, TypedLines,
    ::testing::Values(Lines_Case{"OneLine", {"HELLO   ", "NOT READ"}, false, "HELLO", 0, 1},
                      Lines_Case{"CaretKeepsBlanks", {"AB  ^"}, false, "AB  ", 0, 0},
                      Lines_Case{"DoubleCaretGoesOn", {"AB^^", "CD"}, false, "ABCD", 0, 0},
                      Lines_Case{"BlankLineAskedAgain", {"   ", "X"}, false, "X", 0, 0},
                      Lines_Case{"Escape", {"AB^^", "!gone"}, false, "", 1, 0},
                      Lines_Case{"EscapeKey", {}, true, "", 1, 0},
                      Lines_Case{"EscapeKeyOnTheSecondLine", {"AB^^"}, true, "", 1, 0},
                      Lines_Case{"CutAt512",
                                 {std::string(300, 'a') + "^^", std::string(300, 'b'), "X"},
                                 false,
                                 std::string(300, 'a') + std::string(212, 'b'),
                                 0,
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct Step_Case {
  double degrees, step, snapped;
};

class AngleSteps : public ::testing::TestWithParam<Step_Case> {};

TEST_P(AngleSteps, RoundToTheNearestStep) {
  EXPECT_DOUBLE_EQ(snappedAngle(GetParam().degrees, GetParam().step), GetParam().snapped);
}

// 22 / 15 is about 1.47 and rounds to one step, 23 / 15 about 1.53 and rounds to two; -8 goes to
// -15, the nearer multiple. A step of 0 leaves the angle unchanged.
INSTANTIATE_TEST_SUITE_P(Angles, AngleSteps,
                         ::testing::Values(Step_Case{22, 15, 15}, Step_Case{23, 15, 30},
                                           Step_Case{-8, 15, -15}, Step_Case{44.9, 90, 0},
                                           Step_Case{33.3, 0, 33.3}, Step_Case{181, 45, 180}));

// Picks given by clicks in the live palette of the loaded font (its window
// and the dialog layer made once the drawing is ready).
class Composing : public TextGapTest {
 protected:
  void SetUp() override {
    // The palette needs the font and the dialog toolkit that the base sets up, so it is opened
    // afterwards.
    TextGapTest::SetUp();
    clicks_ = std::make_unique<Palette_Clicks>();
    ASSERT_TRUE(clicks_->open());
  }
  void TearDown() override {
    // Released before the base teardown, which stops the dialog toolkit.
    clicks_.reset();
    TextGapTest::TearDown();
  }
  static std::string compose(int message = 0) {
    std::string buffer;
    int length = 0, last = 0;
    Compose_Symbol_String(buffer, length, 0, last, message, 0, 0);
    return buffer.substr(0, static_cast<std::size_t>(length));
  }
  // Palette symbols count from 1 at the blank: 'A', code 65, is symbol 34. No printable character
  // maps to 0, which leaves 0 free for ending the picks.
  static Palette_Clicks::Click pick(char c) { return {c - 31}; }
  void clicks(const std::string& text, std::vector<Palette_Clicks::Click> more = {}) const {
    std::vector<Palette_Clicks::Click> all;
    for (const char c : text) all.push_back(pick(c));
    all.insert(all.end(), more.begin(), more.end());
    clicks_->script(all);
  }

 private:
  std::unique_ptr<Palette_Clicks> clicks_;
};

TEST_F(Composing, PicksFromThePaletteMakeTheText) {
  // The two "@" are separate picks and become one break only in the finished text.
  clicks("A@@B", {{0}});  // then Escape: nothing chosen ends it
  EXPECT_EQ(compose(), "A\177B");
  EXPECT_EQ(Palette_Clicks::left(), 0);
}

TEST_F(Composing, WithAMessageOnePickEndsIt) {
  clicks("QR");
  EXPECT_EQ(compose(2309), "Q");
  // The "R" is still queued, so the call returned after its first pick without an Escape.
  EXPECT_EQ(Palette_Clicks::left(), 1);
}

TEST_F(Composing, TheSecondButtonSwitchesToTypedLines) {
  // The second click uses the other button on 'Y'. Neither it nor the 'Z' picked earlier appears
  // in the result, as the typed line replaces the picks.
  clicks("Z", {{pick('Y').symbol, true}});
  yv::test::answerInDialog("TYPED");
  EXPECT_EQ(compose(), "TYPED");
}

TEST_F(Composing, AtMost256PicksAreTaken) {
  clicks(std::string(300, 'M'));
  // No Escape is scripted: the limit itself ends the picking, with 44 of the 300 clicks not taken
  // into the text.
  EXPECT_EQ(compose(), std::string(256, 'M'));
}

TEST_F(Composing, TheKeyboardFormReadsTypedLines) {
  yv::test::answerInDialog("45%%d@@^^");
  yv::test::answerInDialog("R[[U2[[");
  std::string buffer;
  int length = 0, last = 0;
  // The last argument, 1, chooses typed lines from the start, so no click is scripted. "^^" joins
  // the second line on and "@@" becomes a break, while "%%d" and "[[" pass through unchanged.
  Compose_Symbol_String(buffer, length, 0, last, 0, 0, 1);
  EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(length)), "45%%d\177R[[U2[[");
}

}  // namespace
