// The texts of a whole export run: DXF export of a drawing whose font has
// no style writes the character blocks and their INSERTs, and the file
// passes the referee.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/macro_state.h"
#include "exchange/export_driver.h"
#include "exchange/tests/export_texts_fixture.h"
#include "files/drawing_names.h"

namespace yv::test {
namespace {

using RunTest = ExportTextsTest;

TEST_F(RunTest, ADxfExportWritesTheTextsOfTheDrawing) {
  // The run makes its own kit drawing.
  wdwg_free_drawing();
  Dxf_Output_State.running = 0;
  text({"AB", 10, 20});
  text({"BA", 10, 25});
  Current_Drawing_Names.fileName.set(folder_.path("HOUSE.DTA"));
  Current_Drawing_Names.nameInStore.set("GROUND");
  yv::macroWord(yv::kMacroPlaying) = 1;
  int format = 0, mode = -1;
  Write_Dxf_Dwg(format, mode);
  yv::macroWord(yv::kMacroPlaying) = 0;
  const std::string file = folder_.path("HOUSE___GROUND.DXF");
  ASSERT_TRUE(std::filesystem::exists(file));
  const Referee_Verdict v = ezdxfReferee(file);
  EXPECT_EQ(v.errors, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << testing::PrintToString(v.findings);
  EXPECT_EQ(linesStarting(v, "BLOCK\t$YVS$ROMAN$65\t").size(), 1U);
  EXPECT_EQ(linesStarting(v, "BLOCK\t$YVS$ROMAN$66\t").size(), 1U);
  EXPECT_EQ(linesStarting(v, "ENT\t*MODEL\tINSERT\t").size(), 4U);
  EXPECT_EQ(linesStarting(v, "ENT\t$YVS$ROMAN$65\tLINE\t").size(), 2U);
}

}  // namespace
}  // namespace yv::test
