// The header pass of the block table on a drawing ezdxf wrote
// (data/write_block_table_fixture.py): every block gets its entry before any
// entity, named as the import uses it, with its part name, base point,
// kind and flags; and the entry numbers of a DWG file's anonymous blocks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "exchange/block_table.h"
#include "exchange/dxf_messages.h"
#include "exchange/tests/reader_fixture.h"

namespace {

namespace bt = yv::block_table;

using yv::test::fixture;

// Finds the first entry with exactly this name, case included, or null. The pointer goes into the
// table's own vector, so it holds only until the table is changed or another drawing is opened.
const Rdwg_Block_Entry* entryNamed(const std::string& name) {
  for (const Rdwg_Block_Entry& e : Rdwg_Block_Table.entries)
    if (e.name == name) return &e;
  return nullptr;
}

// Adds nothing to the reader fixture, whose open() runs the header pass; the tests then look at
// the entries it left in Rdwg_Block_Table.
class BlockHeaderPass : public yv::test::ReaderTest {};

TEST_F(BlockHeaderPass, EveryBlockIsRegisteredWithItsPartName) {
  open(fixture("block_table_ac1015.dxf"));
  struct Case {
    const char* name;
    const char* part;
    int kind;
  };
  // A part name must work as a file name and be unique. The dot of "A.B" becomes a blank, so the
  // block really called "A B" finds that name taken and gets 0000 added. CON is a device name on
  // Windows and gets $X$, and a leading star turns into X. Of these blocks only *D2 is of the
  // anonymous kind; *U1 is not, in spite of its star.
  const Case cases[] = {{"DOOR", "DOOR", 0},
                        {"A.B", "A B", 0},
                        {"CON", "CON$X$", 0},
                        {"A B", "A B0000", 0},
                        {"WIN_tilde_DOW~2", "WIN_tilde_DOW~2", 0},
                        {"*U1", "XU1", 0},
                        {"*D2", "XD2", bt::kAnonymousKind},
                        {"AREF", "AREF", 0},
                        {"*PAPER_SPACE", "XPAPER_SPACE", 0},
                        {"*MODEL_SPACE", "XMODEL_SPACE", 0}};
  // The count is compared too, because the loop would not notice an entry too many.
  EXPECT_EQ(Rdwg_Block_Table.entries.size(), std::size(cases));
  for (const Case& c : cases) {
    const Rdwg_Block_Entry* e = entryNamed(c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->partName, c.part) << c.name;
    EXPECT_EQ(e->kind, c.kind) << c.name;
    EXPECT_EQ(e->anonymous, c.kind == bt::kAnonymousKind ? 1 : 0) << c.name;
    // The reference block is listed as one at once (TransXrefs on).
    const int state = std::string(c.name) == "AREF" ? bt::kXref : bt::kRegistered;
    EXPECT_EQ(e->state, state) << c.name;
    EXPECT_NE(e->handle, 0u) << c.name;
  }
}

TEST_F(BlockHeaderPass, BasePointsComeFromTheBlocksAndTheSpacesHaveNone) {
  open(fixture("block_table_ac1015.dxf"));
  const Rdwg_Block_Entry* door = entryNamed("DOOR");
  ASSERT_NE(door, nullptr);
  // 5, 6 and 7 differ, so coordinates that were swapped or left out would show.
  EXPECT_DOUBLE_EQ(door->base[0], 5.0);
  EXPECT_DOUBLE_EQ(door->base[1], 6.0);
  EXPECT_DOUBLE_EQ(door->base[2], 7.0);
  for (const char* space : {"*PAPER_SPACE", "*MODEL_SPACE"}) {
    const Rdwg_Block_Entry* e = entryNamed(space);
    ASSERT_NE(e, nullptr) << space;
    EXPECT_EQ(e->base[0], 0.0);
    EXPECT_EQ(e->base[1], 0.0);
    EXPECT_EQ(e->base[2], 0.0);
  }
}

TEST_F(BlockHeaderPass, AnExternalReferenceKeepsTheFlagOfItsBlockEntity) {
  open(fixture("block_table_ac1015.dxf"));
  const Rdwg_Block_Entry* aref = entryNamed("AREF");
  ASSERT_NE(aref, nullptr);
  // Bit 4 of a DXF block's flags marks an external reference. It has to be kept in the entry,
  // apart from the state, and an ordinary block such as DOOR must not have it.
  EXPECT_NE(aref->headerFlags & 4, 0);
  EXPECT_EQ(entryNamed("DOOR")->headerFlags & 4, 0);
}

TEST_F(BlockHeaderPass, ADrawingWithOnlyItsSpacesHasTheTwoEntries) {
  // The drawing has one line and no blocks of its own, yet both spaces get an entry, paper space
  // first.
  open(yv::test::drawing(yv::test::groups(
      {{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}})));
  ASSERT_EQ(Rdwg_Block_Table.entries.size(), 2u);
  EXPECT_EQ(Rdwg_Block_Table.entries[0].name, "*PAPER_SPACE");
  EXPECT_EQ(Rdwg_Block_Table.entries[1].name, "*MODEL_SPACE");
}

// One BLOCK to ENDBLK of an AC1009 drawing, holding one line.
std::string block(const std::string& name) {
  // The name goes into group 2 and again into group 3, as a BLOCK has it, and the flags in group
  // 70 are 0, so nothing but the name can make the block special.
  return yv::test::groups({{0, "BLOCK"},
                           {8, "0"},
                           {2, name},
                           {70, "0"},
                           {10, "0"},
                           {20, "0"},
                           {30, "0"},
                           {3, name},
                           {0, "LINE"},
                           {8, "0"},
                           {10, "0"},
                           {20, "0"},
                           {30, "0"},
                           {11, "1"},
                           {21, "0"},
                           {31, "0"},
                           {0, "ENDBLK"},
                           {8, "0"}});
}

TEST_F(BlockHeaderPass, HostileNamesAndManyBlocksAreRegisteredInOnePass) {
  // Three awkward names come first: one far too long, one made of an escape alone, and a device
  // name with a dot behind it. The 3000 blocks after them share just three names, N0., N1. and
  // N2., 1000 times each.
  std::string blocks = block(std::string(300, 'B')) + block("\\+") + block("con.");
  for (int i = 0; i < 3000; ++i) blocks += block("N" + std::to_string(i % 3) + ".");
  open(yv::test::drawing({}, blocks));
  const auto& entries = Rdwg_Block_Table.entries;
  // The repeated names are not merged: 3000 blocks, the long name, CON. and the two spaces already
  // make 3004 entries.
  ASSERT_GE(entries.size(), 3003u);
  const Rdwg_Block_Entry* longName = entryNamed(std::string(300, 'B'));
  ASSERT_NE(longName, nullptr);
  // Cut to 250 characters at most, and so that its part file can be opened.
  EXPECT_EQ(longName->partName, std::string(longName->partName.size(), 'B'));
  EXPECT_LE(longName->partName.size(), 250u);
  // A name of escapes alone is no name: it has no entry.
  EXPECT_EQ(entryNamed(""), nullptr);
  // The name is registered in capitals. In the part name the dot is gone and the device name is
  // still recognised, so the mark $X$ is added.
  EXPECT_NE(entryNamed("CON."), nullptr);
  EXPECT_EQ(entryNamed("CON.")->partName, "CON$X$");
  // Every part name is the file of one block only.
  std::set<std::string> parts;
  // insert gives false for a name already in the set, so two blocks that shared a part file would
  // be reported here.
  for (const Rdwg_Block_Entry& e : entries)
    EXPECT_TRUE(parts.insert(e.partName).second) << e.partName;
}

TEST_F(BlockHeaderPass, ADwgFileNumbersItsAnonymousBlocksByTheirEntry) {
  // No drawing is opened; the test empties the table and adds the entries itself, so that their
  // places, and with them the numbers, are known.
  Rdwg_Block_Table = {};
  Dwg_Input = 1;
  const double base[3] = {0, 0, 0};
  struct Case {
    const char* name;
    const char* registered;
    const char* part;
  };
  // In a DWG file the anonymous names come without a number and get the place of their entry,
  // counted from 1: the first *U is the fifth entry and becomes *U5, the second is the ninth and
  // becomes *U9. Of the two tildes in the last name, the first is replaced and the last stays.
  const Case cases[] = {{"A", "A", "A"},      {"B", "B", "B"},
                        {"C", "C", "C"},      {"D", "D", "D"},
                        {"*U", "*U5", "XU5"}, {"*D", "*D6", "XD6"},
                        {"*T", "*T7", "XT7"}, {"E", "E", "E"},
                        {"*U", "*U9", "XU9"}, {"~A~B", "_tilde_A~B", "_tilde_A~B"}};
  for (const Case& c : cases) {
    int status = -1;
    rdwg_add_block_entry(c.name, 0, 1, base, status);
    EXPECT_EQ(status, 0);
    const Rdwg_Block_Entry& e = Rdwg_Block_Table.entries.back();
    EXPECT_EQ(e.name, c.registered) << c.name;
    EXPECT_EQ(e.partName, c.part) << c.name;
  }
  // The flag is global and would make later tests number their blocks as for a DWG file. The
  // checks in the loop are EXPECT, not ASSERT, so a failed one still gets here.
  Dwg_Input = 0;
}

}  // namespace
