// The paper-space layout blocks of an import: unnamed ones numbered from
// 250 in each import, dropped while paper space is not translated, and each
// made the current layout of the layout table.
#include <gtest/gtest.h>

#include <string>

#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/import_settings.h"

namespace {

// The settings, block state and layout table are globals shared with other tests in the program.
// The settings are saved and put back, and the other two are emptied both before and after each
// test.
class LayoutBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Dxf_Import_Settings;
    Rdwg_Block_State = {};
    Rdwg_Layout_Table = {};
    Dxf_Import_Settings.paperSpaceEntities = 1;
    Dxf_Import_Settings.modelSpaceOnly = 0;
  }
  void TearDown() override {
    Dxf_Import_Settings = saved_;
    Rdwg_Block_State = {};
    Rdwg_Layout_Table = {};
  }
  Dxf_Import_Settings_Record saved_;
};

TEST_F(LayoutBlocks, UnnamedLayoutBlocksAreNumberedInTurn) {
  struct Case {
    std::string name, after;
    int number;
  };
  // The cases run in order on one counter. The two unnamed blocks take 250 and 251; *Paper_Space7
  // brings its own number and uses none up, so $PAPER_SPACE gets 252. Only names that receive a
  // number are rewritten, in capitals.
  const Case cases[] = {{"*Paper_Space", "*PAPER_SPACE250", 250},
                        {"*Paper_Space", "*PAPER_SPACE251", 251},
                        {"*Paper_Space7", "*Paper_Space7", 7},
                        {"$PAPER_SPACE", "$PAPER_SPACE252", 252}};
  adHandle handle = 0x10;
  for (const Case& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(rdwg_layout_block(name, handle), 0) << c.name;
    EXPECT_EQ(name, c.after);
    // The current block moves on with each call, although the table keeps its single entry.
    EXPECT_EQ(Rdwg_Layout_Table.currentBlock, handle);
    EXPECT_EQ(Rdwg_Layout_Table.present, 1);
    ++handle;
  }
  // The first layout started the table.
  ASSERT_EQ(Rdwg_Layout_Table.entries.size(), 1u);
  EXPECT_EQ(Rdwg_Layout_Table.entries[0].number, 250);
}

TEST_F(LayoutBlocks, ALayoutAlreadyListedBecomesCurrentWithItsNumber) {
  // The handles are 0x20, 0x21 and 0x22, so the block passed below matches index 2. That entry
  // takes the number 3 from the name, and no fourth entry is added.
  for (int i = 0; i < 3; ++i) {
    Rdwg_Layout_Entry e;
    e.handle = static_cast<adHandle>(0x20 + i);
    Rdwg_Layout_Table.entries.push_back(e);
  }
  std::string name = "*Paper_Space3";
  EXPECT_EQ(rdwg_layout_block(name, 0x22), 0);
  EXPECT_EQ(Rdwg_Layout_Table.current, 2);
  EXPECT_EQ(Rdwg_Layout_Table.entries[2].number, 3);
  EXPECT_EQ(Rdwg_Layout_Table.entries.size(), 3u);
}

TEST_F(LayoutBlocks, OtherBlocksAndSettingsLeaveTheTableAlone) {
  struct Case {
    const char* name;
    int paper, modelOnly, result;
  };
  // Only the third case is dropped, with -1. The second name is one letter short of the prefix and
  // so counts as an ordinary block.
  const Case cases[] = {{"DOOR", 1, 0, 0},
                        {"*Paper_Spac", 1, 0, 0},
                        {"*Paper_Space", 0, 0, -1},  // paper space not translated
                        {"*Paper_Space", 0, 1, 0},   // model space only: an ordinary block
                        {"*Model_Space", 1, 0, 0}};
  for (const Case& c : cases) {
    Dxf_Import_Settings.paperSpaceEntities = c.paper;
    Dxf_Import_Settings.modelSpaceOnly = c.modelOnly;
    std::string name = c.name;
    EXPECT_EQ(rdwg_layout_block(name, 0x30), c.result) << c.name;
    EXPECT_EQ(name, c.name);
    EXPECT_TRUE(Rdwg_Layout_Table.entries.empty()) << c.name;
    // An unchanged counter shows that no number was used up, even by the dropped block.
    EXPECT_EQ(Rdwg_Block_State.layoutCounter, 250) << c.name;
  }
}

}  // namespace
