/*
 * Checks how style words, line types and pen commands become the current pen, line style,
 * terminators and device colour. In a style word the pen sits in the low bits, the line style
 * starts at bit 11, and the use of the high half depends on the routine and the line type. A pen
 * passes through the substitution and the pen map before its colour is sent, which shows as a
 * recorded 'c' call. Current attributes change with whatever is drawn, while the chosen ones are
 * kept aside for Restore_Attributes to bring back.
 */
#include <gtest/gtest.h>

#include "database/layers.h"
#include "database/pens.h"
#include "database/records.h"
#include "display/pen_substitution.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::deviceCalls;
using yv::test::KernelTest;

// Pen tables, substitution and pen state are globals, so they are reset both before and after a
// test. Tests start with pen 1 current and no substitution.
class PenState : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    yv::resetPenTables();
    Pen_Substitution = {};
    yv::resetPenState(1, 0);
  }
  void TearDown() override {
    yv::resetPenTables();
    Pen_Substitution = {};
    yv::resetPenState(1, 0);
    KernelTest::TearDown();
  }
};

TEST_F(PenState, StyleWordSetsPenCodeAndTerminators) {
  // The high half 0x0123 holds one byte per end, with the shape in the low four bits and the size
  // code above it. 0x23 is shape 3 with size code 2 for the first end, 0x01 is shape 1 for the
  // second.
  Set_Pen_Style(0x0123 << 16 | 5 << 11 | 6, 2);
  EXPECT_EQ(Pen_State.currentPen, 6);
  EXPECT_EQ(Pen_State.lineStyleCode, 5);
  EXPECT_EQ(Pen_State.colourCode, 2);
  EXPECT_EQ(Pen_State.auxCode, 0x0123);
  EXPECT_EQ(Pen_State.termShapes[0], 3);
  EXPECT_EQ(Pen_State.auxParts[0], 3);  // size code 2 + 1
  EXPECT_EQ(Pen_State.termShapes[1], 1);
  ASSERT_EQ(calls('c').size(), 1u);
  EXPECT_EQ(calls('c')[0].a, 7);  // the device colour of pen 6
  // A high half of 0xffff clears the terminators.
  Set_Pen_Style(static_cast<int>(0xFFFF0000u) | 6, 0);
  EXPECT_EQ(Pen_State.auxCode, 0);
  // A symbol line type keeps the high half as its symbol reference.
  Set_Pen_Style(0x0042 << 16 | 6, 12);
  EXPECT_EQ(Pen_State.auxCode, 0);
  EXPECT_EQ(Pen_State.altAuxCode, 0x42);
}

// The counts add up over the whole test. Line type 3 set twice sends one colour; type 12 set twice
// sends two more, as a repeat is not skipped there. After the cache is reset, even a style set
// before is sent again.
TEST_F(PenState, CacheSkipsRepeatsOnlyForDashTypes) {
  const int word = 2 << 11 | 3;
  Set_Pen_Style(word, 3);
  Set_Pen_Style(word, 3);
  EXPECT_EQ(calls('c').size(), 1u);
  Set_Pen_Style(word, 12);
  Set_Pen_Style(word, 12);
  EXPECT_EQ(calls('c').size(), 3u);
  Reset_Pen_Cache();
  Set_Pen_Style(word, 3);
  EXPECT_EQ(calls('c').size(), 4u);
}

// A pen switched off is kept as its negative number, so 5 becomes -5. Pen 0 has no negative and
// becomes -1 instead. No colour is sent for either.
TEST_F(PenState, PenSwitchedOffInThePenMap) {
  Pen_Tables.penMap[5] = -1;
  Pen_Tables.penMap[0] = -1;
  Set_Pen_Style(5, 0);
  EXPECT_EQ(Pen_State.currentPen, -5);
  Set_Pen_Style(0, 0);
  EXPECT_EQ(Pen_State.currentPen, -1);
  EXPECT_TRUE(calls('c').empty());
}

TEST_F(PenState, SymbolInstanceSubstitutesItsPen) {
  // The pen to replace is stored one higher than its number, but the replacement is stored as it
  // is: 4 and 7 turn pen 3 into pen 7.
  Pen_Substitution.from = 4;  // pen 3
  Pen_Substitution.to = 7;
  Set_Pen_Style(3, 0);
  EXPECT_EQ(Pen_State.currentPen, 7);
  // A substituted pen leaves the cache invalid, so the next style set cannot be taken for a repeat
  // and skipped.
  EXPECT_EQ(Pen_State.cachedDevice[0], yv::kInvalidDeviceState);
  Set_Pen_By_Index(3);
  EXPECT_EQ(Pen_State.currentPen, 7);
  Pen_Substitution.lock = 1;  // pen changes refused
  Set_Pen_Style(9, 0);
  EXPECT_EQ(Pen_State.currentPen, 7);
  EXPECT_EQ(Pen_State.lineStyleCode, 0);
}

// A pen change first sends the pen's own colour, 3 for pen 2, and then the highlight colour again;
// without the second call the highlight would be lost.
TEST_F(PenState, HighlightColourComesBackAfterAPenChange) {
  Pen_State.highlightColour = yv::kHighlightColour;
  Set_Pen_By_Index(2);
  const auto c = calls('c');
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].a, 3);
  EXPECT_EQ(c[1].a, -2);
}

// The style is written directly before each call, so the rows do not depend on each other. Value
// 25 leaves styles 10 and 11 alone and turns 5 into 0, while values 1 and 3 give style 10.
// Clearing keeps 0, 8, 10 and 11 and turns 9 and 27 into 0.
TEST_F(PenState, SpecialStyles) {
  const struct {
    int before, value, after;
  } special[] = {{11, 25, 11}, {10, 25, 10}, {5, 25, 0}, {5, 1, 10}, {0, 3, 10}};
  for (const auto& c : special) {
    Pen_State.lineStyleCode = c.before;
    Set_Special_Style(c.value);
    EXPECT_EQ(Pen_State.lineStyleCode, c.after) << c.before << " " << c.value;
  }
  const struct {
    int before, after;
  } cleared[] = {{0, 0}, {8, 8}, {10, 10}, {11, 11}, {9, 0}, {27, 0}};
  for (const auto& c : cleared) {
    Pen_State.lineStyleCode = c.before;
    Clear_Special_Style();
    EXPECT_EQ(Pen_State.lineStyleCode, c.after) << c.before;
  }
  Use_Construction_Pen();
  EXPECT_EQ(Pen_State.lineStyleCode, 8);
}

// Shapes 1, 3 and 4 round to the nearest half: a whole size is its own code, and a half size n +
// 0.5 has code n + 9. So 2.2 gives 2, 2.3 and 2.74 give 11 for 2.5, and 2.76 gives 3. The cases of
// shape 2 count in quarters: 1.3 is 5.2 quarters, code 5.
TEST_F(PenState, KirnTerminatorSizes) {
  const struct {
    int shape;
    double size;
    int code;
  } cases[] = {{4, 2.2, 2}, {4, 2.3, 11}, {4, 2.5, 11}, {4, 2.74, 11}, {4, 2.76, 3}, {3, 1.5, 10},
               {1, 0.5, 9}, {1, 7.5, 16}, {1, 8.0, 8},  {2, 0.5, 2},   {1, 1.0, 1},  {2, 1.3, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(Terminator_Size_Code(c.shape, c.size), c.code) << c.shape << " " << c.size;
  Set_KIRN_Attributes(-1, -1, -1, 4, -1, 2.2, 0);
  // A terminator byte holds the shape plus 16 times the size code less one, here 4 + 16 = 20.
  // Multiplying by 257 puts the same byte in both halves.
  EXPECT_EQ(Pen_State.auxCode, (4 + 16) * 257);    // both ends: shape 4, size code 2
  Set_KIRN_Attributes(-1, -1, -1, 1, -1, 1.0, 2);  // only the end
  EXPECT_EQ(Pen_State.auxCode, (4 + 16) | 1 << 8);
  EXPECT_EQ(Pen_State.chosenAuxCode, Pen_State.auxCode);
  Set_KIRN_Attributes(9, 3, 12, -1, 55, 0.0, 0);
  EXPECT_EQ(Pen_State.chosenPen, 9);
  EXPECT_EQ(Pen_State.chosenStyleCode, 3);
  EXPECT_EQ(Pen_State.chosenLineType, 12);
  EXPECT_EQ(Pen_State.chosenAltAuxCode, 55);
}

// The two maps undo each other for codes 0 to 11. Code 10 comes first in the list, and an
// out-of-range 12 also gives place 0, so a 0 from the forward map does not prove a valid code.
TEST_F(PenState, WeightListOrder) {
  for (int code = 0; code < 12; ++code) EXPECT_EQ(Map_Code12_Back(Map_Code12_Forward(code)), code);
  EXPECT_EQ(Map_Code12_Forward(10), 0);
  EXPECT_EQ(Map_Code12_Forward(8), 11);
  EXPECT_EQ(Map_Code12_Forward(12), 0);
  EXPECT_EQ(Map_Code12_Back(-1), 0);
  EXPECT_EQ(Map_Code12_Back(10), 9);
}

// The lock keeps the line type at 2, yet the call still invalidates the cache.
TEST_F(PenState, LineTypeLockKeepsTheLineType) {
  Pen_State.colourCode = 2;
  Pen_Substitution.lineTypeLock = 1;
  Set_Line_Type_Code(5);
  EXPECT_EQ(Pen_State.colourCode, 2);
  EXPECT_EQ(Pen_State.cachedDevice[0], yv::kInvalidDeviceState);
  Pen_Substitution.lineTypeLock = 0;
  Set_Line_Type_Code(5);
  EXPECT_EQ(Pen_State.colourCode, 5);
}

TEST_F(PenState, RestoreAttributesPutsTheChosenOnesBack) {
  // The attribute word takes its low 12 bits from the current layer, so the layer table has to be
  // in a known state first.
  yv::resetLayerTable();
  Pen_State.chosenPen = 5;
  Pen_State.chosenStyleCode = 3;
  Pen_State.chosenLineType = 4;
  Pen_State.chosenAuxCode = 0x21;
  Set_Pen_Style(0x99 << 16 | 7 << 11 | 9, 2);
  Restore_Attributes();
  EXPECT_EQ(Pen_State.currentPen, 5);
  EXPECT_EQ(Pen_State.lineStyleCode, 3);
  EXPECT_EQ(Pen_State.colourCode, 4);
  EXPECT_EQ(Pen_State.auxCode, 0x21);
  EXPECT_EQ(Attribute_Line_Type(Current.attrLayerWord), 4);
  EXPECT_EQ(Current.attrLayerWord & 0xFFF, Current_Layer());
  // Restoring resolves the chosen pen through the map again, so a pen switched off in the meantime
  // comes back as -5.
  Pen_Tables.penMap[5] = -1;
  Restore_Attributes();
  EXPECT_EQ(Pen_State.currentPen, -5);
}

TEST_F(PenState, ScaleAndGetters) {
  Pen_State.preparedLineType = 7;
  Set_Line_Type_Scale(2.5);
  EXPECT_EQ(Get_Pattern_Phase(), 2.5);
  // A new scale drops the prepared line type, since a pattern prepared at the old scale no longer
  // fits.
  EXPECT_EQ(Pen_State.preparedLineType, 0);
  Set_Current_Attributes(12, 4, 3, 0);
  int a = 0, b = 0;
  Get_Entity_Pen_And_Weight(a, b);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 4);
  Get_Pen_And_Line_Type(a, b);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 3);
  Set_Current_Attributes(64, 1, 1, 0);  // pens from 64 on are refused
  EXPECT_EQ(Pen_State.currentPen, 12);
  // Here the high half of the word is the line type, not terminators: 6, 2 and 9 become the chosen
  // line type, style and pen.
  Take_Style_Word_As_Current(6 << 16 | 2 << 11 | 9);
  EXPECT_EQ(Pen_State.chosenPen, 9);
  EXPECT_EQ(Pen_State.chosenStyleCode, 2);
  EXPECT_EQ(Pen_State.chosenLineType, 6);
}

}  // namespace

#include "console/pen_settings.h"
#include "graphics/kernel_aliases.h"

namespace {

// Set_Pen_And_Style changes the chosen attributes as well as the current ones, whereas
// Set_Pen_Style changes only the current ones. That is why pen 6 and style 4 return after an
// entity was drawn with pen 9.
TEST_F(PenState, PenCommandSurvivesRestoringTheAttributes) {
  yv::resetLayerTable();
  Set_Pen_And_Style(6, 4);
  Set_Pen_Style(2 << 11 | 9, 0);  // an entity drawn with its own pen
  Restore_Attributes();
  EXPECT_EQ(Pen_State.currentPen, 6);
  EXPECT_EQ(Pen_State.lineStyleCode, 4);
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  EXPECT_EQ(style & 0x3FF, 6);
  Set_Pen_And_Style(1, 0);
}

TEST_F(PenState, OtherNamesReachTheSameRoutines) {
  Set_Colour_Code(7);
  int code = 0, lineType = 0;
  Get_Style_And_Colour(code, lineType);
  EXPECT_EQ(lineType, 7);
  Use_Background_Pen();
  EXPECT_EQ(Pen_State.lineStyleCode, 8);
  int w = 0;
  Set_Attribute_Colour(w, 12);
  EXPECT_EQ(Attribute_Colour(w), 12);
}

}  // namespace

#include "output/print_view.h"
#include "solids/model_output.h"

namespace {

// With the last argument 0 the style and the high half are taken over, but the pen stays at 1 and
// no colour is sent. Line type 0 puts the high half in altAuxCode only; line type 2 uses it as
// terminators.
TEST_F(PenState, FlaggedStyleAppliesThePenOnlyWhenAsked) {
  Set_Pen_Style_Flagged(0x0012 << 16 | 3 << 11 | 6, 0, 0);
  EXPECT_EQ(Pen_State.lineStyleCode, 3);
  EXPECT_EQ(Pen_State.auxCode, 0);  // line type 0: no terminators
  EXPECT_EQ(Pen_State.altAuxCode, 0x12);
  EXPECT_EQ(Pen_State.currentPen, 1);  // not resolved
  EXPECT_TRUE(calls('c').empty());
  Set_Pen_Style_Flagged(0x0012 << 16 | 3 << 11 | 6, 2, 1);
  EXPECT_EQ(Pen_State.auxCode, 0x12);
  EXPECT_EQ(Pen_State.currentPen, 6);
  EXPECT_EQ(calls('c').size(), 1u);
}

// Value 1 sets the flag when lines are diverted, when a model is output, or when printing without
// construction lines; otherwise it clears it. Value -1 leaves the flag alone. Each row starts from
// 7, which neither outcome of value 1 produces, so an untouched flag can be told apart.
TEST_F(PenState, ConstructionLinesAreSkippedOnlyWhereAsked) {
  const struct {
    int value, diversion, printer, printConstruction, modelMode, flag;
  } cases[] = {{1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 1},
               {1, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 1}, {-1, 1, 0, 0, 0, 7}};
  for (const auto& c : cases) {
    Pen_State.drawingStyle8 = 7;
    Pen_Moves_State.diversion = c.diversion;
    Print_View_Common.printerOutput = c.printer;
    Print_View_Common.drawConstructionLines = c.printConstruction;
    Model_Output_State.modeWord = c.modelMode;
    Set_Background_Skip(c.value);
    EXPECT_EQ(Pen_State.drawingStyle8, c.flag)
        << c.value << c.diversion << c.printer << c.printConstruction;
  }
  // The fixture does not reset these globals itself, so the test puts them back before it ends.
  Pen_Moves_State.diversion = 0;
  Print_View_Common = {};
  Model_Output_State = {};
  Pen_State.drawingStyle8 = 0;
}

}  // namespace
