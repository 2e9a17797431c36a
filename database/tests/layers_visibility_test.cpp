/*
 * Checks how layers are added, found, purged, listed and switched, and how layer states, pens and
 * entity flags decide whether something is hidden. The functions share global records
 * (Layer_Table, Pen_Tables, Current and Chains), so the fixture resets the layer and pen state
 * before a test fills in its own. After the reset BASIC is layer 1, and the first layer added gets
 * number 2. Adding a layer also puts it in hand, which matters to the purge and list tests,
 * because a layer in hand is not purged and the list reports its position. Visibility tests write
 * a line or plane on a layer first and then ask the question.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_refs.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/fresh_drawing.h"
#include "database/visibility.h"
#include "graphics/pen_state.h"

namespace {

// Gives the tests a table holding just BASIC, cleared pen tables, and helpers that build layers
// and lines through the database functions.
class Layers : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetLayerTable();
    yv::resetPenTables();
    // The drawing pass and the flag filter both change the answers about visibility, and tests
    // below set them, so they start from 0 here.
    Layer_Table.pass = 0;
    Current.layerFilterMode = 0;
  }
  // Pads the name to the 32 characters the table uses and returns the layer left in hand. That is
  // the old number when the name exists already, and Find_Or_Add_Layer leaves 0 there when the
  // table is full.
  int add(const std::string& name, int mode = 1) {
    std::string field = yv::fixedField(name, 32);
    Find_Or_Add_Layer(field, mode);
    return Layer_Table.inHand;
  }
  int define(const std::string& name, int on = -1, int background = -1) {
    std::string field = yv::fixedField(name, 32);
    // The -7 is no valid answer, so a number or a refusal of 0 seen by a test must have been
    // written by Define_Layer.
    int n = -7;
    Define_Layer(n, field, -1, -1, -1, on, background);
    return n;
  }
  // A line between points 1 and 2 on a layer with a pen.
  void line(int n, int layer, int pen, int style = 0) {
    // Both points get an empty chain node, written directly, so the line does not need real points
    // made first.
    Put_Chain_Node(1, 0, 0);
    Put_Chain_Node(2, 0, 0);
    Put_Line_Points(n, 1, 2);
    int word = 0;
    Make_Style_Word(word, pen, style);
    // Set_Line_Attr takes no layer argument. The layer goes through Current.attrLayerWord, which
    // must be set before the call, and it may carry flag bits above the layer number.
    Current.attrLayerWord = layer;
    Set_Line_Attr(n, word);
  }
};

TEST_F(Layers, ClearedTableHoldsBasic) {
  EXPECT_EQ(Layer_Table.count, 1);
  EXPECT_EQ(Current_Layer(), 1);
  EXPECT_EQ(Layer_Number_Of(yv::fixedField("BASIC", 32)), 1);
}

struct NameCase {
  std::string stored, asked;
  bool found;
};
class LayerNames : public Layers, public ::testing::WithParamInterface<NameCase> {};
TEST_P(LayerNames, LookupIsInUpperCase) {
  add(GetParam().stored);
  const int n = Find_Layer(yv::fixedField(GetParam().asked, 32), 0);
  EXPECT_EQ(n != 0, GetParam().found);
}
INSTANTIATE_TEST_SUITE_P(Table, LayerNames,
                         ::testing::Values(NameCase{"walls", "WALLS", true},
                                           NameCase{"Walls", "wAlLs", true},
                                           NameCase{"DOORS", "doors", true},
                                           NameCase{"doors", "door", false},
                                           NameCase{"a|b", "A|B", true}));

TEST_F(Layers, FindOrAddAddsOnceAndStoresUpperCase) {
  std::string name = yv::fixedField("roof", 32);
  Find_Or_Add_Layer(name, 1);
  EXPECT_EQ(name.substr(0, 4), "ROOF");
  // The added field tells the two outcomes apart: 1 after a new layer, -1 when the name was found.
  EXPECT_EQ(Layer_Table.added, 1);
  const int n = Layer_Table.inHand;
  EXPECT_EQ(n, 2);
  EXPECT_EQ(Current_Layer(), 2);
  EXPECT_EQ(Layer_Table.state[2], 1);
  EXPECT_EQ(add("ROOF"), n);
  EXPECT_EQ(Layer_Table.added, -1);
  EXPECT_EQ(Layer_Table.count, 2);
}

TEST_F(Layers, PurgedLayerNumberIsReusedAndItsNameFree) {
  const int a = add("A");
  add("B");
  int status = 0;
  // B is in hand after the adds. Selecting layer 1 and clearing the used mark of A rules out the
  // reasons for refusing the purge.
  Select_Layer(1, 0, status);
  Layer_Table.used[a] = 0;
  EXPECT_EQ(Purge_Layer(a, 0), 1);
  EXPECT_EQ(Find_Layer(yv::fixedField("A", 32), 0), 0);
  EXPECT_EQ(add("A"), a);  // takes the purged number
  // BASIC, A and B: reusing the number of A brings the count back to 3 instead of growing it.
  EXPECT_EQ(Count_Layers(), 3);
  std::string name(32, ' ');
  int number = a, pen = 0, style = 0, colour = 0, on = 0, bg = 0;
  // Adding A again put it in hand, so BASIC has to take its place before A can be purged a second
  // time.
  Layer_Table.inHand = 1;
  Purge_Layer(a, 0);
  Get_Layer_Fields(number, name, pen, style, colour, on, bg);
  // Asking for the fields of a purged layer sets the number passed in to 0, while the name still
  // reads as the purged marker.
  EXPECT_EQ(number, 0);
  EXPECT_EQ(yv::trimmedRight(name), "ZZ_PURGED_LAYER");
}

TEST_F(Layers, BasicUsedAndInHandLayersAreNotPurged) {
  const int a = add("USED");
  add("KEPT");
  // Asking for the state has a side effect: it marks the layer as used, and that mark makes the
  // purge below answer 0.
  Layer_State(a);  // a drawn entity asked for it
  EXPECT_EQ(Purge_Layer(a, 0), 0);
  EXPECT_EQ(Purge_Layer(Layer_Table.inHand, 0), 0);
  // With layer 3 in hand, the refusal for layer 1 cannot come from its being in hand.
  Layer_Table.inHand = 3;
  EXPECT_EQ(Purge_Layer(1, 0), 0);  // BASIC
}

TEST_F(Layers, NumbersAbove4095AreRefused) {
  // Fills the table by hand, with the count at the limit and each slot pointing to its own number,
  // instead of adding thousands of layers.
  Layer_Table.count = 4095;
  for (int i = 2; i <= 4095; ++i) Layer_Table.slot[i] = i;
  std::string name = yv::fixedField("ONE TOO MANY", 32);
  Find_Or_Add_Layer(name, 1);
  EXPECT_EQ(Layer_Table.inHand, 0);
  EXPECT_EQ(Layer_Table.count, 4095);
  EXPECT_EQ(define("ALSO TOO MANY", 1), 0);
  // One below the limit there is room for one more, which gets number 4095.
  Layer_Table.count = 4094;
  EXPECT_EQ(define("LAST ONE", 1), 4095);
}

TEST_F(Layers, DefineClampsFields) {
  std::string name = yv::fixedField("pens", 32);
  int n = 0;
  // Pen 99 comes back as 63, style 40 as 12 and colour 0 as 1, so values too high and too low are
  // both brought into range.
  Define_Layer(n, name, 99, 40, 0, 1, 0);
  std::string got(32, ' ');
  int pen = 0, style = 0, colour = 0, on = 0, bg = 0;
  Get_Layer_Fields(n, got, pen, style, colour, on, bg);
  EXPECT_EQ(pen, 63);
  EXPECT_EQ(style, 12);
  EXPECT_EQ(colour, 1);
  EXPECT_EQ(on, 1);
}

struct StateCase {
  int state, pass;
  int answer;
};
// The answer depends on the state word and the pass together. State 1 shows in passes 0 and 2 but
// not in 1, while state 3 shows in pass 1 but not in 0 or 2.
class LayerStates : public Layers, public ::testing::WithParamInterface<StateCase> {};
TEST_P(LayerStates, DrawingPasses) {
  const int n = add("L");
  Set_Layer_State_Word(n, GetParam().state);
  Layer_Table.pass = GetParam().pass;
  EXPECT_EQ(Layer_State(n), GetParam().answer);
}
INSTANTIATE_TEST_SUITE_P(Table, LayerStates,
                         ::testing::Values(StateCase{1, 0, 1}, StateCase{0, 0, 0},
                                           StateCase{3, 1, 1}, StateCase{3, 2, 0},
                                           StateCase{3, 0, 0}, StateCase{2, 1, 0},
                                           StateCase{1, 1, 0}, StateCase{1, 2, 1}));

// Numbers below 1 are taken as layer 1, and the used mark goes to that layer as well.
TEST_F(Layers, LayerZeroOrNegativeAsksLayerOne) {
  EXPECT_EQ(Layer_State(0), 1);
  EXPECT_EQ(Layer_State(-4), 1);
  EXPECT_EQ(Layer_Table.used[1], 1);
}

TEST_F(Layers, AllLayersOnLeavesBackgroundLayers) {
  const int a = add("A");
  const int b = add("B");
  Set_Layer_State_Word(a, 0);
  Set_Layer_State_Word(b, 2);
  // Layer A goes from 0 to 1, but B keeps its 2, so switching on does not overwrite a background
  // state.
  Set_All_Layers_Flag(1);
  EXPECT_EQ(Layer_Table.state[a], 1);
  EXPECT_EQ(Layer_Table.state[b], 2);
  EXPECT_EQ(Any_Background_Layer(), 1);
}

TEST_F(Layers, OnFlagsSavedAndRestoredOnce) {
  const int a = add("A");
  Save_Layer_On_Flags_Pending();
  Set_Layer_State_Word(a, 0);
  Restore_Saved_On_Flags();
  EXPECT_EQ(Layer_Table.state[a], 1);
  Set_Layer_State_Word(a, 0);
  Restore_Saved_On_Flags();  // not pending any more
  EXPECT_EQ(Layer_Table.state[a], 0);
}

struct CodeCase {
  std::string name;
  int code;
};
// The code is read from the first two characters, where a leading blank is allowed. An underscore
// after them gives a positive code and an equals sign a negative one: 05_ is 5, 05= is -5. A
// number of 25 gives 0, while 19 is accepted.
class LayerNameCodes : public Layers, public ::testing::WithParamInterface<CodeCase> {};
TEST_P(LayerNameCodes, FromTheLeadingDigits) {
  const int n = add(GetParam().name);
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  EXPECT_EQ(Layer_Table.nameCode[n], GetParam().code);
  // Two indexes are in play: nameCode goes by layer number, while listNumbers and Layer_Name_Code
  // go by position in the sorted list.
  EXPECT_EQ(Layer_Table.listNumbers[position], n);
  int code = 99;
  Layer_Name_Code(position, code);
  EXPECT_EQ(code, GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Table, LayerNameCodes,
                         ::testing::Values(CodeCase{"05_WALLS", 5}, CodeCase{"05=WALLS", -5},
                                           CodeCase{"25_WALLS", 0}, CodeCase{"WALLS", 0},
                                           CodeCase{"19_X", 19}, CodeCase{" 7_X", 7},
                                           CodeCase{"A5_X", 0}, CodeCase{"00=X", 0}));

TEST_F(Layers, NameCodesFollowLayerNumbersAfterAPurge) {
  const int a = add("03_A");
  const int b = add("04_B");
  const int c = add("06_C");
  Layer_Table.inHand = 1;
  // The purge leaves a gap, so layer C has number 4 in a list of three. Codes stored by list
  // position would be read from the wrong entry.
  Purge_Layer(b, 0);
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Layer_Table.nameCode[a], 3);
  EXPECT_EQ(Layer_Table.nameCode[c], 6);
}

TEST_F(Layers, SortedListAndPosition) {
  add("ZETA");
  const int alpha = add("ALPHA");
  int count = 0, position = 0;
  // Sorted, the list is ALPHA (3), BASIC (1), ZETA (2). The position returned is 1 because ALPHA
  // was added last and is in hand.
  Build_Layer_List(count, position);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Layer_Table.listNumbers[1], alpha);
  EXPECT_EQ(position, 1);
  int status = 0;
  // A negative number selects by position: -3 is the third entry, layer 2.
  Select_Layer(-3, 0, status);  // by list position: ZETA
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Current_Layer(), 2);
  Select_Layer(9, 0, status);
  EXPECT_EQ(status, -1);
}

TEST_F(Layers, CodeTwelveMapsRoundTrip) {
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(Unmap_Code_12(Map_Code_12(c)), c);
  // Outside 1 to 12 the maps fall back to fixed values instead of failing.
  EXPECT_EQ(Map_Code_12(0), 3);
  EXPECT_EQ(Unmap_Code_12(13), 1);
}

TEST_F(Layers, PrefixesBeforeTheBar) {
  add("HOUSE|WALLS");
  add("HOUSE|ROOF");
  add("|NOPREFIX");
  // Two names share HOUSE, which is stored once, and an empty prefix before the bar is not stored.
  EXPECT_EQ(Layer_Table.prefixCount, 1);
  EXPECT_EQ(yv::trimmedRight(Layer_Table.prefixes[0].view()), "HOUSE");
}

// Visibility of a line against its layer's state and its pen.
struct HiddenCase {
  int layerState;
  int penOff;  // pen 4 switched off
  int penMap;  // map entry of pen 4
  int expected;
};
class LineHidden : public Layers, public ::testing::WithParamInterface<HiddenCase> {};
TEST_P(LineHidden, AgainstLayerStatesAndPens) {
  const HiddenCase c = GetParam();
  const int layer = add("L");
  Set_Layer_State_Word(layer, c.layerState);
  // The penOff entry of a pen lies one above its number, so pen 4 is entry 5, while penMap is
  // indexed by the pen itself.
  Pen_Tables.penOff[5] = c.penOff;
  Pen_Tables.penMap[4] = c.penMap;
  line(1, layer, 4);
  EXPECT_EQ(Is_Entity_Hidden(2, 1), c.expected);
  // Hiding a line on a shown layer because of its pen turns the entry from 1 to 2.
  if (c.penOff != 0 && c.layerState == 1) { EXPECT_EQ(Pen_Tables.penOff[5], 2); }
}
INSTANTIATE_TEST_SUITE_P(Table, LineHidden,
                         ::testing::Values(HiddenCase{1, 0, 4, 0}, HiddenCase{0, 0, 4, 1},
                                           HiddenCase{3, 0, 4, 1}, HiddenCase{2, 0, 4, 1},
                                           HiddenCase{1, 1, 4, 1}, HiddenCase{1, 0, -1, 1}));

TEST_F(Layers, DrawingTestNeedsOnlyAnOddState) {
  const int layer = add("L");
  Set_Layer_State_Word(layer, 3);
  Layer_Table.pass = 5;  // a pass value that answers the state word
  int style = 0, code = 0;
  Make_Style_Word(style, 4, code);
  // State 3 is odd but not 1: the first function calls it hidden, the second does not.
  EXPECT_EQ(Style_Layer_Hidden(style, layer), 1);
  EXPECT_EQ(Is_Style_Layer_Hidden(style, layer), 0);
}

TEST_F(Layers, PenMasksReportSwitchedOffPens) {
  Pen_Tables.penOff[5] = 1;
  const int layer = add("L");
  line(1, layer, 4);
  Is_Entity_Hidden(2, 1);
  int m1 = 0, m2 = 0;
  Get_Pen_Off_Masks(m1, m2);
  // Bit 4 of the first mask is entry 5, pen 4. Below, bit 31 of the second mask is entry 64, and
  // setting the masks also clears entry 5.
  EXPECT_EQ(m1, 1 << 4);
  Set_Pen_Off_Masks(0, 1 << 31);
  EXPECT_EQ(Pen_Tables.penOff[64], 1);
  EXPECT_EQ(Pen_Tables.penOff[5], 0);
}

TEST_F(Layers, DeletedAndFlagFilteredEntities) {
  const int layer = add("L");
  line(1, layer, 1);
  line(2, layer | (1 << 19), 1);
  Flip_Line_Flag(3);  // line 3 is free: first point 0
  EXPECT_EQ(Is_Entity_Hidden(2, 3), 1);
  Set_Flag_Filter(-2);
  EXPECT_EQ(Is_Entity_Hidden(2, 1), 1);
  EXPECT_EQ(Is_Entity_Hidden(2, 2), 0);
  Set_Flag_Filter(-3);
  EXPECT_EQ(Is_Entity_Hidden(2, 1), 0);
  EXPECT_EQ(Is_Entity_Hidden(2, 2), 1);
  Set_Entity_Flags_By_Kind(0, -1);
  EXPECT_EQ(Current.layerFilterMode, 0);
}

TEST_F(Layers, EntityFlagsOnSymbolsSkipDeletedOnes) {
  Drawing_Counts.highest(yv::kSymbolClass) = 3;
  for (int n = 1; n <= 3; ++n) {
    Load_Symbol(n);
    // A negative code word marks the symbol as deleted, so setting flags by kind passes it over.
    Current.symbol.rec.w[yv::symbol::kCode] = n == 2 ? -5 : 7;  // symbol 2 is marked
    Current.symbol.rec.w[yv::symbol::kLayer] = 1;
    Put_Symbol(n);
  }
  Set_Entity_Flags_By_Kind(32, 1);
  // The word -(60000000 + n) names symbol n, and class 5 with the plain number reaches the same
  // symbols.
  EXPECT_EQ(Get_Entity_Flag(-(60000000 + 1)), 1);
  EXPECT_EQ(Get_Entity_Flag(-(60000000 + 2)), 0);
  EXPECT_EQ(Get_Entity_Flag_Of(5, 3), 1);
  Set_Entity_Flag(7, 1);  // a point: nothing
  EXPECT_EQ(Get_Entity_Flag(7), 0);
}

TEST_F(Layers, PointChainVisibility) {
  const int shown = add("SHOWN");
  const int frozen = add("FROZEN");
  Set_Layer_State_Word(frozen, 0);
  line(1, shown, 1);
  int node = 1;
  Chains.nextNode = yv::chain::kFirstFreeNode;
  Append_Chain_Word(1, node);  // line 1 uses point 1
  Load_Plane(3);
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Current.plane.rec.w[yv::plane::kLayer] = frozen;
  Put_Plane(3);
  Append_Chain_Word(70000003, node);
  // The chain now holds a shown line and a plane on a frozen layer, and this mixture answers 3. A
  // chain without entities, such as 77, answers 0.
  int result = -1;
  Chain_Visibility(1, result);
  EXPECT_EQ(result, 3);
  Chain_Visibility(77, result);
  EXPECT_EQ(result, 0);
  Point_Chain_Visibility(1, result);
  EXPECT_EQ(result, 3);
}

}  // namespace
