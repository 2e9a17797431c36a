// The export's output name: what it proposes for every kind of request,
// where the chosen name is remembered, and what any export, also one that
// writes nothing, leaves as it found it.
#include "exchange/export_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "display/draw_switches.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import_state.h"
#include "exchange/export_driver_names.h"
#include "exchange/export_setup.h"
#include "exchange/tests/exchange_fixture.h"
#include "files/drawing_names.h"
#include "shell/engine_start.h"

namespace {

namespace en = yv::export_name;

// One request and the choice expected for it. A negative kind means no prompt and a negative unit
// means no question; the size of the number stays the same.
struct Name_Case {
  const char* what;
  int format, mode;
  const char* file;
  const char* store;
  int generateDxf, wdxfdwg;
  const char* name;
  int kind, unit, noDialog, textOnlyBack;
};

TEST(ExportOutputName, FollowsTheRequestTheDrawingNamesAndTheOptions) {
  // The proposed name is the drawing's file name without its extension, three underscores and the
  // store name: /jobs/HOUSE.DTA with GROUND gives /jobs/HOUSE___GROUND.DXF. The extension is cut
  // when a dot stands fourth from the end, so HOUSE.DT is kept whole. Separators and ".." are
  // taken out of the store name, which keeps the result in the drawing's folder; if nothing
  // remains, the default name is used as for a blank store name.
  const Name_Case cases[] = {
      {"no store name, DXF", 0, 0, "/jobs/HOUSE.DTA", "", 0, 0, "DXFFILE", 21, 4, 0, 0},
      {"no store name, DWG", 1, 0, "/jobs/HOUSE.DTA", "  ", 0, 0, "DWGFILE", 21, 4, 0, 0},
      {"DXF mode -1: no prompt, no question", 0, -1, "/jobs/HOUSE.DTA", "GROUND", 0, 0,
       "/jobs/HOUSE___GROUND.DXF", -21, -4, 1, 1},
      {"DXF mode 0 with GenerateDXF: prompt stays", 0, 0, "/jobs/HOUSE.DTA", "GROUND", 2, 0,
       "/jobs/HOUSE___GROUND.DXF", 21, 4, 1, 1},
      {"DXF mode 0: the store name", 0, 0, "/jobs/HOUSE.DTA", "GROUND", 0, 0, "GROUND", 21, 4, 0,
       0},
      {"DWG: written as DXF beside the store", 1, 0, "/jobs/HOUSE.DTA", "GROUND", 0, 0,
       "/jobs/HOUSE___GROUND.DXF", 21, -4, 0, 0},
      {"DWG, WDXFDWG 2: in the store's folder", 1, -1, "/jobs/HOUSE.DTA", "GROUND", 0, 2,
       "/jobs/HOUSE/GROUND.DXF", 21, -4, 0, 0},
      {"no dot four from the end: whole name", 0, -1, "/jobs/HOUSE.DT", "GROUND", 0, 0,
       "/jobs/HOUSE.DT___GROUND.DXF", -21, -4, 1, 1},
      {"store name without separators or ..", 0, -1, "/jobs/HOUSE.DTA", "../a/b\\c:d", 0, 0,
       "/jobs/HOUSE___abcd.DXF", -21, -4, 1, 1},
      {"a store name of separators only is none", 0, -1, "/jobs/HOUSE.DTA", "/..\\", 0, 0,
       "DXFFILE", 21, 4, 0, 0},
  };
  for (const Name_Case& c : cases) {
    en::Request r;
    r.format = c.format;
    r.mode = c.mode;
    r.fileName = c.file;
    r.storeName = c.store;
    r.generateDxf = c.generateDxf;
    r.wdxfdwg = c.wdxfdwg;
    const en::Choice got = en::chooseOutputName(r);
    EXPECT_EQ(got.name, c.name) << c.what;
    EXPECT_EQ(got.kind, c.kind) << c.what;
    EXPECT_EQ(got.unit, c.unit) << c.what;
    EXPECT_EQ(got.noDialog, c.noDialog) << c.what;
    EXPECT_EQ(got.textOnlyBack, c.textOnlyBack) << c.what;
  }
}

TEST(ExportOutputName, ModeOneTakesTheRememberedNameAndNeverPrompts) {
  const struct {
    int format, generateDxf;
    const char* name;
    int noDialog;
  } cases[] = {{0, 0, "/out/PLAN.DXF", 0},
               {0, 1, "/out/PLAN.DXF", 1},
               {1, 0, "/out/SITE.DXF", 0}};  // the DWG name, written as DXF
  // The remembered names are given untidy on purpose: the trailing blanks of the DXF name are
  // dropped, and the lower case .dwg is replaced by .DXF. The store name is set too but must not
  // enter the result. The options dialog is skipped just where GenerateDXF is set.
  for (const auto& c : cases) {
    en::Request r;
    r.format = c.format;
    r.mode = 1;
    r.storeName = "GROUND";
    r.dxfDefault = "/out/PLAN.DXF   ";
    r.dwgDefault = "/out/SITE.dwg";
    r.generateDxf = c.generateDxf;
    const en::Choice got = en::chooseOutputName(r);
    EXPECT_EQ(got.name, c.name);
    EXPECT_LT(got.kind, 0) << "no prompt";
    EXPECT_LT(got.unit, 0) << "no question";
    EXPECT_EQ(got.noDialog, c.noDialog);
  }
}

// Each other character is replaced by one underscore, the dot included, so the length stays the
// same: x/y:z.q becomes x_y_z_q. The text is changed in place, and an empty one stays empty.
TEST(SafeFileName, KeepsLettersDigitsDollarDashAndUnderscore) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"My Plan", "My_Plan"}, {"a$b-c_d9", "a$b-c_d9"}, {"x/y:z.q", "x_y_z_q"}, {"", ""}};
  for (const auto& c : cases) {
    std::string t = c.in;
    Safe_File_Name(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

// Gives each test a folder of its own and a drawing HOUSE.DTA with the store GROUND. The names and
// the macro word are set after the resets, so they are the state a run starts from; TearDown
// resets the engine again so that nothing reaches the next test.
class ExportEntry : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    yv::resetEngineState();
    yv::test::clearDrawingState();
    dir_ = ::testing::TempDir() + "yv_export_entry_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    Current_Drawing_Names.fileName.set(dir_ + "/HOUSE.DTA");
    Current_Drawing_Names.nameInStore.set("GROUND");
    // No question may be asked: the run is played as a macro would.
    yv::macroWord(yv::kMacroPlaying) = 1;
  }
  void TearDown() override {
    yv::resetEngineState();
    // With an error code remove_all reports a failure there instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    ExchangeTest::TearDown();
  }
  std::string dir_;
};

// The cases cover both formats, modes -1 and 1, and text-only both on and off, because a value
// that is merely cleared or merely set afterwards would pass with one of the two.
TEST_F(ExportEntry, AnyExportLeavesTextOnlyTheSwitchesAndTheDrawingNameAsTheyWere) {
  const struct {
    int format, mode, textOnly;
  } cases[] = {{0, -1, 1}, {0, -1, 0}, {1, 1, 1}, {0, 1, 0}};
  for (const auto& c : cases) {
    // Set anew in each round, so that a switch changed by one case cannot hide or cause a failure
    // in the next.
    Misc_Options.DXFTextOnly = c.textOnly;
    Draw_Switches.drawWithoutWindowTest = 0;
    Draw_Switches.entityVisible = 0;
    int format = c.format, mode = c.mode;
    Write_Dxf_Dwg(format, mode);
    EXPECT_EQ(Misc_Options.DXFTextOnly, c.textOnly);
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, 0);
    EXPECT_EQ(Draw_Switches.entityVisible, 0);
    EXPECT_EQ(yv::usedText(Current_Drawing_Names.fileName.view()), dir_ + "/HOUSE.DTA");
    EXPECT_EQ(yv::usedText(Current_Drawing_Names.nameInStore.view()), "GROUND");
    // Both flags must be back at 0 when the call returns, or later code would take the export for
    // still running.
    EXPECT_EQ(Dxf_Output_State.running, 0);
    EXPECT_EQ(Dxf_Import_State.translating, 0);
  }
}

TEST_F(ExportEntry, ADwgRequestKeepsItsNameAsTheDwgNameAndSaysItIsWrittenAsDxf) {
  // Mode 1 takes the remembered name without a prompt. SITE.DWG comes back as SITE.DXF in the DWG
  // entry, while the DXF entry keeps its default, so the two formats do not overwrite each other's
  // name.
  Export_Default_Names.dwg.set(dir_ + "/SITE.DWG");
  int format = 1, mode = 1;
  Write_Dxf_Dwg(format, mode);
  EXPECT_EQ(yv::usedText(Export_Default_Names.dwg.view()), dir_ + "/SITE.DXF");
  EXPECT_EQ(yv::usedText(Export_Default_Names.dxf.view()), "DXFFILE");
  // No question may be asked: the notice is a message line, not a box.
  EXPECT_TRUE(boxes().empty());
}

TEST_F(ExportEntry, ADxfRequestKeepsItsNameAsTheDxfName) {
  // Mode -1 builds the name from the fixture's drawing and store names and remembers it for DXF;
  // the DWG entry stays at its default.
  int format = 0, mode = -1;
  Write_Dxf_Dwg(format, mode);
  EXPECT_EQ(yv::usedText(Export_Default_Names.dxf.view()), dir_ + "/HOUSE___GROUND.DXF");
  EXPECT_EQ(yv::usedText(Export_Default_Names.dwg.view()), "DWGFILE");
}

TEST_F(ExportEntry, ARunThatCannotSaveWritesNoFileAndLeavesNoDrawing) {
  // The fixture creates dir_ alone, so the folders below it do not exist and the save has to fail.
  const std::string out = dir_ + "/missing/folder/PLAN.DXF";
  Export_Default_Names.dxf.set(out);
  Misc_Options.DXFTextOnly = 1;
  Misc_Options.GenerateDXF = 1;  // no options dialog
  int format = 0, mode = 1;
  Write_Dxf_Dwg(format, mode);
  EXPECT_FALSE(std::filesystem::exists(out));
  // The failed run has to clean up like a good one: drawing pointer null, text-only option
  // restored, running flag back at 0.
  EXPECT_EQ(Dwg_Work_Buffers.drawing, nullptr) << "the kit drawing is released";
  EXPECT_EQ(Misc_Options.DXFTextOnly, 1);
  EXPECT_EQ(Dxf_Output_State.running, 0);
}

// The offset point far from the origin gives the header its offset; the
// drawing is not moved for the run, so its entities are written where they
// are and stay there.
TEST_F(ExportEntry, AFarOffsetPointMovesNeitherTheDrawingNorItsEntities) {
  const int a = yv::test::makePoint(10, 10), b = yv::test::makePoint(30, 20);
  yv::test::makeLine(a, b);
  // The offset of 500, 400 is far larger than the line's coordinates, so a shift of the drawing
  // would show clearly in both checks below.
  Current.pointX = 500, Current.pointY = 400, Current.pointZ = 0;
  const std::string out = dir_ + "/FAR.DXF";
  Export_Default_Names.dxf.set(out);
  Misc_Options.GenerateDXF = 1;  // no options dialog
  int format = 0, mode = 1;
  Write_Dxf_Dwg(format, mode);
  double x = 0, y = 0, z = 0;
  // Reads the point from the store after the run: it must still be 10, 10, so the run left the
  // drawing where it was.
  Get_Point_Xyz(a, x, y, z);
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(y, 10.0);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  const std::string dxf = text.str();
  const auto entities = dxf.find("ENTITIES");
  ASSERT_NE(entities, std::string::npos);
  // The search starts at ENTITIES because the header may hold groups 10 and 20 of its own. It
  // looks for the line's start point as written, 10.0 and 10.0, and prints the start of the
  // section on failure.
  EXPECT_NE(dxf.find(" 10\n10.0\n 20\n10.0\n", entities), std::string::npos)
      << dxf.substr(entities, 400);
}

TEST_F(ExportEntry, ANewDrawingRemembersTheNewDrawingNames) {
  // Both entries are filled first, so the reset has something to replace and the defaults cannot
  // be left over from the fixture.
  Export_Default_Names.dxf.set("/x/A.DXF");
  Export_Default_Names.dwg.set("/x/B.DXF");
  yv::resetExportDefaultNames();
  EXPECT_EQ(yv::usedText(Export_Default_Names.dxf.view()), "DXFFILE");
  EXPECT_EQ(yv::usedText(Export_Default_Names.dwg.view()), "DWGFILE");
}

}  // namespace
