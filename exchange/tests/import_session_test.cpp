#include "exchange/import_session.h"

#include <gtest/gtest.h>

#include <optional>

#include "exchange/dwg_dialog_settings.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_maps.h"
#include "exchange/import_open.h"
#include "exchange/import_session_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_styles.h"
#include "exchange/tests/import_fixture.h"
#include "exchange/tests/temp_data_home.h"

namespace {

// Mode 1: the session starts without the options dialog.
constexpr int kNoDialog = 1;

class ImportSession : public yv::test::ImportTest {
 protected:
  // A work folder of the test's own, with the installed settings files.
  void SetUp() override {
    ImportTest::SetUp();
    home_.emplace("import_session");
  }
  void TearDown() override {
    rdwg_settings_set(Dwg_Import_Dialog_Settings{});
    rdwg_session_end();
    rdwg_import_end();
    dwg_kit_stop();
    home_.reset();
    ImportTest::TearDown();
  }
  std::optional<yv::test::TempDataHome> home_;
  struct Outputs {
    double tolerance;
    int doublePoints = -1, attributeRecords = -1, bits = -1, status = kNoDialog;
  };
  static Outputs start(double tolerance, int nested = 0) {
    Outputs o{tolerance};
    rdwg_session_start(o.tolerance, o.doublePoints, o.attributeRecords, o.bits, nested, o.status,
                       0);
    return o;
  }
};

TEST_F(ImportSession, DefaultsAndOptionBits) {
  const Outputs o = start(1e-5);
  EXPECT_EQ(o.status, 0);
  EXPECT_DOUBLE_EQ(o.tolerance, 1e-5);
  EXPECT_EQ(o.doublePoints, 1);
  EXPECT_EQ(o.attributeRecords, 1);
  // ZoomAll (bit 3), ModelSpaceEntities (bit 7), Store1SubdEachVport off (bit 8).
  EXPECT_EQ(o.bits, (1 << 3) | (1 << 7) | (1 << 8));
  EXPECT_TRUE(dwg_kit_started());
  EXPECT_EQ(Dwg_Session_State.dialogShown, 0);
}

// The symbol files of the text styles start afresh with each import: the
// list's first name "ASTAND" alone, nothing handed over.
TEST_F(ImportSession, StartResetsTheSymbolFilesOfTheTextStyles) {
  rdwg_register_symbol_file("SIMPLEXQ");
  rdwg_register_symbol_file("ISOCT");
  Rdwg_Text_Styles.handedOver = 2;
  Rdwg_Text_Styles.styles.push_back(Rdwg_Text_Style{});
  const Outputs o = start(1e-5);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(Rdwg_Text_Styles.files[1], "ASTAND");
  EXPECT_EQ(Rdwg_Text_Styles.files[2], "");
  EXPECT_EQ(Rdwg_Text_Styles.handedOver, 0);
  EXPECT_EQ(Rdwg_Text_Styles.current, 0);
  EXPECT_TRUE(Rdwg_Text_Styles.styles.empty());
}

TEST_F(ImportSession, EndReleasesTheMaps) {
  start(1e-6);
  Dxf_Layer_Map.entries.push_back({"WALL*", 4, "MAUER", 5, 2, 70});
  rdwg_session_end();
  EXPECT_TRUE(Dxf_Layer_Map.entries.empty());
  EXPECT_EQ(Dxf_Layer_Map.unmappedIndex, -1);
}

// A nested import (mode 0) shows no dialog and keeps the top-level path;
// a top-level one notes its path as the top-level path.
TEST_F(ImportSession, NestedImportKeepsTheTopLevelPath) {
  Dwg_Import_Paths.topLevel = "/work/TOP.DXF";
  Dwg_Import_Paths.current = "/work/PART.DXF";
  Outputs o{1e-6};
  o.status = 0;
  rdwg_session_start(o.tolerance, o.doublePoints, o.attributeRecords, o.bits, 1, o.status, 0);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(Dwg_Session_State.dialogShown, 0);
  EXPECT_EQ(Dwg_Import_Paths.topLevel, "/work/TOP.DXF");
  start(1e-6, 0);
  EXPECT_EQ(Dwg_Import_Paths.topLevel, "/work/PART.DXF");
  Dwg_Import_Paths = {};
}

// The tolerance is kept between 1e-6 and 0.001: one above is brought down
// to 0.001, not set to 1e-6.
TEST_F(ImportSession, ToleranceIsClamped) {
  const double cases[][2] = {{0.5, 0.001},     {0.0011, 0.001}, {0.001, 0.001},
                             {0.0005, 0.0005}, {1e-9, 1e-6},    {-3, 1e-6}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(start(c[0]).tolerance, c[1]) << c[0];
}

// Once dxf.ini was read (at the run's first import) the options dialog's
// values in memory are the settings.
TEST_F(ImportSession, DialogValuesInMemoryAreTheSettings) {
  start(1e-4);
  Dwg_Import_Dialog_Settings d;
  d.bits = 2 | 4;  // UseOffset, Store1SubdEachVport
  d.spaces = 1;    // paper space only
  d.createSymbolsFromAttribs = 2;
  d.checkDoublePoints = 0;
  d.createNgasFromAttribs = 0;
  rdwg_settings_set(d);
  const Outputs o = start(1e-4);
  EXPECT_EQ(o.doublePoints, 0);
  EXPECT_EQ(o.attributeRecords, 0);
  EXPECT_EQ(o.bits, (1 << 0) | (1 << 3) | (1 << 5) | (1 << 6));
  EXPECT_EQ(Dxf_Import_Settings.useOffset, 1);
  EXPECT_EQ(Dxf_Import_Settings.modelSpaceEntities, 0);
}

TEST_F(ImportSession, ColourMapWithoutSettingsFile) {
  start(1e-6);
  for (int n : {0, 7, 63, 64, 250, 255}) {
    EXPECT_EQ(Dxf_Pen_Map.entries[static_cast<std::size_t>(n)].pen, n % 64) << n;
    EXPECT_EQ(Dxf_Pen_Map.entries[static_cast<std::size_t>(n)].width, 25) << n;
  }
  Dxf_Import_Settings.mapPensIn = 1;
  Dwg_Import_Dialog_Settings d;
  rdwg_settings_set(d);
  start(1e-6);
  for (const Dxf_Pen_Map_Entry& e : Dxf_Pen_Map.entries) {
    EXPECT_EQ(e.pen, 1);
    EXPECT_EQ(e.width, 25);
  }
}

// A [MapColorsIn] value with fewer than 16 numbers: the entries without a
// number take their index modulo 64.
TEST_F(ImportSession, ShortColourValueFillsTheRest) {
  Dxf_Pen_Map_Record map;
  for (Dxf_Pen_Map_Entry& e : map.entries) e.pen = -5;
  EXPECT_EQ(yv::dxf_maps::applyColoursValue(64, "3, 4,5", map), 3);
  EXPECT_EQ(map.entries[64].pen, 3);
  EXPECT_EQ(map.entries[66].pen, 5);
  EXPECT_EQ(map.entries[67].pen, 67 % 64);
  EXPECT_EQ(map.entries[79].pen, 79 % 64);
  EXPECT_EQ(map.entries[80].pen, -5);  // the next key's entries are its own
  EXPECT_EQ(yv::dxf_maps::applyColoursValue(240, "x,1", map), 0);
  EXPECT_EQ(map.entries[240].pen, 240 % 64);
  std::string sixteen;
  for (int i = 0; i < 20; ++i) sixteen += std::to_string(i + 1) + ",";
  EXPECT_EQ(yv::dxf_maps::applyColoursValue(0, sixteen, map), 16);
  EXPECT_EQ(map.entries[15].pen, 16);
  EXPECT_EQ(map.entries[16].pen, -5);
}

TEST_F(ImportSession, PenValues) {
  struct Case {
    const char* value;
    int pen, width;
  };
  const Case cases[] = {{"3,9", 3, 400}, {"4,12", 4, 1}, {"5,13", 5, 25},
                        {"6", 6, 25},    {"1,0", 1, 25}, {"7,-1", 7, 25}};
  for (const Case& c : cases) {
    Dxf_Pen_Map_Record map;
    yv::dxf_maps::applyPensValue(9, c.value, map);
    EXPECT_EQ(map.entries[9].pen, c.pen) << c.value;
    EXPECT_EQ(map.entries[9].width, c.width) << c.value;
  }
}

}  // namespace
