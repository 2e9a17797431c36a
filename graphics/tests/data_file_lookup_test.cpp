#include "graphics/data_file_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/pen_settings.h"
#include "database/store_open.h"
#include "graphics/tests/install_fixture.h"
#include "links/current_drawing.h"

namespace {

class DataFileLookup : public installtest::TempInstall {
 protected:
  void SetUp() override {
    TempInstall::SetUp();
    yv::resetDataFileLookup();
    yv::resetPenSettings();
    yv::setCurrentDrawingFolder("");
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::setCurrentDrawingFolder("");
    yv::resetPenSettings();
    TempInstall::TearDown();
  }
  static int lookup(const std::string& name, int report = 1) {
    std::string field = yv::fixedField(name, 256);
    int status = report;
    ufexsa(field, status);
    return status;
  }
  static int linesNaming(const std::string& name) {
    const auto& lines = yv::textWindowLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(name) != std::string::npos;
    }));
  }
  // Drive form of a folder under the test root, with a final backslash.
  std::string driveFolder(const std::string& sub) const {
    std::string f = "C:" + root() + "/" + sub + "/";
    std::replace(f.begin(), f.end(), '/', '\\');
    return f;
  }
};

TEST_F(DataFileLookup, EachFolderGivesItsCodeInSearchOrder) {
  // Files placed so that each lookup finds its name in exactly one folder;
  // the one in two folders shows which folder wins.
  write(work() + "/WORK.DTA", "w");
  write(work() + "/INIFILES/INIONLY.YVA", "i");
  write(install() + "/INSTONLY.YVA", "n");
  write(work() + "/BOTH.YVA", "w");
  write(install() + "/BOTH.YVA", "n");
  write(root() + "/drawings/DRAWING.DTA", "d");
  write(root() + "/alternate/ALT.SYM", "a");
  write(root() + "/alternate/INIONLY.YVA", "a");  // the alternate folder comes before INIFILES
  yv::setCurrentDrawingFolder(driveFolder("drawings"));
  std::string alternate = yv::fixedField(driveFolder("alternate"), 224);
  Set_Alternate_Directory(alternate);

  const struct {
    const char* name;
    int ufexsa, find, check;
  } cases[] = {
      {"WORK.DTA", kFoundByName, kFoundByName, 0},
      {"BOTH.YVA", kFoundByName, kFoundByName, 0},
      {"DRAWING.DTA", kFoundInDrawingFolder, kDataFileMissing, 1},
      {"ALT.SYM", kFoundInAlternateFolder, kDataFileMissing, 1},
      {"INIONLY.YVA", kFoundInAlternateFolder, kFoundInInifiles, 1},
      {"INSTONLY.YVA", kFoundInInstallation, kFoundInInstallation, 1},
      {"NOWHERE.YVA", kDataFileMissing, kDataFileMissing, 1},
      {"", kDataFileMissing, kDataFileMissing, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookup(c.name, 0), c.ufexsa) << c.name;
    int code = 99, result = 99;
    Find_Data_File(yv::fixedField(c.name, 256), code);
    Check_Data_File(yv::fixedField(c.name, 256), result);
    EXPECT_EQ(code, c.find) << c.name;
    EXPECT_EQ(result, c.check) << c.name;
  }
}

TEST_F(DataFileLookup, OnlyInInifilesWithoutAlternateFolder) {
  write(work() + "/INIFILES/DEFAULTS.YVA", "x");
  EXPECT_EQ(lookup("DEFAULTS.YVA"), kFoundInInifiles) << "an empty alternate folder is skipped";
  std::string expected = yv::iniFilesDir() + "DEFAULTS.YVA";
  EXPECT_EQ(yv::trimmedRight(Found_File_Paths.fullPath), expected);
}

TEST_F(DataFileLookup, QuotedAndIndentedNamesFindTheFile) {
  write(install() + "/PAPER.YVA", "p");
  EXPECT_EQ(lookup("\"PAPER.YVA\""), kFoundInInstallation);
  EXPECT_EQ(lookup("   PAPER.YVA"), kFoundInInstallation);
}

TEST_F(DataFileLookup, StoreFoundInAFolderSetsTheFoundPaths) {
  write(install() + "/DEMO.DTA", "d");
  Found_File_Paths = Found_File_Paths_Record();
  EXPECT_EQ(lookup("DEMO.DTA"), kFoundInInstallation);
  EXPECT_EQ(yv::trimmedRight(Found_File_Paths.fullPath), yv::installDir() + "DEMO.DTA");
  EXPECT_FALSE(yv::trimmedRight(Found_File_Paths.shortPath).empty());
  EXPECT_EQ(yv::trimmedRight(Found_File_Paths.storeShortPath),
            yv::trimmedRight(Found_File_Paths.shortPath));

  Found_File_Paths = Found_File_Paths_Record();
  write(work() + "/OWN.DTA", "o");
  EXPECT_EQ(lookup("OWN.DTA"), kFoundByName);
  EXPECT_TRUE(yv::trimmedRight(Found_File_Paths.fullPath).empty())
      << "a file found by its name leaves them";
}

TEST_F(DataFileLookup, MissingNameReportedOnceButSearchedEveryTime) {
  EXPECT_EQ(lookup("LATE.SYM"), kDataFileMissing);
  EXPECT_EQ(linesNaming("LATE.SYM"), 1);
  EXPECT_EQ(lookup("LATE.SYM"), kDataFileMissing);
  EXPECT_EQ(linesNaming("LATE.SYM"), 1) << "the repeated message is suppressed";

  // The file turns up: the next lookup of the same name finds it.
  write(install() + "/LATE.SYM", "s");
  EXPECT_EQ(lookup("LATE.SYM"), kFoundInInstallation);

  // Once another name was looked up, a missing name is reported again.
  std::filesystem::remove(install() + "/LATE.SYM");
  EXPECT_EQ(lookup("LATE.SYM"), kDataFileMissing);
  EXPECT_EQ(linesNaming("LATE.SYM"), 2);
  EXPECT_EQ(lookup("OTHER.SYM", 0), kDataFileMissing);
  EXPECT_EQ(lookup("LATE.SYM"), kDataFileMissing);
  EXPECT_EQ(linesNaming("LATE.SYM"), 3);
  EXPECT_EQ(linesNaming("OTHER.SYM"), 0) << "report flag 0 shows nothing";
}

TEST_F(DataFileLookup, LinkLookupKeepsTheWholeNameAndItsPath) {
  write(work() + "/PAGE.DTA", "p");
  std::string field = yv::fixedField("PAGE.DTA", 256);
  int status = 1;
  ufexsa_link(field, status);
  EXPECT_EQ(status, kFoundByName);
  EXPECT_EQ(yv::trimmedRight(Found_File_Paths.linkTargetPath), yv::workDir() + "PAGE.DTA");

  field = yv::fixedField("\"PAGE.DTA\"", 256);
  status = 1;
  ufexsa_link(field, status);
  EXPECT_EQ(status, kDataFileMissing) << "link targets are not unquoted";
  status = 1;
  ufexsa_link(field, status);
  EXPECT_EQ(linesNaming("\"PAGE.DTA\""), 1);
}

// A name that comes from inside a drawing (a symbol file, a picture, a link
// target) is taken from the drawing's own folder when that folder holds it,
// even where the work folder holds a file of the same name; a name the user
// types keeps the search order.
TEST_F(DataFileLookup, NamesFromADrawingAreTakenFromItsOwnFolderFirst) {
  struct Case {
    const char* what;
    const char* name;
    const char* inWork;     // the file of that name in the work folder
    const char* inDrawing;  // and in the drawing's folder
  } const cases[] = {
      {"a symbol file", "TWIN.SYM", "TWIN.SYM", "TWIN.SYM"},
      {"a picture", "TWIN.BMP", "TWIN.BMP", "TWIN.BMP"},
      {"a name with a folder of its own", "PARTS\\TWIN.SYM", "PARTS/TWIN.SYM", "PARTS/TWIN.SYM"},
  };
  std::filesystem::create_directories(work() + "/PARTS");
  std::filesystem::create_directories(root() + "/site/PARTS");
  yv::setCurrentDrawingFolder(driveFolder("site"));
  const std::string own = driveFolder("site");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(work() + "/" + c.inWork, "work");
    write(root() + "/site/" + c.inDrawing, "drawing");
    // Typed: the work folder first.
    EXPECT_EQ(lookup(c.name, 0), kFoundByName);
    // From the drawing: its own folder.
    std::string field = yv::fixedField(c.name, 256);
    int status = 0;
    ufexsa_in_drawing(field, status);
    EXPECT_EQ(status, kFoundInDrawingFolder);
    EXPECT_EQ(yv::trimmedRight(Found_File_Paths.fullPath), own + c.name);
    field = yv::fixedField(c.name, 256);
    status = 0;
    ufexsa_link(field, status);
    EXPECT_EQ(status, kFoundInDrawingFolder);
    EXPECT_EQ(yv::trimmedRight(Found_File_Paths.linkTargetPath), own + c.name);
    // Not in the drawing's folder: where the search finds it.
    std::filesystem::remove(root() + "/site/" + c.inDrawing);
    field = yv::fixedField(c.name, 256);
    status = 0;
    ufexsa_in_drawing(field, status);
    EXPECT_EQ(status, kFoundByName);
  }
}

// While a drawing is read from a store (a referenced drawing too), its own
// folder is that store's, not the current drawing's.
TEST_F(DataFileLookup, TheStoreBeingReadGivesTheDrawingsFolder) {
  std::filesystem::create_directories(root() + "/refs");
  write(work() + "/TWIN.SYM", "work");
  write(root() + "/site/TWIN.SYM", "site");
  write(root() + "/refs/TWIN.SYM", "refs");
  yv::setCurrentDrawingFolder(driveFolder("site"));
  Init_New_Store(0);
  int st = 0;
  Open_Store(yv::fixedField(driveFolder("refs") + "REF.DTA", 256), 2, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(yv::drawingOwnFolder(), driveFolder("refs"));
  std::string field = yv::fixedField("TWIN.SYM", 256);
  int status = 0;
  ufexsa_in_drawing(field, status);
  EXPECT_EQ(status, kFoundInDrawingFolder);
  EXPECT_EQ(yv::trimmedRight(Found_File_Paths.fullPath), driveFolder("refs") + "TWIN.SYM");
  Close_Store(-1);
  EXPECT_EQ(yv::drawingOwnFolder(), driveFolder("site"));
  yv::store::resetStoreState();
}

}  // namespace
