// Opcodes 420-429: a program's dialog emptied and retitled, its texts and
// captions set from strings and messages; the wait for a click; and the
// picks prompted with a program message that leave the OK flag, with a
// click and with Esc.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "database/tests/symbol_makers.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/kirn_run.h"
#include "kirn/tests/program_message_file.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
constexpr int kGo = 1, kEdit = 10, kCombo = 20, kCheck = 30, kLabel = 50;

const std::vector<std::string> kMessages = {"Program dialog", "Name:", "Keep it", "first text",
                                            "Pick here",      "Go",    "Left",    "Red",
                                            "Green",          "Blue",  "One",     "Two"};

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The dialog with an edit box, a label, a button, a check box and a filled
// combo box; then the changes of the case; shown and waited on until a
// button; cell 0 the dialog, 1 the last id.
std::string dialogProgram(const std::string& changes) {
  return ".string TYPED \"set by the program\"\n.string TITLE \"Renamed\"\n"
         ".string CHECKED \"Checked caption\"\nreserve 20\n"
         "leag 0\npush 1\npush 10\npush 10\npush 220\npush 160\nop 417 0\n"
         "ldg 0\npush 4\npush 2\npush 10\npush 50\npush 5\npush 100\npush 12\nop 413 0\n"
         "ldg 0\npush 2\npush 1\npush 50\npush 5\npush 5\npush 40\npush 10\nop 411 0\n"
         "ldg 0\npush 6\npush 1\npush 1\npush 10\npush 140\npush 40\npush 14\nop 415 0\n"
         "ldg 0\npush 3\npush 30\npush 5\npush 20\npush 60\npush 10\nop 412 0\n"
         "ldg 0\npush 3\npush 20\npush 50\npush 45\npush 100\npush 60\nop 278 0\n"
         "ldg 0\npush 20\npush 8\npush 3\nop 418 0\n" +
         changes +
         "ldg 0\npush 1\nop 268 0\n"
         "wait: ldg 0\nleag 1\nleag 2\nleag 3\nop 274 0\n"
         "ldg 1\npush 10\nlti\nldg 1\npush 1001\neqi\nor\njumpf wait\n"
         "ldg 0\nop 275 0\nend\n";
}

class DialogChanges : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    useProgramMessages(folder / "PROG.MSG", kMessages);
  }
};

TEST_F(DialogChanges, TextsAndCaptionsAreWhatTheUserReads) {
  std::vector<std::string> texts, combo;
  lookAtDialog([&](int row) {
    texts = textsShown(row);
    combo = linesShown(row, kDlgCombo, kCombo);
  });
  clickInDialog(kGo);
  const std::string changes =
      "ldg 0\npush 20\nop 420 0\n"                 // the combo emptied
      "ldg 0\npush 10\npush TYPED\nop 422 0\n"     // the edit box's text
      "ldg 0\npush 50\npush 7\nop 423 0\n"         // the label from message 7
      "ldg 0\npush 1\npush 12\nop 423 0\n"         // the button from message 12
      "ldg 0\npush 0\npush TITLE\nop 424 0\n"      // the dialog's title
      "ldg 0\npush 30\npush CHECKED\nop 424 0\n";  // the check box's caption
  ASSERT_EQ(run(dialogProgram(changes)), 1) << allShown();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Renamed");
  for (const char* text : {"set by the program", "Left", "Two", "Checked caption"})
    EXPECT_TRUE(holds(texts, text)) << text;
  for (const char* gone : {"first text", "Name:", "Go", "Keep it", "Program dialog"})
    EXPECT_FALSE(holds(texts, gone)) << gone;
  EXPECT_TRUE(combo.empty());
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every operand popped";
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// Rows and ids that do not exist: each opcode pops its operands and
// changes nothing.
TEST_F(DialogChanges, MissingRowsAndControlsChangeNothing) {
  std::vector<std::string> texts, combo;
  lookAtDialog([&](int row) {
    texts = textsShown(row);
    combo = linesShown(row, kDlgCombo, kCombo);
  });
  clickInDialog(kGo);
  const std::string changes =
      "push 99\npush 20\nop 420 0\nldg 0\npush 77\nop 420 0\n"
      "push 99\npush 20\nop 421 0\nldg 0\npush 20\nop 421 0\n"
      "ldg 0\npush 77\npush TYPED\nop 422 0\npush 99\npush 10\npush TYPED\nop 422 0\n"
      "ldg 0\npush 77\npush 7\nop 423 0\npush 99\npush 50\npush 7\nop 423 0\n"
      "ldg 0\npush 77\npush TITLE\nop 424 0\npush 99\npush 0\npush TITLE\nop 424 0\n";
  ASSERT_EQ(run(dialogProgram(changes)), 1) << allShown();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Program dialog");
  for (const char* text : {"first text", "Name:", "Go", "Keep it"})
    EXPECT_TRUE(holds(texts, text)) << text;
  EXPECT_EQ(combo, (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// ---- the wait and the picks

class ClickOps : public KirnInputTest {
 protected:
  void SetUp() override {
    KirnInputTest::SetUp();
    useProgramMessages(folder / "PROG.MSG", kMessages);
  }
};

// 425: the locator code of the button the user clicked (the first and
// second input keys, the right button cancelling), with the prompt shown.
// Headless, with no click left to come, the wait ends with code 0 instead
// of waiting for ever.
TEST_F(ClickOps, TheWaitGivesTheClicksCode) {
  const struct {
    int button;  // 0: no click
    int code;
  } cases[] = {{kLeft, 1}, {kMiddle, 2}, {kRight, 4}, {0, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    if (c.button != 0) clickAt(50, 50, c.button);
    ASSERT_EQ(run("reserve 20\npush 5\nleag 0\nop 425 0\nend\n", "WAIT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.code);
    EXPECT_TRUE(shownAnywhere("Pick here"));
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

struct Pick_Case {
  const char* what;
  int opcode;
  std::deque<Pick_Step> steps;
  int ok;
  enum Result { kNewPoint, kSymbol, kLine, kCircle, kNone } result;
};

class PickOps : public ClickOps, public ::testing::WithParamInterface<Pick_Case> {};

// Each pick's message m (5) is replaced by the OK flag; v (cell 0) gets
// the entity. The stack is one cell deeper than before the operands.
TEST_P(PickOps, LeaveTheEntityAndTheOkFlag) {
  const Pick_Case& c = GetParam();
  const int symbol = symbolOver(60, 10, 90, 40);
  const int line = makeLine(makePoint(10, 90), makePoint(60, 90));
  const int circle = makeCircle(makePoint(130, 60), makePoint(140, 60));
  const int pointsBefore = Drawing_Counts.highest(kPointClass);
  clicks(c.steps);
  ASSERT_EQ(run("reserve 20\nleag 0\npush 77\nsti\npush 5\nleag 0\nop " + std::to_string(c.opcode) +
                " 0\nend\n"),
            1)
      << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  const int expected[] = {pointsBefore + 1, symbol, line, circle, 0};
  EXPECT_EQ(cellInt(0), expected[c.result]);
  EXPECT_TRUE(shownAnywhere("Pick here")) << "the message is the prompt";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickOps,
    ::testing::Values(
        Pick_Case{"426 a free position becomes a point",
                  426,
                  {clickStep(30, 40)},
                  1,
                  Pick_Case::kNewPoint},
        Pick_Case{"426 Esc", 426, {keyStep(pl::key::escape)}, 0, Pick_Case::kNone},
        Pick_Case{"427 a symbol", 427, {clickStep(75, 25)}, 1, Pick_Case::kSymbol},
        Pick_Case{"427 Esc", 427, {keyStep(pl::key::escape)}, 0, Pick_Case::kNone},
        Pick_Case{"428 a line", 428, {clickStep(35, 90)}, 1, Pick_Case::kLine},
        Pick_Case{"429 a circle", 429, {clickStep(130, 70)}, 1, Pick_Case::kCircle},
        Pick_Case{"429 Esc gives 0", 429, {keyStep(pl::key::escape)}, 0, Pick_Case::kNone}));

// 428 cancelled keeps what v held.
TEST_F(ClickOps, ACancelledLinePickKeepsTheVariable) {
  clicks({keyStep(pl::key::escape)});
  ASSERT_EQ(run("reserve 20\nleag 0\npush 77\nsti\npush 5\nleag 0\nop 428 0\nend\n"), 1)
      << allShown();
  EXPECT_EQ(cellInt(0), 77);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
}

}  // namespace
}  // namespace yv::test
