#pragma once
// A small drawing for the export's entity walk and output hooks, built
// through the database services, and what the walk handed to the entity
// writers (written(): the one place that reads it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/wt-walk_seam_standins.h"
#include "files/tests/cleared_drawing.h"

namespace yv::test {

using Written = yv::seam::Writer_Call;

// Entities are built while the export does not run: what their storing
// draws stays on the screen.
struct Building {
  int kept = Dxf_Output_State.running;
  Building() { Dxf_Output_State.running = 0; }
  ~Building() { Dxf_Output_State.running = kept; }
};

class ExportWalkTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    clearDrawingForFiles();
    Dxf_Output_State.running = 1;
    Dxf_Output_State.targetSlot = yv::dxf_slot::kModel;
    Dxf_Output_State.constructionLines = 1;
    written().clear();
  }
  void TearDown() override { Dxf_Output_State.running = 0; }

  // What the writers were given, in order.
  static std::vector<Written>& written() { return yv::seam::writerCalls(); }
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const Written& w : written()) out.push_back(w.name);
    return out;
  }
  static int count(const std::string& name) {
    int n = 0;
    for (const Written& w : written()) n += w.name == name ? 1 : 0;
    return n;
  }
  static const Written* first(const std::string& name) {
    for (const Written& w : written())
      if (w.name == name) return &w;
    return nullptr;
  }
  // Marks curve n as the boundary of a clipped reference.
  static void markBoundaryCurve(int n) { yv::seam::boundaryCurves().push_back(n); }

  // Words of an entity: pen and line-style code; layer and line type.
  static int styleWord(int pen, int code, int high = 0) {
    return pen | (code << yv::style::kCodeShift) | (high << 16);
  }
  static int layerWord(int layer, int lineType = 0) {
    return layer | (lineType << yv::layer_word::kColourShift);
  }
  static int line(double x1, double y1, double x2, double y2, int style, int layer) {
    const Building building;
    const int n = makeLine(makePoint(x1, y1), makePoint(x2, y2));
    const std::int32_t pair[2] = {style, layer};
    Put_Store_Pair(Stores.lineAttrs, n, pair);
    return n;
  }
  static void setLayerOn(int layer, bool on) {
    Layer_Table.state[layer] =
        on ? (Layer_Table.state[layer] | 1) : (Layer_Table.state[layer] & ~1);
  }
};

}  // namespace yv::test
