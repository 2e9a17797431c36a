#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "output/font_matching.h"
#include "shell/config_paths.h"
#include "shell/path_services.h"
#include "shell/tests/frame_fixture.h"

namespace {
namespace fs = std::filesystem;
using frametest::ShippedData;

std::string trimmed(const std::string& field) { return std::string(yv::trimmedRight(field)); }

TEST(PathNames, SplitGivesDriveFolderNameAndExtension) {
  std::string drive(5, ' '), folder(256, ' '), name(256, ' '), ext(5, ' ');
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
  } cases[] = {{"C:\\PLANS\\HOUSE.DTA", "HOUSE"}, {"_C:\\A\\B.SYM", "B"}, {"*PART.DF3", "PART"}, {"NOEXT", "NOEXT"}};
  for (const auto& c : cases) {
    std::string name(256, '#');
    File_Name_Part(c.path, name);
    EXPECT_EQ(trimmed(name), c.name) << c.path;
  }
}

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

TEST_F(PathFiles, ResolveNamesTheFolderWhereTheFileWasFound) {
  std::ofstream(workPath("INIFILES/ONLYINI.DAT")) << "x";
  std::ofstream(installFile("ONLYINST.DAT")) << "x";
  std::ofstream(workPath("INWORK.DAT")) << "x";
  const struct {
    const char* name;
    int code;
    std::string folder;
  } cases[] = {{"ONLYINI.DAT", -4, yv::configText(Config.Inifiles_Dir)},
               {"ONLYINST.DAT", -1, yv::configText(Config.Install_Dir)},
               {"INWORK.DAT", 0, yv::workDir()},
               {"NOWHERE.DAT", 1, ""}};
  for (const auto& c : cases) {
    std::string name = yv::fixedField(c.name, 256);
    int code = 0;
    Resolve_File_Path(name, code);
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(trimmed(name), c.folder + c.name) << c.name;
    EXPECT_EQ(name.size(), 256u);
  }
}

TEST_F(PathFiles, CopyReplacesTheTargetAndReportsAFailure) {
  std::ofstream(workPath("A.TXT")) << "new";
  std::ofstream(workPath("B.TXT")) << "old";
  const std::string dir = yv::workDir();
  int status = -1;
  Copy_File(dir + "A.TXT", dir + "B.TXT", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read(workPath("B.TXT")), "new");
  Copy_File(dir + "MISSING.TXT", dir + "C.TXT", status);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(workPath("C.TXT")));
}

TEST_F(PathFiles, DeleteRemovesOnlyAFileThatIsThere) {
  std::ofstream(workPath("GONE.TMP")) << "x";
  Delete_File_If_Exists(yv::workDir() + "GONE.TMP");
  EXPECT_FALSE(fs::exists(workPath("GONE.TMP")));
  Delete_File_If_Exists(yv::workDir() + "NEVER.TMP");
}

TEST_F(PathFiles, TheTrueTypeMapFileIsFoundOrBlank) {
  Init_TrueType_Map_File();
  EXPECT_EQ(trimmed(yv::trueTypeMapFile()), "");
  std::ofstream(workPath("INIFILES/TTF.INI")) << "[TTF]\n";
  Init_TrueType_Map_File();
  EXPECT_EQ(trimmed(yv::trueTypeMapFile()), yv::configText(Config.Inifiles_Dir) + "TTF.INI");
}

TEST_F(PathFiles, TheDriveListHasDriveC) {
  std::string drives(26, '#');
  Refresh_Drive_List(drives);
  EXPECT_EQ(drives[2], 'C');
  std::string prefix(3, '#');
  Current_Drive_Prefix(prefix);
  EXPECT_EQ(prefix.size(), 3u);
  EXPECT_EQ(prefix[1], ':');
}
}  // namespace
