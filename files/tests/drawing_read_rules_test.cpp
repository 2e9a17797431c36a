// Reading rules of drawing chains: the attribute control file a chain
// names, group names, text slant under a placement, the TrueType texts of
// older chains, the model extents, older markers and settings blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "attributes/attribute_control_file.h"
#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "database/extents.h"
#include "display/draw_switches.h"
#include "database/groups.h"
#include "database/packed_pairs.h"
#include "files/attribute_section.h"
#include "files/loaded_settings.h"
#include "files/symbol_attribute_list.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/status_box.h"
#include "database/entity_class.h"
#include "files/tests/chain_words.h"
#include "files/tests/drawing_fixture.h"
#include "output/font_matching.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;
using namespace yv::drawing;

namespace {

class ReadRules : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    saved_ = File_Name_Folders;
    useOneFolder(path(""));
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
  }
  void TearDown() override {
    File_Name_Folders = saved_;
    Set_TrueType_Map_File("");
    DrawingChain::TearDown();
  }
  void file(const std::string& name, const std::string& text) { std::ofstream(path(name)) << text; }
  int readWith(const std::string& name, int extentsMode) {
    position(name);
    int status = 0, mode = 16, attrs = 1;
    double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
    Read_Drawing(extentsMode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, mode, attrs);
    Close_Store(-1);
    return status;
  }
  static std::string definitionName(int n) {
    NGA_Attribute_Name(1, n);
    return std::string(trimmedRight(Attribute_Definition_State.name.view()));
  }
  static void putAttribute(int cls, int n, int code, const std::string& t) {
    Put_NGA(cls, n, code, t, static_cast<int>(t.size()));
  }
  File_Name_Folders_Record saved_;
};

TEST_F(ReadRules, TheControlFileAChainNamesIsReadOnceTheChainIsWhole) {
  file("PLANT.YVA", "PUMP NUMBER\nid\nVALVE\nv\n");
  file("NGACONT.YVA", "DEFAULT\nd\n");
  buildDrawing();
  putAttribute(kLineClass, 1, 1, "P1");
  struct Case {
    std::string named, slot, first;
  };
  const Case cases[] = {
      {"PLANT.YVA", "PLANT.YVA", "PUMP NUMBER"},
      {"***UNDEF", "NGACONT.YVA", "DEFAULT"},
      // Not found here: the drawing keeps naming it, the names come from
      // the default file.
      {"ELSEWHERE.YVA", "ELSEWHERE.YVA", "DEFAULT"},
  };
  for (const Case& c : cases) {
    freshDrawing();
    buildDrawing();
    putAttribute(kLineClass, 1, 1, "P1");
    setAttributeControlFile(c.named);
    save("C", false);
    save("F", true);
    for (bool full : {false, true}) {
      freshDrawing();
      NGA_Index.definitionCount = 0;
      setAttributeControlFile("NGACONT.YVA");
      ASSERT_EQ(full ? readFull("F") : readCompact("C"), 0) << c.named;
      EXPECT_EQ(attributeControlFile(), c.slot) << c.named << full;
      EXPECT_EQ(definitionName(1), c.first) << c.named << full;
    }
  }
}

TEST_F(ReadRules, ARefusedChainReadsNoControlFile) {
  file("PLANT.YVA", "PUMP NUMBER\nid\n");
  buildDrawing();
  putAttribute(kLineClass, 1, 1, "P1");
  setAttributeControlFile("PLANT.YVA");
  save("C", false);
  std::vector<int> w = chainOf("C", 4000);
  // The first attribute after the control file's name claims a text that
  // runs past the end of the chain.
  const auto at = std::find(w.begin(), w.end(), kAttributeFileHead);
  ASSERT_NE(at, w.end());
  *(at + 1 + 1 + 16 + 1) = 1 | (60000 << 16);
  writeEntry(path("D.DTA"), "CUT", w);
  freshDrawing();
  NGA_Index.definitionCount = 0;
  setAttributeControlFile("NGACONT.YVA");
  EXPECT_EQ(readCompact("CUT"), 1);
  EXPECT_EQ(attributeControlFile(), "NGACONT.YVA");
  EXPECT_EQ(NGA_Index.definitionCount, 0);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 0);
}

TEST_F(ReadRules, GroupNamesBringTheirEntitiesIntoGroupsOfThatName) {
  buildDrawing();
  Load_Group(1);
  Put_Group(1);
  Put_Group_Name(1, "PUMPS");
  putAttribute(kLineClass, 2, 999, "1");
  putAttribute(kCircleClass, 1, 999, "1");
  save("C", false);
  save("F", true);
  for (bool full : {false, true}) {
    freshDrawing();
    // The drawing has a group of its own: the read adds PUMPS after it.
    Load_Group(1);
    Put_Group(1);
    Put_Group_Name(1, "VALVES");
    ASSERT_EQ(full ? readFull("F") : readCompact("C"), 0);
    ASSERT_EQ(full ? readFull("F") : readCompact("C"), 0);  // a second copy: the same group
    EXPECT_EQ(Current.group.highestSeen, 2) << full;
    std::string name(8, ' ');
    Get_Group_Name(name, 2);
    EXPECT_EQ(name, "PUMPS   ");
    const int lines = Drawing_Counts.highest(kLineClass) / 2,
              circles = Drawing_Counts.highest(kCircleClass) / 2;
    for (int copy = 0; copy < 2; ++copy) {
      EXPECT_EQ(attributeText(999, 2 + copy * lines, kLineClass), "2") << full;
      EXPECT_EQ(attributeText(999, 1 + copy * circles, kCircleClass), "2") << full;
    }
  }
}

TEST_F(ReadRules, ATextsSlantFollowsTheRatioOfTheScales) {
  buildDrawing();
  Load_Symbol(1);
  Pack_Milli_Pair(Current.symbol.rec.w[symbol::kSlantSpacing], 0.2, 0.1);
  Put_Symbol(1);
  save("C", false);
  struct Case {
    double sx, sy, slant;
  };
  for (const Case& c : {Case{2.0, 1.0, 0.4}, Case{2.0, 2.0, 0.2}, Case{1.0, 4.0, 0.05}}) {
    freshDrawing();
    ASSERT_EQ(readPlaced("C", c.sx, c.sy, 1, 0, 0, 0, 0, 0, 0), 0);
    Load_Symbol(1);
    double slant = 0, spacing = 0;
    Unpack_Milli_Pair(Current.symbol.rec.w[symbol::kSlantSpacing], slant, spacing);
    EXPECT_NEAR(slant, c.slant, 1e-3) << c.sx << " " << c.sy;
    EXPECT_NEAR(spacing, 0.1, 1e-3);
  }
}

// A compact chain with one symbol file and one text of that file.
std::vector<int> textChain(int version, const std::string& font, const std::string& t) {
  Words c;
  c.words({1000000 + version, 1, 0, 0, 0, 1, 1, 0, 0, 0});
  if (version >= 700) c.word(0);  // line types
  for (double d : {1.0, 2.0, 0.0}) c.real(d);
  c.word(0);
  c.ends(1);  // curves
  c.word(16);
  c.text(fixedField(font, 64));
  c.words({static_cast<int>(t.size()), 1, (1 << 16) | 65, 0, 0, 0, 0, 0});
  c.real(2.5);
  for (int i = 1; i < (version < 732 ? 16 : 20); ++i) c.real(0.0);
  c.text(t);
  c.ends(4 + 1 + 11);
  return c.v;
}

TEST_F(ReadRules, OlderTextsOfTrueTypeFontsGetTheirSignCodes) {
  file("TTF.INI", "[TTF]\nMapUnmapped=0\n[TrueTypeMappings]\nROMAN=Times New Roman\n");
  Set_TrueType_Map_File(path("TTF.INI"));
  struct Case {
    int version;
    std::string font, text;
  };
  const Case cases[] = {
      {743, "ROMAN", "45%%d %%p1 %%c8"},      // a mapped font
      {743, "ARIAL_TTF", "45%%d %%p1 %%c8"},  // a face name by its file name
      {743, "SIMPLEX", "45| ~1 `8"},          // no TrueType face
      {744, "ROMAN", "45| ~1 `8"},            // newer chains keep the characters
  };
  for (const Case& c : cases) {
    freshDrawing();
    writeEntry(path("D.DTA"), "T", textChain(c.version, c.font, "45| ~1 `8"));
    ASSERT_EQ(readCompact("T"), 0) << c.font;
    Load_Symbol(1);
    EXPECT_EQ(textOf(Current.symbol.rec.w[symbol::kText]), c.text) << c.version << c.font;
  }
}

TEST_F(ReadRules, OnlyExtentsModeZeroWidensTheModelExtentsByEveryPoint) {
  buildDrawing();
  point(20, -3, 9);  // a point of no entity
  save("C", false);
  auto newDrawing = [] {
    freshDrawing();
    Draw_Switches.frozen = 0;
    Drawing_Counts.setReal(counts::kRealModelLimit, extents::kNewModelLimit);
    resetModelWindow();
  };
  newDrawing();
  ASSERT_EQ(readWith("C", 0), 0);
  double e[6];
  getModelExtents(e);
  const double want[6] = {20, 0, 5, -3, 9, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e[i], want[i]) << i;
  // Another mode: the points leave them as the read found them (reset),
  // and the circles lose their style word.
  newDrawing();
  ASSERT_EQ(readWith("C", 1), 0);
  getModelExtents(e);
  EXPECT_LT(e[0], extents::kSetAbove);
  Load_Circle(1);
  EXPECT_EQ(Current.circle.rec.w[circle::kStyle], 0);
}

TEST_F(ReadRules, TheStatusBoxShowsTheCountsOfTheDrawingRead) {
  buildDrawing();
  save("COUNTS", false);
  freshDrawing();
  for (int row = 1; row <= 7; ++row) {
    int none = 0;
    yvSetStatusBoxCount(row, none);
  }
  ASSERT_EQ(readWith("COUNTS", 0), 0);
  for (const int cls : {kPointClass, kLineClass, kCircleClass}) {
    ASSERT_GT(Drawing_Counts.inUse(cls), 0) << cls;
    EXPECT_EQ(yv::statusBoxCount(cls - 1), Drawing_Counts.inUse(cls)) << cls;
  }
}

TEST_F(ReadRules, MarkersAndAngleCodesOfOlderChainsAreRecoded) {
  Words c;
  c.words({1000830, 1, 0, 0, 1, 0, 0, 0, 1, 0});
  c.word(0);  // line types
  for (double d : {1.0, 2.0, 0.0}) c.real(d);
  c.word(0);
  // a two-point curve with a marker of the older band between its points
  c.words({3, 1});
  for (int i = 0; i < 3; ++i) c.real(0.0);
  c.words({6, 1, -30000001, 1, 0});
  c.ends(1);
  c.ends(3);  // symbols, circles, planes
  // a dimension whose reference word is an older angle code
  c.words({1, 0, 0, 3000200, 0, 0, 1, 1});
  for (int i = 0; i < 3; ++i) c.real(0.0);
  c.words({0, 0});
  c.real(1.0);
  c.word(0);
  c.ends(1 + 1 + 11);
  writeEntry(path("D.DTA"), "OLD", c.v);
  ASSERT_EQ(readCompact("OLD"), 0);
  EXPECT_EQ(yv::chainWords(Chains.curveOffset + 1), (std::vector<int>{1, -350000020, 1}));
  Load_Dimension(1);
  EXPECT_EQ(Current.dimension.rec.w[dimension::kReference], 3020000);
}

// A full chain of version 500 or 510 with one point: the settings words,
// 60 reals without the sign of the newer layout, the origin in four words.
std::vector<int> olderFullChain(int version, int moreWords) {
  Words c;
  c.word(version);
  for (int i = 2; i <= 40; ++i) c.word(i == 2 ? 1 : i == 40 ? moreWords : 0);
  for (int i = 1; i <= moreWords; ++i) c.word(i == 1 ? 123 : 0);
  auto real = [&](double d) {
    if (version < 510)
      c.single(static_cast<float>(d));
    else
      c.realLowFirst(d);
  };
  for (int i = 1; i <= 60; ++i) real(i == 9 ? 2.0 : i == 46 ? 10.0 : 0.0);
  c.realLowFirst(5.0);  // the origin's words low first
  c.realLowFirst(-3.0);
  c.ends(1);  // no drawing attribute list
  real(1.5);
  real(2.5);
  c.word(0);
  c.ends(6);  // curves, symbols, circles, planes, dimensions, views
  c.ends(3);
  return c.v;
}

TEST_F(ReadRules, SettingsBlocksOfOlderFullChainsAreRead) {
  for (int version : {500, 510}) {
    freshDrawing();
    Drawing_Counts.setReal(61, 7.0);
    Drawing_Counts.setReal(65, 8.0);
    writeEntry(path("D.DTA"), "OLD", olderFullChain(version, 40));
    ASSERT_EQ(readFull("OLD"), 0) << version;
    double x = 0, y = 0, z = 1;
    Get_Point_Xyz(1, x, y, z);
    EXPECT_EQ(x, 1.5) << version;
    EXPECT_EQ(y, 2.5);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(Drawing_Settings.w[41], 123);
    EXPECT_EQ(Drawing_Counts.real(9), 2.0);
    EXPECT_EQ(Drawing_Counts.real(46), 10.0);
    EXPECT_EQ(Drawing_Counts.real(61), 7.0);  // the drawing's own
    EXPECT_EQ(Drawing_Counts.real(65), 0.0);
    EXPECT_EQ(Current.pointX, 5.0);
    EXPECT_EQ(Current.pointY, -3.0);
  }
  // Fewer settings words leave the rest 0; a count that cannot be one is refused.
  freshDrawing();
  writeEntry(path("D.DTA"), "SHORT", olderFullChain(510, 0));
  ASSERT_EQ(readFull("SHORT"), 0);
  EXPECT_EQ(Drawing_Settings.w[41], 0);
  freshDrawing();
  buildDrawing();
  const Snapshot before = snapshot();
  writeEntry(path("D.DTA"), "BAD", olderFullChain(510, -5));
  EXPECT_EQ(readFull("BAD"), 1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ReadRules, PlaneEdgesAndLineDimensionsAreInTheirPointsChains) {
  buildDrawing();
  save("C", false);
  freshDrawing();
  ASSERT_EQ(readCompact("C"), 0);
  auto inChain = [](int p, int entityWord) {
    const std::vector<int> w = yv::chainWords(p);
    return std::find(w.begin(), w.end(), entityWord) != w.end();
  };
  // The plane's circle edge: the circle's centre (point 5).
  Load_Circle(1);
  EXPECT_TRUE(inChain(Current.circle.rec.w[circle::kCentre], kPlaneWordBase + 1));
  // The dimension of line 2: both ends of the line.
  int a = 0, b = 0;
  Get_Line_Points(2, a, b);
  EXPECT_TRUE(inChain(a, kDimensionWordBase + 1));
  EXPECT_TRUE(inChain(b, kDimensionWordBase + 1));
}

TEST_F(ReadRules, SymbolLineTypesKeepTheirSymbolInASecondCopy) {
  buildDrawing();
  constexpr int kSymbolLineType = 10;
  const int pts[2] = {1, 2};
  Current.attrLayerWord = 1 | (kSymbolLineType << 20);
  lineOf(pts, (1 << 16) | 3);  // symbol 1 along the line
  save("C", false);
  freshDrawing();
  ASSERT_EQ(readCompact("C"), 0);
  ASSERT_EQ(readCompact("C"), 0);
  const int lines = Drawing_Counts.highest(kLineClass) / 2,
            symbols = Drawing_Counts.highest(kSymbolClass) / 2;
  EXPECT_EQ(Get_Line_Attr(lines), (1 << 16) | 3);
  EXPECT_EQ(Get_Line_Attr(2 * lines), ((1 + symbols) << 16) | 3);
  EXPECT_EQ(Get_Line_Attr(lines + 1), Get_Line_Attr(1));  // other line types stay
}

TEST_F(ReadRules, AFreeLayerSlotOfTheChainIsLayerOne) {
  Words c;
  c.words({1000830, 2, 1, 0, 0, 0, 0, 0, 0, 2});
  c.text(fixedField("PIPES", 64));
  const std::string name = fixedField("FREE", 64);
  c.text(name.substr(0, 32));
  c.words({0, 0, 0, 0, 0, 0, 0, 0});
  c.v[c.v.size() - 8] = -9999;  // the ninth word
  c.word(0);                    // line types
  for (double x : {0.0, 1.0}) {
    for (double d : {x, 0.0, 0.0}) c.real(d);
    c.word(0);
  }
  c.words({1, 2, 5, 2});  // a line on the free slot
  c.ends(5 + 1 + 11);
  writeEntry(path("D.DTA"), "L", c.v);
  ASSERT_EQ(readCompact("L"), 0);
  EXPECT_EQ(Layer_Number_Of(fixedField("FREE", 32)), 0);
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(1, style, colour, layerWord);
  EXPECT_EQ(layerWord & 0xfff, 1);
}

TEST_F(ReadRules, TheOldestSymbolsKeepTheirWidthRatio) {
  Words c;
  // No layers, no layer words and points of x and y before 602 and 600.
  c.words({1000574, 1, 0, 0, 0, 1, 1, 0, 0});
  for (double d : {1.0, 2.0}) c.real(d);
  c.word(0);
  c.ends(1);  // curves
  c.word(16);
  c.text(fixedField("ASCIISYM", 64));
  c.words({2, (1 << 16) | 65, 0, 0, 0, 0, 0});
  for (double d : {2.5, 1.0, 2.0, 0.8, 7.0}) c.real(d);  // height, x, y, width ratio, a fifth
  c.text("AB");
  c.ends(4 + 1 + 11);
  writeEntry(path("D.DTA"), "OLD", c.v);
  ASSERT_EQ(readCompact("OLD"), 0);
  Load_Symbol(1);
  const auto& r = Current.symbol.rec;
  EXPECT_EQ(r.dbl(symbol::kHeight), 2.5);
  EXPECT_EQ(r.dbl(symbol::kPosition + 2), 2.0);
  EXPECT_EQ(r.dbl(symbol::kPosition + 4), 0.0);
  EXPECT_EQ(r.dbl(symbol::kLengthening), 0.0);
  EXPECT_EQ(r.dbl(symbol::kWidthRatio), 0.8);
}

TEST_F(ReadRules, ASymbolsAttributeListGoesToItsSymbolAndAsksItsQuestions) {
  file("PLANT.YVA", "MATERIAL\nm\nSIZE\ns\n");
  buildDrawing();
  Words c;
  c.word(0 | (9 << 16));
  c.text(fixedField("PLANT.YVA", 12));
  c.word(1 | (6 << 16));
  c.text("STEEL1");
  c.word(2 | (2 << 16));
  c.text("##");
  c.word(0);
  c.ends(1);
  writeEntry(path("D.DTA"), "LIST", c.v);
  yv::test::answerInDialog("DN 50");
  for (const std::string slot : {"***UNDEF", "OWN.YVA"}) {
    setAttributeControlFile(slot);
    if (slot == "OWN.YVA") yv::test::answerInDialog("DN 80");
    position("LIST");
    int state[3] = {};
    Read_Symbol_NGA_List(1, state);
    Close_Store(-1);
    EXPECT_EQ(attributeText(1, 1, kSymbolClass), "STEEL1");
    EXPECT_EQ(attributeText(2, 1, kSymbolClass), slot == "OWN.YVA" ? "DN 80" : "DN 50");
    EXPECT_EQ(attributeControlFileSlot(), slot == "OWN.YVA" ? "OWN.YVA" : "PLANT.YVA");
    EXPECT_EQ(state[0], Text_Store.fillPage);
    EXPECT_EQ(state[1], Text_Store.fillOffset);
  }
  // Without a symbol nothing is stored.
  position("LIST");
  Read_Symbol_NGA_List(0, nullptr);
  Close_Store(-1);
  EXPECT_EQ(attributeText(1, 2, kSymbolClass), "");
}

}  // namespace
