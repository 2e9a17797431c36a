/*
 * Runs the typed prompts for texts, integers, reals and yes/no questions against scripted dialogs
 * and macro lines, and checks the answer and status they give back. Dialog steps are queued before
 * the prompt is called and are used in order, so a count of 0 steps left shows that a refused
 * answer led to a second question. For the text and number prompts, status 0 is an accepted
 * answer, 1 a cancel and -1 the reply to "^"; the yes/no prompts return 1, 0 or -1 directly. A
 * playing macro answers in the user's place until its lines run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/typed_input.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "console_fixture.h"

namespace {

using TypedAnswers = yv::test::ConsoleTest;

struct TextCase {
  const char* typed;  // nullptr: OK pressed without typing
  // The status is an input too and decides what a blank answer means: 0 gives the default, -77
  // accepts an empty text, and 5 comes back as 5 beside the default. OK on an untouched field
  // gives the default and status 0 even when 5 went in.
  int statusIn;
  int statusOut;
  std::string field;
};

class TextAnswers : public yv::test::ConsoleTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextAnswers, DefaultsAndAnswerWords) {
  const TextCase& c = GetParam();
  if (c.typed != nullptr)
    yv::test::answerInDialog(c.typed);  // "" is a blank answer
  else
    yv::test::clickInDialog(yv::prompt_form::kOk);
  // The filler shows that the prompt writes all 20 places, blanks included.
  std::string answer(20, '#');
  int status = c.statusIn;
  Ask_Text(906, "DEF", answer, 20, status);
  EXPECT_EQ(status, c.statusOut);
  EXPECT_EQ(answer, yv::fixedField(c.field, 20));
  EXPECT_EQ(Message_Window_State.state, 0);  // the reader leaves the window closed
}

// "//" stands for an empty text, while "!" and "^" leave the default in the answer. In the last
// case the leading blanks go and only the letters after the slash become capitals.
INSTANTIATE_TEST_SUITE_P(Table, TextAnswers,
                         ::testing::Values(TextCase{nullptr, 0, 0, "DEF"},
                                           TextCase{"", 0, 0, "DEF"}, TextCase{"", -77, 0, ""},
                                           TextCase{"", 5, 5, "DEF"},
                                           TextCase{nullptr, 5, 0, "DEF"}, TextCase{"//", 0, 0, ""},
                                           TextCase{"!", 0, 1, "DEF"}, TextCase{"^", 0, -1, "DEF"},
                                           TextCase{"  abc/def.dta", 0, 0, "abc/DEF.DTA"}));

// The Cancel button gives the same status 1 as a typed "!", so a caller needs one test for both.
TEST_F(TypedAnswers, CancelAtTheDialogIsTheCancelAnswer) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  std::string answer(20, ' ');
  int status = 0;
  Ask_Text(906, "DEF", answer, 20, status);
  EXPECT_EQ(status, 1);
}

TEST_F(TypedAnswers, PromptLineShowsTheDefaultShortenedTo64) {
  yv::test::clickInDialog(yv::prompt_form::kOk);
  std::string field(80, ' ');
  int status = 0;
  const std::string longDefault(70, 'x');
  Prompt_Read_Answer("Name", longDefault, ' ', field, 80, 0, status);
  // the prompt line is collected in the window and shown in the keyboard dialog
  const auto& lines = yv::lastDialogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().substr(0, 6), "Name [");
  // "Name [" takes 6 places, the shortened default 64 and the closing bracket 1. Only the display
  // is cut: the answer checked below has all 70 characters.
  EXPECT_EQ(lines.front().size(), 6u + 64u + 1u);
  EXPECT_NE(lines.front().find("..."), std::string::npos);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(field)), longDefault);
}

TEST_F(TypedAnswers, EveryCharacterOfTheLineIsChecked) {
  // A control character after the default's length is refused too (pasted
  // into the field: no key types it).
  yv::test::typeInDialog(10, "AB\x01");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::answerInDialog("OK");
  std::string answer(20, ' ');
  int status = 0;
  Ask_Text_2(906, "X", answer, 20, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(answer)), "OK");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

struct IntCase {
  std::vector<std::string> typed;
  // A minimum and maximum of 0 set no range, so 2*3 is accepted as 6. Otherwise the default is
  // brought into the range too: 20 becomes 10 for 1 to 10.
  int defaultValue, minimum, maximum;
  int status;
  int answer;
};

class IntAnswers : public yv::test::ConsoleTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntAnswers, Table) {
  const IntCase& c = GetParam();
  for (const auto& t : c.typed) {
    if (t.empty())
      yv::test::clickInDialog(yv::prompt_form::kOk);
    else
      yv::test::answerInDialog(t);
  }
  // No case expects this value, so a prompt that left the answer unset would fail, even on a
  // cancel, where "!" must give the default 3.
  int answer = -12345;
  int status = 0;
  Ask_Int(1300, c.defaultValue, answer, c.minimum, c.maximum, status);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntAnswers,
    ::testing::Values(IntCase{{""}, 20, 1, 10, 0, 10},  // the default is clamped first
                      IntCase{{"7"}, 3, 1, 10, 0, 7},
                      IntCase{{"2*3"}, 3, 0, 0, 0, 6},  // an expression
                      IntCase{{"(2+3)*4"}, 3, 0, 0, 0, 20},
                      IntCase{{"11", "10"}, 3, 1, 10, 0, 10},  // out of range: asked again
                      IntCase{{"abc", "4"}, 3, 1, 10, 0, 4},   // not a number: asked again
                      IntCase{{"(2", "5"}, 3, 0, 0, 0, 5},     // unbalanced parenthesis
                      IntCase{{"!"}, 3, 1, 10, 1, 3}, IntCase{{"-5"}, 3, -10, 10, 0, -5}));

TEST_F(TypedAnswers, RangeErrorShowsTheValueAndTheRange) {
  yv::test::answerInDialog("11");
  yv::test::answerInDialog("2");
  int answer = 0, status = 0;
  Ask_Int(1300, 1, answer, 1, 10, status);
  EXPECT_EQ(answer, 2);
  // the second prompt's dialog shows the range error lines of the first
  const auto& lines = yv::lastDialogLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "*** " + yv::messageUsed(223) + "  11");
  // Each bound is set flush right in nine columns, so the number of blanks changes with its
  // digits.
  EXPECT_EQ(lines[1], "RANGE ALLOWED IS        1 TO       10");
}

TEST_F(TypedAnswers, RejectedAnswersAreSteppedOutOfTheRecording) {
  yv::startRecording();
  yv::test::answerInDialog("99");
  yv::test::answerInDialog("5");
  int answer = 0, status = 0;
  Ask_Int(1300, 1, answer, 1, 10, status);
  // Only the accepted 5 may stay. If 99 were kept as well, a playback would give the refused
  // answer to the prompt first.
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  EXPECT_EQ(yv::recordedLines()[0], "5");
}

struct RealCase {
  std::vector<std::string> typed;
  // Limits of 0 and 0 set no range, but the coordinate limit still holds: 1e9 passes and 2e10 is
  // asked again. With -1e19 and 1e19 a zero is refused although it lies between them.
  double defaultValue, minimum, maximum;
  int status;
  double answer;
};

class RealAnswers : public yv::test::ConsoleTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealAnswers, Table) {
  const RealCase& c = GetParam();
  for (const auto& t : c.typed) {
    if (t.empty())
      yv::test::clickInDialog(yv::prompt_form::kOk);
    else
      yv::test::answerInDialog(t);
  }
  double answer = -1.0;
  int status = 0;
  Ask_Real(1013, c.defaultValue, answer, c.minimum, c.maximum, status);
  EXPECT_EQ(status, c.status);
  EXPECT_DOUBLE_EQ(answer, c.answer);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealAnswers,
    ::testing::Values(RealCase{{""}, 2.5, 0, 0, 0, 2.5}, RealCase{{"1e9"}, 1, 0, 0, 0, 1e9},
                      RealCase{{"1.5E3"}, 1, 0, 0, 0, 1500.0},
                      RealCase{{"2e10", "3"}, 1, 0, 0, 0, 3.0},  // beyond the coordinate limit
                      RealCase{
                          {"0", "0.5"}, 1, -1e19, 1e19, 0, 0.5},  // zero refused with message 57
                      RealCase{{"(1+2)/4"}, 1, 0, 0, 0, 0.75},
                      RealCase{{"7", "0.5"}, 0.2, 0.1, 1.0, 0, 0.5},
                      RealCase{{"^"}, 1, 0, 0, -1, 1.0}));

TEST_F(TypedAnswers, MacroLinesAnswerAndEndThePrompts) {
  // Two lines meet three questions. Each prompt takes one line, and the third finds none, which
  // cancels it and also ends the playing state.
  yv::startPlayback({"42", "abc"});
  int answer = 0, status = 0;
  Ask_Int(1300, 1, answer, 0, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(answer, 42);
  std::string text(20, ' ');
  Ask_Text(906, "X", text, 20, status);
  EXPECT_EQ(std::string(yv::trimmedRight(text)), "abc");
  Ask_Text(906, "X", text, 20, status);  // the macro ends: cancelled
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

TEST_F(TypedAnswers, AQuestionLineAsksTheUserWithItsDefault) {
  yv::startPlayback({"??5", "MEX>> How many?", "8"});
  yv::macroWord(yv::kMacroRecording) = 1;
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the user keeps the default 5
  int answer = 0, status = 0;
  Ask_Int(1300, 1, answer, 0, 0, status);
  EXPECT_EQ(answer, 5);
  bool echoed = false;
  for (const auto& line : yv::lastDialogLines()) echoed |= line == "MEX>> How many? [5]";
  EXPECT_TRUE(echoed);
  ASSERT_FALSE(yv::recordedLines().empty());
  EXPECT_EQ(yv::recordedLines().back(), "5");  // the user's answer is recorded
  Ask_Int(1300, 1, answer, 0, 0, status);      // the macro goes on
  EXPECT_EQ(answer, 8);
}

TEST_F(TypedAnswers, AMacroReadErrorCancels) {
  yv::startPlayback({"1"});
  // The failed read must not let the 1 through: the prompt is cancelled and answers with its
  // default 3.
  yv::failNextMacroLine();
  int answer = 0, status = 0;
  Ask_Int(1300, 3, answer, 0, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(answer, 3);
}

TEST_F(TypedAnswers, YesNoFromTheUserAndFromTheMacro) {
  // The second argument is the default. In the first two questions it is the opposite of the
  // button pressed, so the result can only come from the click.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  EXPECT_EQ(Ask_Yes_No(1188, 0), 1);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(Ask_Yes_No(1188, 1), 0);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_EQ(Ask_Yes_No(1188, 1), -1);
  // The 1 in the second place answers yes without a dialog, so no click is queued for this
  // question.
  yv::queueMacroKey({0, 1, 0, 0});
  EXPECT_EQ(Ask_Yes_No(1188, 0), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // a recorded question (kind 5) hands the answer to the user
  yv::queueMacroKey({0, 0, 5, 0});
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(Ask_Yes_No(1188, 1), 0);
}

// The question stands under the collected lines with one question mark,
// whether or not its text brings its own.
TEST_F(TypedAnswers, TheYesNoQuestionEndsWithOneQuestionMark) {
  for (const char* text : {"Keep the points", "Keep the points?"}) {
    std::vector<std::string> shown;
    // The look is queued before the click because the texts must be gathered while the dialog is
    // still open. The list is captured by reference and has to outlive the question.
    yv::test::lookAtDialog([&shown](int row) {
      for (const auto& c : yv::test::controlsShown(row)) shown.push_back(c.text);
    });
    yv::test::clickInDialog(yv::prompt_form::kOk);
    EXPECT_EQ(Ask_Yes_No_Text(text, 1), 1) << text;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), " Keep the points?"), 1) << text;
  }
}

TEST_F(TypedAnswers, DialogFieldChecks) {
  int value = 0, error = 0;
  // Unlike the prompts, a field check does not ask again for a value out of range; it reports it
  // through the error flag.
  Check_Dialog_Int("12", 5, value, 1, 10, error);
  EXPECT_EQ(error, 1);
  Check_Dialog_Int("7", 5, value, 1, 10, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(value, 7);
  double real = 0.0;
  Check_Dialog_Real("2*1.5", 1.0, real, 0.0, 0.0, error);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(real, 3.0);
  // A name is a variable: its value is asked, and a cancelled question
  // leaves the field in error.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Check_Dialog_Real("x", 1.0, real, 0.0, 0.0, error);
  EXPECT_EQ(error, 1);
  Check_Dialog_Real("2$", 1.0, real, 0.0, 0.0, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
