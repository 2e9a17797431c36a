// Opcodes 350-359 run in programs: the dialog word, the selections a
// program makes in its own dialog as the user then sees them, the pointer
// put onto a control, a plane copied from another's outline, undo and redo
// steps, and the file-name prompt answered as a user answers it.
#include <string>
#include <utility>
#include <vector>

#include "database/entity_class.h"
#include "database/plane_record.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "display/plane_words.h"
#include "gui/gui_fonts.h"
#include "gui/window_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kOk = 1, kCombo = 20, kCheck = 30, kLeft = 40, kRight = 41, kList = 50;
constexpr int kRadioGroup = 60;

// A dialog with a list box of three lines, a check box, two radio buttons,
// a combo box of two items and OK; BODY runs once the controls are made,
// before the dialog is shown and waited on until OK.
std::string dialogProgram(const std::string& body) {
  return R"(reserve 10
.string TITLE "Choices"
.string ONE "one"
.string TWO "two"
.string THREE "three"
.string KEEP "Keep"
.string LEFT "Left"
.string RIGHT "Right"
.string RED "Red"
.string GREEN "Green"
.string OK "OK"
.string FRAME "Frame"
leag 0
push TITLE
push 10
push 10
push 220
push 140
op 265 0
ldg 0
push 0
push 50
push 5
push 5
push 80
push 40
op 381 0
ldg 0
push 50
push ONE
op 187 0
ldg 0
push 50
push TWO
op 187 0
ldg 0
push 50
push THREE
op 187 0
ldg 0
push KEEP
push 30
push 100
push 5
push 60
push 10
op 240 0
ldg 0
push LEFT
push 60
push 40
push 100
push 20
push 50
push 10
op 273 0
ldg 0
push RIGHT
push 60
push 41
push 100
push 32
push 50
push 10
op 273 0
ldg 0
push 3
push 20
push 5
push 50
push 80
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
push FRAME
push 95
push 0
push 70
push 50
op 389 0
ldg 0
push OK
push 1
push 1
push 150
push 110
push 40
push 14
op 267 0
)" + body +
         R"(ldg 0
push 1
op 268 0
wait: ldg 0
leag 1
leag 2
leag 3
op 274 0
ldg 1
push 1
eqi
jumpf wait
ldg 0
op 275 0
end
)";
}

struct Seen {
  int listLine = -2, check = -2, left = -2, right = -2, comboItem = -2;
};

class DialogSelections : public KirnRun {
 protected:
  Seen runAndLook(const std::string& body) {
    Seen seen;
    lookAtDialog([&](int row) {
      seen.listLine = dlgListSelection(row, kList);
      seen.check = dlgCheckState(row, kCheck);
      seen.left = dlgCheckState(row, kLeft);
      seen.right = dlgCheckState(row, kRight);
      seen.comboItem = dlgComboSelection(row, kDlgCombo, kCombo);
    });
    clickInDialog(kOk);
    EXPECT_EQ(run(dialogProgram(body)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every argument popped";
    return seen;
  }
};

TEST_F(DialogSelections, AnUntouchedDialogShowsNothingChosen) {
  const Seen seen = runAndLook("");
  EXPECT_EQ(seen.listLine, -1);
  EXPECT_EQ(seen.check, 0);
  EXPECT_EQ(seen.left, 0);
  EXPECT_EQ(seen.right, 0);
  EXPECT_EQ(seen.comboItem, -1);
}

TEST_F(DialogSelections, TheProgramsChoicesAreWhatTheUserSees) {
  const Seen seen = runAndLook(
      "ldg 0\npush 50\npush 2\nop 352 0\n"    // list line 2
      "ldg 0\npush 30\nop 359 0\n"            // check box toggled on
      "ldg 0\npush 60\npush 41\nop 367 0\n"   // radio "Right"
      "ldg 0\npush 20\npush 1\nop 368 0\n");  // combo item 1
  EXPECT_EQ(seen.listLine, 2);
  EXPECT_EQ(seen.check, 1);
  EXPECT_EQ(seen.left, 0);
  EXPECT_EQ(seen.right, 1);
  EXPECT_EQ(seen.comboItem, 1);
}

TEST_F(DialogSelections, ToggledTwiceTheCheckBoxIsOffAgainAndTheLastRadioWins) {
  const Seen seen = runAndLook(
      "ldg 0\npush 30\nop 359 0\nldg 0\npush 30\nop 359 0\n"
      "ldg 0\npush 60\npush 41\nop 367 0\nldg 0\npush 60\npush 40\nop 367 0\n");
  EXPECT_EQ(seen.check, 0);
  EXPECT_EQ(seen.left, 1);
  EXPECT_EQ(seen.right, 0);
}

// 353 puts the pointer onto the OK button at an offset in base units: a
// larger offset puts it further right and down; kind 1 looks for an edit
// box of that id, and with none the pointer stays where it was.
TEST_F(DialogSelections, ThePointerIsPutOntoTheControlAtTheOffset) {
  struct Case {
    int kind, x, y;
  };
  std::vector<std::pair<int, int>> pointer;
  int serial = 0;
  for (const Case& c : {Case{0, 2, 2}, Case{0, 6, 6}, Case{1, 2, 2}}) {
    lookAtDialog([&](int) {
      int x = 0, y = 0;
      gxCursorPosition(x, y);
      pointer.emplace_back(x, y);
    });
    clickInDialog(kOk);
    const std::string move = "ldg 0\npush " + std::to_string(c.kind) + "\npush 1\npush " +
                             std::to_string(c.x) + "\npush " + std::to_string(c.y) + "\nop 353 0\n";
    ASSERT_EQ(run(dialogProgram(move), "M" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
  ASSERT_EQ(pointer.size(), 3u);
  EXPECT_GT(pointer[1].first, pointer[0].first);
  EXPECT_GT(pointer[1].second, pointer[0].second);
  EXPECT_EQ(pointer[2], pointer[1]) << "no edit box with the id";
}

TEST_F(DialogSelections, TheDialogWordKeepsItsValueBetweenOpcodes) {
  ASSERT_EQ(run("reserve 10\npush 4711\nop 350 0\nleag 0\nop 351 0\nsti\nend\n"), 1) << allShown();
  EXPECT_EQ(cellInt(0), 4711);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

std::string point(const std::string& x, const std::string& y, int cell) {
  return "pushr " + x + "\npushr " + y + "\npushr 0\nleag " + std::to_string(cell) + "\nop 100\n";
}
// A plane through three points (list in global 5) into global 4.
const std::string kTriangle = point("0", "0", 0) + point("10", "0", 1) + point("10", "10", 2) +
                              "leag 5\nop 109\nldg 0\nleag 5\nop 110\nldg 1\nleag 5\nop 110\n"
                              "ldg 2\nleag 5\nop 110\nldg 5\nleag 4\nop 105\n";

class StepsAndPlanes : public KirnEntityRun {};

TEST_F(StepsAndPlanes, APlaneCopiedFromAnOutlineHasItsPointsAndTheStyleWordGiven) {
  ASSERT_EQ(run("reserve 10\n" + kTriangle + "op 370 0\nldg 4\npush 5\nleag 6\nop 355 0\nend\n"), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(inUse(kPlaneClass), 2);
  const int copy = cellInt(6);
  EXPECT_NE(copy, cellInt(4));
  EXPECT_GT(copy, 0);
  Load_Plane(copy);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], 5);
  int words = 0, points = 0;
  Get_Plane_Points(copy, words, points, 1);
  EXPECT_EQ(points, 3);
  Undo_Steps(1);
  EXPECT_EQ(inUse(kPlaneClass), 1) << "the copy undone";
  Redo_Steps(1);
  ASSERT_EQ(inUse(kPlaneClass), 2) << "and redone";
  Load_Plane(copy);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], 5) << "with its style word";
}

TEST_F(StepsAndPlanes, APlaneWithoutOutlineMakesNothing) {
  ASSERT_EQ(run("reserve 10\npush 999\npush 5\nleag 6\nop 355 0\nend\n"), 1) << allShown();
  EXPECT_EQ(cellInt(6), 0);
  EXPECT_EQ(inUse(kPlaneClass), 0);
}

// A step opened by 370 before the line; 356 undoes it, 357 brings it back;
// 0 does neither.
struct Step_Case {
  const char* what;
  const char* after;
  int lines;
};

class UndoRedoSteps : public KirnEntityRun, public ::testing::WithParamInterface<Step_Case> {};

TEST_P(UndoRedoSteps, OfALineAProgramMade) {
  const Step_Case& c = GetParam();
  const std::string line =
      "op 370 0\n" + point("0", "0", 0) + point("10", "0", 1) + "ldg 0\nldg 1\nleag 2\nop 101\n";
  ASSERT_EQ(run("reserve 10\n" + line + c.after + "end\n"), 1) << allShown();
  EXPECT_EQ(inUse(kLineClass), c.lines) << c.what;
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoRedoSteps,
    ::testing::Values(Step_Case{"made", "", 1}, Step_Case{"undone", "push 1\nop 356 0\n", 0},
                      Step_Case{"undone and redone", "push 1\nop 356 0\npush 1\nop 357 0\n", 1},
                      Step_Case{"0 undoes nothing", "push 0\nop 356 0\n", 1},
                      Step_Case{"0 redoes nothing", "push 1\nop 356 0\npush 0\nop 357 0\n", 0}));

// 358: the folder text and the default name are proposed; the answer
// typed comes back, a cancel gives the folder text.
TEST_F(DialogSelections, TheFilePromptGivesTheAnswerOrOnCancelTheFolder) {
  const std::string program = R"(reserve 10
.string FOLDER "/tmp/"
.string NAME "PART"
leag 0
push NAME
sti
push FOLDER
leag 0
leag 1
op 358 0
end
)";
  answerInDialog("/tmp/CHOSEN.TXT");
  ASSERT_EQ(run(program), 1) << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "/tmp/CHOSEN.TXT");
  EXPECT_EQ(cellInt(1), 0);
  ASSERT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the folder string stays";
  EXPECT_EQ(yv::kirn::poolText(cellInt(Kirn_Machine.sp)), "/tmp/");

  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run(program, "PROG2"), 1) << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "/tmp/");
  EXPECT_EQ(cellInt(1), 1);
}

}  // namespace
}  // namespace yv::test
