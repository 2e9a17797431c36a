// The file, unit and view built-ins of programs: drawings saved into and
// loaded from stores by name, the store routines' error flag, units and the
// scale, the view window, the DXF/DWG fronts, data-file names and the
// programs' message file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/drawing_settings.h"
#include "console/messages.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/store_file.h"
#include "database/tests/entity_makers.h"
#include "database/tests/store_fixture.h"
#include "display/tests/memory_display.h"
#include "display/unit_choice.h"
#include "exchange/export_driver.h"
#include "exchange/import_names.h"
#include "files/drawing_names.h"
#include "files/tests/cleared_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "gui/dialog_script.h"
#include "kirn/kirn_file_builtins.h"

namespace {

namespace fs = std::filesystem;
using yv::test::makeLine;
using yv::test::makePoint;

// Gives each test an empty drawing, the installed message texts and a data folder of its own, and
// wraps the save and load calls so that the tests can pass plain names.
class KirnFileBuiltins : public yv::test::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    // The user's data folder is the test's own: the work folder is made there.
    ::setenv("XDG_DATA_HOME", path("").c_str(), 1);
    // The catalogue is emptied before the prompt file is set, so no text from an earlier test is
    // left in it.
    yv::resetMessageCatalogue();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDrawingForFiles();
  }
  void TearDown() override {
    // Only a test that started a display has one to close; the state is global and would otherwise
    // reach the next test.
    if (Device_State.initialised != 0) closeg();
    yv::resetMessageCatalogue();
    StoreFolder::TearDown();
  }
  // A drawing of one line from (0, 0) to (10, 5).
  static void drawLine() { makeLine(makePoint(0, 0), makePoint(10, 5)); }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }

  // The status starts at -1, so a call that never sets it cannot pass for success, which is 0.
  // Both names are passed by reference because the call may write back the names it used.
  static int drawingFile(int mode, int direction, std::string& store, std::string& drawing,
                         int storeGiven, int nameGiven) {
    int status = -1;
    Kirn_Drawing_File(mode, direction, store, drawing, status, storeGiven, nameGiven);
    return status;
  }
  // Mode 2 with direction 0 saves, with direction 1 loads. The names go in as blank-padded fields
  // of 256 and 32 characters, and the copies are dropped afterwards, so the caller does not see
  // what was written back.
  int save(const std::string& store, const std::string& drawing) {
    std::string s = yv::fixedField(store, 256), d = yv::fixedField(drawing, 32);
    return drawingFile(2, 0, s, d, 1, 1);
  }
  // Unlike save, this hands the drawing field back to the caller, padded to 32 characters; compare
  // it through usedText.
  int load(const std::string& store, std::string& drawing) {
    std::string s = yv::fixedField(store, 256);
    drawing = yv::fixedField(drawing, 32);
    return drawingFile(2, 1, s, drawing, 1, 1);
  }
  // Ends in a slash so that a file name can be appended directly. It does not make the folder:
  // tests that put files there create it first.
  static std::string workFolder() {
    std::string folder = yv::hostFileName(yv::workDir());
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
  }
};

TEST_F(KirnFileBuiltins, SavingToAStoreThatIsNotThereCreatesItAndLoadsBack) {
  drawLine();
  const std::string store = path("NEWSTORE.DTA");
  ASSERT_FALSE(fs::exists(store));
  std::string s = yv::fixedField(store, 256), d = yv::fixedField("PLAN", 32);
  EXPECT_EQ(drawingFile(2, 0, s, d, 1, 1), 0);
  EXPECT_TRUE(fs::exists(store));
  // The field is searched for part of the name, not compared whole, since the call may write the
  // store name in another form than it was given.
  EXPECT_NE(yv::usedText(s).find("NEWSTORE"), std::string::npos) << "the store last written";

  // With the drawing emptied here, the one line counted below can only have come from the store.
  yv::test::clearDrawingForFiles();
  std::string drawing = "PLAN";
  EXPECT_EQ(load(store, drawing), 0);
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(yv::usedText(drawing), "PLAN") << "the drawing now current";
}

TEST_F(KirnFileBuiltins, ALoadWithAWrongNameReportsTheLookupAndKeepsTheDrawing) {
  drawLine();
  const std::string store = path("PLANS.DTA");
  ASSERT_EQ(save(store, "PLAN"), 0);
  yv::test::clearDrawingForFiles();
  makePoint(3, 3);
  // One case has the right store and an unknown drawing, the other a store that does not exist.
  struct Case {
    std::string store, drawing;
  } cases[] = {{store, "CELLAR"}, {path("NOSTORE.DTA"), "PLAN"}};
  for (const Case& c : cases) {
    std::string drawing = c.drawing;
    EXPECT_NE(load(c.store, drawing), 0) << c.store << " " << c.drawing;
    // The saved drawing has one line and no lone point at (3, 3), so no lines and one point mean
    // that the failed load neither brought anything in nor cleared what was there.
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 1) << "the drawing as it was";
  }
}

TEST_F(KirnFileBuiltins, TheStoreErrorFlagAtTheEndFailsTheCall) {
  // A call that opens a store starts the flag afresh: a load after an
  // earlier failure succeeds.
  drawLine();
  const std::string store = path("PLANS.DTA");
  ASSERT_EQ(save(store, "PLAN"), 0);
  yv::test::clearDrawingForFiles();
  // Stands in for an error left by an earlier call; the load must succeed in spite of it.
  Store_Io_Error = 5;
  std::string drawing = "PLAN";
  EXPECT_EQ(load(store, drawing), 0);
  // A settings mode that does nothing still ends on the flag left set.
  Store_Io_Error = 5;
  std::string s(256, ' '), d(32, ' ');
  // The status is 1 and not 5: the flag's value is not passed on, just the fact that it is set.
  EXPECT_EQ(drawingFile(7, 0, s, d, 0, 0), 1);
  Store_Io_Error = 0;
  EXPECT_EQ(drawingFile(7, 0, s, d, 0, 0), 0);
}

TEST_F(KirnFileBuiltins, UnitsAreReadWithANegativeKindAndSetOtherwise) {
  // The unit and sub values are deliberately not those of a new drawing. If the negative kind did
  // not make the call a read, 4 would become the current unit.
  int unit = 4, kind = -1, sub = 7;
  Kirn_Drawing_Unit(unit, kind, sub);
  EXPECT_EQ(unit, 1) << "a new drawing's unit";
  EXPECT_EQ(yv::currentUnit(), 1) << "reading changes nothing";
  EXPECT_EQ(Unit_Choice.displayVariant, 0);

  unit = 3;
  kind = 2;
  sub = 4;
  Kirn_Drawing_Unit(unit, kind, sub);
  EXPECT_EQ(yv::currentUnit(), 3);
  // Kind and sub end up in one number: kind 2 and sub 4 give 24.
  EXPECT_EQ(Unit_Choice.displayVariant, 24);
  kind = -1;
  // Set to 0 so that the 3 checked below must come from the call and not from the earlier
  // assignment.
  unit = 0;
  Kirn_Drawing_Unit(unit, kind, sub);
  EXPECT_EQ(unit, 3);
}

TEST_F(KirnFileBuiltins, TheScaleIsSetAndATinyOneBecomesOne) {
  // 0.25 is kept, so values below 1 are allowed; just the nearly zero 1e-9 is replaced by 1.
  struct Case {
    double given, scale;
  } cases[] = {{50.0, 50.0}, {1e-9, 1.0}, {0.25, 0.25}};
  for (const Case& c : cases) {
    double s = c.given;
    Kirn_Set_Scale(s);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.drawingScale, c.scale) << c.given;
  }
}

TEST_F(KirnFileBuiltins, TheViewWindowReadsBackAsSetUpToTheAspectRatio) {
  // The window is fitted to the display's shape, so a display must exist first. At 160 by 100 a
  // rectangle 100 by 50 keeps its width and needs a height of about 62.5, while one 40 by 190
  // keeps its height and needs a width of about 304.
  yv::test::startMemoryDisplay(160, 100);
  struct Case {
    double x1, y1, x2, y2;
  } cases[] = {{0, 0, 100, 50}, {-20, 10, 20, 200}, {5, 5, 6, 6}};
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    int set = 1;
    View_Window_Rect(x1, y1, x2, y2, set);
    int read = 0;
    // The read overwrites the four variables that were passed in for setting, so the checks below
    // compare with the values in c.
    View_Window_Rect(x1, y1, x2, y2, read);
    const std::string at = std::to_string(c.x1) + "," + std::to_string(c.y1);
    // The set rectangle lies inside what is shown, centred, and fills it
    // in one direction.
    const double w = c.x2 - c.x1, h = c.y2 - c.y1;
    // One hundredth of the longer side, so that the same test suits a window 1 unit wide and one
    // 190 high.
    const double tol = 0.01 * std::max(w, h);
    EXPECT_LE(x1, c.x1 + tol) << at;
    EXPECT_GE(x2, c.x2 - tol) << at;
    EXPECT_LE(y1, c.y1 + tol) << at;
    EXPECT_GE(y2, c.y2 - tol) << at;
    EXPECT_NEAR((x1 + x2) / 2, (c.x1 + c.x2) / 2, tol) << at;
    EXPECT_NEAR((y1 + y2) / 2, (c.y1 + c.y2) / 2, tol) << at;
    // The fit leaves a small margin around the block it fills.
    const bool fillsWidth = (x2 - x1) < 1.1 * w;
    // The factor 1.1 leaves room for the margin. The other direction may be far larger: a width of
    // 304 for the 40 asked.
    const bool fillsHeight = (y2 - y1) < 1.1 * h;
    EXPECT_TRUE(fillsWidth || fillsHeight) << at;
    EXPECT_NEAR((x2 - x1) / (y2 - y1), 160.0 / 100.0, 0.05) << at;
  }
}

TEST_F(KirnFileBuiltins, TheExtentsComeAsMinimaThenMaxima) {
  // A new drawing's model limit and empty extents; points as the commands
  // make them, each widening the extents.
  Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
  yv::resetModelWindow();
  // Points can only widen the extents, so they have to be emptied before the first point is made.
  Reset_Model_Extents();
  // The limits come from different points: the least x from the third, the greatest x and y from
  // the second, the greatest z from the third. Swapped or mixed-up outputs would therefore show.
  for (const auto& p : {std::array<double, 3>{0, 0, 0}, {10, 5, 0}, {-4, 2, 3}}) {
    int n = 0, st = 0;
    New_Point_Record(p[0], p[1], p[2], n, st);
    ASSERT_EQ(st, 0);
  }
  double v[6];
  Kirn_Drawing_Extents(v[0], v[1], v[2], v[3], v[4], v[5]);
  const double want[6] = {-4, 0, 0, 10, 5, 3};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(v[i], want[i]) << i;
}

TEST_F(KirnFileBuiltins, ExportingAnEmptyDrawingWritesNothing) {
  std::string name = path("EMPTY.DXF");
  const std::string before = Export_Default_Names.dxf.str();
  int options = 1 | 4, status = -1;
  Kirn_Export_Dxf_Dwg(name, options, status);
  // An empty drawing is not an error: the status is 0 although no file is made.
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(path("EMPTY.DXF")));
  EXPECT_EQ(Export_Default_Names.dxf.str(), before) << "the name is not taken";
}

TEST_F(KirnFileBuiltins, ImportWithBit1UsesTheDefaultNameNotTheProgramsText) {
  // The import asks for its file with the name it holds; the user leaves.
  Dxf_Import_Names.dxfName = "DXFFILE";
  std::string asked;
  // The script has to be in place before the import is called, because the call does not return
  // until its dialog is left. The look comes before Escape, while the texts are still shown.
  yv::test::lookAtDialog([&](int row) {
    for (const std::string& t : yv::test::textsShown(row)) asked += t + "|";
  });
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  std::string name = "PROGRAM.DXF";
  // The value 2 is bit 1 alone; bit 0, which takes the name from the program, is off.
  int options = 2, status = -1;
  Kirn_Import_Dxf_Dwg(name, options, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(Dxf_Import_Names.dxfName.find("PROGRAM"), std::string::npos);
  EXPECT_NE(asked.find("DXFFILE"), std::string::npos) << asked;
  EXPECT_EQ(asked.find("PROGRAM"), std::string::npos) << asked;
}

TEST_F(KirnFileBuiltins, ImportWithBit0OfAMissingFileImportsNothing) {
  std::string name = "NOWHERE.DXF";
  int options = 1, status = -1;
  Kirn_Import_Dxf_Dwg(name, options, status);
  // No dialog is scripted here: with bit 0 set the given name is used as it is, and the missing
  // file shows in the status.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 0);
  EXPECT_EQ(Dxf_Import_Names.dxfName, "NOWHERE.DXF") << "the given name is the import's";
}

TEST_F(KirnFileBuiltins, DataFileNamesAreCompletedWhereTheFilesAre) {
  const std::string work = workFolder();
  // Nothing has made the work folder at this point, and the stream below would fail silently
  // without it.
  fs::create_directories(work);
  std::ofstream(work + "OWN.DAT") << "x";
  struct Case {
    std::string name;
    int result;
    bool prefixed;
  } cases[] = {
      {"OWN.DAT", 0, true},       // in the work folder
      {"NOWHERE.DAT", -1, true},  // found nowhere: the work folder in front
      {"YVDATA.970", -4, false},  // in INIFILES: as it was
  };
  for (const Case& c : cases) {
    std::string name = yv::fixedField(c.name, 256);
    int result = 99;
    Kirn_Resolve_Data_File(name, result);
    EXPECT_EQ(result, c.result) << c.name;
    const std::string used(yv::usedText(name));
    // A longer result that still ends with the given name means that a folder was put in front.
    // YVDATA.970 keeps its length, and its result -4 alone tells where it was found.
    EXPECT_EQ(used.size() > c.name.size(), c.prefixed) << used;
    EXPECT_TRUE(used.ends_with(c.name)) << used;
  }
}

TEST_F(KirnFileBuiltins, FindFileKeepsPathsAndNamesOfTheCurrentFolder) {
  const std::string work = workFolder();
  fs::create_directories(work);
  // HERE.DAT lies in the work folder, yet its name comes back bare, whereas Kirn_Resolve_Data_File
  // puts the folder in front of such a name. The path in the first case is kept although no such
  // file is made.
  std::ofstream(work + "HERE.DAT") << "x";
  struct Case {
    std::string name;
    bool changed;
  } cases[] = {{"C:\\DATA\\X.DAT", false}, {"HERE.DAT", false}, {"GONE.DAT", true}};
  for (const Case& c : cases) {
    std::string name = yv::fixedField(c.name, 256);
    Kirn_Find_File(name);
    EXPECT_EQ(yv::usedText(name) != c.name, c.changed) << yv::usedText(name);
  }
}

TEST_F(KirnFileBuiltins, AMissingMessageFileGivesStatus1AndBlankMessages) {
  std::string name = yv::fixedField("NOPROG.MSG", 256);
  int status = -1;
  Kirn_Message_File(name, status);
  EXPECT_EQ(status, 1);
  // Filled with question marks so that a blank result proves that the call wrote over the field.
  std::string text(72, '?');
  Message_Text(20001, text);
  EXPECT_EQ(yv::usedText(text), "");

  const std::string work = workFolder();
  fs::create_directories(work);
  // A single record of 80 blanks with no line end is enough for the file to be accepted.
  std::ofstream(work + "PROG.MSG", std::ios::binary) << std::string(80, ' ');
  name = yv::fixedField("PROG.MSG", 256);
  Kirn_Message_File(name, status);
  EXPECT_EQ(status, 0);
}

}  // namespace
