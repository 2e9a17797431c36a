// The INSERT reader on a drawing ezdxf wrote (data/write_inserts_fixture.py):
// the values each insert hands to the insert converter (point, scales,
// rotation, array), the pen flags, the inserts passed over (an empty block
// without attributes, a layout block while paper space is not translated)
// and a block of the block map as a symbol character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/block_table.h"
#include "exchange/tests/ezdxf_listing.h"
#include "exchange/import_mapping_files.h"
#include "exchange/tests/reader_fixture.h"

namespace {

namespace bt = yv::block_table;

using yv::test::fixture;

// What one insert handed on, held as copies: the reader's state record is a single global that
// serves every insert in turn.
struct Read_Insert {
  std::string block;
  Rdwg_Insert_Values values;
  Rdwg_Insert_State_Record state;
};

// The block map and two of the import settings are globals that these tests change. The map is
// emptied before and after each test, and the settings are put back, so no test depends on the one
// that ran before it.
class InsertReader : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    Dxf_Block_Map = {};
    savedPaper_ = Dxf_Import_Settings.paperSpaceEntities;
    savedPen_ = Dxf_Import_Settings.alwaysUseInsertPen;
  }
  void TearDown() override {
    Dxf_Block_Map = {};
    Dxf_Import_Settings.paperSpaceEntities = savedPaper_;
    Dxf_Import_Settings.alwaysUseInsertPen = savedPen_;
    ReaderTest::TearDown();
  }
  // Sets the state by hand on the entry of this name; a name not in the table changes nothing.
  // Call it after open and before inserts, because it works on the block table of the drawing
  // being read.
  static void markEmpty(const std::string& name) {
    for (Rdwg_Block_Entry& e : Rdwg_Block_Table.entries)
      if (e.name == name) e.state = bt::kEmpty;
  }
  // Every model-space insert the reader hands on, in file order, with its
  // block's name; the inserts inside block definitions are passed over.
  std::vector<Read_Insert> inserts() {
    std::vector<Read_Insert> out;
    bool inBlock = false;
    // The bound only matters if the reader never reports an end: the test then fails on its counts
    // instead of hanging.
    for (int i = 0; i < 1000000; ++i) {
      const int code = next();
      if (code == ITYPE_EOF || code == ITYPE_ENDSEC) break;
      // True from a BLOCK to its ENDBLK, so an insert nested in a definition is not counted among
      // those of model space.
      if (code == ITYPE_BLOCK || code == ITYPE_ENDBLK) inBlock = code == ITYPE_BLOCK;
      if (code != ITYPE_INSERT || inBlock) continue;
      Read_Insert r;
      // An index outside the table makes at() throw, so a wrong blockIndex fails the test instead
      // of reading stray memory.
      r.block = Rdwg_Block_Table.entries.at(static_cast<std::size_t>(blockIndex)).name;
      rdwg_insert_values(blockIndex, r.values);
      // Copied straight after rdwg_insert_values and before the next read, so the state belongs to
      // the same insert as the values.
      r.state = Rdwg_Insert_State;
      out.push_back(r);
    }
    return out;
  }
  int savedPaper_ = 0, savedPen_ = 0;
};

TEST_F(InsertReader, EachInsertHandsOnItsPlaceScalesRotationAndArray) {
  open(fixture("inserts_ac1015.dxf"));
  const std::vector<Read_Insert> got = inserts();
  struct Case {
    const char* block;
    double point[3], scale[3], rotation;
    int columns, rows;
    double columnSpacing, rowSpacing;
  };
  // The rows stand in the order of the inserts in the file, as the comparison goes by index. The
  // third, for example, expects 3 columns 4 apart and 2 rows 5 apart.
  const Case cases[] = {
      {"DOOR", {10, 20, 0}, {2, 3, 4}, 30, 1, 1, 0, 0},
      {"DOOR", {1, 2, 0}, {-1, 1, 1}, 0, 1, 1, 0, 0},  // mirrored
      {"DOOR", {0, 0, 0}, {1, 1, 1}, 0, 3, 2, 4, 5},   // an array
      {"DOOR", {0, 0, 0}, {1, 1, 2}, 0, 1, 1, 0, 0},   // 1e30 scales: 1, 1; z its own
      // Before its ENDBLK says it is empty the block is an ordinary one.
      {"EMPTY", {0, 0, 0}, {1, 1, 1}, 0, 1, 1, 0, 0},
      {"EMPTY", {0, 0, 0}, {1, 1, 1}, 0, 1, 1, 0, 0},
      {"VALVE", {7, 8, 0}, {1, 1, 1}, 0, 1, 1, 0, 0},
  };
  // An assertion and not an expectation, because the loop indexes the cases by the inserts found
  // and would run past the table if there were more.
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) {
    const Case& c = cases[i];
    const Rdwg_Insert_Values& v = got[i].values;
    EXPECT_EQ(got[i].block, c.block) << i;
    for (int k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(v.point[k], c.point[k]) << i << " " << k;
      EXPECT_DOUBLE_EQ(v.scale[k], c.scale[k]) << i << " " << k;
    }
    EXPECT_DOUBLE_EQ(v.angles[0], c.rotation) << i;
    EXPECT_DOUBLE_EQ(v.angles[1], 0) << i;
    EXPECT_EQ(v.columns, c.columns) << i;
    EXPECT_EQ(v.rows, c.rows) << i;
    EXPECT_DOUBLE_EQ(v.columnSpacing, c.columnSpacing) << i;
    EXPECT_DOUBLE_EQ(v.rowSpacing, c.rowSpacing) << i;
  }
}

TEST_F(InsertReader, AnEmptyBlockGivesOnlyItsAttributes) {
  open(fixture("inserts_ac1015.dxf"));
  // The first test reads the same file without this mark and gets both EMPTY inserts, so the
  // difference here comes from the block's state alone.
  markEmpty("EMPTY");
  std::vector<Read_Insert> got = inserts();
  std::vector<Read_Insert> empty;
  for (const Read_Insert& r : got)
    if (r.block == "EMPTY") empty.push_back(r);
  // Of its two inserts only the one with attributes comes through.
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].state.attributesOnly, 1);
  EXPECT_EQ(empty[0].state.attributesFollow, 1);
  // The same fact has to appear twice, in the state record and as a bit in the values' flags; the
  // mask leaves the other flags out of the comparison.
  EXPECT_EQ(empty[0].values.flags & bt::kAttributesFollow, bt::kAttributesFollow);
}

TEST_F(InsertReader, ALayoutBlockIsInsertedOnlyWhenPaperSpaceIsTranslated) {
  // The loop value is both the setting and the number of layout inserts expected: none with 0, one
  // with 1.
  for (const int paper : {0, 1}) {
    Dxf_Import_Settings.paperSpaceEntities = paper;
    open(fixture("inserts_ac1015.dxf"));
    int layouts = 0;
    for (const Read_Insert& r : inserts())
      if (r.block == "*PAPER_SPACE") ++layouts;
    EXPECT_EQ(layouts, paper) << paper;
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

TEST_F(InsertReader, ABlockOfTheBlockMapIsASymbolCharacter) {
  open(fixture("inserts_ac1015.dxf"));
  // The map is filled after the open and before the walk. With a single entry, VALVE has index 0,
  // while blocks not in the map report -1.
  Dxf_Block_Map_Entry map;
  map.block = "VALVE";
  map.symbolFile = "pipes.sym";
  map.character = 'v';
  Dxf_Block_Map.entries.push_back(map);
  for (const Read_Insert& r : inserts()) {
    const bool valve = r.block == "VALVE";
    // Only the symbol bit is compared, so other flags an insert may carry, such as the one for
    // attributes, do not disturb the check.
    EXPECT_EQ(r.values.flags & bt::kMappedSymbol, valve ? bt::kMappedSymbol : 0) << r.block;
    EXPECT_EQ(r.state.mapIndex, valve ? 0 : -1) << r.block;
  }
  std::string file;
  int length = 0, code = 0;
  double size = 0;
  // VALVE is the last insert of the walk, so the symbol is asked for when a mapped block was the
  // latest one handled; file and character must be those of its map entry.
  rdwg_block_symbol_for_engine(file, length, code, size);
  EXPECT_EQ(file, "pipes.sym");
  EXPECT_EQ(code, 'v');
}

TEST_F(InsertReader, TheInsertPenFollowsTheColourAndTheSetting) {
  // As the file stays the same, the setting alone must move the result: useInsertPen is 0 for all
  // inserts in the first round and 1 in the second.
  for (const int always : {0, 1}) {
    Dxf_Import_Settings.alwaysUseInsertPen = always;
    open(fixture("inserts_ac1015.dxf"));
    for (const Read_Insert& r : inserts()) {
      // Header-pass entries take the pen only when the setting says so.
      EXPECT_EQ(r.values.useInsertPen, always) << r.block << " " << always;
    }
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// A block definition of an AC1009 drawing holding one point.
std::string block(const std::string& name) {
  using yv::test::groups;
  return groups({{0, "BLOCK"},
                 {8, "0"},
                 {2, name},
                 {70, "0"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {0, "POINT"},
                 {8, "0"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {0, "ENDBLK"},
                 {8, "0"}});
}
// The one count is written as both columns (70) and rows (71), at spacings of 1. It is passed as
// text so that a case can put in a number no sensible drawing would have.
std::string insert(const std::string& name, const std::string& columns = "1") {
  using yv::test::groups;
  return groups({{0, "INSERT"},
                 {8, "0"},
                 {2, name},
                 {10, "1"},
                 {20, "2"},
                 {30, "0"},
                 {70, columns},
                 {71, columns},
                 {44, "1"},
                 {45, "1"}});
}

TEST_F(InsertReader, HostileInsertsArePassedOverOrKeptAsTheFileSays) {
  const std::string longName(300, 'N');
  open(yv::test::drawing(
      insert("NOWHERE") + insert(longName) + insert("B", "100000") + insert("B", "-5"),
      block(longName) + block("B")));
  // Four inserts went in, and the order of the rest is kept: the long name first, then the two of
  // B.
  const std::vector<Read_Insert> got = inserts();
  // The insert of a block the file does not define is passed over.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].block, longName);
  // Entry 0 is the block with the long name, the first one defined. Its name is kept at all 300
  // characters, while the part name made for it has to stay within the limit.
  EXPECT_LE(Rdwg_Block_Table.entries.at(0).partName.size(),
            static_cast<std::size_t>(bt::kMaxPartChars));
  // Large counts are passed on without a cap. Here they stand for 100000 × 100000 = 10^10 cells,
  // more than a 32-bit int holds, so code that multiplies the two needs a wider type.
  EXPECT_EQ(got[1].values.columns, 100000);
  EXPECT_EQ(got[1].values.rows, 100000);
  // Counts below one make a single cell.
  EXPECT_EQ(got[2].values.columns, 1);
  EXPECT_EQ(got[2].values.rows, 1);
}

// The model-space inserts of the part library's drawings, as ezdxf lists
// them (data/list_inserts.py), one list per drawing.
struct Listed_Insert {
  std::string block;
  double values[7]{};  // point, scales, rotation
  int columns = 1, rows = 1;
};

std::vector<std::pair<std::string, std::vector<Listed_Insert>>> listedInserts(
    const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::vector<Listed_Insert>>> out;
  yv::test::runEzdxfScript("list_inserts.py", paths, [&](std::istream& in) {
    std::string row;
    while (std::getline(in, row)) {
      std::istringstream fields(row);
      std::string kind;
      std::getline(fields, kind, '\t');
      if (kind == "FILE") {
        std::string path;
        std::getline(fields, path);
        out.push_back({path, {}});
        continue;
      }
      // Rows of other kinds are ignored, and so is an insert before the first FILE row, which has
      // no list to go into.
      if (out.empty() || kind != "I") continue;
      Listed_Insert l;
      // The name is read up to the tab, so one containing blanks stays whole; the numbers after it
      // can be split at any white space.
      std::getline(fields, l.block, '\t');
      for (double& v : l.values) fields >> v;
      fields >> l.columns >> l.rows;
      out.back().second.push_back(l);
    }
  });
  return out;
}

TEST_F(InsertReader, ThePartLibraryInsertsAreReadAsEzdxfReadsThem) {
  const std::filesystem::path library = "/usr/share/librecad/library";
  // The drawings come from an installed package, so a machine without it skips the test instead of
  // failing it.
  if (!std::filesystem::exists(library)) GTEST_SKIP() << "librecad-data is not installed";
  std::vector<std::string> paths;
  for (const char* name : {"plan/architect/Complete-Lib-E.dxf", "plan/architect/Complete-Lib-V.dxf",
                           "elektro/transistor/vt31.dxf", "elektro/transistor/vt41.dxf",
                           "elektro/opto/ve14.dxf", "elektro/opto/ve16.dxf"})
    paths.push_back((library / name).string());
  for (const auto& entry : std::filesystem::directory_iterator(library / "sheets"))
    if (entry.path().filename().string().rfind("A", 0) == 0 && entry.path().extension() == ".dxf")
      paths.push_back(entry.path().string());
  const auto listed = listedInserts(paths);
  // A drawing without inserts still needs its FILE row, or the lists would be fewer than the
  // paths.
  ASSERT_EQ(listed.size(), paths.size());
  std::size_t total = 0;
  for (const auto& [path, want] : listed) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    open(text.str());
    const std::vector<Read_Insert> got = inserts();
    ASSERT_EQ(got.size(), want.size()) << path;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Rdwg_Insert_Values& v = got[i].values;
      // The order has to match Listed_Insert::values, since the two arrays are compared index by
      // index.
      const double values[7] = {v.point[0], v.point[1], v.point[2], v.scale[0],
                                v.scale[1], v.scale[2], v.angles[0]};
      EXPECT_EQ(got[i].block, want[i].block) << path << " " << i;
      for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(values[k], want[i].values[k], 1e-9) << path << " " << i << " " << k;
      EXPECT_EQ(v.columns, want[i].columns) << path << " " << i;
      EXPECT_EQ(v.rows, want[i].rows) << path << " " << i;
    }
    total += got.size();
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
  // If both sides found no inserts, every comparison above would pass; the minimum makes sure that
  // something was compared.
  EXPECT_GT(total, 50u);
}

TEST_F(InsertReader, TheEntityStateSurvivesANestedRead) {
  Rdwg_Entity_Words.colour = 3;
  Rdwg_Entity_Words.ltype = 5;
  Rdwg_Entity_Words.extrusion = 1;
  Rdwg_Entity_Words.angles[1] = 45;
  rdwg_save_entity_state();
  // Clearing the words stands in for the nested read that would overwrite them. The saved copy
  // must therefore be separate from the words themselves, and the different values show whether
  // each comes back in its own field.
  Rdwg_Entity_Words = {};
  rdwg_restore_entity_state();
  EXPECT_EQ(Rdwg_Entity_Words.colour, 3);
  EXPECT_EQ(Rdwg_Entity_Words.ltype, 5);
  EXPECT_EQ(Rdwg_Entity_Words.extrusion, 1);
  EXPECT_DOUBLE_EQ(Rdwg_Entity_Words.angles[1], 45);
}

}  // namespace
