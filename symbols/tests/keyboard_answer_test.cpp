// The typed answer asked again until a line is given, and given up when
// nobody can give one.
#include "symbols/keyboard_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/typed_input.h"
#include "console/prompt_form.h"
#include "console/tests/console_fixture.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"

namespace {

using KeyboardAnswer = yv::test::ConsoleTest;
namespace F = yv::prompt_form;

// What the user does in the dialog, one entry a showing: a typed line, or
// a button pressed with nothing typed.
struct Step {
  const char* typed;  // nullptr: the button alone
  int button;
};
struct AnswerCase {
  const char* what;
  std::vector<Step> steps;
  std::string answer;
};

class KeyboardAnswers : public yv::test::ConsoleTest,
                        public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(KeyboardAnswers, AskAgainUntilALineIsTyped) {
  const AnswerCase& c = GetParam();
  for (const Step& s : c.steps) {
    if (s.typed != nullptr)
      yv::test::answerInDialog(s.typed);
    else
      yv::test::clickInDialog(s.button);
  }
  std::string buffer = "before";
  EXPECT_TRUE(Read_Keyboard_Answer(buffer, 256)) << c.what;
  EXPECT_EQ(buffer, yv::fixedField(c.answer, 256)) << c.what;
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what << ": every step was a showing";
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardAnswers,
    ::testing::Values(AnswerCase{"typed", {{"C:\\WORK\\PLAN", 0}}, "C:\\WORK\\PLAN"},
                      AnswerCase{"OK first", {{nullptr, F::kOk}, {"again", 0}}, "again"},
                      AnswerCase{"cancel first", {{nullptr, F::kCancel}, {"x y", 0}}, "x y"},
                      AnswerCase{"twice nothing",
                                 {{nullptr, F::kOk}, {nullptr, F::kCancel}, {"third", 0}},
                                 "third"},
                      AnswerCase{"blank typed", {{"", 0}}, ""}));

TEST_F(KeyboardAnswer, AQuestionNobodyAnswersIsAskedOnce) {
  yv::test::Unanswered_Questions nobody;
  std::string buffer = "before";
  EXPECT_FALSE(Read_Keyboard_Answer(buffer, 20));
  EXPECT_EQ(nobody.count(), 1) << "not asked again and again";
  EXPECT_EQ(buffer, std::string(20, ' '));
}

TEST_F(KeyboardAnswer, WithoutDialogsNothingIsAskedAgain) {
  yv::test::stopDialogToolkit();
  yv::test::Unanswered_Questions nobody;
  std::string buffer;
  EXPECT_FALSE(Read_Keyboard_Answer(buffer, 0));
  EXPECT_EQ(nobody.count(), 1);
  EXPECT_EQ(buffer.size(), 256u);
  ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
}

// Before start-up has laid out the drawing window, a typed question is
// asked until a line is typed; afterwards a cancelled one is not asked
// again and the line meant for a second showing stays untaken.
TEST_F(KeyboardAnswer, TheInputLineAsksAgainOnlyBeforeTheDrawingWindowTakesInput) {
  for (const int ready : {0, 1}) {
    yv::test::clearDialogScript();
    yv::macroWord(yv::kMacroScreenInputReady) = ready;
    yv::test::clickInDialog(F::kCancel);
    yv::test::answerInDialog("5");
    std::string answer;
    int rc = -1;
    Read_Input_Line(answer, rc, 0, "3", 1, ' ');
    EXPECT_EQ(rc, 0) << "ready " << ready;
    const bool typedLineTaken = std::string(yv::trimmedRight(answer)) == "5";
    EXPECT_EQ(typedLineTaken, ready == 0) << "ready " << ready << ": " << answer;
    EXPECT_EQ(yv::test::dialogStepsLeft() == 0, ready == 0) << "ready " << ready;
  }
  yv::test::clearDialogScript();
}

}  // namespace
