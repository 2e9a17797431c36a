#pragma once
// Small drawings for the import's readers: DXF text loaded through the kit
// as the drawing open for import, and the items the dispatcher gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_settings.h"
#include "exchange/import_session.h"
#include "exchange/import_units.h"
#include "exchange/tests/exchange_fixture.h"
#include "files/tests/cleared_drawing.h"

namespace yv::test {

// The text of a file of the tests' data folder (empty when it is missing).
inline std::string fixture(const std::string& name) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// DXF groups written one pair a line.
inline std::string groups(std::initializer_list<std::pair<int, std::string>> pairs) {
  std::string out;
  for (const auto& [code, value] : pairs) out += std::to_string(code) + "\n" + value + "\n";
  return out;
}

// A layer of the LAYER table: name, colour (negative: off), flags (1 frozen).
struct Test_Layer {
  std::string name;
  int colour = 7;
  int flags = 0;
};

// An AC1009 drawing with the layers, the block definitions (each its BLOCK
// to ENDBLK groups) and the entities.
inline std::string drawing(const std::string& entities, const std::string& blocks = {},
                           const std::vector<Test_Layer>& layers = {{"0", 7, 0}},
                           const std::vector<std::string>& applications = {}) {
  std::string text = groups({{0, "SECTION"},
                             {2, "HEADER"},
                             {9, "$ACADVER"},
                             {1, "AC1009"},
                             {0, "ENDSEC"},
                             {0, "SECTION"},
                             {2, "TABLES"},
                             {0, "TABLE"},
                             {2, "LAYER"},
                             {70, std::to_string(layers.size())}});
  for (const Test_Layer& l : layers)
    text += groups({{0, "LAYER"},
                    {2, l.name},
                    {70, std::to_string(l.flags)},
                    {62, std::to_string(l.colour)},
                    {6, "CONTINUOUS"}});
  text += groups({{0, "ENDTAB"}});
  if (!applications.empty()) {
    text += groups({{0, "TABLE"}, {2, "APPID"}, {70, std::to_string(applications.size())}});
    for (const std::string& a : applications) text += groups({{0, "APPID"}, {2, a}, {70, "0"}});
    text += groups({{0, "ENDTAB"}});
  }
  text += groups({{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
  text += blocks;
  text += groups({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
  text += entities;
  text += groups({{0, "ENDSEC"}, {0, "EOF"}});
  return text;
}

class ReaderTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // Twin layers of paper space become program layers of the drawing.
    clearDrawingForFiles();
    ASSERT_EQ(dwg_kit_start(0), 0);
  }
  void TearDown() override {
    if (Dwg_Handle_Table.drawing) adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
    ExchangeTest::TearDown();
  }
  // Loads the text as the drawing open for import and starts the walk.
  void open(const std::string& text, int acis_seen = 0) {
    adDrawing* dwg = adDrawingLoadBytes(text);
    ASSERT_NE(dwg, nullptr) << adErrorText(adLastError());
    Dwg_Handle_Table.drawing = dwg;
    fillLayerTable(dwg);
    rdwg_items_reset(acis_seen);
  }
  // The import layer table as the table pass leaves it: each layer of the
  // drawing with its colour's pen and width, its state, and a program layer
  // numbered after its entry.
  static void fillLayerTable(adDrawing* dwg) {
    auto& layers = Dwg_Import_Layer_Table.layers;
    layers.clear();
    adLayerRewind(dwg);
    adLayer record;
    while (adLayerNext(dwg, &record)) {
      Dwg_Import_Layer layer;
      layer.name = record.name;
      layer.handle = record.handle;
      layer.colour = (record.color < 0 ? -record.color : record.color) % 256;
      layer.state = (record.flag & 1) ? 4 : record.color < 0 ? 0 : 1;
      layer.pen = Dxf_Pen_Map.entries[layer.colour].pen;
      layer.width = Dxf_Pen_Map.entries[layer.colour].width;
      layer.programLayer = static_cast<int>(layers.size());
      layers.push_back(layer);
    }
  }
  // The entry of a layer name, -1 when none.
  static int layerIndex(const std::string& name) {
    const auto& layers = Dwg_Import_Layer_Table.layers;
    for (std::size_t i = 0; i < layers.size(); ++i)
      if (layers[i].name == name) return static_cast<int>(i);
    return -1;
  }
  // The name of the entry of a program layer.
  static std::string layerName(int programLayer) {
    for (const Dwg_Import_Layer& l : Dwg_Import_Layer_Table.layers)
      if (l.programLayer == programLayer) return l.name;
    return "?";
  }
  static int programLayer(const std::string& name) {
    const int i = layerIndex(name);
    return i < 0 ? -1 : Dwg_Import_Layer_Table.layers[i].programLayer;
  }
  // The next item's code (status in status).
  int next(int& status) {
    int item = 0, report = 0, end = 0;
    rdwg_read_item(item, report, blockIndex, end, status);
    return item;
  }
  int next() {
    int status = 0;
    return next(status);
  }
  // The next item that is not a block's BLOCK or ENDBLK.
  int nextEntity() {
    for (;;) {
      const int code = next();
      if (code != ITYPE_BLOCK && code != ITYPE_ENDBLK) return code;
    }
  }
  // Every item code up to ENDSEC or EOF (at most limit items).
  std::vector<int> items(int limit = 100) {
    std::vector<int> codes;
    for (int i = 0; i < limit; ++i) {
      const int code = next();
      codes.push_back(code);
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
    }
    return codes;
  }
  int blockIndex = 0;
};

}  // namespace yv::test
