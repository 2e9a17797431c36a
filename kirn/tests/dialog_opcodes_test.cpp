// Programs that build their own dialogs: the controls the user sees, what
// the user types, chooses and clicks coming back into the program's cells,
// captions, selection, focus, hiding, and the dialog closed at the end.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
constexpr int kOk = 1, kCancel = 2, kEdit = 10, kCombo = 20, kCheck = 30, kRadio = 40;
constexpr int kRadioGroup = 60;

// Globals: 0 the dialog, 1-3 the last event (id, a, b), 4-5 the edit box's
// text and length, 6-7 the combo box's. The dialog is made, filled, shown
// and waited on until a button (an id below 10) or the quitting id comes;
// then both texts are read and the dialog closed.
const char* const kAnswersProgram = R"(reserve 20
.string TITLE "Answers"
.string LABEL "Name:"
.string FIRST "first"
.string OK "OK"
.string CANCEL "Cancel"
.string RED "Red"
.string GREEN "Green"
.string CHECK "Keep"
.string RADIO "Left"
leag 0
push TITLE
push 10
push 10
push 200
push 120
op 265 0
ldg 0
push LABEL
push 1
push 50
push 5
push 5
push 40
push 10
op 276 0
ldg 0
push FIRST
push 1
push 10
push 50
push 5
push 100
push 12
op 266 0
ldg 0
push 3
push 20
push 50
push 25
push 100
push 60
op 278 0
ldg 0
push 20
push RED
op 279 0
ldg 0
push 20
push GREEN
op 279 0
ldg 0
push CHECK
push 30
push 5
push 45
push 60
push 10
op 240 0
ldg 0
push RADIO
push 60
push 40
push 70
push 45
push 60
push 10
op 273 0
ldg 0
push OK
push 1
push 1
push 10
push 90
push 40
push 14
op 267 0
ldg 0
push CANCEL
push 0
push 2
push 60
push 90
push 40
push 14
op 267 0
ldg 0
push 1
op 268 0
wait: ldg 0
leag 1
leag 2
leag 3
op 274 0
ldg 1
push 10
lti
ldg 1
push 1001
eqi
or
jumpf wait
ldg 0
push 10
leag 4
push 512
leag 5
op 241 0
ldg 0
push 20
leag 6
push 512
leag 7
op 241 0
ldg 0
op 275 0
end
)";

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class ProgramDialogs : public KirnRun {
 protected:
  int dialogRowsLive() const {
    int live = 0;
    for (int i = 0; i < dlgTable.count; ++i)
      if (yv::dialogRow(i) != nullptr) ++live;
    return live;
  }
};

TEST_F(ProgramDialogs, TheUserSeesEveryControlAndHisAnswersComeBack) {
  std::vector<std::string> seen, comboLines;
  lookAtDialog([&](int row) {
    seen = textsShown(row);
    comboLines = linesShown(row, kDlgCombo, kCombo);
  });
  typeInDialog(kEdit, "typed words");
  selectInDialog(kCombo, 1);
  clickInDialog(kOk);
  const int rowsBefore = dialogRowsLive();
  ASSERT_EQ(run(kAnswersProgram), 1) << allShown();
  for (const char* text : {"Answers", "Name:", "Keep", "Left", "OK", "Cancel"})
    EXPECT_TRUE(holds(seen, text)) << text;
  EXPECT_EQ(comboLines, (std::vector<std::string>{"Red", "Green"}));
  EXPECT_EQ(cellInt(1), kOk) << "the button clicked";
  EXPECT_EQ(yv::kirn::poolText(cellInt(4)), "typed words");
  EXPECT_EQ(cellInt(5), 11);
  EXPECT_EQ(yv::kirn::poolText(cellInt(6)), "Green");
  EXPECT_EQ(cellInt(7), 5);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every argument popped";
  EXPECT_EQ(dialogRowsLive(), rowsBefore) << "275 closed the dialog";
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(ProgramDialogs, AnUntouchedDialogGivesItsOwnTexts) {
  clickInDialog(kCancel);
  ASSERT_EQ(run(kAnswersProgram), 1) << allShown();
  EXPECT_EQ(cellInt(1), kCancel);
  EXPECT_EQ(yv::kirn::poolText(cellInt(4)), "first");
  EXPECT_EQ(cellInt(5), 5);
  EXPECT_EQ(yv::kirn::poolText(cellInt(6)), "") << "nothing chosen in the list";
  EXPECT_EQ(cellInt(7), 0);
}

// The wait ends at a button: a click on the check box or a radio button
// is an event of its own, and the button clicked after it ends the wait.
TEST_F(ProgramDialogs, EveryClickIsAnEventWithItsId) {
  struct Click_Case {
    int control;
    int lastId;
  };
  for (const Click_Case& c :
       {Click_Case{kCheck, kOk}, Click_Case{kRadio, kOk}, Click_Case{kCancel, kCancel}}) {
    SCOPED_TRACE(c.control);
    clickInDialog(c.control);
    if (c.control != kCancel) clickInDialog(kOk);
    ASSERT_EQ(run(kAnswersProgram, "CLICK" + std::to_string(c.control)), 1) << allShown();
    EXPECT_EQ(cellInt(1), c.lastId);
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
}

// Escape closes the dialog as the window system's cancel: the wait gives
// the quitting id, as it does when the program is asked to end.
TEST_F(ProgramDialogs, EscapeGivesTheQuittingId) {
  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run(kAnswersProgram), 1) << allShown();
  EXPECT_EQ(cellInt(1), kDlgCancelId);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 274 on its own: each event as it comes, its id in cells 1-4 and its first
// value in cells 11-14. A radio button's event names its group, with the
// button in the first value.
TEST_F(ProgramDialogs, EventsComeInTheOrderTheUserMadeThem) {
  std::string listing = R"(reserve 20
.string TITLE "Events"
.string A "Apply"
.string B "Close"
.string C "Keep"
.string R "Left"
leag 0
push TITLE
push 10
push 10
push 120
push 60
op 265 0
ldg 0
push A
push 0
push 7
push 5
push 5
push 40
push 14
op 267 0
ldg 0
push B
push 0
push 8
push 50
push 5
push 40
push 14
op 267 0
ldg 0
push C
push 30
push 5
push 25
push 40
push 10
op 240 0
ldg 0
push R
push 60
push 40
push 50
push 25
push 40
push 10
op 273 0
ldg 0
push 1
op 268 0
)";
  for (int k = 1; k <= 4; ++k)
    listing += "ldg 0\nleag " + std::to_string(k) + "\nleag " + std::to_string(10 + k) +
               "\nleag 19\nop 274 0\n";
  listing += "ldg 0\nop 275 0\nend\n";
  clickInDialog(8);
  clickInDialog(kRadio);
  clickInDialog(kCheck);
  clickInDialog(7);
  ASSERT_EQ(run(listing), 1) << allShown();
  const int ids[] = {8, kRadioGroup, kCheck, 7};
  const int values[] = {0, kRadio, 0, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cellInt(1 + k), ids[k]) << "event " << k + 1;
    EXPECT_EQ(cellInt(11 + k), values[k]) << "event " << k + 1;
  }
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// Captions changed before the dialog is shown (title and button), the
// edit box's first three characters selected and the focus given to it:
// what the user types replaces them.
TEST_F(ProgramDialogs, CaptionsSelectionAndFocusAreWhatTheUserMeets) {
  const std::string listing = R"(reserve 20
.string TITLE "Before"
.string AFTER "Renamed"
.string TEXT "abcdef"
.string B "Old"
.string GO "Go"
leag 0
push TITLE
push 10
push 10
push 160
push 60
op 265 0
ldg 0
push TEXT
push 1
push 10
push 5
push 5
push 100
push 12
op 266 0
ldg 0
push B
push 1
push 1
push 5
push 25
push 40
push 14
op 267 0
ldg 0
push 0
push AFTER
op 244 0
ldg 0
push 1
push GO
op 244 0
ldg 0
push 1
op 268 0
ldg 0
push 10
push 0
push 3
op 243 0
ldg 0
push 1
push 10
op 277 0
wait: ldg 0
leag 1
leag 2
leag 3
op 274 0
ldg 1
push 1
nei
jumpf done
jump wait
done: ldg 0
push 10
leag 4
push 512
leag 5
op 241 0
ldg 0
op 275 0
end
)";
  std::vector<std::string> seen;
  lookAtDialog([&](int row) { seen = textsShown(row); });
  typeKeysInDialog("XY");
  clickInDialog(1);
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_TRUE(holds(seen, "Renamed")) << "the title";
  EXPECT_TRUE(holds(seen, "Go")) << "the button";
  EXPECT_FALSE(holds(seen, "Old"));
  EXPECT_EQ(yv::kirn::poolText(cellInt(4)), "XYdef");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 268 shows the dialog and hides it again; a hidden dialog still takes the
// program's wait.
TEST_F(ProgramDialogs, ShownThenHidden) {
  const std::string listing = R"(reserve 20
.string TITLE "Shown"
.string B "Next"
leag 0
push TITLE
push 10
push 10
push 120
push 60
op 265 0
ldg 0
push B
push 1
push 1
push 5
push 5
push 40
push 14
op 267 0
ldg 0
push 1
op 268 0
ldg 0
leag 1
leag 2
leag 3
op 274 0
ldg 0
push 0
op 268 0
ldg 0
leag 4
leag 2
leag 3
op 274 0
ldg 0
op 275 0
end
)";
  std::vector<bool> visible;
  auto look = [&](int row) { visible.push_back(dialogOnScreen(row)); };
  lookAtDialog(look);
  clickInDialog(1);
  lookAtDialog(look);
  clickInDialog(1);
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(visible, (std::vector<bool>{true, false}));
  EXPECT_EQ(cellInt(1), 1);
  EXPECT_EQ(cellInt(4), 1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 242 with a definition file that is not there: the status says so, every
// real answer is 0 and every text answer an empty string.
TEST_F(KirnRun, APromptDialogWithoutItsFileGivesDefaultAnswers) {
  std::string listing = "reserve 140\n.string F \"NOSUCH.DEF\"\n";
  // Answers left by an earlier use: reals in cells 0-99, texts in 100-131.
  for (int cell : {0, 57, 99}) listing += "leag " + std::to_string(cell) + "\npushr 7.0\nstr\n";
  for (int cell : {100, 131}) listing += "leag " + std::to_string(cell) + "\npush F\nsti\n";
  listing += "push F\npush 0\npush 100\nleag 132\nop 242 0\nend\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(cellInt(132), -1000);
  for (int cell = 0; cell < 100; ++cell) ASSERT_EQ(cellReal(cell), 0.0) << cell;
  for (int cell = 100; cell < 132; ++cell) ASSERT_EQ(yv::kirn::poolText(cellInt(cell)), "") << cell;
  EXPECT_EQ(Kirn_Machine.sp, 139);
}

// 242 with a definition of a real and a text item answered by the user:
// the reals go to cells 0-99, the texts' strings to cells 100-131, the
// status to cell 132. A text using all 32 characters keeps them all.
TEST_F(KirnRun, APromptDialogsAnswersGoToTheProgramsCells) {
  const std::string definition =
      "##TITLE\nMeasures\n##ITEMS\n 2\n##TYPE\n 3\n 5\n##PROMPTS\nLength\nName\n"
      "##DEFAULT\n2.5\n0.\n##RANGE\n\n\n##NC\n32\n##ALT\nfirst\n";
  const std::string path = write("MEASURES.DEF", definition);
  const std::string listing = "reserve 140\n.string F \"" + path +
                              "\"\npush F\npush 0\npush 100\nleag 132\nop 242 0\nend\n";
  const std::string full(32, 'w');
  int serial = 0;
  for (const std::string& typed : {std::string("fresh"), full}) {
    SCOPED_TRACE(typed);
    typeInDialog(1, "12.75");
    typeInDialog(2, typed);
    clickInDialog(kDlgOkId);
    ASSERT_EQ(run(listing, "ASK" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(cellInt(132), 0) << "OK";
    EXPECT_DOUBLE_EQ(cellReal(0), 12.75);
    EXPECT_EQ(cellReal(1), static_cast<double>(typed.size())) << "the text's length";
    EXPECT_EQ(cellReal(2), 0.0);
    EXPECT_EQ(yv::kirn::poolText(cellInt(101)), typed);
    EXPECT_EQ(yv::kirn::poolText(cellInt(100)), "") << "no text item";
    EXPECT_EQ(Kirn_Machine.sp, 139);
  }
}

}  // namespace
}  // namespace yv::test
