/*
 * Runs the directory and file services against a fresh folder for each test. A typical test writes
 * a location file or sets an environment variable, asks for a folder, and compares the answer
 * after hostFileName has turned its drive form with backslashes into a host path. The services
 * remember the folders they found, so the tests rely on the reset before each one, and a test that
 * writes a location file must name it through setDirectoryIniFile before asking.
 */
#include "base/directories.h"
#include "base/host_path.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/fixed_text.h"
#include "base/tests/base_fixture.h"
#include "platform/files.h"

namespace {

class Directories : public basetest::TempFolder {};

// With no location file named, the work folder falls under XDG_DATA_HOME, which the fixture points
// at the test's root. Asking for the folder is enough to create it.
TEST_F(Directories, DefaultWorkDirectoryIsMadeWithTheInstalledIniFiles) {
  const std::string work = yv::workDir();
  EXPECT_EQ(yv::hostFileName(work), root() + "/yorvane/work/");
  EXPECT_EQ(work.back(), '\\');
  EXPECT_EQ(yv::iniFilesDir(), work + "INIFILES\\");
  EXPECT_TRUE(exists("yorvane/work/INIFILES/YORVANE.INI"));
  EXPECT_EQ(yv::hostFileName(yv::installDir()), std::string(YV_INSTALL_DIR) + "/");
}

TEST_F(Directories, ResultsAreAlwaysTerminatedAndNotCut) {
  const std::string deep = root() + "/" + std::string(60, 'a') + "/" + std::string(60, 'b');
  std::filesystem::create_directories(deep);
  write("loc.ini", "[Location]\nWorkFileDir=" + deep + "\n");
  setDirectoryIniFile(path("loc.ini").c_str());
  const std::string work = yv::workDir();
  // The two 60-letter folders alone pass 96 characters, however short the temporary root is.
  EXPECT_GT(work.size(), 96u);
  EXPECT_EQ(yv::hostFileName(work), deep + "/");
  char small[10];
  std::memset(small, 'x', sizeof small);
  // The result is the full length, not the copied one: ten bytes take 9 characters and a NUL, and
  // a caller sees the cut by comparing the result with its buffer size.
  EXPECT_EQ(getWorkDir(small, sizeof small), static_cast<int>(work.size()));
  EXPECT_EQ(small[9], '\0');
  EXPECT_EQ(std::string(small), work.substr(0, 9));
  // The string form keeps the field's width, fills the rest with blanks instead of ending with a
  // NUL, and reports the length separately.
  std::string field(224, '?');
  int length = 0;
  getWorkDir(field, length);
  EXPECT_EQ(field.size(), 224u);
  EXPECT_EQ(length, static_cast<int>(work.size()));
  EXPECT_EQ(field.substr(0, work.size()), work);
  EXPECT_EQ(field.back(), ' ');
}

// An empty WorkFileDir under [Location] counts as not given, so the edition's section decides. The
// mark "?:" comes out as "c:", hence the expected text swaps the first two characters of the drive
// form.
TEST_F(Directories, EditionSectionAndCurrentDriveMark) {
  std::filesystem::create_directories(path("w2"));
  write("loc.ini", "[Location]\nWorkFileDir=\n[Yorvane 9.7]\nWorkFileDir=?:" + root() + "/w2\n");
  setDirectoryIniFile(path("loc.ini").c_str());
  EXPECT_EQ(yv::workDir(), "c:" + pl::driveForm(root() + "/w2/").substr(2));
  EXPECT_EQ(yv::hostFileName(yv::iniFilesDir()), root() + "/w2/INIFILES/");
}

TEST_F(Directories, InstallationDirectoryFromTheLocationFile) {
  // The variable is taken out so that the location file decides, and put back at the end for later
  // tests in this process.
  const std::string saved =
      std::getenv("YV_INSTALL_DIR") != nullptr ? std::getenv("YV_INSTALL_DIR") : "";
  ::unsetenv("YV_INSTALL_DIR");
  struct Case {
    std::string ini, expected;
  } cases[] = {
      {"[Location]\nYorvaneDir=" + root() + "/yv\n", root() + "/yv/"},
      {"[Location]\nYorvaneDir=\n[Yorvane 9.7]\nYOR2=" + root() + "/y2/\n", root() + "/y2/"},
  };
  for (const auto& c : cases) {
    write("loc.ini", c.ini);
    // Both cases reuse one file name, so the second passes only if naming the file again makes it
    // be read afresh.
    setDirectoryIniFile(path("loc.ini").c_str());
    EXPECT_EQ(yv::hostFileName(yv::installDir()), c.expected) << c.ini;
    char small[6];
    EXPECT_EQ(getInstallDir(small, sizeof small), static_cast<int>(yv::installDir().size()));
    EXPECT_EQ(small[5], '\0');
  }
  if (!saved.empty()) ::setenv("YV_INSTALL_DIR", saved.c_str(), 1);
}

// The check happens as soon as the location file is named, not at the first request for the
// folder. It ends the process with code 2, so the call runs in a child process and the test itself
// goes on.
TEST_F(Directories, MissingConfiguredWorkDirectoryEndsWithAnErrorCode) {
  write("loc.ini", "[Location]\nWorkFileDir=" + root() + "/gone\n");
  // Caption, then the text that names the folder (the caption quoted once
  // the bridge's boxes are installed).
  EXPECT_EXIT(setDirectoryIniFile(path("loc.ini").c_str()), ::testing::ExitedWithCode(2),
              "ERROR: Missing Work File Directory\"?: ERROR: Could not find Work File "
              "Directory[^)]*\\( = [^)]*gone");
}

TEST_F(Directories, ExpandFileNameCompletesRelativeNames) {
  const std::string work = yv::workDir();
  const std::string install = yv::installDir();
  // The 13 characters have no final backslash; the service adds it, as the flag 1 case shows.
  // Names that already carry a drive, a leading dot or a leading slash stay as they are, except
  // that the standard program folder is replaced by the installation directory.
  setSecondDirectory("C:\\TMP\\SECOND", 13);
  struct Case {
    std::string name;
    int flag;
    std::string expected;
  } cases[] = {
      {"DATA.DTA", 0, work + "DATA.DTA"},
      {"DATA.DTA", 1, "C:\\TMP\\SECOND\\DATA.DTA"},
      {"A:X.DTA", 0, "A:X.DTA"},
      {".\\X.DTA", 0, ".\\X.DTA"},
      {"\\ROOT\\X.DTA", 0, "\\ROOT\\X.DTA"},
      {"/home/x.dta", 0, "/home/x.dta"},
      {"\\Program Files\\YORVANE\\sub/F.INI", 0, install + "sub\\F.INI"},
      {work + "Y.DTA", 0, work + "Y.DTA"},
  };
  for (const auto& c : cases) {
    char field[300];
    std::snprintf(field, sizeof field, "%s", c.name.c_str());
    expandFileName(field, sizeof field, c.flag);
    EXPECT_EQ(std::string(field), c.expected) << c.name;
  }
  char tight[12] = "DATA.DTA";
  expandFileName(tight, sizeof tight, 0);  // does not fit: stays as it was
  EXPECT_STREQ(tight, "DATA.DTA");
  // The engine's field has a fixed width and is padded with blanks, so the padding is trimmed
  // before comparing and the width must stay 256.
  std::string engineField = yv::fixedField("DATA.DTA", 256);
  expandFileName(engineField, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(engineField)), work + "DATA.DTA");
  EXPECT_EQ(engineField.size(), 256u);
}

TEST_F(Directories, SecondAndAlternateDirectoriesGetTheirBackslash) {
  setAlternateDirectory("D:\\ALT", 6);
  EXPECT_EQ(yv::alternateDir(), "D:\\ALT\\");
  // The length decides, not the text: 0 clears the alternate directory.
  setAlternateDirectory("D:\\ALT\\", 0);
  EXPECT_EQ(yv::alternateDir(), "");
  // Writable files go to the work folder until a second directory is set.
  EXPECT_EQ(yv::writableDir(), yv::workDir());
  setSecondDirectory("C:\\S\\", 5);
  EXPECT_EQ(yv::writableDir(), "C:\\S\\");
}

TEST_F(Directories, OpenWorkFileSearchesTheFoldersInOrder) {
  yv::workDir();  // makes the folders
  write("yorvane/work/INIFILES/ONLY.INI", "ini");
  // The bare name is not in the work folder itself, so finding it proves that INIFILES is searched
  // too. A new file opened for writing lands in the work folder.
  std::FILE* f = openWorkFile("ONLY.INI", "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(openWorkFile("NOWHERE.TXT", "r"), nullptr);
  f = openWorkFile("NEW.TXT", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(exists("yorvane/work/NEW.TXT"));
  char name[256] = "NEW.TXT";
  // On success the name is replaced in place by the full path, so the buffer needs room for more
  // than the bare name.
  EXPECT_EQ(locateFile(name, sizeof name), 1);
  EXPECT_EQ(std::string(name), yv::workDir() + "NEW.TXT");
  char missing[256] = "NONE.TXT";
  EXPECT_EQ(locateFile(missing, sizeof missing), 0);
}

TEST_F(Directories, FileInformation) {
  write("f.txt", "12345");
  const std::string f = path("f.txt");
  EXPECT_TRUE(fileExists(f.c_str()));
  EXPECT_FALSE(fileExists(path("none").c_str()));
  EXPECT_FALSE(fileExists(root().c_str()));
  EXPECT_TRUE(isDirectory(root().c_str()));
  EXPECT_FALSE(isDirectory(path("none").c_str()));
  EXPECT_FALSE(isDirectory(f.c_str()));
  // A missing file also has size 0, so the size alone cannot tell it from an empty one.
  EXPECT_EQ(fileSize(f.c_str()), 5);
  EXPECT_EQ(fileSize(path("none").c_str()), 0);
  std::int64_t seconds = -1;
  fileModTime(f.c_str(), seconds);
  EXPECT_GT(seconds, 1600000000);
  std::uint32_t low = 0, high = 0;
  EXPECT_EQ(fileWriteTime(f.c_str(), low, high), 0);
  const std::uint64_t ticks = (static_cast<std::uint64_t>(high) << 32) | low;
  // The two halves form a count of 100-nanosecond ticks since 1601. Dividing gives whole seconds,
  // and the subtraction moves the origin to 1970, where fileModTime counts from.
  EXPECT_EQ(ticks / 10000000ULL - 11644473600ULL, static_cast<std::uint64_t>(seconds));
  EXPECT_EQ(fileWriteTime(path("none").c_str(), low, high), -1);
  int status = 0;
  makeDirectory("NODRIVE\\X", status);
  EXPECT_EQ(status, -1);
  makeDirectory(pl::driveForm(path("made")).c_str(), status);
  EXPECT_EQ(status, 0);
  // dirExists answers 0 for found and -1 for missing, so its result must not be used as a truth
  // value like that of isDirectory.
  EXPECT_EQ(dirExists(path("made").c_str()), 0);
  EXPECT_EQ(dirExists(path("none").c_str()), -1);
}

TEST_F(Directories, SystemFolderAndCurrentDirectory) {
  ::setenv("XDG_CONFIG_HOME", root().c_str(), 1);
  char buffer[256];
  int length = 0;
  getWindowsDir(buffer, length);
  EXPECT_EQ(yv::hostFileName(buffer), root() + "/");
  EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
  ::unsetenv("XDG_CONFIG_HOME");
  char current[512];
  EXPECT_GT(getCurrentDirectory(current, sizeof current), 0);
  // The system reports the current directory with links resolved, so the root is resolved too
  // before comparing.
  EXPECT_EQ(yv::hostFileName(current), std::filesystem::canonical(root()).string());
  char tiny[4];
  // A buffer that is too small gives 0 here, not the needed length as getWorkDir does.
  EXPECT_EQ(getCurrentDirectory(tiny, sizeof tiny), 0);
  EXPECT_EQ(chdirWork(), 0);
  EXPECT_EQ(std::filesystem::current_path().string() + "/", yv::hostFileName(yv::workDir()));
}

// The zone is fixed to UTC because the expected text depends on it. The seconds are one day and
// 02:03:55 past the start of 1980; a time before 1970 gives an empty text.
TEST_F(Directories, CalendarTextsAndDrives) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  char text[32];
  std::int64_t seconds = 315626635;  // 1980-01-02 02:03:55 UTC
  timeText(text, sizeof text, seconds);
  EXPECT_STREQ(text, "Wed Jan 02 02:03:55 1980\n");
  std::int64_t before = -5;
  timeText(text, sizeof text, before);
  EXPECT_STREQ(text, "");
  int length = 0;
  localTimeText(text, sizeof text, length);
  // 24 characters and the line feed.
  EXPECT_EQ(length, 25);
  std::string drives(26, '?');
  driveLetters(drives);
  // Each letter has its own place, C at index 2; a drive that is absent leaves a blank, as Q does
  // at 16.
  EXPECT_EQ(drives[2], 'C');
  EXPECT_EQ(drives[16], ' ');
  int total = 0, free = 0;
  diskSpace('C', total, free);
  EXPECT_GT(total, 0);
  EXPECT_LE(free, 2147483647);
  ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
