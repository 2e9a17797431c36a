// Wire and terminal numbers written into a selection as the user asks for
// them: old numbers go first, each run is one undo step, and a selection
// beyond the tables is refused before anything changes.
#include <gtest/gtest.h>

#include <string>

#include "attributes/tests/schematic_fixture.h"
#include "attributes/wire_numbering.h"
#include "database/journal.h"

namespace schematicx5test {

// Runs the wire and terminal numbering commands on small drawings, with the user's answers queued
// beforehand in the dialog script. Each test draws its wires or devices and any old numbers,
// queues the selection and the first number, and then calls the command, which uses the answers up
// in that order. The results are read back from the drawing through the role attribute of the
// texts, and undo shows what belonged to the run.
class X5NumberingCommands : public X5Schematic {
 protected:
  // Touching pieces at 60 (one wire), a piece from the left rail, a
  // coloured line, and the top line that sets the rails.
  void drawWires() {
    wire(0, 100, 180, 100);
    wire(20, 60, 60, 60);
    wire(60, 60, 80, 60);
    wire(0, 30, 50, 30);
    colouredLine(100, 30, 150, 30);
  }
};

TEST_F(X5NumberingCommands, WiresGetNumbersAndOldOnesAreDeletedInOneUndoStep) {
  drawWires();
  const int old = oldText("7", "WIRE_NUM", 40, 62);
  const int kept = oldText("(9)", "TERM_NUM", 120, 50);
  const int outside = oldText("8", "WIRE_NUM", 175, 0);
  // Ends the step that holds the setup, so that the single undo below takes back the command's
  // work and leaves the drawn wires and old texts.
  Journal_Step(0);
  answerBox(-5, 10, 185, 105);
  answerFirst("200");
  Wire_Numbers_Command();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(live(old));
  EXPECT_TRUE(live(kept));
  EXPECT_TRUE(live(outside)) << "outside the selection";
  // The two touching pieces share 201, written over the middle of the first one (x 20 to 60 gives
  // 40) and 2 above it. The top line and the coloured line get no number.
  EXPECT_EQ(textsOf("WIRE_NUM"), "8@175,0 200@10,32 201@40,62");
  EXPECT_DOUBLE_EQ(Schematic_Numbering.firstWire, 200.0) << "offered next time";
  Undo_Steps(1);
  EXPECT_TRUE(live(old)) << "one undo gives the old number back";
  EXPECT_EQ(textsOf("WIRE_NUM"), "7@40,62 8@175,0");
}

TEST_F(X5NumberingCommands, ACancelledDialogWritesNothing) {
  drawWires();
  const int old = oldText("7", "WIRE_NUM", 40, 62);
  Journal_Step(0);
  answerBox(-5, 10, 185, 105);
  // Cancel stands in the place of the typed number, after the selection has been made.
  yv::test::clickInDialog(kDlgCancelId);
  Wire_Numbers_Command();
  EXPECT_FALSE(live(old)) << "the old numbers go before the question";
  EXPECT_EQ(textsOf("WIRE_NUM"), "");
  Undo_Steps(1);
  EXPECT_TRUE(live(old));
}

TEST_F(X5NumberingCommands, NoSelectionChangesNothing) {
  drawWires();
  const int old = oldText("7", "WIRE_NUM", 40, 62);
  // Ends the selection at once, with no box drawn.
  yv::test::chooseInDialog(0);
  Wire_Numbers_Command();
  EXPECT_TRUE(live(old));
  EXPECT_EQ(textsOf("WIRE_NUM"), "7@40,62");
}

TEST_F(X5NumberingCommands, TooManyWirePiecesAreRefusedBeforeAnythingChanges) {
  // One piece too many. The pile must stay inside the box, whose top is at 105, which holds for a
  // capacity up to 2625.
  for (int i = 0; i <= yv::schematic::kSegmentCapacity; ++i) wire(10, 0.04 * i, 20, 0.04 * i);
  const int old = oldText("7", "WIRE_NUM", 40, 62);
  answerBox(-5, -5, 170, 105);
  Wire_Numbers_Command();
  EXPECT_EQ(windowMessages(4441), 1);
  EXPECT_TRUE(live(old));
  EXPECT_EQ(textsOf("WIRE_NUM"), "7@40,62");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no number was asked for";
}

TEST_F(X5NumberingCommands, TerminalsAreNumberedTopToBottomThenLeftToRight) {
  // Placed out of order, so the numbers show the sorting: (100, 50) gets 5, (120, 50) gets 6 and
  // (100, 30) gets 7, each text 5 to the right of its terminal and 4 above.
  device("TERM", 120, 50);
  device("TERM", 100, 30);
  device("TERM", 100, 50);
  device("RELAY", 140, 50);
  const int old = oldText("(1)", "TERM_NUM", 105, 54);
  const int wireNumber = oldText("5", "WIRE_NUM", 60, 60);
  Journal_Step(0);
  answerBox(80, 10, 160, 80);
  answerFirst("5");
  Terminal_Numbers_Command();
  EXPECT_FALSE(live(old));
  EXPECT_TRUE(live(wireNumber));
  EXPECT_EQ(textsOf("TERM_NUM"), "(5)@105,54 (6)@125,54 (7)@105,34");
  EXPECT_DOUBLE_EQ(Schematic_Numbering.firstTerminal, 5.0);
  Undo_Steps(1);
  EXPECT_EQ(textsOf("TERM_NUM"), "(1)@105,54");
}

TEST_F(X5NumberingCommands, TooManyTerminalsAreRefusedBeforeAnythingChanges) {
  // One terminal too many, in rows of fifty: i = 120 lands at x 120, y 22.
  for (int i = 0; i <= yv::schematic::kTerminalCapacity; ++i)
    device("TERM", 100 + (i % 50), 20 + i / 50);
  const int old = oldText("(1)", "TERM_NUM", 20, 54);
  answerBox(0, 0, 170, 100);
  Terminal_Numbers_Command();
  EXPECT_EQ(windowMessages(4442), 1);
  EXPECT_TRUE(live(old));
  EXPECT_EQ(textsOf("TERM_NUM"), "(1)@20,54");
}

}  // namespace schematicx5test
