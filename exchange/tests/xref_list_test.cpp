// The external references of an import: listed once per file by the
// pre-scan, found beside the drawing or located by the user, examined as
// the second drawing, and what an INSERT of a reference block gives through
// the passes; a reference back to a file being read is passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/box_styles.h"
#include "exchange/block_table.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_open.h"
#include "exchange/import_settings.h"
#include "exchange/import_slots.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/xref_list.h"
#include "gui/file_dialogs.h"

namespace {

namespace fs = std::filesystem;
namespace xl = yv::xref_list;
namespace bt = yv::block_table;
using yv::test::groups;

// An AC1009 reference block: BLOCK with flag 4 and the path, then ENDBLK.
std::string xrefBlock(const std::string& name, const std::string& path) {
  return groups({{0, "BLOCK"},
                 {8, "0"},
                 {2, name},
                 {70, "4"},
                 {10, "1"},
                 {20, "2"},
                 {30, "0"},
                 {3, name},
                 {1, path},
                 {0, "ENDBLK"},
                 {8, "0"}});
}

std::string insertOf(const std::string& name) {
  return groups({{0, "INSERT"}, {8, "0"}, {2, name}, {10, "0"}, {20, "0"}, {30, "0"}});
}

class XrefList : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    folder = fs::path(::testing::TempDir()) /
             ("xref_list_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder / "elsewhere");
    connectHooks(true);
    Rdwg_Xref_List = {};
    Dxf_Import_Settings.transXrefs = 1;
    Dxf_Import_State.xrefPending = 0;
    Dxf_Import_State.xrefPendingCount = 0;
  }
  void TearDown() override {
    Dwg_Import_Paths.current.clear();
    Dxf_Import_State.xrefPending = 0;
    Dxf_Import_State.xrefNames.clear();
    Dxf_Import_State.xrefCount = 0;
    fs::remove_all(folder);
    ReaderTest::TearDown();
  }
  // Writes the file (a small drawing) and gives its path.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // The main drawing with those blocks, read from the folder, and its
  // pre-scan.
  void scan(const std::string& blocks, int& count, int& status) {
    const std::string text = yv::test::drawing(insertOf("R1"), blocks);
    Dwg_Import_Paths.current = write("MAIN.dxf", text);
    open(text);
    rdwg_scan_xrefs(count, status);
  }
  static std::vector<std::string> boxCaptions() {
    std::vector<std::string> captions;
    for (const auto& box : boxes()) captions.push_back(box.caption);
    return captions;
  }
  fs::path folder;
};

TEST_F(XrefList, AFileBesideTheDrawingIsListedOnceAndExamined) {
  write("b.dxf", yv::test::drawing(""));
  int count = 0, status = -9;
  scan(xrefBlock("R1", "SUB\\B.DXF") + xrefBlock("R2", "b.dxf") + xrefBlock("R3", "PARTS\\b.DXF"),
       count, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 3);  // every reference block counts
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  const Dxf_Xref& e = Rdwg_Xref_List.entries[0];
  EXPECT_EQ(e.state, xl::kWaiting);
  EXPECT_EQ(e.found, 1);
  // The name as the block gives it: files are found in any case.
  EXPECT_EQ(fs::path(e.resolved).parent_path(), folder);
  EXPECT_EQ(xl::fileKey(e.resolved), "B.DXF");
  EXPECT_EQ(e.translation, e.resolved);
  EXPECT_EQ(e.referring, "MAIN");
  EXPECT_EQ(e.subdrawing, "xref\\R1");
  EXPECT_DOUBLE_EQ(e.base[0], 1.0);
  EXPECT_DOUBLE_EQ(e.base[1], 2.0);
  EXPECT_TRUE(boxes().empty());
  for (const char* block : {"R1", "R2", "R3"}) {
    int index = -1, notFound = -1;
    yv::import_slots::setSlotText(1, block);
    rdwg_find_block_record_name(index, notFound);
    ASSERT_EQ(notFound, 0) << block;
    EXPECT_EQ(Rdwg_Block_Table.entries[index].state, bt::kXref) << block;
    EXPECT_EQ(Rdwg_Block_Table.entries[index].xrefIndex, 0) << block;
  }
}

// The examination tells the engine a reference waits, without a count:
// the count is the pre-scan's, given once the table is scanned.
TEST_F(XrefList, AnExaminedFileLeavesTheEngineWaitingWithItsCountKept) {
  write("b.dxf", yv::test::drawing(""));
  Dxf_Import_State.xrefPending = 0;
  Dxf_Import_State.xrefPendingCount = 5;
  int count = 0, status = 0;
  scan(xrefBlock("R1", "b.dxf"), count, status);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  EXPECT_EQ(Rdwg_Xref_List.entries[0].state, xl::kWaiting);
  EXPECT_EQ(Dxf_Import_State.xrefPending, 1);
  EXPECT_EQ(Dxf_Import_State.xrefPendingCount, 5);
  // Examined once: a second examination changes nothing.
  Dxf_Import_State.xrefPending = 0;
  EXPECT_EQ(rdwg_examine_xref(0), xl::kHandledBefore);
  EXPECT_EQ(Dxf_Import_State.xrefPending, 0);
}

TEST_F(XrefList, PathsWithAndWithoutAnExtensionAreOneEntry) {
  int count = 0, status = 0;
  scan(xrefBlock("R1", "PARTS\\A.DWG") + xrefBlock("R2", "a"), count, status);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  EXPECT_EQ(count, 2);
}

TEST_F(XrefList, WithTransXrefsOffNothingIsListed) {
  Dxf_Import_Settings.transXrefs = 0;
  write("b.dxf", yv::test::drawing(""));
  int count = -1, status = -1;
  scan(xrefBlock("R1", "b.dxf"), count, status);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Rdwg_Xref_List.entries.empty());
}

TEST_F(XrefList, ADrawingWithoutReferencesListsNone) {
  int count = -1, status = -1;
  scan(groups({{0, "BLOCK"},
               {8, "0"},
               {2, "R1"},
               {70, "0"},
               {10, "0"},
               {20, "0"},
               {30, "0"},
               {3, "R1"},
               {0, "ENDBLK"},
               {8, "0"}}),
       count, status);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Rdwg_Xref_List.entries.empty());
}

// A missing file: the question, then the file chosen in the dialog, or the
// dialog cancelled, or the question answered No.
TEST_F(XrefList, AMissingFileIsLocatedWhenTheUserAgrees) {
  const std::string moved = write("elsewhere/gone.dxf", yv::test::drawing(""));
  struct Case {
    int answer;
    const char* chosen;  // nullptr: the dialog is cancelled
    int state;
  };
  const Case cases[] = {{yv::answer::Yes, "moved", xl::kWaiting},
                        {yv::answer::Yes, nullptr, xl::kNotFound},
                        {yv::answer::No, nullptr, xl::kNotFound}};
  for (const Case& c : cases) {
    Rdwg_Xref_List = {};
    Dxf_Import_State.xrefPending = 0;
    Dxf_Import_State.xrefNames.clear();
    Dxf_Import_State.xrefCount = 0;
    boxes().clear();
    boxAnswer() = c.answer;
    if (c.answer == yv::answer::Yes) {
      if (c.chosen != nullptr)
        yv::test::answerFileChooser(moved);
      else
        yv::test::cancelFileChooser();
    }
    int count = 0, status = 0;
    scan(xrefBlock("R1", "C:\\JOBS\\gone.dxf"), count, status);
    ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
    const Dxf_Xref& e = Rdwg_Xref_List.entries[0];
    EXPECT_EQ(e.state, c.state) << c.answer;
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Warning: Xref not found"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("'GONE.DXF'"), std::string::npos) << boxes()[0].text;
    EXPECT_EQ(boxes()[0].style, yv::box::YesNo | yv::box::IconExclamation);
    // Only a file found leaves the engine waiting for a reference pass.
    EXPECT_EQ(Dxf_Import_State.xrefPending, c.state == xl::kWaiting ? 1 : 0) << c.answer;
    if (c.state == xl::kWaiting) {
      EXPECT_EQ(e.path, moved);
      EXPECT_EQ(e.translation, moved);
      EXPECT_EQ(e.found, 1);
      EXPECT_EQ(yv::lastFileDialog().title, "Locate GONE.DXF");
      EXPECT_EQ(yv::lastFileDialog().extension, "dwg");
      EXPECT_TRUE(Dxf_Import_State.xrefNames.empty());
    } else {
      EXPECT_EQ(e.found, 0);
      // The end report names it and says its inserts were passed over.
      const std::vector<std::string> lines{"GONE",
                                           "  not found: every insert of it was passed over"};
      EXPECT_EQ(Dxf_Import_State.xrefNames, lines);
      EXPECT_EQ(Dxf_Import_State.xrefCount, 1);
    }
  }
}

TEST_F(XrefList, ASecondDrawingReferringToAFileAddsOnePair) {
  Dxf_Xref e;
  e.path = "B.dxf";
  e.referring = "OTHER";
  write("B.dxf", yv::test::drawing(""));
  Dwg_Import_Paths.current = write("MAIN.dxf", yv::test::drawing(""));
  for (int i = 0; i < 3; ++i) {
    Rdwg_Xref_List.entries = {e};
    EXPECT_EQ(rdwg_examine_xref(0), 0);
    EXPECT_EQ(rdwg_examine_xref(0), xl::kHandledBefore);
  }
  ASSERT_EQ(Rdwg_Xref_List.pairs.size(), 1u);
  EXPECT_EQ(Rdwg_Xref_List.pairs[0].reference, "B");
  EXPECT_EQ(Rdwg_Xref_List.pairs[0].referring, "MAIN");
  EXPECT_EQ(Rdwg_Xref_List.pairs[0].entry, 0);
}

// What an INSERT of a reference block gives, by the state of its entry.
TEST_F(XrefList, AnInsertOfAReferenceFollowsItsEntry) {
  struct Case {
    int found, state;
    int result, blockState;
  };
  const Case cases[] = {{1, xl::kWaiting, bt::kWaitingXref, bt::kXrefWaiting},
                        {1, xl::kTranslated, bt::kTranslate, bt::kXrefTranslated},
                        {0, xl::kNotFound, bt::kSkip, bt::kXrefNotFound},
                        {0, xl::kListed, bt::kSkip, bt::kXref}};
  for (const Case& c : cases) {
    Rdwg_Block_Table = {};
    Rdwg_Block_Entry block;
    block.state = bt::kXref;
    block.xrefIndex = 0;
    Rdwg_Block_Table.entries = {block};
    Dxf_Xref e;
    e.path = "B.dwg";
    e.referring = "MAIN";
    e.found = c.found;
    e.state = c.state;
    Rdwg_Xref_List.entries = {e};
    EXPECT_EQ(rdwg_xref_insert_state(0), c.result) << c.state;
    EXPECT_EQ(Rdwg_Block_Table.entries[0].state, c.blockState) << c.state;
  }
  EXPECT_EQ(rdwg_xref_insert_state(5), bt::kSkip);
}

TEST_F(XrefList, AReferenceBackToAFileBeingReadIsCyclic) {
  Dwg_Import_Paths.current = "/jobs/MAIN.dxf";
  Dxf_Xref b, c;
  b.path = "B.dwg";
  b.referring = "MAIN";
  c.path = "C.dwg";
  c.referring = "b";  // B refers to C: B is a file being read
  Rdwg_Xref_List.entries = {b, c};
  EXPECT_TRUE(rdwg_xref_is_cyclic(0));
  EXPECT_FALSE(rdwg_xref_is_cyclic(1));
  // A pair of another entry whose referring file is C names the file read.
  Rdwg_Xref_List.pairs = {{"main", "C", 0}};
  EXPECT_TRUE(rdwg_xref_is_cyclic(1));
  Rdwg_Xref_List.currentName = "OTHER";
  EXPECT_FALSE(rdwg_xref_is_cyclic(1));
}

TEST_F(XrefList, TheReferencesWaitingAreTakenInTheirOrder) {
  Dxf_Xref a, b, c;
  a.state = xl::kTranslated;
  b.state = xl::kWaiting;
  b.translation = "/jobs/B.dxf";
  b.base[0] = 4;
  c.state = xl::kWaiting;
  c.translation = "/jobs/C.dwg";
  Rdwg_Xref_List.entries = {a, b, c};
  int id = 0, index = 0, count = 0;
  rdwg_next_pending_xref(id, index, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(index, 1);
  EXPECT_NE(id, 0);
  EXPECT_EQ(yv::import_slots::slotText(1), "/jobs/B.dxf");
  EXPECT_EQ(yv::import_slots::slotText(2), "B");
  EXPECT_EQ(Rdwg_Xref_List.currentName, "B");
  EXPECT_DOUBLE_EQ(Rdwg_Xref_List.passBase[0], 4.0);
  rdwg_xref_done(index);
  rdwg_next_pending_xref(id, index, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(index, 2);
  rdwg_xref_done(index);
  rdwg_next_pending_xref(id, index, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(index, -1);
}

// Once a reference's pass is done, the file being read is the main one
// again: the main file's inserts of that reference are not taken for a
// reference to itself.
TEST_F(XrefList, AfterItsPassAReferenceIsNoLongerTheFileBeingRead) {
  write("part.dxf", yv::test::drawing(""));
  int count = 0, status = 0;
  scan(xrefBlock("R1", "part.dxf"), count, status);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  int id = 0, index = -1, waiting = 0;
  rdwg_next_pending_xref(id, index, waiting);
  ASSERT_EQ(index, 0);
  EXPECT_EQ(xl::fileBeingRead(), "PART");
  rdwg_xref_done(index);
  EXPECT_EQ(xl::fileBeingRead(), "MAIN");
  EXPECT_DOUBLE_EQ(Rdwg_Xref_List.passBase[0], 0.0);
  EXPECT_FALSE(rdwg_xref_is_cyclic(0));
  int block = -1, notFound = 1;
  yv::import_slots::setSlotText(1, "R1");
  rdwg_find_block_record_name(block, notFound);
  ASSERT_EQ(notFound, 0);
  EXPECT_EQ(rdwg_xref_insert_state(block), bt::kTranslate);
  EXPECT_EQ(Rdwg_Block_Table.entries[block].state, bt::kXrefTranslated);
}

// A drawing that refers to itself is not examined again, and its inserts
// are passed over, whatever folder or case the path gives.
TEST_F(XrefList, ADrawingReferringToItselfIsPassedOver) {
  int count = 0, status = 0;
  scan(xrefBlock("R1", "C:\\OLD\\main.DXF"), count, status);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  EXPECT_EQ(Rdwg_Xref_List.entries[0].state, xl::kListed);
  EXPECT_EQ(Rdwg_Xref_List.entries[0].found, 0);
  EXPECT_TRUE(boxes().empty()) << "nothing to locate";
  EXPECT_EQ(Dxf_Import_State.xrefPending, 0);
  EXPECT_TRUE(rdwg_xref_is_cyclic(0));
  EXPECT_EQ(rdwg_xref_insert_state(0), bt::kSkip);
  int id = 0, index = 0, waiting = -1;
  rdwg_next_pending_xref(id, index, waiting);
  EXPECT_EQ(waiting, 0);
}

TEST_F(XrefList, HostilePathsAreListedWithoutHarm) {
  const std::string paths[] = {std::string(500, 'a'), "\\", "..\\..\\", "a/b/", ".", "*?<>|"};
  for (const std::string& path : paths) {
    Rdwg_Xref_List = {};
    boxes().clear();
    int count = 0, status = -1;
    scan(xrefBlock("R1", path), count, status);
    EXPECT_EQ(status, 0) << path;
    ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u) << path;
    EXPECT_EQ(Rdwg_Xref_List.entries[0].found, 0) << path;
    EXPECT_LE(boxes().size(), 1u) << path;
  }
}

}  // namespace
