// Opcodes 430-439: the prompts whose text is one of the program's messages.
// The picks of a plane, a dimension, a curve, an entity of given kinds and
// a position, the yes/no, number and text questions and the message box,
// answered with clicks, typed answers and cancels: what each leaves in its
// variables and on the stack, and that the message is what the user reads.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/dialog_forms.h"
#include "database/records.h"
#include "database/tests/symbol_makers.h"
#include "gui/frame_test_input.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/program_message_file.h"

namespace yv::test::ops430test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
// Chosen to differ from every answer, default and 0 in the cases below, so a cell that still reads
// 77 shows that the opcode left its variable alone. A cancelled 433 must leave 77, while a
// cancelled 430 must write 0 over it.
constexpr int kBefore = 77;  // the result variable before the prompt
// Program messages 1 to 4.
const std::vector<std::string> kMessages = {"Pick here", "Answer me", "Box title",
                                            "Box text of the program"};
// Message numbers count from 1 in the order of kMessages, so number 2 is kMessages[1], "Answer
// me". A text inserted in the list shifts the numbers after it.
constexpr int kPickMessage = 1, kQuestionMessage = 2, kTitleMessage = 3, kTextMessage = 4;

// Cell 0 holds kBefore; the body follows.
std::string listing(const std::string& body) {
  // The first leag, push and sti put 77 into cell 0 and leave the stack empty again, so whatever
  // lies above cell 19 at the end comes from the body. The body must finish with a newline,
  // because "end" is joined straight onto it.
  return ".string D \"draft\"\nreserve 20\nleag 0\npush " + std::to_string(kBefore) + "\nsti\n" +
         body + "end\n";
}

class Ops430Prompts : public KirnInputTest {
 protected:
  // The base set-up goes first because the message file is placed in the fixture's folder. The
  // messages are in place before a test body runs its first program.
  void SetUp() override {
    KirnInputTest::SetUp();
    useProgramMessages(folder / "PROG.MSG", kMessages);
  }
  // The texts of the next dialog shown, joined.
  static void noteDialog(std::string& seen) {
    // The look is only registered here and happens later, during run(), so the string passed in
    // must outlive that run. The tests call this ahead of queueing their answers, so that the
    // dialog is read before it is answered.
    lookAtDialog([&seen](int row) {
      // The bar after each text keeps neighbours apart, so a search for "Answer me" cannot succeed
      // on the end of one text joined to the start of the next.
      for (const std::string& t : textsShown(row)) seen += t + "|";
    });
  }
};

// ---- the picks

// In the 160 by 120 window: a square plane, a straight curve, a
// dimension, a line and a free point, apart from each other.
struct Ops430Drawing {
  int plane = 0, curve = 0, dimension = 0, line = 0, point = 0;
};

// Builds the drawing in the current database and returns the entity numbers, which the tests
// compare with what the opcodes store. The gaps between entities matter: each scripted click must
// be near one candidate only, so moving an entity means checking the click positions in the tables
// too.
Ops430Drawing makeOps430Drawing() {
  Ops430Drawing d;
  const int a = makePoint(10, 10), b = makePoint(40, 10), c = makePoint(40, 40),
            e = makePoint(10, 40);
  // The first point is repeated at the end to close the outline. The square runs from 10 to 40
  // both ways, so a click at (25, 25) falls in its middle, away from each edge.
  d.plane = makePlane({a, b, c, e, a});
  d.curve = makeCurve({makePoint(10, 90), makePoint(60, 90)});
  // The extents are set by hand on the loaded record in Current, and the Put call stores it back;
  // without that the change would stay in Current. The block's order is highest x, lowest x,
  // highest y, lowest y: the curve from (10, 90) to (60, 90) gives 60, 10, 90, 90.
  Load_Curve(d.curve);
  Current.curve.rec.setExtents(curve::kExtents, Extents_Block{{60, 10, 90, 90, 0, 0}});
  Put_Curve(d.curve);
  d.dimension = makeDimension(makePoint(110, 10), makePoint(150, 40));
  Load_Dimension(d.dimension);
  // Same order as for the curve: x from 110 to 150 and y from 10 to 40, so the click at (130, 25)
  // lies at the centre of these extents.
  Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{150, 110, 40, 10, 0, 0}});
  Put_Dimension(d.dimension);
  d.line = makeLine(makePoint(80, 60), makePoint(130, 60));
  d.point = makePoint(140, 100);
  return d;
}

// One row of the pick table. The expected entity cannot be written as a number here, since the
// drawing is made only when the test runs, so the row names which one it should be.
struct Ops430Pick {
  const char* what;
  std::string body;  // after the message number, up to the opcode
  std::deque<Pick_Step> steps;
  int ok;
  // Each enumerator is an index into the expected array of the test below, so the two must keep
  // the same order. For example kLineRef is 3, the encoded line.
  enum Result { kPlane, kCurve, kDimension, kLineRef, kPlaneRef, kValue } result;
  int value;  // for kValue
};

class Ops430Picks : public Ops430Prompts, public ::testing::WithParamInterface<Ops430Pick> {};

// The message's cell receives the flag: one cell is left above the globals.
TEST_P(Ops430Picks, LeaveTheEntityAndTheOkFlag) {
  const Ops430Pick& c = GetParam();
  const Ops430Drawing d = makeOps430Drawing();
  // The clicks are queued before the program starts, because run() returns only once the program
  // has ended and the opcode takes its input during the run.
  clicks(c.steps);
  ASSERT_EQ(run(listing("push " + std::to_string(kPickMessage) + "\n" + c.body)), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  // The message number is pushed first, into cell 20, and the other operands lie above it. The
  // opcode pops those and writes its flag over the message number, which leaves sp at 20, one
  // above kEmpty.
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  // Opcodes 430 to 432 store the bare entity number. 433 can return several kinds, so its result
  // is a reference that encodes the kind together with the number.
  const int expected[] = {d.plane,
                          d.curve,
                          d.dimension,
                          yv::kirn::encodeEntityRef(yv::kirn::kLineBit, d.line),
                          yv::kirn::encodeEntityRef(yv::kirn::kPlaneBit, d.plane),
                          c.value};
  EXPECT_EQ(cellInt(0), expected[c.result]);
  EXPECT_TRUE(shownAnywhere("Pick here")) << "the message is the prompt";
}

// The cancelled rows of 430 to 432 click the same position as the successful ones but with button
// 2, so the button alone makes the difference. They expect 0 in the variable, whereas a cancelled
// 433 expects the 77 it held before. The number pushed ahead of the address in the 433 rows
// selects the kinds that may be picked.
INSTANTIATE_TEST_SUITE_P(Table, Ops430Picks,
                         ::testing::Values(Ops430Pick{"430 inside the plane",
                                                      "leag 0\nop 430 0\n",
                                                      {clickStep(25, 25)},
                                                      1,
                                                      Ops430Pick::kPlane,
                                                      0},
                                           Ops430Pick{"430 cancelled gives 0",
                                                      "leag 0\nop 430 0\n",
                                                      {clickStep(25, 25, 2)},
                                                      0,
                                                      Ops430Pick::kValue,
                                                      0},
                                           Ops430Pick{"431 on the dimension",
                                                      "leag 0\nop 431 0\n",
                                                      {clickStep(130, 25)},
                                                      1,
                                                      Ops430Pick::kDimension,
                                                      0},
                                           Ops430Pick{"431 cancelled",
                                                      "leag 0\nop 431 0\n",
                                                      {clickStep(130, 25, 2)},
                                                      0,
                                                      Ops430Pick::kValue,
                                                      0},
                                           Ops430Pick{"432 on the curve",
                                                      "leag 0\nop 432 0\n",
                                                      {clickStep(35, 91)},
                                                      1,
                                                      Ops430Pick::kCurve,
                                                      0},
                                           Ops430Pick{"432 cancelled gives 0",
                                                      "leag 0\nop 432 0\n",
                                                      {clickStep(35, 91, 2)},
                                                      0,
                                                      Ops430Pick::kValue,
                                                      0},
                                           Ops430Pick{"433 lines only: the line",
                                                      "push 2\nleag 0\nop 433 0\n",
                                                      {clickStep(100, 61)},
                                                      1,
                                                      Ops430Pick::kLineRef,
                                                      0},
                                           Ops430Pick{"433 planes only: the plane",
                                                      "push 16\nleag 0\nop 433 0\n",
                                                      {clickStep(25, 25)},
                                                      1,
                                                      Ops430Pick::kPlaneRef,
                                                      0},
                                           Ops430Pick{"433 cancelled keeps the variable",
                                                      "push 2\nleag 0\nop 433 0\n",
                                                      {keyStep(pl::key::escape)},
                                                      0,
                                                      Ops430Pick::kValue,
                                                      kBefore}));

// 439: the position into p and p + 1; k the point picked, 0 for a free
// position; Esc gives the flag 0.
TEST_F(Ops430Prompts, ThePointInputGivesThePositionAndThePickedPoint) {
  // One drawing serves all three cases, as the prompt changes nothing in it that a later case
  // depends on; d.point stays the number expected by the second case.
  const Ops430Drawing d = makeOps430Drawing();
  const struct {
    const char* what;
    std::deque<Pick_Step> steps;
    int ok, point;
    double x, y;
  } cases[] = {
      {"a free position", {clickStep(70, 30)}, 1, 0, 70, 30},
      {"the point taken with the third button", {clickStep(140, 100, 3)}, 1, d.point, 140, 100},
      {"Esc", {keyStep(pl::key::escape)}, 0, 0, 0, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clicks(c.steps);
    // The operands are the message number, the address of cell 4 for the position and the address
    // of cell 0 for the picked point. The x therefore arrives in cell 4 and the y in cell 5. Each
    // run gets a program name of its own, POINT1 to POINT3.
    ASSERT_EQ(
        run(listing("push 1\nleag 4\nleag 0\nop 439 0\n"), "POINT" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_TRUE(inputUsedUp());
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
    // The listing sets cell 0 to 77 before each prompt, so a 0 here was written by the opcode,
    // after Esc as well as for a free position.
    EXPECT_EQ(cellInt(0), c.point);
    // After Esc the position cells are not compared; the zeros in that row are only fillers.
    if (c.ok == 1) {
      EXPECT_NEAR(cellReal(4), c.x, 1);
      EXPECT_NEAR(cellReal(5), c.y, 1);
    }
  }
  EXPECT_TRUE(shownAnywhere("Pick here"));
}

// ---- the questions

struct Ops430Question {
  const char* what;
  const char* body;  // after the message number
  // Functions rather than ready-made steps, because the table is built before any test has
  // started. Calling them in the test body queues the answers for that test's own run.
  std::vector<std::function<void()>> answers;
  int ok;
  // Hundredths let one integer field serve both kinds of answer: 125 stands for the real 1.25.
  int value;  // cell 0 afterwards (an integer, or a real's hundredths)
  bool real = false;
};

void yes() { clickInDialog(prompt_form::kOk); }
void no() { clickInDialog(prompt_form::kThird); }
void cancel() { clickInDialog(prompt_form::kCancel); }
// The closure keeps only the pointer, so the text must live until the answer is queued. String
// literals, as used in the table, do.
std::function<void()> typed(const char* text) {
  return [text] { answerInDialog(text); };
}

class Ops430Questions : public Ops430Prompts,
                        public ::testing::WithParamInterface<Ops430Question> {};

TEST_P(Ops430Questions, LeaveTheAnswerAndTheOkFlag) {
  const Ops430Question& c = GetParam();
  std::string seen;
  noteDialog(seen);
  // The order of the answers is the order of the dialogs: for the range 1 to 10, "50" is refused
  // and "5" then answers the question asked again.
  for (const auto& answer : c.answers) answer();
  ASSERT_EQ(run(listing("push " + std::to_string(kQuestionMessage) + "\n" + c.body)), 1)
      << allShown();
  // Shows that the question was asked as often as expected. Had 50 been accepted at once, the
  // queued "5" would still be waiting here.
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "one cell left: the flag";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  if (c.real)
    EXPECT_NEAR(cellReal(0) * 100.0, c.value, 1e-6);
  else
    EXPECT_EQ(cellInt(0), c.value);
  EXPECT_NE(seen.find("Answer me"), std::string::npos) << seen;
}

// The operands after the message are the default, then for 436 and 437 the lowest and highest
// value, then the variable's address. The 434 rows click the opposite of their default, so the
// default cannot pass for the answer. A range of 0 to 0 means no limits, and the typed "!"
// cancels. Cancelling 434 leaves 77 in the variable, while 436 and 437 store their default, 4 and
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Ops430Questions,
    ::testing::Values(Ops430Question{"434 yes", "push 0\nleag 0\nop 434 0\n", {yes}, 1, 1},
                      Ops430Question{"434 no", "push 1\nleag 0\nop 434 0\n", {no}, 1, 0},
                      Ops430Question{"434 cancelled leaves the variable",
                                     "push 1\nleag 0\nop 434 0\n",
                                     {cancel},
                                     0,
                                     kBefore},
                      Ops430Question{"436 typed in range",
                                     "push 4\npush 1\npush 10\nleag 0\nop 436 0\n",
                                     {typed("7")},
                                     1,
                                     7},
                      Ops430Question{"436 out of range asks again",
                                     "push 4\npush 1\npush 10\nleag 0\nop 436 0\n",
                                     {typed("50"), typed("5")},
                                     1,
                                     5},
                      Ops430Question{"436 without a range takes any number",
                                     "push 4\npush 0\npush 0\nleag 0\nop 436 0\n",
                                     {typed("-500")},
                                     1,
                                     -500},
                      Ops430Question{"436 cancelled gives the default",
                                     "push 4\npush 1\npush 10\nleag 0\nop 436 0\n",
                                     {typed("!")},
                                     0,
                                     4},
                      Ops430Question{"437 typed in range",
                                     "pushr 1.5\npushr 1.0\npushr 2.0\nleag 0\nop 437 0\n",
                                     {typed("1.25")},
                                     1,
                                     125,
                                     true},
                      Ops430Question{"437 cancelled gives the default",
                                     "pushr 1.5\npushr 1.0\npushr 2.0\nleag 0\nop 437 0\n",
                                     {typed("!")},
                                     0,
                                     150,
                                     true}));

// 435: the typed answer becomes a string of the program; a blank answer is
// kept as typed, not replaced by the default.
TEST_F(Ops430Prompts, ATypedTextBecomesAStringOfTheProgram) {
  // The default pushed for both cases is the string D, "draft", which differs from each expected
  // text, so a default taken for the blank answer would show.
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {{"north wall", "north wall"}, {"", ""}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string seen;
    noteDialog(seen);
    answerInDialog(c.typed);
    ASSERT_EQ(run(listing("push 2\npush D\nleag 0\nop 435 0\n"), "TEXT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    // A blank answer still counts as answered: the flag is 1, not the 0 of a cancel.
    EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
    // Cell 0 holds a reference to the string rather than its characters, so the text is read back
    // through poolText.
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.text);
    EXPECT_NE(seen.find("Answer me"), std::string::npos) << seen;
  }
}

// 438: the title's message number stays on the stack; the variable chose
// the buttons and holds the answer; the box shows both messages.
TEST_F(Ops430Prompts, TheMessageBoxKeepsItsTitleAndGivesTheAnswer) {
  // The mode goes in through the same cell that the answer comes out of. With mode 1, clicking no
  // must turn the cell from 1 to 0, and with mode 2, OK must turn it from 2 to 1.
  const struct {
    const char* what;
    int mode;
    void (*click)();
    int answer;
  } cases[] = {{"one button", 0, answerNextMessageBoxOk, 1},
               {"yes clicked", 1, answerNextMessageBoxYes, 1},
               {"no clicked", 1, answerNextMessageBoxNo, 0},
               {"two buttons, OK", 2, answerNextMessageBoxOk, 1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The record of boxes shown carries over from one case to the next, so it is emptied here;
    // otherwise the count of one box below would include earlier runs.
    forgetMessageBoxesShown();
    c.click();
    // The mode is stored over the 77 that the listing put into cell 0. Title, text and the
    // variable's address follow, with the title lowest on the stack.
    ASSERT_EQ(run(listing("leag 0\npush " + std::to_string(c.mode) + "\nsti\npush " +
                          std::to_string(kTitleMessage) + "\npush " + std::to_string(kTextMessage) +
                          "\nleag 0\nop 438 0\n"),
                  "BOX" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    // Unlike the other prompts of this group, 438 leaves no OK flag: cell 20 still holds the
    // title's number, 3, and the answer is found only in the variable.
    EXPECT_EQ(cellInt(Kirn_Machine.sp), kTitleMessage) << "the first argument stays";
    EXPECT_EQ(cellInt(0), c.answer);
    const auto texts = messageBoxTextsShown();
    const auto captions = messageBoxCaptionsShown();
    // An assertion that stops the test, since the lines after it read the first element.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Box text of the program");
    EXPECT_EQ(captions[0], "Box title");
    EXPECT_EQ(Message_Dialog_State.noCancel, 0) << "the no-cancel flag is cleared afterwards";
  }
}

}  // namespace
}  // namespace yv::test::ops430test
