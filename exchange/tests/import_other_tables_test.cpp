// The table pass after the layers, on a drawing ezdxf wrote
// (data/write_layouts_fixture.py): the registered applications, the
// *ACTIVE viewport, and the layouts named and ordered by their tabs, the
// model layout first; no layouts while paper space is not translated or a
// reference is; a duplicate LAYOUT passed over.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_session_state.h"
#include "exchange/layout_records.h"
#include "exchange/raster_entities.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::fixture;

class OtherTables : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    saved_ = Dxf_Import_Settings;
    clear();
  }
  void TearDown() override {
    clear();
    Dxf_Import_Settings = saved_;
    ReaderTest::TearDown();
  }
  static void clear() {
    Rdwg_Layout_Table = {};
    Rdwg_Active_View = {};
    Rdwg_Regapps = {};
    Rdwg_Raster_State = {};  // each pass scans the objects afresh
    Dxf_Import_State.xrefTranslating = 0;
  }
  // Opens the fixture with paper space noted as the import's start notes it.
  void openLayouts(int paperSpaceEntities) {
    Dxf_Import_Settings.paperSpaceEntities = paperSpaceEntities;
    open(fixture("layouts_ac1015.dxf"));
    Dwg_Session_State.paperSpace = adIsSpaceBlock(rdwg_drawing(), 0);
  }
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const Rdwg_Layout_Entry& e : Rdwg_Layout_Table.entries) out.push_back(e.name);
    return out;
  }
  Dxf_Import_Settings_Record saved_;
};

TEST_F(OtherTables, ApplicationsViewAndLayoutsAreRead) {
  openLayouts(1);
  rdwg_read_other_tables();
  EXPECT_NE(Rdwg_Regapps.yorvane, 0u);
  EXPECT_NE(Rdwg_Regapps.acad, 0u);
  EXPECT_EQ(Rdwg_Active_View.found, 1);
  EXPECT_DOUBLE_EQ(Rdwg_Active_View.height, 20.0);
  EXPECT_DOUBLE_EQ(Rdwg_Active_View.direction[1], -1.0);

  EXPECT_EQ(names(), (std::vector<std::string>{"MODEL", "LAYOUT1", "SHEET B", "SHEET C"}));
  const auto& e = Rdwg_Layout_Table.entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].handle, adIsSpaceBlock(rdwg_drawing(), 1));
  EXPECT_EQ(e[1].handle, Dwg_Session_State.paperSpace);
  for (const Rdwg_Layout_Entry& l : e) EXPECT_NE(l.layoutHandle, 0u) << l.name;
  EXPECT_EQ(Rdwg_Layout_Table.records, 4);
}

TEST_F(OtherTables, NoLayoutsWithoutPaperSpaceOrInAReferencePass) {
  for (const int xref : {0, 1}) {
    clear();
    openLayouts(xref == 0 ? 0 : 1);
    Dxf_Import_State.xrefTranslating = xref;
    rdwg_read_other_tables();
    EXPECT_TRUE(Rdwg_Layout_Table.entries.empty()) << xref;
    EXPECT_EQ(Rdwg_Active_View.found, 1) << xref;  // the view is read all the same
  }
}

TEST_F(OtherTables, ALayoutReadTwiceIsTakenOnce) {
  openLayouts(1);
  rdwg_scan_objects();
  const std::vector<std::string> once = names();
  adDrawing* dwg = rdwg_drawing();
  ASSERT_TRUE(adObjListRewind(dwg));
  adObjHeader header;
  adObjRecord record;
  while (adObjListNext(dwg, &header, &record))
    if (header.dxfname == "LAYOUT") rdwg_add_layout(header, record);
  EXPECT_EQ(names(), once);
  EXPECT_EQ(Rdwg_Layout_Table.records, 4);
}

TEST_F(OtherTables, TabsNumberedFromZeroMoveBehindTheModelLayout) {
  Dxf_Import_Settings.paperSpaceEntities = 1;
  open(fixture("layouts_ac1015.dxf"));
  auto& e = Rdwg_Layout_Table.entries;
  const adHandle model = adIsSpaceBlock(rdwg_drawing(), 1);
  e.assign(3, Rdwg_Layout_Entry{});
  e[0].name = "B";
  e[0].tabOrder = 0;
  e[1].name = "MODEL";
  e[1].handle = model;
  e[1].tabOrder = 7;
  e[2].name = "A";
  e[2].tabOrder = -2;
  rdwg_finish_layouts();
  EXPECT_EQ(names(), (std::vector<std::string>{"MODEL", "A", "B"}));
  EXPECT_EQ(e[0].tabOrder, 0);
  EXPECT_EQ(e[1].tabOrder, 0);
  EXPECT_EQ(e[2].tabOrder, 2);
}

// LAYOUT objects as a damaged file may give them: handles that are no
// hexadecimal number or too long, no name, no block, tab orders at the
// ends of their range, and a thousand of them.
TEST_F(OtherTables, HostileLayoutObjectsAreTakenWithoutHarm) {
  openLayouts(1);
  auto layout = [](adHandle own, std::initializer_list<adGroup> groups) {
    adObjHeader header;
    header.dxfname = "LAYOUT";
    header.objhandle = own;
    adObjRecord record;
    record.groups = groups;
    rdwg_add_layout(header, record);
  };
  layout(0x100, {{100, "AcDbLayout", 0, 0}, {330, "ZZZ", 0, 0}, {71, "", 0, 1LL << 40}});
  layout(0x101, {{330, std::string(40, 'F'), 0, 0}});
  layout(0x102, {{1, std::string(1000, 'n'), 0, 0}, {71, "", 0, -(1LL << 40)}});
  for (int i = 0; i < 1000; ++i)
    layout(0x200 + static_cast<adHandle>(i),
           {{100, "AcDbLayout", 0, 0}, {1, "L", 0, 0}, {71, "", 0, i}, {330, "ABC", 0, 0}});
  rdwg_finish_layouts();
  const auto& e = Rdwg_Layout_Table.entries;
  // Beside the paper and model space entries: the first unreadable block
  // took an entry of block 0, the later ones with it are duplicates, as are
  // the 999 LAYOUTs of block ABC after its first.
  EXPECT_EQ(Rdwg_Layout_Table.records, 2);
  ASSERT_EQ(e.size(), 4u);
  for (const Rdwg_Layout_Entry& l : e) {
    EXPECT_GE(l.tabOrder, 0) << l.name;
    EXPECT_LE(l.tabOrder, 32767 + 32768) << l.name;
  }
  EXPECT_EQ(e[0].handle, adIsSpaceBlock(rdwg_drawing(), 1));  // the model layout first
}

}  // namespace
