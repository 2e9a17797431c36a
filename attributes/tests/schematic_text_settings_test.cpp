// The settings the schematic texts are written in, and the attributes
// they carry.
#include <gtest/gtest.h>

#include <string>

#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/symbol_text.h"
#include "attributes/tests/symbol_drawing_fixture.h"
#include "base/fixed_text.h"
#include "database/layers.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "graphics/grid_state.h"
#include "graphics/pen_state.h"

namespace schematicx5test {

// Checks how schematic texts borrow the global text, pen and layer settings and hand them back,
// what a written text carries, and how Schematic_Mode switches text frames and the grid.
// Enter_Schematic_Text_Settings keeps the settings it finds and puts the schematic ones in force;
// Leave_Schematic_Text_Settings brings the kept ones back, so the two must be called in pairs
// around any writing. The user's font is 1 and the schematic font 2, which tells the two states
// apart.
class X5TextSettings : public yv::test::SymbolDrawingTest {
 protected:
  void SetUp() override {
    SymbolDrawingTest::SetUp();
    // The fonts hold just the characters that the tests write, so a new text with other characters
    // needs them added here.
    writeFont(1, "X5FONTA", "0123456789()-KW");
    writeFont(2, "X5FONTB", "0123456789()-KW");
    Text_Settings.wanted.font = 1;
    // Brings the wanted font into force, so that fontNumber starts at the user's 1 as well.
    Apply_Text_Style();
    Schematic_Settings.font = 2;
  }
  static std::string textOf(int n) {
    std::string t;
    Symbol_Text(n, t, 0);
    return yv::usedText(t);
  }
};

TEST_F(X5TextSettings, TextsTakeTheSchematicFontPenAndLayerAndTheUsersComeBack) {
  Schematic_Settings.pen = 5;
  Schematic_Settings.layer = 3;
  // Current and chosen values are set alike, so that the checks after leaving can tell whether
  // both came back.
  Pen_State.currentPen = Pen_State.chosenPen = 2;
  Pen_State.lineStyleCode = Pen_State.chosenStyleCode = 4;
  const int layer = Current_Layer();
  Enter_Schematic_Text_Settings(true);
  EXPECT_EQ(Text_Settings.wanted.font, 2);
  EXPECT_EQ(Text_Settings.fontNumber, 2);
  EXPECT_EQ(Pen_State.chosenPen, 5);
  EXPECT_EQ(Pen_State.lineStyleCode, 0);
  EXPECT_EQ(Current_Layer(), 3);
  const int n = Write_Schematic_Text("101", 10, 20, 2, "WIRE_NUM", "");
  ASSERT_GT(n, 0);
  Load_Symbol(n);
  // The layer number is compared in the low twelve bits of the word; the mask drops whatever the
  // higher bits hold.
  EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kLayer] & 0xFFF, 3);
  Leave_Schematic_Text_Settings();
  EXPECT_EQ(Text_Settings.wanted.font, 1);
  EXPECT_EQ(Text_Settings.fontNumber, 1);
  EXPECT_EQ(Pen_State.chosenPen, 2);
  EXPECT_EQ(Pen_State.currentPen, 2);
  EXPECT_EQ(Pen_State.lineStyleCode, 4);
  EXPECT_EQ(Current_Layer(), layer);
}

TEST_F(X5TextSettings, APenBelowOneAndNoLayerKeepTheUsers) {
  Schematic_Settings.pen = -1;
  // A layer is set here, yet passing false to Enter_Schematic_Text_Settings leaves the user's
  // layer in force.
  Schematic_Settings.layer = 3;
  Pen_State.currentPen = Pen_State.chosenPen = 2;
  const int layer = Current_Layer();
  Enter_Schematic_Text_Settings(false);
  EXPECT_EQ(Pen_State.chosenPen, 2);
  EXPECT_EQ(Current_Layer(), layer);
  Leave_Schematic_Text_Settings();
}

TEST_F(X5TextSettings, EnteringNestsAndTheOutermostLeaveGivesTheUsersBack) {
  Text_Settings.justification = 1;
  Enter_Schematic_Text_Settings(false);
  // Changed between the two enters, so that each level has its own value to give back: the inner
  // leave returns 0 and the outer one 1.
  Set_Text_Justification(0);
  Enter_Schematic_Text_Settings(false);
  Set_Text_Justification(2);
  Leave_Schematic_Text_Settings();
  EXPECT_EQ(Text_Settings.justification, 0);
  // Still the schematic font, because the inner enter found font 2 already in force.
  EXPECT_EQ(Text_Settings.wanted.font, 2);
  Leave_Schematic_Text_Settings();
  EXPECT_EQ(Text_Settings.justification, 1);
  EXPECT_EQ(Text_Settings.wanted.font, 1);
  // One Leave too many changes nothing.
  Leave_Schematic_Text_Settings();
  EXPECT_EQ(Text_Settings.wanted.font, 1);
}

TEST_F(X5TextSettings, WrittenTextsCarryTheirRoleAndDevice) {
  Enter_Schematic_Text_Settings(false);
  const int a = Write_Schematic_Text("1K1-2", 10, 20, 2, "REFERENCE", "1K1");
  const int b = Write_Schematic_Text("(5)", 30, 40, 0, "TERM_NUM", "");
  Leave_Schematic_Text_Settings();
  ASSERT_GT(a, 0);
  ASSERT_GT(b, a);
  EXPECT_EQ(textOf(a), "1K1-2");
  EXPECT_EQ(textOf(b), "(5)");
  EXPECT_EQ(Schematic_Attribute(a, yv::schematic::kRoleAttribute), "REFERENCE");
  EXPECT_EQ(Schematic_Attribute(a, yv::schematic::kDeviceAttribute), "1K1");
  EXPECT_EQ(Schematic_Attribute(b, yv::schematic::kRoleAttribute), "TERM_NUM");
  EXPECT_EQ(Schematic_Attribute(b, yv::schematic::kDeviceAttribute), "");
  Load_Symbol(a);
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(yv::symbol::kPosition), 10.0);
  // A double fills two words of the record, so y starts two words after x.
  EXPECT_DOUBLE_EQ(Current.symbol.rec.dbl(yv::symbol::kPosition + 2), 20.0);
  int font = 0, justification = -1, f1 = 0, f2 = 0;
  Decode_Symbol_Code(a, font, justification, f1, f2);
  EXPECT_EQ(font, 2);
  EXPECT_EQ(justification, 2);
  Decode_Symbol_Code(b, font, justification, f1, f2);
  EXPECT_EQ(justification, 0);
}

TEST_F(X5TextSettings, AttributesReadWithoutTrailingBlanks) {
  const int n = placeSymbol(1, 0, 0);
  // Four letters and eight blanks make up the twelve characters stored; the blanks must go, or
  // comparisons with a plain kind name would fail.
  Put_NGA(yv::kSymbolClass, n, yv::schematic::kKindAttribute, "OPEN        ", 12);
  EXPECT_EQ(Schematic_Attribute(n, yv::schematic::kKindAttribute), "OPEN");
  EXPECT_EQ(Schematic_Attribute(n, yv::schematic::kDeviceAttribute), "");
  // An attribute stored with length 0 reads the same as one that was not set.
  Put_NGA(yv::kSymbolClass, n, yv::schematic::kKindAttribute, "", 0);
  EXPECT_EQ(Schematic_Attribute(n, yv::schematic::kKindAttribute), "");
}

TEST_F(X5TextSettings, ModeTwoSetsTextFramesAndMinusOnePutsThemBack) {
  // Starts with frames off, so that the 1 below can come from mode 2 alone and the later 0 from
  // putting the old value back.
  Text_Settings.blanking = 0;
  Schematic_Mode(2);
  EXPECT_EQ(Text_Settings.blanking, 1);
  Schematic_Mode(-1);
  EXPECT_EQ(Text_Settings.blanking, 0);
}

TEST_F(X5TextSettings, ModeOneSetsTheSchematicGridAndAnotherValueTakesItBack) {
  // A mode of zero or below means the grid is off, so the schematic grid has to turn it on and
  // taking it back has to turn it off.
  Grid_State.mode = -1;
  Schematic_Mode(1);
  EXPECT_GT(Grid_State.mode, 0);
  EXPECT_DOUBLE_EQ(Grid_State.spacing[0], 5.0);
  EXPECT_DOUBLE_EQ(Grid_State.spacing[1], 5.0);
  Schematic_Mode(0);
  EXPECT_LE(Grid_State.mode, 0);
  // With a grid already on, its mode is kept while the schematic one is in force: 2 becomes 1 and
  // then 2 again. Mode 3 takes the grid back just as 0 did.
  Grid_State.mode = 2;
  Schematic_Mode(1);
  EXPECT_EQ(Grid_State.mode, 1);
  Schematic_Mode(3);
  EXPECT_EQ(Grid_State.mode, 2);
}

}  // namespace schematicx5test
