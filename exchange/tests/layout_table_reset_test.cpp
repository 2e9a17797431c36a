// The layout table made ready for the layout reader: whatever an earlier
// drawing left in it goes, the paper-space block noted at the import's start
// heads it and the model-space block follows; clearing the current entry
// clears only its two counters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "exchange/block_table.h"
#include "exchange/import_session_state.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/xref_list.h"

namespace {

// Reads the whole drawing into memory. A file that cannot be opened gives an empty string here,
// not an error.
std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/blocks_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number 7 and done 1 differ from the cleared values, so a field left over by the reset shows
// up.
Rdwg_Layout_Entry entry(adHandle handle, int subdrawing, int counter, const char* name) {
  Rdwg_Layout_Entry e;
  e.handle = handle;
  e.number = 7;
  e.subdrawing = subdrawing;
  e.counter = counter;
  e.done = 1;
  e.name = name;
  return e;
}

// The base class is set up first and torn down last. The layout table and the noted paper-space
// handle are globals, so they are cleared at both ends.
class LayoutTableReset : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    Rdwg_Layout_Table = {};
    Dwg_Session_State.paperSpace = 0;
  }
  void TearDown() override {
    Rdwg_Layout_Table = {};
    Dwg_Session_State.paperSpace = 0;
    ReaderTest::TearDown();
  }
  // A table as an earlier drawing's layouts left it.
  static void fillStale() {
    // Three entries, one more than the reset leaves, and present at 0, so the reset has to shrink
    // the list and set the mark as well as overwrite the fields.
    Rdwg_Layout_Table.entries = {entry(0x51, 3, 4, "Layout1"), entry(0x52, 5, 6, "Layout2"),
                                 entry(0x53, 8, 9, "Layout3")};
    Rdwg_Layout_Table.current = 2;
    Rdwg_Layout_Table.currentBlock = 0x53;
    Rdwg_Layout_Table.present = 0;
  }
};

TEST_F(LayoutTableReset, PaperSpaceHeadsTheTableAndModelSpaceFollows) {
  open(fixtureText());
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  const adHandle paper = adIsSpaceBlock(dwg, 0), model = adIsSpaceBlock(dwg, 1);
  // Both handles must exist and differ; otherwise the order of the two entries could not be told
  // from the comparisons below.
  ASSERT_NE(paper, 0u);
  ASSERT_NE(model, 0u);
  ASSERT_NE(paper, model);
  // The reset takes the head of the table from this field, so it has to be set before the call.
  Dwg_Session_State.paperSpace = paper;
  fillStale();
  rdwg_layout_table_reset();
  ASSERT_EQ(Rdwg_Layout_Table.entries.size(), 2u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[0].handle, paper);
  EXPECT_EQ(Rdwg_Layout_Table.entries[1].handle, model);
  for (const Rdwg_Layout_Entry& e : Rdwg_Layout_Table.entries) {
    EXPECT_EQ(e.number, 0);
    EXPECT_EQ(e.subdrawing, 0);
    EXPECT_EQ(e.counter, 0);
    EXPECT_EQ(e.done, 0);
    EXPECT_TRUE(e.name.empty());
  }
  EXPECT_EQ(Rdwg_Layout_Table.present, 1);
  // An index of -1 means that no entry is current, since 0 would already name the paper-space
  // entry.
  EXPECT_EQ(Rdwg_Layout_Table.current, -1);
  EXPECT_EQ(Rdwg_Layout_Table.currentBlock, 0u);
}

TEST_F(LayoutTableReset, ThePaperSpaceBlockIsTheOneNotedAtTheStartNotTheOpenDrawings) {
  // During a reference pass the drawing open is the reference; the head of
  // the table stays the top-level drawing's paper space.
  open(fixtureText());
  // This handle is made up and not asked of the drawing, so finding it at the head proves where
  // the reset took it from. The model-space handle still comes from the open drawing.
  Dwg_Session_State.paperSpace = 0x4242;
  rdwg_layout_table_reset();
  ASSERT_EQ(Rdwg_Layout_Table.entries.size(), 2u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[0].handle, 0x4242u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[1].handle, adIsSpaceBlock(Dwg_Handle_Table.drawing, 1));
}

// No drawing is opened here. The table keeps its two-entry shape all the same, with handle 0
// standing for the absent model-space block.
TEST_F(LayoutTableReset, WithoutAnOpenDrawingTheModelSpaceEntryHasNoBlock) {
  fillStale();
  Dwg_Session_State.paperSpace = 0x10;
  rdwg_layout_table_reset();
  ASSERT_EQ(Rdwg_Layout_Table.entries.size(), 2u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[0].handle, 0x10u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[1].handle, 0u);
  EXPECT_EQ(Rdwg_Layout_Table.present, 1);
}

TEST_F(LayoutTableReset, ClearingTheCurrentEntryClearsOnlyItsCounters) {
  struct Case {
    int current;
    int clearedEntry;  // -1: no entry changes
  };
  // Indexes 0 and 2 lie inside the three entries; -1, 3 and -7 lie outside on both sides and must
  // change nothing.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{-1, -1}, Case{3, -1}, Case{-7, -1}}) {
    fillStale();
    Rdwg_Layout_Table.current = c.current;
    // A full copy, taken after current is set, so that each field can be compared with its value
    // just before the call.
    const Rdwg_Layout_Table_Record before = Rdwg_Layout_Table;
    rdwg_layout_entry_clear();
    ASSERT_EQ(Rdwg_Layout_Table.entries.size(), before.entries.size()) << c.current;
    EXPECT_EQ(Rdwg_Layout_Table.current, c.current);
    for (int i = 0; i < static_cast<int>(before.entries.size()); ++i) {
      const Rdwg_Layout_Entry& was = before.entries[i];
      const Rdwg_Layout_Entry& now = Rdwg_Layout_Table.entries[i];
      // With current 2, the entry Layout3 goes from subdrawing 8 and counter 9 to 0 and 0, but
      // keeps its handle 0x53, number 7, done 1 and name.
      const bool cleared = i == c.clearedEntry;
      EXPECT_EQ(now.subdrawing, cleared ? 0 : was.subdrawing) << c.current << " entry " << i;
      EXPECT_EQ(now.counter, cleared ? 0 : was.counter) << c.current << " entry " << i;
      EXPECT_EQ(now.handle, was.handle);
      EXPECT_EQ(now.number, was.number);
      EXPECT_EQ(now.done, was.done);
      EXPECT_EQ(now.name, was.name);
    }
  }
}

TEST_F(LayoutTableReset, ClearingAnEmptyTableChangesNothing) {
  // Index 0 is not negative but still out of range in an empty table, so the size has to be
  // checked too.
  Rdwg_Layout_Table.current = 0;
  rdwg_layout_entry_clear();
  EXPECT_TRUE(Rdwg_Layout_Table.entries.empty());
  EXPECT_EQ(Rdwg_Layout_Table.current, 0);
}

}  // namespace
