// Opcodes 340-349 run in programs: arrays initialised in the shape the
// shape opcodes set, only on a fresh load; the version the program was
// made for and its once-only check; a text panel emptied.
#include <algorithm>
#include <string>

#include "bridge/panel_records.h"
#include "bridge/panels.h"
#include "kirn/array_init_shape.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/version_check.h"

namespace yv::test {
namespace {

// Globals are cells 0-39; the stack starts above them.
constexpr int kEmpty = 39;
constexpr int kUntouched = 9;

std::string withGlobals(const std::string& body) { return "reserve 40\n" + body + "end\n"; }
// Cells 10 to 17 set to 9 before the body.
std::string presetThenBody(const std::string& body) {
  std::string listing;
  for (int cell = 10; cell <= 17; ++cell)
    listing += "leag " + std::to_string(cell) + "\npush 9\nsti\n";
  return withGlobals(listing + body);
}

class ArrayInitOpcodes : public KirnInputTest {};

// 346 3, 347 2, 349 2 then an initialisation at 10: two rows of three
// cells with one skipped after each, so 13 and 17 keep their values.
TEST_F(ArrayInitOpcodes, ShapeGivesRowsColumnsAndGaps) {
  const struct {
    int opcode;
    bool strings;
    bool reals;
  } cases[] = {{341, true, false}, {342, false, false}, {343, false, true}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opcode);
    ASSERT_EQ(run(presetThenBody("op 346 3\nop 347 2\nop 349 2\nop " + std::to_string(c.opcode) +
                                 " 10\n"),
                  "INIT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    for (int cell : {10, 11, 12, 14, 15, 16}) {
      if (c.strings) {
        EXPECT_GE(cellInt(cell), 0) << cell;
        EXPECT_EQ(yv::kirn::poolText(cellInt(cell)), "") << cell;
      } else if (c.reals) {
        EXPECT_EQ(cellReal(cell), 0.0) << cell;
      } else {
        EXPECT_EQ(cellInt(cell), 0) << cell;
      }
    }
    EXPECT_EQ(cellInt(13), kUntouched);
    EXPECT_EQ(cellInt(17), kUntouched);
    EXPECT_EQ(Kirn_Init_Shape.columns, 1) << "back to one column";
    Kirn_Init_Shape = {};
  }
  // Strings of an array are each a string of their own.
  ASSERT_EQ(run(presetThenBody("op 346 2\nop 341 10\n"), "STRS"), 1) << allShown();
  EXPECT_NE(cellInt(10), cellInt(11));
}

// The columns go back to 1 after each initialisation, the rows and gap
// stay until 348.
TEST_F(ArrayInitOpcodes, ColumnsResetAfterEachAndRowsUntilTheReset) {
  ASSERT_EQ(run(presetThenBody("op 346 2\nop 347 2\nop 349 2\nop 342 10\n"  // 10 11, 13 14
                               "leag 10\npush 9\nsti\nleag 11\npush 9\nsti\n"
                               "leag 13\npush 9\nsti\nleag 14\npush 9\nsti\n"
                               "op 342 10\n"               // one column: 10, 12
                               "op 348 0\nop 342 16\n")),  // one cell: 16
            1)
      << allShown();
  const int expected[] = {0, 9, 0, 9, 9, 9, 0, 9};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cellInt(10 + k), expected[k]) << 10 + k;
  EXPECT_EQ(Kirn_Init_Shape.rows, 1);
  EXPECT_EQ(Kirn_Init_Shape.gap, 0);
}

// A program whose slot is reused keeps its globals: its initialisation does
// nothing on the second run.
TEST_F(ArrayInitOpcodes, ReusedSlotKeepsItsGlobals) {
  const std::string listing =
      withGlobals("op 342 10\nleag 11\nldg 10\nsti\nleag 10\npush 7\nsti\n");
  ASSERT_EQ(run(listing, "AGAIN"), 1) << allShown();
  EXPECT_EQ(cellInt(11), 0);
  ASSERT_EQ(run(listing, "AGAIN"), 1) << allShown();
  EXPECT_EQ(cellInt(11), 7) << "cell 10 was not zeroed again";
}

// A run with an instruction budget (as the fuzzing harness gives) that
// loops over an initialisation of a million cells ends: the cells count
// against the budget.
TEST_F(ArrayInitOpcodes, BudgetedRunOfLongInitialisationsEnds) {
  Kirn_Machine.budget = 100000;
  ASSERT_EQ(run("reserve 40\nop 347 1000000\nagain: op 342 0\njump again\nend\n"), 1) << allShown();
  Kirn_Machine.budget = 0;
}

// 345 drops its value.
TEST_F(ArrayInitOpcodes, UnusedValueIsDropped) {
  ASSERT_EQ(run(withGlobals("push 5\nop 345 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

class VersionCheck : public KirnInputTest {};

// 344 stores the version (a negative one as its size, with no check) and
// tells the user about a program too new or too old.
TEST_F(VersionCheck, ShowsTheMessagesOfItsVersion) {
  const struct {
    int operand, stored;
    int first, second;  // the messages shown, 0 none
  } cases[] = {{-1000, 1000, 0, 0},
               {700, 700, yv::kirn::kOlderMessage, yv::kirn::kOlderAdvice},
               {971, 971, yv::kirn::kNewerMessage, yv::kirn::kNewerAdvice},
               {850, 850, 0, 0},
               {970, 970, 0, 0}};
  const int all[] = {yv::kirn::kNewerMessage, yv::kirn::kNewerAdvice, yv::kirn::kOlderMessage,
                     yv::kirn::kOlderAdvice};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operand);
    Kirn_Version_Check_State = {};  // as when Yorvane starts
    int before[4];
    for (int k = 0; k < 4; ++k) before[k] = timesShownAnywhere(all[k]);
    ASSERT_EQ(run(withGlobals("op 344 " + std::to_string(c.operand) + "\n"),
                  "VER" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Loader.programVersion, c.stored);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    for (int k = 0; k < 4; ++k) {
      const bool wanted = all[k] == c.first || all[k] == c.second;
      EXPECT_EQ(timesShownAnywhere(all[k]) - before[k], wanted ? 1 : 0) << all[k];
    }
  }
}

// The check runs once while Yorvane runs: a second old program says
// nothing. A suppressed check is not done, and the next start clears the
// suppression.
TEST_F(VersionCheck, RunsOnceAndSuppressionEndsWithTheRun) {
  ASSERT_EQ(run(withGlobals("op 344 -700\n"), "QUIET"), 1) << allShown();
  EXPECT_EQ(Kirn_Version_Check_State.suppress, 1);
  EXPECT_EQ(timesShownAnywhere(yv::kirn::kOlderMessage), 0);
  ASSERT_EQ(run(withGlobals("push 0\n"), "OTHER"), 1) << allShown();
  EXPECT_EQ(Kirn_Version_Check_State.suppress, 0);
  EXPECT_EQ(Kirn_Loader.programVersion, 0) << "each start clears the version";

  ASSERT_EQ(run(withGlobals("op 344 700\n"), "OLD1"), 1) << allShown();
  ASSERT_EQ(run(withGlobals("op 344 700\n"), "OLD2"), 1) << allShown();
  ASSERT_EQ(run(withGlobals("op 344 990\n"), "NEW1"), 1) << allShown();
  EXPECT_EQ(timesShownAnywhere(yv::kirn::kOlderMessage), 1);
  EXPECT_EQ(timesShownAnywhere(yv::kirn::kNewerMessage), 0);
}

class PanelClearOpcode : public KirnInputTest {};

// 340 empties a text panel's lines; a number naming no panel does nothing.
TEST_F(PanelClearOpcode, TextPanelIsEmptied) {
  int panel = -1;
  Open_Text_Panel(panel, 20, 3, 10, 10, 0, "NOTES");
  ASSERT_GE(panel, 0);
  Put_Panel_Line(panel, "SOME TEXT", 0, 1, 9);
  Screen_Panel* record = Find_Panel(panel);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(std::count(record->texts.begin(), record->texts.end(), 'S'), 0);
  ASSERT_EQ(run(withGlobals("push " + std::to_string(panel) + "\nop 340 0\npush 999\nop 340 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  record = Find_Panel(panel);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(std::count(record->texts.begin(), record->texts.end(), '\0'),
            static_cast<long>(record->texts.size()));
  EXPECT_EQ(record->title, "NOTES");
  Close_Panel(panel);
}

}  // namespace
}  // namespace yv::test
