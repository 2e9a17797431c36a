// Opcodes 411-419: a program's dialog whose title and controls are
// captioned with the program's own messages, its combo and list boxes
// filled with runs of messages, and what the user sees and clicks.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_engine.h"
#include "gui/dlg_table.h"
#include "kirn/tests/kirn_run.h"
#include "kirn/tests/program_message_file.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
constexpr int kGo = 1, kEdit = 10, kCombo = 20, kCheck = 30, kRadio = 40, kLabel = 50;
constexpr int kList = 70;

const std::vector<std::string> kMessages = {"Program dialog", "Name:", "Keep it", "first text",
                                            "Frame",          "Go",    "Left",    "Red",
                                            "Green",          "Blue",  "One",     "Two"};

// The dialog of messages 1-7, a combo box of messages 8-10, then shown and
// waited on until a button (an id below 10) comes; cell 0 the dialog, 1 the
// last event's id. TITLE and LABEL stand for the two message numbers the
// case gives.
std::string dialogProgram(int title, int label, int comboFirst, int comboCount) {
  const auto n = [](int v) { return std::to_string(v); };
  return "reserve 20\n"
         "leag 0\npush " +
         n(title) +
         "\npush 10\npush 10\npush 220\npush 160\nop 417 0\n"
         "ldg 0\npush " +
         n(label) + "\npush 1\npush " + n(kLabel) +
         "\npush 5\npush 5\npush 40\npush 10\nop 411 0\n"
         "ldg 0\npush 3\npush " +
         n(kCheck) +
         "\npush 5\npush 20\npush 60\npush 10\nop 412 0\n"
         "ldg 0\npush 4\npush 2\npush " +
         n(kEdit) +
         "\npush 50\npush 5\npush 100\npush 12\nop 413 0\n"
         "ldg 0\npush 5\npush 2\npush 35\npush 200\npush 40\nop 414 0\n"
         "ldg 0\npush 6\npush 1\npush " +
         n(kGo) +
         "\npush 10\npush 140\npush 40\npush 14\nop 415 0\n"
         "ldg 0\npush 7\npush 60\npush " +
         n(kRadio) +
         "\npush 70\npush 20\npush 60\npush 10\nop 416 0\n"
         "ldg 0\npush 3\npush " +
         n(kCombo) +
         "\npush 50\npush 45\npush 100\npush 60\nop 278 0\n"
         "ldg 0\npush " +
         n(kCombo) + "\npush " + n(comboFirst) + "\npush " + n(comboCount) +
         "\nop 418 0\n"
         "ldg 0\npush 1\nop 268 0\n"
         "wait: ldg 0\nleag 1\nleag 2\nleag 3\nop 274 0\n"
         "ldg 1\npush 10\nlti\nldg 1\npush 1001\neqi\nor\njumpf wait\n"
         "ldg 0\nop 275 0\nend\n";
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class MessageControls : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    useProgramMessages(folder / "PROG.MSG", kMessages);
  }
  // What the dialog showed: its texts, and the lines of its combo box.
  struct Seen {
    std::vector<std::string> texts, combo;
  };
  static void look(Seen& seen) {
    lookAtDialog([&seen](int row) {
      seen.texts = textsShown(row);
      seen.combo = linesShown(row, kDlgCombo, kCombo);
    });
  }
};

TEST_F(MessageControls, EveryControlShowsItsMessage) {
  Seen seen;
  look(seen);
  clickInDialog(kGo);
  ASSERT_EQ(run(dialogProgram(1, 2, 8, 3)), 1) << allShown();
  for (const char* text :
       {"Program dialog", "Name:", "Keep it", "first text", "Frame", "Go", "Left"})
    EXPECT_TRUE(holds(seen.texts, text)) << text;
  EXPECT_EQ(seen.combo, (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(cellInt(1), kGo) << "the default button the program made";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every operand popped";
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// A message number m with 20000 + m outside the programs' range shows
// program message 1.
TEST_F(MessageControls, NumbersOutsideTheProgramsRangeShowMessageOne) {
  const struct {
    int m;
    const char* shown;
  } cases[] = {{5001, "Program dialog"},
               {0, "Program dialog"},
               {-5, "Program dialog"},
               {25000, "Program dialog"},
               {2, "Name:"}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    Seen seen;
    look(seen);
    clickInDialog(kGo);
    ASSERT_EQ(run(dialogProgram(c.m, c.m, 8, 3), "RANGE" + std::to_string(++serial)), 1)
        << allShown();
    ASSERT_FALSE(seen.texts.empty());
    EXPECT_EQ(seen.texts.front(), c.shown) << "the title";
    EXPECT_TRUE(holds(seen.texts, c.shown)) << "the label";
  }
}

// A run of messages stops at the programs' last message: a huge count
// fills three lines from message 4998, none from a count below 1.
TEST_F(MessageControls, AFillStopsAtTheLastProgramMessage) {
  const struct {
    int first, count;
    std::size_t lines;
  } cases[] = {{4998, 2000000000, 3}, {8, 0, 0}, {8, -4, 0}, {10, 1, 1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Seen seen;
    look(seen);
    clickInDialog(kGo);
    ASSERT_EQ(run(dialogProgram(1, 2, c.first, c.count), "FILL" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_EQ(seen.combo.size(), c.lines);
  }
}

// 419 fills a list box of the dialog (made here, as the toolkit makes one)
// and starts it again at every fill; controls of a row or id that does not
// exist change nothing.
TEST_F(MessageControls, AListIsFilledAgainFromEachRun) {
  int row = -1;
  yvDlgCreate(row, "Lists", 10, 10, 120, 100);
  ASSERT_GE(row, 0);
  yvDlgListBox(row, 0, kList, 5, 5, 100, 60);
  const std::string d = std::to_string(row);
  const std::string listing = "reserve 20\npush " + d + "\npush " + std::to_string(kList) +
                              "\npush 8\npush 3\nop 419 0\npush " + d + "\npush " +
                              std::to_string(kList) +
                              "\npush 11\npush 2\nop 419 0\n"
                              "push 99\npush 70\npush 1\npush 2\nop 419 0\n"
                              "push " +
                              d +
                              "\npush 71\npush 1\npush 2\nop 419 0\n"
                              "push 99\npush 1\npush 1\npush 2\npush 5\npush 5\npush 40\npush 10\n"
                              "op 411 0\nend\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(linesShown(row, kDlgList, kList), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  yvDlgDestroy(row);
}

}  // namespace
}  // namespace yv::test
