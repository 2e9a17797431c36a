// What a hidden-line run keeps for the display regeneration: the kept
// facets redrawn without a new extraction, a request that cannot reuse
// them extracting again, the facet-change flag, and an interrupt.
#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "display/tests/memory_display.h"
#include "graphics/device_records.h"
#include "graphics/interrupt_polling.h"
#include "solids/facet_cache.h"
#include "solids/tests/hidden_line_fixture.h"

namespace {
using yv::test::addSquare;

// Facet numbers start at 1 and facetCount is the next free number, so the last facet is facetCount
// - 1 and the three squares are facets 1 to 3.
class HiddenLineKept : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::startMemoryDisplay(200, 100);
    yv::test::startFacetStores();
    addSquare(10, 10, 50, -1000);
    addSquare(30, 30, 10, -1100);  // hidden whole behind the first
    addSquare(100, 10, 50, -1000);
  }
  // The interrupt latch is global: left set, it would stop the runs of the following tests.
  void TearDown() override {
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    Free_Hidden_Line_Blocks();
    Free_Facet_Stores();
    if (Device_State.initialised != 0) closeg();
  }
  // A finished run as Hidden_Line_Removal leaves it.
  static void keep() {
    ASSERT_TRUE(Remove_And_Draw_Facets(Facet_Stores.facetCount - 1, true));
    Hidden_Line_Blocks.removalDone = 1;
    // Ties the kept blocks to the point store they were built from.
    Hidden_Line_Blocks.keptPoints = Facet_Stores.points;
  }
};

// Two visible squares give 4 segments each, hence 8; the hidden one adds none. An unchanged store
// handle shows that the second run worked on the same points.
TEST_F(HiddenLineKept, TheRegenerationRedrawsTheKeptFacetsWithoutExtracting) {
  keep();
  const int drawn = Hidden_Line_Run.drawnSegments;
  EXPECT_EQ(drawn, 8);
  yv::facetCacheStale() = 0;
  EXPECT_EQ(Hidden_Line_Output_Ready(), 1);
  const Store_Handle points = Facet_Stores.points;
  int status = 1;
  Hidden_Line_Removal(11, 0, std::string(256, ' '), status);  // no dialog for 11
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Facet_Stores.points, points) << "no new extraction";
  EXPECT_EQ(Hidden_Line_Run.drawnSegments, drawn);
  EXPECT_EQ(Hidden_Line_Output_Ready(), 1);
  // The hidden face comes back in the background style once item 1 is on.
  Hidden_Line_Options.background = 1;
  // The option takes effect on facets kept from before it was set: the hidden square's 4 sides
  // bring the count to 12.
  Hidden_Line_Removal(11, 0, std::string(256, ' '), status);
  EXPECT_EQ(Hidden_Line_Run.drawnSegments, drawn + 4);
}

// The kept heads number 4, an unused slot 0 and three facets, so any other size shows that the
// blocks were not simply reused.
TEST_F(HiddenLineKept, ANegativeModeExtractsAgainInsteadOfSortingEmptiedExtents) {
  keep();
  int status = 1;
  Hidden_Line_Removal(-1, 0, std::string(256, ' '), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Hidden_Line_Blocks.keptPoints, nullptr) << "the kept blocks were let go";
  EXPECT_NE(Hidden_Line_Blocks.heads.size(), 4u);
}

// Taking the flag also clears it, so the second call must overwrite the 1 with 0.
TEST_F(HiddenLineKept, AChangeOfTheDrawingIsReportedOnce) {
  keep();
  Mark_3D_Facets_Stale();
  int changed = 0;
  Take_Facet_Change_Flag(changed);
  EXPECT_EQ(changed, 1);
  Take_Facet_Change_Flag(changed);
  EXPECT_EQ(changed, 0);
}

// The latch is set before the run starts, so not even the first facet is drawn, and the unfinished
// run must not pass as output ready for reuse.
TEST_F(HiddenLineKept, AnInterruptStopsTheRunBeforeTheNextFacet) {
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  EXPECT_FALSE(Remove_And_Draw_Facets(Facet_Stores.facetCount - 1, true));
  EXPECT_EQ(Hidden_Line_Run.drawnSegments, 0);
  EXPECT_EQ(Hidden_Line_Output_Ready(), 0);
}

}  // namespace

namespace {
// Binary mode keeps the line ends as written, for exact comparison. The int holds EOF apart from a
// 0xFF byte. A file that cannot be opened gives an empty text, which fails the caller's check of
// the first line.
std::string textOf(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return "";
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  std::fclose(f);
  return s;
}

TEST_F(HiddenLineKept, ABlankNameWritesTheLineFileToTheFolderForWritableFiles) {
  const std::string host = yv::hostFileName(yv::writableDir() + "HIDELINE.XYZ");
  // A file from an earlier run would satisfy the checks below even if nothing were written now.
  std::remove(host.c_str());
  int status = 1;
  Hidden_Line_Removal(100, 0, std::string(256, ' '), status);
  EXPECT_EQ(status, 0);
  const std::string text = textOf(host);
  // Searching backwards from position 0 can match only at the very start, so this tests the first
  // line.
  EXPECT_EQ(text.rfind("**** LINXYZ  9999 COORDS\n", 0), 0u) << text;
  EXPECT_NE(text.find("**** END\n"), std::string::npos) << text;
  std::remove(host.c_str());
}

TEST_F(HiddenLineKept, ALineFileThatCannotBeOpenedEndsTheRunWithItsStatus) {
  // Starts at 0, the success value, so the failure has to be reported by the run itself. lineFile
  // must then be 0, so that no later segment is written to a file that is not open.
  int status = 0;
  Hidden_Line_Removal(100, 0, "/no/such/folder/HIDELINE.XYZ", status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(Hidden_Line_Run.lineFile, 0);
}
}  // namespace
