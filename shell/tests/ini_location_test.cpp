/*
 * Checks how Find_Ini_File fills the paths in Config from what stands in the installation and work
 * directories. Each test arranges those files first, runs the search, then compares the resulting
 * fields, with padding removed and, where files are touched, as host paths. The write tests go on
 * to call the accessors, whose effect depends on the write-off flag the search has set.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/host_path.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"
#include "shell/tests/frame_fixture.h"

namespace {
namespace fs = std::filesystem;
using frametest::ShippedData;

std::string text(const std::string& field) { return yv::configText(field); }
std::string native(const std::string& field) { return yv::hostFileName(text(field)); }

// Expects the flag to be present as 0: the 16 characters replaced are exactly NOWRITEPROFILE=0. A
// failed assertion leaves just this helper, and the calling test goes on with the file unchanged.
void setNoWriteProfile(const std::string& file, const char* value) {
  std::ifstream in(file, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  const auto at = all.find("NOWRITEPROFILE=0");
  ASSERT_NE(at, std::string::npos);
  all.replace(at, 16, std::string("NOWRITEPROFILE=") + value);
  std::ofstream(file, std::ios::binary) << all;
}

using IniLocation = ShippedData;

TEST_F(IniLocation, AFirstStartRunsOnTheWorkCopyOfTheInstallationIni) {
  Find_Ini_File();
  EXPECT_EQ(native(Config.Install_Ini_Path), fs::canonical(installFile("YORVANE.INI")).string());
  EXPECT_EQ(native(Config.Ini_File_Path), fs::canonical(work() + "/INIFILES/YORVANE.INI").string());
  EXPECT_EQ(Config.Settings_Ini_Path, text(Config.Ini_File_Path));
  EXPECT_EQ(std::string(yv::mainIniFile()), text(Config.Ini_File_Path));
  EXPECT_EQ(Config.Ini_Write_Off, 0);
  EXPECT_EQ(text(Config.Second_Directory), text(Config.Work_Dir));
  EXPECT_EQ(text(Config.Inifiles_Dir), text(Config.Work_Dir) + "INIFILES\\");
  EXPECT_EQ(text(Config.Prompt_File_Path), text(Config.Work_Dir) + "INIFILES\\YVDATA.970");
  // The field keeps its full padded width of 224, while workLength counts the directory's text
  // without the blanks.
  EXPECT_EQ(Config.Work_Dir.size(), 224u);
  EXPECT_EQ(Config.workLength, static_cast<int>(text(Config.Work_Dir).size()));
}

TEST_F(IniLocation, DirectoriesAreUpperCaseWithAFinalBackslash) {
  Find_Ini_File();
  for (const std::string* field : {&Config.Install_Dir, &Config.Work_Dir, &Config.Inifiles_Dir}) {
    const std::string t = text(*field);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '\\') << t;
    for (char c : t) EXPECT_FALSE(c >= 'a' && c <= 'z') << t;
  }
  EXPECT_TRUE(fs::is_directory(native(Config.Work_Dir)));
}

TEST_F(IniLocation, WithoutAnIniInInifilesTheInstallationIniIsTheMainOne) {
  fs::create_directories(work() + "/INIFILES");
  // The prompt file has to be there, since the search ends the program without it. INIFILES then
  // exists but holds no INI, which is the case under test.
  fs::copy_file(installFile("INIFILES/YVDATA.970"), work() + "/INIFILES/YVDATA.970");
  Find_Ini_File();
  EXPECT_EQ(native(Config.Ini_File_Path), native(Config.Install_Ini_Path));
  EXPECT_TRUE(Config.Settings_Ini_Path.empty());
}

TEST_F(IniLocation, WithoutAnInstallationIniTheBareNameIsUsed) {
  fs::remove(installFile("YORVANE.INI"));
  fs::create_directories(work() + "/INIFILES");
  fs::copy_file(installFile("INIFILES/YVDATA.970"), work() + "/INIFILES/YVDATA.970");
  Find_Ini_File();
  // No directory is put in front: both fields hold the plain file name.
  EXPECT_EQ(text(Config.Install_Ini_Path), "YORVANE.INI");
  EXPECT_EQ(text(Config.Ini_File_Path), "YORVANE.INI");
}

TEST_F(IniLocation, NoWriteProfileInTheInstallationIniStopsEveryWrite) {
  setNoWriteProfile(installFile("YORVANE.INI"), "1");
  Find_Ini_File();
  EXPECT_EQ(Config.Ini_Write_Off, 1);
  EXPECT_EQ(Get_Ini_Write_Off(), 1);
  EXPECT_EQ(Ini_Write_Blocked, 1);
  char temp[300] = {};
  int size = sizeof temp;
  getTempDir(temp, size);
  // With writing off the second directory is the temporary one; in an ordinary first start it
  // equals the work directory.
  EXPECT_EQ(text(Config.Second_Directory), std::string(temp));

  const std::string before = read(native(Config.Ini_File_Path));
  Set_Normal_Termination();
  Put_Misc_Int("Written", 5);
  EXPECT_EQ(read(native(Config.Ini_File_Path)), before);
}

TEST_F(IniLocation, NoWriteProfileOnlyInTheWorkCopyHasNoEffect) {
  Find_Ini_File();
  const std::string workIni = native(Config.Ini_File_Path);
  setNoWriteProfile(workIni, "1");
  // The first search made the work copy that was just edited. The state is reset and unit 2 closed
  // before searching again, so that the second search meets the edited copy as a new start would.
  reset();
  Close_Unit(2);
  Find_Ini_File();
  EXPECT_EQ(Config.Ini_Write_Off, 0);
  Set_Normal_Termination();
  EXPECT_NE(read(workIni).find("NormalTermination=1"), std::string::npos);
}

TEST_F(IniLocation, TheKirnControlFileLivesInTheWorkDirectory) {
  Find_Ini_File();
  EXPECT_EQ(text(Config.Kirn_Cont_Path), text(Config.Work_Dir) + "KIRNCONT.INI");
}
}  // namespace

namespace {
using IniLocationDeath = frametest::ShippedData;

// INIFILES gets an INI but no YVDATA.970, the reverse of the tests above. EXPECT_EXIT runs the
// search in a child process, so the exit with code 3 does not end the test program, and matches
// the message against the child's error output.
TEST_F(IniLocationDeath, AMissingPromptFileEndsTheProgramWithItsOwnExitCode) {
  fs::create_directories(work() + "/INIFILES");
  fs::copy_file(installFile("YORVANE.INI"), work() + "/INIFILES/YORVANE.INI");
  // The box has its caption and text in place: "File Error" above the words.
  EXPECT_EXIT(Find_Ini_File(), ::testing::ExitedWithCode(3),
              "message box \"File Error\": Could not open Prompt File.  Quitting.");
}
}  // namespace
