/*
 * Takes a drawing's layers from the DXF table records to layers of the program and checks the
 * results on the way. A file is opened and its header read, then the table pass fills
 * Dwg_Import_Layer_Table with layer "0" at entry 0, applies the layer map if one is set, and makes
 * the program layers. Other tests put entries straight into the table to check copies, marks,
 * shared layer sets and the mapping of layer numbers during an import. Table, map, sets and import
 * mode are globals, so the fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_layers_step.h"
#include "exchange/import_file.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_session.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_maps.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"
#include "exchange/tests/import_fixture.h"
#include "graphics/line_type_table.h"
#include "graphics/small_services.h"

namespace {

class ImportLayers : public yv::test::ImportTest {
 protected:
  // Layer numbers, line type codes and pens are compared with tables that outlive a test, so these
  // start fresh here. The pen map must be filled before a table pass, because a layer's pen is the
  // map's entry for its colour.
  void SetUp() override {
    ImportTest::SetUp();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
    Map_Colors_In(Dxf_Pen_Map);
  }
  // Closes the drawing and stops the kit first, then empties the globals. A layer map left behind
  // would rename the next test's layers, and an import mode left on would redirect its layer
  // numbers.
  void TearDown() override {
    rdwg_close();
    dwg_kit_stop();
    Dwg_Import_Layer_Table.layers.clear();
    Dxf_Layer_Map = {};
    Dxf_Layer_Step = {};
    Dxf_Layer_Sets = {};
    set_import_mode(0);
    rdwg_ltype_reset();
    ImportTest::TearDown();
  }
  // Reads the header straight after opening, which puts the drawing's current layer into the
  // shared header state before the tables are read. A failed ASSERT in here leaves only this
  // helper, and the calling test runs on.
  void open(const std::string& path) {
    slots()[1] = path;
    int status = 99;
    rwdg_open(status);
    ASSERT_EQ(status, 0);
    Dwg_Header_Values h;
    rdwg_read_header(h);
  }
  // The entry of a layer by name in any case (the engine's reading leaves
  // the names upper-cased in the table).
  static const Dwg_Import_Layer* layer(std::string name) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
    const auto upper = [](std::string s) {
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return s;
    };
    // Gives the first match as a pointer into the table's vector, or nullptr. The pointer holds
    // only until the table grows or is cleared, so look the layer up again after either.
    for (const Dwg_Import_Layer& l : Dwg_Import_Layer_Table.layers)
      if (upper(l.name) == upper(name)) return &l;
    return nullptr;
  }
};

TEST_F(ImportLayers, TablePassOfAnEzdxfDrawing) {
  for (const char* file : {"layers_ac1015.dxf", "layers_ac1009.dxf"}) {
    SCOPED_TRACE(file);
    open(std::string(YV_TEST_DATA) + "/" + file);
    int status = 99;
    rdwg_read_tables(status);
    ASSERT_EQ(status, 0);
    const auto& layers = Dwg_Import_Layer_Table.layers;
    ASSERT_GE(layers.size(), 5u);
    EXPECT_EQ(layers[0].name, "0");
    std::string dashedName = "DASHED", dottyName = "DOTTY";
    // A line type defined by the drawing gets a code from kFirstUser up, while 0 in the cases
    // below means continuous.
    const int dashed = rdwg_ltype_code(dashedName), dotty = rdwg_ltype_code(dottyName);
    EXPECT_GE(dashed, yv::line_type::kFirstUser);
    EXPECT_GE(dotty, yv::line_type::kFirstUser);
    struct Case {
      const char* name;
      int colour, pen, style, state;
    };
    // State 1 is visible, 0 is off and 4 is frozen. The layer called Hidden is visible in spite of
    // its name. Pens wrap at 64, so colour 250 gives pen 250 - 3 * 64 = 58.
    const Case cases[] = {{"WALLS", 1, 1, dashed, 1},
                          {"Doors", 5, 5, 0, 0},
                          {"FROZEN", 3, 3, dotty, 4},
                          {"Hidden", 250, 250 % 64, 0, 1}};
    for (const Case& c : cases) {
      const Dwg_Import_Layer* l = layer(c.name);
      ASSERT_NE(l, nullptr) << c.name;
      EXPECT_EQ(l->colour, c.colour) << c.name;
      EXPECT_EQ(l->pen, c.pen) << c.name;
      EXPECT_EQ(l->style, c.style) << c.name;
      EXPECT_EQ(l->state, c.state) << c.name;
      EXPECT_EQ(l->width, 25) << c.name;
      EXPECT_GT(l->programLayer, 0) << c.name;
      EXPECT_NE(l->handle, 0u) << c.name;
    }
    // The engine's view: upper-case names, visible only when on and not
    // frozen, CLAYER current; the program layers made with their pens.
    for (std::size_t i = 0; i < layers.size(); ++i) {
      std::string name;
      int length = 0, pen = 0, style = 0, visible = 0, width = 0, current = 0;
      // This call counts layers from 1, the vector from 0, hence the + 1.
      rdwg_layer_info(static_cast<int>(i) + 1, name, length, pen, style, visible, width, current);
      EXPECT_EQ(length, static_cast<int>(name.size()));
      EXPECT_EQ(current, name == "WALLS" ? 1 : 0) << name;
      EXPECT_EQ(visible, layers[i].state == 1 ? 1 : 0) << name;
      const int program = Layer_Number_Of(name);
      EXPECT_EQ(program, layers[i].programLayer) << name;
      // Bit 1 of the program layer's state is its visibility, so an off layer and a frozen one
      // both give 0 here.
      EXPECT_EQ(Layer_State(program) & 1, visible) << name;
    }
    rdwg_close();
  }
}

// The layer current before the import is kept; the drawing's CLAYER is the
// one made current after it.
TEST_F(ImportLayers, CurrentLayerAfterTheImport) {
  // Must come before the table pass: it stores the layer current now, and the pass then replaces
  // that number with the one for the drawing's CLAYER. Called afterwards, it would overwrite the
  // drawing's choice.
  Dxf_Keep_Layer();
  EXPECT_EQ(Dxf_Layer_Step.restoreLayer, Current_Layer());
  open(std::string(YV_TEST_DATA) + "/layers_ac1015.dxf");
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  const int walls = Layer_Number_Of("WALLS");
  ASSERT_GT(walls, 0);
  EXPECT_EQ(Dxf_Layer_Step.restoreLayer, walls);
  Dxf_Restore_Layer();
  EXPECT_EQ(Current_Layer(), walls);
}

TEST_F(ImportLayers, DrawingWithoutLayerZeroGetsIt) {
  // The file has no TABLES section at all, so entry 0 can't come from a layer record.
  open(writeFile("nolayers.dxf",
                 "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n"
                 "0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  const auto& layers = Dwg_Import_Layer_Table.layers;
  ASSERT_GE(layers.size(), 1u);
  EXPECT_EQ(layers[0].name, "0");
  EXPECT_EQ(layers[0].colour, 7);
  EXPECT_EQ(layers[0].style, 0);
  // An entity's layer that the pass did not see gets an entry of its own.
  const int before = static_cast<int>(layers.size());
  const int index = rdwg_layer_index_for_handle(0xABCDEF);
  EXPECT_EQ(index, 0);  // no such record: layer "0"
  // The 0 above is a fallback and not a new entry, which the unchanged size proves.
  EXPECT_EQ(static_cast<int>(layers.size()), before);
}

TEST_F(ImportLayers, NegativeColourIsOff) {
  // In a layer record the sign of the colour says on or off: -5 is colour 5, switched off.
  open(writeFile("off.dxf",
                 "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nOFFL\n70\n0\n62\n"
                 "-5\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  const Dwg_Import_Layer* l = layer("OFFL");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->colour, 5);
  EXPECT_EQ(l->state, 0);
  // The distance from the start of the vector is the entry's index, so looking up the handle must
  // lead back to the same entry.
  EXPECT_EQ(rdwg_layer_index_for_handle(l->handle),
            static_cast<int>(l - Dwg_Import_Layer_Table.layers.data()));
}

TEST_F(ImportLayers, LayerMapMatches) {
  struct Case {
    const char* pattern;
    int mode;
    const char* name;
    bool matches;
  };
  const Case cases[] = {{"WALL", 0, "wall", true},    {"WALL", 0, "WALL1", false},
                        {"WALL*", 4, "WALL1", true},  {"WALL*", 4, "WAL", false},
                        {"W?LL", -1, "WALL1", false}, {"W?LL", -1, "WELL", true},
                        {"W?LL??", -1, "WILL", true}, {"W?LLX?", -1, "WILL", false}};
  for (const Case& c : cases) {
    Dxf_Layer_Map_Entry e;
    e.pattern = c.pattern;
    e.mode = c.mode;
    EXPECT_EQ(dxf_layer_map_matches(e, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST_F(ImportLayers, LayerMapApplied) {
  // After pattern, mode and target name come pen, style and width. A style or width of -1 keeps
  // the layer's own value, but a pen of -1 switches the layer off.
  Dxf_Layer_Map.entries = {{"WALL*", 4, "MAUER", 5, 2, 70},
                           {"OFF", 0, "", -1, -1, -1},
                           {"UNMAPPED_LAYERS", 0, "", 9, -1, -1}};
  // Counts from 0 and must name the UNMAPPED_LAYERS entry, which takes the layers that no other
  // pattern matches.
  Dxf_Layer_Map.unmappedIndex = 2;
  struct Case {
    const char* name;
    const char* target;
    int pen, style, width, state, flags;
  };
  // Bit 1 is set in all three cases, each of which gives a pen. Bits 2, 4 and 8 appear only for
  // WALL1, whose entry also gives a target, a style and a width: 1 + 2 + 4 + 8 = 15.
  const Case cases[] = {{"WALL1", "MAUER", 5, 2, 70, 1, 1 | 2 | 4 | 8},
                        {"off", "", -1, 0, 25, 0, 1},
                        {"OTHER", "", 9, 0, 25, 1, 1}};
  for (const Case& c : cases) {
    Dwg_Import_Layer l;
    // The state is left at its default, so the 0 expected for "off" can come only from the
    // negative pen.
    l.name = c.name;
    l.pen = 3;
    l.style = 0;
    l.width = 25;
    dxf_apply_layer_map(l);
    EXPECT_EQ(l.target, c.target) << c.name;
    EXPECT_EQ(l.pen, c.pen) << c.name;
    EXPECT_EQ(l.mapFlags, c.flags) << c.name;
    EXPECT_EQ(l.style, c.style) << c.name;
    EXPECT_EQ(l.width, c.width) << c.name;
    EXPECT_EQ(l.state, c.state) << c.name;
  }
}

// A drawing's layers through a layer map: the first entry in file order that
// matches wins, a negative pen switches the layer off, UNMAPPED_LAYERS takes
// the rest; the program layers get the mapped names, pens and states.
TEST_F(ImportLayers, LayerMapDuringTheTablePass) {
  // WALLS matches both of the first two entries, so their order decides: it becomes FIRST with pen
  // 11, and no layer SECOND is made.
  Dxf_Layer_Map.entries = {{"W*", 1, "FIRST", 11, -1, -1},
                           {"WALLS", 0, "SECOND", 12, -1, -1},
                           {"HIDDEN", 0, "", -1, -1, -1},
                           {"FROZ??", -1, "", 0, 3, -1},
                           {"UNMAPPED_LAYERS", 0, "REST", 0, -1, -1}};
  Dxf_Layer_Map.unmappedIndex = 4;
  open(std::string(YV_TEST_DATA) + "/layers_ac1015.dxf");
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  struct Case {
    const char* name;
    const char* program;
    int pen, style, state;
  };
  std::string dashedName = "DASHED";
  const int dashed = rdwg_ltype_code(dashedName);
  // A pen of 0 in the map keeps the layer's own: 3 for FROZEN, 5 for Doors, 7 for "0". A mapped
  // layer becomes visible even if the drawing had it frozen, like FROZEN, or off, like Doors. An
  // empty target keeps the layer's own name, and several layers may share one program layer, as
  // Doors and "0" share REST.
  const Case cases[] = {{"WALLS", "FIRST", 11, dashed, 1},
                        {"Hidden", "HIDDEN", -1, 0, 0},
                        {"FROZEN", "FROZEN", 3, 3, 1},
                        {"Doors", "REST", 5, 0, 1},
                        {"0", "REST", 7, 0, 1}};
  for (const Case& c : cases) {
    const Dwg_Import_Layer* l = layer(c.name);
    ASSERT_NE(l, nullptr) << c.name;
    EXPECT_EQ(l->pen, c.pen) << c.name;
    EXPECT_EQ(l->style, c.style) << c.name;
    EXPECT_EQ(l->state, c.state) << c.name;
    const int program = Layer_Number_Of(c.program);
    EXPECT_GT(program, 0) << c.name;
    EXPECT_EQ(l->programLayer, program) << c.name;
  }
  EXPECT_EQ(Layer_Number_Of("SECOND"), 0);
  EXPECT_EQ(Layer_State(Layer_Number_Of("HIDDEN")) & 1, 0);
}

// A layer's line type is found by its handle: one the drawing lacks, or a
// layer without one, is continuous.
TEST_F(ImportLayers, LineTypeByHandleElseContinuous) {
  const std::string ltype =
      "0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n5\n14\n2\nDASH2\n70\n0\n3\nDashed\n72\n65\n"
      "73\n2\n40\n1.0\n49\n0.6\n49\n-0.4\n0\nENDTAB\n";
  // GOOD names the line type defined above, LOST names one that no table defines, and BARE has no
  // group 6 at all.
  const std::string layers =
      "0\nTABLE\n2\nLAYER\n70\n3\n0\nLAYER\n5\n20\n2\nGOOD\n70\n0\n62\n1\n6\nDASH2\n"
      "0\nLAYER\n5\n21\n2\nLOST\n70\n0\n62\n2\n6\nNOSUCH\n"
      "0\nLAYER\n5\n22\n2\nBARE\n70\n0\n62\n3\n0\nENDTAB\n";
  open(writeFile("ltypes.dxf", "0\nSECTION\n2\nTABLES\n" + ltype + layers + "0\nENDSEC\n0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  std::string name = "DASH2";
  const int dash = rdwg_ltype_code(name);
  // Without this check a failed lookup could give 0, and GOOD would then look just like the two
  // continuous layers.
  ASSERT_GE(dash, yv::line_type::kFirstUser);
  const std::pair<const char*, int> cases[] = {{"GOOD", dash}, {"LOST", 0}, {"BARE", 0}};
  for (const auto& [layerName, style] : cases) {
    const Dwg_Import_Layer* l = layer(layerName);
    ASSERT_NE(l, nullptr) << layerName;
    EXPECT_EQ(l->style, style) << layerName;
  }
}

// Layer "0" missing from the drawing is entry 0, visible, colour 7, made
// once in the program.
TEST_F(ImportLayers, MissingLayerZeroIsEntryZeroMadeOnce) {
  // Flag 1 marks layer A as frozen while its colour -5 also says off, so the record asks for two
  // states at once.
  open(writeFile("nozero.dxf",
                 "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nA\n70\n1\n62\n"
                 "-5\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  const auto& layers = Dwg_Import_Layer_Table.layers;
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].name, "0");
  EXPECT_EQ(layers[0].colour, 7);
  EXPECT_EQ(layers[0].state, 1);
  EXPECT_EQ(layers[0].programLayer, Layer_Number_Of("0"));
  EXPECT_GT(layers[0].programLayer, 0);
  // Frozen wins over off; the colour is the magnitude.
  EXPECT_EQ(layers[1].state, 4);
  EXPECT_EQ(layers[1].colour, 5);
  // One count for the supplied "0" and one for A; a second making of "0" would give 3.
  EXPECT_EQ(Dxf_Layer_Step.layersAdded, 2);
}

// A copy takes the values but no target name, flags or marks, is made in
// the program, and at the table's 2048 layers nothing is added.
TEST_F(ImportLayers, CopiesUpToTheTablesLimit) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  Dwg_Import_Layer from;
  from.name = "WALL";
  from.target = "MAUER";
  from.colour = 5;
  from.pen = 9;
  from.style = 2;
  from.width = 70;
  from.state = 0;
  from.used = 1;
  from.mapFlags = 4;
  from.extra = 3;
  // Leaves exactly one free place: with 2047 entries the first copy lands at index 2047 and fills
  // the table.
  layers.assign(Dwg_Import_Layer_Table_Record::kCapacity - 1, from);
  const int copy = rdwg_add_layer_copy("P_S_WALL", 0);
  ASSERT_EQ(copy, Dwg_Import_Layer_Table_Record::kCapacity - 1);
  const Dwg_Import_Layer& c = layers[static_cast<std::size_t>(copy)];
  EXPECT_EQ(c.name, "P_S_WALL");
  EXPECT_EQ(c.target, "");
  EXPECT_EQ(c.mapFlags, 0);
  EXPECT_EQ(c.used, 0);
  // Pen, style, width and state go over as they stand, not worked out again from the colour: pen 9
  // stays although the colour is 5.
  EXPECT_EQ(std::make_tuple(c.colour, c.pen, c.style, c.width, c.state, c.extra),
            std::make_tuple(5, 9, 2, 70, 0, 3));
  EXPECT_GT(c.programLayer, 0);
  EXPECT_EQ(c.programLayer, Layer_Number_Of("P_S_WALL"));
  // A refused copy returns 0, which as an index is the first entry, whereas rdwg_add_layer returns
  // -1. A caller can't test both results in the same way.
  EXPECT_EQ(rdwg_add_layer_copy("P_S_MORE", 0), 0);
  EXPECT_EQ(static_cast<int>(layers.size()), Dwg_Import_Layer_Table_Record::kCapacity);
  EXPECT_EQ(rdwg_add_layer("MORE", "CONTINUOUS", 7, 1), -1);
  // The limit is checked before the program layer is made, so a refusal leaves no stray layer
  // behind.
  EXPECT_EQ(Layer_Number_Of("P_S_MORE"), 0);
  // An index outside the table copies nothing.
  layers.resize(3);
  // Index 3 is the first one past a table of three.
  EXPECT_EQ(rdwg_add_layer_copy("X", 3), 0);
  EXPECT_EQ(rdwg_add_layer_copy("X", -1), 0);
  EXPECT_EQ(layers.size(), 3u);
}

// Fills the table by hand with five layers, so marks and sets can be tested without opening a
// drawing. The inherited TearDown empties the table again.
class LayerMarks : public ImportLayers {
 protected:
  void SetUp() override {
    ImportLayers::SetUp();
    struct Row {
      const char* name;
      int state;
      unsigned long long handle;
      const char* target;
    };
    // The tests rely on this order: WALLS is index 1, OFF 2, ICE 3 and Doors 4. Only WALLS has a
    // target name, and OFF and ICE are the two that count as hidden.
    const Row rows[] = {{"0", 1, 0x10, ""},
                        {"WALLS", 1, 0x2A, "MAUER"},
                        {"OFF", 0, 0x2B, ""},
                        {"ICE", 4, 0x2C, ""},
                        {"Doors", 1, 0x2D, ""}};
    for (const Row& r : rows) {
      Dwg_Import_Layer l;
      l.name = r.name;
      l.state = r.state;
      l.handle = r.handle;
      l.target = r.target;
      Dwg_Import_Layer_Table.layers.push_back(l);
    }
  }
  // Returns the indices of the marked layers in table order, and checks on each call that the
  // separate count agrees with the list.
  static std::vector<int> marked() {
    std::vector<int> list;
    rdwg_marked_list(list);
    EXPECT_EQ(rdwg_count_marked(), static_cast<int>(list.size()));
    return list;
  }
};

TEST_F(LayerMarks, HiddenLayersAndMarksByHandleOrName) {
  EXPECT_EQ(rdwg_mark_hidden_layers(), 2);
  EXPECT_EQ(marked(), (std::vector<int>{2, 3}));
  struct Case {
    const char* key;
    int byName, fresh;
  };
  // The marks build up from case to case, so the order matters. The result is 1 only for a layer
  // found and not yet marked: "2a" read as a hexadecimal handle marks WALLS, and "2A" then finds
  // it marked. "2B" and "ICE" were already marked as hidden. A key that is unknown, empty or not a
  // handle gives 0 and changes nothing.
  const Case cases[] = {{"2a", 0, 1},  {"2A", 0, 0},   {"doors", 1, 1}, {"2B", 0, 0},
                        {"ICE", 1, 0}, {"99", 0, 0},   {"NONE", 1, 0},  {"zz", 0, 0},
                        {"", 0, 0},    {"WALLS", 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(rdwg_mark_layer(c.key, c.byName), c.fresh) << c.key << " " << c.byName;
  EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4}));
  // A new selection starts from the hidden layers again.
  EXPECT_EQ(rdwg_mark_hidden_layers(), 2);
  EXPECT_EQ(marked(), (std::vector<int>{2, 3}));
}

// Viewports that freeze the same layers in another order share one set; a
// member gives its index and its program layer's name in text slot 1.
TEST_F(LayerMarks, LayerSetsSharedAcrossOrders) {
  const std::vector<std::vector<const char*>> selections = {
      {"WALLS", "Doors"}, {"DOORS", "walls"}, {"Doors"}, {}, {"walls", "doors"}};
  std::vector<int> sets;
  for (const auto& names : selections) {
    // The marks are kept in used; without clearing it each selection would also contain the ones
    // before it.
    for (Dwg_Import_Layer& l : Dwg_Import_Layer_Table.layers) l.used = 0;
    for (const char* n : names) rdwg_mark_layer(n, 1);
    sets.push_back(rdwg_layer_set());
  }
  // Set numbers count from 1. Layers 1 and 4 in either order give set 1, layer 4 alone gives set
  // 2, and the empty selection gets set 3 of its own. The last selection finds set 1 again and
  // adds nothing.
  EXPECT_EQ(sets, (std::vector<int>{1, 1, 2, 3, 1}));
  ASSERT_EQ(Dxf_Layer_Sets.sets.size(), 3u);
  struct Case {
    int set, position, layer;
    const char* slot;
  };
  // Positions count from 1 as well. A layer with a target gives that name, MAUER, and one without
  // gives its own in upper case, DOORS. A position past the end, the empty set 3 and the set
  // numbers 0 and 4 give layer -1 and an empty slot.
  const Case cases[] = {{1, 1, 1, "MAUER"}, {1, 2, 4, "DOORS"}, {2, 1, 4, "DOORS"}, {1, 3, -1, ""},
                        {3, 1, -1, ""},     {0, 1, -1, ""},     {4, 1, -1, ""}};
  for (const Case& c : cases) {
    // Old contents in the slot and 99 in the index show that a failed lookup overwrites both.
    slots()[1] = "old";
    int layer = 99;
    rdwg_layer_set_member(c.set, c.position, layer);
    EXPECT_EQ(layer, c.layer) << c.set << "/" << c.position;
    EXPECT_EQ(slots()[1], c.slot) << c.set << "/" << c.position;
  }
  // The end of the import forgets the sets and the table.
  rdwg_import_end();
  EXPECT_TRUE(Dxf_Layer_Sets.sets.empty());
  EXPECT_TRUE(Dwg_Import_Layer_Table.layers.empty());
}

// While an import runs with its layers made, the layer field takes the
// program layers of the table; other numbers go to layer "0"'s.
TEST_F(LayerMarks, ImportLayerMapFollowsTheTable) {
  auto& layers = Dwg_Import_Layer_Table.layers;
  // Gives the five entries the program layers 20 to 24, so 20 belongs to layer "0" and 25 is the
  // first number outside.
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i].programLayer = 20 + static_cast<int>(i);
  struct Case {
    int mode, given, mapped;
  };
  // In mode 0 any number passes unchanged. In mode 1 the numbers 22 and 24 are in the table and
  // stay, while 7 and 25 are not and become 20.
  const Case cases[] = {{0, 7, 7}, {0, 22, 22}, {1, 22, 22}, {1, 24, 24}, {1, 7, 20}, {1, 25, 20}};
  for (const Case& c : cases) {
    set_import_mode(c.mode);
    EXPECT_EQ(Import_Layer_Map(c.given), c.mapped) << c.mode << " " << c.given;
  }
  // Before the layers are made, and without a table, nothing changes.
  layers[0].programLayer = 0;
  // The mode is still 1 from the last case, so it is the missing program layer of entry 0 that
  // lets 7 through.
  EXPECT_EQ(Import_Layer_Map(7), 7);
  layers.clear();
  EXPECT_EQ(Import_Layer_Map(7), 7);
}

// Hostile layer records: a name beyond 31 characters is cut, any colour
// gives one of the 256 with its pen, an empty name makes no program layer.
TEST_F(ImportLayers, HostileLayerRecords) {
  const std::string longName(40, 'L');
  struct Case {
    std::string name, colour, flags;
    std::string kept;
    int colourOut, state;
  };
  // The magnitude of -2147483648 doesn't fit an int; taken modulo 256 it is 0, and the sign still
  // means off. 70000 wraps to 112. Flags of -1 have every bit set, the frozen one included, so
  // NEGFLAGS is frozen even though its negative colour says off.
  const Case cases[] = {{longName, "1", "0", longName.substr(0, 31), 1, 1},
                        {"MIN", "-2147483648", "0", "MIN", 0, 0},
                        {"WIDE", "70000", "0", "WIDE", 70000 % 256, 1},
                        {"NEGFLAGS", "-3", "-1", "NEGFLAGS", 3, 4},
                        {"", "4", "0", "", 4, 1}};
  std::string table = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n5\n";
  for (const Case& c : cases)
    table += "0\nLAYER\n2\n" + c.name + "\n70\n" + c.flags + "\n62\n" + c.colour + "\n";
  open(writeFile("hostile.dxf", table + "0\nENDTAB\n0\nENDSEC\n0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  ASSERT_EQ(status, 0);
  for (const Case& c : cases) {
    const Dwg_Import_Layer* l = layer(c.kept);
    if (c.name.empty() && !l) continue;  // the kit may drop a record without a name
    ASSERT_NE(l, nullptr) << c.name;
    EXPECT_EQ(l->colour, c.colourOut) << c.name;
    // The colour is an index into the pen map, so it has to be within 0 to 255 whatever the file
    // says.
    EXPECT_EQ(l->pen, Dxf_Pen_Map.entries[static_cast<std::size_t>(c.colourOut)].pen) << c.name;
    EXPECT_EQ(l->state, c.state) << c.name;
    if (c.name.empty()) { EXPECT_EQ(l->programLayer, 0); }
  }
  // The program layer carries the cut name of 31 characters, the same one as in the table.
  EXPECT_GT(Layer_Number_Of(longName.substr(0, 31)), 0);
}

}  // namespace
