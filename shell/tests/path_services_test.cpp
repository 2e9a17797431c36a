/*
 * Checks the path and file services on backslash names held in fixed-width, blank-padded text
 * fields. The PathNames tests work on text alone; the PathFiles tests put real files into the
 * fixture's folders and then ask for them through the program's own folder names. Results come
 * back through reference arguments, which the tests fill beforehand so that an untouched one
 * shows. The drawing's folder, the alternate folder and the toolbar mode are shared program state,
 * so a test that sets them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "console/pen_settings.h"
#include "gui/main_layout.h"
#include "links/current_drawing.h"
#include "output/font_matching.h"
#include "shell/config_paths.h"
#include "shell/path_services.h"
#include "shell/tests/frame_fixture.h"

namespace {
namespace fs = std::filesystem;
using frametest::ShippedData;

// Only blanks on the right go, so a '#' left from a test's filling stays and fails the comparison.
std::string trimmed(const std::string& field) { return std::string(yv::trimmedRight(field)); }

TEST(PathNames, SplitGivesDriveFolderNameAndExtension) {
  std::string drive(5, ' '), folder(256, ' '), name(256, ' '), ext(5, ' ');
  // The folder keeps its backslash at both ends and the extension its dot, so the four parts,
  // trimmed and joined, give the path again. Drive and extension are compared untrimmed to hold
  // their padding to five places.
  Split_Path("C:\\PLANS\\HOUSE.DTA", drive, folder, name, ext);
  EXPECT_EQ(drive, "C:   ");
  EXPECT_EQ(trimmed(folder), "\\PLANS\\");
  EXPECT_EQ(trimmed(name), "HOUSE");
  EXPECT_EQ(ext, ".DTA ");
  EXPECT_EQ(folder.size(), 256u);
}

TEST(PathNames, FileNamePartPassesOverTheMarks) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {{"C:\\PLANS\\HOUSE.DTA", "HOUSE"},
               {"_C:\\A\\B.SYM", "B"},
               {"*PART.DF3", "PART"},
               {"NOEXT", "NOEXT"}};
  for (const auto& c : cases) {
    // The filling proves that the rest of the field is blanked: after "HOUSE" the other 251 places
    // must have turned from '#' to blanks.
    std::string name(256, '#');
    File_Name_Part(c.path, name);
    EXPECT_EQ(trimmed(name), c.name) << c.path;
  }
}

// Only the innermost folder enters the caption, so WORK is dropped from the fourth path. A file in
// the drive's root, or a folder with no backslash before it as in the last path, gives the name
// alone.
TEST(PathNames, FolderAndNameCaptions) {
  const struct {
    const char* path;
    const char* caption;
  } cases[] = {{"C:\\PLANS\\HOUSE.DTA", "PLANS - HOUSE"},
               {"HOUSE.DTA", "HOUSE"},
               {"C:\\HOUSE.DTA", "HOUSE"},
               {"_C:\\WORK\\PLANS\\HOUSE.DTA", "PLANS - HOUSE"},
               {"PLANS\\HOUSE.DTA", "HOUSE"}};
  for (const auto& c : cases) {
    std::string caption(256, '#');
    Folder_And_Name(c.path, caption);
    EXPECT_EQ(trimmed(caption), c.caption) << c.path;
  }
}

class PathFiles : public ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    Find_Ini_File();
  }
  std::string workPath(const std::string& name) const { return work() + "/" + name; }
};

// A found name gets the folder where it was found in front (a file of the
// drawing's or the alternate folder too: the bare name would be looked for
// in the program's current folder instead).
TEST_F(PathFiles, ResolveNamesTheFolderWhereTheFileWasFound) {
  // Each temporary stream is closed at the end of its statement, so the file is complete before it
  // is looked for. Each name lies in one folder only, so the code tells where it was found; the
  // order of the search is not tested.
  std::ofstream(workPath("INIFILES/ONLYINI.DAT")) << "x";
  std::ofstream(installFile("ONLYINST.DAT")) << "x";
  std::ofstream(workPath("INWORK.DAT")) << "x";
  fs::create_directories(workPath("PLANS"));
  fs::create_directories(workPath("ALT"));
  std::ofstream(workPath("PLANS/INPLAN.DAT")) << "x";
  std::ofstream(workPath("ALT/INALT.DAT")) << "x";
  // The same folder as workPath("PLANS"), in the program's spelling. The closing backslash is
  // needed because the expected result is folder and name simply joined.
  const std::string plans = yv::configText(Config.Work_Dir) + "PLANS\\";
  const std::string alternate = yv::configText(Config.Work_Dir) + "ALT\\";
  yv::setCurrentDrawingFolder(plans);
  std::string alternateField = yv::fixedField(alternate, 224);
  Set_Alternate_Directory(alternateField);
  const struct {
    const char* name;
    int code;
    std::string folder;
  } cases[] = {{"ONLYINI.DAT", -4, yv::configText(Config.Inifiles_Dir)},
               {"ONLYINST.DAT", -1, yv::configText(Config.Install_Dir)},
               {"INWORK.DAT", 0, yv::workDir()},
               {"INPLAN.DAT", -3, plans},
               {"INALT.DAT", -2, alternate},
               {"NOWHERE.DAT", 1, ""}};
  for (const auto& c : cases) {
    std::string name = yv::fixedField(c.name, 256);
    int code = 0;
    Resolve_File_Path(name, code);
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(trimmed(name), c.folder + c.name) << c.name;
    EXPECT_EQ(name.size(), 256u);
  }
  yv::setCurrentDrawingFolder("");
  std::string none(224, ' ');
  Set_Alternate_Directory(none);
}

// In the presentation layouts a name not found as given is tried once more
// in the current drawing's folder, without its own folder and without a
// message.
TEST_F(PathFiles, PresentationLayoutsRetryInTheDrawingFolder) {
  fs::create_directories(workPath("PLANS"));
  std::ofstream(workPath("PLANS/SHOW.DAT")) << "x";
  const std::string plans = yv::configText(Config.Work_Dir) + "PLANS\\";
  yv::setCurrentDrawingFolder(plans);
  const int previousMode = Main_Layout.Toolbar_Mode;
  // Mode 3 drops "X:\ELSEWHERE\" and finds SHOW.DAT in PLANS, with code 0 and not the -3 of an
  // ordinary find there. Mode 0 gives code 1 and leaves the name as it was.
  const struct {
    int mode, code;
    std::string result;
  } cases[] = {{3, 0, plans + "SHOW.DAT"}, {0, 1, "X:\\ELSEWHERE\\SHOW.DAT"}};
  for (const auto& c : cases) {
    Main_Layout.Toolbar_Mode = c.mode;
    std::string name = yv::fixedField("X:\\ELSEWHERE\\SHOW.DAT", 256);
    int code = 0;
    Resolve_File_Path(name, code);
    EXPECT_EQ(code, c.code) << c.mode;
    EXPECT_EQ(trimmed(name), c.result) << c.mode;
  }
  Main_Layout.Toolbar_Mode = previousMode;
  yv::setCurrentDrawingFolder("");
}

TEST_F(PathFiles, CopyReplacesTheTargetAndReportsAFailure) {
  std::ofstream(workPath("A.TXT")) << "new";
  std::ofstream(workPath("B.TXT")) << "old";
  const std::string dir = yv::workDir();
  int status = -1;
  Copy_File(dir + "A.TXT", dir + "B.TXT", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read(workPath("B.TXT")), "new");
  // The status still holds 0 from the first copy, so a nonzero value must come from this call.
  Copy_File(dir + "MISSING.TXT", dir + "C.TXT", status);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(workPath("C.TXT")));
}

TEST_F(PathFiles, DeleteRemovesOnlyAFileThatIsThere) {
  std::ofstream(workPath("GONE.TMP")) << "x";
  Delete_File_If_Exists(yv::workDir() + "GONE.TMP");
  EXPECT_FALSE(fs::exists(workPath("GONE.TMP")));
  // A missing file must be passed over quietly; the test only needs this call to return.
  Delete_File_If_Exists(yv::workDir() + "NEVER.TMP");
}

TEST_F(PathFiles, TheTrueTypeMapFileIsFoundOrBlank) {
  // The work folder's copy of the shipped file taken away first.
  fs::remove(workPath("INIFILES/TTF.INI"));
  // The name is looked up anew at each call, so the same call gives a blank now and the full path
  // once the file exists.
  Init_TrueType_Map_File();
  EXPECT_EQ(trimmed(yv::trueTypeMapFile()), "");
  std::ofstream(workPath("INIFILES/TTF.INI")) << "[TTF]\n";
  Init_TrueType_Map_File();
  EXPECT_EQ(trimmed(yv::trueTypeMapFile()), yv::configText(Config.Inifiles_Dir) + "TTF.INI");
}

TEST_F(PathFiles, TheDriveListHasDriveC) {
  std::string drives(26, '#');
  Refresh_Drive_List(drives);
  // Each drive has its letter's place in the 26, counted from A at 0, so C stands at index 2.
  EXPECT_EQ(drives[2], 'C');
  std::string prefix(3, '#');
  Current_Drive_Prefix(prefix);
  EXPECT_EQ(prefix.size(), 3u);
  EXPECT_EQ(prefix[1], ':');
}
}  // namespace
