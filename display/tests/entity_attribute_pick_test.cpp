// Get Setting: the pen, line-style code and auxiliary codes of a picked
// line, circle, dimension or symbol become the attributes new entities get and the
// current ones; the right button ends the pick with nothing changed.
#include <gtest/gtest.h>

#include <deque>

#include "database/entity_class.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "database/tests/symbol_makers.h"
#include "database/utilities.h"
#include "display/entity_attribute_pick.h"
#include "graphics/attribute_words.h"
#include "graphics/line_type_choice.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

namespace {

using namespace yv;
using namespace yv::test;

// The chosen line type all along: a dash type, so the current auxiliary
// code follows the chosen one.
constexpr int kChosenType = 4;
// None of the cases takes code 2 or aux 0x0101 from its entity, and pen 1 is expected only where
// the pick has to keep the chosen pen, so a value that was not taken shows up.
constexpr int kStartPen = 1, kStartCode = 2, kStartAux = 0x0101;

// What give() packs into an entity: pen and code share the low half of the style word, high is its
// upper half, and lineType goes into the layer word.
struct Attributes {
  int pen, code, lineType, high;
};

// The attributes of new entities and the current ones.
struct Taken {
  int chosenPen, chosenCode, chosenAux, chosenAlt, chosenType;
  int pen, code, aux, lineType;
};

// A copy by value, so a snapshot from before a pick outlives the change. The list fills Taken by
// position and has to keep its field order; the current line type is read from colourCode.
Taken taken() {
  const Pen_State_Record& p = Pen_State;
  return {p.chosenPen,  p.chosenStyleCode, p.chosenAuxCode, p.chosenAltAuxCode, p.chosenLineType,
          p.currentPen, p.lineStyleCode,   p.auxCode,       p.colourCode};
}

// A line from (0, 20) to (60, 20), a circle of radius 15 about (40, 80), a
// dimension over (90, 50) - (130, 70) and a symbol over (150, 10) - (170,
// 30), each with its own attributes.
class EntityAttributePick : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    resetPenTables();
    resetPenState(kStartPen, kStartCode);
    Pen_State.colourCode = Pen_State.chosenLineType = kChosenType;
    Pen_State.auxCode = Pen_State.chosenAuxCode = kStartAux;
    line_ = makeLine(makePoint(0, 20), makePoint(60, 20));
    circle_ = makeCircle(makePoint(40, 80), makePoint(55, 80));
    dimension_ = makeDimension(makePoint(90, 50), makePoint(130, 70));
    // The extents are set on the loaded record and put back, which gives the pick a box to hit.
    // They are stored high before low: x 130 and 90, then y 70 and 50.
    Load_Dimension(dimension_);
    Current.dimension.rec.setExtents(dimension::kExtents,
                                     Extents_Block{{130, 90, 70, 50, 0.0, 0.0}});
    Put_Dimension(dimension_);
    symbol_ = symbolOver(150, 10, 170, 30);
  }
  // Overwrites both attribute words of an entity that exists already, so one line can serve
  // several cases with different attributes.
  static void give(int cls, int n, const Attributes& a) {
    int words[2] = {0, 0};
    // Pen 5, code 3 and high 0x0213 give a low half of 5 | 3 << kCodeShift under an upper half of
    // 0x0213. The halves are joined before the sign is turned, because the negation applies to the
    // whole word.
    Join_Halves_2(words[0], a.pen | (a.code << style::kCodeShift), a.high);
    // A symbol's style word is stored with its sign flagged.
    if (cls == kSymbolClass) words[0] = -words[0];
    // No test gives its entity line type 4, the chosen one, so a type taken by mistake would be
    // noticed.
    Pack_Layer_Word(words[1], 1, a.lineType, 0);
    Replace_Entity_Attributes(cls, n, words);
  }
  int line_ = 0, circle_ = 0, dimension_ = 0, symbol_ = 0;
};

// Each case writes its words into an entity, clicks on it once and compares the chosen and the
// current attributes. The high half ends as the auxiliary code, as the alternative code (30207
// with line type 11) or as 0 when it reads as none.
TEST_F(EntityAttributePick, ThePickedEntitysWordsBecomeTheChosenAndCurrentAttributes) {
  struct Case {
    const char* what;
    int cls;
    Attributes words;
    double x, y;
    // The expected results; the code has no column because it is taken unchanged in every case,
    // even where the pen is refused.
    int pen, aux, alt;
  };
  const Case cases[] = {
      {"a dashed line with terminators", kLineClass, {5, 3, 2, 0x0213}, 30, 20, 5, 0x0213, 0},
      {"a circle in a symbol line type: the symbol reference",
       kCircleClass,
       {7, 6, 11, 30207},
       55,
       80,
       7,
       0,
       30207},
      {"a dimension whose high half reads as none",
       kDimensionClass,
       {12, 1, 0, attr::kHalfNone},
       120,
       60,
       12,
       0,
       0},
      {"a symbol whose style word is stored negated",
       kSymbolClass,
       {3, 5, 1, 0x0207},
       160,
       20,
       3,
       0x0207,
       0},
      {"a pen beyond the pen table keeps the chosen pen",
       kLineClass,
       {pens::kPens + 36, 4, 0, 0x0305},
       30,
       20,
       kStartPen,
       0x0305,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Start afresh for each case: the last one expects the kept pen to be 1, but without the reset
    // it would find pen 3 from the symbol before it.
    resetPenState(kStartPen, kStartCode);
    Pen_State.colourCode = Pen_State.chosenLineType = kChosenType;
    const int n = c.cls == kLineClass     ? line_
                  : c.cls == kCircleClass ? circle_
                  : c.cls == kSymbolClass ? symbol_
                                          : dimension_;
    give(c.cls, n, c.words);
    // The step has to be queued before the call, which gets its picks from the script.
    script({clickStep(c.x, c.y)});
    Take_Entity_Attributes();
    const Taken t = taken();
    EXPECT_EQ(t.chosenPen, c.pen);
    EXPECT_EQ(t.chosenCode, c.words.code);
    EXPECT_EQ(t.chosenAux, c.aux);
    EXPECT_EQ(t.chosenAlt, c.alt);
    EXPECT_EQ(t.chosenType, kChosenType) << "the line type is not taken";
    EXPECT_EQ(t.pen, c.pen) << "re-applied as the current pen";
    EXPECT_EQ(t.code, c.words.code);
    EXPECT_EQ(t.aux, c.aux);
    EXPECT_EQ(t.lineType, kChosenType);
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(EntityAttributePick, TheRightButtonEndsThePickWithNothingChanged) {
  // Attributes unlike the start values, so that taking them by mistake would change the snapshot
  // below.
  give(kLineClass, line_, {9, 5, 3, 0x0404});
  const Taken before = taken();
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
  };
  const Case cases[] = {
      {"at once", {clickStep(0, 0, kRight)}},
      {"after a miss", {clickStep(170, 100), clickStep(0, 0, kRight)}},
  };
  // Both cases are held against the one snapshot. In the second, (170, 100) lies on no entity, and
  // the used-up script shows that the pick went on after the miss until the right button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script(c.steps);
    Take_Entity_Attributes();
    const Taken after = taken();
    EXPECT_EQ(after.chosenPen, before.chosenPen);
    EXPECT_EQ(after.chosenCode, before.chosenCode);
    EXPECT_EQ(after.chosenAux, before.chosenAux);
    EXPECT_EQ(after.chosenAlt, before.chosenAlt);
    EXPECT_EQ(after.pen, before.pen);
    EXPECT_EQ(after.code, before.code);
    EXPECT_EQ(after.aux, before.aux);
    EXPECT_EQ(after.lineType, before.lineType);
    EXPECT_TRUE(scriptUsedUp());
  }
}

// The same pick reached through the line type menu call. The click at (55, 80) is on the circle,
// 15 to the right of its centre (40, 80); its own line type 3 must not replace the chosen 4.
TEST_F(EntityAttributePick, TheLineTypeChoiceTakesThePickedSettingsAndNothingElse) {
  give(kCircleClass, circle_, {6, 7, 3, 0x0502});
  script({clickStep(55, 80)});
  Choose_Line_Type(line_choice::kTakeSettings);
  const Taken t = taken();
  EXPECT_EQ(t.chosenPen, 6);
  EXPECT_EQ(t.chosenCode, 7);
  EXPECT_EQ(t.chosenAux, 0x0502);
  EXPECT_EQ(t.chosenType, kChosenType);
  EXPECT_EQ(t.aux, 0x0502);
  EXPECT_TRUE(scriptUsedUp());
}

}  // namespace
