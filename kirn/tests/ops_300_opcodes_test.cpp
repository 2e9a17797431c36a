// Opcodes 300-339 run in programs: the environment, the clock, texts
// trimmed, lowered, made of a code and searched, points found or stored,
// the drawing's counts, directions and chains, each with the stack it
// leaves.
#include <cmath>
#include <ctime>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/point_store.h"
#include "database/records.h"
#include "kirn/kirn_list_values.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}
// The text of the string whose number is in the cell.
std::string text(int cell) { return yv::kirn::poolText(yv::kirn::getInt(cell)); }

class TextOpcodes : public KirnDrawingRun {};

// 308: the variable's value, or an empty text for one that is not set; the
// name's trailing blanks are not part of it.
TEST_F(TextOpcodes, EnvironmentVariableBecomesAString) {
  const char* name = "YV_KIRN_ENV_TEST";
  const struct {
    std::optional<std::string> value;
    const char* expected;
  } cases[] = {{"a value", "a value"}, {std::nullopt, ""}, {"", ""}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.value)
      ::setenv(name, c.value->c_str(), 1);
    else
      ::unsetenv(name);
    const int ran = run(withGlobals(textConstant("N", std::string(name) + "   ") +
                                    "leag 0\npush 7\nsti\npush N\nleag 0\nop 308 0\n"),
                        "ENV" + std::to_string(++serial));
    ::unsetenv(name);
    ASSERT_EQ(ran, 1) << allShown();
    EXPECT_EQ(text(0), c.expected);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// The text opcodes that put a new string into their variable: 317 trims,
// 323 lowers A to Z only, 329 makes a character of a code.
TEST_F(TextOpcodes, TextsAreTrimmedLoweredAndMade) {
  const struct {
    const char* body;
    const char* before;
    const char* after;
  } cases[] = {
      {"leag 0\nop 317 0\n", "  AB CD  ", "AB CD"},
      {"leag 0\nop 317 0\n", "    ", " "},
      {"leag 0\nop 317 0\n", "", " "},
      {"leag 0\nop 317 0\n", "X", "X"},
      {"leag 0\nop 323 0\n", "AbC-Z9 \xC4", "abc-z9 \xC4"},
      {"leag 0\npush 65\nop 329 0\n", "", "A"},
      {"leag 0\npush 321\nop 329 0\n", "", "A"},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.body) + c.before);
    ASSERT_EQ(run(withGlobals(textConstant("T", c.before) + "leag 0\npush T\nsti\n" + c.body),
                  "TXT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(text(0), c.after);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 339: the position of q in t from position p, or of the first character
// that is not a digit when q is empty; 0 when there is none.
TEST_F(TextOpcodes, SearchFindsThePatternFromThePosition) {
  const struct {
    const char* t;
    int p;
    const char* q;
    int found;
  } cases[] = {
      {"ABCABC", 2, "BC", 2}, {"ABCABC", 2, "ABC", 4}, {"12A4", 1, "", 3}, {"ABC", 0, "A", 1},
      {"ABC", -1, "A", 0},    {"ABC", 4, "A", 0},      {"ABC", 3, "C", 3}, {"ABC", 1, "ABCD", 0},
      {"123", 1, "", 0},      {"", 0, "", 0},          {"AB", 2, "", 2},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.t) + " " + std::to_string(c.p) + " " + c.q);
    ASSERT_EQ(run(withGlobals(textConstant("T", c.t) + textConstant("Q", c.q) + "push T\npush " +
                              std::to_string(c.p) + "\npush Q\nop 339 0\n"),
                  "FIND" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.found);
  }
}

// 313 ends the run at once; 316 drops its value; 314 pushes the clock;
// 321 ends the chain of programs after this one.
TEST_F(TextOpcodes, RunEndsAndValuesAreDroppedOrPushed) {
  ASSERT_EQ(run(withGlobals("push 1\nop 313 0\nleag 0\npush 5\nsti\n"), "STOP"), 1) << allShown();
  EXPECT_EQ(cellInt(0), 0) << "nothing after 313 runs";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);

  ASSERT_EQ(run(withGlobals("push 3\nop 316 0\n"), "DROP"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);

  const long long before = static_cast<long long>(std::time(nullptr));
  ASSERT_EQ(run(withGlobals("op 314 0\n"), "CLOCK"), 1) << allShown();
  const long long after = static_cast<long long>(std::time(nullptr));
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_GE(cellInt(Kirn_Machine.sp), before);
  EXPECT_LE(cellInt(Kirn_Machine.sp), after);

  ASSERT_EQ(run(withGlobals("op 321 0\n"), "CHAIN"), 1) << allShown();
  EXPECT_EQ(Kirn_Loader.stopChain, 1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 318: an existing point at the position is taken (flag 0); elsewhere a
// new point is stored (flag 1) at (x, y, 0), whatever z was given.
TEST_F(TextOpcodes, NearestPointIsTakenOrStored) {
  makePoint(10, 10);
  const struct {
    double x, y;
    int point, stored;
  } cases[] = {{10, 10, 1, 0}, {50, 40, 2, 1}, {50, 40, 2, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(run(withGlobals("pushr " + std::to_string(c.x) + "\npushr " + std::to_string(c.y) +
                              "\npushr 7.0\nleag 0\npushr 0.0\nop 318 0\n"),
                  "NEAR" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(0), c.point);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.stored);
  }
  double x = 0, y = 0, z = 1;
  Get_Point_Xyz(2, x, y, z);
  EXPECT_DOUBLE_EQ(x, 50.0);
  EXPECT_DOUBLE_EQ(y, 40.0);
  EXPECT_DOUBLE_EQ(z, 0.0);
}

// 336: the counts block's third to ninth words into a1 to a7, in order.
TEST_F(TextOpcodes, DrawingCountsGoIntoSevenVariables) {
  for (int k = 0; k < 7; ++k) Drawing_Counts.w[3 + k] = 11 + k;
  ASSERT_EQ(run(withGlobals("leag 0\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nleag 6\nop 336 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cellInt(k), 11 + k) << k;
}

// 337: the direction of p1 -> p2 replaces p1's x, the other five popped.
TEST_F(TextOpcodes, DirectionAngleReplacesTheFirstPoint) {
  const struct {
    const char* points;
    double angle;
  } cases[] = {
      {"pushr 0.0\npushr 0.0\npushr 0.0\npushr 0.0\npushr 2.0\npushr 5.0\n", std::numbers::pi / 2},
      {"pushr 1.0\npushr 1.0\npushr 0.0\npushr 0.0\npushr 0.0\npushr 0.0\n",
       -3 * std::numbers::pi / 4},
      {"pushr 0.0\npushr 0.0\npushr 0.0\npushr -1.0\npushr 0.0\npushr 0.0\n", std::numbers::pi}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    ASSERT_EQ(
        run(withGlobals(std::string(c.points) + "op 337 0\n"), "DIR" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_NEAR(cellReal(Kirn_Machine.sp), c.angle, 1e-12);
  }
}

// 338: the words of the point's chain, negated, as a new list; the node's
// cell becomes 1.
TEST_F(TextOpcodes, ChainWordsBecomeANegatedList) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(0, 10);
  makeLine(a, b);
  makeLine(a, c);
  std::vector<int> expected;
  for (int node = a, word = 0, next = 0; node > 0; node = next) {
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    expected.push_back(-word);
  }
  ASSERT_EQ(expected.size(), 2u) << "the point's two lines";
  ASSERT_EQ(run(withGlobals("push " + std::to_string(a) + "\nleag 0\nop 338 0\n")), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_GT(cellInt(0), 0);
  EXPECT_EQ(yv::kirn::listValues(cellInt(0)), expected);
}

}  // namespace
}  // namespace yv::test
