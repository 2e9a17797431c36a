// The object scan on drawings ezdxf wrote (data/write_objects_fixture.py):
// the picture definitions with their handles (reactors passed over), the
// frame display flags of the raster and wipeout variables, the layout
// records with their tab orders shifted past the model layout, a second
// LAYOUT of one block ignored, and a scan that runs once per import.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tracing.h"
#include "exchange/block_table.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_session_state.h"
#include "exchange/layout_records.h"
#include "exchange/raster_entities.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/tests/trace_capture.h"

namespace {

using yv::test::fixture;

// Every test here works on the process-wide raster state and layout table, so both are emptied
// before and after it and the import settings are put back. A test calls scan() with the text of a
// drawing and then reads what the tables hold. The two helpers below walk the same open drawing on
// their own, which gives the expected handles without relying on the tables.
class ObjectScan : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    saved_ = Dxf_Import_Settings;
    Dxf_Import_Settings.paperSpaceEntities = 1;
    // A fresh state also clears objectsScanned, the mark that makes a later scan return at once.
    Rdwg_Raster_State = {};
    Rdwg_Layout_Table = {};
  }
  void TearDown() override {
    Rdwg_Raster_State = {};
    Rdwg_Layout_Table = {};
    Dxf_Import_Settings = saved_;
    ReaderTest::TearDown();
  }
  void scan(const std::string& text) {
    open(text);
    // Asked of the drawing just opened, so it has to follow open(); the scan then finds the
    // session state filled in.
    Dwg_Session_State.paperSpace = adIsSpaceBlock(rdwg_drawing(), 0);
    rdwg_scan_objects();
  }
  // The handles of the drawing's objects of one kind, in file order.
  static std::vector<adHandle> handlesOf(const std::string& kind) {
    std::vector<adHandle> out;
    adDrawing* dwg = rdwg_drawing();
    adObjHeader header;
    adObjRecord record;
    // The scan may leave the list at any position, so the walk starts over. EXPECT is used because
    // a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(adObjListRewind(dwg));
    while (adObjListNext(dwg, &header, &record))
      if (header.dxfname == kind) out.push_back(header.objhandle);
    return out;
  }
  // The block record that names LAYOUT h as its layout.
  static adHandle blockNaming(adHandle h) {
    adDrawing* dwg = rdwg_drawing();
    adBlkhdrRewind(dwg);
    adBlkhdr b;
    while (adBlkhdrNext(dwg, &b))
      if (b.layoutobjhandle == h) return b.handle;
    return 0;
  }
  Dxf_Import_Settings_Record saved_;
};

TEST_F(ObjectScan, PictureDefinitionsKeepTheirNamesAndHandles) {
  scan(fixture("objects_ac1015.dxf"));
  const std::vector<adHandle> defs = handlesOf("IMAGEDEF");
  ASSERT_EQ(defs.size(), 2u);
  // Without a reactor in the file, the table size checked below would prove nothing about passing
  // reactors over.
  ASSERT_EQ(handlesOf("IMAGEDEF_REACTOR").size(), 1u) << "the fixture holds a reactor";
  const auto& table = Rdwg_Raster_State.definitions;
  ASSERT_EQ(table.size(), 2u) << "reactors make no entry";
  EXPECT_EQ(table[0].file, "pics/photo.tif");
  EXPECT_EQ(table[0].handle, defs[0]);
  EXPECT_EQ(table[1].file, "plan.bmp");
  EXPECT_EQ(table[1].handle, defs[1]);
}

TEST_F(ObjectScan, FrameFlagsFollowTheVariablesObjects) {
  struct Case {
    const char* file;
    int imageFrames, wipeoutFrames;
  };
  const Case cases[] = {
      {"objects_ac1015.dxf", 0, 0},        // both variables say frames off
      {"objects_plain_ac1015.dxf", 1, 1},  // no variables: frames on
  };
  for (const Case& c : cases) {
    // Needed for the second file as well: its scan has to run again and must not find the first
    // file's results.
    Rdwg_Raster_State = {};
    // 7 is neither of the expected flags, so the scan must write both of them, even for the file
    // that has no variables objects.
    Rdwg_Raster_State.imageFrames = Rdwg_Raster_State.wipeoutFrames = 7;  // a stale value
    scan(fixture(c.file));
    EXPECT_EQ(Rdwg_Raster_State.imageFrames, c.imageFrames) << c.file;
    EXPECT_EQ(Rdwg_Raster_State.wipeoutFrames, c.wipeoutFrames) << c.file;
  }
}

TEST_F(ObjectScan, TabsAtOrBelowZeroMovePastTheModelLayout) {
  // Set up before the scan so that the message about the duplicate is caught.
  yv::test::TraceCapture trace;
  scan(fixture("objects_ac1015.dxf"));
  const auto& e = Rdwg_Layout_Table.entries;
  ASSERT_EQ(e.size(), 3u) << "the second LAYOUT of Sheet B's block is ignored";
  // Entries hold their names in capitals: the sheet called Sheet B is expected as SHEET B.
  EXPECT_EQ(e[0].name, "MODEL");
  EXPECT_EQ(e[0].tabOrder, 0);
  EXPECT_EQ(e[1].name, "LAYOUT1");
  EXPECT_EQ(e[1].tabOrder, 0);  // -2 shifted by 2
  // Both sheets move by the same amount and keep their distance of 3: -2 and 1 become 0 and 3.
  EXPECT_EQ(e[2].name, "SHEET B");
  EXPECT_EQ(e[2].tabOrder, 3);  // 1 shifted by 2
  EXPECT_EQ(Rdwg_Layout_Table.records, 3);
  EXPECT_NE(trace.text().find("found duplicate layout record, ignore"), std::string::npos);
  // The entry's block handle is checked from the other side, by looking up which block record
  // names this LAYOUT.
  for (const Rdwg_Layout_Entry& l : e) EXPECT_EQ(l.handle, blockNaming(l.layoutHandle)) << l.name;
}

TEST_F(ObjectScan, ALayoutNamingItsBlockBy340FindsItAllTheSame) {
  // The subclass's 330 of every LAYOUT written as 340 instead.
  std::string text = fixture("objects_ac1015.dxf");
  for (std::size_t at = text.find("AcDbLayout\n"); at != std::string::npos;
       at = text.find("AcDbLayout\n", at + 1)) {
    // The search starts at the subclass marker, so a 330 that stands earlier in the object keeps
    // its code. Old and new group are both five characters long, and nothing after them moves.
    const std::size_t group = text.find("\n330\n", at);
    if (group != std::string::npos) text.replace(group, 5, "\n340\n");
  }
  scan(text);
  const auto& e = Rdwg_Layout_Table.entries;
  ASSERT_EQ(e.size(), 3u);
  for (const Rdwg_Layout_Entry& l : e) EXPECT_EQ(l.handle, blockNaming(l.layoutHandle)) << l.name;
}

TEST_F(ObjectScan, NoLayoutRecordsWithoutPaperSpace) {
  // Overrides the 1 from SetUp; it must be set before the scan.
  Dxf_Import_Settings.paperSpaceEntities = 0;
  scan(fixture("objects_ac1015.dxf"));
  EXPECT_TRUE(Rdwg_Layout_Table.entries.empty());
  EXPECT_EQ(Rdwg_Raster_State.definitions.size(), 2u) << "the pictures are kept all the same";
}

TEST_F(ObjectScan, TheScanRunsOncePerImport) {
  scan(fixture("objects_ac1015.dxf"));
  // Removing an entry makes a repeated scan visible: it would bring the count back to 2.
  Rdwg_Raster_State.definitions.pop_back();
  rdwg_scan_objects();
  EXPECT_EQ(Rdwg_Raster_State.definitions.size(), 1u) << "a second scan returns at once";
  Rdwg_Raster_State.objectsScanned = 0;  // as the next import's start leaves it
  Rdwg_Layout_Table = {};
  rdwg_scan_objects();
  // One definition was still in the table before this scan, so 2 and not 3 shows that the scan
  // does not simply append to what it finds.
  EXPECT_EQ(Rdwg_Raster_State.definitions.size(), 2u);
}

TEST_F(ObjectScan, HostileObjectsAreHeldToWhatTheTablesTake) {
  std::string text = fixture("objects_plain_ac1015.dxf");
  const std::string longName(1000, 'x');
  const std::string name = "AcDbRasterImageDef\n 90\n0\n  1\npics/photo.tif";
  ASSERT_NE(text.find(name), std::string::npos);
  // The file name is the last 14 characters of the pattern, so only it is replaced and the groups
  // before it stay as they were.
  text.replace(text.find(name) + name.size() - 14, 14, longName);
  scan(text);
  ASSERT_EQ(Rdwg_Raster_State.definitions.size(), 2u);
  // A name that is too long is cut and its definition kept; the other definition is still there
  // too.
  EXPECT_EQ(Rdwg_Raster_State.definitions[0].file, longName.substr(0, kImageNameBytes - 1));
}

// The result is a sign and not the difference: 5 against -2 gives 1, not 7. The names differ in
// every case, so the 0 for 3 and 3 shows that they play no part.
TEST(TabOrder, ComparesByTabOrderAlone) {
  struct Case {
    int a, b, expected;
  };
  const Case cases[] = {{0, 1, -1}, {3, 3, 0}, {5, -2, 1}, {-32768, 32767, -1}};
  for (const Case& c : cases) {
    Rdwg_Layout_Entry a, b;
    a.tabOrder = c.a;
    b.tabOrder = c.b;
    a.name = "A";
    b.name = "B";
    EXPECT_EQ(rdwg_compare_tab_order(a, b), c.expected) << c.a << " " << c.b;
  }
}

}  // namespace
