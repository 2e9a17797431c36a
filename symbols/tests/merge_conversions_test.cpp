// The conversions every entity reader of a drawing chain shares: symbol
// numbers of style words, layer and line-type words, the angles and axis
// factors of placed symbols, and relative folder names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/file_name_forms.h"
#include "database/layers.h"
#include "display/pen_substitution.h"
#include "files/entity_attributes.h"
#include "symbols/explode_mode.h"
#include "symbols/merge_placement.h"
#include "symbols/symbol_services.h"
#include "symbols/symbol_style_index.h"

namespace {

TEST(RenumberSymbolHalf, ShiftsTheSymbolOfSymbolLineTypesOnly) {
  struct Case {
    int word, kind, offset, out;
  } cases[] = {
      {(7 << 16) | 5, 9, 100, (107 << 16) | 5},       // symbol 7 follows the 100 there
      {(7 << 16) | 5, 17, 100, (107 << 16) | 5},      // the last symbol line type
      {(7 << 16) | 5, 8, 100, (7 << 16) | 5},         // not a symbol line type
      {(7 << 16) | 5, 18, 100, (7 << 16) | 5},        // nor this
      {5, 9, 100, 5},                                 // no symbol named
      {(29999 << 16) | 5, 9, 1, (29999 << 16) | 5},   // no number can hold 30000
      {(30000 << 16) | 5, 9, 10, (30000 << 16) | 5},  // above 29999: not a symbol
      {-((7 << 16) | 5), 9, 100, -((7 << 16) | 5)},   // a free or hidden record
  };
  for (const Case& c : cases) {
    int out = 0;
    Renumber_Symbol_Half(c.word, c.kind, out, c.offset);
    EXPECT_EQ(out, c.out) << c.word << " kind " << c.kind;
  }
}

TEST(RelativeFolderPath, IsAFolderPartNeitherAbsoluteNorOnADrive) {
  struct Case {
    std::string name;
    bool relative;
  } cases[] = {{"PLANS\\HOUSE", true},
               {"plans/house", true},
               {"HOUSE", false},
               {"/tmp/HOUSE", false},
               {"\\PLANS\\X", false},
               {"C:\\PLANS\\X", false},
               {"C:PLANS/X", false},
               {"", false},
               {std::string(255, 'A') + "/X", false},
               {std::string(254, 'A') + "/X", true}};
  for (const Case& c : cases)
    EXPECT_EQ(Is_Relative_Folder_Path(c.name), c.relative) << c.name.substr(0, 20);
}

// The angles and axis factors a placement gives a symbol.
TEST(ComposeSymbolAngles, GivesTheNewAnglesAndTheScalesAlongTheSymbolsAxes) {
  struct Case {
    const char* what;
    double s[3], turn;  // the placement: scales, then a turn about z
    double a1;          // the symbol's first angle
    double b1, f[3];    // its angle and axis factors after
  } cases[] = {
      {"nothing", {1, 1, 1}, 0, 30, 30, {1, 1, 1}},
      {"twice, turned", {2, 2, 2}, 90, 30, 120, {2, 2, 2}},
      {"stretched", {2, 3, 1}, 0, 0, 0, {2, 3, 1}},
      {"stretched, symbol turned", {2, 3, 1}, 0, 90, 90, {3, 2, 1}},
      {"mirrored", {-1, 1, 1}, 0, 0, 0, {-1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::setMergePlacement(c.s[0], c.s[1], c.s[2], 0, 0, 0, c.turn, 0, 0, false);
    double a1 = c.a1, a2 = 0, a3 = 0, f[3] = {0, 0, 0};
    Compose_Symbol_Angles(a1, a2, a3, f[0], f[1], f[2]);
    EXPECT_NEAR(std::remainder(a1 - c.b1, 360.0), 0.0, 1e-9);
    EXPECT_NEAR(a2, 0, 1e-9);
    EXPECT_NEAR(a3, 0, 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], c.f[i], 1e-9) << i;
  }
  yv::clearMergePlacement();
}

// Entity attributes of a chain's version: the layer records 1..3 of the
// chain became layers 12, 1 and 7.
class EntityAttributes : public ::testing::Test {
 protected:
  void SetUp() override { Layer_Map.layers = {1, 12, 1, 7}; }
  void TearDown() override {
    Layer_Map = Layer_Map_Record{};
    Explode_Mode.on = 0;
    Reference_Symbol_State.level = 0;
  }
};

TEST_F(EntityAttributes, LayersFollowTheMapAndTheEntityFlagStays) {
  constexpr int kFlag = 1 << 19, kColour = 5 << 20;
  struct Case {
    int version, style, layerWord, mode;
    int styleOut, layerOut;
  } cases[] = {
      {970, 3, kColour | 1, 2, 3, kColour | 12},
      {970, 3, kFlag | kColour | 3, 2, 3, kFlag | kColour | 7},
      {970, 3, 9, 2, 3, 1},                   // no such record: layer 1
      {601, 3, kColour | 3, 2, 3, 1},         // no layer words before 602
      {721, 0x400 | 0x800 | 6, 1, 2, 6, 12},  // that version's pen-only mark
      {722, 0x400 | 0x800 | 6, 1, 2, 0x400 | 0x800 | 6, 12},
  };
  for (const Case& c : cases) {
    int style = c.style, layerWord = c.layerWord;
    Convert_Entity_Attributes(c.version, style, layerWord, c.mode);
    EXPECT_EQ(style, c.styleOut) << c.version << " " << c.layerWord;
    EXPECT_EQ(layerWord, c.layerOut) << c.version << " " << c.layerWord;
  }
}

TEST_F(EntityAttributes, AnUnpackedReferencePutsItsContentOnTheCurrentLayer) {
  // The unpack made the symbol's layer 5 current.
  const int saved = Layer_Table.current;
  Layer_Table.current = 5;
  struct Case {
    int explode, level, viewportLayers, layer;
  } cases[] = {{1, 1, 0, 5}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    Explode_Mode.on = c.explode;
    Reference_Symbol_State.level = c.level;
    Reference_Symbol_State.viewportLayers = c.viewportLayers;
    int style = 3, layerWord = 1;
    Layer_Map.layers = {1, 1};
    Convert_Entity_Attributes(970, style, layerWord, 1);
    EXPECT_EQ(layerWord & 0xfff, c.layer) << c.explode << " " << c.level;
  }
  Reference_Symbol_State.viewportLayers = 0;
  Layer_Table.current = saved;
}

TEST_F(EntityAttributes, AnUnpackedInstanceLeavesItsSubstitutedPen) {
  // The instance draws pen 4 of its content with pen 9.
  Pen_Substitution.from = 4 + 1;
  Pen_Substitution.to = 9;
  struct Case {
    int explode, lock, version, pen, penOut;
  } cases[] = {{1, 0, 970, 4, 9},
               {1, 0, 970, 5, 5},
               {0, 0, 970, 4, 4},
               {1, 1, 970, 4, 4},
               {1, 0, 699, 4, 4}};
  for (const Case& c : cases) {
    Explode_Mode.on = c.explode;
    Pen_Substitution.lock = c.lock;
    int style = (2 << 11) | c.pen, layerWord = 1;
    Convert_Entity_Attributes(c.version, style, layerWord, 1);
    EXPECT_EQ(style, (2 << 11) | c.penOut) << c.explode << c.lock << c.version << c.pen;
  }
  Pen_Substitution.from = Pen_Substitution.to = Pen_Substitution.lock = 0;
}

}  // namespace
