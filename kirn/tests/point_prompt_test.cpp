/*
 * Runs short listings on the Kirn machine with mouse clicks queued beforehand and checks what the
 * prompt opcodes 160, 161, 162, 172 and 175 leave behind. A table covers the opcodes that return
 * one entity: each row names its listing, its clicks, the stack depth, the flag and the content
 * expected in cell 0. The single tests after it look at side effects of a pick: the last input,
 * the message after a miss, the prompt text and the position. The order is the same throughout:
 * build the drawing, queue the clicks, run, then compare.
 */
#include <deque>
#include <string>
#include <vector>

#include "database/point_operations.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

// What the drawing holds before a case runs: a point at (40, 30), a line
// from (10, 60) to (90, 60) and a circle of radius 10 about (150, 40).
struct Drawing {
  int point = 0, line = 0, circle = 0;
};

struct Prompt_Case {
  const char* what;
  const char* body;  // pushes and the opcode; "end" follows
  std::deque<Pick_Step> steps;
  int leftDepth;  // sp after the opcode, less kEmpty
  int ok;         // the flag it leaves on top
  // The result cell 0 as the drawing's entity (point, line, circle, the
  // line's reference) or a value.
  enum Result { kPoint, kLine, kCircle, kLineRef, kPointRef, kValue } result;
  // Read only when result is kValue: 77 means the cell kept what the listing stored, 0 that the
  // opcode wrote a zero.
  int value = 0;
};

// GetParam works only in the TEST_P body; the TEST_F tests share the fixture for drawing() and the
// click queue and write their own listings.
class PromptOpcodes : public KirnInputTest, public ::testing::WithParamInterface<Prompt_Case> {
 protected:
  // Tests compare with the numbers returned here, as C++ leaves open which of the two makePoint
  // arguments of a call runs first.
  Drawing drawing() {
    Drawing d;
    d.point = makePoint(40, 30);
    d.line = makeLine(makePoint(10, 60), makePoint(90, 60));
    d.circle = makeCircle(makePoint(150, 40), makePoint(160, 40));
    return d;
  }
};

TEST_P(PromptOpcodes, LeaveTheirResultAndTheOkFlag) {
  const Prompt_Case& c = GetParam();
  const Drawing d = drawing();
  // Must come before run: the opcode takes its clicks from this queue while it waits.
  clicks(c.steps);
  // Cell 0 starts at 77, so a cancel that leaves the variable alone (161, 175) can be told from
  // one that clears it (160, 162).
  ASSERT_EQ(
      run(std::string(".string P \"Pick\"\nreserve 10\nleag 0\npush 77\nsti\n") + c.body + "end\n"),
      1)
      << allShown();
  // Proves that the prompt was repeated: in a row with two clicks, an opcode content with the
  // first would leave the second in the queue.
  EXPECT_TRUE(inputUsedUp());
  // The opcode's arguments are gone and the flag alone remains: sp 10 less kEmpty 9 gives 1.
  EXPECT_EQ(Kirn_Machine.sp - kEmpty, c.leftDepth);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  // Indexed by Result, so the order must follow the enum; kLineRef, for example, is 3. A point's
  // reference is compared with its bare number, a line's with the encoded one.
  const int expected[] = {d.point,  d.line,
                          d.circle, yv::kirn::encodeEntityRef(yv::kirn::kLineBit, d.line),
                          d.point,  c.value};
  EXPECT_EQ(cellInt(0), expected[c.result]);
}

// The prompt is pushed first and the address of cell 0 last; 175 takes its mask between them. The
// click at (50, 100) lies 40 above the line and so misses it.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptOpcodes,
    ::testing::Values(Prompt_Case{"160 with the middle button on a point takes it",
                                  "push P\nleag 0\nop 160 0\n",
                                  {clickStep(40, 30, 3)},
                                  1,
                                  1,
                                  Prompt_Case::kPoint},
                      Prompt_Case{"160 cancelled",
                                  "push P\nleag 0\nop 160 0\n",
                                  {clickStep(40, 30, 2)},
                                  1,
                                  0,
                                  Prompt_Case::kValue,
                                  0},
                      Prompt_Case{"161 on the line",
                                  "push P\nleag 0\nop 161 0\n",
                                  {clickStep(50, 60)},
                                  1,
                                  1,
                                  Prompt_Case::kLine},
                      Prompt_Case{"161 beside every line asks again",
                                  "push P\nleag 0\nop 161 0\n",
                                  {clickStep(50, 100), clickStep(50, 60)},
                                  1,
                                  1,
                                  Prompt_Case::kLine},
                      Prompt_Case{"161 cancelled keeps the variable",
                                  "push P\nleag 0\nop 161 0\n",
                                  {clickStep(50, 60, 2)},
                                  1,
                                  0,
                                  Prompt_Case::kValue,
                                  77},
                      Prompt_Case{"162 on the circle",
                                  "push P\nleag 0\nop 162 0\n",
                                  {clickStep(160, 40)},
                                  1,
                                  1,
                                  Prompt_Case::kCircle},
                      Prompt_Case{"162 cancelled gives 0",
                                  "push P\nleag 0\nop 162 0\n",
                                  {clickStep(160, 40, 2)},
                                  1,
                                  0,
                                  Prompt_Case::kValue,
                                  0},
                      Prompt_Case{"175 mask 1 with key 1 finds the point, not the line beside it",
                                  "push P\npush 3\nleag 0\nop 175 0\n",
                                  {clickStep(40, 30)},
                                  1,
                                  1,
                                  Prompt_Case::kPointRef},
                      Prompt_Case{"175 mask 2: key 2 finds nothing and asks again",
                                  "push P\npush 2\nleag 0\nop 175 0\n",
                                  {clickStep(50, 60, 3), clickStep(50, 60)},
                                  1,
                                  1,
                                  Prompt_Case::kLineRef},
                      Prompt_Case{"175 cancelled keeps the reference",
                                  "push P\npush 2\nleag 0\nop 175 0\n",
                                  {clickStep(50, 60, 2)},
                                  1,
                                  0,
                                  Prompt_Case::kValue,
                                  77}));

// The last input after a pick: its position and the key's flag.
TEST_F(PromptOpcodes, TheLastInputKeepsThePositionAndKeyOfAPick) {
  drawing();
  // One click for each run: the first picks the line, the second cancels.
  clicks({clickStep(50, 60), clickStep(20, 100, 2)});
  ASSERT_EQ(run(".string P \"Pick\"\nreserve 10\npush P\nleag 0\nop 161 0\nend\n"), 1);
  double x = 0, y = 0;
  // 9 is neither expected flag, so the check for 0 passes only if the call wrote it.
  int flag = 9;
  Kirn_Last_Position(x, y, flag);
  EXPECT_NEAR(x, 50, 1);
  EXPECT_NEAR(y, 60, 1);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(run(".string P \"Pick\"\nreserve 10\npush P\nleag 0\nop 161 0\nend\n"), 1);
  Kirn_Last_Position(x, y, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(inputUsedUp());
}

// A miss of every line says so (message 136) before the user tries again.
TEST_F(PromptOpcodes, ALineMissIsSaidOnce) {
  drawing();
  // The second click hits the line and lets the opcode finish; it must not add another message.
  clicks({clickStep(50, 100), clickStep(50, 60)});
  ASSERT_EQ(run(".string P \"Pick\"\nreserve 10\npush P\nleag 0\nop 161 0\nend\n"), 1);
  EXPECT_EQ(timesShownAnywhere(136), 1);
}

// The prompt is the hint the user reads while the program waits.
TEST_F(PromptOpcodes, ThePromptIsShownWhileThePickWaits) {
  drawing();
  clicks({clickStep(50, 60)});
  ASSERT_EQ(run(".string P \"Pick the top edge\"\nreserve 10\npush P\nleag 0\nop 161 0\nend\n"), 1);
  EXPECT_TRUE(shownAnywhere("Pick the top edge"));
}

// 172: the position of a click and the point number when one was taken.
TEST_F(PromptOpcodes, ThePlainPointInputGivesThePositionAndThePointTaken) {
  const Drawing d = drawing();
  clicks({clickStep(70, 20), clickStep(40, 30, 3)});
  // Each call gets a cell for the position, whose y lands in the next one, and a cell for the
  // point number: 2, 3 and 0, then 5, 6 and 4.
  const char* listing =
      ".string P \"Where?\"\nreserve 10\npush P\nleag 2\nleag 0\nop 172 0\n"
      "push P\nleag 5\nleag 4\nop 172 0\nend\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_NEAR(cellReal(2), 70, 1);
  EXPECT_NEAR(cellReal(3), 20, 1);
  // A plain click takes no point and gives 0; the middle button on the point gives its number.
  EXPECT_EQ(cellInt(0), 0);
  EXPECT_EQ(cellInt(4), d.point);
  // Both calls leave their flag, so the depth is 2 and the top one belongs to the second call.
  EXPECT_EQ(Kirn_Machine.sp - kEmpty, 2);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
}

}  // namespace
}  // namespace yv::test
