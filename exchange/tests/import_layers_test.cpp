#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_layers_step.h"
#include "exchange/import_file.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_maps.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"
#include "exchange/tests/import_fixture.h"
#include "graphics/line_type_table.h"

namespace {

class ImportLayers : public yv::test::ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
    Map_Colors_In(Dxf_Pen_Map);
  }
  void TearDown() override {
    rdwg_close();
    dwg_kit_stop();
    Dwg_Import_Layer_Table.layers.clear();
    Dxf_Layer_Map = {};
    Dxf_Layer_Step = {};
    rdwg_ltype_reset();
    ImportTest::TearDown();
  }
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
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Dwg_Import_Layer& l : Dwg_Import_Layer_Table.layers)
      if (l.name == name) return &l;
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
    const int dashed = rdwg_ltype_code(dashedName), dotty = rdwg_ltype_code(dottyName);
    EXPECT_GE(dashed, yv::line_type::kFirstUser);
    EXPECT_GE(dotty, yv::line_type::kFirstUser);
    struct Case {
      const char* name;
      int colour, pen, style, state;
    };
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
      rdwg_layer_info(static_cast<int>(i) + 1, name, length, pen, style, visible, width, current);
      EXPECT_EQ(length, static_cast<int>(name.size()));
      EXPECT_EQ(current, name == "WALLS" ? 1 : 0) << name;
      EXPECT_EQ(visible, layers[i].state == 1 ? 1 : 0) << name;
      const int program = Layer_Number_Of(name);
      EXPECT_EQ(program, layers[i].programLayer) << name;
      EXPECT_EQ(Layer_State(program) & 1, visible) << name;
    }
    rdwg_close();
  }
}

// The layer current before the import is kept; the drawing's CLAYER is the
// one made current after it.
TEST_F(ImportLayers, CurrentLayerAfterTheImport) {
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
  EXPECT_EQ(static_cast<int>(layers.size()), before);
}

TEST_F(ImportLayers, NegativeColourIsOff) {
  open(writeFile("off.dxf",
                 "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nOFFL\n70\n0\n62\n"
                 "-5\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n"));
  int status = 99;
  rdwg_read_tables(status);
  const Dwg_Import_Layer* l = layer("OFFL");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->colour, 5);
  EXPECT_EQ(l->state, 0);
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
  Dxf_Layer_Map.entries = {{"WALL*", 4, "MAUER", 5, 2, 70},
                           {"OFF", 0, "", -1, -1, -1},
                           {"UNMAPPED_LAYERS", 0, "", 9, -1, -1}};
  Dxf_Layer_Map.unmappedIndex = 2;
  struct Case {
    const char* name;
    const char* target;
    int pen, style, width, state, flags;
  };
  const Case cases[] = {{"WALL1", "MAUER", 5, 2, 70, 1, 1 | 2 | 4 | 8},
                        {"off", "", -1, 0, 25, 0, 1},
                        {"OTHER", "", 9, 0, 25, 1, 1}};
  for (const Case& c : cases) {
    Dwg_Import_Layer l;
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

}  // namespace
