// The part names of blocks: the characters cut, folded or refused, the
// device names of the file system, and names made unique within the
// import's block table.
#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"

namespace {

class PartNames : public ::testing::Test {
 protected:
  void SetUp() override { Rdwg_Block_Table = {}; }
  // The name made and taken by a new entry of the table, as the header pass
  // registers blocks one after another.
  static std::string registered(const std::string& name) {
    Rdwg_Block_Entry entry;
    entry.name = name;
    entry.partName = rdwg_make_part_name(name);
    rdwg_keep_part_name(entry.partName);
    Rdwg_Block_Table.entries.push_back(entry);
    return entry.partName;
  }
};

TEST_F(PartNames, CharactersAreFoldedOrDropped) {
  struct Case {
    const char* block;
    const char* part;
  };
  const Case cases[] = {
      {"DOOR", "DOOR"},
      {"*U5", "XU5"},
      {"*D12", "XD12"},
      {"A.B", "A B"},
      {"A.B.", "A B"},
      {"DOOR  ", "DOOR"},
      {"A+B", "AB"},
      {"A\\BC", "ABC"},
      {"A\\.B", "A.B"},
      {"A\\", "A"},
      {"**", "XX"},
      {"$YV$12", "$YV$12"},
      {"Door_tilde_1", "Door_tilde_1"},
      {"Ümlaut", "Ümlaut"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rdwg_make_part_name(c.block), c.part) << c.block;
}

// A long name is cut at 250 characters at most, and short enough that the
// work folder, the part-file folder, the name, a counter and ".DF3" fit the
// 255 characters a file is opened with.
TEST_F(PartNames, ALongNameIsCutSoItsPartFileCanBeOpened) {
  Dxf_Block_State.partFolder = "DF3\\";
  const std::string part = rdwg_make_part_name(std::string(300, 'B'));
  EXPECT_EQ(part, std::string(part.size(), 'B'));
  EXPECT_LE(part.size() + 8 + 11, 255u);  // its hidden copy's name too
  EXPECT_LE(yv::workDir().size() + 4 + part.size() + 8 + 11, 255u) << yv::workDir();
  EXPECT_GT(part.size(), 100u) << yv::workDir();
  // The cut comes first: blanks it leaves at the end go with the rest.
  const std::size_t room = part.size();
  EXPECT_EQ(rdwg_make_part_name(std::string(room - 2, 'C') + "...X"), std::string(room - 2, 'C'));
}

TEST_F(PartNames, DeviceNamesOfTheFileSystemAreRefused) {
  struct Case {
    const char* block;
    const char* part;
  };
  const Case cases[] = {{"CON", "CON$X$"},   {"con", "con$X$"},      {"AUX", "AUX$X$"},
                        {"Prn", "Prn$X$"},   {"LPT1", "LPT1$X$"},    {"LPT9", "LPT9$X$"},
                        {"COM1", "COM1$X$"}, {"COM4", "COM4$X$"},    {"LPT0", "LPT0"},
                        {"COM5", "COM5"},    {"CONSOLE", "CONSOLE"}, {"NUL", "NUL"},
                        {"CON.", "CON$X$"},  {"LPT10", "LPT10"}};
  for (const Case& c : cases) EXPECT_EQ(rdwg_make_part_name(c.block), c.part) << c.block;
}

TEST_F(PartNames, APartNameInUseGetsAFourDigitCounter) {
  EXPECT_EQ(registered("A.B"), "A B");
  EXPECT_EQ(registered("A B"), "A B0000");
  EXPECT_EQ(registered("A.B."), "A B0001");
  // Names that differ only in case would share a file where case is ignored.
  EXPECT_EQ(registered("a b"), "a b0002");
  EXPECT_EQ(registered("OTHER"), "OTHER");
  // A device name met twice: the counter follows the name without its
  // mark, which is no device name.
  EXPECT_EQ(registered("CON"), "CON$X$");
  EXPECT_EQ(registered("con"), "con0000");
}

TEST_F(PartNames, ManyBlocksOfOneNameAreNamedInTurn) {
  EXPECT_EQ(registered("P0001"), "P0001");
  EXPECT_EQ(registered("P"), "P");
  EXPECT_EQ(registered("P"), "P0000");
  EXPECT_EQ(registered("P"), "P0002");  // P0001 is a block's own name
  for (int i = 3; i < 20000; ++i) registered("P");
  EXPECT_EQ(registered("P"), "P20000");
}

}  // namespace
