#pragma once
// Reference symbols for the export: part files written by the drawing
// writer into a work folder of the test's own, a drawing that references
// them, and the run of the export's symbol step and reference pass in the
// order the driver runs them, with the file it saves read by the referee.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/units.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/symbol_record.h"
#include "database/unit_files.h"
#include "exchange/reference_export.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_walk_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "files/drawing_chain.h"
#include "files/drawing_counts_keep.h"
#include "symbols/symbol_record_store.h"
#include "symbols/symbol_services.h"

namespace yv::test {

class ExportReferencesTest : public ExportWalkTest {
 protected:
  static constexpr int kReferenceCode = 998;
  static constexpr int kPartFileKind = 29;  // .DF3
  static constexpr int kReferenceScaleWords = 38;

  void SetUp() override {
    home_ = std::make_unique<TempDataHome>(
        std::string("yv_refs_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ExportWalkTest::SetUp();
    Dxf_Output_State.referenceTransport = 0;
  }
  void TearDown() override {
    ExportWalkTest::TearDown();
    home_.reset();
  }

  // The work folder the relative names of the drawing resolve to.
  std::string work() const { return (home_->root() / "yorvane" / "work").string(); }

  // The drawing as it stands written as a part file (relative names in the
  // work folder), then a fresh drawing.
  void writePartFile(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(work() + "/" + name).parent_path());
    std::string field = name;
    int result = 0;
    Open_Unit_File(-yv::store::kUnit, field, -kPartFileKind, result);
    ASSERT_EQ(result, 0) << name;
    std::string file(256, ' ');
    int error = 0;
    Unit_File_Name(yv::store::kUnit, file, error);
    file = yv::usedText(file);
    Reset_Store_Writer(0);
    int status = -1;
    yv::drawing::writeDrawing(status, {file, "", true}, yv::drawing::writeOptionsForMode(11));
    ASSERT_EQ(status, 0) << name;
    Close_Unit_File(yv::store::kUnit, file, result);
    ASSERT_EQ(result, 0) << name;
    clearDrawingForFiles();
  }
  // The drawing as it stands written into the entry of a drawing store
  // (made when it is not there), then a fresh drawing.
  void writeStoreEntry(const std::string& store, const std::string& entry) {
    int st = 0;
    if (!std::filesystem::exists(store)) {
      Init_New_Store(0);
      Open_Store(yv::fixedField(store, 256), 2, st);
      ASSERT_EQ(st, 0) << store;
      Close_Store(1);
    }
    Store_File_State.writeIntent = 1;
    Open_Store(yv::fixedField(store, 256), 1, st);
    ASSERT_EQ(st, 0) << store;
    int first = 0;
    std::string name = yv::fixedField(entry, 32);
    Store_Directory(first, 1, name, 0);
    ASSERT_GT(first, 0) << entry;
    Set_Store_Word_Pos(0);
    int status = -1;
    Write_Drawing_U(status, 1);
    ASSERT_EQ(status, 0) << entry;
    clearDrawingForFiles();
  }
  // A part file of n lines one above the other, on layer 2.
  void partOfLines(const std::string& name, int n) {
    for (int i = 0; i < n; ++i) line(0, i, 10, i, styleWord(1, 1), layerWord(2));
    writePartFile(name);
  }

  // A reference symbol of the drawing text at (x, y) with the scales, on
  // the layer in the style; the reference scale real when given.
  static int reference(const std::string& text, double x = 0, double y = 0, double sx = 1,
                       double sy = 1, double sz = 1, int layer = 1, int style = -1,
                       double referenceScale = 0) {
    const Building building;
    int n = 0;
    Store_Symbol_Record(n, text, x, y, 0, sx, sy, sz, 0, 0, 0, -1, kReferenceCode, -1, 0);
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    r.w[yv::symbol::kLayer] = layerWord(layer);
    r.w[yv::symbol::kStyle] = style < 0 ? styleWord(1, 1) : style;
    r.setDbl(kReferenceScaleWords, referenceScale);
    Put_Symbol(n);
    return n;
  }

  // What the symbols' step of the main walk does for each reference
  // symbol: its INSERT, then its attributes.
  static void referenceSymbolsStep() {
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      Load_Symbol(n);
      const int kind = Symbol_Code_Kind(Current.symbol.rec.w[yv::symbol::kCode]);
      if (kind != yv::symbol_kind::kReference998 && kind != yv::symbol_kind::kReference999)
        continue;
      int status = -1;
      Export_Reference_Symbol(n, status);
      if (status == 0) Export_Attributes(-5, n);
    }
  }
  // The references of a run in the driver's order: the counts kept, the
  // symbols' INSERTs, the reference pass into slot 2, the counts restored.
  static void exportReferences() {
    Keep_Drawing_Counts(1);
    referenceSymbolsStep();
    Dxf_Output_State.targetSlot = yv::dxf_slot::kReference;
    Dxf_Output_State.targetPaper = 0;
    int status = -1;
    Export_Reference_Drawings(status);
    EXPECT_EQ(status, 0);
    Dxf_Output_State.targetSlot = yv::dxf_slot::kModel;
    Keep_Drawing_Counts(0);
  }

  // The file saved and read by the referee, which must find nothing wrong.
  Referee_Verdict saveAndReferee() { return savedAndRefereed(Dwg_Work_Buffers.outputName); }
  // The referee's entities of the owner (a block name, "*MODEL") and kind.
  static std::vector<std::string> entitiesOf(const Referee_Verdict& v, const std::string& owner,
                                             const std::string& kind) {
    return linesStarting(v, "ENT\t" + owner + "\t" + kind + "\t");
  }
  // Said in the message window: lines holding the text.
  static int linesHolding(const std::string& text) {
    int n = 0;
    for (const std::string& l : lines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  std::unique_ptr<TempDataHome> home_;
};

}  // namespace yv::test
