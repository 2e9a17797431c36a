// The import's settings: [DefaultsIn] of dxf.ini read once a program run
// (every key, its default, the values that do not read), the outputs of the
// session start, the options dialog's getter and setter, and the write-back
// after a confirmed dialog, over a dxf.ini of the test's own.
#include <cerrno>
#include <cmath>

#include "base/write_faults.h"
#include "exchange/dwg_dialog_settings.h"
#include "exchange/tests/import_settings_fixture.h"
#include "gui/dwg_option_dialogs.h"

namespace {

using yv::test::ImportSettingsTest;
using S = Dxf_Import_Settings_Record;
namespace D = yv::dwg_options;

// Every key of [DefaultsIn] with a value other than its default.
struct Key_Case {
  const char* key;
  const char* value;
  int S::*field;
  int expected;
};
const Key_Case kIntCases[] = {{"AlwaysUseInsertPen", "1", &S::alwaysUseInsertPen, 1},
                              {"UseOffset", "1", &S::useOffset, 1},
                              {"Store1SubdEachVport", "1", &S::store1SubdEachVport, 1},
                              {"DontTransFrozenEnts", "0", &S::dontTransFrozenEnts, 0},
                              {"CheckDoublePoints", "0", &S::checkDoublePoints, 0},
                              {"PaperSpaceEntities", "1", &S::paperSpaceEntities, 1},
                              {"ModelSpaceEntities", "0", &S::modelSpaceEntities, 0},
                              {"MaxMappedLayers", "300", &S::maxMappedLayers, 300},
                              {"CreateNGAsFromAttribs", "0", &S::createNgasFromAttribs, 0},
                              {"CreateSymbolsFromAttribs", "2", &S::createSymbolsFromAttribs, 2},
                              {"LtypeMapOverrideLayerMap", "0", &S::ltypeMapOverrideLayerMap, 0},
                              {"MapPensIn", "1", &S::mapPensIn, 1},
                              {"ExplodeHatching", "0", &S::explodeHatching, 0},
                              {"UseDimBlocks", "1", &S::useDimBlocks, 1},
                              {"KeepAttachedLinetypes", "1", &S::keepAttachedLinetypes, 1},
                              {"IgnoreBlankText", "0", &S::ignoreBlankText, 0},
                              {"SaveDefaults", "0", &S::saveDefaults, 0},
                              {"DefaultDimPlaces", "3", &S::defaultDimPlaces, 3},
                              {"TransXrefs", "0", &S::transXrefs, 0},
                              {"UseSpecPolyWidths", "1", &S::useSpecPolyWidths, 1},
                              {"MapHatSym", "1", &S::mapHatSym, 1},
                              {"MatchFontsFirst", "1", &S::matchFontsFirst, 1},
                              {"MaxSplineSegs", "12", &S::maxSplineSegs, 12},
                              {"ZoomAll", "0", &S::zoomAll, 0},
                              {"AcisTreatment", "0", &S::acisTreatment, 0}};

std::string section(const std::vector<std::string>& lines) {
  std::string text = "[DefaultsIn]\n";
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The key names of [DefaultsIn] in file order.
std::vector<std::string> keysOf(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') {
      inside = line == "[DefaultsIn]";
      continue;
    }
    const auto equals = line.find('=');
    if (inside && equals != std::string::npos && line[0] != ';')
      keys.push_back(line.substr(0, equals));
  }
  return keys;
}

// Without dxf.ini every key has its default and each missing file is named.
TEST_F(ImportSettingsTest, DefaultsWithoutDxfIni) {
  for (const char* name : {"dxf.ini", "dxflayer.ini", "dxfblock.ini", "dxfltyp7.ini"})
    removeIni(name);
  Dxf_Import_Settings.maxSplineSegs = 7;  // what no read of dxf.ini would leave
  EXPECT_EQ(start().status, 0);
  const S d;
  for (const Key_Case& c : kIntCases) EXPECT_EQ(Dxf_Import_Settings.*c.field, d.*c.field) << c.key;
  EXPECT_EQ(Dxf_Import_Settings.chainLines, 1);
  EXPECT_EQ(Dxf_Import_Settings.chainCount, 10);
  EXPECT_DOUBLE_EQ(Dxf_Import_Settings.chainTolerance, 0.000001);
  EXPECT_DOUBLE_EQ(Dxf_Import_Settings.bulgeMinVal, 0.01);
  EXPECT_EQ(Dxf_Import_Settings.acisMaxFileSizeFaces, -1);
  for (const char* name : {"dxf.ini", "dxflayer.ini", "dxfblock.ini", "dxfltyp7.ini"})
    EXPECT_EQ(linesWith(std::string("Settings file not found: ") + name), 1) << name;
  EXPECT_EQ(Dxf_Ini_Found.dxfIni + Dxf_Ini_Found.layerIni + Dxf_Ini_Found.blockIni +
                Dxf_Ini_Found.ltypeIni,
            0);
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "ZoomAll"), std::nullopt);
}

// The installed files are found in the work folder's INIFILES; their
// [DefaultsIn] holds the defaults and the converter's two keys.
TEST_F(ImportSettingsTest, TheShippedFilesHoldTheDefaults) {
  EXPECT_EQ(start().status, 0);
  EXPECT_TRUE(lines().empty()) << lines().front();
  EXPECT_EQ(Dxf_Ini_Found.dxfIni + Dxf_Ini_Found.layerIni + Dxf_Ini_Found.blockIni +
                Dxf_Ini_Found.ltypeIni,
            4);
  const S d;
  for (const Key_Case& c : kIntCases) EXPECT_EQ(Dxf_Import_Settings.*c.field, d.*c.field) << c.key;
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "DwgConverter"), std::string());
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "DwgConverterSeconds"), std::string("300"));
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "NoSuchKey"), std::nullopt);
}

// dxf_ini_value before any import looks for dxf.ini itself, quietly.
TEST_F(ImportSettingsTest, ValueBeforeTheFirstImport) {
  writeIni("dxf.ini", section({"DwgConverter=/opt/convert --fast", "DwgConverterSeconds=20"}));
  EXPECT_EQ(dxf_ini_value("defaultsin", "dwgconverter"), std::string("/opt/convert --fast"));
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "DwgConverterSeconds"), std::string("20"));
  removeIni("dxf.ini");
  yv::resetEngineState();
  connectHooks(false);
  EXPECT_EQ(dxf_ini_value("DefaultsIn", "DwgConverter"), std::nullopt);
  EXPECT_TRUE(lines().empty());
}

TEST_F(ImportSettingsTest, EveryKeyIsRead) {
  std::vector<std::string> keys;
  for (const Key_Case& c : kIntCases) keys.push_back(std::string(c.key) + "=" + c.value);
  keys.push_back("ChainLines=0,4,0.25");
  keys.push_back("BulgeMinVal=0.5");
  keys.push_back("ACISMaxFileSizeFaces=100000");
  writeIni("dxf.ini", section(keys));
  start();
  for (const Key_Case& c : kIntCases) EXPECT_EQ(Dxf_Import_Settings.*c.field, c.expected) << c.key;
  EXPECT_EQ(Dxf_Import_Settings.chainLines, 0);
  EXPECT_EQ(Dxf_Import_Settings.chainCount, 4);
  EXPECT_DOUBLE_EQ(Dxf_Import_Settings.chainTolerance, 0.25);
  EXPECT_DOUBLE_EQ(Dxf_Import_Settings.bulgeMinVal, 0.5);
  EXPECT_EQ(Dxf_Import_Settings.acisMaxFileSizeFaces, 100000);
  EXPECT_TRUE(lines().empty()) << lines().front();
}

// Read at the first import of a run; later imports keep the values in
// memory; a new run reads the file again.
TEST_F(ImportSettingsTest, ReadOncePerRun) {
  writeIni("dxf.ini", section({"MaxSplineSegs=10"}));
  start();
  EXPECT_EQ(Dxf_Import_Settings.maxSplineSegs, 10);
  rdwg_session_end();
  writeIni("dxf.ini", section({"MaxSplineSegs=20"}));
  Dxf_Import_Settings.useDimBlocks = 1;  // as the options dialog may leave it
  start();
  EXPECT_EQ(Dxf_Import_Settings.maxSplineSegs, 10);
  EXPECT_EQ(Dxf_Import_Settings.useDimBlocks, 1);
  rdwg_session_end();
  restart();
  start();
  EXPECT_EQ(Dxf_Import_Settings.maxSplineSegs, 20);
  EXPECT_EQ(Dxf_Import_Settings.useDimBlocks, 0);
}

// ChainLines "%d,%d,%lf" and BulgeMinVal "%lf": a value that does not read
// is named with its file and line, and the default applies.
TEST_F(ImportSettingsTest, ChainLinesAndBulgeMinVal) {
  struct Case {
    const char *chain, *bulge;
    int on, count;
    double tolerance, bulgeValue;
    bool chainBad, bulgeBad;
  };
  const Case cases[] = {
      {"0,5,0.001", "0.2", 0, 5, 0.001, 0.2, false, false},
      {" 1 , 20 , 1e-4 ", "-0.5", 1, 20, 1e-4, -0.5, false, false},
      {"1,10", "x", 1, 10, 0.000001, 0.01, true, true},
      {"1,10,0.5,7", "0.3 mm", 1, 10, 0.000001, 0.01, true, true},
      {"a,b,c", "", 1, 10, 0.000001, 0.01, true, true},
      {"2,x,0.5", "1e999", 1, 10, 0.000001, 0.01, true, true},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    const std::string path =
        writeIni("dxf.ini", section({"ZoomAll=1", std::string("ChainLines=") + c.chain,
                                     std::string("BulgeMinVal=") + c.bulge}));
    restart();
    start();
    const S& s = Dxf_Import_Settings;
    EXPECT_EQ(s.chainLines, c.on) << c.chain;
    EXPECT_EQ(s.chainCount, c.count) << c.chain;
    EXPECT_DOUBLE_EQ(s.chainTolerance, c.tolerance) << c.chain;
    EXPECT_DOUBLE_EQ(s.bulgeMinVal, c.bulgeValue) << c.bulge;
    EXPECT_EQ(linesWith(badValueLine(path, 3, std::string("[DefaultsIn] ChainLines=") + c.chain)),
              c.chainBad ? 1 : 0)
        << c.chain;
    EXPECT_EQ(linesWith(badValueLine(path, 4, std::string("[DefaultsIn] BulgeMinVal=") + c.bulge)),
              c.bulgeBad ? 1 : 0)
        << c.bulge;
    EXPECT_EQ(linesWith("Bad value"), (c.chainBad ? 1 : 0) + (c.bulgeBad ? 1 : 0)) << c.chain;
    rdwg_session_end();
  }
}

// An integer key that does not read: named once, its default applies; the
// bit keys count any value but 0 as 1; the layer map holds at most 1024.
TEST_F(ImportSettingsTest, IntegerValuesAndTheLayerMapCap) {
  struct Case {
    const char* line;
    int S::*field;
    int expected;
    bool bad;
  };
  const Case cases[] = {
      {"MaxMappedLayers=5000", &S::maxMappedLayers, 1024, false},
      {"MaxMappedLayers=1024", &S::maxMappedLayers, 1024, false},
      {"MaxMappedLayers=1023", &S::maxMappedLayers, 1023, false},
      {"MaxMappedLayers=0", &S::maxMappedLayers, 0, false},
      {"MaxMappedLayers=-4", &S::maxMappedLayers, 256, true},
      {"MaxMappedLayers=many", &S::maxMappedLayers, 256, true},
      {"UseOffset=2", &S::useOffset, 1, false},
      {"Store1SubdEachVport=-1", &S::store1SubdEachVport, 1, false},
      {"MaxSplineSegs=12x", &S::maxSplineSegs, 64, true},
      {"ZoomAll=", &S::zoomAll, 1, true},
      {"DefaultDimPlaces=99999999999", &S::defaultDimPlaces, 0, true},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    const std::string path = writeIni("dxf.ini", "; settings\n" + section({c.line}));
    restart();
    start();
    EXPECT_EQ(Dxf_Import_Settings.*c.field, c.expected) << c.line;
    EXPECT_EQ(linesWith(badValueLine(path, 3, std::string("[DefaultsIn] ") + c.line)),
              c.bad ? 1 : 0)
        << c.line;
    rdwg_session_end();
  }
}

// The session's outputs: the clamped tolerance, CheckDoublePoints,
// CreateNGAsFromAttribs and the option bits.
TEST_F(ImportSettingsTest, SessionStartOutputs) {
  struct Case {
    std::vector<std::string> keys;
    double tolerance;
    double toleranceOut;
    int doublePoints, attributeRecords, bits;
  };
  constexpr int kZoom = 1 << 3, kModel = 1 << 7, kNoVportSubd = 1 << 8;
  const Case cases[] = {
      {{}, 1e-5, 1e-5, 1, 1, kZoom | kModel | kNoVportSubd},
      {{"CreateSymbolsFromAttribs=2", "ZoomAll=0"}, 0.5, 0.001, 1, 1, 1 | kModel | kNoVportSubd},
      {{"UseOffset=1", "PaperSpaceEntities=1", "ModelSpaceEntities=0", "Store1SubdEachVport=1"},
       1e-9,
       1e-6,
       1,
       1,
       kZoom | (1 << 5) | (1 << 6)},
      {{"CheckDoublePoints=0", "CreateNGAsFromAttribs=0", "AlwaysUseInsertPen=1"},
       0.0001,
       0.0001,
       0,
       0,
       kZoom | kModel | kNoVportSubd},
  };
  for (const Case& c : cases) {
    writeIni("dxf.ini", section(c.keys));
    restart();
    const Outputs o = start(1, c.tolerance);
    EXPECT_EQ(o.status, 0);
    EXPECT_DOUBLE_EQ(o.tolerance, c.toleranceOut) << c.tolerance;
    EXPECT_EQ(o.doublePoints, c.doublePoints) << c.keys.size();
    EXPECT_EQ(o.attributeRecords, c.attributeRecords) << c.keys.size();
    EXPECT_EQ(o.bits, c.bits) << c.keys.size();
    rdwg_session_end();
  }
}

// The dialog's getter and setter: each of its values, in its order, is a
// setting of the import (the three option keys packed, the two spaces
// packed); the setter marks whether the scale is 1 within 1e-10.
TEST_F(ImportSettingsTest, DialogGetterAndSetter) {
  Dwg_Import_Dialog_Settings d;
  d.bits = 1 | 4;
  d.checkDoublePoints = 0;
  d.dontTransFrozenEnts = 0;
  d.scale = 2.5;
  d.tolerance = 0.0002;
  d.chainOn = 0;
  d.chainCount = 7;
  d.chainTolerance = 0.125;
  d.createNgasFromAttribs = 0;
  d.createSymbolsFromAttribs = 2;
  d.useDimBlocks = 1;
  d.keepAttachedLinetypes = 1;
  d.spaces = 1;
  d.saveDefaults = 0;
  d.defaultDimPlaces = -2;
  rdwg_set_dialog_settings(d);
  const S& s = Dxf_Import_Settings;
  const int got[] = {s.alwaysUseInsertPen,
                     s.useOffset,
                     s.store1SubdEachVport,
                     s.checkDoublePoints,
                     s.dontTransFrozenEnts,
                     s.chainLines,
                     s.chainCount,
                     s.createNgasFromAttribs,
                     s.createSymbolsFromAttribs,
                     s.useDimBlocks,
                     s.keepAttachedLinetypes,
                     s.paperSpaceEntities,
                     s.modelSpaceEntities,
                     s.saveDefaults,
                     s.defaultDimPlaces};
  const int wanted[] = {1, 0, 1, 0, 0, 0, 7, 0, 2, 1, 1, 1, 0, 0, -2};
  for (std::size_t i = 0; i < std::size(wanted); ++i) EXPECT_EQ(got[i], wanted[i]) << i;
  EXPECT_DOUBLE_EQ(s.drawingScale, 2.5);
  EXPECT_DOUBLE_EQ(s.tolerance, 0.0002);
  EXPECT_DOUBLE_EQ(s.chainTolerance, 0.125);
  Dwg_Import_Dialog_Settings back;
  rdwg_get_dialog_settings(back);
  EXPECT_EQ(back, d);
  // Bits of no option are not kept.
  d.bits = 2 | 8;
  d.spaces = 3 | 4;
  rdwg_set_dialog_settings(d);
  rdwg_get_dialog_settings(back);
  EXPECT_EQ(back.bits, 2);
  EXPECT_EQ(back.spaces, 3);

  const struct {
    double scale;
    bool one;
  } scales[] = {{1.0, true},          {1.0 + 5e-11, true}, {1.0 - 9e-11, true},
                {1.0 + 2e-10, false}, {0.5, false},        {-1.0, false}};
  for (const auto& c : scales) {
    d.scale = c.scale;
    rdwg_set_dialog_settings(d);
    EXPECT_EQ(yv::dwgImportScaleIsOne(), c.one) << c.scale;
  }
}

// The settings go back into dxf.ini only after a confirmed dialog: after
// SaveDefaults the dialog's keys in their order, ChainLines last; the
// other keys never.
TEST_F(ImportSettingsTest, WriteBackOnlyAfterAConfirmedDialog) {
  const std::string before = section({"TransXrefs=0"});
  struct Case {
    const char* name;
    int mode;
    void (*answer)();
    std::vector<std::string> keys;
  };
  const std::vector<std::string> all = {"TransXrefs",
                                        "SaveDefaults",
                                        "Store1SubdEachVport",
                                        "AlwaysUseInsertPen",
                                        "UseOffset",
                                        "DontTransFrozenEnts",
                                        "CheckDoublePoints",
                                        "PaperSpaceEntities",
                                        "ModelSpaceEntities",
                                        "CreateNGAsFromAttribs",
                                        "CreateSymbolsFromAttribs",
                                        "LtypeMapOverrideLayerMap",
                                        "MapPensIn",
                                        "ExplodeHatching",
                                        "UseDimBlocks",
                                        "KeepAttachedLinetypes",
                                        "IgnoreBlankText",
                                        "DefaultDimPlaces",
                                        "ChainLines"};
  const Case cases[] = {
      {"no dialog", 1, [] {}, {"TransXrefs"}},
      {"cancelled", 0, [] { yv::test::clickInDialog(D::kCancelId); }, {"TransXrefs"}},
      {"confirmed", 0,
       [] {
         yv::test::clickInDialog(D::kOffsetBox);
         yv::test::typeInDialog(D::kDimPlacesEdit, "3");
         yv::test::clickInDialog(D::kOkId);
       },
       all},
      {"confirmed without saving",
       0,
       [] {
         yv::test::clickInDialog(D::kSaveDefaultsBox);
         yv::test::clickInDialog(D::kOkId);
       },
       {"TransXrefs", "SaveDefaults"}},
  };
  for (const Case& c : cases) {
    writeIni("dxf.ini", before);
    restart();
    c.answer();
    start(c.mode);
    rdwg_session_end();
    const std::string text = iniText("dxf.ini");
    EXPECT_EQ(keysOf(text), c.keys) << c.name << "\n" << text;
    if (c.keys == all) {
      EXPECT_NE(text.find("UseOffset=1\n"), std::string::npos) << text;
      EXPECT_NE(text.find("DefaultDimPlaces=3\n"), std::string::npos) << text;
      EXPECT_NE(text.find("ChainLines=1,10,0.000001\n"), std::string::npos) << text;
      EXPECT_NE(text.find("TransXrefs=0\n"), std::string::npos) << text;
    }
    if (c.keys.size() == 2) { EXPECT_NE(text.find("SaveDefaults=0\n"), std::string::npos) << text; }
    // A second session end writes nothing again.
    writeIni("dxf.ini", before);
    rdwg_session_end();
    EXPECT_EQ(iniText("dxf.ini"), before) << c.name;
  }
}

// A dxf.ini that cannot be written: one message line, the file as it was.
TEST_F(ImportSettingsTest, AFailedWriteBackIsToldOnce) {
  const std::string text = section({"UseOffset=0"});
  const std::string path = writeIni("dxf.ini", text);
  yv::test::clickInDialog(D::kOkId);
  start(0);
  yv::armWriteFault(1, ENOSPC);
  rdwg_session_end();
  yv::armWriteFault(0, 0);
  EXPECT_EQ(iniText("dxf.ini"), text);
  EXPECT_EQ(linesWith("Import options not saved, dxf.ini cannot be written: "), 1);
}

}  // namespace

namespace {

// The settings-file search: the work folder, its INIFILES, the program
// folder; a full name that exists as it is. The status preset to -99
// copies the path found into the name.
TEST_F(ImportSettingsTest, SettingsPathSearch) {
  const std::string work = yv::workDir();
  const std::string inWork = yv::hostFileName(work) + "/dxfblock.ini";
  std::ofstream(inWork) << "\n";
  const std::string full = writeFile("own.ini", "\n");
  struct Case {
    std::string name;
    int preset;
    std::string path;
    int status;
    std::string nameAfter;
  };
  const Case cases[] = {
      {"dxfblock.ini", 0, work + "dxfblock.ini", 0, "dxfblock.ini"},
      {"dxfltyp7.ini", -99, yv::iniFilesDir() + "dxfltyp7.ini", 0,
       yv::iniFilesDir() + "dxfltyp7.ini"},
      {full, -99, full, 0, full},
      {"nowhere.ini", -99, "", 1, "nowhere.ini"},
      {full + ".gone", 0, "", 1, full + ".gone"},
  };
  for (const Case& c : cases) {
    std::string name = c.name, path = "x";
    int status = c.preset;
    dxf_settings_path(name, path, status);
    EXPECT_EQ(path, c.path) << c.name;
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(name, c.nameAfter) << c.name;
  }
}

// A colour or pen map value that does not read is named with its line, and
// the entries it would set keep their defaults.
TEST_F(ImportSettingsTest, MapValuesThatDoNotRead) {
  const std::string path = writeIni(
      "dxf.ini", "[DefaultsIn]\nMapPensIn=1\n[MapPensIn]\n7=9,x\n8=5,3\n[MapColorsIn]\n0=1,2,x\n");
  start();
  EXPECT_EQ(Dxf_Pen_Map.entries[7].pen, 1);
  EXPECT_EQ(Dxf_Pen_Map.entries[7].width, 25);
  EXPECT_EQ(Dxf_Pen_Map.entries[8].pen, 5);
  EXPECT_EQ(Dxf_Pen_Map.entries[8].width, 70);
  EXPECT_EQ(linesWith(badValueLine(path, 4, "[MapPensIn] 7=9,x")), 1);
  rdwg_session_end();
  Dxf_Import_Settings.mapPensIn = 0;
  yv::clearTextWindowLines();
  start();
  EXPECT_EQ(Dxf_Pen_Map.entries[0].pen, 0);
  EXPECT_EQ(Dxf_Pen_Map.entries[1].pen, 1);
  EXPECT_EQ(linesWith(badValueLine(path, 7, "[MapColorsIn] 0=1,2,x")), 1);
  EXPECT_EQ(linesWith("Bad value"), 1);
}

}  // namespace
