// Opcodes 232-239, 255-259, 289 and 290 on a drawing of the test's own:
// pens shown and hidden, symbol and curve data, list texts, dimension
// settings, rectangle selection and point markers, with the stack each
// leaves.
#include <cmath>
#include <string>
#include <vector>

#include "database/pens.h"
#include "graphics/pen_state.h"
#include "kirn/kirn_list_values.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "symbols/dimension_settings.h"

namespace yv::test {
namespace {

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

// Globals are cells 0-19; the empty stack is sp 19.
constexpr int kEmpty20 = 19;

class DrawingOpcodes : public KirnDrawingRun {};

// 232: pen 3 hidden (mode 0), also unmapped (below 0), shown again with its
// map entry back (above 1).
TEST_F(DrawingOpcodes, PensAreHiddenAndShownByMode) {
  constexpr int kAsBefore = -99;
  const struct {
    int mode, off, map;
  } steps[] = {{0, yv::pens::kOff, kAsBefore},
               {-1, yv::pens::kOff, yv::pens::kNotDrawn},
               {1, 0, kAsBefore},
               {2, 0, 3}};
  int serial = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.mode);
    const int before = Pen_Tables.penMap[3];
    ASSERT_EQ(run(withGlobals("push 3\npush " + std::to_string(s.mode) + "\nop 232 0\n"),
                  "PEN" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
    EXPECT_EQ(Pen_Tables.penOff[4], s.off);
    EXPECT_EQ(Pen_Tables.penMap[3], s.map == kAsBefore ? before : s.map);
  }
}

// 206: the width kind and value go to both line ends (slot 0) or to one;
// the other attributes stay.
TEST_F(DrawingOpcodes, LineWidthGoesToTheSlotsGiven) {
  const struct {
    int slot;
    bool start, end;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    Pen_State.auxCode = 0;
    const int pen = Pen_State.penSetting, colour = Pen_State.colourCode;
    ASSERT_EQ(run(withGlobals("push 1\npushr 3.0\npush " + std::to_string(c.slot) + "\nop 206 0\n"),
                  "WIDTH" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
    EXPECT_EQ((Pen_State.auxCode & 0xff) != 0, c.start);
    EXPECT_EQ((Pen_State.auxCode >> 8 & 0xff) != 0, c.end);
    EXPECT_EQ(Pen_State.penSetting, pen);
    EXPECT_EQ(Pen_State.colourCode, colour);
  }
}

// 239: the curve's length and kind words into four variables.
TEST_F(DrawingOpcodes, CurveDataGoesIntoTheVariables) {
  makePoint(0, 0);
  makePoint(3, 4);
  makePoint(3, 10);
  const int n = makeCurve({1, 2, 2, 3});
  ASSERT_EQ(run(withGlobals("push " + std::to_string(n) +
                            "\nleag 0\nleag 1\nleag 2\nleag 3\nop 239 0\n")),
            1)
      << allShown();
  EXPECT_NEAR(cellReal(0), 11.0, 1e-6);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
}

// 234: eleven variables written; a program of no version gets code class 0.
TEST_F(DrawingOpcodes, SymbolDataFillsElevenVariables) {
  const int n = makeSymbol(makePoint(1, 1), 0, 20001);
  std::string body = "push " + std::to_string(n) + "\n";
  for (int i = 0; i < 11; ++i) body += "leag " + std::to_string(i) + "\n";
  ASSERT_EQ(run(withGlobals("leag 10\npush 7\nsti\n" + body + "op 234 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
  EXPECT_EQ(cellInt(10), 0) << "no code class below version 620";
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)).find(".SYM"), std::string::npos);
}

// 255 of a list that is not there: the empty text and length 0.
TEST_F(DrawingOpcodes, ListTextOfNoItemIsEmpty) {
  ASSERT_EQ(run(withGlobals(".string X \"OLD\"\nleag 0\npush X\nsti\nleag 1\npush 7\nsti\n"
                            "push 55\npush 100\npush 3\nleag 0\npush 20\nleag 1\nop 255 0\n")),
            1)
      << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "");
  EXPECT_EQ(cellInt(1), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
}

// 259: the scale's size stored, its sign kept as the height word's sign.
TEST_F(DrawingOpcodes, DimensionScaleKeepsItsSignAsTheFlag) {
  const struct {
    const char* value;
    double scale;
    bool negativeHeight;
  } cases[] = {{"-2.5", 2.5, true}, {"4.0", 4.0, false}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(run(withGlobals(std::string("pushr ") + c.value + "\nop 259 0\n"),
                  "SCALE" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
    EXPECT_DOUBLE_EQ(Dimension_Settings.measurementScale, c.scale);
    EXPECT_EQ(Dimension_Settings.heightCode < 0, c.negativeHeight);
  }
}

// 256-258 pop their arguments and reach the settings.
TEST_F(DrawingOpcodes, DimensionSettingsPopTheirArguments) {
  ASSERT_EQ(run(withGlobals(".string F \"ASCIISYM\"\npushr 1.5\nop 256 0\npush 4\npushr 3.0\n"
                            "op 257 0\npush F\npushr 4.0\nop 258 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
  EXPECT_EQ(Dimension_Settings.terminatorKind, 5) << "arrow kind 4 is terminator 5";
  EXPECT_EQ(std::abs(Dimension_Settings.heightCode), 400);
}

// 289: the points inside the rectangle whatever the corners' z; found in
// the place of the mask.
TEST_F(DrawingOpcodes, RectangleSelectionIgnoresZ) {
  makePoint(1, 1, 40);
  makePoint(5, 5, -7);
  makePoint(20, 20);
  ASSERT_EQ(run(withGlobals("push 1\npushr 0\npushr 0\npushr 100\npushr 10\npushr 10\n"
                            "pushr -50\nleag 0\nop 289 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty20 + 1);
  EXPECT_NE(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(yv::kirn::listValues(cellInt(0)), (std::vector<int>{1, 2}));
}

// 290: the marker state follows the flag; asking again for the same state
// changes nothing.
TEST_F(DrawingOpcodes, PointMarkersFollowTheFlag) {
  makePoint(1, 1);
  const struct { int flag, state; } steps[] = {{1, 1}, {5, 1}, {0, 0}, {0, 0}};
  int serial = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.flag);
    ASSERT_EQ(run(withGlobals("push " + std::to_string(s.flag) + "\nop 290 0\n"),
                  "MARK" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty20);
    EXPECT_EQ(Pen_State.pointMarkers, s.state);
  }
}

}  // namespace
}  // namespace yv::test
