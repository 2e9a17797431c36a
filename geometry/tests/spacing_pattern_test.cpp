// The spacing pattern of a divided length, answered through the two-choice
// option dialog and the spacing questions.
#include "geometry/spacing_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "geometry/spacing_prompt.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace {

using yv::test::clickInDialog;

constexpr int kEqual = 1, kTyped = 2;
constexpr int kTwoChoiceForm = 2;

class SpacingPattern : public ::testing::Test {
 protected:
  // The toolkit has to be running and the prompt file loaded before a dialog can open. Script and
  // options are cleared so that nothing carries over from another test.
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    resetSpacingOptions();
  }
  void TearDown() override {
    // Checked before the script is cleared, since clearing it would hide steps the dialog never
    // used.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    dlgCloseOptionDialogs();
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
};

TEST_F(SpacingPattern, EqualOrTypedSpacingsFillTheCountAndACancelLeavesThem) {
  struct Case {
    const char* name;
    int choice;  // the item clicked, or the cancel button
    std::vector<std::string> typed;
    // The number of spacings asked for, which is also the size of the array to fill.
    int count;
    std::vector<double> expected;
    int cancel;
  } cases[] = {
      {"equal", kEqual, {}, 4, {1, 1, 1, 1}, 0},
      {"typed, ended by 0", kTyped, {"2", "0"}, 5, {2, 2, 2, 2, 2}, 0},
      // The two-choice form shows no count: the one kept (1 at start) lets
      // two values be typed, and the slots after them stay 1.0.
      {"typed up to the kept count", kTyped, {"2", "5"}, 4, {2, 5, 1, 1}, 0},
      {"typed, first 0", kTyped, {"0"}, 3, {1, 1, 1}, 0},
      {"typed, one then 0", kTyped, {"3", "0"}, 3, {3, 3, 3}, 0},
      {"cancelled", kDlgCancelId, {}, 3, {-7, -7, -7}, 1},
  };
  for (const Case& c : cases) {
    // The options remember their values between calls, including the count that limits how many
    // spacings may be typed, so each case starts again from the defaults.
    resetSpacingOptions();
    // The answers are queued before the question is asked, in the order the dialog will use them:
    // first the choice or cancel, then the typed values.
    clickInDialog(c.choice);
    for (const std::string& t : c.typed) yv::test::answerInDialog(t);
    // None of the cases produces -7, so slots still holding it after a cancel were not touched.
    std::vector<double> s(static_cast<std::size_t>(c.count), -7.0);
    int given = -1, cancel = -1;
    Ask_Spacing_Pattern(s.data(), c.count, kTwoChoiceForm, given, cancel);
    EXPECT_EQ(cancel, c.cancel) << c.name;
    // The number given is the full count even when fewer values were typed, because the remaining
    // slots are filled in; a cancel gives 0.
    EXPECT_EQ(given, c.cancel != 0 ? 0 : c.count) << c.name;
    EXPECT_EQ(s, c.expected) << c.name;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
    dlgCloseOptionDialogs();
  }
}

TEST_F(SpacingPattern, TheTwoChoiceFormOffersNoThirdChoiceNorCount) {
  int shown = -1;
  // The look is queued ahead of the click, so it sees the form while it is still open. A negative
  // state means the form has no such item.
  yv::test::lookAtDialog([&](int row) { shown = dlgCheckState(row, 3); });
  clickInDialog(kEqual);
  // Starting from 0 shows that the equal choice writes 1.0 into each slot.
  std::vector<double> s(2, 0.0);
  int given = 0, cancel = 0;
  Ask_Spacing_Pattern(s.data(), 2, kTwoChoiceForm, given, cancel);
  EXPECT_LT(shown, 0) << "no third item";
  EXPECT_EQ(s, std::vector<double>(2, 1.0));
}

TEST_F(SpacingPattern, ABreakInTheSpacingQuestionCancels) {
  clickInDialog(kTyped);
  yv::test::answerInDialog("2.5");
  // The break comes at the second question, after 2.5 was accepted. The value already typed must
  // not reach the caller's array.
  clickInDialog(yv::prompt_form::kCancel);
  std::vector<double> s(3, -7.0);
  int given = -1, cancel = 0;
  Ask_Spacing_Pattern(s.data(), 3, kTwoChoiceForm, given, cancel);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(s, std::vector<double>(3, -7.0));
}

}  // namespace
