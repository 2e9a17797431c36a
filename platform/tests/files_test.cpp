/*
 * Exercises name translation and the calls on files and folders against real files in a temporary
 * folder made for each test. The PathTranslation tests share a fixture that puts drive D on that
 * folder, while the Files tests pass Linux paths. Steps within a test depend on their order, since
 * later checks build on what earlier calls left on the disk.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/tests/temp_dir.h"

namespace {

using pltest::TempDir;

// Drive D stands for the temporary folder during each test. The names on the disk mix capitals, so
// a translated name shows whether its spelling came from the disk or from the request.
class PathTranslation : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "Data/Sub");
    dir.write("Data/Sub/Drawing.dta", "x");
    pl::setDriveRoot('D', dir.path());
  }
  void TearDown() override { pl::setDriveRoot('D', ""); }
  TempDir dir;
};

TEST_F(PathTranslation, NamesInBothFormsReachTheSameFile) {
  const std::string file = dir / "Data/Sub/Drawing.dta";
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"D:\\Data\\Sub\\Drawing.dta", file},
      {"D:\\DATA\\SUB\\DRAWING.DTA", file},  // case ignored for existing names
      {"d:/data/sub/drawing.DTA", file},
      {file, file},                                                    // Linux path as it is
      {"C:" + std::string("\\") + file.substr(1), file},               // drive C is the Linux root
      {"D:\\DATA\\NEW\\FILE.TXT", dir.path() + "/Data/NEW/FILE.TXT"},  // new names keep spelling
  };
  // In the last row only DATA exists, so it becomes Data, while NEW and FILE.TXT pass through as
  // asked.
  for (const auto& c : cases) EXPECT_EQ(pl::nativePath(c.name), c.expected) << c.name;
}

// Folders looked through once are kept: what changes in them afterwards,
// however soon, is still seen.
TEST_F(PathTranslation, NamesSpeltOtherwiseFollowTheFolderAsItChanges) {
  const std::string sub = dir / "Data/Sub";
  // This lookup has the folder read before the first change; without it the steps would not test a
  // kept listing.
  ASSERT_EQ(pl::nativePath("D:\\DATA\\SUB\\DRAWING.DTA"), sub + "/Drawing.dta");
  struct Step {
    const char* what;
    void (*change)(const std::string& folder);
    const char* asked;
    const char* resolved;
  } steps[] = {
      {"a file made after the folder was read",
       [](const std::string& f) { std::ofstream(f + "/Later.jpg") << "x"; }, "LATER.JPG",
       "Later.jpg"},
      {"a file renamed to other capitals",
       [](const std::string& f) {
         std::filesystem::rename(f + "/Drawing.dta", f + "/DRAWING.dta");
       },
       "drawing.DTA", "DRAWING.dta"},
      {"a file removed keeps the spelling asked for",
       [](const std::string& f) { std::filesystem::remove(f + "/Later.jpg"); }, "later.JPG",
       "later.JPG"},
  };
  // The steps run in order on one folder: the third removes the Later.jpg that the first made.
  for (const Step& step : steps) {
    step.change(sub);
    EXPECT_EQ(pl::nativePath(std::string("D:\\DATA\\SUB\\") + step.asked),
              sub + "/" + step.resolved)
        << step.what;
  }
}

// Drive C covers every Linux path, so a path in the temporary folder fits both drives and takes
// the longer root, D.
TEST_F(PathTranslation, DriveFormUsesTheDriveWithTheLongestRoot) {
  EXPECT_EQ(pl::driveForm(dir / "Data/Sub/"), "D:\\Data\\Sub\\");
  EXPECT_EQ(pl::driveForm("/usr/lib"), "C:\\usr\\lib");
  EXPECT_EQ(pl::nativePath(pl::driveForm(dir / "Data/Sub/Drawing.dta")),
            dir / "Data/Sub/Drawing.dta");
  EXPECT_TRUE(pl::driveExists('D'));
  EXPECT_TRUE(pl::driveExists('C'));
  EXPECT_FALSE(pl::driveExists('Q'));
}

TEST(Files, InformationCopyRenameDelete) {
  TempDir dir;
  dir.write("a.txt", "hello");
  auto info = pl::fileInfo(dir / "A.TXT");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->size, 5u);
  EXPECT_TRUE(info->isRegular);
  EXPECT_GT(info->times.writeSeconds, 0);
  EXPECT_FALSE(pl::isDirectory(dir / "missing"));
  EXPECT_FALSE(pl::exists(dir / "missing"));
  EXPECT_TRUE(pl::isDirectory(dir.path()));

  EXPECT_TRUE(pl::copyFile(dir / "a.txt", dir / "b.txt", false));
  // The last argument false refuses to overwrite, and b.txt now exists.
  EXPECT_FALSE(pl::copyFile(dir / "a.txt", dir / "b.txt", false));
  EXPECT_EQ(dir.read("b.txt"), "hello");
  dir.write("c.txt", "old");
  // Unlike that copy, a rename replaces its target: c.txt held "old" until here.
  EXPECT_TRUE(pl::renameFile(dir / "b.txt", dir / "c.txt"));
  EXPECT_EQ(dir.read("c.txt"), "hello");
  EXPECT_TRUE(pl::removeFile(dir / "c.txt"));
  EXPECT_FALSE(pl::exists(dir / "c.txt"));
  EXPECT_FALSE(pl::removeFile(dir / "c.txt"));
}

TEST(Files, DirectoriesAndCurrentDirectory) {
  TempDir dir;
  EXPECT_TRUE(pl::makeDirectory(dir / "one"));
  EXPECT_TRUE(pl::makeDirectory(dir / "one"));  // already there
  // Only the last part of the path is made, and x is missing; makeDirectories makes the whole
  // chain.
  EXPECT_FALSE(pl::makeDirectory(dir / "x/y"));
  EXPECT_TRUE(pl::makeDirectories(dir / "x/y/z"));
  EXPECT_TRUE(pl::removeDirectory(dir / "x/y/z"));
  const std::string before = pl::currentDirectory();
  ASSERT_TRUE(pl::setCurrentDirectory(dir / "one"));
  // canonical resolves links in the temporary path, and the slash is added because
  // currentDirectory ends with one.
  EXPECT_EQ(pl::currentDirectory(), std::filesystem::canonical(dir / "one").string() + "/");
  // The current directory belongs to the whole process, so it is put back before the folder goes.
  pl::setCurrentDirectory(before);
}

// README has no dot and still matches *.*, but a pattern must cover the whole name: *.dt does not
// take x.dta.
TEST(Files, PatternsMatchLikeTheUsualWildCards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"DATA.DTA", "*.DTA", true},     {"data.dta", "*.DTA", true},
      {"DATA.DTAX", "*.DTA", false},   {"README", "*.*", true},
      {"README", "*", true},           {"YVTMPZ012.TMP", "YVTMPZ0*.TMP", true},
      {"pta1A.tmp", "PTA*.TMP", true}, {"a.b", "?.b", true},
      {"ab.b", "?.b", false},          {"README", "READ*.*", true},
      {"x.dta", "*.dt", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pl::matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(Files, ListingsAreSortedAndFiltered) {
  TempDir dir;
  dir.write("b.DTA", "1");
  dir.write("a.dta", "22");
  dir.write("c.txt", "");
  std::filesystem::create_directory(dir / "sub.dta");
  auto entries = pl::listDirectory(dir.path(), "*.DTA");
  // The folder sub.dta matches too, so three of the four entries remain.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.dta");
  EXPECT_EQ(entries[0].info.size, 2u);
  EXPECT_EQ(entries[1].name, "b.DTA");
  EXPECT_TRUE(entries[2].info.isDirectory);
  auto all = pl::listDirectory(dir.path(), "*", true);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].name, ".");
  EXPECT_EQ(all[1].name, "..");
  EXPECT_TRUE(pl::listDirectory(dir / "missing", "*").empty());
}

TEST(Files, TempFilesAreNewAndUnique) {
  TempDir dir;
  const std::string a = pl::makeTempFile(dir.path(), "PTAX");
  const std::string b = pl::makeTempFile(dir.path(), "PTA");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(pl::isFile(a));
  const std::string name = a.substr(a.rfind('/') + 1);
  // Three letters of the prefix are used, so PTAX and PTA both give names starting with PTA, yet
  // the paths differ.
  EXPECT_EQ(name.substr(0, 3), "PTA");
  EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
  int error = 0;
  EXPECT_TRUE(pl::makeTempFile(dir / "missing", "YVA", &error).empty());
  EXPECT_NE(error, 0);
}

TEST(Files, FreeSpaceOfAnExistingFolder) {
  TempDir dir;
  auto space = pl::diskSpace(dir.path());
  ASSERT_TRUE(space);
  EXPECT_GT(space->totalBytes, 0u);
  EXPECT_LE(space->freeBytes, space->totalBytes);
  EXPECT_FALSE(pl::diskSpace(dir / "missing"));
}

// Locks of separate FileLock objects conflict even within one process. At the end second and third
// share the file, so first cannot have it alone.
TEST(Files, ExclusiveLocksConflictSharedLocksDoNot) {
  TempDir dir;
  const std::string file = dir / "store.dta";
  pl::FileLock first, second;
  ASSERT_TRUE(first.lock(file, true));
  EXPECT_FALSE(second.lock(file, true));
  EXPECT_FALSE(second.lock(file, false));
  first.unlock();
  EXPECT_TRUE(second.lock(file, false));
  pl::FileLock third;
  EXPECT_TRUE(third.lock(file, false));
  EXPECT_FALSE(first.lock(file, true));
}

}  // namespace
