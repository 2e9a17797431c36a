// What became of each block: the state ENDBLK records, the written flag and
// the missing-file name, and the name the engine asks for through
// Get_Dwg_Block_Name, whatever the width of the field it passes.
#include <gtest/gtest.h>

#include <string>

#include "bridge/bridge.h"
#include "exchange/block_table.h"

namespace {

namespace bt = yv::block_table;

// The tests put entries straight into the global table and then call the services by index. No
// header pass runs, so partName stays empty until a test sets it or a service makes it.
class BlockEntryStates : public ::testing::Test {
 protected:
  void SetUp() override { Rdwg_Block_Table = {}; }
  // Returns the index of the new entry, which is what the services under test take. The table is
  // emptied before each test, so the first entry is 0.
  static int entry(const std::string& name, int state = bt::kRegistered) {
    Rdwg_Block_Entry e;
    e.name = name;
    e.state = state;
    Rdwg_Block_Table.entries.push_back(e);
    return static_cast<int>(Rdwg_Block_Table.entries.size()) - 1;
  }
  static const Rdwg_Block_Entry& at(int i) {
    return Rdwg_Block_Table.entries.at(static_cast<std::size_t>(i));
  }
};

TEST_F(BlockEntryStates, EndOfBlockResultsAreRecorded) {
  struct Case {
    int before, result, state, written;
  };
  // kWritten never becomes a state: it sets the written flag and leaves the state alone. An
  // external reference stays kXref even when its block ends empty, whereas kEmpty and
  // kXrefTranslated do replace kRegistered.
  const Case cases[] = {{bt::kRegistered, bt::kEmpty, bt::kEmpty, 0},
                        {bt::kRegistered, bt::kWritten, bt::kRegistered, 1},
                        {bt::kXref, bt::kEmpty, bt::kXref, 0},
                        {bt::kXref, bt::kWritten, bt::kXref, 1},
                        {bt::kRegistered, bt::kXrefTranslated, bt::kXrefTranslated, 0}};
  for (const Case& c : cases) {
    const int i = entry("B", c.before);
    rdwg_block_set_state(i, c.result);
    EXPECT_EQ(at(i).state, c.state) << c.before << " " << c.result;
    EXPECT_EQ(at(i).written, c.written) << c.before << " " << c.result;
    EXPECT_EQ(rdwg_block_state(i), c.state);
  }
}

TEST_F(BlockEntryStates, AnIndexOutsideTheTableChangesNothing) {
  entry("A");
  // The table has one entry, so 1 is the first index past its end. Such an index reads as
  // kRegistered and not written, and the 7 below shows that the flag is really set to 0.
  for (const int i : {-1, 1, 1000}) {
    rdwg_block_set_state(i, bt::kEmpty);
    EXPECT_EQ(rdwg_block_state(i), bt::kRegistered) << i;
    int written = 7;
    rdwg_block_file_state(i, written);
    EXPECT_EQ(written, 0) << i;
  }
  EXPECT_EQ(at(0).state, bt::kRegistered);
}

TEST_F(BlockEntryStates, ABlockNeverWrittenNamesTheMissingFile) {
  const int written = entry("DONE"), empty = entry("EMPTY");
  Rdwg_Block_Table.entries[0].partName = "DONE";
  Rdwg_Block_Table.entries[1].partName = "EMPTY";
  rdwg_block_set_state(written, bt::kWritten);
  rdwg_block_set_state(empty, bt::kEmpty);
  int flag = -1;
  rdwg_block_file_state(written, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(at(written).partName, "DONE");
  // The question has a side effect: for a block that was not written it replaces the stored part
  // name by the missing-file name. Asked for the written block above, it left "DONE" as it was.
  rdwg_block_file_state(empty, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(at(empty).partName, "MI_SSING.DF3");
}

TEST_F(BlockEntryStates, TheEngineGetsThePartNameMadeWhenStillEmpty) {
  const int i = entry("*U5");
  std::string name;
  int length = -1;
  // The part name is made on demand, the leading star turned into X, and is kept in the entry, so
  // later calls give the same name.
  rdwg_block_name_for_engine(name, length, 17, i);
  EXPECT_EQ(name, "XU5");
  EXPECT_EQ(length, 3);
  EXPECT_EQ(at(i).partName, "XU5");
  // Index 99 is outside the table; the old name and length must be cleared, not left over from the
  // call before.
  rdwg_block_name_for_engine(name, length, 15, 99);
  EXPECT_EQ(name, "");
  EXPECT_EQ(length, 0);
}

TEST_F(BlockEntryStates, AnXrefItemIsNamedByItsPathWhileTheNameFits) {
  Rdwg_Block_Table.pendingXrefPath = "PARTS\\A.DWG";
  std::string name;
  int length = -1;
  // Item 117 takes the pending path and needs no entry: the table is empty here. The length is 5
  // for "Xref " and 11 for the path.
  rdwg_block_name_for_engine(name, length, 117, 0);
  EXPECT_EQ(name, "Xref PARTS\\A.DWG");
  EXPECT_EQ(length, 16);
  // With the five characters in front, 251 make exactly 256 and still fit. With 252 the name would
  // have 257, and then no name is given at all instead of a cut one.
  Rdwg_Block_Table.pendingXrefPath = std::string(251, 'P');
  rdwg_block_name_for_engine(name, length, 117, 0);
  EXPECT_EQ(length, 256);
  Rdwg_Block_Table.pendingXrefPath = std::string(252, 'P');
  rdwg_block_name_for_engine(name, length, 117, 0);
  EXPECT_EQ(length, 0);
}

TEST_F(BlockEntryStates, TheBridgeGivesTheWholeNameWhateverFieldTheCallerPasses) {
  const int i = entry(std::string(240, 'N'));
  // The engine's name of the block, cut so that its part file can be
  // opened in the work folder.
  const std::size_t n = rdwg_make_part_name(std::string(240, 'N')).size();
  ASSERT_GT(n, 100u);
  // The field is a copy because the bridge may widen it. An empty one, a short one and one longer
  // than 256 must all give the full name.
  for (std::string field : {std::string(), std::string(8, 'x'), std::string(300, 'x')}) {
    int count = 0, out = -1;
    Get_Dwg_Block_Name(field, count, 17, i, out);
    EXPECT_EQ(count, static_cast<int>(n));
    ASSERT_GE(field.size(), 256u);
    EXPECT_EQ(field.substr(0, n), std::string(n, 'N'));
    // Everything after the name has to be blank, so none of the caller's x characters may survive
    // behind it.
    EXPECT_EQ(field.find_first_not_of(' ', n), std::string::npos);
  }
}

TEST_F(BlockEntryStates, TheBridgeGivesABlankFieldForNoName) {
  std::string field;
  int count = -1, out = -1;
  Get_Dwg_Block_Name(field, count, 15, 5, out);
  EXPECT_EQ(count, 0);
  // The table is empty, so index 5 names no block; the empty field still comes back widened to 256
  // blanks.
  EXPECT_EQ(field, std::string(256, ' '));
}

}  // namespace
