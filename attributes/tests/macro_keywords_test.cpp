// The keywords of macro symbol files that set how texts look, the pen,
// line type, thickness and line ends of the following lines, the default
// and range of asked values, and which lines are output keywords.
#include "attributes/macro_keywords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "attributes/expression_state.h"
#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/macro_keywords_fixture.h"
#include "base/fixed_text.h"
#include "database/utilities.h"
#include "graphics/pen_state.h"
#include "symbols/text_settings.h"

namespace {

using yv::macro::Keyword_Outcome;
using MacroKeywords = yv::test::MacroKeywordTest;

// Applies keywords one at a time, without a file, and reads their effect from the shared records:
// Macro_Run_State, Expression_State, Pen_State and the message window. Value keywords go through
// applyValueKeyword as a head of at most eight characters, with their values in Value_List and a
// count. Output keywords go through runOutputKeyword or isOutputKeyword as the whole line. The
// fixture gives each test a fresh run state and a text position at (0, 0); within a test, later
// statements build on what earlier ones left, unless the test resets it.
Macro_Text_Settings& text() { return Macro_Run_State.text; }

TEST_F(MacroKeywords, OutputKeywordsAreKnownByTheirFirstColumnsInAnyCase) {
  // Only the opening columns count: %PRINTED still matches %PRINT, while a leading blank shifts
  // the word out of place. A line cut short of its telling columns, such as %PRIN or %WRITEV, is
  // no output keyword.
  const struct {
    const char* line;
    bool output;
  } cases[] = {
      {"%PRINT Width =W", true},
      {"%print=a", true},
      {"%PRINTED=1", true},
      {"%WRITEVALUE=W*2", true},
      {"%write_v=1", true},
      {"%WRITEINT=3", true},
      {"%WRITE_I=3", true},
      {"%WRITEPERCENT=3", true},
      {"%WRITE_P=3", true},
      {"%SYMFILE=ASCIISYM", true},
      {"%RSYMFILE=PARTS", true},
      {"%WRITERSYM=", true},
      {"%WRITESYM=Hello", true},
      {"%writes%=50", true},
      {"%WRITESY", true},
      {"%PRIN=1", false},
      {" %PRINT=1", false},
      {"%WRITE=1", false},
      {"%SYMSIZE=3", false},
      {"%PEN=1", false},
      {"%GET POINT", false},
      {"W=5", false},
      {"", false},
      {"%WRITEV", false},
  };
  for (const auto& c : cases) EXPECT_EQ(yv::macro::isOutputKeyword(c.line), c.output) << c.line;
}

TEST_F(MacroKeywords, ValueKeywordsSetTheRunsSettings) {
  Expression_State_Record& e = Expression_State;
  Macro_Reference_Settings& r = Macro_Run_State.reference;
  // Whole-number settings drop the fraction toward zero, so 5.9 gives 5 and -2.5 gives -2.
  // Justification is cut before its range is tested: 8.9 reads 8, but 9 and -1 read 0. The read
  // functions run after the keyword and so see its result.
  const struct {
    const char* head;
    std::vector<double> values;
    std::function<double()> read;
    double expected;
  } cases[] = {
      {"%DEFAULT", {40}, [&] { return e.Input_Default; }, 40},
      {"%MINVAL", {10}, [&] { return e.Input_Lower_Limit; }, 10},
      {"%MAXVAL", {90}, [&] { return e.Input_Upper_Limit; }, 90},
      {"%SYMSIZE", {5}, [] { return text().height; }, 5},
      {"%SYMWDSC", {0.8}, [] { return text().widthRatio; }, 0.8},
      {"%SYMWIDT", {40}, [] { return text().widthToFit; }, 40},
      {"%SYMPAD", {0.2}, [] { return text().spacing; }, 0.2},
      {"%SYMSLAN", {0.3}, [] { return text().slant; }, 0.3},
      {"%SYMSINC", {0.6, 0.8}, [] { return text().cosine; }, 0.6},
      {"%SYMSINC", {0.6, 0.8}, [] { return text().sine; }, 0.8},
      {"%SYMJUST", {9}, [] { return text().justification; }, 0},
      {"%SYMJUST", {-1}, [] { return text().justification; }, 0},
      {"%SYMJUST", {8.9}, [] { return text().justification; }, 8},
      {"%SYMJUST", {4}, [] { return text().justification; }, 4},
      {"%SYMBOXE", {1.7}, [] { return text().boxed; }, 1},
      {"%SYMBOXE", {12}, [] { return text().boxed; }, 0},
      {"%SYMUNDE", {1}, [] { return text().underlined; }, 1},
      {"%SYMNUMC", {5.9}, [] { return text().minimumChars; }, 5},
      {"%SYMNUMC", {-2.5}, [] { return text().minimumChars; }, -2},
      {"%RSYMSCA", {2, 3, 4}, [&] { return r.scales[2]; }, 4},
      {"%RSYMANG", {10, 20, 30}, [&] { return r.angles[1]; }, 20},
      {"%RSYMFLA", {3.9}, [&] { return r.flags; }, 3},
      {"%RSYMFLA", {-3.9}, [&] { return r.flags; }, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    // Fresh settings for each row, so that a value left by an earlier row cannot pass for this
    // one's.
    Macro_Run_State.text = Macro_Text_Settings{};
    std::vector<double> v = c.values;
    Macro_Run_State.Value_List.fill(0.0);
    std::copy(v.begin(), v.end(), Macro_Run_State.Value_List.begin());
    // The count tells how many entries of the list were given; the list itself always has its full
    // length.
    EXPECT_EQ(yv::macro::applyValueKeyword(c.head, static_cast<int>(v.size())),
              Keyword_Outcome::done);
    EXPECT_DOUBLE_EQ(c.read(), c.expected);
  }
}

TEST_F(MacroKeywords, MissingValuesAreThoseTheListKept) {
  apply("%RSYMSCA", {2, 3, 4});
  // One value given: the second and third stay as the list held them.
  Macro_Run_State.Value_List[0] = 7;
  // Called directly, since the apply helper would first fill the list with zeros and the scales
  // would come out as 7, 0, 0.
  EXPECT_EQ(yv::macro::applyValueKeyword("%RSYMSCA", 1), Keyword_Outcome::done);
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(Macro_Run_State.reference.scales, (std::array<double, 3>{7, 3, 4}));
}

TEST_F(MacroKeywords, HeadsOfNoKeywordAndStatementsWithoutValuesChangeNothing) {
  const Macro_Text_Settings before = text();
  const double low = Expression_State.Input_Lower_Limit;
  // A head has to match as a whole: one letter short (%SYMSIZ) or one too many (%SYMPADD) is
  // passed over, and the outcome is still done.
  for (const char* head : {"%SYMSIZ", "%MINVALU", "%PENS", "%STYLES", "%SYMPADD", "%XYZ", "%"}) {
    EXPECT_EQ(apply(head, {99}), Keyword_Outcome::done) << head;
  }
  Macro_Run_State.Value_List[0] = 99;
  // With a count of 0 the 99 waiting in the list must not be taken as the height.
  EXPECT_EQ(yv::macro::applyValueKeyword("%SYMSIZE", 0), Keyword_Outcome::done);
  EXPECT_DOUBLE_EQ(text().height, before.height);
  EXPECT_DOUBLE_EQ(text().spacing, before.spacing);
  EXPECT_DOUBLE_EQ(Expression_State.Input_Lower_Limit, low);
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroKeywords, PenStyleAndThicknessAreLimitedAndWrittenTwice) {
  // Values are rounded first, then limited, then stored: 12.5 gives pen 13, and style 9.6 becomes
  // 10, is limited to 9 and kept as 8. Thickness 20 becomes 12, kept as 11.
  const struct {
    const char* head;
    double value;
    int current;  // the code the following lines take
    // The field names do not follow the keywords: the line type is held in colourCode and the
    // thickness in lineStyleCode. Each value has a second, chosen copy that must agree.
    int Pen_State_Record::*now;
    int Pen_State_Record::*copy;
  } cases[] = {
      {"%PEN", 99, 63, &Pen_State_Record::currentPen, &Pen_State_Record::chosenPen},
      {"%PEN", -4, 0, &Pen_State_Record::currentPen, &Pen_State_Record::chosenPen},
      {"%PEN", 12.5, 13, &Pen_State_Record::currentPen, &Pen_State_Record::chosenPen},
      {"%PEN", 7.4, 7, &Pen_State_Record::currentPen, &Pen_State_Record::chosenPen},
      // Line types 1 to 9 are kept less one.
      {"%STYLE", 0, 0, &Pen_State_Record::colourCode, &Pen_State_Record::chosenLineType},
      {"%STYLE", 4, 3, &Pen_State_Record::colourCode, &Pen_State_Record::chosenLineType},
      {"%STYLE", 9.6, 8, &Pen_State_Record::colourCode, &Pen_State_Record::chosenLineType},
      // Thicknesses 1 to 12 are kept less one.
      {"%THICKNE", 20, 11, &Pen_State_Record::lineStyleCode, &Pen_State_Record::chosenStyleCode},
      {"%THICKNE", 3, 2, &Pen_State_Record::lineStyleCode, &Pen_State_Record::chosenStyleCode},
      {"%THICKNE", -1, 0, &Pen_State_Record::lineStyleCode, &Pen_State_Record::chosenStyleCode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.head << "=" << c.value);
    EXPECT_EQ(apply(c.head, {c.value}), Keyword_Outcome::done);
    EXPECT_EQ(Pen_State.*(c.now), c.current);
    EXPECT_EQ(Pen_State.*(c.copy), c.current);
  }
}

TEST_F(MacroKeywords, TerminatorsGiveKindsAndSizeCodesOfBothEnds) {
  // Kind 2 counts quarter steps: 1.5 has code 6. For other kinds, sizes are rounded to half steps;
  // whole sizes 1 to 8 have codes 1 to 8 and the halves 0.5 to 7.5 have codes 9 to 16. So 2.2
  // becomes 2, code 2, while 2.3 becomes 2.5, code 11. Kinds are rounded and limited to 0 to 15.
  const struct {
    double values[4];
    int kinds[2], codes[2];
  } cases[] = {
      {{2, 1.5, 3, 2.5}, {2, 3}, {6, 11}},
      {{1, 2.0, 4, 2.3}, {1, 4}, {2, 11}},
      {{1, 2.2, 1, 2.76}, {1, 1}, {2, 3}},
      // Sizes limited to what the kind draws: quarter steps 0.25 to 4 for
      // the gap of kind 2, 0.5 to 8 for the others.
      {{2, 0.1, 2, 9}, {2, 2}, {1, 16}},
      {{5, 0.1, 5, 20}, {5, 5}, {9, 8}},
      {{99, 7.5, 15.4, 1}, {15, 15}, {16, 1}},
      // No kind at an end: nothing is kept of its size.
      {{0, 0, 0, 0}, {0, 0}, {1, 1}},
      {{-3, 4, 3, 2.5}, {0, 3}, {1, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.values[0] << "," << c.values[1] << "," << c.values[2] << "," << c.values[3]);
    apply("%TERMINA", {c.values[0], c.values[1], c.values[2], c.values[3]});
    int expected = 0;
    // The expected word is built from the kinds and codes by the packing routine; the sum written
    // out after the loop checks the layout without it.
    Pack_Text_Style(expected, c.kinds, c.codes);
    EXPECT_EQ(Pen_State.auxCode, expected);
    EXPECT_EQ(Pen_State.chosenAuxCode, expected);
    EXPECT_EQ(Pen_State.termShapes[0], c.kinds[0]);
    EXPECT_EQ(Pen_State.termShapes[1], c.kinds[1]);
    EXPECT_EQ(Pen_State.auxParts[0], c.codes[0]);
    EXPECT_EQ(Pen_State.auxParts[1], c.codes[1]);
  }
  // The word of the first case, in full.
  EXPECT_EQ(yv::macro::terminatorWord(2, 1.5, 3, 2.5), 2 + 16 * 5 + 256 * (3 + 16 * 10));
  // Each end takes eight bits, the kind in the low four and the code less one above it. An end
  // without a kind has code 1, which is stored as 0, so the whole word is 0.
  EXPECT_EQ(yv::macro::terminatorWord(0, 0, 0, 0), 0);
}

TEST_F(MacroKeywords, TheLineAttributesOutlastTheRestoreAtTheEndOfAPass) {
  apply("%PEN", {5});
  apply("%STYLE", {3});
  apply("%THICKNE", {4});
  apply("%TERMINA", {2, 1.5, 3, 2.5});
  // The current fields and their chosen copies both have to come through the restore, or the lines
  // of the next pass would lose the settings.
  Restore_Attributes();
  EXPECT_EQ(Pen_State.chosenPen, 5);
  EXPECT_EQ(Pen_State.colourCode, 2);
  EXPECT_EQ(Pen_State.lineStyleCode, 3);
  EXPECT_EQ(Pen_State.auxCode, yv::macro::terminatorWord(2, 1.5, 3, 2.5));
}

TEST_F(MacroKeywords, AStartTakesTheTextStyleAndKeepsTheRunsFont) {
  Text_Style& w = Text_Settings.wanted;
  w.height = 7;
  w.widthRatio = 0.5;
  w.slant = 0.25;
  w.spacing = 0.1;
  w.cosine = 0.6;
  w.sine = 0.8;
  w.flag1 = 1;
  w.flag2 = 1;
  w.justification = 3;
  Macro_Text_Settings& t = text();
  // These values differ from what a start should leave, so a field that is not touched shows up.
  // The font is the exception and has to stay 4.
  t.font = 4;
  t.widthToFit = 30;
  t.minimumChars = 5;
  t.height = 1;
  yv::macro::startTextSettings();
  EXPECT_DOUBLE_EQ(t.height, 7);
  EXPECT_DOUBLE_EQ(t.widthRatio, 0.5);
  EXPECT_DOUBLE_EQ(t.slant, 0.25);
  EXPECT_DOUBLE_EQ(t.spacing, 0.1);
  EXPECT_NEAR(t.cosine, 0.6, 1e-9);
  EXPECT_NEAR(t.sine, 0.8, 1e-9);
  EXPECT_EQ(t.boxed, 1);
  EXPECT_EQ(t.underlined, 1);
  EXPECT_EQ(t.justification, 3);
  EXPECT_EQ(t.font, 4);
  // Width to fit and minimum length have no counterpart taken from the text style; a start clears
  // them, so they last for one run.
  EXPECT_DOUBLE_EQ(t.widthToFit, 0);
  EXPECT_EQ(t.minimumChars, 0);
}

TEST_F(MacroKeywords, PrintedValuesHaveFourDigitsInSixteenColumns) {
  // Four significant digits are shown. From 0.1 up to 9999 the number is plain and followed by
  // four blanks, where an exponent would stand. Smaller and larger values take the exponent, as
  // does zero: 12346 is rounded to 0.1235E+05.
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {12.5, "       12.50    "},  {-3, "      -3.000    "},   {0.1, "      0.1000    "},
      {9999, "        9999    "},  {0.05, "      0.5000E-01"}, {12346, "      0.1235E+05"},
      {-1e-7, "     -0.1000E-06"}, {0, "      0.0000E+00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(yv::macro::printedLine("", &c.value, 1), c.shown) << c.value;
  }
  const double two[] = {1, 2, 3};
  // Three values are passed with a count of 3, and the third is dropped.
  EXPECT_EQ(yv::macro::printedLine("%PRINT A=", two, 3),
            std::string("%PRINT A=") + "       1.000    " + "       2.000    ")
      << "at most two values";
}

TEST_F(MacroKeywords, PrintLinesAreCollectedForTheEndOfThePass) {
  yv::defineVariable("W", 25);
  yv::defineVariable("H", 0.05);
  // The text up to the equals sign is printed in capitals, followed by the first two values; in
  // the second line the third value, w again, is left out.
  const struct {
    const char* line;
    const char* printed;
  } cases[] = {
      {"%PRINT Width =W", "%PRINT Width =       25.00    "},
      {"%print w=w,h,w", "%PRINT W=       25.00          0.5000E-01"},
      {"%PRINT=W*2", "%PRINT=       50.00    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(yv::macro::runOutputKeyword(c.line), Keyword_Outcome::done) << c.line;
  }
  EXPECT_EQ(Macro_Run_State.printFlag, 1);
  ASSERT_EQ(Message_Window_State.state, 1) << "the window collects";
  ASSERT_EQ(Message_Window_State.count, 3);
  // The window keeps a line's used part.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(yv::messageWindowLine(i + 1), yv::usedText(cases[i].printed));
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroKeywords, APrintLineWithoutValuesPrintsNothingAndAFailingOneEndsThePass) {
  EXPECT_EQ(yv::macro::runOutputKeyword("%PRINT"), Keyword_Outcome::done);
  EXPECT_EQ(Macro_Run_State.printFlag, 0);
  // Two operators in a row cannot be evaluated. The statement fails before anything is collected,
  // so the print flag stays 0.
  EXPECT_EQ(yv::macro::runOutputKeyword("%PRINT=2*-3"), Keyword_Outcome::failed);
  EXPECT_EQ(Macro_Run_State.printFlag, 0);
}

}  // namespace
