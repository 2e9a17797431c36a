// The stack each opcode of 204-210, 233, 280-291 leaves: what it pops and
// whether a result takes the place of its deepest argument.
#include <string>

#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the empty stack is sp 9.
constexpr int kEmpty = 9;

class OpcodeStack : public KirnDrawingRun {};

TEST_F(OpcodeStack, EachOpcodeLeavesItsStack) {
  const int point = makePoint(10, 10);
  const int second = makePoint(30, 10);
  const int symbol = makeSymbol(point);
  const std::string p = std::to_string(point), q = std::to_string(second),
                    n = std::to_string(symbol);
  const struct {
    std::string body;
    int depth;  // sp after it, less the empty stack's
  } cases[] = {
      {"push 9\npush " + n + "\nop 204 0\n", 1},
      {"push 2\npushr 0.5\npush 0\nop 206 0\n", 0},
      {"push " + n + "\npush " + p + "\npushr 1.0\npushr 2.0\npushr 3.0\npush 1\nop 207 0\n", 0},
      {"push " + n + "\npush " + p + "\npush " + q + "\npushr 0.5\npush 0\nop 208 0\n", 0},
      {"push 1\npush 1\npush 0\nop 209 0\n", 0},
      {"pushr 0\npushr 0\npushr 5\npushr 100\npushr 50\npushr 5\nop 210 0\n", 0},
      {"op 233 0\n", 0},
      {"op 280 0\n", 0},
      {"op 282 0\nop 288 0\nop 291 0\n", 0},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ASSERT_EQ(run("reserve 10\n" + c.body + "end\n", "STACK" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_FALSE(dumpWritten()) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
  }
}

}  // namespace
}  // namespace yv::test
