// The names of the block and of the external reference in hand that the
// engine asks for: a long block name cut to its field, no block in hand,
// the reference whose pass runs, and a field passed empty.
#include <gtest/gtest.h>

#include <string>

#include "bridge/bridge.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/xref_list.h"

namespace {

// The bridge calls read three globals: the block table, the index of the block in hand and the
// reference list. All three are emptied before and after a test, so nothing stays in hand for
// tests elsewhere.
class BlockNamesBridge : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    Rdwg_Block_Table = {};
    Rdwg_Block_State = {};
    Rdwg_Xref_List = {};
  }
  // Adds an entry and makes it the block in hand. Both names are stored as given, without the
  // import's naming rules, so a case can pair any two.
  static void block(const std::string& name, const std::string& part) {
    Rdwg_Block_Entry e;
    e.name = name;
    e.partName = part;
    Rdwg_Block_Table.entries.push_back(e);
    Rdwg_Block_State.blockIndex = static_cast<int>(Rdwg_Block_Table.entries.size()) - 1;
  }
};

// For a text of blanks alone find_last_not_of gives npos, and adding 1 wraps it to 0, so the
// result is the empty string.
std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

TEST_F(BlockNamesBridge, TheBlockInHandGivesItsNameAndPartName) {
  struct Case {
    std::string name, part, wantName, wantPart;
  };
  const std::string longName(300, 'N');
  // The last name has 300 characters but the field has 128, and 127 of them arrive. The counts
  // must give the cut length, not the length stored in the table.
  const Case cases[] = {{"DOOR", "DOOR", "DOOR", "DOOR"},
                        {"*U5", "XU5", "*U5", "XU5"},
                        {"A.B", "A B", "A.B", "A B"},
                        {longName, "NNN0000", std::string(127, 'N'), "NNN0000"}};
  for (const Case& c : cases) {
    block(c.name, c.part);
    std::string name(128, ' '), second(128, ' ');  // the engine's fields
    int count = -1, secondCount = -1, out = 9;
    Get_Import_Block_Names(name, count, second, secondCount, out);
    EXPECT_EQ(out, 0) << c.name;
    EXPECT_EQ(count, static_cast<int>(c.wantName.size())) << c.name;
    EXPECT_EQ(secondCount, static_cast<int>(c.wantPart.size())) << c.name;
    EXPECT_EQ(trimmed(name), c.wantName);
    EXPECT_EQ(trimmed(second), c.wantPart);
  }
}

TEST_F(BlockNamesBridge, NoBlockInHandGivesBlankNames) {
  block("DOOR", "DOOR");
  // With one entry, 1 is the first index past the end. The fields start full of x and the counts
  // at 5, so leftovers of an earlier answer would show.
  for (const int index : {-1, 1, 500}) {
    Rdwg_Block_State.blockIndex = index;
    std::string name(128, 'x'), second(128, 'x');
    int count = 5, secondCount = 5, out = 0;
    Get_Import_Block_Names(name, count, second, secondCount, out);
    EXPECT_EQ(out, -1) << index;
    EXPECT_EQ(count, 0) << index;
    EXPECT_EQ(secondCount, 0) << index;
    EXPECT_EQ(trimmed(name), "") << index;
    EXPECT_EQ(trimmed(second), "") << index;
  }
}

TEST_F(BlockNamesBridge, TheReferenceWhosePassRunsIsNamed) {
  // Two entries but no current name: the call gives the number of entries in values, while the
  // flag stays 0 because no reference's pass is running.
  Rdwg_Xref_List.entries.resize(2);
  std::string name;  // an empty field is widened, never overrun
  int count = -1, flag = -1, values = -1;
  Get_Import_Xref_Name(name, count, flag, values);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(values, 2);
  EXPECT_EQ(trimmed(name), "");

  // The current name alone turns the flag to 1. The field used here is the one widened by the call
  // before.
  Rdwg_Xref_List.currentName = "PLAN_B";
  Get_Import_Xref_Name(name, count, flag, values);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(trimmed(name), "PLAN_B");

  Rdwg_Xref_List.currentName = std::string(400, 'R');
  // The field is emptied again so that the call has to widen it itself. Of the 400 characters 256
  // arrive, and the count says 256 as well.
  name.clear();
  Get_Import_Xref_Name(name, count, flag, values);
  EXPECT_EQ(count, 256);
  EXPECT_EQ(trimmed(name), std::string(256, 'R'));
}

}  // namespace
