// The import's block lookups: inserts find the header pass's entry by
// handle or register the block then, the block map makes a block a symbol
// character (and the engine asks for its file, character and size), the
// reference-symbol code asks for a block's file, and the paper-space
// layouts are recorded and taken out as their sub-drawings are written.
#include <gtest/gtest.h>

#include <string>

#include "bridge/bridge.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_messages.h"
#include "exchange/reader_small_services.h"
#include "exchange/import_mapping_files.h"
#include "exchange/import_slots.h"
#include "exchange/import_text_styles.h"
#include "exchange/tests/exchange_fixture.h"
#include "symbols/import_block_source.h"

namespace {

namespace bt = yv::block_table;

// Lookups here work on several globals at once: the block table, the block map, and the insert
// state in which a lookup leaves the map entry it chose. All of them start empty, so a test can
// name entries and map lines by their plain index.
class BlockTable : public ::testing::Test {
 protected:
  void SetUp() override {
    Rdwg_Block_Table = {};
    Rdwg_Layout_Table = {};
    Rdwg_Insert_State = {};
    Dxf_Block_Map = {};
    Rdwg_Text_Styles = {};
    Dxf_Block_State = {};
    savedInput_ = Dwg_Input;
  }
  void TearDown() override {
    Dwg_Input = savedInput_;
    Rdwg_Block_Table = {};
    Rdwg_Layout_Table = {};
    Rdwg_Insert_State = {};
    Dxf_Block_Map = {};
    Rdwg_Text_Styles = {};
  }
  // Registers a block through the call the header pass uses, so the names, part names and numbers
  // follow the real rules. A new entry goes to the end of the table, which makes the last index
  // the one to return.
  static int headerEntry(const std::string& name, adHandle handle, int flags = 0) {
    const double base[3] = {1, 2, 3};
    int status = 0;
    rdwg_add_block_entry(name, flags, handle, base, status);
    EXPECT_EQ(status, 0);
    return static_cast<int>(Rdwg_Block_Table.entries.size()) - 1;
  }
  // Appends one line of the block map; the order of the calls gives the mapIndex the tests expect.
  // The cast keeps a character above 127 from turning negative.
  static void mapBlock(const std::string& block, const std::string& file, char c, double scale) {
    Dxf_Block_Map_Entry e;
    e.block = block;
    e.symbolFile = file;
    e.character = static_cast<unsigned char>(c);
    e.scale = scale;
    Dxf_Block_Map.entries.push_back(e);
  }
  static const Rdwg_Block_Entry& at(int i) {
    return Rdwg_Block_Table.entries.at(static_cast<std::size_t>(i));
  }
  int savedInput_ = 0;
};

TEST_F(BlockTable, AnInsertFindsTheHeaderPassEntryByItsHandle) {
  Dwg_Input = 1;
  headerEntry("DOOR", 0x20);
  // The second entry of a DWG table, so the bare *U is registered as *U2.
  const int u = headerEntry("*U", 0x21);
  headerEntry("WINDOW", 0x22);
  int index = -1;
  // Whatever name the insert gives, the handle names the entry.
  EXPECT_EQ(rdwg_find_or_add_block("*U", 0x21, index), 1);
  EXPECT_EQ(index, u);
  EXPECT_EQ(at(index).name, "*U2");
  EXPECT_EQ(at(index).partName, "XU2");
  EXPECT_EQ(Rdwg_Block_Table.entries.size(), 3u);
  // The entry was made by the header pass and merely found by the insert, so penFromInsert stays
  // 0. An entry made at the insert itself can have 1, as the next test shows.
  EXPECT_EQ(at(index).penFromInsert, 0);
}

TEST_F(BlockTable, ABlockUnknownToTheHeaderPassIsRegisteredAtItsInsert) {
  struct Case {
    int dwg;
    const char* name;
    const char* entryName;
    const char* part;
    int kind, penFromInsert;
  };
  // DOOR is registered first in each case, so the new block is the second entry, which is where
  // the 2 in *U2 and *D2 comes from. The anonymous *D is the one kind here that does not take its
  // pen from the insert. The last row has the name DOOR but another handle, so it is a new block
  // and needs a part name of its own.
  const Case cases[] = {
      {1, "*U", "*U2", "XU2", 0, 1},   // the next number, as the header pass gives it
      {0, "*U7", "*U7", "XU7", 0, 1},  // a DXF file numbers its own
      {1, "*D", "*D2", "XD2", bt::kAnonymousKind, 0},
      {0, "A~B~C", "A_tilde_B~C", "A_tilde_B~C", 0, 1},
      {0, "DOOR", "DOOR", "DOOR0000", 0, 1},  // the part name is in use already
  };
  for (const Case& c : cases) {
    // Empties the tables again for each case; otherwise the entries of the cases before would
    // shift the index and the numbers.
    SetUp();
    Dwg_Input = c.dwg;
    headerEntry("DOOR", 0x20);
    int index = -1;
    // A result of 0 means that the block had to be registered, 1 that it was there already. The
    // index is valid either way.
    EXPECT_EQ(rdwg_find_or_add_block(c.name, 0x99, index), 0) << c.name;
    ASSERT_EQ(index, 1) << c.name;
    EXPECT_EQ(at(index).name, c.entryName);
    EXPECT_EQ(at(index).partName, c.part);
    EXPECT_EQ(at(index).kind, c.kind) << c.name;
    EXPECT_EQ(at(index).penFromInsert, c.penFromInsert) << c.name;
    EXPECT_EQ(at(index).state, bt::kRegistered);
    EXPECT_EQ(at(index).handle, 0x99u);
    // The second insert finds it.
    int again = -1;
    EXPECT_EQ(rdwg_find_or_add_block(c.name, 0x99, again), 1);
    EXPECT_EQ(again, index);
  }
}

TEST_F(BlockTable, TheBlockMapMakesABlockASymbolCharacter) {
  mapBlock("VALVE", "pipes.sym", 'v', 2.5);
  mapBlock("PUMP", "pipes.sym", 'p', 1.0);
  const int valve = headerEntry("VALVE", 0x30);
  headerEntry("DOOR", 0x31);
  struct Case {
    const char* name;
    int result, index, state, mapIndex;
  };
  // The cases run in order on one table, and the later ones rely on the earlier: the first PUMP
  // adds entry 2 and the second must find it. Index 0 of the map is VALVE and 1 is PUMP; -1 means
  // that the map was not used.
  const Case cases[] = {
      {"valve", 1, valve, 0, 0},  // registered: becomes the symbol, any case
      {"VALVE", 1, valve, 0, 0},  // a symbol now: found as one
      {"Door", 1, 1, bt::kRegistered, -1},
      {"PUMP", 1, 2, 1, 1},  // not in the table: an entry of its own
      {"PUMP", 1, 2, 1, 1},  // and found again, not made twice
      {"NOWHERE", 0, -1, 0, -1},
  };
  for (const Case& c : cases) {
    // The lookup leaves its map entry in this state, so it is cleared to show what this one call
    // chose.
    Rdwg_Insert_State = {};
    int index = 7;
    EXPECT_EQ(rdwg_find_block_by_name(c.name, index, 0), c.result) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    if (index >= 0) { EXPECT_EQ(at(index).state, c.state) << c.name; }
    EXPECT_EQ(Rdwg_Insert_State.mapIndex, c.mapIndex) << c.name;
    EXPECT_EQ(Rdwg_Insert_State.blockMap, c.mapIndex >= 0 ? 2 : 0) << c.name;
  }
  // VALVE, DOOR and one PUMP. The failed lookup of NOWHERE must not leave an entry behind.
  EXPECT_EQ(Rdwg_Block_Table.entries.size(), 3u);
}

TEST_F(BlockTable, ALoadingLookupRegistersTheSymbolFile) {
  mapBlock("VALVE", "pipes.sym", 'v', 1.0);
  int index = -1;
  // With 0 as the last argument the block becomes a symbol, but its file is not registered among
  // the text styles.
  rdwg_find_block_by_name("VALVE", index, 0);
  EXPECT_EQ(Rdwg_Text_Styles.current, 0);
  // Without this the second lookup would find the symbol entry made by the first. Emptying the
  // table makes it start anew, this time with loading asked for.
  Rdwg_Block_Table = {};
  rdwg_find_block_by_name("VALVE", index, 1);
  EXPECT_GT(Rdwg_Text_Styles.current, 0);
  EXPECT_EQ(Rdwg_Text_Styles.lastRegistered, "pipes.sym");
}

TEST_F(BlockTable, AHandleLookupGivesTheEntryNameToAnEmptyOrLongName) {
  mapBlock("ARROW", "arrows.sym", 'a', 1.0);
  headerEntry("ARROW", 0x40);
  headerEntry("TICK", 0x41);
  struct Case {
    adHandle handle;
    std::string given, out;
    int result, mapIndex;
  };
  // An empty name is filled from the entry first, so the map can be searched by it: handle 0x40
  // gives ARROW and with it map entry 0. The name of 31 characters counts as too long and is
  // replaced, while "tick" keeps the caller's spelling. If the handle is unknown the name alone
  // decides, and with neither the result is 0.
  const Case cases[] = {
      {0x40, "", "ARROW", 1, 0},
      {0x41, "tick", "tick", 1, -1},                // a short name stays
      {0x41, std::string(31, 'Q'), "TICK", 1, -1},  // a long one is replaced
      {0x77, "ARROW", "ARROW", 1, 0},               // unknown handle: the map by name
      {0x78, "", "", 0, -1},
  };
  for (const Case& c : cases) {
    Rdwg_Insert_State = {};
    std::string name = c.given;
    int index = -1;
    EXPECT_EQ(rdwg_find_block_by_handle(c.handle, index, 0, name), c.result) << c.handle;
    EXPECT_EQ(name, c.out) << c.handle;
    EXPECT_EQ(Rdwg_Insert_State.mapIndex, c.mapIndex) << c.handle;
  }
}

TEST_F(BlockTable, TheEngineAsksForTheCurrentSymbol) {
  mapBlock("VALVE", "pipes.sym", 'v', 2.5);
  mapBlock("LONG", std::string(80, 'f') + ".sym", '\x41', 1.0);
  struct Case {
    int mapIndex;
    std::string file;
    int length, code;
    double size;
  };
  // The long file name has 84 characters and is cut to 63, so its extension is lost. Map indexes
  // -1 and 2 lie outside the two lines: the old file name is cleared, and the size is 1.0 rather
  // than 0, so that a scale by it changes nothing.
  const Case cases[] = {{0, "pipes.sym", 9, 'v', 2.5},
                        {1, std::string(63, 'f'), 63, 'A', 1.0},
                        {-1, "", 0, 0, 1.0},
                        {2, "", 0, 0, 1.0}};
  for (const Case& c : cases) {
    Rdwg_Insert_State.mapIndex = c.mapIndex;
    std::string file = "old";
    int length = -1, code = -1;
    double size = -1;
    rdwg_block_symbol_for_engine(file, length, code, size);
    EXPECT_EQ(file, c.file) << c.mapIndex;
    EXPECT_EQ(length, c.length) << c.mapIndex;
    EXPECT_EQ(code, c.code) << c.mapIndex;
    EXPECT_DOUBLE_EQ(size, c.size) << c.mapIndex;
  }
}

TEST_F(BlockTable, TheBridgeHandsTheSymbolInAWideField) {
  mapBlock("VALVE", "pipes.sym", 'v', 2.5);
  Rdwg_Insert_State.mapIndex = 0;
  // The field starts empty, and the bridge has to widen it to 256 or more before it puts the nine
  // characters in.
  std::string name;
  int length = 0, code = 0, status = -1;
  double size = 0;
  Get_Dwg_Block_Symbol(name, length, code, size, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(length, 9);
  EXPECT_EQ(code, 'v');
  EXPECT_DOUBLE_EQ(size, 2.5);
  EXPECT_EQ(name.substr(0, 9), "pipes.sym");
  EXPECT_GE(name.size(), 256u);
  // No current symbol: one blank.
  Rdwg_Insert_State.mapIndex = -1;
  Get_Dwg_Block_Symbol(name, length, code, size, status);
  // The service behind it reports length 0 when there is no symbol, but the bridge turns that into
  // 1.
  EXPECT_EQ(length, 1);
}

TEST_F(BlockTable, TheReferenceSymbolCodeAsksForABlocksFile) {
  const int ab = headerEntry("A.B", 0x50);
  headerEntry("PLAN", 0x51, 4);
  headerEntry("LOST", 0x52);
  // Marks A.B as written. PLAN is left unwritten and is external by its flag 4, and LOST has
  // neither mark.
  Rdwg_Block_Table.entries[static_cast<std::size_t>(ab)].written = 1;
  struct Case {
    const char* name;
    bool found;
    int external;
    const char* file;
  };
  // Three outcomes are told apart. A written block gives its part name. A reference gives its name
  // and counts as external. A block that was neither written nor a reference also counts as
  // external, but under the missing-file name. For an unknown name the old file text is cleared.
  const Case cases[] = {{"a.b", true, 0, "A B"},
                        {"A B", true, 0, "A B"},  // by its part name too
                        {"PLAN", true, 1, "PLAN"},
                        {"LOST", true, 1, bt::kMissingPart},  // never written
                        {"NONE", false, 0, ""}};
  for (const Case& c : cases) {
    int external = 9;
    std::string file = "old";
    EXPECT_EQ(rdwg_block_source(c.name, external, file), c.found) << c.name;
    EXPECT_EQ(external, c.external) << c.name;
    EXPECT_EQ(file, c.file) << c.name;
  }
}

TEST_F(BlockTable, TheReferenceSymbolCodeGetsThePartFileAndItsFolder) {
  const int door = headerEntry("DOOR", 0x60);
  Rdwg_Block_Table.entries[static_cast<std::size_t>(door)].written = 1;
  Dxf_Block_State.partFolder = "/work/DF3";
  struct Case {
    const char* name;
    int external;
    const char* file;
  };
  // UNKNOWN is not in the table, and the call then hands back the name it was asked for as the
  // file, not external. rdwg_block_source gives an empty file in that case.
  const Case cases[] = {{"DOOR", 0, "DOOR"}, {"UNKNOWN", 0, "UNKNOWN"}};
  for (const Case& c : cases) {
    int external = 9;
    std::string file;
    Import_Block_Source(c.name, external, file);
    EXPECT_EQ(external, c.external) << c.name;
    EXPECT_EQ(file, c.file) << c.name;
  }
  EXPECT_EQ(Import_Block_Folder(), "/work/DF3");
  // Without a part folder the current folder is named, so the caller has a path to put in front of
  // the file in either case.
  Dxf_Block_State.partFolder.clear();
  EXPECT_EQ(Import_Block_Folder(), ".");
}

TEST_F(BlockTable, LayoutBlocksAreToldApart) {
  headerEntry("DOOR", 0x70);
  headerEntry("*PAPER_SPACE250", 0x71);
  headerEntry("*PAPER_SPACE", 0x72);
  struct Case {
    int index, after, layout;
  };
  // The index goes in and comes out: a valid one is kept, while 3, the first past the end, and -5
  // both come back as -1 and as no layout. A number behind *PAPER_SPACE makes no difference.
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, -1, 0}, {-5, -1, 0}};
  for (const Case& c : cases) {
    int index = c.index, layout = 9, spare = 9;
    rdwg_block_is_layout(index, layout, spare);
    EXPECT_EQ(index, c.after) << c.index;
    EXPECT_EQ(layout, c.layout) << c.index;
    EXPECT_EQ(spare, 0);
  }
}

TEST_F(BlockTable, FreeingTheTableForgetsEveryBlockAndPartName) {
  headerEntry("DOOR", 0x20);
  rdwg_block_table_free();
  EXPECT_TRUE(Rdwg_Block_Table.entries.empty());
  // The part names in use must be forgotten along with the entries. If DOOR were still taken, the
  // new block would get DOOR0000 as in the insert test above.
  EXPECT_EQ(headerEntry("DOOR", 0x20), 0);
  EXPECT_EQ(at(0).partName, "DOOR");
}

// The table always starts with the same three layouts: the one at index i has the handle 0x100 +
// i, the number i + 1 and the name Layout followed by that number. The expected values below rest
// on this.
class LayoutTable : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    fill();
  }
  // Kept apart from SetUp so that a loop can bring back the three layouts before each case.
  static void fill() {
    Rdwg_Layout_Table = {};
    for (int i = 0; i < 3; ++i) {
      Rdwg_Layout_Entry e;
      e.handle = static_cast<adHandle>(0x100 + i);
      e.number = i + 1;
      e.name = "Layout" + std::to_string(i + 1);
      Rdwg_Layout_Table.entries.push_back(e);
    }
  }
  void TearDown() override {
    Rdwg_Layout_Table = {};
    ExchangeTest::TearDown();
  }
};

TEST_F(LayoutTable, TheCurrentLayoutRecordsItsSubdrawingAndNamesIt) {
  // Index 1 is the second layout. The sub-drawing and the counter go to whichever layout is
  // current, and the call gives that index back.
  Rdwg_Layout_Table.current = 1;
  int index = -2;
  rdwg_layout_set_subd(12, 4, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Rdwg_Layout_Table.entries[1].subdrawing, 12);
  EXPECT_EQ(Rdwg_Layout_Table.entries[1].counter, 4);
  int number = -1;
  // The number returned is the sub-drawing just recorded, 12, and not the layout's own number, 2.
  // The name goes into slot 1.
  rdwg_layout_name(1, number);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(yv::import_slots::slotText(1), "Layout2");
}

TEST_F(LayoutTable, WithoutACurrentLayoutNothingIsRecorded) {
  // With three layouts, 3 is the first index past the end. The 5 in index must turn into -1, and
  // no entry may be touched.
  for (const int current : {-1, 3, 100}) {
    fill();
    Rdwg_Layout_Table.current = current;
    int index = 5;
    rdwg_layout_set_subd(12, 4, index);
    EXPECT_EQ(index, -1) << current;
    for (const auto& e : Rdwg_Layout_Table.entries) EXPECT_EQ(e.subdrawing, 0) << current;
  }
  int number = -1;
  // A bad index clears the slot as well as the number, so the name of a layout asked for earlier
  // does not linger there.
  for (const int i : {-1, 3}) {
    rdwg_layout_name(i, number);
    EXPECT_EQ(number, 0) << i;
    EXPECT_EQ(yv::import_slots::slotText(1), "") << i;
  }
}

TEST_F(LayoutTable, TheWrittenLayoutIsTakenOut) {
  struct Case {
    adHandle currentBlock;
    int current, index, currentAfter;
    std::size_t left;
  };
  // The entry to remove is found by the handle in currentBlock, not by current. In the first row
  // entry 1 goes while 2 is current; the current layout moves down, so current becomes 1 and still
  // means Layout3. Removing the current one leaves -1, removing a later one changes nothing, and
  // an unknown handle gives index -1 and keeps all three.
  const Case cases[] = {{0x101, 2, 1, 1, 2},   // the entries after it move down
                        {0x100, 0, 0, -1, 2},  // the current one itself
                        {0x102, 0, 2, 0, 2},
                        {0x999, 1, -1, 1, 3}};
  for (const Case& c : cases) {
    fill();
    Rdwg_Layout_Table.currentBlock = c.currentBlock;
    Rdwg_Layout_Table.current = c.current;
    int index = 7;
    rdwg_layout_remove(index);
    EXPECT_EQ(index, c.index) << c.currentBlock;
    EXPECT_EQ(Rdwg_Layout_Table.entries.size(), c.left) << c.currentBlock;
    EXPECT_EQ(Rdwg_Layout_Table.current, c.currentAfter) << c.currentBlock;
    // No remaining entry may have the handle, which would catch a removal that took out the wrong
    // one while the count was right.
    for (const auto& e : Rdwg_Layout_Table.entries) EXPECT_NE(e.handle, c.currentBlock);
  }
}

}  // namespace
