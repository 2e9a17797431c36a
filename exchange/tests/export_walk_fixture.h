#pragma once
// A small drawing for the export's entity walk and output hooks, built
// through the database services, and the kit drawing the export writes it
// into, set up as the export sets it up: settings of release 12 with the
// identity colour map, the drawing, its tables sized for the layers, the
// line types, the layers and the registered application. written() reads
// back what reached the drawing's entity lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "exchange/dxf_export.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_walk.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/export_referee.h"
#include "files/tests/cleared_drawing.h"
#include "graphics/line_type_table.h"
#include "shell/text_slots.h"

namespace yv::test {

// One entity of the kit drawing, with the list it was found in.
struct Written {
  std::string name;  // the kind: LINE, POLYLINE, VERTEX, SEQEND, ARC ...
  adenhd header;
  adEntityRecord record;
  int slot = 0;  // yv::dxf_slot of its list
  // Point i of the record (groups 10 + i), as x, y, z.
  std::vector<double> point(int i = 0) const {
    const adPoint& p = record.pt[static_cast<std::size_t>(i)];
    return {p.x, p.y, p.z};
  }
  const std::string& layer() const { return header.entlayer; }
  int colour() const { return header.entcolor; }  // 256 by layer
  const std::string& lineType() const { return header.entltype; }
  bool paper() const { return header.paperspace; }
};

// Entities are built while the export does not run: what their storing
// draws stays on the screen.
struct Building {
  int kept = Dxf_Output_State.running;
  Building() { Dxf_Output_State.running = 0; }
  ~Building() { Dxf_Output_State.running = kept; }
};

class ExportWalkTest : public ExchangeTest {
 protected:
  static constexpr int kLayers = 12;

  // The kit drawing saved to the file and read by the referee, which must
  // find nothing wrong.
  static yv::test::Referee_Verdict savedAndRefereed(const std::string& path) {
    EXPECT_EQ(wdwg_save(), 0);
    yv::test::Referee_Verdict v = yv::test::ezdxfReferee(path);
    EXPECT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
    EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
    EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
    return v;
  }

  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    clearDrawingForFiles();
    Dxf_Output_State = Dxf_Output_State_Record{};
    Dxf_Output_State.running = 1;
    Dxf_Output_State.targetSlot = yv::dxf_slot::kModel;
    Dxf_Output_State.constructionLines = 1;
    newDrawing();
  }
  void TearDown() override {
    Dxf_Output_State.running = 0;
    wdwg_free_drawing();
    std::error_code ec;
    std::filesystem::remove(output_, ec);
    ExchangeTest::TearDown();
  }

  // A fresh kit drawing in the export's order: settings, drawing, tables,
  // line types, layers; entities in blocks go on layer "0".
  void newDrawing() {
    Export_Settings = Export_Settings_Record{};
    Export_Settings.acadver = 12;
    Export_Settings.settingsFound = 0;
    wdwg_map_colors_out();  // without dxf.ini: every colour itself
    Dxf_Output_State.release = Export_Settings.acadver;
    output_ = (std::filesystem::temp_directory_path() /
               ("yv_walk_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dxf"))
                  .string();
    setSlot(1, output_);
    int status = -1;
    wdwg_new_drawing(status);
    ASSERT_EQ(status, 0);
    wdwg_reset_state();
    wdwg_alloc_tables(kLayers, status);
    ASSERT_EQ(status, 0);
    wdwg_text_styles_init(status);
    ASSERT_EQ(status, 0);
    wdwg_ltypes();
    for (int n = 0; n <= kLayers; ++n) {
      setSlot(1, layerName(n));
      wdwg_layer(n, 7, 1, 1, 0);
    }
    wdwg_regapp();
    wdwg_set_current_layer(0);
    for (int& k : seen_) k = 0;
  }
  // Stores a program line style of two equal dashes (before the drawing's
  // line types are written); its number, to be let go with dropLineStyle.
  static int programLineStyle(const std::string& name) {
    using namespace yv::line_type;
    Line_Type_Record r;
    r.setReal8(kPatternLength, 2.0);
    r.setWord(kElementCount, 2);
    r.setElementLength(1, 0.5);
    r.setElementLength(2, 0.5);
    Line_Type_Table.current = r;
    Line_Type_Table.currentName.set(name);
    Line_Type_Table.currentText.set("");
    int n = kMaxTypes;
    Allocate_Line_Type(n, kStoreCurrent);
    return n;
  }
  static void dropLineStyle(int n) { Line_Type_Table.inUse[n] = 0; }
  // The block being defined, in slot 1, for the pieces that go there.
  static void beginBlock(const std::string& name = "PIECES") {
    setSlot(1, name);
    const double base[3] = {0, 0, 0};
    int status = -1;
    wdwg_block_begin(base, yv::dxf_slot::kBlock, status);
    ASSERT_EQ(status, 0);
  }
  static void setSlot(int n, const std::string& text) {
    Set_Text_Slot(n, text, static_cast<int>(text.size()));
  }
  // The name the fixture gives program layer n.
  static std::string layerName(int n) { return n == 0 ? "0" : "LAYER" + std::to_string(n); }
  // The name of line type index i (Linetype_Handle_Table) in the drawing.
  static std::string lineTypeName(int i) {
    adLtype ltype;
    const adHandle h = i < 18
                           ? Linetype_Handle_Table.handle[i]
                           : Linetype_Handle_Table.program[static_cast<std::size_t>(i - 18)].handle;
    if (!h || !adLtypeSeekHandle(Dwg_Work_Buffers.drawing, h, &ltype)) return "";
    return ltype.name;
  }

  // What reached the drawing since the last forgetWritten(), list by list
  // (model space, paper space, the block of slot 1), each in its order.
  std::vector<Written> written() const {
    std::vector<Written> out;
    for (int slot : {yv::dxf_slot::kModel, yv::dxf_slot::kPaper, yv::dxf_slot::kBlock}) {
      adEntList* list = Layer_Slot_Table.list[slot];
      Written w;
      w.slot = slot;
      if (!list || !adEntListRewind(list)) continue;
      int k = 0;
      while (adEntListNext(list, &w.header, &w.record)) {
        w.name = w.header.dxfname;
        if (k++ >= seen(slot)) out.push_back(w);
      }
    }
    return out;
  }
  // The entities written so far are not looked at again.
  void forgetWritten() {
    for (int slot : {yv::dxf_slot::kModel, yv::dxf_slot::kPaper, yv::dxf_slot::kBlock}) {
      adEntList* list = Layer_Slot_Table.list[slot];
      int k = 0;
      Written w;
      if (list && adEntListRewind(list))
        while (adEntListNext(list, &w.header, &w.record)) ++k;
      seen_[slot] = k;
    }
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Written& w : written()) out.push_back(w.name);
    return out;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Written& w : written()) n += w.name == name ? 1 : 0;
    return n;
  }
  // The first entity of the kind (a copy), or none.
  std::vector<Written> first(const std::string& name) const {
    for (const Written& w : written())
      if (w.name == name) return {w};
    return {};
  }
  std::vector<Written> all(const std::string& name) const {
    std::vector<Written> out;
    for (const Written& w : written())
      if (w.name == name) out.push_back(w);
    return out;
  }
  // Makes curve n the boundary of a clipped reference: a reference symbol
  // whose boundary word names the curve, as the boundary list is collected
  // from (Collect_Boundary_Curves, with the export's table steps).
  static int markBoundaryCurve(int n) {
    const Building building;
    const int s = makeSymbol(makePoint(0, 0));
    Load_Symbol(s);
    Current.symbol.rec.w[yv::symbol::kTie2] = yv::kCurveWordBase + n;
    Put_Symbol_J(s, 0);
    return s;
  }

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

  std::string output_;

 private:
  int seen(int slot) const { return seen_[slot]; }
  int seen_[10] = {};
};

}  // namespace yv::test
