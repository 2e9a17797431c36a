/*
 * Runs small programs whose opcodes ask the user something and checks what the answer leaves
 * behind. The answers are queued in the dialog script before the run, because the questions come
 * up while the program executes. An asking opcode takes the address of cell 0 as its last
 * argument, puts its result there and leaves one cell on the stack, the ok flag. A table covers
 * the yes/no, integer and real prompts; separate tests look at the range message, typed texts, the
 * mode word and the name table.
 */
#include <functional>
#include <string>
#include <vector>

#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

// Globals are cells 0-39; the stack starts above them (sp 39 when empty).
constexpr int kEmpty = 39;

// Cell 0 is set to 77 before the body runs. No answer in the table gives 77, so finding it
// afterwards means that the opcode did not write to the variable.
std::string listing(const std::string& body) {
  return ".string P \"Answer\"\n.string D \"draft\"\nreserve 40\nleag 0\npush 77\nsti\n" + body +
         "end\n";
}

// The answers are kept as functions because the table is built before any test runs; each test
// calls its own to queue them just before its program starts.
struct Typed_Case {
  const char* what;
  const char* body;
  std::vector<std::function<void()>> answers;
  int ok;
  int value;  // cell 0 afterwards (an integer, or a real's hundredths)
  bool real = false;
};

class TypedPrompts : public KirnInputTest, public ::testing::WithParamInterface<Typed_Case> {};

void yes() { clickInDialog(prompt_form::kOk); }
void no() { clickInDialog(prompt_form::kThird); }
void cancel() { clickInDialog(prompt_form::kCancel); }
// Only the pointer is captured, so the text must outlive the returned function, as a string
// literal does.
std::function<void()> typed(const char* text) {
  return [text] { answerInDialog(text); };
}

TEST_P(TypedPrompts, LeaveTheAnswerAndTheOkFlag) {
  const Typed_Case& c = GetParam();
  for (const auto& answer : c.answers) answer();
  ASSERT_EQ(run(listing(c.body)), 1) << allShown();
  // Every queued step must be used up. In the cases that ask again, this proves that the first
  // number was refused and the second question really came.
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "one cell left: the flag";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  if (c.real)
    EXPECT_NEAR(cellReal(0) * 100.0, c.value, 1e-6);
  else
    EXPECT_EQ(cellInt(0), c.value);
}

// The three prompts differ on a cancel: 167 leaves the variable at 77, while 169 and 170 store the
// default, 4 and 1.5. For 169 and 170 the arguments are prompt, default, lowest, highest and
// address; a range of 0 to 0 means no limit, so -500 is taken. In the yes and no cases of 167 the
// second argument is the opposite of the answer, so the result cannot be that argument handed
// back.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedPrompts,
    ::testing::Values(Typed_Case{"167 yes", "push P\npush 0\nleag 0\nop 167 0\n", {yes}, 1, 1},
                      Typed_Case{"167 no", "push P\npush 1\nleag 0\nop 167 0\n", {no}, 1, 0},
                      Typed_Case{"167 cancelled leaves the variable",
                                 "push P\npush 1\nleag 0\nop 167 0\n",
                                 {cancel},
                                 0,
                                 77},
                      Typed_Case{"169 typed in range",
                                 "push P\npush 4\npush 1\npush 10\nleag 0\nop 169 0\n",
                                 {typed("7")},
                                 1,
                                 7},
                      Typed_Case{"169 out of range asks again",
                                 "push P\npush 4\npush 1\npush 10\nleag 0\nop 169 0\n",
                                 {typed("50"), typed("5")},
                                 1,
                                 5},
                      Typed_Case{"169 without a range takes any number",
                                 "push P\npush 4\npush 0\npush 0\nleag 0\nop 169 0\n",
                                 {typed("-500")},
                                 1,
                                 -500},
                      Typed_Case{"169 cancelled gives the default",
                                 "push P\npush 4\npush 1\npush 10\nleag 0\nop 169 0\n",
                                 {typed("!")},
                                 0,
                                 4},
                      Typed_Case{"170 typed in range",
                                 "push P\npushr 1.5\npushr 1.0\npushr 2.0\nleag 0\nop 170 0\n",
                                 {typed("1.25")},
                                 1,
                                 125,
                                 true},
                      Typed_Case{"170 out of range asks again",
                                 "push P\npushr 1.5\npushr 1.0\npushr 2.0\nleag 0\nop 170 0\n",
                                 {typed("3"), typed("1.75")},
                                 1,
                                 175,
                                 true},
                      Typed_Case{"170 cancelled",
                                 "push P\npushr 1.5\npushr 1.0\npushr 2.0\nleag 0\nop 170 0\n",
                                 {typed("!")},
                                 0,
                                 150,
                                 true}));

// A number out of the range is answered with the range allowed, which the
// question asked again shows.
TEST_F(TypedPrompts, AnAnswerOutOfRangeShowsTheRange) {
  std::string again;
  answerInDialog("50");
  // The script is worked through in order, so this look falls between the refused 50 and the
  // accepted 5 and sees the question as it is asked the second time.
  lookAtDialog([&](int row) {
    for (const std::string& t : textsShown(row)) again += t + "|";
  });
  answerInDialog("5");
  ASSERT_EQ(run(listing("push P\npush 4\npush 1\npush 10\nleag 0\nop 169 0\n")), 1);
  // Both limits are set right in nine characters, blanks included, so the spacing in the expected
  // text matters.
  EXPECT_NE(again.find("RANGE ALLOWED IS        1 TO       10"), std::string::npos) << again;
}

// 168: the typed answer becomes a string of the program; a blank answer
// keeps the default.
TEST_F(TypedPrompts, ATypedTextBecomesAStringOfTheProgram) {
  // The blank answer also leaves the flag at 1: taking the default this way is not a cancel.
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {{"north wall", "north wall"}, {"", "draft"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    answerInDialog(c.typed);
    ASSERT_EQ(run(listing("push P\npush D\nleag 0\nop 168 0\n")), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.text);
  }
}

// 177: the mode word the text prompt passes on; -77 keeps a blank answer.
TEST_F(TypedPrompts, TheModeWordKeepsABlankAnswerAsTyped) {
  answerInDialog("");
  // The mode word has to be set before 168 asks. With it the blank answer is stored as an empty
  // text instead of "draft", and the word still holds -77 after the run.
  ASSERT_EQ(run(listing("push -77\nop 177 0\npush P\npush D\nleag 0\nop 168 0\n")), 1);
  EXPECT_EQ(Kirn_Machine.modeWord, -77);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "");
}

// 171 with 12 columns asked: 9 names a row, at most 3 rows; the row chosen
// less one.
TEST_F(TypedPrompts, TheNameTableHoldsNineColumnsAndThreeRows) {
  std::string body;
  std::string strings;
  // The 30 names go into cells 5 to 34, which stay within the 40 reserved and clear of the result
  // in cell 0.
  for (int i = 0; i < 30; ++i) {
    strings += ".string N" + std::to_string(i) + " \"N" + std::to_string(i) + "\"\n";
    body += "leag " + std::to_string(5 + i) + "\npush N" + std::to_string(i) + "\nsti\n";
  }
  body += "push P\npush 0\npush 12\npush 5\npush 5\nleag 0\nop 171 0\n";
  std::vector<std::string> texts;
  lookAtDialog([&](int row) { texts = textsShown(row); });
  chooseInDialog(2);
  ASSERT_EQ(run(strings + listing(body)), 1) << allShown();
  // Row 2 was chosen, so the cell holds 1.
  EXPECT_EQ(cellInt(0), 1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  std::string all;
  for (const std::string& t : texts) all += t + "|";
  // The rows' words follow each other across their cells.
  EXPECT_NE(all.find("|N0 N1 N2  N3 N4 N 5"), std::string::npos) << all;
  // With nine names a row, the third row runs from N18 to N26; the bar after N26 shows that its
  // text ends there.
  EXPECT_NE(all.find("N24 N25  N26|"), std::string::npos) << all;
  // Three rows of nine hold 27 names, so N27 to N29 are stored but not shown.
  EXPECT_EQ(all.find("N27"), std::string::npos) << all;
}

}  // namespace
}  // namespace yv::test
