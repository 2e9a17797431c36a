// The exit question, the About box, the choice dialog, the text editor and
// the option-list dialog, answered through their buttons, and Escape in each box.
#include <functional>
#include <string>
#include <vector>

#include "base/settings.h"
#include "console/messages.h"
#include "console/macro_state.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "graphics/window_title.h"
#include "gui/application_dialogs.h"
#include "gui/bar_fields.h"
#include "gui/dialog_text_fit.h"
#include "gui/dlg_keyboard.h"
#include "gui/frame_services.h"
#include "gui/main_title.h"
#include "gui/message_boxes.h"
#include "gui/option_list_dialog.h"
#include "gui/tests/dialog_fixture.h"

namespace {

namespace A = yv::app_dialogs;

// Starts every test with no queued answers, no macro running and a drawing that would raise the
// exit question: INI writing open, the journal on and two points in use. Tests change single
// conditions from there.
class AppDialogs : public guitest::Dialogs {
 protected:
  // The base class comes first here and last in TearDown, so the application's state is set and
  // cleared while the dialog system is up.
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogBoxAnswers();
    yv::resetMacroState();
    yv::resetOptionListMemory();
    Title_Base = "Yorvane 9.7";
    Journal.journalSwitch = 1;
    Drawing_Counts.inUse(yv::kPointClass) = 2;  // a line's ends: the drawing is not empty
    Ini_Write_Blocked = 0;
  }
  void TearDown() override {
    yv::test::clearDialogBoxAnswers();
    yv::resetMacroState();
    Journal.journalSwitch = 0;
    Drawing_Counts.inUse(yv::kPointClass) = 0;
    Ini_Write_Blocked = 0;
    yv::resetMessageCatalogue();
    Dialogs::TearDown();
  }
  // A record of the box shown last, which can still be read after that box has closed.
  const yv::test::ShownDialogBox& box() const { return yv::test::lastDialogBox(); }
};

TEST_F(AppDialogs, TheExitQuestionIsAskedOnlyWhenSomethingCouldBeLost) {
  // Settings written back or not, changes journalled or not, points in the
  // drawing (none: a drawing emptied again holds nothing to save).
  struct Case {
    // The question needs all three at once: writing not blocked, the journal on and at least one
    // point. Each unasked row misses one or more of them.
    int blocked, journal, points;
    bool asked;
  } cases[] = {{1, 1, 2, false}, {0, 0, 2, false}, {1, 0, 2, false},
               {0, 1, 2, true},  {0, 1, 0, false}, {1, 1, 0, false}};
  for (const Case& c : cases) {
    yv::test::clearDialogBoxAnswers();
    Ini_Write_Blocked = c.blocked;
    Journal.journalSwitch = c.journal;
    Drawing_Counts.inUse(yv::kPointClass) = c.points;
    // An answer is queued just for the asked case. Without a question the result is 1, leave;
    // kStayId gives 0.
    if (c.asked) yv::test::answerDialogBox(A::kStayId);
    EXPECT_EQ(guiAskExit(), c.asked ? 0 : 1) << c.blocked << c.journal << c.points;
    EXPECT_EQ(yv::test::dialogBoxesShown(), c.asked ? 1 : 0) << c.blocked << c.journal << c.points;
  }
}

TEST_F(AppDialogs, TheExitQuestionSaysTheDrawingHasUnsavedChanges) {
  yv::test::answerDialogBox(A::kStayId);
  guiAskExit();
  EXPECT_EQ(box().lines,
            (std::vector<std::string>{"Leave the program?", "The drawing has unsaved changes."}));
}

TEST_F(AppDialogs, EachExitButtonGivesItsAnswer) {
  struct Case {
    // The cancel button is a third way to stay, with the same result 0 as kStayId.
    int button, leave;
  } cases[] = {{A::kLeaveId, 1}, {A::kStayId, 0}, {kDlgCancelId, 0}};
  for (const Case& c : cases) {
    yv::test::answerDialogBox(c.button);
    EXPECT_EQ(guiAskExit(), c.leave) << c.button;
    // While this object lives, questions find nobody to answer them. It is made anew in each pass,
    // so its count is 1 every time, and it ends with the pass so that the next queued answer works
    // again.
    yv::test::Unanswered_Questions nobody;
    EXPECT_EQ(Exit_Dialog(), false) << "nobody answers: the program stays";
    EXPECT_EQ(nobody.count(), 1);
  }
  EXPECT_EQ(box().title, "Yorvane 9.7");
  EXPECT_EQ(box().height, 66);
  // A lower bound and not an exact width, unlike the height.
  EXPECT_GE(box().width, 152);
  EXPECT_EQ(box().buttonIds, (std::vector<int>{A::kLeaveId, A::kStayId, kDlgCancelId}));
  EXPECT_EQ(box().buttonX, (std::vector<int>{8, 58, 106}));
  EXPECT_EQ(dlgTable.count, 0) << "the dialog is destroyed";
}

TEST_F(AppDialogs, TheExitAnswerIsRecordedWhileAMacroIsRecorded) {
  yv::startRecording();
  yv::test::answerDialogBox(A::kStayId);
  // Each answer adds one line, so the stay and leave answers are recorded as N and then Y, in the
  // order they were given.
  guiAskExit();
  yv::test::answerDialogBox(A::kLeaveId);
  guiAskExit();
  EXPECT_EQ(yv::recordedLines(), (std::vector<std::string>{"N", "Y"}));
}

TEST_F(AppDialogs, TheAboutBoxShowsTheTitleAndClosesOnOk) {
  Set_Title_Version("9.70 (2026)");
  yv::test::answerDialogBox(kDlgOkId);
  guiAboutBox();
  EXPECT_EQ(yv::programVersionText(), "9.70 (2026)");
  EXPECT_EQ(box().title.rfind("About ", 0), 0u) << box().title;
  // The title text is searched for and not compared whole, because "About " stands in front of it.
  EXPECT_NE(box().title.find(Title_Base), std::string::npos);
  EXPECT_EQ(box().height, 180);
  EXPECT_GE(box().width, 240);
  EXPECT_EQ(box().buttonIds, std::vector<int>{kDlgOkId});
  // Centres a button 50 units wide: in a box of 240 it starts at (240 - 50) / 2 = 95.
  EXPECT_EQ(box().buttonX, std::vector<int>{(box().width - 50) / 2});
  EXPECT_EQ(box().answer, kDlgOkId);
  // Never while a recorded command file is replayed.
  yv::test::clearDialogBoxAnswers();
  // No answer is queued, and the clearing above has set the count of shown boxes back to 0, so any
  // box at all would show up in it.
  yv::startPlayback({"x"});
  guiAboutBox();
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
}

TEST_F(AppDialogs, ChoiceButtonsStandAboutTheCentre) {
  struct Case {
    // A negative number gives its button the focus, the first such one winning; without any, the
    // first button has it. A zero ends the row, so 1552 in the first case is not shown.
    int b[4];
    std::vector<int> offsets;  // from the centre
    int focusedAnswer;
  } cases[] = {
      {{1549, 0, 1552, 0}, {-20}, 1},
      {{1549, -1552, 0, 0}, {-44, 4}, 2},
      {{1549, 1552, -1550, 0}, {-68, -20, 28}, 3},
      {{-1549, -1552, 1550, 1551}, {-92, -44, 4, 52}, 1},
  };
  for (const Case& c : cases) {
    int result = 0;
    // The focused button answers Enter.
    yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
    guiChoiceDialog(2617, 2618, c.b[0], c.b[1], c.b[2], c.b[3], result);
    EXPECT_EQ(result, c.focusedAnswer);
    // Taken from the centre because the width may vary with the texts. Buttons stand 48 units
    // apart and n of them start at -(24n - 4): one at -20, two at -44, four at -92.
    std::vector<int> offsets;
    for (int x : box().buttonX) offsets.push_back(x - box().width / 2);
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(box().height, 66);
  }
  int result = 0;
  // The ids run on from 1011, so kFirstChoiceId + 2 is 1013, and the answer is its place in the
  // row, 3.
  yv::test::answerDialogBox(A::kFirstChoiceId + 2);
  guiChoiceDialog(2617, 2618, 1549, 1552, 1550, 0, result);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(box().buttonIds, (std::vector<int>{1011, 1012, 1013}));
}

TEST_F(AppDialogs, TheTextEditorShowsTheMarkAsAtSignsAndTakesThemBack) {
  const std::string text = std::string("A") + A::kEngineMark + "B";
  EXPECT_EQ(yv::markToAtSigns(text), "A@@B");
  // Just a pair of at signs becomes the mark; the single one at the end stays as typed.
  EXPECT_EQ(yv::atSignsToMark("x@@y@"), std::string("x") + A::kEngineMark + "y@");
  std::string result;
  int length = 0, title = 2548;
  yv::test::answerDialogBox(kDlgOkId, "new@@text");
  yvEditTextDialog(text, result, length, title);
  EXPECT_EQ(result, std::string("new") + A::kEngineMark + "text");
  // The length is counted after the change back: the nine typed characters become 3 + 1 + 4 = 8,
  // the mark being one.
  EXPECT_EQ(length, 8);
  EXPECT_EQ(box().width, 298);
  EXPECT_EQ(box().height, 68);
  yv::test::answerDialogBox(kDlgCancelId, "thrown away");
  yvEditTextDialog(text, result, length, title);
  // Cancel does not leave the previous result standing: the text passed in is copied out again
  // with its own length, 3.
  EXPECT_EQ(result, text);
  EXPECT_EQ(length, 3);
}

TEST_F(AppDialogs, TheEnginesTextEditGivesAStatusAndATerminatedText) {
  struct Case {
    int button;
    const char* typed;
    int status;
    std::string result;
  };
  const Case cases[] = {
      {kDlgOkId, "new@@text", 0, std::string("new") + A::kEngineMark + "text"},
      {kDlgCancelId, "thrown away", 1, std::string("A") + A::kEngineMark + "B"},
  };
  // The engine's blank-padded field: the edit starts after its text.
  const std::string field = std::string("A") + A::kEngineMark + "B" + std::string(509, ' ');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    yv::test::answerDialogBox(c.button, c.typed);
    // Filled with '#' so that a missing end mark would show as extra characters in the comparison
    // below. The extra place is for that end mark.
    std::vector<char> result(A::kEditChars + 1, '#');
    int status = -1;
    dlgEditText(field.c_str(), result.data(), status, 2548);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(std::string(result.data()), c.result);
    EXPECT_EQ(box().width, 298);
    EXPECT_EQ(box().title, dlgMsgText(2548));
  }
}

TEST_F(AppDialogs, TheDefaultTextWidthIsTheSameWhateverDialogIsUp) {
  const int alone = dlgDefaultTextWidth(0, "Width of this");
  EXPECT_GT(alone, dlgDefaultTextWidth(0, "W"));
  // Even an empty text has a width of 1 and not 0.
  EXPECT_EQ(dlgDefaultTextWidth(0, ""), 1);
  // A dialog in font mode 0 is put up to show that passing its row changes nothing: the width
  // equals the one measured with no dialog.
  dlgSetFontMode(0);
  const int row = dlgCreate("Plain", kDlgCentred, kDlgCentred, 100, 50, nullptr, nullptr);
  ASSERT_GE(row, 0);
  EXPECT_EQ(dlgDefaultTextWidth(row, "Width of this"), alone);
  dlgDestroy(row);
}

// The captions the dialog shown last draws wider than their controls; read
// once the dialog has its answer and is still up.
std::vector<yv::test::CutText> g_cut;
// Counts the looks. An empty g_cut is also what a dialog that did not open would leave, so the
// count is what proves that the check took place.
int g_looked = 0;
std::string g_picture;  // where the dialog's picture goes
// Runs while the dialog is still up, since both the measuring and the picture need its current
// row. It leaves its findings in the variables above.
void lookForCutTexts() {
  ++g_looked;
  g_cut = yv::test::textsCutIn(dlgCurrentRow());
  yv::test::writeDialogPicture(dlgCurrentRow(), g_picture);
}

TEST_F(AppDialogs, EveryCaptionOfTheApplicationDialogsShowsWhole) {
  g_looked = 0;
  const struct {
    // Used in the failure messages and as the file name of the dialog's picture, so each name must
    // differ.
    const char* name;
    int answer;
    std::function<void()> open;
  } dialogs[] = {
      {"exit_question", A::kStayId, [] { guiAskExit(); }},
      {"about_box", kDlgOkId, [] { guiAboutBox(); }},
      {"choice", A::kFirstChoiceId,
       [] {
         int result = 0;
         guiChoiceDialog(2617, 2618, 1549, 1552, 1550, 0, result);
       }},
      {"text_editor", kDlgCancelId,
       [] {
         std::string result;
         int length = 0, title = 2548;
         yvEditTextDialog("text", result, length, title);
       }},
      {"option_list", kDlgOkId,
       [] {
         int chosen = 0, status = 0;
         yvOptionList(chosen, 1549, 4, status, 2617);
       }},
  };
  for (const auto& d : dialogs) {
    const int before = g_looked;
    // Emptied for each dialog, so that a dialog that fails to open does not report the captions of
    // the one before.
    g_cut.clear();
    g_picture = ::testing::TempDir() + d.name + ".png";
    yv::test::answerDialogBoxThen(d.answer, lookForCutTexts);
    d.open();
    EXPECT_EQ(g_looked, before + 1) << d.name << " was not shown";
    // Each cut caption is its own failure, so one run lists them all.
    for (const yv::test::CutText& c : g_cut)
      ADD_FAILURE() << d.name << ": \"" << c.text << "\" is drawn " << c.drawn << " pixels wide in "
                    << c.room;
  }
}

TEST_F(AppDialogs, TheDumpErrorWordIsReadOnce) {
  EXPECT_EQ(yvTakeDumpErrors(), 0);
  // Starting sets the word to 1, and taking it puts it back to 0, as it was before the start.
  yvStartDumpErrors();
  EXPECT_EQ(yvTakeDumpErrors(), 1);
  EXPECT_EQ(yvTakeDumpErrors(), 0);
}

// Makes n equal texts, since the layout tests vary just the count and the length.
std::vector<std::string> options(int n, std::size_t length) {
  return std::vector<std::string>(static_cast<std::size_t>(n), std::string(length, 'o'));
}

TEST_F(AppDialogs, OptionListLayoutByCountAndLength) {
  struct Case {
    // With ten characters a column is added after 15, 30 and 45 options, and 61 become a list.
    // Longer texts allow fewer columns: 46 options of 45 characters stand in two columns of 23
    // rows, while 49, which would need 25, become a list.
    int count;
    std::size_t length;
    bool list;
    int columns;
  } cases[] = {
      {5, 10, false, 1},  {15, 10, false, 1}, {16, 10, false, 2}, {17, 10, false, 2},
      {30, 10, false, 2}, {31, 10, false, 3}, {46, 10, false, 4}, {60, 10, false, 4},
      {61, 10, true, 0},  {46, 35, false, 3}, {46, 45, false, 2}, {49, 45, true, 0},
  };
  for (const Case& c : cases) {
    const yv::Option_List_Layout l = yv::optionListLayout(options(c.count, c.length), 50);
    EXPECT_EQ(l.list, c.list) << c.count << " of " << c.length;
    // The list form has no rows or columns of buttons to check.
    if (c.list) continue;
    EXPECT_EQ(l.columns, c.columns) << c.count << " of " << c.length;
    // Rounds up: 17 options in two columns give (17 + 1) / 2 = 9 rows, and a height of 9 * 12 + 32
    // = 140.
    EXPECT_EQ(l.rows, (c.count + c.columns - 1) / c.columns);
    EXPECT_EQ(l.height, l.rows * 12 + 32);
  }
  // 17 short options: two columns of nine and eight.
  const yv::Option_List_Layout two = yv::optionListLayout(options(17, 10), 50);
  // Columns are filled downwards. Index 8 is the ninth option, still in the first column; index 9
  // begins the second at 68, and index 16 stands in its eighth row at 6 + 84 = 90.
  EXPECT_EQ(two.x[8], 6);
  EXPECT_EQ(two.x[9], 6 + 62);
  EXPECT_EQ(two.y[9], 6);
  EXPECT_EQ(two.y[16], 6 + 7 * 12);
  EXPECT_EQ(two.width, 2 * 62 + 12);
  // One column is centred; a narrow dialog gets 112 units.
  const yv::Option_List_Layout one = yv::optionListLayout(options(3, 4), 20);
  EXPECT_EQ(one.width, 112);
  // Centred in the least width: (112 - 32) / 2 = 40.
  EXPECT_EQ(one.x[0], (112 - 32) / 2);
  // The list form: 10 units an entry, 120 from 26 entries on.
  const yv::Option_List_Layout list = yv::optionListLayout(options(61, 10), 50);
  EXPECT_EQ(list.listHeight, 120);
  // The list's 120 plus the same 32 units that the button form adds to its rows.
  EXPECT_EQ(list.height, 152);
  EXPECT_EQ(list.width, 112);
}

TEST_F(AppDialogs, AnOptionButtonAnswersItsNumberAndTheCloseButtonNothing) {
  int chosen = -1, status = 0;
  yv::startRecording();
  // Option buttons use their own number as id, so pressing 3 gives 3 with status 1. The close
  // button uses kDlgOkId and gives 0 with status 4.
  yv::test::answerDialogBox(3);
  yvOptionList(chosen, 1549, 4, status, 2617);
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(box().buttonIds, (std::vector<int>{1, 2, 3, 4, kDlgOkId}));
  yv::test::answerDialogBox(kDlgOkId);
  // The negative first number and the title 0 go with the title "<< >>", still over four options.
  yvOptionList(chosen, -1549, 4, status, 0);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(box().title, "<< >>");
  EXPECT_EQ(yv::recordedLines().size(), 2u) << "both answers are recorded";
}

TEST_F(AppDialogs, AReplayedRecordingAnswersTheOptionListWithoutADialog) {
  // The first and third numbers come back as the chosen option and the status. No answer is
  // queued, so a dialog would have nobody to close it.
  yv::queueMacroKey({2, 0, 1, 0});
  int chosen = 0, status = 0;
  yvOptionList(chosen, 1549, 4, status, 2617);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
}

TEST_F(AppDialogs, ManyOptionsBecomeAListThatClosesWithNothingChosen) {
  int chosen = -1, status = 0;
  yv::test::answerDialogBox(kDlgCancelId);
  // 61 is one more than the 60 options that short texts can still show as buttons. The list needs
  // a way to accept a selection, so it has both OK and Cancel.
  yvOptionList(chosen, 1, 61, status, 2617);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(box().buttonIds, (std::vector<int>{kDlgOkId, kDlgCancelId}));
  EXPECT_EQ(box().height, 152);
}

TEST_F(AppDialogs, EscapeEndsEveryBoxAsCancelled) {
  struct Case {
    const char* what;
    // Every box reports differently, so each function folds its outcome into one number to
    // compare. For the option lists, start values left untouched would give -10 and not 4.
    std::function<int()> show;  // shows the box: its answer
    int cancelled;
  } cases[] = {
      // Nothing chosen (0), status 4, as 10 * chosen + status.
      {"the option list's buttons (the Line width list)",
       [] {
         int chosen = -1, status = 0;
         yvOptionList(chosen, 1549, 4, status, 2617);
         return chosen * 10 + status;
       },
       4},
      {"the option list's list",
       [] {
         int chosen = -1, status = 0;
         yvOptionList(chosen, 1, 61, status, 2617);
         return chosen * 10 + status;
       },
       4},
      {"the exit question: stay", [] { return guiAskExit(); }, 0},
      {"a notice",
       [] {
         // A notice returns nothing to its caller here, so the recorded answer of the box is read
         // instead.
         dlgNoticeBox("Notice", "one", "two");
         return yv::test::lastDialogBox().answer;
       },
       kDlgCancelId},
      {"a question: its cancel button b",
       [] { return dlgQuestionBox("Q", "Go?", 1549, 1550, 1552, -1, -1, -1); }, 2},
      {"a text entry",
       [] {
         // Eight places hold the seven characters allowed and the end mark. The result is 1 just
         // when Cancel is returned and the text is still "kept".
         char text[8] = "kept";
         return dlgAskText("Name", text, 7) == kDlgCancelId && std::string(text) == "kept";
       },
       1},
  };
  for (const Case& c : cases) {
    // The key is queued first, because the box opens and closes inside the call to show.
    yv::test::pressKeyInDialogBox(yv::test::DialogKey::Escape);
    EXPECT_EQ(c.show(), c.cancelled) << c.what;
    EXPECT_EQ(dlgTable.count, 0) << c.what << ": the box is gone";
  }
}

}  // namespace
