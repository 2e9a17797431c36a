// A DXF file with blocks opened on a desktop: File > Open > DXF, the file's
// name typed into the file prompt, Enter in the import options dialog. Each
// block is written as a part file into the work folder's DF3 folder and
// each insert shows it where the file places it, the block named in
// dxfblock.ini as one character of its symbol file; the drawing area shows
// them (against its reference picture).
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Blocks_Road : public Desktop_Test {
 protected:
  // The shipped dxf.ini with the external references left out (their road
  // is a test of its own), and the block MAPPED drawn as character "A" of
  // ARROWS.SYM.
  void beforeStart(const std::string& work) override {
    writeFile(work, "dxf.ini", shippedDxfIni({{"TransXrefs=1", "TransXrefs=0"}}));
    writeFile(work, "dxfblock.ini", "MAPPED ARROWS.SYM A 1\n");
  }
};

TEST_F(Dxf_Blocks_Road, BlocksBecomePartFilesShownWhereTheirInsertsStand) {
  Desktop_Session& s = session();
  const std::string work = programWorkFolder(s);
  // The drawing's external reference lies beside it, as it was written.
  copyImportDrawing("blocks_xref_ac1015.dxf", "blocks_xref_ac1015.dxf");
  const std::string drawingPath = copyImportDrawing("blocks_ac1015.dxf", "BLOCKS.DXF");
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(openDxf(drawingPath));
  // The block's attributes bring the notes about the attribute control file
  // and its prompt: the file goes beside the drawing.
  const std::string control =
      (std::filesystem::path(drawingPath).parent_path() / "BLOCKS.YVA").string();
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", control}, "the attribute control file"));
  for (int i = 0; i < 200 && !std::filesystem::exists(control); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(std::filesystem::exists(work + "/DF3/CHAIR.DF3"));
  EXPECT_TRUE(std::filesystem::exists(work + "/DF3/TABLE.DF3"));
  EXPECT_FALSE(std::filesystem::exists(work + "/DF3/MAPPED.DF3"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_blocks_road.png"), "");
}

}  // namespace
}  // namespace desktop
