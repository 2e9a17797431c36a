// Blocks and inserts on the engine side: the folders an import writes
// into, a block's entities written to a part file and taken out of the
// drawing, an insert's reference symbol, an insert of the block being
// defined, and the inverse scale of reference symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_names.h"
#include "exchange/tests/curve_import_fixture.h"
#include "exchange/tests/ezdxf_listing.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "files/drawing_load.h"
#include "files/drawing_mark.h"
#include "files/file_group.h"
#include "shell/text_slots.h"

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

TEST_F(DxfInserts, ATextSlotFillsAnEmptyFieldToItsFullWidth) {
  const std::string held = "SHOWN NAME";
  Set_Text_Slot(3, held, static_cast<int>(held.size()));
  Set_Text_Slot(1, "FIRST", 5);
  const struct {
    int slot;
    std::string before, expected;
    int length;
  } cases[] = {{3, "", held, 10},
               {3, "a long earlier text beyond the slot's own", held, 10},
               {0, "", "FIRST", 5},
               {11, "", "FIRST", 5}};
  for (const auto& c : cases) {
    std::string text = c.before;
    int slot = c.slot, length = -1;
    Dxf_Get_Text_Slot(slot, text, length);
    EXPECT_EQ(length, c.length) << c.slot;
    ASSERT_EQ(text.size(), static_cast<std::size_t>(yv::dxf_blocks::kNameChars)) << c.slot;
    EXPECT_EQ(text.substr(0, c.expected.size()), c.expected) << c.slot;
    EXPECT_EQ(text.find_first_not_of(' ', c.expected.size()), std::string::npos) << c.slot;
  }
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
  // One reference symbol as the import left it.
  struct Placed {
    std::string text;
    std::array<double, 3> at, scale;
    double rotation = 0;
    int penMode = 0;
  };
  static std::vector<Placed> referenceSymbols() {
    std::vector<Placed> out;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      const Symbol_Record& r = Current.symbol.rec;
      if (r.w[sym::kCode] != yv::dxf_blocks::kReferenceCode) continue;
      out.push_back({symbolText(n),
                     {r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kPosition + 4)},
                     {r.dbl(sym::kWidthRatio), r.dbl(sym::kHeight), r.dbl(sym::kDouble20)},
                     r.dbl(sym::kAngles),
                     r.w[kPenModeWord]});
    }
    return out;
  }
  // The drawing of a part file the import wrote, loaded into a cleared
  // drawing; false when it cannot be read.
  static bool loadPartFile(const std::string& name) {
    clearDrawingForFiles();
    std::string field = fixedField(workDir() + name, 256);
    int result = 0;
    Open_Named_File(yv::store::kUnit, field, -yv::file_group::kDf3Kind, result);
    if (result != 0) return false;
    Reset_Store_Writer(yv::store::kReadStart);
    int selection = 0, mode = yv::load::kPartDf3, view = 0, opt1 = 0, opt2 = 1, status = 0;
    double s[3] = {1, 1, 1}, o[6] = {};
    Load_Drawing(selection, mode, status, s[0], s[1], s[2], o[0], o[1], o[2], o[3], o[4], o[5],
                 opt1, view, opt2);
    Close_Unit(yv::store::kUnit);
    return status == yv::load::kLoaded;
  }
  static constexpr int kPenModeWord = 42;

  // Imports a drawing given by its full path, copied into the test's
  // folder; the import's status.
  int importPath(const fs::path& from) {
    clearDrawingForFiles();
    yv::clearTextWindowLines();
    // Each drawing writes its blocks anew: the part files of one drawing
    // are not another's to replace.
    fs::remove_all(hostFileName(workDir() + "DF3"));
    int folderStatus = 0;
    Dxf_Part_File_Folder(folderStatus);
    const fs::path to = importHome_->root() / from.filename();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    Dxf_Import_Names.dxfName = to.string();
    int format = 0, picker = 0, status = -99;
    int options = dxf_option::kNameGiven | dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    return status;
  }
  // The reference symbols' records in number order.
  static std::vector<Symbol_Record> referenceRecords() {
    std::vector<Symbol_Record> out;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[sym::kCode] == yv::dxf_blocks::kReferenceCode)
        out.push_back(Current.symbol.rec);
    }
    return out;
  }
  // The lines the symbol shows: its part file read into a cleared drawing
  // where the record places it, as the symbol display unpacks it.
  static std::vector<std::array<double, 6>> placedLines(const Symbol_Record& r,
                                                        const std::string& text) {
    clearDrawingForFiles();
    std::string field = fixedField(workDir() + text.substr(0, text.find('|')), 256);
    int result = 0;
    Open_Named_File(yv::store::kUnit, field, -yv::file_group::kDf3Kind, result);
    if (result != 0) return {};
    Reset_Store_Writer(yv::store::kReadStart);
    double sx = r.dbl(sym::kWidthRatio), sy = r.dbl(sym::kHeight), sz = r.dbl(sym::kDouble20);
    double x = r.dbl(sym::kPosition), y = r.dbl(sym::kPosition + 2), z = r.dbl(sym::kPosition + 4);
    double a1 = r.dbl(sym::kAngles), a2 = r.dbl(sym::kAngles + 2), a3 = r.dbl(sym::kAngles + 4);
    int selection = -1, mode = yv::load::kPartDf3, status = 0, opt1 = 0, view = 0, opt2 = 0;
    Load_Drawing(selection, mode, status, sx, sy, sz, x, y, z, a1, a2, a3, opt1, view, opt2);
    Close_Unit(yv::store::kUnit);
    std::vector<std::array<double, 6>> lines;
    for (const auto& [a, b] : linePoints()) {
      if (a <= 0) continue;
      const auto p = point(a), q = point(b);
      lines.push_back({p[0], p[1], p[2], q[0], q[1], q[2]});
    }
    return lines;
  }
};

// Each segment with its lesser end first, the list sorted, and segments of
// no length or met twice dropped: the drawing keeps a line once.
std::vector<std::array<double, 6>> normalised(std::vector<std::array<double, 6>> lines) {
  constexpr double kClose = 1e-6;
  auto near = [](const std::array<double, 6>& a, const std::array<double, 6>& b, int from, int to) {
    for (int k = from; k < to; ++k)
      if (std::abs(a[k] - b[k]) > kClose) return false;
    return true;
  };
  std::vector<std::array<double, 6>> out;
  for (auto l : lines) {
    const std::array<double, 6> swapped = {l[3], l[4], l[5], l[0], l[1], l[2]};
    if (near(l, swapped, 0, 3)) continue;
    if (std::lexicographical_compare(swapped.begin(), swapped.end(), l.begin(), l.end()))
      l = swapped;
    out.push_back(l);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(),
                        [&](const auto& a, const auto& b) { return near(a, b, 0, 6); }),
            out.end());
  return out;
}

// The lines each model-space insert places, as ezdxf's virtual_entities()
// give them (data/list_placed_lines.py), one list per drawing.
struct Listed_Placement {
  std::string block;
  std::vector<std::array<double, 6>> lines;
};
std::vector<std::pair<std::string, std::vector<Listed_Placement>>> listedPlacements(
    const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::vector<Listed_Placement>>> out;
  yv::test::runEzdxfScript("list_placed_lines.py", paths, [&](std::istream& in) {
    std::string row;
    while (std::getline(in, row)) {
      std::istringstream fields(row);
      std::string kind;
      std::getline(fields, kind, '\t');
      if (kind == "FILE") {
        std::string path;
        std::getline(fields, path);
        out.push_back({path, {}});
      } else if (!out.empty() && kind == "I") {
        Listed_Placement p;
        std::getline(fields, p.block);
        out.back().second.push_back(p);
      } else if (!out.empty() && !out.back().second.empty() && kind == "L") {
        std::array<double, 6> l{};
        for (double& v : l) fields >> v;
        out.back().second.back().lines.push_back(l);
      }
    }
  });
  return out;
}

TEST_F(DxfBlocksImport, EachInsertIsAReferenceSymbolAtItsPlaceScaleAndRotation) {
  // The drawing's attributes make the import offer its control file.
  yv::test::answerInDialog((importHome_->root() / "INSERTS.YVA").string());
  ASSERT_EQ(import("inserts_ac1015.dxf"), 0) << said();
  // Each block is shown by its own name while it is written, and the saved
  // message names the part file, not the copy it was written into first.
  EXPECT_NE(said().find("Block: DOOR"), std::string::npos) << said();
  EXPECT_NE(said().find("DF3/DOOR"), std::string::npos) << said();
  EXPECT_EQ(said().find("DF3/."), std::string::npos) << said();
  const std::vector<Placed> got = referenceSymbols();
  struct Case {
    const char* text;
    std::array<double, 3> at, scale;
    double rotation;
  };
  // The insertion point is the symbol's place: the block's base point was
  // taken off its entities in the part file. An array's cells come column
  // by column; the layout block makes no symbol.
  const Case cases[] = {
      {"DF3\\DOOR.DF3|", {10, 20, 0}, {2, 3, 4}, 30},
      {"DF3\\DOOR.DF3|", {1, 2, 0}, {-1, 1, 1}, 0},  // mirrored
      {"DF3\\DOOR.DF3|", {0, 0, 0}, {1, 1, 1}, 0},   // the array: column 1
      {"DF3\\DOOR.DF3|", {0, 5, 0}, {1, 1, 1}, 0},
      {"DF3\\DOOR.DF3|", {4, 0, 0}, {1, 1, 1}, 0},  // column 2
      {"DF3\\DOOR.DF3|", {4, 5, 0}, {1, 1, 1}, 0},
      {"DF3\\DOOR.DF3|", {8, 0, 0}, {1, 1, 1}, 0},  // column 3
      {"DF3\\DOOR.DF3|", {8, 5, 0}, {1, 1, 1}, 0},
      {"DF3\\DOOR.DF3|", {0, 0, 0}, {1, 1, 2}, 0},  // 1e30 in x and y: 1
      // The empty block's insert without attributes makes nothing, the one
      // with attributes a symbol to hold them.
      {"DF3\\EMPTY.DF3|", {0, 0, 0}, {1, 1, 1}, 0},
      {"DF3\\VALVE.DF3|", {7, 8, 0}, {1, 1, 1}, 0},
  };
  std::string listed;
  for (const Placed& p : got)
    listed += p.text + " " + std::to_string(p.at[0]) + "," + std::to_string(p.at[1]) + "; ";
  ASSERT_EQ(got.size(), std::size(cases)) << listed;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(got[i].text, c.text) << i;
    for (int k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(got[i].at[k], c.at[k]) << i << " " << k;
      EXPECT_DOUBLE_EQ(got[i].scale[k], c.scale[k]) << i << " " << k;
    }
    EXPECT_DOUBLE_EQ(got[i].rotation, c.rotation) << i;
    // AlwaysUseInsertPen is off: each content keeps its own pen, the
    // BYBLOCK array's cells too.
    EXPECT_EQ(got[i].penMode, yv::dxf_blocks::kOwnPenMode) << i;
  }
  // The block's line, read back from its part file, starts at the origin:
  // its base point (5, 6) was taken off.
  ASSERT_TRUE(loadPartFile("DF3\\DOOR.DF3"));
  ASSERT_EQ(linePoints().size(), 1u);
  const auto [a, b] = linePoints().front();
  EXPECT_EQ(point(a), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(point(b), (std::array<double, 3>{1, 0, 0}));
  // The empty block wrote nothing.
  EXPECT_FALSE(fs::exists(hostFileName(workDir() + "DF3\\EMPTY.DF3")));
}

TEST_F(DxfBlocksImport, InsertsInsideABlockAreKeptInItsPartFileNotInTheDrawing) {
  yv::test::answerInDialog((importHome_->root() / "BLOCKS.YVA").string());
  ASSERT_EQ(import("blocks_ac1015.dxf"), 0) << said();
  std::vector<std::string> texts;
  for (const Placed& p : referenceSymbols()) texts.push_back(p.text);
  // Model space: CHAIR once, once turned, six array cells, TABLE once; the
  // two chairs of the table are not among them.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "DF3\\CHAIR.DF3|"), 8) << said();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "DF3\\TABLE.DF3|"), 1);
  // The table's part file holds its outline and its two chairs, the
  // second one mirrored.
  ASSERT_TRUE(loadPartFile("DF3\\TABLE.DF3"));
  const std::vector<Placed> inTable = referenceSymbols();
  ASSERT_EQ(inTable.size(), 2u);
  EXPECT_EQ(inTable[0].text, "DF3\\CHAIR.DF3|");
  EXPECT_EQ(inTable[0].at, (std::array<double, 3>{-3, 1, 0}));
  EXPECT_EQ(inTable[1].at, (std::array<double, 3>{11, 1, 0}));
  EXPECT_EQ(inTable[1].scale[0], -1.0);
  // ATTRIBS: the attribute records of the chairs' TAG and COST go here.
}

TEST_F(DxfBlocksImport, AMappedBlockIsACharacterAndWritesNoPartFile) {
  std::ofstream(hostFileName(workDir() + "dxfblock.ini")) << "MAPPED ARROWS.SYM A 1\n";
  yv::test::answerInDialog((importHome_->root() / "BLOCKS.YVA").string());
  ASSERT_EQ(import("blocks_ac1015.dxf"), 0) << said();
  EXPECT_FALSE(fs::exists(hostFileName(workDir() + "DF3\\MAPPED.DF3")));
  // Its circle went nowhere: not into the part file of the chair, the
  // block read before it, which holds its outline alone.
  ASSERT_TRUE(loadPartFile("DF3\\CHAIR.DF3"));
  EXPECT_EQ(circles().size(), 0u);
  EXPECT_EQ(curves().size(), 1u);
}

TEST_F(DxfBlocksImport, HostileBlocksEndInAMessageOrAFiniteDrawing) {
  struct Case {
    const char* file;
    int status;        // of the import
    int symbols;       // reference symbols in the drawing
    const char* said;  // a text the message window shows
  };
  const Case cases[] = {
      // The block's insert of itself is refused, its outer insert made.
      {"self_insert_ac1015.dxf", 0, 1, "LOOP"},
      // 100 columns of 20 rows: every cell. (A cell the store cannot take
      // ends the array; 100,000 cells are each drawn as made, which takes
      // minutes while the held copies are looked up one by one.)
      {"array_cells_ac1015.dxf", 0, 2000, "DOT"},
      // The part name is cut so that its file can be opened, with the work
      // folder in front, in the 255 characters a unit opens.
      {"long_block_name_ac1015.dxf", 0, 1, "LLLLLLLLLLLLLLLL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.file), c.status) << c.file << said();
    EXPECT_EQ(static_cast<int>(referenceSymbols().size()), c.symbols) << c.file;
    EXPECT_NE(said().find(c.said), std::string::npos) << c.file << said();
    EXPECT_EQ(Dxf_Block_State.open, 0) << c.file;
  }
}

TEST_F(DxfBlocksImport, TheBlocksDrawingImportsAndLeavesNoBlockOpen) {
  const std::string control = (importHome_->root() / "BLOCKS.YVA").string();
  yv::test::answerInDialog(control);
  EXPECT_EQ(import("blocks_ac1015.dxf"), 0) << said();
  EXPECT_TRUE(fs::exists(yv::hostFileName(yv::upperCase(control))));
  EXPECT_EQ(Dxf_Block_State.open, 0);
  EXPECT_EQ(Dxf_Import_State.inBlock, 0);
}

TEST_F(DxfBlocksImport, ThePartLibraryInsertsShowTheLinesEzdxfPlaces) {
  const fs::path library = "/usr/share/librecad/library";
  if (!fs::exists(library)) GTEST_SKIP() << "librecad-data is not installed";
  std::vector<std::string> paths;
  for (const char* name : {"plan/architect/Complete-Lib-E.dxf", "plan/architect/Complete-Lib-V.dxf",
                           "elektro/transistor/vt31.dxf", "elektro/transistor/vt41.dxf",
                           "elektro/opto/ve14.dxf", "elektro/opto/ve16.dxf"})
    paths.push_back((library / name).string());
  for (const auto& entry : fs::directory_iterator(library / "sheets"))
    if (entry.path().filename().string().rfind("A", 0) == 0 && entry.path().extension() == ".dxf")
      paths.push_back(entry.path().string());
  const auto listed = listedPlacements(paths);
  ASSERT_EQ(listed.size(), paths.size());
  std::size_t inserts = 0, lines = 0;
  for (const auto& [path, want] : listed) {
    ASSERT_EQ(importPath(path), 0) << path << said();
    const std::vector<Symbol_Record> records = referenceRecords();
    std::vector<std::string> texts;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[sym::kCode] == yv::dxf_blocks::kReferenceCode)
        texts.push_back(symbolText(n));
    }
    ASSERT_EQ(records.size(), want.size()) << path;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto got = normalised(placedLines(records[i], texts[i]));
      const auto expected = normalised(want[i].lines);
      ASSERT_EQ(got.size(), expected.size()) << path << " " << i << " " << want[i].block;
      for (std::size_t k = 0; k < got.size(); ++k)
        for (int c = 0; c < 6; ++c)
          EXPECT_NEAR(got[k][c], expected[k][c], 1e-6) << path << " " << i << " " << k;
      lines += got.size();
    }
    inserts += records.size();
  }
  EXPECT_GT(inserts, 50u);
  EXPECT_GT(lines, 300u);
}

}  // namespace
}  // namespace yv::test
