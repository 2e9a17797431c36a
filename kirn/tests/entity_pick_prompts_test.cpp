// The prompts of programs for a plane, a curve, a symbol and a dimension:
// a click on the entity and a cancel each, the OK flag, the stack, and the
// last input's position and key read back by the program afterwards.
#include <deque>
#include <string>

#include "database/records.h"
#include "database/tests/symbol_makers.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;
constexpr int kBefore = 77;  // the result variable before the prompt

// The drawing each case picks from, in the 160 by 120 drawing window: a
// square plane, a straight curve, a text symbol, a bitmap symbol and a
// dimension, apart from each other.
struct Drawing {
  int plane = 0, curve = 0, symbol = 0, bitmap = 0, dimension = 0;
};

struct Pick_Case {
  const char* what;
  int opcode;
  std::deque<Pick_Step> steps;
  int ok;
  enum Result { kPlane, kCurve, kSymbol, kDimension, kValue } result;
  int value;    // the result for kValue
  int keyFlag;  // what 158 reads: 0 the first key, -1 the second, 1 cancelled
};

class EntityPickPrompts : public KirnInputTest, public ::testing::WithParamInterface<Pick_Case> {
 protected:
  static Drawing drawing() {
    Drawing d;
    const int a = makePoint(10, 10), b = makePoint(40, 10), c = makePoint(40, 40),
              e = makePoint(10, 40);
    d.plane = makePlane({a, b, c, e, a});
    d.curve = makeCurve({makePoint(10, 90), makePoint(60, 90)});
    Load_Curve(d.curve);
    Current.curve.rec.setExtents(curve::kExtents, Extents_Block{{60, 10, 90, 90, 0, 0}});
    Put_Curve(d.curve);
    d.symbol = symbolOver(60, 10, 90, 40);
    d.bitmap = symbolOver(60, 60, 90, 80, kBitmapCode);
    d.dimension = makeDimension(makePoint(110, 10), makePoint(150, 40));
    Load_Dimension(d.dimension);
    Current.dimension.rec.setExtents(dimension::kExtents, Extents_Block{{150, 110, 40, 10, 0, 0}});
    Put_Dimension(d.dimension);
    return d;
  }
  // The prompt, then the last input's position into cells 4, 5 and its key
  // into cell 6.
  static std::string listing(int opcode) {
    return ".string P \"Pick\"\nreserve 10\nleag 0\npush " + std::to_string(kBefore) +
           "\nsti\npush P\nleag 0\nop " + std::to_string(opcode) +
           " 0\nleag 4\nop 157 0\nleag 6\nop 158 0\nend\n";
  }
};

TEST_P(EntityPickPrompts, LeaveTheEntityTheOkFlagAndTheLastInput) {
  const Pick_Case& c = GetParam();
  const Drawing d = drawing();
  clicks(c.steps);
  ASSERT_EQ(run(listing(c.opcode)), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(Kirn_Machine.sp - kEmpty, 1) << "the flag alone is left";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
  const int expected[] = {d.plane, d.curve, d.symbol, d.dimension, c.value};
  EXPECT_EQ(cellInt(0), expected[c.result]);
  EXPECT_EQ(cellInt(6), c.keyFlag);
  if (c.ok == 1) {
    const Pick_Step& last = c.steps.back();
    EXPECT_NEAR(cellReal(4), last.x, 1);
    EXPECT_NEAR(cellReal(5), last.y, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntityPickPrompts,
    ::testing::Values(
        Pick_Case{"163 inside the plane", 163, {clickStep(25, 25)}, 1, Pick_Case::kPlane, 0, 0},
        Pick_Case{"163 cancelled gives 0", 163, {clickStep(25, 25, 2)}, 0, Pick_Case::kValue, 0, 1},
        Pick_Case{"164 on the curve", 164, {clickStep(35, 91)}, 1, Pick_Case::kCurve, 0, 0},
        Pick_Case{"164 with the second key off every curve asks again",
                  164,
                  {clickStep(140, 100, 3), clickStep(45, 91)},
                  1,
                  Pick_Case::kCurve,
                  0,
                  0},
        Pick_Case{"164 cancelled gives 0", 164, {clickStep(35, 91, 2)}, 0, Pick_Case::kValue, 0, 1},
        Pick_Case{"165 on the text symbol", 165, {clickStep(75, 25)}, 1, Pick_Case::kSymbol, 0, 0},
        Pick_Case{"165 takes symbols and texts only: a bitmap is missed",
                  165,
                  {clickStep(75, 70), clickStep(75, 25)},
                  1,
                  Pick_Case::kSymbol,
                  0,
                  0},
        Pick_Case{"165 cancelled gives 0", 165, {clickStep(75, 25, 2)}, 0, Pick_Case::kValue, 0, 1},
        Pick_Case{
            "166 on the dimension", 166, {clickStep(130, 25)}, 1, Pick_Case::kDimension, 0, 0},
        Pick_Case{"166 cancelled", 166, {clickStep(130, 25, 2)}, 0, Pick_Case::kValue, 0, 1}));

}  // namespace
}  // namespace yv::test
