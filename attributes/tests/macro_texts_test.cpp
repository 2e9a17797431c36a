// Texts and values that macro symbol files write into the drawing: where
// they lie and how they look after the location and the placement angle,
// the substitutions of "%WRITESYM", the typed texts, the minimum length,
// the width to fit and the font of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "attributes/expression_state.h"
#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_keywords.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/macro_keywords_fixture.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_text_queries.h"

namespace {

using yv::macro::Keyword_Outcome;
using yv::macro::runOutputKeyword;
using MacroTexts = yv::test::MacroKeywordTest;

// Sets up a placement and a text position, hands one keyword line to the output keywords, and
// reads back the text stored last. Settings go through the same keyword table with ready values
// and collect in the run state, which this reference opens for reading and writing. Some of them,
// such as the minimum length and the width to fit, serve one text and are then reset, so the order
// of the calls within a test matters.
Macro_Text_Settings& text() { return Macro_Run_State.text; }
// Cosine and sine of 45 degrees, for a text direction that cancels a placement angle of 45.
const double kHalf = std::sqrt(0.5);

// Measures a stored text by its number. The shared text settings are put back afterwards, so
// measuring cannot change how the next text is written.
double widthOf(int n) {
  const Text_Settings_Record kept = Text_Settings;
  double w = 0, h = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, w, h, x, y, z);
  Text_Settings = kept;
  return w;
}

// The position is turned by the placement angle and added to the location, and the text's own
// direction is added to that angle. For the location -20,0 and the angle 90, the position 0,10
// turns to -10,0 and lands at -30,0, and the direction is 90+90=180 degrees.
TEST_F(MacroTexts, ATextLiesAtItsPositionTurnedAndMovedByThePlacement) {
  const struct {
    double location[3], angle;
    double position[2];
    double cosine, sine;  // the run's direction of texts
    double x, y;          // where the text lies
    double angleOut;      // its direction in degrees
  } cases[] = {
      {{0, 0, 0}, 0, {0, 0}, 1, 0, 0, 0, 0},
      {{100, 50, 0}, 0, {10, 5}, 1, 0, 110, 55, 0},
      {{100, 50, 0}, 90, {10, 0}, 1, 0, 100, 60, 90},
      {{100, 50, 0}, 30, {10, 0}, 1, 0, 100 + 10 * std::cos(std::numbers::pi / 6), 55, 30},
      {{-20, 0, 0}, 90, {0, 10}, 0, 1, -30, 0, 180},
      // Turned back by its own direction: the text runs along x, at a
      // position turned by the placement.
      {{0, 0, 0}, 45, {0, 10}, kHalf, -kHalf, -10 * kHalf, 10 * kHalf, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.location[0] << "," << c.location[1] << " @" << c.angle);
    placedAt(c.location[0], c.location[1], c.location[2], c.angle);
    at(c.position[0], c.position[1]);
    text().cosine = c.cosine;
    text().sine = c.sine;
    ASSERT_EQ(runOutputKeyword("%WRITESYM=AB"), Keyword_Outcome::done);
    const yv::test::Stored_Text t = lastText();
    EXPECT_EQ(t.text, "AB");
    EXPECT_NEAR(t.x, c.x, 1e-9);
    EXPECT_NEAR(t.y, c.y, 1e-9);
    EXPECT_NEAR(t.cosine, std::cos(c.angleOut * kDegree), 1e-3);
    EXPECT_NEAR(t.sine, std::sin(c.angleOut * kDegree), 1e-3);
  }
  // One text for each of the six rows, so no line wrote twice.
  EXPECT_EQ(texts(), 6);
}

TEST_F(MacroTexts, ATextTakesTheRunsSettings) {
  apply("%SYMSIZE", {5});
  apply("%SYMWDSC", {0.8});
  apply("%SYMPAD", {0.2});
  apply("%SYMSLAN", {0.3});
  apply("%SYMJUST", {4});
  apply("%SYMBOXE", {1});
  apply("%SYMUNDE", {1});
  // The settings are copied into the text when it is written, so they have to be applied before
  // this line.
  ASSERT_EQ(runOutputKeyword("%WRITESYM=Flange"), Keyword_Outcome::done);
  const yv::test::Stored_Text t = lastText();
  EXPECT_EQ(t.text, "Flange");
  EXPECT_DOUBLE_EQ(t.height, 5);
  EXPECT_DOUBLE_EQ(t.widthRatio, 0.8);
  EXPECT_NEAR(t.spacing, 0.2, 1e-3);
  EXPECT_NEAR(t.slant, 0.3, 1e-3);
  EXPECT_EQ(t.justification, 4);
  EXPECT_EQ(t.boxed, 1);
  EXPECT_EQ(t.underlined, 1);
  EXPECT_EQ(t.font, text().font);
}

// A text placed does not move the location: lines after it stay where the
// user put the symbol.
TEST_F(MacroTexts, In3DATextLiesAtTheLocationsHeightAndLeavesItThere) {
  Macro_Run_State.dimension = 3;
  placedAt(10, 20, 5, 0);
  at(1, 2);
  // The third coordinate of the position. With the location at height 5 the text lies at 5+3=8.
  yv::defineVariable("#0.3", 3);
  ASSERT_EQ(runOutputKeyword("%WRITESYM=Z"), Keyword_Outcome::done);
  const yv::test::Stored_Text t = lastText();
  EXPECT_DOUBLE_EQ(t.x, 11);
  EXPECT_DOUBLE_EQ(t.y, 22);
  EXPECT_DOUBLE_EQ(t.z, 8);
  EXPECT_EQ(Macro_Run_State.location, (std::array<double, 3>{10, 20, 5}));
  // In 2D the position has no z of its own.
  Macro_Run_State.dimension = 2;
  // The variable for z still holds 3 here, but in 2D it is not read, so the text lies at the
  // location's own height of 5.
  ASSERT_EQ(runOutputKeyword("%WRITESYM=Z"), Keyword_Outcome::done);
  EXPECT_DOUBLE_EQ(lastText().z, 5);
}

TEST_F(MacroTexts, SubstitutionsPutValuesIntoTheText) {
  yv::defineVariable("W", 25);
  // After 75 characters the four of "#[W]" end in column 79 and the tail begins in column 80, so
  // it is kept. With one character more it begins in column 81 and is dropped, though the value
  // itself is still written.
  const std::string x75(75, 'X'), x76(76, 'X');
  // A missing "]" is taken as standing at the line end. A "#" followed by an ordinary character is
  // plain text, and in "#x#[W]" the rest of the line then stays as it is too. The "%WRITES%" form
  // adds a percent sign after the substitutions.
  const struct {
    std::string line;
    std::string written;
  } cases[] = {
      {"%WRITESYM=Hello", "Hello"},
      {"%WRITESYM=  Two  words", "  Two  words"},
      {"%WRITES%=50", "50%"},
      {"%WRITESYM=W=#[W]mm", "W=25mm"},
      {"%WRITESYM=W=#[W", "W=25"},
      {"%WRITESYM=A#[W]B#[W+1]C", "A25B26C"},
      {"%WRITESYM=#[W*2", "50"},
      {"%WRITESYM=#[(W+5)/4", "7.5"},
      {"%WRITESYM=D=#[w/2]", "D=12.5"},
      {"%WRITESYM=#x#[W]", "#x#[W]"},
      {"%WRITESYM=N#", "N#"},
      // Text after the "]" is kept only when it begins within 80 columns.
      {"%WRITESYM=" + x75 + "#[W]tail", x75 + "25tail"},
      {"%WRITESYM=" + x76 + "#[W]tail", x76 + "25"},
      {"%WRITES%=#[W", "25%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(runOutputKeyword(c.line), Keyword_Outcome::done);
    EXPECT_EQ(lastText().text, c.written);
  }
  EXPECT_EQ(texts(), static_cast<int>(std::size(cases)));
}

TEST_F(MacroTexts, AFailingExpressionWritesZero) {
  // Inside a text a failing expression counts as 0 and the statement still succeeds, unlike a
  // value line, which is refused when its expression fails.
  ASSERT_EQ(runOutputKeyword("%WRITESYM=V=#[1/0]"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "V=0.0");
}

TEST_F(MacroTexts, TheMinimumLengthFillsTheNextTextWithBlanks) {
  apply("%SYMNUMC", {5});
  // With a minimum length set, an empty text is filled with blanks. Without one the same line
  // would ask the user for the text.
  ASSERT_EQ(runOutputKeyword("%WRITESYM="), Keyword_Outcome::done) << "nothing asked";
  EXPECT_EQ(lastText().text, "     ");
  EXPECT_EQ(text().minimumChars, 0);
  apply("%SYMNUMC", {6});
  ASSERT_EQ(runOutputKeyword("%WRITESYM=AB"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "AB    ");
  ASSERT_EQ(runOutputKeyword("%WRITESYM=AB"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "AB") << "only the next text";
  // Values are written as they are, and the minimum waits for a text.
  apply("%SYMNUMC", {4});
  ASSERT_EQ(apply("%WRITEIN", {7}), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "7");
  // The value 7 was neither filled up nor did it use up the minimum, so the next text still gets
  // its four characters.
  EXPECT_EQ(text().minimumChars, 4);
  ASSERT_EQ(runOutputKeyword("%WRITESYM=C"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "C   ");
}

TEST_F(MacroTexts, ValuesAreWrittenAsShortRealsAndWholeNumbers) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero
  // loses its sign: -0.4 becomes "0%". Reals keep at least one decimal, and one as small as 1e-21
  // is written as "0.0".
  const struct {
    const char* head;
    double value;
    const char* written;
  } cases[] = {
      {"%WRITEPE", 12.6, "13%"},      {"%WRITE_P", -0.4, "0%"},       {"%WRITEIN", -2.5, "-3"},
      {"%WRITEIN", 2.5, "3"},         {"%WRITE_I", 7.49, "7"},        {"%WRITEVA", 2.5, "2.5"},
      {"%WRITEVA", 0, "0.0"},         {"%WRITE_V", -0.125, "-0.125"}, {"%WRITEVA", 1e-21, "0.0"},
      {"%WRITEVA", 1234.5, "1234.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.head << "=" << c.value);
    ASSERT_EQ(apply(c.head, {c.value}), Keyword_Outcome::done);
    EXPECT_EQ(lastText().text, c.written);
  }
  EXPECT_EQ(yv::macro::valueText(yv::macro::Value_Text::real, HUGE_VAL), "Infinity");
}

TEST_F(MacroTexts, WriteLinesDropTheirLabelAndEvaluateTheRest) {
  yv::defineVariable("W", 25);
  // With W=25 the whole-number forms round after evaluating: 25/2=12.5 gives 13, 25/3 gives 8, and
  // 25/4=6.25 gives "6%". Small letters and blanks around the "=" make no difference.
  const struct {
    const char* line;
    const char* written;
  } cases[] = {
      {"%WRITEVALUE=W*2", "50"}, {"%WRITEVA=W/2", "12.5"},      {"%write_value=w", "25"},
      {"%WRITEINT=W/2", "13"},   {"%WRITE_INTEGER = W/3", "8"}, {"%WRITEPERCENT=W/4", "6%"},
      {"%WRITE_P=W+0.5", "26%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(runOutputKeyword(c.line), Keyword_Outcome::done);
    EXPECT_EQ(lastText().text, c.written);
  }
  const int before = texts();
  // A line without values succeeds but writes nothing, while the next one fails. The count taken
  // before shows that neither left a text.
  EXPECT_EQ(runOutputKeyword("%WRITEVALUE"), Keyword_Outcome::done) << "no values";
  EXPECT_EQ(runOutputKeyword("%WRITEVALUE=2*-3"), Keyword_Outcome::failed);
  EXPECT_EQ(texts(), before);
}

TEST_F(MacroTexts, TypedTextsAreAskedWithTheirPrompt) {
  // At the start of a text, what follows "#!" or "#?" is the prompt. After other text "#?" is
  // replaced by the answer and the characters behind it are kept, so "D#?mm" with 40 gives
  // "D40mm". "#<" takes its prompt up to ">". An answer is not searched for marks again, and "@@"
  // becomes the character 0x7f when typed for a whole text but stays as it is in a line of the
  // file.
  const struct {
    const char* line;
    const char* typed;
    const char* shown;  // after the question, "" for none
    const char* written;
  } cases[] = {
      {"%WRITESYM=", "Typed text", "", "Typed text"},
      {"%WRITESYM=##", "Whole", "", "Whole"},
      {"%WRITESYM=#!Part name", "Valve", "( Part name )", "Valve"},
      {"%WRITESYM=#?Ignored", "Free", "( Ignored )", "Free"},
      {"%WRITESYM=Length #<Length of part>", "120", "( Length of part )", "Length 120"},
      {"%WRITESYM=#<Size>mm", "12", "( Size )", "12mm"},
      {"%WRITESYM=D#?mm", "40", "", "D40mm"},
      {"%WRITESYM=D#<", "40", "", "D40"},
      {"%WRITESYM=A@@B", "", "", "A@@B"},
      {"%WRITESYM=#!", "Two@@lines", "", "Two\x7flines"},
      {"%WRITESYM=x#?", "keeps #? as typed", "", "xkeeps #? as typed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    yv::test::clearDialogScript();
    // Removes the questions of earlier rows, several of which have the same wording, so the check
    // below finds the one asked by this row.
    yv::resetPromptLine();
    // The row with nothing typed gets no answer, as its line must be written without a question.
    if (*c.typed != '\0') yv::test::answerInDialog(c.typed);
    ASSERT_EQ(runOutputKeyword(c.line), Keyword_Outcome::done);
    EXPECT_EQ(lastText().text, c.written);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "asked once";
    const std::string question =
        *c.shown == '\0' ? std::string("Enter the text") : std::string("Enter the text ") + c.shown;
    if (*c.typed != '\0') { EXPECT_TRUE(shownLine(question)) << question; }
  }
}

TEST_F(MacroTexts, TypedPartsCountEightyCharacters) {
  yv::test::answerInDialog(std::string(90, 'a'));
  // The answer of 90 characters is cut to 80 before the ">" is added, so the characters around a
  // typed part are kept whole.
  ASSERT_EQ(runOutputKeyword("%WRITESYM=<#?>"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "<" + std::string(80, 'a') + ">");
  yv::test::answerInDialog(std::string(90, 'b'));
  ASSERT_EQ(runOutputKeyword("%WRITESYM=#!"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, std::string(90, 'b')) << "a whole text is not cut";
}

TEST_F(MacroTexts, AnExpressionOfAWholeTextValueIsAskedWhenNoneIsGiven) {
  yv::defineVariable("W", 25);
  yv::test::answerInDialog("W+1");
  // An opening "#[" with nothing behind it asks for the expression. The answer is evaluated like
  // one from the file: W+1 with W=25 gives 26.
  ASSERT_EQ(runOutputKeyword("%WRITESYM=#["), Keyword_Outcome::done);
  EXPECT_EQ(lastText().text, "26");
  EXPECT_TRUE(shownLine("Enter the expression"));
}

TEST_F(MacroTexts, ACancelledAnswerEndsTheCommandWithoutAText) {
  for (const char* line : {"%WRITESYM=", "%WRITESYM=#?", "%WRITESYM=Size #<Size>",
                           "%WRITES%=#!Part", "%WRITESYM=#["}) {
    SCOPED_TRACE(line);
    yv::test::clearDialogScript();
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    // A minimum length above 0 would make the empty text line write blanks instead of asking, and
    // the queued cancel would be left over.
    apply("%SYMNUMC", {0});
    EXPECT_EQ(runOutputKeyword(line), Keyword_Outcome::cancelled);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
  // A single "!" typed as the answer counts as a cancel, just like the button.
  yv::test::answerInDialog("!");
  EXPECT_EQ(runOutputKeyword("%WRITESYM=#?"), Keyword_Outcome::cancelled) << "typed cancel";
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroTexts, APositionThatCannotBeReadFailsTheStatement) {
  // Empties the table, so the position variables of the text are undefined. Both a text and a
  // value then fail before anything is stored.
  Init_Variables();  // no "#0.1"
  Expression_State.Quiet_Evaluation = 1;
  EXPECT_EQ(runOutputKeyword("%WRITESYM=A"), Keyword_Outcome::failed);
  EXPECT_EQ(apply("%WRITEVA", {1}), Keyword_Outcome::failed);
  EXPECT_EQ(texts(), 0);
  // This is shared state, so it is set back before the test ends.
  Expression_State.Quiet_Evaluation = 0;
}

TEST_F(MacroTexts, AWidthToFitStretchesOnlyTheNextText) {
  apply("%SYMWDSC", {0.5});
  apply("%SYMWIDT", {40});
  ASSERT_EQ(runOutputKeyword("%WRITESYM=ABC"), Keyword_Outcome::done);
  // The text just written has the highest number in its class, so this is the one to measure.
  const int fitted = Drawing_Counts.highest(yv::kSymbolClass);
  // The ratio of the stored text was changed to reach the width of 40. The run's own ratio of 0.5
  // is used again for the text after it.
  EXPECT_NEAR(widthOf(fitted), 40, 1e-6);
  EXPECT_DOUBLE_EQ(text().widthToFit, 0);
  EXPECT_DOUBLE_EQ(text().widthRatio, 0.5) << "the run's ratio stays";
  ASSERT_EQ(runOutputKeyword("%WRITESYM=ABC"), Keyword_Outcome::done);
  EXPECT_DOUBLE_EQ(lastText().widthRatio, 0.5);
  // Undoing the pass takes the fitted text away as well.
  Undo_Steps(1);
  EXPECT_EQ(texts(), 0);
}

TEST_F(MacroTexts, ATextWithoutWidthIsNotStretched) {
  // With height 0 the text has no width, and a ratio worked out from 40 divided by that width
  // would not be finite. The text keeps the run's ratio, and the request is used up all the same.
  apply("%SYMSIZE", {0});
  apply("%SYMWIDT", {40});
  ASSERT_EQ(runOutputKeyword("%WRITESYM=ABC"), Keyword_Outcome::done);
  const yv::test::Stored_Text t = lastText();
  EXPECT_TRUE(std::isfinite(t.widthRatio));
  EXPECT_DOUBLE_EQ(t.widthRatio, text().widthRatio);
  EXPECT_DOUBLE_EQ(text().widthToFit, 0);
}

TEST_F(MacroTexts, ASymbolFileLineMakesItsFontTheTextFont) {
  text().font = 1;
  // The blanks around the name are dropped. The font number goes both into the run's settings and
  // into the shared text settings, and the two must agree for the next text.
  ASSERT_EQ(runOutputKeyword("%SYMFILE=  ASCIISYM  "), Keyword_Outcome::done);
  const int font = text().font;
  EXPECT_GE(font, 1);
  EXPECT_EQ(Text_Settings.fontNumber, font);
  ASSERT_EQ(runOutputKeyword("%WRITESYM=F"), Keyword_Outcome::done);
  EXPECT_EQ(lastText().font, font);
  // A line without a name loads nothing.
  EXPECT_EQ(runOutputKeyword("%SYMFILE="), Keyword_Outcome::done);
  EXPECT_EQ(text().font, font);
}

TEST_F(MacroTexts, TextsAreOneUndoStepWithTheirPass) {
  ASSERT_EQ(runOutputKeyword("%WRITESYM=A"), Keyword_Outcome::done);
  ASSERT_EQ(apply("%WRITEIN", {3}), Keyword_Outcome::done);
  ASSERT_EQ(runOutputKeyword("%WRITES%=B"), Keyword_Outcome::done);
  EXPECT_EQ(texts(), 3);
  // A text, a whole number and a percent text are written by separate calls without closing a step
  // between them, so a single undo removes the three.
  Undo_Steps(1);
  EXPECT_EQ(texts(), 0);
}

// Lines no file should hold end, written or refused, without hanging: a
// question nobody answers counts as cancelled.
TEST_F(MacroTexts, HostileKeywordLinesEndWithoutHanging) {
  yv::test::Unanswered_Questions nobody;
  std::string binary = "%WRITESYM=";
  // Starts at 1, so the line holds each byte value except zero.
  for (int c = 1; c < 256; ++c) binary.push_back(static_cast<char>(c));
  std::string manyValues = "%WRITESYM=";
  // Sixty substitutions in one line, to go through the replacing many times over.
  for (int i = 0; i < 60; ++i) manyValues += "#[" + std::to_string(i) + "]";
  std::string deep = "%WRITESYM=#[";
  // Forty nested brackets around a single 1, to test the depth of the evaluation.
  for (int i = 0; i < 40; ++i) deep += "(";
  deep += "1";
  for (int i = 0; i < 40; ++i) deep += ")";
  const std::vector<std::string> lines = {
      std::string(300, '#'),
      "%WRITESYM=" + std::string(300, '#'),
      "%WRITESYM=#" + std::string(300, '['),
      "%WRITESYM=" + std::string(150, '#') + std::string(150, '<'),
      "%WRITESYM=" + std::string(255, 'W'),
      binary,
      manyValues,
      deep,
      "%WRITES%=" + std::string(300, '%'),
      "%PRINT=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
      "%WRITEVALUE=" + std::string(250, '9'),
      "%SYMFILE=" + std::string(300, 'A'),
      "%RSYMFILE=" + std::string(300, 'B'),
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line.substr(0, 40));
    const Keyword_Outcome outcome = runOutputKeyword(line);
    // Which outcome a line gives is left open. What counts is that the call returns with one of
    // the known outcomes, even for lines longer than 256 characters.
    EXPECT_TRUE(outcome == Keyword_Outcome::done || outcome == Keyword_Outcome::failed ||
                outcome == Keyword_Outcome::cancelled);
  }
  // Infinite, undefined and huge values cannot be turned into whole numbers directly, so the
  // stored settings must end up in range: the auxiliary code within 16 bits and the pen from 0 to
  // 63.
  for (const double v : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1e300}) {
    apply("%TERMINA", {v, v, v, v});
    EXPECT_GE(Pen_State.auxCode, 0);
    EXPECT_LE(Pen_State.auxCode, 0xffff);
    apply("%PEN", {v});
    EXPECT_GE(Pen_State.chosenPen, 0);
    EXPECT_LE(Pen_State.chosenPen, 63);
    apply("%SYMNUMC", {v});
    apply("%WRITEVA", {v});
    apply("%WRITEIN", {v});
  }
  // The last stored text must hold at most 511 characters, whatever minimum length was asked for
  // above.
  EXPECT_LE(yv::symbolText(Drawing_Counts.highest(yv::kSymbolClass)).size(), 511u);
}

}  // namespace
