// Opcodes 480-489: texts upper-cased, the alternate folder set and read
// back, variables copied, points taken to and from the local axes, and the
// stack each opcode leaves (482 keeps its folder; 489 with a form that is
// not one does nothing).
#include <string>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "geometry/local_axes.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace ops480test {
namespace {

using namespace yv::test;

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

class Ops480Run : public KirnInputTest {
 protected:
  void TearDown() override {
    Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoFrame, yv::kAxesKeepOn - 1);
    KirnInputTest::TearDown();
  }
  int serial_ = 0;
  int runBody(const std::string& strings, const std::string& body) {
    return run(strings + "reserve 10\n" + body + "end\n", "P" + std::to_string(++serial_));
  }
  static std::string stringIn(int cell) { return yv::kirn::poolText(cellInt(cell)); }
  static constexpr double kNoFrame[9] = {};
};

// 480 turns a-z into A-Z and leaves every other byte; 482 sets the
// alternate folder (upper case, with its separator) and stays on the
// stack; 481 reads it back; 484 and 485 copy a variable.
TEST_F(Ops480Run, TextsFoldersAndCopiesByTable) {
  const struct {
    const char* what;
    std::string ops;
    int depth;
    int cell;  // the cell whose string or integer is checked
    const char* text;
    int value;
  } cases[] = {
      {"480 upper case", "leag 4\npush LOWER\nsti\nleag 4\nop 480 0\n", 0, 4, "ABC-XYZ 1\xC3\xA4",
       0},
      {"482 keeps its folder, 481 reads it back", "push FOLDER\nop 482 0\nleag 5\nop 481 0\n", 1, 5,
       "C:\\WORK\\ALT\\", 0},
      {"484 copies", "leag 4\npush 9\nsti\nleag 4\nleag 5\nop 484 0\n", 0, 5, nullptr, 9},
      {"485 copies the same way", "leag 4\npush -3\nsti\nleag 4\nleag 5\nop 485 0\n", 0, 5, nullptr,
       -3},
  };
  const std::string strings =
      ".string LOWER \"abc-Xyz 1\xC3\xA4\"\n.string FOLDER \"c:\\\\work\\\\alt\"\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runBody(strings, c.ops), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    if (c.text != nullptr) {
      EXPECT_EQ(stringIn(c.cell), c.text);
    } else {
      EXPECT_EQ(cellInt(c.cell), c.value);
    }
  }
}

// 486 takes a point variable from the local axes to world coordinates in
// place, 487 back; with the axes off both leave it.
TEST_F(Ops480Run, PointsGoToAndFromTheLocalAxesInPlace) {
  const struct {
    bool axesOn;
    int opcode;
    double in[3], out[3];
  } cases[] = {{true, 486, {1, 2, 3}, {11, 2, 3}},
               {true, 487, {11, 2, 3}, {1, 2, 3}},
               {false, 486, {1, 2, 3}, {1, 2, 3}},
               {false, 487, {1, 2, 3}, {1, 2, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.opcode) + (c.axesOn ? " on" : " off"));
    if (c.axesOn) {
      ASSERT_EQ(Set_Local_Axes(10, 0, 0, 0, 0, 0, kNoFrame, yv::kAxesFromAngles), 0);
    } else {
      Set_Local_Axes(0, 0, 0, 0, 0, 0, kNoFrame, yv::kAxesKeepOn - 1);
    }
    std::string ops;
    for (int k = 0; k < 3; ++k)
      ops += "leag " + std::to_string(4 + k) + "\npushr " + std::to_string(c.in[k]) + "\nstr\n";
    ASSERT_EQ(runBody("", ops + "leag 4\nop " + std::to_string(c.opcode) + " 0\n"), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(cellReal(4 + k), c.out[k], 1e-4) << k;
  }
}

// 488 hands count, curve, level, angle and mode to the roof command in
// that order: one closed border generated at once gives roof planes.
TEST_F(Ops480Run, ARoofIsMadeFromTheBorderGiven) {
  const int a = makePoint(0, 0), b = makePoint(100, 0), c = makePoint(100, 60),
            d = makePoint(0, 60);
  const int border = makeCurve({a, b, c, d, a});
  const int planesBefore = Drawing_Counts.inUse(yv::kPlaneClass);
  ASSERT_EQ(runBody("", "push 1\npush " + std::to_string(border) +
                            "\npush 0\npushr 30.0\npush 1\nop 488 0\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_GT(Drawing_Counts.inUse(yv::kPlaneClass), planesBefore) << allShown();
}

// The stack effects of the spin edit and the multi-line copies: 483
// takes ten integers; 489 takes four arguments for every form, and a form
// outside 1 to 3 (k = 4) makes nothing.
TEST_F(Ops480Run, SpinEditAndMultiLinesTakeTheirArguments) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int linesBefore = Drawing_Counts.inUse(yv::kLineClass);
  const struct {
    const char* what;
    std::string ops;
  } cases[] = {
      {"483 on a dialog that is not there",
       "push 99\npush 0\npush 5\npush 10\npush 10\npush 40\npush 12\npush 0\npush 9\npush 3\n"
       "op 483 0\n"},
      {"489 with k = 4",
       "push 4\npush 3\npush " + std::to_string(-line) + "\npushr 2.0\nop 489 0\n"},
      {"489 with k = 0",
       "push 0\npush 3\npush " + std::to_string(-line) + "\npushr 2.0\nop 489 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(runBody("", "push 7\n" + c.ops), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "only the 7 below stays";
    EXPECT_EQ(cellInt(kEmpty + 1), 7);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), linesBefore);
  }
}

}  // namespace
}  // namespace ops480test
