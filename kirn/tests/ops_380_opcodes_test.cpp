// Opcodes 380-389 run in programs: a control's text read back after the
// user typed it, list and group boxes as the user sees them, an entity's
// layer set and read, pen colours, the display options and the drawing
// scale.
#include <algorithm>
#include <string>
#include <vector>

#include "console/drawing_settings.h"
#include "files/pen_colour_table.h"
#include "gui/dlg_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kOk = 1, kEdit = 10, kList = 50;

std::string text(int cell) { return yv::kirn::poolText(yv::kirn::getInt(cell)); }

// A dialog with an edit box, a list box of two lines in a group box and
// OK, waited on until OK; then at most MOST characters of the edit box
// into globals 4 (text) and 5 (length).
std::string controlProgram(int most) {
  return R"(reserve 10
.string TITLE "Texts"
.string FIRST "first"
.string ONE "alpha"
.string TWO "beta"
.string FRAME "Choices"
.string OK "OK"
leag 0
push TITLE
push 10
push 10
push 200
push 120
op 265 0
ldg 0
push FIRST
push 1
push 10
push 5
push 5
push 100
push 12
op 266 0
ldg 0
push FRAME
push 5
push 20
push 110
push 60
op 389 0
ldg 0
push 0
push 50
push 10
push 30
push 90
push 40
op 381 0
ldg 0
push 50
push ONE
op 187 0
ldg 0
push 50
push TWO
op 187 0
ldg 0
push OK
push 1
push 1
push 150
push 90
push 40
push 14
op 267 0
ldg 0
push 1
op 268 0
wait: ldg 0
leag 1
leag 2
leag 3
op 274 0
ldg 1
push 1
eqi
jumpf wait
ldg 0
push 1
push 10
leag 4
push )" + std::to_string(most) +
         R"(
leag 5
op 380 0
ldg 0
op 275 0
end
)";
}

class Ops380 : public KirnEntityRun {};

TEST_F(Ops380, TheTextTheUserTypedComesBackCutAtTheMostAsked) {
  struct Case {
    int most;
    const char* text;
    int length;
  };
  int serial = 0;
  for (const Case& c : {Case{80, "typed words", 11}, Case{5, "typed", 5}, Case{0, "", 0},
                        Case{9999, "typed words", 11}}) {
    std::vector<std::string> seen, lines;
    lookAtDialog([&](int row) {
      seen = textsShown(row);
      lines = linesShown(row, kDlgList, kList);
    });
    typeInDialog(kEdit, "typed words");
    clickInDialog(kOk);
    ASSERT_EQ(run(controlProgram(c.most), "T" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(text(4), c.text) << c.most;
    EXPECT_EQ(cellInt(5), c.length) << c.most;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.most;
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Choices"), seen.end()) << "the group box";
    EXPECT_EQ(lines, (std::vector<std::string>{"alpha", "beta"}));
  }
}

// A line (program reference -n for line n) moved to layer 7 by 383 reads
// layer 7 back through 382.
TEST_F(Ops380, AnEntitysLayerSetAndReadBack) {
  const std::string line =
      "pushr 0\npushr 0\npushr 0\nleag 0\nop 100 0\npushr 10\npushr 0\npushr 0\nleag 1\n"
      "op 100 0\nldg 0\nldg 1\nleag 2\nop 101 0\n";
  ASSERT_EQ(run("reserve 10\n" + line +
                "ldg 2\nnegi\nleag 3\nop 382 0\nldg 2\nnegi\npush 7\nop 383 0\n"
                "ldg 2\nnegi\nleag 4\nop 382 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(cellInt(3), 1) << "made on layer 1";
  EXPECT_EQ(cellInt(4), 7);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// Pens 0 to 63 of a program are pens 1 to 64; beyond either end the
// nearest.
TEST_F(Ops380, PenColoursReadAndSetWithPensClamped) {
  for (int i = 0; i < yv::kPenCount; ++i) Pen_Colour_Table.colour[i] = 1000 + i;
  struct Case {
    int pen, colour;
  };
  int serial = 0;
  for (const Case& c :
       {Case{0, 1000}, Case{63, 1063}, Case{80, 1063}, Case{-4, 1000}, Case{10, 1010}}) {
    ASSERT_EQ(run("reserve 10\npush " + std::to_string(c.pen) + "\nleag 0\nop 384 0\nend\n",
                  "R" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.colour) << c.pen;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
  ASSERT_EQ(run("reserve 10\npush 5\npush 990000\nop 385 0\npush 99\npush 9900\nop 385 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(Pen_Colour_Table.colour[5], 990000) << "pen 6";
  EXPECT_EQ(Pen_Colour_Table.colour[63], 9900) << "pen 64";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

TEST_F(Ops380, TheDrawingScaleAndOneBelowTheSmallest) {
  struct Case {
    double scale, pushed;
  };
  int serial = 0;
  for (const Case& c : {Case{50.0, 50.0}, Case{0.5, 0.5}, Case{1e-7, 1.0}, Case{0.0, 1.0}}) {
    Set_Drawing_Scale_Value(c.scale);
    ASSERT_EQ(run("reserve 10\nleag 0\nop 388 0\nstr\nend\n", "S" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_DOUBLE_EQ(cellReal(0), c.pushed) << c.scale;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 387 reads the seven options in the order 386 sets them; -1 leaves one.
TEST_F(Ops380, DisplayOptionsReadBackInTheirOrder) {
  std::string body = "reserve 10\n";
  for (int k = 0; k < 7; ++k) body += "leag " + std::to_string(k) + "\n";
  body += "op 387 0\nend\n";
  ASSERT_EQ(run(body, "BEFORE"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  std::vector<int> before;
  for (int k = 0; k < 7; ++k) before.push_back(cellInt(k));
  ASSERT_EQ(run("reserve 10\npush -1\npush -1\npush -1\npush -1\npush -1\npush -1\npush -1\n"
                "op 386 0\n" +
                    body.substr(11),
                "LEFT"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cellInt(k), before[static_cast<std::size_t>(k)]) << k;
}

}  // namespace
}  // namespace yv::test
