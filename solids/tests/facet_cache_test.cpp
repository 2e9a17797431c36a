// The 3D facet cache: the stale mark, the reset and the point-number offset
// of a facet pass across reference-symbol instances.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "display/work_file_names.h"
#include "graphics/expose.h"
#include "solids/facet_cache.h"
#include "solids/facet_pass.h"
#include "solids/tests/facet_fixture.h"

namespace {

using namespace yv::test;

// These tests follow the mark that says the stored facets are out of date: marking sets it, taking
// it returns and clears it, and a reset acts on it. All of this lives in globals, so a test first
// brings the values it checks to a known state.
class FacetCache : public FacetTest {
 protected:
  // The name goes in padded with blanks to 256 characters because the call rewrites the string in
  // place; the trim then leaves a name the file system accepts.
  static std::string scratchName() {
    std::string name("POLYZZZZ.TMP");
    name.resize(256, ' ');
    Work_File_Name_Alternate(name);
    return std::string(yv::trimmedRight(name));
  }
};

TEST_F(FacetCache, TheStaleMarkIsTakenOnce) {
  // Drops a mark left from before, so the next take must give 0.
  Take_Facets_Stale_Mark();
  EXPECT_EQ(Take_Facets_Stale_Mark(), 0);
  Mark_3D_Facets_Stale();
  EXPECT_EQ(Take_Facets_Stale_Mark(), 1);
  EXPECT_EQ(Take_Facets_Stale_Mark(), 0);
}

TEST_F(FacetCache, TheNoMarkSwitchKeepsTheMarkOff) {
  Take_Facets_Stale_Mark();
  Facet_Collection.noMark = 1;
  Mark_3D_Facets_Stale();
  // Switched back before the take, so the 0 shows that no mark was set, not that one was withheld.
  Facet_Collection.noMark = 0;
  EXPECT_EQ(Take_Facets_Stale_Mark(), 0);
}

TEST_F(FacetCache, MarkingDiscardsTheSavedScreenImageOnlyWhenTheMarkChanges) {
  Take_Facets_Stale_Mark();
  Screen_Save.imageSaved = 1;
  Mark_3D_Facets_Stale();
  EXPECT_EQ(Screen_Save.imageSaved, 0);
  Screen_Save.imageSaved = 1;
  Mark_3D_Facets_Stale();  // already stale
  EXPECT_EQ(Screen_Save.imageSaved, 1);
  Screen_Save = Screen_Save_Record{};
}

TEST_F(FacetCache, TheResetFreesThePointStoreAndDeletesTheScratchFile) {
  face(square());
  const std::string scratch = scratchName();
  ASSERT_FALSE(scratch.empty());
  { std::ofstream(scratch) << "scratch"; }
  ASSERT_TRUE(std::filesystem::exists(scratch));
  // Set by hand so that the 0 below can only come from the reset.
  Facet_Collection.vertexIdsValid = 1;
  Mark_3D_Facets_Stale();
  Reset_3D_Facet_Cache();
  EXPECT_EQ(Facet_Stores.points, nullptr);
  EXPECT_FALSE(std::filesystem::exists(scratch));
  EXPECT_EQ(Facet_Collection.vertexIdsValid, 0);
  EXPECT_EQ(Take_Facets_Stale_Mark(), 0) << "the reset clears the mark";
  Reset_3D_Facet_Cache();  // no file, nothing to free: nothing happens
}

TEST_F(FacetCache, ThePerPointNormalSumsFollowTheSmoothingOption) {
  const struct {
    double smoothing;
    bool exists;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smoothing);
    Shading_Options.item[yv::shading::kSmoothing] = c.smoothing;
    // The reset rebuilds or drops the sums only under a mark. The case without smoothing runs last
    // and leaves them null, which the unmarked reset below must not change.
    Mark_3D_Facets_Stale();
    Reset_3D_Facet_Cache();
    EXPECT_EQ(Point_Normal_Sums.sums != nullptr, c.exists);
  }
  // Without the mark the sums are kept as they are.
  Shading_Options.item[yv::shading::kSmoothing] = 1;
  Reset_3D_Facet_Cache();
  EXPECT_EQ(Point_Normal_Sums.sums, nullptr);
  Shading_Options = Shading_Options_Record{};
}

TEST_F(FacetCache, ThePointOffsetRisesOnlyWhileAPassRuns) {
  Facet_Collection.pointOffset = 0;
  Add_Point_Number_Offset(5);
  EXPECT_EQ(Facet_Collection.pointOffset, 0);
  Facet_Pass_State.running = 1;
  // The 5 added before the pass was ignored, so this 5 and the 7 make 12.
  Add_Point_Number_Offset(5);
  Add_Model_Point_Offset(7);
  Facet_Pass_State.running = 0;
  EXPECT_EQ(Facet_Collection.pointOffset, 12);
}

}  // namespace
