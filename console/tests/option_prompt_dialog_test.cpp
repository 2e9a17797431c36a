// The option prompt shown in the option-list dialog while the dialog layer is
// up: answered there, replayed from a macro without a dialog, recorded alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_form.h"
#include "console_fixture.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/option_list_dialog.h"

namespace {

// Puts option questions to Choose_Option and chooseFromTexts and answers them from a scripted
// dialog button, a queued macro key or, with the dialog layer stopped, not at all. The tests then
// compare the choice and kind handed back, the number of dialogs shown and, where recording is on,
// the recorded line. Scripted answers, macro words and recorded lines live outside the test
// object, so the fixture clears the answers on both sides of a test.
constexpr int kFirst = 2194, kCount = 25, kTitle = 1763;

class OptionPromptDialog : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no prompt is asked without the
    // toolkit.
    ASSERT_TRUE(yv::test::startDialogToolkit());
    yv::test::clearDialogBoxAnswers();
    yv::resetOptionListMemory();
  }
  // Undoes SetUp in reverse order. The last test stops the toolkit itself, so this stop can be the
  // second in a row.
  void TearDown() override {
    yv::test::clearDialogBoxAnswers();
    yv::test::stopDialogToolkit();
    ConsoleTest::TearDown();
  }
  // Gives an empty string when nothing was recorded, as back() on an empty vector is undefined;
  // the comparison then fails instead of crashing.
  static std::string lastRecorded() {
    const auto& lines = yv::recordedLines();
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST_F(OptionPromptDialog, TheDialogAnswersThePromptAndTheAnswerIsRecorded) {
  struct Case {
    int button, choice, kind;
    // The line starts with the kind and holds the choice next: button 3 gives kind 1 and choice 3,
    // the close button kind 4 and choice 0.
    const char* recorded;
  } cases[] = {{3, 3, 1, "10   3   0  1"}, {kDlgOkId, 0, 4, "40   0   0  1"}};
  yv::macroWord(yv::kMacroRecording) = 1;
  for (const Case& c : cases) {
    yv::test::answerDialogBox(c.button);
    yv::test::chooseInDialog(7);  // the old answer queue is not asked while the dialog is up
    int choice = -1, kind = 0;
    Choose_Option(choice, kFirst, kCount, kind, kTitle);
    EXPECT_EQ(choice, c.choice) << c.button;
    EXPECT_EQ(kind, c.kind) << c.button;
    EXPECT_EQ(lastRecorded(), c.recorded) << c.button;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
    // The unused step has to go, or the second case would count 2 steps left.
    yv::test::clearDialogScript();
  }
  EXPECT_EQ(yv::test::dialogBoxesShown(), 2);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, yv::trimmedRight(yv::messageUsed(kTitle)));
  EXPECT_EQ(box.buttonIds.size(), static_cast<std::size_t>(kCount) + 1)
      << "a button per option and the close";
  EXPECT_EQ(dlgTable.count, 0) << "the dialog is destroyed";
}

TEST_F(OptionPromptDialog, AReplayedAnswerShowsNoDialogAndIsRecordedOnce) {
  // The first number comes back as the choice, 4, and the third as the kind, 1.
  yv::queueMacroKey({4, 0, 1, 0});
  yv::macroWord(yv::kMacroRecording) = 1;
  const std::size_t before = yv::recordedLines().size();
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirst, kCount, kind, kTitle);
  EXPECT_EQ(choice, 4);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
  EXPECT_EQ(yv::recordedLines().size(), before + 1);
  EXPECT_EQ(lastRecorded(), "10   4   0  1");
}

// Options the caller made (the pen widths): a button for each text that is
// not blank, answered and recorded as the message options are.
TEST_F(OptionPromptDialog, MadeOptionTextsAreShownAsButtons) {
  // The blank text keeps its place in the numbering: the buttons are 1 and 3, and button 3 gives
  // choice 3, not 2.
  const std::vector<std::string> texts = {"0.25    ", "        ", "0.50    "};
  yv::macroWord(yv::kMacroRecording) = 1;
  yv::test::answerDialogBox(3);
  int choice = 0, kind = 0;
  yv::chooseFromTexts(choice, texts, kind, kTitle);
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(lastRecorded(), "10   3   0  1");
  EXPECT_EQ(yv::test::lastDialogBox().buttonIds, (std::vector<int>{1, 3, kDlgOkId}));
}

TEST_F(OptionPromptDialog, WithoutTheDialogLayerTheQuestionIsCancelledAndReported) {
  yv::test::stopDialogToolkit();
  // Static because the handler captures nothing and can still name it; cleared because it outlives
  // a repeated run.
  static std::vector<std::string> heard;
  heard.clear();
  yv::test::setUnansweredDialogHandler([](const std::string& title) { heard.push_back(title); });
  int choice = 3, kind = 0;
  Choose_Option(choice, kFirst, kCount, kind, kTitle);
  yv::test::setUnansweredDialogHandler(nullptr);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(kind, 4) << "nothing chosen";
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
  EXPECT_EQ(heard.size(), 1u) << "the question nobody could see is reported";
}

}  // namespace
