// The four-button question: its buttons, its text from the text slots, a box
// closed without an answer, and the queued answers without the dialog layer.
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/four_button_question.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "shell/text_slots.h"

namespace {

// Passed to Ask_Four_Buttons in this order, which is also the order of the answers 1 to 4.
constexpr int kDelete = 1549, kDeleteAll = 2863, kKeep = 1552, kStop = 2864;

// Queued answers, the dialog script and the handler for unanswered dialogs are shared between
// tests. SetUp clears the first two so that nothing left over answers a box, and TearDown clears
// all three. The question takes its title, filled-in name and format from slots 1, 2 and 3, so
// these are set before each test.
class FourButtons : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    yv::test::clearDialogBoxAnswers();
    yv::test::clearDialogScript();
    setSlots("Purge", "DASHED", "Delete line type %s?");
  }
  void TearDown() override {
    yv::test::setUnansweredDialogHandler(nullptr);
    yv::test::clearDialogBoxAnswers();
    yv::test::clearDialogScript();
    Dialogs::TearDown();
  }
  static void setSlots(const std::string& title, const std::string& filled,
                       const std::string& format) {
    Set_Text_Slot(1, title, static_cast<int>(title.size()));
    Set_Text_Slot(2, filled, static_cast<int>(filled.size()));
    Set_Text_Slot(3, format, static_cast<int>(format.size()));
  }
  static int ask(int defaultButton = 1) {
    // No case expects -7, so a question that left its answer unset would show up.
    int answer = -7;
    Ask_Four_Buttons(kDelete, kDeleteAll, kKeep, kStop, defaultButton, 0, answer);
    return answer;
  }
};

// Does nothing with the report; the test reads the number of unanswered dialogs instead.
void noteUnanswered(const std::string&) {}

}  // namespace

TEST_F(FourButtons, EachButtonGivesItsNumberAndAClosedBoxGivesNone) {
  struct Case {
    // The answer follows the place of the button and not its id: 1053 is the third button and 1052
    // the fourth.
    int button, answer;
  } cases[] = {{1050, 1}, {1051, 2}, {1053, 3}, {1052, 4}, {kDlgCancelId, 0}};
  for (const Case& c : cases) {
    yv::test::answerDialogBox(c.button);
    EXPECT_EQ(ask(), c.answer) << c.button;
    // A box left in the table would stay behind for the next question.
    EXPECT_EQ(dlgTable.count, 0) << c.button;  // destroyed
  }
  EXPECT_EQ(yv::test::dialogBoxesShown(), 5);
}

TEST_F(FourButtons, TheBoxIsTitledBySlotOneAndPlacesItsButtons) {
  yv::test::answerDialogBox(1053);
  ASSERT_EQ(ask(), 3);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, "Purge");
  EXPECT_EQ(box.width, 200);
  EXPECT_EQ(box.height, 48);
  EXPECT_EQ(box.buttonIds, (std::vector<int>{1050, 1051, 1053, 1052}));
  // The buttons stand 48 units apart, starting at 6: 6, 54, 102, 150.
  EXPECT_EQ(box.buttonX, (std::vector<int>{6, 54, 102, 150}));
}

TEST_F(FourButtons, TheTextIsTheFormatWithSlotTwoFilledIn) {
  // Sixty wide letters make the text wider than the row of buttons, so the width comes from the
  // text plus 41 and not from the 200 of a short question.
  const std::string name(60, 'W');
  setSlots("Purge", name, "Delete line type %s?");
  yv::test::answerDialogBox(1050);
  ASSERT_EQ(ask(), 1);
  const int filled = dlgTextWidth(kDlgBoldSet, ("Delete line type " + name + "?").c_str());
  EXPECT_EQ(yv::test::lastDialogBox().width, filled + 41);
  // A stray conversion in the stored format is shown as it is.
  setSlots("Purge", "X", "%d%n%s %s");
  yv::test::answerDialogBox(1052);
  EXPECT_EQ(ask(), 4);
}

// The default is button 1, so an answer of 1 here would mean that the default had been taken for a
// reply.
TEST_F(FourButtons, ABoxNobodyAnswersIsClosedNotAnsweredWithItsDefault) {
  yv::test::setUnansweredDialogHandler(noteUnanswered);
  EXPECT_EQ(ask(1), 0);
  EXPECT_EQ(yv::test::unansweredDialogs(), 1);
  yv::test::setUnansweredDialogHandler(nullptr);
  // Counts reports from its construction on, so it has to exist before the question is asked.
  yv::test::Unanswered_Questions nobody;
  EXPECT_EQ(ask(1), 0);  // headless with no one to answer: closed
  EXPECT_EQ(nobody.count(), 1);
  EXPECT_EQ(dlgTable.count, 0);
}

TEST_F(FourButtons, TheButtonChosenIsTheAnswerAndEscapeNone) {
  struct Case {
    // The script names a button by its place, 1 to 4, and not by its id; 0 stands for Escape.
    int item, answer;
  } cases[] = {{2, 2}, {4, 4}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    yv::test::chooseInDialog(c.item);
    EXPECT_EQ(ask(), c.answer) << c.item;
    // Each question uses up exactly the one step queued for it.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.item;
  }
}

TEST_F(FourButtons, WithoutTheDialogLayerTheQuestionIsCancelledAndReported) {
  // SetUp has brought the layer up, so it is taken down here. The question then opens no box,
  // answers 0 and leaves one report.
  yv::resetDialogLayer();
  ASSERT_EQ(dlgTable.up, 0);
  const yv::test::Unanswered_Questions nobody;
  EXPECT_EQ(ask(), 0);
  EXPECT_EQ(nobody.count(), 1);
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
}
