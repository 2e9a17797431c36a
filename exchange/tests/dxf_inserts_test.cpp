// Blocks and inserts on the engine side: the folders an import writes
// into, a block's entities written to a part file and taken out of the
// drawing, an insert's reference symbol, an insert of the block being
// defined, and the inverse scale of reference symbols.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/unit_files.h"
#include "database/tests/dialog_windows.h"
#include "base/text_case.h"
#include "gui/dialog_script.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/tests/curve_import_fixture.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "files/drawing_load.h"
#include "files/drawing_mark.h"
#include "files/file_group.h"

namespace yv::test {
namespace {

namespace sym = yv::symbol;
namespace bt = yv::block_table;
namespace fs = std::filesystem;

constexpr int kReserve = 1;

class DxfInserts : public ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    Dxf_Block_State = {};
    Rdwg_Block_Table = {};
    int status = -1;
    Dxf_Part_File_Folder(status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override {
    Dxf_Block_State = {};
    Rdwg_Block_Table = {};
    ImportDrawingTest::TearDown();
  }
  // A block of the table, as the header pass registers one: its index.
  static int registerBlock(const std::string& name) {
    const double base[3] = {};
    int status = 0;
    rdwg_add_block_entry(name, 0, static_cast<adHandle>(Rdwg_Block_Table.entries.size() + 1), base,
                         status);
    EXPECT_EQ(status, 0);
    return static_cast<int>(Rdwg_Block_Table.entries.size()) - 1;
  }
  // The block opened as BLOCK opens one, for a block the layout test has
  // already passed.
  static void openBlock(int index, const std::string& partName) {
    Dxf_Block_State.open = 1;
    Dxf_Block_State.blockIndex = index;
    Dxf_Block_State.name = partName;
    Dxf_Block_State.shownName = partName;
    Set_Drawing_Mark(Dxf_Block_State.mark);
    Reserve_New_Numbers(kReserve);
    Dxf_Import_State.inBlock = 1;
  }
  static int liveSymbols() {
    int count = 0;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[sym::kCode] != 0) ++count;
    }
    return count;
  }
  static int liveLines() {
    int count = 0;
    for (const auto& [a, b] : linePoints())
      if (a > 0) ++count;
    return count;
  }
};

TEST_F(DxfInserts, TheFoldersAreMadeInTheWorkFolderAndKeptRelativeToIt) {
  const struct {
    void (*setUp)(int&);
    std::string Dxf_Block_State_Record::*folder;
    const char* expected;
  } cases[] = {{Dxf_Part_File_Folder, &Dxf_Block_State_Record::partFolder, "DF3\\"},
               {Dxf_Xref_Folder, &Dxf_Block_State_Record::xrefFolder, "XREF\\"}};
  for (const auto& c : cases) {
    int status = -1;
    c.setUp(status);
    EXPECT_EQ(status, 0) << c.expected;
    EXPECT_EQ(Dxf_Block_State.*c.folder, c.expected);
    EXPECT_TRUE(fs::is_directory(hostFileName(workDir() + c.expected))) << c.expected;
    // A second import finds the folder there and keeps the same name.
    c.setUp(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Dxf_Block_State.*c.folder, c.expected);
  }
}

TEST_F(DxfInserts, AnInsertBecomesOneReferenceSymbolShowingThePartFile) {
  const int chair = registerBlock("Chair");
  int block = chair, status = -1;
  Dxf_Insert(block, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(liveSymbols(), 1);
  const int n = highest(kSymbolClass);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[sym::kCode], yv::dxf_blocks::kReferenceCode);
  EXPECT_EQ(symbolText(n), "DF3\\Chair.DF3|");
  EXPECT_EQ(Current.symbol.rec.dbl(sym::kDouble28), 1.0);
  EXPECT_EQ(Last_Entity.number, n);
}

TEST_F(DxfInserts, AnInsertOfTheBlockBeingDefinedMakesNothing) {
  const int chair = registerBlock("Chair");
  std::string name;
  int length = 0;
  rdwg_block_name_for_engine(name, length, yv::dxf_blocks::kInsertKind, chair);
  openBlock(chair, name);
  int block = chair, status = -1;
  Dxf_Insert(block, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(liveSymbols(), 0);
  EXPECT_NE(said().find("Chair"), std::string::npos) << said();
  Reserve_New_Numbers(2);
}

TEST_F(DxfInserts, ABlockIsWrittenToItsPartFileAndTakenOutOfTheDrawing) {
  const int table = registerBlock("Table");
  openBlock(table, "TABLE");
  EXPECT_TRUE(Dxf_Block_Is_Empty());
  add(1, 2, 3, 4);
  EXPECT_FALSE(Dxf_Block_Is_Empty());
  int status = -1;
  Dxf_Block_End(status);
  EXPECT_EQ(status, 0) << said();
  EXPECT_EQ(Dxf_Block_State.open, 0);
  EXPECT_EQ(Dxf_Import_State.inBlock, 0);
  EXPECT_EQ(liveLines(), 0);
  EXPECT_EQ(file_group::partFileNames().name, "DF3\\TABLE.DF3");
  int written = 0;
  rdwg_block_file_state(table, written);
  EXPECT_EQ(written, 1);
  const std::string file = hostFileName(workDir() + "DF3\\TABLE.DF3");
  ASSERT_TRUE(fs::exists(file));

  // Read back into an empty drawing: the block's line alone.
  clearDrawingForFiles();
  std::string field = fixedField(workDir() + "DF3\\TABLE.DF3", 256);
  int result = 0;
  Open_Named_File(yv::store::kUnit, field, -yv::file_group::kDf3Kind, result);
  ASSERT_EQ(result, 0);
  Reset_Store_Writer(yv::store::kReadStart);
  int selection = 0, mode = yv::load::kPartDf3, view = 0, opt1 = 0, opt2 = 1;
  double s[3] = {1, 1, 1}, o[6] = {};
  Load_Drawing(selection, mode, status, s[0], s[1], s[2], o[0], o[1], o[2], o[3], o[4], o[5], opt1,
               view, opt2);
  Close_Unit(yv::store::kUnit);
  ASSERT_EQ(status, yv::load::kLoaded);
  ASSERT_EQ(liveLines(), 1);
  const auto [a, b] = linePoints().front();
  EXPECT_EQ(point(a), (std::array<double, 3>{1, 2, 0}));
  EXPECT_EQ(point(b), (std::array<double, 3>{3, 4, 0}));
}

TEST_F(DxfInserts, AnEmptyBlockWritesNothingAndIsMarkedEmpty) {
  const int empty = registerBlock("Nothing");
  openBlock(empty, "NOTHING");
  int status = -1;
  Dxf_Block_End(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(rdwg_block_state(empty), bt::kEmpty);
  EXPECT_FALSE(fs::exists(hostFileName(workDir() + "DF3\\NOTHING.DF3")));
}

TEST_F(DxfInserts, BlocksDoNotNestAndAnEndWithoutABlockFails) {
  const int a = registerBlock("A");
  openBlock(a, "A");
  int block = a, status = 0;
  Dxf_Block_Begin(block, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Dxf_Block_State.name, "A");
  Dxf_Block_End(status);
  EXPECT_EQ(status, 0);
  // An ENDBLK with no open block blanks the kept name.
  Dxf_Block_End(status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Dxf_Block_State.name.empty());
}

TEST_F(DxfInserts, TheInverseScaleOfAReferenceSymbolIsOneOverItsLargestScale) {
  const int chair = registerBlock("Chair");
  int block = chair, status = 0;
  Dxf_Insert(block, status);
  int n = highest(kSymbolClass);
  const struct {
    double scale, inverse;
  } cases[] = {{4.0, 0.25}, {0.5, 2.0}, {1.0, 1.0}, {0.0, 1.0}};
  for (const auto& c : cases) {
    double scale = c.scale;
    Dxf_Set_Symbol_Scale(n, scale);
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.dbl(sym::kDouble28), c.inverse) << c.scale;
  }
}

TEST_F(DxfInserts, AnExternalReferenceSymbolIsNamedAfterItsFileOrKeptFreeWithoutOne) {
  const struct {
    const char* name;
    int code;
    const char* text;
  } cases[] = {{"Xref PARTS\\SITE.DWG  ", yv::dxf_blocks::kReferenceCode, "Xref PARTS\\SITE.DWG"},
               {"   ", 0, ""}};
  for (const auto& c : cases) {
    int status = -1;
    Dxf_Xref_Symbol(c.name, status);
    EXPECT_EQ(status, 0);
    const int n = highest(kSymbolClass);
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.w[sym::kCode], c.code) << c.name;
    if (c.code != 0) { EXPECT_EQ(symbolText(n), c.text); }
  }
  // The nameless one said why.
  EXPECT_FALSE(lines().empty());
}

// The blocks drawing imported whole: the import ends in order and leaves no
// block open, whatever reaches the block converters.
class DxfBlocksImport : public CurveImportTest {
 protected:
  void SetUp() override {
    CurveImportTest::SetUp();
    // The drawing's attributes make the import offer its control file.
    ASSERT_TRUE(yv::test::startDialogWindows());
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    CurveImportTest::TearDown();
  }
};

TEST_F(DxfBlocksImport, TheBlocksDrawingImportsAndLeavesNoBlockOpen) {
  const std::string control = (importHome_->root() / "BLOCKS.YVA").string();
  yv::test::answerInDialog(control);
  EXPECT_EQ(import("blocks_ac1015.dxf"), 0) << said();
  EXPECT_TRUE(fs::exists(yv::hostFileName(yv::upperCase(control))));
  EXPECT_EQ(Dxf_Block_State.open, 0);
  EXPECT_EQ(Dxf_Import_State.inBlock, 0);
}

}  // namespace
}  // namespace yv::test
