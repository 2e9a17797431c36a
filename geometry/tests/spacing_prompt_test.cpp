// The choice and spacing prompt, answered through the option dialog and the
// spacing questions.
#include "geometry/spacing_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace {

namespace S = yv::spacing;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// Item numbers inside the option dialog: 1 to 3 are the choices, 4 is the field that takes the
// count.
constexpr int kEqual = 1, kTyped = 2, kThird = 3, kCount = 4;

class SpacingPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    yv::noticesShown().clear();
    // No test enters -7, so a slot that still holds it was not written by the prompt.
    s.assign(S::kSlots, -7.0);
  }
  void TearDown() override {
    // Has to come before clearDialogScript, which would empty the script and hide the steps the
    // dialog did not reach.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    dlgCloseOptionDialogs();
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
  // The mode goes in and comes back through the reference, while count and status land in the
  // fixture's fields and keep their values until the next call writes them.
  int ask(int& mode, int limit = 50) {
    Ask_Spacing_Options(s.data(), limit, mode, count, status);
    return status;
  }
  std::vector<double> s;
  int count = -1, status = -1;
};

// An answer of 0 ends the list, and the values typed so far repeat: 2, 5, 0 fills the slots with
// 2, 5, 2, 5 and so on. With count 1 the questions stop by themselves after 4 and 6, and the
// remaining slots hold 1. A 0 as the first answer leaves 1 everywhere.
TEST_F(SpacingPrompt, TypedSpacingsEndEarlyAndRepeatOrRunToTheCount) {
  struct Case {
    std::string count;
    std::vector<std::string> typed;
    std::vector<double> first;  // the first slots, the rest as said
    // A negative value marks the repeating case, where the rest has no single value to compare
    // with.
    double rest;
  } cases[] = {{"3", {"2", "5", "0"}, {2, 5, 2, 5, 2, 5}, -1},
               {"1", {"4", "6"}, {4, 6}, 1.0},
               {"5", {"0"}, {1}, 1.0}};
  for (const Case& c : cases) {
    // The dialog remembers its last choices, so without the reset a case would start from those of
    // the case before.
    resetSpacingOptions();
    clickInDialog(kTyped);
    typeInDialog(kCount, c.count);
    clickInDialog(kDlgOkId);
    for (const std::string& t : c.typed) yv::test::answerInDialog(t);
    int mode = 1;
    EXPECT_EQ(ask(mode), 0) << c.count;
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(count, std::stoi(c.count));
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(s[k], c.first[k]) << c.count << k;
    if (c.rest > 0)
      for (std::size_t k = c.first.size(); k < s.size(); ++k) EXPECT_EQ(s[k], c.rest) << k;
    else
      EXPECT_EQ(s[100], 2.0) << "the pair repeats to the last slot";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    dlgCloseOptionDialogs();
  }
}

TEST_F(SpacingPrompt, TheThirdChoiceGivesModeTwoAndModeZeroOffersOnlyTwo) {
  clickInDialog(kThird);
  typeInDialog(kCount, "2");
  clickInDialog(kDlgOkId);
  yv::test::answerInDialog("0");
  int mode = 1;
  EXPECT_EQ(ask(mode), 0);
  EXPECT_EQ(mode, 2);
  dlgCloseOptionDialogs();
  // Remembered, the third choice becomes the first when only two are shown.
  int first = -1, third = -1;
  // Queued as a step of the script: the lambda runs while the second ask has the dialog open,
  // which is when the check states can be read.
  yv::test::lookAtDialog([&](int row) {
    first = dlgCheckState(row, kEqual);
    third = dlgCheckState(row, kThird);
  });
  clickInDialog(kDlgOkId);
  mode = 0;
  EXPECT_EQ(ask(mode), 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(first, 1);
  EXPECT_LT(third, 0) << "no third item";
  EXPECT_EQ(s, std::vector<double>(S::kSlots, 1.0)) << "the first choice asks no spacing";
}

// With mode 0 the click on a choice is enough to leave the dialog, so the script holds neither a
// count nor an OK.
TEST_F(SpacingPrompt, ModeZeroEndsAtTheFirstChoice) {
  clickInDialog(kTyped);
  yv::test::answerInDialog("3");
  yv::test::answerInDialog("0");
  int mode = 0;
  EXPECT_EQ(ask(mode), 0);
  EXPECT_EQ(s[0], 3.0);
  EXPECT_EQ(s[1], 3.0);
}

TEST_F(SpacingPrompt, CancelAndABreakInTheQuestionEndWithTheirStatus) {
  clickInDialog(kDlgCancelId);
  int mode = 1;
  EXPECT_EQ(ask(mode), S::kCancelled);
  EXPECT_EQ(s[0], -7.0) << "nothing written";
  EXPECT_EQ(count, -1);
  clickInDialog(kTyped);
  typeInDialog(kCount, "4");
  clickInDialog(kDlgOkId);
  yv::test::answerInDialog("2.5");
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  EXPECT_NE(ask(mode), 0);
  EXPECT_EQ(s[0], 2.5) << "the values entered stay";
  // The slot holds 1 and not -7 because the list is filled with 1 before the questions. It is not
  // 2.5 either: a list broken off does not repeat as one ended by 0 does.
  EXPECT_EQ(s[1], 1.0);
}

TEST_F(SpacingPrompt, TheCountStaysBelowTheLimitAndTheListWithinItsSlots) {
  // Answers the notice box that refuses 300. The limit of 201 then lets 200 through.
  yv::test::answerDialogBox(kDlgOkId);
  clickInDialog(kTyped);
  typeInDialog(kCount, "300");
  clickInDialog(kDlgOkId);
  typeInDialog(kCount, "200");
  clickInDialog(kDlgOkId);
  for (int k = 0; k < S::kSlots + 5; ++k) yv::test::answerInDialog(std::to_string(k + 1));
  int mode = 1;
  EXPECT_EQ(ask(mode, 201), 0);
  EXPECT_EQ(yv::noticesShown().size(), 1u) << "300 is refused";
  EXPECT_EQ(count, 200);
  EXPECT_EQ(s[0], 1.0);
  EXPECT_EQ(s[100], 101.0) << "slot 101 holds the 101st answer, and the questions end there";
  // Five answers more were ready (typed keys and Enter each): none was asked.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 2 * 5);
  // The ten steps left are expected here, but TearDown would fail on them.
  yv::test::clearDialogScript();
}

}  // namespace
