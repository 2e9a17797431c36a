// The external-reference list by path: ".dwg" added to a name without an
// extension, one entry per file name and extension in any case, whatever
// folder the path names, in the order met.
#include <gtest/gtest.h>

#include <string>

#include "exchange/xref_list.h"

namespace {

class XrefEntries : public ::testing::Test {
 protected:
  void SetUp() override { Rdwg_Xref_List = {}; }
};

TEST_F(XrefEntries, ANameWithoutExtensionIsADrawingFile) {
  struct Case {
    const char* path;
    const char* full;
  };
  const Case cases[] = {{"a", "a.dwg"},
                        {"PARTS\\A", "PARTS\\A.dwg"},
                        {"parts/a.dxf", "parts/a.dxf"},
                        {"C:\\JOBS.OLD\\PLAN", "C:\\JOBS.OLD\\PLAN.dwg"},
                        {"jobs.old/plan", "jobs.old/plan.dwg"},
                        {"A.DWG", "A.DWG"},
                        {"", ".dwg"}};
  for (const Case& c : cases) EXPECT_EQ(yv::xref_list::withExtension(c.path), c.full) << c.path;
}

TEST_F(XrefEntries, TheSameFileInAnotherFolderOrCaseIsOneEntry) {
  const int first = rdwg_add_xref("PARTS\\A.DWG");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(rdwg_add_xref("a"), first);
  EXPECT_EQ(rdwg_add_xref("/home/u/jobs/A.dwg"), first);
  EXPECT_EQ(rdwg_add_xref("C:A.DWG"), first);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 1u);
  EXPECT_EQ(Rdwg_Xref_List.entries[0].path, "PARTS\\A.DWG");
  EXPECT_EQ(Rdwg_Xref_List.entries[0].state, yv::xref_list::kListed);
}

TEST_F(XrefEntries, AnotherNameOrExtensionIsAnEntryOfItsOwnInTheOrderMet) {
  EXPECT_EQ(rdwg_add_xref("A.DWG"), 0);
  EXPECT_EQ(rdwg_add_xref("A.DXF"), 1);
  EXPECT_EQ(rdwg_add_xref("B"), 2);
  EXPECT_EQ(rdwg_add_xref("AB.DWG"), 3);
  EXPECT_EQ(rdwg_add_xref("b.dwg"), 2);
  ASSERT_EQ(Rdwg_Xref_List.entries.size(), 4u);
  EXPECT_EQ(Rdwg_Xref_List.entries[2].path, "B.dwg");
}

}  // namespace
