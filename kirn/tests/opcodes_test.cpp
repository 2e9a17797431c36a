#include <cmath>
#include <string>

#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// A program whose globals are cells 0-9 and whose stack starts above them.
std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

struct IntCase {
  const char* what;
  const char* body;
  int cell;
  int value;
};

class IntegerOpcodes : public KirnRun, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntegerOpcodes, LeaveTheirResultInTheCell) {
  const IntCase& c = GetParam();
  ASSERT_EQ(run(withGlobals(c.body)), 1) << allShown();
  EXPECT_EQ(cellInt(c.cell), c.value) << c.what << "\n" << allShown();
  EXPECT_EQ(Kirn_Machine.pc, -1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntegerOpcodes,
    ::testing::Values(
        IntCase{"push", "leag 0\npush 7\nsti\n", 0, 7},
        IntCase{"negative opcode pushes", "leag 0\nop -5 11\nsti\n", 0, 11},
        IntCase{"opcodes 14-19 as 0-5", "leag 0\nop 14 9\nsti\n", 0, 9},
        IntCase{"invalid opcodes skipped", "leag 0\nop 104 5\nop 700 5\npush 3\nsti\n", 0, 3},
        IntCase{"global", "leag 1\npush 5\nsti\nleag 0\nldg 1\nsti\n", 0, 5},
        IntCase{"indirect through a local pointer",
                "leag 4\npush 66\nsti\nleag 1\npush 4\nsti\nleag 0\nldli 1\nsti\n", 0, 66},
        IntCase{"global array element", "leag 6\npush 8\nsti\nleag 0\npush 2\nidxg 4\nsti\n", 0, 8},
        IntCase{"element through a local pointer",
                "leag 7\npush 12\nsti\nleag 2\npush 5\nsti\nleag 0\npush 2\nidxp 2\nsti\n", 0, 12},
        IntCase{"address of a global", "leag 0\nleag 9\nsti\n", 0, 9},
        IntCase{"address of a local", "leag 0\nleal 3\nsti\n", 0, 3},
        IntCase{"address plus offset", "leag 0\npush 2\neaddg 5\nsti\n", 0, 7},
        IntCase{"not", "leag 0\npush 0\nnot\nsti\nleag 1\npush 4\nnot\nsti\n", 1, 0},
        IntCase{"negate", "leag 0\npush 5\nnegi\nsti\n", 0, -5},
        IntCase{"equal", "leag 0\npush 5\npush 5\neqi\nsti\n", 0, 1},
        IntCase{"not equal", "leag 0\npush 5\npush 5\nnei\nsti\n", 0, 0},
        IntCase{"add", "leag 0\npush 2\npush 40\naddi\nsti\n", 0, 42},
        IntCase{"add near the bottom", "leag 0\npush -1\npush -2147483647\naddi\nsti\n", 0,
                -2147483647 - 1},
        IntCase{"subtract", "leag 0\npush 2\npush 40\nsubi\nsti\n", 0, -38},
        IntCase{"less", "leag 0\npush 2\npush 3\nlti\nsti\n", 0, 1},
        IntCase{"greater", "leag 0\npush 2\npush 3\ngti\nsti\n", 0, 0},
        IntCase{"less or equal", "leag 0\npush 3\npush 3\nlei\nsti\n", 0, 1},
        IntCase{"greater or equal", "leag 0\npush 2\npush 3\ngei\nsti\n", 0, 0},
        IntCase{"and", "leag 0\npush 1\npush 1\nand\nsti\nleag 1\npush 1\npush 2\nand\nsti\n", 1,
                0},
        IntCase{"or", "leag 0\npush 0\npush 1\nor\nsti\n", 0, 1},
        IntCase{"multiply", "leag 0\npush -6\npush 7\nmuli\nsti\n", 0, -42},
        IntCase{"divide cuts towards zero", "leag 0\npush -7\npush 2\ndivi\nsti\n", 0, -3},
        IntCase{"real to integer cuts", "leag 0\npushr -2.7\nrtoi\nsti\n", 0, -2},
        IntCase{"real equal", "leag 0\npushr 1.5\npushr 1.5\neqr\nsti\n", 0, 1},
        IntCase{"real less", "leag 0\npushr 1.5\npushr 2.5\nltr\nsti\n", 0, 1},
        IntCase{"real greater or equal", "leag 0\npushr 1.5\npushr 2.5\nger\nsti\n", 0, 0},
        IntCase{"points equal",
                "leag 0\npushr 1\npushr 2\npushr 3\npushr 1\npushr 2\npushr 3\neqp\nsti\n", 0, 1},
        IntCase{"points not equal",
                "leag 0\npushr 1\npushr 2\npushr 3\npushr 1\npushr 2\npushr 4\nnep\nsti\n", 0, 1},
        IntCase{"bounds keeps an index in range", "leag 0\npush 9\nbounds 10\nsti\n", 0, 9},
        IntCase{"jump false taken",
                "leag 0\npush 0\njumpf skip\npush 1\nsti\nend\nskip: push 2\nsti\n", 0, 2},
        IntCase{"jump false not taken on 5",
                "leag 0\npush 5\njumpf skip\npush 1\nsti\nend\nskip: push 2\nsti\n", 0, 1},
        IntCase{"jump 0 goes on", "leag 0\nop 37 0\npush 4\nsti\n", 0, 4},
        IntCase{"jump forwards", "leag 0\njump over\npush 1\nsti\nend\nover: push 6\nsti\n", 0, 6},
        IntCase{"string equal ignores trailing blanks",
                ".string A \"ABC\"\n.string B \"ABC   \"\nleag 0\npush A\npush B\neqs\nsti\n", 0,
                1},
        IntCase{"string case counts",
                ".string A \"ABC\"\n.string B \"abc\"\nleag 0\npush A\npush B\nnes\nsti\n", 0, 1}));

struct RealCase {
  const char* what;
  const char* body;
  int cell;
  double value;
};

class RealOpcodes : public KirnRun, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealOpcodes, LeaveTheirResultInTheCell) {
  const RealCase& c = GetParam();
  ASSERT_EQ(run(withGlobals(c.body)), 1);
  EXPECT_DOUBLE_EQ(cellReal(c.cell), c.value) << c.what << "\n" << allShown();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealOpcodes,
    ::testing::Values(
        RealCase{"single-precision bits", "leag 0\npushr 0x3F800000\nstr\n", 0, 1.0},
        RealCase{"global real", "leag 1\npushr 2.5\nstr\nleag 0\nldgr 1\nstr\n", 0, 2.5},
        RealCase{"global real element", "leag 5\npushr 0.25\nstr\nleag 0\npush 3\nidxgr 2\nstr\n",
                 0, 0.25},
        RealCase{"negate", "leag 0\npushr 2\nnegr\nstr\n", 0, -2},
        RealCase{"integer to real", "leag 0\npush 3\nitor\nstr\n", 0, 3},
        RealCase{"below top to real", "leag 0\npush 3\npushr 0.5\nitor2\naddr\nstr\n", 0, 3.5},
        RealCase{"add", "leag 0\npushr 1.5\npushr 2.25\naddr\nstr\n", 0, 3.75},
        RealCase{"subtract", "leag 0\npushr 1.5\npushr 2.25\nsubr\nstr\n", 0, -0.75},
        RealCase{"multiply", "leag 0\npushr 1.5\npushr 4\nmulr\nstr\n", 0, 6},
        RealCase{"divide by 1e-6", "leag 0\npushr 1\npushr 0.000001\ndivr\nstr\n", 0,
                 1.0 / static_cast<double>(1e-6f)},
        RealCase{"sin", "leag 0\npushr 0\nsin\nstr\n", 0, 0},
        RealCase{"cos", "leag 0\npushr 0\ncos\nstr\n", 0, 1},
        RealCase{"square root", "leag 0\npushr 6.25\nsqrt\nstr\n", 0, 2.5},
        RealCase{"square root a hair below zero", "leag 0\npushr -1e-12\nsqrt\nstr\n", 0, 0},
        RealCase{"exp", "leag 0\npushr 0\nexp\nstr\n", 0, 1},
        RealCase{"log", "leag 0\npushr 1\nlog\nstr\n", 0, 0},
        RealCase{"atan", "leag 0\npushr 1\natan\nstr\n", 0, std::atan(1.0)},
        RealCase{"distance",
                 "leag 0\npushr 0\npushr 0\npushr 0\npushr 3\npushr 4\npushr 12\ndist\nstr\n", 0,
                 13},
        RealCase{"point store, add and scale",
                 "leag 0\npushr 1\npushr 2\npushr 3\npushr 1\npushr 1\npushr 1\naddp\npushr "
                 "2\nmulp\nstp\n",
                 2, 8},
        RealCase{"point subtract and divide",
                 "leag 0\npushr 5\npushr 5\npushr 5\npushr 1\npushr 2\npushr 3\nsubp\npushr "
                 "2\ndivp\nstp\n",
                 1, 1.5},
        RealCase{"global point pushed",
                 "leag 0\npushr 7\npushr 8\npushr 9\nstp\nleag 3\nldgp 0\nstp\n", 5, 9},
        RealCase{"global point element",
                 "leag 3\npushr 7\npushr 8\npushr 9\nstp\nleag 0\npush 1\nidxgp 2\nstp\n", 1, 8}));

TEST_F(KirnRun, StringCopyTakesANewNumber) {
  ASSERT_EQ(run(withGlobals(".string A \"COPY ME\"\nleag 0\npush A\nsts\nleag 1\npush A\nsts\n")),
            1);
  EXPECT_EQ(cellInt(0), 1);
  EXPECT_EQ(cellInt(1), 2);
  std::string out;
  int length = 0;
  Kirn_Get_String(2, out, 512, length);
  EXPECT_EQ(out, std::string("COPY ME") + '\0');
}

TEST_F(KirnRun, OpcodeTwentyOneShowsTheInstructionBefore) {
  std::string listing;
  for (int i = 0; i < 10; ++i) listing += "push 0\n";
  listing += "halt\npush 99\n";
  ASSERT_EQ(run(listing), 1);
  EXPECT_TRUE(shown(message(1354))) << allShown();
  EXPECT_TRUE(shown("9")) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, 9) << "the push after opcode 21 never ran";
}

}  // namespace
}  // namespace yv::test
