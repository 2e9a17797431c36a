// The engine's text question and its last answer, the release of the dialog
// layer's list state and work buffer, and the held paint flag.
#include <cstring>
#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dialog_buffers.h"
#include "gui/dialog_texts.h"
#include "gui/dlg_engine.h"
#include "gui/expose_flag.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"

namespace {

// Asks the engine's text question with answers laid down beforehand and checks the text, length
// and status that come back, along with the last answer the layer remembers. A test queues its
// answer first and then calls ask(), which runs the question; last() reads the remembered text
// afterwards. The answers, the dialog script, the remembered text and the handler for unanswered
// dialogs are shared by the whole process, so they are cleared around each test. A separate test
// follows the paint flag through being held and released.
class DialogTexts : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    yv::test::clearDialogBoxAnswers();
    yv::test::clearDialogScript();
    yv::freeLastAnswer();
  }
  // The handler is taken away here because a test may have installed one, and the base fixture
  // closes down last.
  void TearDown() override {
    yv::test::setUnansweredDialogHandler(nullptr);
    yv::test::clearDialogBoxAnswers();
    yv::test::clearDialogScript();
    yv::freeLastAnswer();
    Dialogs::TearDown();
  }
  struct Asked {
    std::string answer;
    int length, status;
  };
  // The buffer starts full of x without an end mark, so the answer reads correctly only if
  // dlgAskText ends its text itself, also after a cancel. The -9 values show whether length and
  // status were set.
  static Asked ask(const char* prompt = "Layer name") {
    char answer[512];
    std::memset(answer, 'x', sizeof answer);
    Asked a{"", -9, -9};
    dlgAskText(prompt, "LAY", answer, 1, a.length, a.status);
    a.answer = answer;
    return a;
  }
  // Checks on each call that the reported length agrees with the text. 300 characters leave room
  // for the longest answer, 256, and its end mark.
  static std::string last() {
    char buffer[300];
    int length = -1;
    dlgLastAnswer(buffer, length);
    EXPECT_EQ(static_cast<int>(std::strlen(buffer)), length);
    return buffer;
  }
};

void ignoreUnanswered(const std::string&) {}

}  // namespace

TEST_F(DialogTexts, AnAnsweredQuestionGivesTheTextAndBecomesTheLastAnswer) {
  yv::test::answerDialogBox(kDlgOkId, "WALLS");
  const Asked a = ask();
  EXPECT_EQ(a.answer, "WALLS");
  EXPECT_EQ(a.length, 5);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(yv::test::lastDialogBox().title, "Layer name");
  EXPECT_EQ(last(), "WALLS");
}

// Asks three times: answered, cancelled with text typed, and with no answer left at all. The last
// two both give status -1, and neither may replace FIRST.
TEST_F(DialogTexts, ACancelledQuestionGivesNothingAndKeepsTheLastAnswer) {
  yv::test::answerDialogBox(kDlgOkId, "FIRST");
  ask();
  yv::test::answerDialogBox(kDlgCancelId, "typed then cancelled");
  Asked a = ask();
  EXPECT_EQ(a.answer, "");
  EXPECT_EQ(a.length, 0);
  EXPECT_EQ(a.status, -1);
  yv::test::setUnansweredDialogHandler(ignoreUnanswered);
  a = ask();
  EXPECT_EQ(a.status, -1);
  EXPECT_EQ(yv::test::unansweredDialogs(), 1);
  EXPECT_EQ(last(), "FIRST");
}

// 300 characters go in and 256 come out, both to the caller and as the remembered answer.
TEST_F(DialogTexts, AnAnswerIsCutAt256Characters) {
  yv::test::answerDialogBox(kDlgOkId, std::string(300, 'A'));
  const Asked a = ask();
  EXPECT_EQ(a.length, 256);
  EXPECT_EQ(a.answer, std::string(256, 'A'));
  EXPECT_EQ(last().size(), 256u);
}

TEST_F(DialogTexts, TheAnswerIsTypedIntoTheEntryBoxOrCancelled) {
  yv::test::answerInDialog("DOORS");
  Asked a = ask();
  EXPECT_EQ(a.answer, "DOORS");
  EXPECT_EQ(a.status, 0);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  a = ask();
  EXPECT_EQ(a.status, -1);
}

TEST_F(DialogTexts, WithoutTheDialogLayerTheQuestionIsCancelledAndReported) {
  yv::resetDialogLayer();
  // Has to exist before the question is asked, as it does the counting of questions that nobody
  // answers.
  const yv::test::Unanswered_Questions nobody;
  const Asked a = ask();
  EXPECT_EQ(a.status, -1);
  EXPECT_EQ(a.answer, "");
  EXPECT_EQ(nobody.count(), 1);
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
}

TEST_F(DialogTexts, TheCloseDownReleasesTheListStateAndTheWorkBuffer) {
  yv::test::answerDialogBox(kDlgOkId, "KEPT");
  ask();
  Engine_Dialog_Common.listDialogMode = 3;
  Engine_Dialog_Common.buttonRowKind = 2;
  Engine_Dialog_Common.startMessageWidth = 250;
  // The two calls clear different things: the list state goes back to 0 (from 3 and 2) while the
  // start message width keeps its 250, and freeing the work buffer takes the remembered answer
  // with it.
  dlgClearListState();
  dlgFreeWorkBuffer();
  EXPECT_EQ(Engine_Dialog_Common.listDialogMode, 0);
  EXPECT_EQ(Engine_Dialog_Common.buttonRowKind, 0);
  EXPECT_EQ(Engine_Dialog_Common.startMessageWidth, 250);
  EXPECT_EQ(last(), "");
  dlgFreeWorkBuffer();  // twice is harmless
  // The structure is global, so the 250 set above must not stay behind.
  Engine_Dialog_Common.startMessageWidth = 190;
}

// The flag goes 0, then 1 by the hold, and stays 1 when a set to 0 is ignored. Releasing does not
// change it either; only the next set brings it to 0. It is left at 1 at the end.
TEST(ExposeFlag, AHeldFlagIsLeftAloneUntilReleased) {
  gxSetExposeFlag(0);
  EXPECT_EQ(gxExposeFlag(), 0);
  yv::holdExposeFlag(true, 1);
  EXPECT_TRUE(yv::exposeFlagHeld());
  gxSetExposeFlag(0);
  EXPECT_EQ(gxExposeFlag(), 1);
  yv::holdExposeFlag(false);
  EXPECT_EQ(gxExposeFlag(), 1);
  gxSetExposeFlag(0);
  EXPECT_EQ(gxExposeFlag(), 0);
  gxSetExposeFlag(1);
}
