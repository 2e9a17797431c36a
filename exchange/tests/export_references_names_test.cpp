// The block names of referenced drawings: the name a reference text gives
// with the transport marker on and off, for part files, store entries and
// parts-library blocks, the names the INSERTs carry into the file, and the
// part file a text stands for.
#include <gtest/gtest.h>

#include <string>

#include "exchange/dxf_export.h"
#include "exchange/export_setup.h"
#include "exchange/reference_export.h"
#include "exchange/tests/export_references_fixture.h"

namespace yv::test {
namespace {

namespace re = yv::reference_export;

TEST(ReferenceBlockName, FollowsTheFormOfTheNameAndTheTransportMarker) {
  const struct {
    const char* name;
    int transport;
    const char* block;
  } cases[] = {
      {"DOOR|", 0, "DOOR"},
      {"DOOR|", 1, "DOOR$YV$"},
      {"HOUSE.DTA|GROUND", 0, "HOUSE.DTA$GROUND"},
      {"HOUSE.DTA|GROUND", 1, "HOUSE.DTA$GROUND$YV$"},
      {"HOUSE.DTA|GROUND    ", 0, "HOUSE.DTA$GROUND"},  // blank-padded entry
      {"A|B|C", 0, "A$B|C"},                            // only the first "|"
      {"??WINDOW", 0, "WINDOW"},
      {"??WINDOW", 1, "WINDOW"},  // a block keeps its name
      {"????X", 0, "??X"},
      {"??", 0, ""},
      {"PLAIN", 1, "PLAIN"},  // no "|": unchanged
      {"|", 0, ""},
      {"|", 1, "$YV$"},
  };
  for (const auto& c : cases) {
    Dxf_Output_State.referenceTransport = c.transport;
    std::string block = "?";
    int length = -1;
    Reference_Block_Name(c.name, block, length);
    EXPECT_EQ(block, c.block) << c.name << " transport " << c.transport;
    EXPECT_EQ(length, static_cast<int>(block.size())) << c.name;
  }
  Dxf_Output_State.referenceTransport = 0;
}

TEST(ReferenceBaseName, IsTheNameAfterItsFolderAndKeepsTheWholeEntry) {
  const struct {
    const char* text;
    const char* base;
  } cases[] = {
      {"PARTS\\DOOR|", "DOOR|"},
      {"/jobs/parts/DOOR|", "DOOR|"},
      {"C:HOUSE.DTA|GROUND", "HOUSE.DTA|GROUND"},
      {"C:\\JOBS\\HOUSE.DTA|PLAN 1/50", "HOUSE.DTA|PLAN 1/50"},  // "/" in the entry
      {"??WINDOW", "??WINDOW"},
      {"DOOR", "DOOR"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(re::baseNameOf(c.text), c.base) << c.text;
}

TEST(ReferencePartFile, IsTheFileOfAPartFileTextAndNothingElse) {
  const struct {
    const char* text;
    const char* file;
  } cases[] = {
      {"PARTS\\DOOR|", "PARTS\\DOOR.DF3"},
      {"PARTS\\DOOR.DF2|", "PARTS\\DOOR.DF2"},  // its own extension stays
      {"DIR.X\\DOOR|", "DIR.X\\DOOR.DF3"},      // a dot of the folder is none
      {"/p/DOOR.df3", "/p/DOOR.df3"},
      {"HOUSE.DTA|GROUND", ""},
      {"??WINDOW", ""},
      {"PLAIN", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(re::partFileOf(c.text), c.file) << c.text;
}

// The INSERT of each reference names the block its drawing is written
// into, cleaned as block names are in the file.
class ReferenceInsertNames : public ExportReferencesTest {};

TEST_F(ReferenceInsertNames, NameTheBlockOfTheDrawingWithTransportOnAndOff) {
  partOfLines("PARTS/DOOR.DF3", 1);
  const struct {
    const char* text;
    int transport;
    const char* insert;
  } cases[] = {
      {"PARTS\\DOOR|", 0, "DOOR"},
      {"PARTS\\DOOR|", 1, "DOOR$YV$"},
      {"HOUSE.DTA|GROUND", 0, "HOUSE$DTA$GROUND"},
      {"HOUSE.DTA|GROUND", 1, "HOUSE$DTA$GROUND$YV$"},
      {"C:\\JOBS\\HOUSE.DTA|PLAN 1/50", 0, "HOUSE$DTA$PLAN 1$50"},
      {"??WINDOW", 1, "WINDOW"},
      {"STORE.DTA|A|B", 1, "STORE$DTA$A$B$YV$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    clearDrawingForFiles();
    Symbol_Block_List.row.clear();
    forgetWritten();
    Dxf_Output_State.referenceTransport = c.transport;
    const int n = reference(c.text);
    int status = -1;
    Export_Reference_Symbol(n, status);
    EXPECT_EQ(status, 0);
    const std::vector<Written> inserts = all("INSERT");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0].record.text[2], c.insert);
    // The drawing is registered for the reference pass under its block.
    ASSERT_EQ(Symbol_Block_List.row.size(), 1u);
    EXPECT_EQ(dwg_block_name(Symbol_Block_List.row[0].blockName), c.insert);
    EXPECT_EQ(Symbol_Block_List.row[0].symbolFile, c.text);
  }
}

// Two drawings whose names give one block (DOOR| of two folders) keep
// blocks of their own: the second takes the next free name.
TEST_F(ReferenceInsertNames, TwoDrawingsOfOneNameKeepBlocksOfTheirOwn) {
  partOfLines("A/DOOR.DF3", 1);
  partOfLines("B/DOOR.DF3", 2);
  reference("A\\DOOR|");
  reference("B\\DOOR|");
  reference("a\\door|");  // the first drawing again
  referenceSymbolsStep();
  const std::vector<Written> inserts = all("INSERT");
  ASSERT_EQ(inserts.size(), 3u);
  EXPECT_EQ(inserts[0].record.text[2], "DOOR");
  EXPECT_EQ(inserts[1].record.text[2], "DOOR$2");
  EXPECT_EQ(inserts[2].record.text[2], "DOOR");
  ASSERT_EQ(Symbol_Block_List.row.size(), 2u);
  EXPECT_EQ(Symbol_Block_List.row[1].symbolFile, "B\\DOOR|");
}

// Reference texts no command would make: each is written as an INSERT of
// a block it names or left out, and the file stays readable.
TEST_F(ReferenceInsertNames, HostileTextsAreWrittenOrLeftOutAndTheFileIsRead) {
  Dxf_Output_State.referenceTransport = 1;
  const std::string cases[] = {
      "",
      "??",
      "|",
      "\\|",
      ":|:",
      std::string(511, '|'),
      std::string(300, 'A') + "|ENTRY",
      "S.DTA|" + std::string(400, 'E'),
      std::string("BIN\x01\x7f\xff.DTA|\t"),
  };
  for (const std::string& text : cases) reference(text);
  referenceSymbolsStep();
  for (const Written& w : all("INSERT")) {
    EXPECT_FALSE(w.record.text[2].empty());
    EXPECT_LE(w.record.text[2].size(), 255u);
  }
  for (const Symbol_Block_Row& row : Symbol_Block_List.row) EXPECT_LE(row.blockName.size(), 255u);
  Dxf_Output_State.targetSlot = yv::dxf_slot::kReference;
  int status = -1;
  Export_Reference_Drawings(status);
  saveAndReferee();
}

}  // namespace
}  // namespace yv::test
