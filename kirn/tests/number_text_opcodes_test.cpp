#include <cmath>
#include <string>

#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

struct Text_Case {
  const char* what;
  const char* body;  // leaves the string number in cell 0
  const char* text;
};

class NumberTexts : public KirnRun, public ::testing::WithParamInterface<Text_Case> {};

TEST_P(NumberTexts, WriteTheNumberAsAString) {
  const Text_Case& c = GetParam();
  ASSERT_EQ(run(withGlobals(c.body)), 1) << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.text) << c.what;
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every argument popped";
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(
        Text_Case{"197 right-justified in 5", "leag 0\npush -42\npush 5\nop 197 0\n", "  -42"},
        Text_Case{"197 left-justified", "leag 0\npush -42\npush -1\nop 197 0\n", "-42"},
        Text_Case{"197 too wide for its width", "leag 0\npush 12345\npush 3\nop 197 0\n", "***"},
        Text_Case{"198 short form of a small value",
                  "leag 0\npushr 0.00012\npush -1\npush 0\nop 198 0\n", "1.2E-4"},
        Text_Case{"198 short form of an ordinary value",
                  "leag 0\npushr 2.5\npush -1\npush 0\nop 198 0\n", "2.5"},
        Text_Case{"198 fixed decimals", "leag 0\npushr 2.5\npush 8\npush 3\nop 198 0\n",
                  "   2.500"},
        Text_Case{"198 beyond the fixed form", "leag 0\npushr 123456.0\npush 8\npush 3\nop 198 0\n",
                  ".123E+06"}));

// 199: the number after the leading blanks, where it ends, and whether one
// was read; the flag in place of the value's address.
TEST_F(KirnRun, TextToIntegerGivesTheValueItsEndAndTheFlag) {
  const struct {
    const char* text;
    int value, end, flag;
  } cases[] = {{"  12ab", 12, 5, 1}, {"ab", 0, 1, 0}, {"-7", -7, 2, 1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(run(withGlobals(std::string(".string T \"") + c.text +
                              "\"\nleag 0\nleag 1\npush T\nop 199 0\n"),
                  "TEXT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.value);
    EXPECT_EQ(cellInt(1), c.end);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flag);
  }
}

// 192-195 replace the top real; beyond +-1 the arc functions give what
// the platform gives (not a number), and the run goes on.
TEST_F(KirnRun, RealFunctionsReplaceTheTopCell) {
  const struct {
    const char* body;
    double value;
  } cases[] = {{"pushr 1.0\nop 192 0\n", std::asin(1.0)}, {"pushr 0.0\nop 193 0\n", std::acos(0.0)},
               {"pushr 1000.0\nop 194 0\n", 3.0},         {"pushr 2.0\nop 195 0\n", 100.0},
               {"pushr 2.0\nop 192 0\n", std::nan("")},   {"pushr -2.0\nop 193 0\n", std::nan("")}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ASSERT_EQ(run(withGlobals(c.body), "REAL" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_FALSE(dumpWritten());
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(cellReal(Kirn_Machine.sp)));
    else
      EXPECT_NEAR(cellReal(Kirn_Machine.sp), c.value, 1e-9);
  }
}

// 191 sets the colour code and 196 the pick mode; both pop their value.
TEST_F(KirnRun, ColourCodeAndPickModeArePopped) {
  ASSERT_EQ(run(withGlobals("push 4\nop 191 0\npush 3\nop 196 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(Pen_State.colourCode, 4);
  EXPECT_EQ(Get_Pick_Mode(), 3);
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

// The stack after the opcodes that reach the selection, attribute-list,
// pen and scale built-ins: what each pops and what it leaves. The
// selections are cancelled by the user; the pen goes to a line there is.
class PromptedOpcodeStack : public KirnInputTest {};

TEST_F(PromptedOpcodeStack, SelectionListPenAndScaleOpcodesLeaveTheirStack) {
  const struct {
    const char* body;
    bool cancelsAWindow;
    int depth;  // sp after it, less the empty stack's
  } cases[] = {
      {"push 2\npush 0\nleag 0\nop 173 0\n", true, 1},
      {".string T \"A\"\npush 2\npush 0\npush 5\npush T\nleag 0\nop 174 0\n", true, 1},
      {".string N \"VALUES.TXT\"\npush 4\npush 7\npush N\nop 176 0\n", false, 1},
      {"push 3\nop 177 0\n", false, 0},
      {"push -1\npush -1\nop 178 0\n", false, 0},
      {"pushr 2.0\nop 179 0\n", false, 0},
      {"push 2\nop 190 1\n", false, 0},
      {"op 190 0\n", false, 0},
  };
  makeLine(makePoint(0, 0), makePoint(10, 0));
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    if (c.cancelsAWindow) chooseInDialog(0);  // the method list cancelled
    ASSERT_EQ(run(withGlobals(c.body), "STACK" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp - kEmpty, c.depth);
    EXPECT_FALSE(dumpWritten()) << allShown();
    EXPECT_TRUE(inputUsedUp());
  }
}

}  // namespace
}  // namespace yv::test
