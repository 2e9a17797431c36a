// Opcodes 200-209 and 235-238: texts read as numbers, cut, measured and
// joined, and the small integer and real operations, each with the stack
// it leaves.
#include <cmath>
#include <string>

#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

// 200: the value, where the number's characters end and the flag in the
// place of the value's address.
TEST_F(KirnRun, TextToRealGivesTheValueItsEndAndTheFlag) {
  const struct {
    const char* text;
    double value;
    int end, flag;
  } cases[] = {{"1.5E3", 1500.0, 5, 1}, {"  -2.25x", -2.25, 8, 1}, {"abc", 0.0, 1, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(run(withGlobals(textConstant("T", c.text) + "leag 0\nleag 1\npush T\nop 200 0\n"),
                  "REAL" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_DOUBLE_EQ(cellReal(0), c.value);
    EXPECT_EQ(cellInt(1), c.end);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flag);
  }
}

// 201: the part of the text; a start past the end takes the last
// character, a start before the first counts as the first.
TEST_F(KirnRun, SubstringKeepsWithinTheText) {
  const struct {
    const char* text;
    int k, n;
    const char* part;
  } cases[] = {{"HELLO", 2, 3, "ELL"}, {"HELLO", 4, 9, "LO"}, {"HELLO", 9, 3, "O"},
               {"HELLO", 0, 2, "HE"},  {"HELLO", -5, 1, "H"}, {"HELLO", 2, 0, ""},
               {"", 1, 3, ""}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.k));
    ASSERT_EQ(
        run(withGlobals(textConstant("T", c.text) + "leag 0\npush T\npush " + std::to_string(c.k) +
                        "\npush " + std::to_string(c.n) + "\nop 201 0\n"),
            "PART" + std::to_string(++serial)),
        1)
        << allShown();
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.part);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

TEST_F(KirnRun, LengthCountsTheCharacters) {
  ASSERT_EQ(run(withGlobals(textConstant("T", "HELLO") + textConstant("E", "") +
                            "leag 0\npush T\nop 202 0\nleag 1\npush E\nop 202 0\n")),
            1)
      << allShown();
  EXPECT_EQ(cellInt(0), 5);
  EXPECT_EQ(cellInt(1), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 203: a join longer than 510 characters is cut there, so the text ends
// with the characters of b that fit.
TEST_F(KirnRun, JoinIsCutAtTheLongestText) {
  const std::string a(500, 'a');
  const std::string b = "0123456789ABCDEFGHIJ";
  const struct {
    std::string first, second, joined;
  } cases[] = {{"AB", "CD", "ABCD"}, {"AB", "", "AB"}, {a, b, a + "0123456789"}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.size());
    ASSERT_EQ(run(withGlobals(textConstant("A", c.first) + textConstant("B", c.second) +
                              "leag 0\npush A\npush B\nop 203 0\n"),
                  "JOIN" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.joined);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// The operations that replace their arguments by one cell.
TEST_F(KirnRun, IntegerAndRealOperationsReplaceTheirArguments) {
  const struct {
    const char* body;
    bool real;
    double value;
  } cases[] = {
      {"push -7\npush 3\nop 235 0\n", false, -1},
      {"push 7\npush -3\nop 235 0\n", false, 1},
      {"push 9\npush 3\nop 235 0\n", false, 0},
      {"pushr -0.5\nop 236 0\n", false, -1},
      {"pushr 0.0\nop 236 0\n", false, 0},
      {"pushr 4.0\nop 236 0\n", false, 1},
      {"push -12\nop 237 0\n", true, -12.0},
      {"pushr -2.5\nop 238 0\n", true, 2.5},
      {"pushr 0.5\nop 205 0\n", true, std::tan(0.5)},
      {"push -2147483648\npush -1\nop 235 0\n", false, 0},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ASSERT_EQ(run(withGlobals(c.body), "OPS" + std::to_string(++serial)), 1) << allShown();
    EXPECT_FALSE(dumpWritten());
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    if (c.real)
      EXPECT_NEAR(cellReal(Kirn_Machine.sp), c.value, 1e-12);
    else
      EXPECT_EQ(cellInt(Kirn_Machine.sp), static_cast<int>(c.value));
  }
}

}  // namespace
}  // namespace yv::test
