#include "exchange/export_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/tracing.h"
#include "database/file_name_forms.h"
#include "exchange/exchange_names.h"
#include "exchange/export_setup_parts.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_setup_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "exchange/tests/trace_capture.h"
#include "graphics/line_type_table.h"

namespace {

using namespace yv::line_type;
using yv::test::setSlot;
using yv::test::TraceCapture;

constexpr const char* kReleaseNames[] = {"",       "",       "",       "",       "AC1009",
                                         "AC1012", "AC1014", "AC1015", "AC1018", "AC1021",
                                         "AC1024", "AC1027", "AC1032"};

// A program line style of dashes (lengths as fractions) with texts on
// elements: {element, text, font}.
struct Style_Text {
  int element;
  std::string text;
  int font;
  float along = 0, across = 0, height = 1;
};
Line_Type_Record styleRecord(double patternLength, const std::vector<double>& lengths,
                             const std::vector<Style_Text>& texts, std::string& allText) {
  Line_Type_Record r;
  r.setReal8(kPatternLength, patternLength);
  r.setWord(kElementCount, static_cast<int>(lengths.size()));
  for (std::size_t i = 0; i < lengths.size(); ++i)
    r.setElementLength(static_cast<int>(i) + 1, lengths[i]);
  allText.clear();
  for (const Style_Text& t : texts) {
    const int k = t.element - 1;
    r.setWord(kTextPosition + 4 * k, static_cast<int>(allText.size()) + 1);
    r.setWord(kTextLength + 4 * k, static_cast<int>(t.text.size()));
    r.setElementFont(t.element, t.font);
    r.setReal4(kTextAlong + 4 * k, t.along);
    r.setReal4(kTextAcross + 4 * k, t.across);
    r.setReal4(kTextHeight + 4 * k, t.height);
    allText += t.text;
  }
  if (!texts.empty()) r.setWord(kTextFlag, 1);
  return r;
}

// Stores the style as a program line style; its number.
int addStyle(const std::string& name, const Line_Type_Record& r, const std::string& text) {
  Line_Type_Table.current = r;
  Line_Type_Table.currentName.set(name);
  Line_Type_Table.currentText.set(text);
  int n = kMaxTypes;
  Allocate_Line_Type(n, kStoreCurrent);
  return n;
}

class ExportSetup : public yv::test::ExportSetupTest {
 protected:
  // The whole set-up of a drawing as the driver makes it, with a block
  // inserted before its definition.
  void setUpDrawing() {
    int font = 0;
    Find_Or_Add_Symbol_File(font, "ROMANS");
    std::string text;
    const Line_Type_Record fence =
        styleRecord(6.0, {0.5, 0.25, 0.25}, {{2, "X", font, 0, -0.5, 2}}, text);
    addStyle("FENCE LINE", fence, text);
    std::string none;
    addStyle("SHORT", styleRecord(2.0, {1, 1}, {}, none), none);
    newDrawing(release_, binary_, output_);
    wdwg_text_style("ROMANS_YV", "romans", 2);
    const double lo[3] = {-10, -5, 0}, hi[3] = {110, 75, 3};
    wdwg_active_vport(lo, hi, 50, 35, 80, 1.5);
    wdwg_ltypes();
    wdwg_regapp();
    setSlot(1, "YV_UCS_1");
    const double origin[3] = {10, 20, 0}, xd[3] = {0, 1, 0}, yd[3] = {-1, 0, 0};
    EXPECT_EQ(wdwg_ucs(origin, xd, yd), 1);
    layer(0, "0", 3, 1, 1);
    layer(1, "WALLS 1?", 1, 3, 1);
    layer(2, "DOORS", 5, 2, 3);
    layer(3, "HIDDEN", 6, 1, 0);
    setSlot(1, "DOORS");
    wdwg_header(lo, hi, 2.5, 1);
    wdwg_header_sizes(3.5, 2.0, 2.5);
    placeholder("DOOR BLOCK");
    insert("DOOR BLOCK");
    setSlot(1, "DOOR BLOCK");
    const double base[3] = {1, 2, 0};
    int status = -1;
    wdwg_block_begin(base, yv::dxf_slot::kBlock, status);
    ASSERT_EQ(status, 0);
    line(yv::dxf_slot::kBlock);
    wdwg_block_end(yv::dxf_slot::kBlock);
  }
  // A placeholder as the INSERT writer makes one: its header, BLOCK and ENDBLK.
  void placeholder(const std::string& name) {
    const adHandle h = wdwg_new_block_header(name);
    ASSERT_NE(h, 0u);
    Block_Name_List.row.push_back({name, h, 0});
    placeholderHandle_ = h;
    adBlkhdr block;
    ASSERT_TRUE(adSeekBlockheader(dwg(), h, &block));
    adEntList* list = adBlkhdrEntList(dwg(), &block);
    for (int kind : {AD_ENT_BLOCK, AD_ENT_ENDBLK}) {
      adenhd header;
      adEntityRecord record;
      adEntDefaults(dwg(), &header, &record);
      header.enttype = kind;
      record.text[2] = name;
      ASSERT_TRUE(adEntListAppend(list, &header, &record));
    }
  }
  void insert(const std::string& name) {
    adenhd header;
    adEntityRecord record;
    adEntDefaults(dwg(), &header, &record);
    header.enttype = AD_ENT_INSERT;
    record.text[2] = name;
    record.pt[0] = {5, 5, 0};
    ASSERT_TRUE(adEntListAppend(Layer_Slot_Table.list[yv::dxf_slot::kModel], &header, &record));
  }
  void line(int slot) {
    adenhd header;
    adEntityRecord record;
    adEntDefaults(dwg(), &header, &record);
    header.enttype = AD_ENT_LINE;
    record.pt[1] = {4, 3, 0};
    ASSERT_TRUE(adEntListAppend(Layer_Slot_Table.list[slot], &header, &record));
  }

  int release_ = 12;
  int binary_ = 0;
  std::string output_;
  adHandle placeholderHandle_ = 0;
};

// Every release and both encodings: the file passes ezdxf and the kit reads
// back the tables, the header and the block that took over its placeholder.
TEST_F(ExportSetup, EveryReleaseAndEncodingIsReadByBothReferees) {
  for (int release = 4; release <= 12; ++release) {
    for (int binary : {0, 1}) {
      SCOPED_TRACE(std::string(kReleaseNames[release]) + (binary ? " binary" : " ascii"));
      release_ = release;
      binary_ = binary;
      output_ = file("setup" + std::to_string(release) + "_" + std::to_string(binary) + ".dxf");
      setUpDrawing();
      const adHandle doors = Export_Layer_Table.row[2].handle;
      ASSERT_EQ(wdwg_save(), 0);
      EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr);

      const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(output_);
      ASSERT_TRUE(v.ran) << (v.findings.empty() ? "" : v.findings[0]);
      EXPECT_EQ(v.errors, 0);
      EXPECT_EQ(v.fixes, 0);
      for (const std::string& f : v.findings) ADD_FAILURE() << f;
      if (!binary) { EXPECT_EQ(yv::test::fileAcadver(output_), kReleaseNames[release]); }
      for (const char* l :
           {"LAYER\t0\t3\t", "LAYER\tWALLS_1_\t1\t", "LAYER\tDOORS\t5\t", "LAYER\tHIDDEN\t6\t"})
        EXPECT_EQ(yv::test::linesStarting(v, l).size(), 1u) << l;
      EXPECT_EQ(yv::test::linesStarting(v, "BLOCK\tDOOR BLOCK\t1.000000 2.000000").size(), 1u);
      EXPECT_EQ(yv::test::linesStarting(v, "ENT\tDOOR BLOCK\tLINE").size(), 1u);
      EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tINSERT").size(), 1u);

      adDrawing* back = adDrawingLoad(output_.c_str());
      ASSERT_NE(back, nullptr) << adErrorText(adLastError());
      EXPECT_STREQ(adDrawingAcadver(back), kReleaseNames[release]);
      EXPECT_EQ(adDrawingIsBinary(back), binary == 1);
      adLayer l;
      ASSERT_TRUE(adLayerSeekHandle(back, adLayerFindName(back, "DOORS"), &l));
      EXPECT_EQ(l.flag & 5, 4);  // locked
      EXPECT_EQ(l.linetype, "DOT_YV");
      ASSERT_TRUE(adLayerSeekHandle(back, adLayerFindName(back, "HIDDEN"), &l));
      EXPECT_EQ(l.flag & 5, 1);  // frozen
      EXPECT_NE(adLtypeFindName(back, "$YV$FENCE"), 0u);
      EXPECT_NE(adLtypeFindName(back, "$YV$SHORT"), 0u);
      EXPECT_NE(adRegappFindName(back, "YORVANE"), 0u);
      for (int i = 1; i <= 10; ++i)
        EXPECT_NE(adLtypeFindName(back, Output_Linetype_Table.row[i].name), 0u) << i;
      adUcs ucs;
      ASSERT_TRUE(adUcsSeekHandle(back, adUcsFindName(back, "YV_UCS_1"), &ucs));
      std::map<int, double> axes;
      for (const adGroup& g : ucs.groups) axes.emplace(g.code, g.real);
      for (const auto& [code, value] :
           {std::pair{10, 10.0}, {20, 20.0}, {11, 0.0}, {21, 1.0}, {12, -1.0}, {22, 0.0}})
        EXPECT_DOUBLE_EQ(axes[code], value) << code;
      EXPECT_NE(adTstyleFindName(back, "ROMANS_YV"), 0u);
      // R12 files carry no handles of block records.
      if (release > 4) { EXPECT_EQ(adBlkhdrFindName(back, "DOOR BLOCK"), placeholderHandle_); }
      adVport view;
      ASSERT_TRUE(adVportSeekHandle(back, adVportFindName(back, "*ACTIVE"), &view));
      EXPECT_DOUBLE_EQ(view.height, 80);
      EXPECT_DOUBLE_EQ(view.widthfactor, 1.5);
      std::map<int, double> centre;
      for (const adGroup& g : view.groups) centre.emplace(g.code, g.real);
      EXPECT_DOUBLE_EQ(centre[12], 50);
      EXPECT_DOUBLE_EQ(centre[22], 35);
      adHeader h;
      ASSERT_TRUE(adHeaderCopyOut(back, &h));
      EXPECT_EQ(h.clayer, doors);
      EXPECT_DOUBLE_EQ(h.ltscale, 2.5);
      EXPECT_DOUBLE_EQ(h.textsize, 3.5);
      EXPECT_EQ(h.dwgcodepage, "ANSI_1252");
      const adHeaderVariable* created = adHeaderFind(h, "$TDCREATE");
      ASSERT_NE(created, nullptr);
      ASSERT_FALSE(created->groups.empty());
      EXPECT_GT(created->groups[0].real, 2460000.0);  // a Julian day of this century
      const adHeaderVariable* tile = adHeaderFind(h, "$TILEMODE");
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->groups[0].integer, 1);
      adCloseFile(back);
    }
  }
}

TEST(ExportNames, LayerAndBlockNamesAreCleaned) {
  const struct {
    std::string name, layer, block;
  } cases[] = {
      {"WALL 1?", "WALL_1_", "WALL 1$"},
      {"a$b-c_d", "a$b-c_d", "a$b-c_d"},
      {"x.y/z*", "x_y_z_", "x$y$z$"},
      {"caf\xe9", "caf_", "caf$"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dwg_layer_name(c.name), c.layer) << c.name;
    EXPECT_EQ(dwg_block_name(c.name), c.block) << c.name;
  }
}

// The program's layer "0" takes over the kit's layer "0"; the state byte
// gives the flags and the colour map column the colour.
TEST_F(ExportSetup, LayersTakeFlagsAndColoursAndLayerZeroIsNotDoubled) {
  newDrawing(12, 0, file("layers.dxf"), 6);
  Output_Colour_Map.colour[9][2] = 42;
  const struct {
    int number;
    std::string name;
    int colour, state, column;
    int flags, outputColour;
  } cases[] = {
      {0, "0", 2, 1, 0, 0, 2},      {1, "FROZEN", 3, 0, 0, 1, 3}, {2, "BOTH", 4, 2, 0, 5, 4},
      {3, "LOCKED", 5, 3, 0, 4, 5}, {4, "ODD", 6, 9, 0, 0, 6},    {5, "MAPPED", 9, 1, 2, 0, 42},
  };
  const long before = adLayerCount(dwg());
  for (const auto& c : cases) {
    setSlot(1, c.name);
    wdwg_layer(c.number, c.colour, 1, c.state, c.column);
    adLayer l;
    ASSERT_TRUE(adLayerSeekHandle(dwg(), Export_Layer_Table.row[c.number].handle, &l)) << c.name;
    EXPECT_EQ(l.name, c.name);
    EXPECT_EQ(l.flag, c.flags) << c.name;
    EXPECT_EQ(l.color, c.outputColour) << c.name;
    EXPECT_EQ(l.linetype, "Continuous") << c.name;
  }
  EXPECT_EQ(adLayerCount(dwg()), before + 5);
  EXPECT_EQ(Export_Layer_Table.lowest, 0);
  EXPECT_EQ(Export_Layer_Table.highest, 5);
  EXPECT_TRUE(lines().empty());
}

// Two program layers whose names clean to one name: the kit says so, and
// both take the one record.
TEST_F(ExportSetup, LayersOfOneCleanedNameShareItsRecord) {
  newDrawing(12, 0, file("twins.dxf"), 2);
  layer(1, "A B", 1, 1, 1);
  layer(2, "A?B", 2, 1, 1);
  EXPECT_NE(Export_Layer_Table.row[1].handle, 0u);
  EXPECT_EQ(Export_Layer_Table.row[2].handle, Export_Layer_Table.row[1].handle);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_NE(lines()[0].find("DWG kit error 101 "), std::string::npos);
}

// $CLAYER names the current layer only when this export wrote it; else
// layer "0", with no kit error.
TEST_F(ExportSetup, CurrentLayerIsAWrittenLayerOrZero) {
  const struct {
    std::string current;
    std::string expected;
  } cases[] = {{"DOORS", "DOORS"}, {"doors", "DOORS"}, {"NOT WRITTEN", "0"}, {"", "0"}};
  for (const auto& c : cases) {
    newDrawing(7, 0, file("clayer.dxf"));
    layer(1, "DOORS", 5, 1, 1);
    setSlot(1, c.current);
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 0};
    wdwg_header(lo, hi, 1.0, 1);
    adHeader h;
    ASSERT_TRUE(adHeaderCopyOut(dwg(), &h));
    adLayer l;
    ASSERT_TRUE(adLayerSeekHandle(dwg(), h.clayer, &l)) << c.current;
    EXPECT_EQ(l.name, c.expected) << c.current;
    EXPECT_TRUE(lines().empty()) << lines()[0];
    wdwg_free_drawing();
  }
}

// The pattern of a program line style: dashes and gaps scaled to the
// pattern length, symbols after the entry they fall in.
TEST(LtypePattern, ElementsAndSymbolsOfAProgramLineStyle) {
  const struct {
    const char* what;
    double length;
    std::vector<double> elements;
    std::vector<Style_Text> texts;
    std::vector<double> dash;
    std::vector<double> xOffsets;
  } cases[] = {
      {"plain, scaled", 6.0, {2, 1}, {}, {4, -2}, {}},
      {"zero-length element is 0", 3.0, {1, 0, 1, 1}, {}, {1, -0.0, 1, -1}, {}},
      {"lengths below 1e-10 count as 1", 2.0, {0, 0}, {}, {0, -0.0}, {}},
      {"two symbols, one element", 4.0, {1}, {{1, "A", 1}, {2, "B", 1}}, {2, 2}, {0, 0}},
      {"symbol in a gap, moved along", 10.0, {0.6, 0.4}, {{2, "G", 1, 0.5F}}, {6, -4}, {2.5}},
      {"thirteen entries cut to twelve, the twelfth its own",
       16.0,
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
       {},
       {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -2},
       {}},
  };
  for (const auto& c : cases) {
    std::string text;
    const Line_Type_Record r = styleRecord(c.length, c.elements, c.texts, text);
    const auto p = yv::export_setup::wdwg_ltype_pattern(r, text);
    ASSERT_EQ(p.dash.size(), c.dash.size()) << c.what;
    for (std::size_t k = 0; k < c.dash.size(); ++k)
      EXPECT_NEAR(p.dash[k], c.dash[k], 1e-12) << c.what << " entry " << k;
    ASSERT_EQ(p.symbol.size(), c.xOffsets.size()) << c.what;
    for (std::size_t k = 0; k < c.xOffsets.size(); ++k) {
      EXPECT_NEAR(p.symbol[k].xOffset, c.xOffsets[k], 1e-6) << c.what << " symbol " << k;
      EXPECT_EQ(p.symbol[k].text, c.texts[k].text) << c.what;
      EXPECT_EQ(p.symbol[k].entry, static_cast<int>(k)) << c.what;
    }
  }
}

TEST(LtypePattern, ContinuousStyleGivesNoElements) {
  std::string text;
  Line_Type_Record r = styleRecord(5.0, {1, 1}, {}, text);
  r.setWord(kContinuous, 1);
  const auto p = yv::export_setup::wdwg_ltype_pattern(r, text);
  EXPECT_TRUE(p.continuous);
  EXPECT_TRUE(p.dash.empty());
}

// Program line styles are written under "$YV$" (with UseYVLtypesTransport)
// and the part of their name before a blank, 31 characters at most.
TEST_F(ExportSetup, ProgramLineStylesGetTheirOutputNames) {
  const struct {
    std::string name;
    int transport;
    std::string output;
  } cases[] = {
      {"FENCE LINE", 1, "$YV$FENCE"},
      {"FENCE LINE", 0, "FENCE"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 1, "$YV$ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
  };
  for (const auto& c : cases) {
    std::string none;
    const int n = addStyle(c.name, styleRecord(2.0, {1, 1}, {}, none), none);
    ASSERT_GE(n, kFirstUser);
    Export_Settings.useLtypesTransport = c.transport;
    newDrawing(12, 0, file("names.dxf"));
    wdwg_ltypes();
    const Program_Line_Style_Row& row = Linetype_Handle_Table.program[n - kFirstUser];
    EXPECT_EQ(row.name, c.output);
    EXPECT_EQ(row.written, 1);
    EXPECT_EQ(adLtypeFindName(dwg(), c.output), row.handle);
    EXPECT_NE(row.handle, 0u);
    wdwg_free_drawing();
    Line_Type_Table.inUse[n] = 0;  // the next case takes the number again
  }
}

// A symbol's text style is its font's [MapSymbolsOut] style, a font without
// an entry its own; the LTYPE element carries style, text and offsets.
TEST_F(ExportSetup, LineStyleSymbolsBecomeTextElements) {
  int font = 0;
  Find_Or_Add_Symbol_File(font, "GASFONT");
  std::string text;
  addStyle("GAS", styleRecord(10.0, {0.6, 0.4}, {{2, "GAS", font, 0.5F, -0.25F, 0.8F}}, text),
           text);
  const std::string out = file("gas.dxf");
  newDrawing(12, 0, out);
  wdwg_ltypes();
  const adHandle style = adTstyleFindName(dwg(), "GASFONT");
  ASSERT_NE(style, 0u);
  EXPECT_EQ(Text_Style_Slots.slot[font].handle, style);
  ASSERT_EQ(wdwg_save(), 0);
  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(out);
  ASSERT_TRUE(v.ran);
  EXPECT_EQ(v.errors, 0);
  EXPECT_EQ(v.fixes, 0);
  adDrawing* back = adDrawingLoad(out.c_str());
  ASSERT_NE(back, nullptr);
  adLtype l;
  ASSERT_TRUE(adLtypeSeekHandle(back, adLtypeFindName(back, "$YV$GAS"), &l));
  EXPECT_DOUBLE_EQ(l.patternlength, 10.0);
  ASSERT_EQ(l.dashlength.size(), 2u);
  EXPECT_DOUBLE_EQ(l.dashlength[0], 6.0);
  EXPECT_DOUBLE_EQ(l.dashlength[1], -4.0);
  // The text element follows the first dash.
  std::map<int, adGroup> element;
  for (const adGroup& g : l.groups) element.emplace(g.code, g);
  EXPECT_EQ(element[9].text, "GAS");
  EXPECT_EQ(adHandleFromHex(element[340].text), adTstyleFindName(back, "GASFONT"));
  EXPECT_EQ(element[74].integer, 2);
  EXPECT_NEAR(element[44].real, 2.5, 1e-9);
  EXPECT_NEAR(element[45].real, -0.25, 1e-9);
  EXPECT_NEAR(element[46].real, 0.8, 1e-6);
  adCloseFile(back);
}

// Two program fonts that map to one style name share its record; every
// one of the 120 program fonts has a slot.
TEST_F(ExportSetup, FontsOfOneStyleNameShareItsRecord) {
  newDrawing(12, 0, file("styles.dxf"));
  const long before = adTstyleCount(dwg());
  EXPECT_EQ(Text_Style_Slots.slot[0].handle, adTstyleFindName(dwg(), "STANDARD"));
  wdwg_text_style("SHARED", "romans", 7);
  wdwg_text_style("shared", "romans", 120);
  wdwg_text_style("OTHER", "other", 7);  // written already: no change
  EXPECT_EQ(adTstyleCount(dwg()), before + 1);
  EXPECT_EQ(Text_Style_Slots.slot[7].handle, Text_Style_Slots.slot[120].handle);
  EXPECT_EQ(Text_Style_Slots.slot[7].styleName, "SHARED");
  EXPECT_EQ(Text_Style_Slots.count, 3);
  adTstyle s;
  ASSERT_TRUE(adTstyleSeekHandle(dwg(), Text_Style_Slots.slot[7].handle, &s));
  EXPECT_EQ(s.primaryfontname, "romans");
  EXPECT_DOUBLE_EQ(s.height, 0.0);
  EXPECT_DOUBLE_EQ(s.widthfactor, 1.0);
  // A new export empties every slot again.
  int status = -1;
  wdwg_text_styles_init(status);
  EXPECT_EQ(Text_Style_Slots.slot[120].written, 0);
  EXPECT_EQ(Text_Style_Slots.slot[0].written, 1);
}

// A block defined before in this export is refused, with a trace line; a
// placeholder is taken over with its handle and loses its content.
TEST_F(ExportSetup, BlocksTakeOverPlaceholdersAndAreDefinedOnce) {
  TraceCapture trace;
  newDrawing(12, 0, file("blocks.dxf"));
  const adHandle h = wdwg_new_block_header("PLACE");
  Block_Name_List.row.push_back({"PLACE", h, 0});
  adBlkhdr b;
  ASSERT_TRUE(adSeekBlockheader(dwg(), h, &b));
  adEntList* list = adBlkhdrEntList(dwg(), &b);
  for (int kind : {AD_ENT_BLOCK, AD_ENT_LINE, AD_ENT_ENDBLK}) {
    adenhd header;
    adEntityRecord record;
    adEntDefaults(dwg(), &header, &record);
    header.enttype = kind;
    record.text[2] = "PLACE";
    ASSERT_TRUE(adEntListAppend(list, &header, &record));
  }
  const double base[3] = {3, 4, 0};
  int status = -1;
  setSlot(1, "place");
  wdwg_block_begin(base, 1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Export_Setup_State.lastBlock, h);
  EXPECT_EQ(Layer_Slot_Table.list[1], list);
  wdwg_block_end(1);
  std::vector<int> kinds;
  adenhd header;
  adEntityRecord record;
  adEntListRewind(list);
  while (adEntListNext(list, &header, &record)) kinds.push_back(header.enttype);
  EXPECT_EQ(kinds, (std::vector<int>{AD_ENT_BLOCK, AD_ENT_ENDBLK}));
  wdwg_remember_block(3);
  EXPECT_EQ(Export_Setup_State.arrowBlock[3], h);

  const long blocks = adBlkhdrCount(dwg());
  wdwg_block_begin(base, 1, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(adBlkhdrCount(dwg()), blocks);
  EXPECT_EQ(Layer_Slot_Table.list[1], nullptr);
  EXPECT_NE(trace.text().find("block place defined already: second definition refused"),
            std::string::npos);
  // A new name gets a header of its own.
  setSlot(1, "NEW ONE?");
  wdwg_block_begin(base, 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(adBlkhdrFindName(dwg(), "NEW ONE$"), 0u);
  EXPECT_EQ(adBlkhdrCount(dwg()), blocks + 1);
}

// The reference blocks still to define, and their names for the engine.
TEST_F(ExportSetup, SymbolBlocksAreListedOnceAndNamedByIndex) {
  newDrawing(12, 0, file("symbols.dxf"));
  const struct {
    std::string name, file;
    int status, count;
  } adds[] = {{"SYM_A", "a.sym", 0, 1}, {"SYM_B", "b.sym", 1, 2}, {"sym_a", "c.sym", -1, 2}};
  for (const auto& a : adds) {
    setSlot(1, a.name);
    setSlot(2, a.file);
    int status = 9, count = 0;
    wdwg_add_symbol_block(2.5, status, count);
    EXPECT_EQ(status, a.status) << a.name;
    EXPECT_EQ(count, a.count) << a.name;
  }
  EXPECT_EQ(wdwg_find_symbol_block("Sym_B"), 1);
  EXPECT_EQ(wdwg_find_symbol_block("SYM_C"), -1);
  const struct {
    int index;
    int status;
    std::string first, second;
  } names[] = {{0, 0, "SYM_A", "a.sym"}, {1, 0, "SYM_B", "b.sym"}, {2, 1, "", ""}, {-1, 1, "", ""}};
  for (const auto& n : names) {
    char first[257], second[257];
    int firstCount = -1, secondCount = -1, status = -1;
    dxfExportNames(first, second, firstCount, secondCount, n.index, status);
    EXPECT_EQ(status, n.status) << n.index;
    EXPECT_EQ(std::string(first, static_cast<std::size_t>(std::max(firstCount, 0))), n.first);
    EXPECT_EQ(std::string(second, static_cast<std::size_t>(std::max(secondCount, 0))), n.second);
  }
  int index = 1, nameLength = 0, fileLength = 0;
  std::string name, symbolFile;
  double scale = 0;
  wdwg_get_symbol_block(index, name, nameLength, symbolFile, fileLength, scale);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(scale, 2.5);
  EXPECT_EQ(nameLength, 5);
  // The list's entries in 256-character fields, then its end mark.
  for (int i : {0, 1, 2}) {
    std::string block = "x", drawing = "y";
    int at = i, end = -1;
    Get_Symbol_Block_Entry(block, drawing, scale, at, end);
    EXPECT_EQ(end, i < 2 ? 0 : 1) << i;
    EXPECT_EQ(at, i < 2 ? i : -1) << i;
    if (i == 2) continue;
    EXPECT_EQ(block.size(), 256u);
    EXPECT_EQ(yv::usedText(block), names[i].first);
    EXPECT_EQ(yv::usedText(drawing), names[i].second);
  }
}

TEST_F(ExportSetup, ResetPresetsEntryElevenAndSizesTheTables) {
  std::string none;
  addStyle("ONE", styleRecord(2.0, {1, 1}, {}, none), none);
  newDrawing(12, 0, file("reset.dxf"), 7);
  EXPECT_EQ(Linetype_Handle_Table.handle[11], 0x21u);
  EXPECT_EQ(Export_Layer_Table.row.size(), 8u);
  int count = 0;
  Line_Type_Count(count);
  EXPECT_EQ(Linetype_Handle_Table.program.size(), static_cast<std::size_t>(count + 10));
  EXPECT_GE(Block_Name_List.row.capacity(), 500u);
  int status = -1;
  wdwg_alloc_tables(-1, status);
  EXPECT_EQ(status, 2);
}

}  // namespace
