// The reference pass: one block per referenced drawing holding the
// drawing's entities, shared by every INSERT of it, attributes after their
// INSERT, drawings that cannot be read, the drawing's own counts as they
// were after the export, and drawings that reference each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/layers.h"
#include "exchange/dxf_export.h"
#include "exchange/export_driver.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/reference_export.h"
#include "exchange/tests/export_references_fixture.h"
#include "console/macro_state.h"
#include "files/drawing_names.h"
#include "shell/engine_start.h"

namespace yv::test {
namespace {

// The drawing's own counts: the highest number and the count in use of
// every class, and its layers.
std::vector<int> ownCounts() {
  std::vector<int> c;
  for (int k = 1; k <= yv::kClassCount; ++k) {
    c.push_back(Drawing_Counts.highest(k));
    c.push_back(Drawing_Counts.inUse(k));
  }
  c.push_back(Layer_Table.count);
  return c;
}

// Field i (from 0) of a referee line.
std::string field(const std::string& line, int i) {
  std::stringstream s(line);
  std::string f;
  for (int k = 0; k <= i; ++k) std::getline(s, f, '\t');
  return f;
}

// The INSERT's block name: the first word of its values.
std::string insertName(const std::string& line) {
  const std::string values = field(line, 5);
  return values.substr(0, values.find(' '));
}

class ReferenceBlocks : public ExportReferencesTest {};

TEST_F(ReferenceBlocks, OneBlockPerDrawingHoldsItsEntitiesForEveryInsert) {
  partOfLines("PARTS/DOOR.DF3", 2);
  partOfLines("WINDOW.DF3", 1);
  Dxf_Output_State.referenceTransport = 1;
  reference("PARTS\\DOOR|", 0, 0);
  reference("WINDOW|", 20, 0);
  reference("PARTS\\DOOR|", 40, 0, 2, 2, 2);
  exportReferences();
  const Referee_Verdict v = saveAndReferee();
  const std::vector<std::string> inserts = entitiesOf(v, "*MODEL", "INSERT");
  ASSERT_EQ(inserts.size(), 3u) << testing::PrintToString(v.lines);
  EXPECT_EQ(insertName(inserts[0]), "DOOR$YV$");
  EXPECT_EQ(insertName(inserts[1]), "WINDOW$YV$");
  EXPECT_EQ(insertName(inserts[2]), "DOOR$YV$");
  EXPECT_EQ(linesStarting(v, "BLOCK\tDOOR$YV$\t").size(), 1u);
  EXPECT_EQ(linesStarting(v, "BLOCK\tWINDOW$YV$\t").size(), 1u);
  // Each block holds its drawing's entities, in the drawing's coordinates.
  const std::vector<std::string> door = entitiesOf(v, "DOOR$YV$", "LINE");
  ASSERT_EQ(door.size(), 2u);
  EXPECT_EQ(field(door[1], 5), "0.000000 1.000000 0.000000 10.000000 1.000000 0.000000");
  EXPECT_EQ(entitiesOf(v, "WINDOW$YV$", "LINE").size(), 1u);
  // The reference drawings' entities are not written into model space.
  EXPECT_EQ(entitiesOf(v, "*MODEL", "LINE").size(), 0u);
}

TEST_F(ReferenceBlocks, AStoreDrawingIsWrittenIntoItsBlockToo) {
  const std::string store = work() + "/HOUSE.DTA";
  line(0, 0, 4, 0, styleWord(1, 1), layerWord(2));
  line(0, 0, 0, 4, styleWord(1, 1), layerWord(2));
  writeStoreEntry(store, "GROUND");
  line(0, 0, 9, 9, styleWord(1, 1), layerWord(2));
  writeStoreEntry(store, "ROOF");
  reference(store + "|GROUND");
  reference(store + "|ROOF", 50, 0);
  reference(store + "|GROUND", 0, 50);
  exportReferences();
  const Referee_Verdict v = saveAndReferee();
  EXPECT_EQ(entitiesOf(v, "*MODEL", "INSERT").size(), 3u);
  EXPECT_EQ(entitiesOf(v, "HOUSE$DTA$GROUND", "LINE").size(), 2u)
      << testing::PrintToString(v.lines);
  EXPECT_EQ(entitiesOf(v, "HOUSE$DTA$ROOF", "LINE").size(), 1u);
}

TEST_F(ReferenceBlocks, AttributesFollowTheirInsertAndASeqendEndsThem) {
  partOfLines("DOOR.DF3", 1);
  const int n = reference("DOOR|", 5, 5);
  Put_NGA(yv::kSymbolClass, n, 5, "OAK", 3);
  Put_NGA(yv::kSymbolClass, n, 7, "LEFT", 4);
  reference("DOOR|", 9, 9);  // without attributes
  exportReferences();
  std::vector<std::string> kinds;
  for (const Written& w : written())
    if (w.slot == yv::dxf_slot::kModel) kinds.push_back(w.name);
  EXPECT_EQ(kinds, (std::vector<std::string>{"INSERT", "ATTRIB", "ATTRIB", "SEQEND", "INSERT"}));
  const Referee_Verdict v = saveAndReferee();
  const std::vector<std::string> inserts = entitiesOf(v, "*MODEL", "INSERT");
  ASSERT_EQ(inserts.size(), 2u);
  EXPECT_NE(field(inserts[0], 5).find("NGA5=OAK NGA7=LEFT"), std::string::npos) << inserts[0];
  EXPECT_EQ(field(inserts[1], 5).find('='), std::string::npos) << inserts[1];
}

TEST_F(ReferenceBlocks, ADrawingThatCannotBeReadIsNamedAndTheRestIsWritten) {
  partOfLines("DOOR.DF3", 1);
  partOfLines("LATE.DF3", 1);
  reference("NOSTORE.DTA|GROUND");  // a store that is not there
  reference("LATE|");
  reference("DOOR|");
  Keep_Drawing_Counts(1);
  referenceSymbolsStep();
  // A part file gone before the pass: its block stays the empty one its
  // INSERT made.
  std::filesystem::remove(work() + "/LATE.DF3");
  Dxf_Output_State.targetSlot = yv::dxf_slot::kReference;
  int status = -1;
  Export_Reference_Drawings(status);
  Keep_Drawing_Counts(0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(linesHolding("NOSTORE.DTA|GROUND"), 1) << said();
  const Referee_Verdict v = saveAndReferee();
  EXPECT_EQ(entitiesOf(v, "*MODEL", "INSERT").size(), 3u);
  EXPECT_EQ(entitiesOf(v, "DOOR", "LINE").size(), 1u);
  EXPECT_EQ(entitiesOf(v, "LATE", "LINE").size(), 0u);
  EXPECT_EQ(entitiesOf(v, "NOSTORE$DTA$GROUND", "LINE").size(), 0u);
}

TEST_F(ReferenceBlocks, TheDrawingsOwnCountsAreAsTheyWereAfterTheExport) {
  partOfLines("DOOR.DF3", 3);
  line(0, 0, 5, 5, styleWord(1, 1), layerWord(1));
  reference("DOOR|");
  reference("DOOR|", 10, 0);
  const std::vector<int> before = ownCounts();
  Keep_Drawing_Counts(1);
  referenceSymbolsStep();
  Dxf_Output_State.targetSlot = yv::dxf_slot::kReference;
  int status = -1;
  Export_Reference_Drawings(status);
  // The pass itself takes the drawings it read out again ...
  EXPECT_EQ(ownCounts(), before);
  Keep_Drawing_Counts(0);
  // ... and the driver's restore leaves them so.
  EXPECT_EQ(ownCounts(), before);
  const Referee_Verdict v = saveAndReferee();
  EXPECT_EQ(entitiesOf(v, "DOOR", "LINE").size(), 3u);
}

// The block made for the pass is the one the INSERTs name, also for a name
// that the naming would change again ("|" in a store entry's name with the
// transport marker).
TEST_F(ReferenceBlocks, TheBlockWrittenIsTheOneTheInsertsName) {
  Dxf_Output_State.referenceTransport = 1;
  const int n = reference("STORE.DTA|A|B");
  int status = -1;
  Export_Reference_Symbol(n, status);
  ASSERT_EQ(status, 0);
  const std::string named = first("INSERT")[0].record.text[2];
  ASSERT_EQ(Symbol_Block_List.row.size(), 1u);
  Reference_Export_State.baseName = Symbol_Block_List.row[0].blockName;
  Dxf_Exchange_State.referenceWalk = 1;
  Export_Reference_Block();
  Dxf_Exchange_State.referenceWalk = 0;
  int defined = 0;
  for (const Block_Name_Row& row : Block_Name_List.row) {
    EXPECT_EQ(row.name, named);
    defined += row.mark;
  }
  EXPECT_EQ(defined, 1);
}

// Drawings that reference each other: the file holds no block that
// inserts itself, directly or through others, and the referee reads it.
TEST_F(ReferenceBlocks, DrawingsThatReferenceEachOtherGiveNoRingOfBlocks) {
  // A shows B, B shows A and itself; the drawing shows A.
  line(0, 0, 1, 0, styleWord(1, 1), layerWord(2));
  reference("B|");
  writePartFile("A.DF3");
  line(0, 0, 2, 0, styleWord(1, 1), layerWord(2));
  reference("A|");
  reference("B|");
  writePartFile("B.DF3");
  reference("A|");
  exportReferences();
  const Referee_Verdict v = saveAndReferee();
  std::map<std::string, std::set<std::string>> inserts;
  for (const std::string& l : linesStarting(v, "ENT\t"))
    if (field(l, 2) == "INSERT") inserts[field(l, 1)].insert(insertName(l));
  for (const auto& [block, names] : inserts) {
    std::set<std::string> reached = names, open = names;
    while (!open.empty()) {
      const std::string b = *open.begin();
      open.erase(open.begin());
      EXPECT_NE(b, block) << block << " inserts itself";
      for (const std::string& next : inserts[b])
        if (reached.insert(next).second) open.insert(next);
    }
  }
  EXPECT_EQ(entitiesOf(v, "A", "LINE").size(), 1u);
}

// The whole export through its entry: the drawing's own counts as they
// were, and a file the referee reads.
TEST_F(ReferenceBlocks, AnExportThroughTheDriverLeavesTheDrawingsCounts) {
  partOfLines("DOOR.DF3", 2);
  line(0, 0, 5, 5, styleWord(1, 1), layerWord(1));
  reference("DOOR|");
  const std::vector<int> before = ownCounts();
  wdwg_free_drawing();
  Dxf_Output_State.running = 0;
  const std::string out = work() + "/PLAN.DXF";
  Export_Default_Names.dxf.set(out);
  Misc_Options.GenerateDXF = 1;  // no options dialog
  yv::macroWord(yv::kMacroPlaying) = 1;
  int format = 0, mode = 1;
  Write_Dxf_Dwg(format, mode);
  yv::macroWord(yv::kMacroPlaying) = 0;
  Misc_Options.GenerateDXF = 0;
  EXPECT_EQ(ownCounts(), before);
  const Referee_Verdict v = ezdxfReferee(out);
  EXPECT_TRUE(v.ran) << testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(entitiesOf(v, "*MODEL", "LINE").size(), 1u);
}

}  // namespace
}  // namespace yv::test
