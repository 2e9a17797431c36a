// Notice, question and text-entry boxes, answered through their buttons.
#include <cstring>
#include <string>
#include <vector>

#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"

namespace {

class Boxes : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    yv::test::clearDialogBoxAnswers();
    yv::noticesShown().clear();
  }
  void TearDown() override {
    yv::test::clearDialogBoxAnswers();
    Dialogs::TearDown();
  }
};

}  // namespace

TEST_F(Boxes, AShortQuestionIs200UnitsWideWithItsButtonsInPlace) {
  struct Case {
    int d;
    std::vector<int> ids, xs;
  } cases[] = {
      {-1, {1050, 1001, 1053}, {30, 78, 126}},
      {2864, {1050, 1001, 1053, 1052}, {6, 54, 102, 150}},
  };
  for (const Case& c : cases) {
    yv::test::answerDialogBox(1001);
    EXPECT_EQ(dlgQuestionBox("Q", "Go?", 1549, 2863, 1552, c.d, -1, -1), 2);
    const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
    EXPECT_EQ(box.width, 200);
    EXPECT_EQ(box.height, 48);
    EXPECT_EQ(box.buttonIds, c.ids);
    EXPECT_EQ(box.buttonX, c.xs);
    EXPECT_EQ(dlgTable.count, 0);  // destroyed
  }
}

TEST_F(Boxes, EachQuestionButtonGivesItsAnswer) {
  struct Case {
    int button, answer;
  } cases[] = {{1050, 1}, {1001, 2}, {1053, 3}, {1052, 4}};
  for (const Case& c : cases) {
    yv::test::answerDialogBox(c.button);
    EXPECT_EQ(dlgQuestionBox("Q", "Which one?", 1549, 2863, 1552, 2864, -1, -1), c.answer)
        << c.button;
  }
}

TEST_F(Boxes, NoticesAreAsHighAsTheirLinesAndEndOnOk) {
  const char* lines[] = {"First line", "Second line", "Third"};
  for (int count : {1, 3}) {
    yv::test::answerDialogBox(1050);
    dlgNoticeLines("Note", lines, count);
    EXPECT_EQ(yv::test::lastDialogBox().height, 10 * count + 32);
    EXPECT_EQ(yv::test::lastDialogBox().answer, 1050);
  }
  EXPECT_EQ(yv::test::lastDialogBox().height, 62);
  ASSERT_EQ(yv::noticesShown().size(), 2u);
  EXPECT_EQ(yv::noticesShown()[1].lines.size(), 3u);
  yv::test::answerDialogBox(1050);
  dlgNoticeBox("Note", "one", "two");
  EXPECT_EQ(yv::test::lastDialogBox().height, 50);
  EXPECT_EQ(yv::test::lastDialogBox().buttonIds, std::vector<int>{1050});
}

TEST_F(Boxes, TextEntryKeepsTheBufferOnCancelAndTakesTheTextOnOk) {
  char buffer[9] = "before";
  yv::test::answerDialogBox(1001, "typed over it");
  EXPECT_EQ(dlgAskText("Name", buffer, 8), 1001);
  EXPECT_STREQ(buffer, "before");
  yv::test::answerDialogBox(1050, "a longer answer");
  EXPECT_EQ(dlgAskText("Name", buffer, 8), 1050);
  EXPECT_STREQ(buffer, "a longer");  // cut to 8 characters
  EXPECT_EQ(dlgTable.count, 0);
}

TEST_F(Boxes, AQueuedMenuCommandEndsEveryBoxAsCancelled) {
  tcSetQueued(1);
  yv::test::answerDialogBox(1050);  // not taken: the box ends as cancelled first
  EXPECT_EQ(dlgQuestionBox("Q", "Go?", 1549, 2863, 1552, -1, -1, -1), 2);
  char buffer[8] = "keep";
  EXPECT_EQ(dlgAskText("Name", buffer, 7), 1001);
  EXPECT_STREQ(buffer, "keep");
  tcSetQueued(0);
  yv::test::clearDialogBoxAnswers();
}

// With nobody to answer, a question is cancelled and reported (its default
// may be the answer that destroys); a notice takes its OK.
TEST_F(Boxes, WithNobodyToAnswerAQuestionIsCancelledAndANoticeTakesItsOk) {
  {
    yv::test::Unanswered_Questions nobody;
    constexpr int kCancelled = 2;  // the box's Cancel button, second
    EXPECT_EQ(dlgQuestionBox("Q", "Go?", 1549, 2863, 1552, -1, -1, -1), kCancelled);
    EXPECT_EQ(nobody.titles(), (std::vector<std::string>{"Q"}));
  }
  const char* line = "Nothing to wait for";
  dlgNoticeLines("Note", &line, 1);
  EXPECT_EQ(yv::test::lastDialogBox().answer, 1050);
}

// A notice shown again and again with nobody to answer is a loop waiting
// for a user: the hundredth time in a row it ends as cancelled.
TEST_F(Boxes, TheSameUnansweredNoticeInALoopEndsCancelled) {
  const char* line = "Once more";
  const auto notice = [&](const char* title) {
    dlgNoticeLines(title, &line, 1);
    return yv::test::lastDialogBox().answer;
  };
  int rounds = 0;
  while (notice("Again") != kDlgCancelId && rounds < 1000) ++rounds;
  EXPECT_EQ(rounds, 99);
  EXPECT_EQ(notice("Other"), 1050);
}

namespace {
std::vector<std::string> g_unanswered;
void noteUnanswered(const std::string& title) { g_unanswered.push_back(title); }
}  // namespace

// With a test's handler set, a box nobody answers is reported by its title
// and ends as cancelled (not with its default), whatever kind of wait it
// runs; an answered box is not reported.
TEST_F(Boxes, AnUnansweredBoxIsReportedToTheTestAndCancelled) {
  g_unanswered.clear();
  yv::test::setUnansweredDialogHandler(noteUnanswered);
  char buffer[8] = "keep";
  EXPECT_EQ(dlgAskText("Name", buffer, 7), kDlgCancelId);
  EXPECT_STREQ(buffer, "keep");
  const char* line = "Nothing to wait for";
  dlgNoticeLines("Note", &line, 1);
  EXPECT_EQ(yv::test::lastDialogBox().answer, kDlgCancelId);
  const int row = dlgCreate("Scripted", kDlgCentred, kDlgCentred, 100, 60, nullptr, nullptr);
  int value = 0, notification = 0;
  EXPECT_EQ(yv::dialogWaitEvent(row, value, notification, 1234), 1234);
  dlgDestroy(row);
  yv::test::answerDialogBox(1050);
  dlgNoticeLines("Answered", &line, 1);
  EXPECT_EQ(g_unanswered, (std::vector<std::string>{"Name", "Note", "Scripted"}));
  EXPECT_EQ(yv::test::unansweredDialogs(), 3);
  yv::test::setUnansweredDialogHandler(nullptr);
}

// The action given with an answer runs once the box has that answer, so a
// command it chooses does not cancel the box it answered.
TEST_F(Boxes, AnAnswersFollowUpRunsAfterTheBoxIsAnswered) {
  static int queuedWhenRun = -1;
  yv::test::answerDialogBoxThen(1053, [] {
    queuedWhenRun = 0;
    tcSetQueued(1);
  });
  EXPECT_EQ(dlgQuestionBox("Q", "Go?", 1549, 2863, 1552, -1, -1, -1), 3);
  EXPECT_EQ(queuedWhenRun, 0);
  EXPECT_TRUE(tcIsQueued());
  tcSetQueued(0);
}
