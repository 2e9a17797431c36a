/*
 * Checks how paths are taken apart, how files and directories are found on disk, how a command
 * line is split into words and how separators are added and replaced. CFilePath and CCommandWords
 * are singletons that keep their state between calls, so the tests release them after use and the
 * next case starts with a new instance. The splitting and text tests work on strings alone, while
 * the disk checks create their own files in the fixture's folder.
 */
#include "viewer/file_path.h"

#include <gtest/gtest.h>

#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

// The directory includes the drive, ends in a backslash and is ".\\" when the path has none. The
// last dot starts the extension, so "b.c.d" gives "b.c" and "d", and ".hidden" is all extension. A
// network path has "\\\\" as its drive and counts server and share as two parts.
TEST(FilePathTest, TakesPathsApart) {
  struct Case {
    const char* path;
    const char* drive;
    const char* directory;  // CFilePath::directory
    const char* name;
    const char* extension;
    const char* full;
    int parts;
  } cases[] = {
      {"\"C:/models/house.y3d\"", "C:", "C:\\models\\", "house", "y3d", "C:\\models\\house.y3d", 1},
      {"house.y3d", "", ".\\", "house", "y3d", ".\\house.y3d", 0},
      {"\\\\server\\share\\a.txt", "\\\\", "\\\\server\\share\\", "a", "txt",
       "\\\\server\\share\\a.txt", 2},
      {".hidden", "", ".\\", "", "hidden", ".\\.hidden", 0},
      {"D:\\t", "D:", "D:\\", "t", "", "D:\\t", 0},
      {"\\a\\b.c.d", "", "\\a\\", "b.c", "d", "\\a\\b.c.d", 1},
      {"", "", ".\\", "", "", ".\\", 0},
      {"sub/dir/f", "", "sub\\dir\\", "f", "", "sub\\dir\\f", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    CFilePath& path = CFilePath::instance();
    path.setPath(c.path);
    EXPECT_EQ(path.drive(), c.drive);
    EXPECT_EQ(path.directory(), c.directory);
    EXPECT_EQ(path.name(), c.name);
    EXPECT_EQ(path.extension(), c.extension);
    EXPECT_EQ(path.fullPath(), c.full);
    EXPECT_EQ(path.directoryCount(), c.parts);
    CFilePath::release();
  }
}

TEST(FilePathTest, DirectoryPartsAndQuotes) {
  CFilePath& path = CFilePath::instance();
  path.setPath("C:\\one\\two\\x.y");
  EXPECT_EQ(path.directoryPart(0), "one");
  EXPECT_EQ(path.directoryPart(1), "two");
  EXPECT_EQ(path.directoryPart(2), "");
  // -1 asks for the whole directory without its drive; an index past the last part gives an empty
  // text.
  EXPECT_EQ(path.directoryPart(-1), "\\one\\two\\");
  std::string quoted = "\"x\"";
  path.trimQuotes(quoted);
  EXPECT_EQ(quoted, "x");
  std::string lone = "\"";
  path.trimQuotes(lone);
  EXPECT_EQ(lone, "");
  // Ends the use of the reference taken above; the instance is fetched anew below.
  CFilePath::release();
  // A new singleton after release starts empty.
  EXPECT_EQ(CFilePath::instance().fullPath(), ".\\");
  CFilePath::release();
}

class FilePathFiles : public test::ViewerFolder {};

TEST_F(FilePathFiles, FileAndDirectoryChecks) {
  test::writeText(path("model.y3b"), "x");
  std::filesystem::create_directory(path("sub"));
  EXPECT_TRUE(pathFileExists(path("model.y3b")));
  EXPECT_TRUE(pathFileExists("MODEL.Y3B"));  // found without regard to case
  EXPECT_FALSE(pathFileExists(path("missing.y3b")));
  EXPECT_FALSE(pathFileExists(path("sub")));    // a directory is no file
  EXPECT_FALSE(pathFileExists(folder_ + "/"));  // an empty name
  CFilePath& p = CFilePath::instance();
  p.setPath("C:\\");
  EXPECT_TRUE(p.directoryExists());
  // The last component is taken as a file name, so "/x" is needed for "sub" to count as the
  // directory.
  p.setPath(path("sub") + "/x");
  EXPECT_TRUE(p.directoryExists());
  p.setPath(path("nothing") + "/x");
  EXPECT_FALSE(p.directoryExists());
  CFilePath::release();
}

// Quotes stay in the words and protect the spaces between them. A closing quote ends the word even
// without a space, so a"b c"d gives two words, and two trailing spaces leave one empty word.
TEST(CommandWordsTest, SplitsByTheViewersRules) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"\"C:\\Yv\\vuzo3d_c\\vuzo3d.exe \" -c=\"C:\\w\\INIFILES\\VUZO3D.INI\" "
       "\"C:\\o\\y3bfile.y3b\"",
       {"\"C:\\Yv\\vuzo3d_c\\vuzo3d.exe \"", "-c=\"C:\\w\\INIFILES\\VUZO3D.INI\"",
        "\"C:\\o\\y3bfile.y3b\""}},
      {"a b", {"a", "b"}},
      {"a b  ", {"a", "b", ""}},
      {"\"never closed", {"\"never closed"}},
      {"a\"b c\"d", {"a\"b c\"", "d"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> words;
    CCommandWords::instance().split(c.line, words);
    CCommandWords::release();
    EXPECT_EQ(words, c.words);
  }
}

TEST(PathTextTest, SeparatorsAndReplacing) {
  std::string text = "a";
  appendSeparator(text, false);
  EXPECT_EQ(text, "a\\");
  appendSeparator(text, true);
  EXPECT_EQ(text, "a\\");
  std::string empty;
  appendSeparator(empty, false);
  EXPECT_EQ(empty, "");
  std::string slashes = "a//b";
  // Each slash is replaced by itself, so a double one stays double.
  replaceAll(slashes, "/", "\\");
  EXPECT_EQ(slashes, "a\\\\b");
  std::string grow = "xx";
  replaceAll(grow, "x", "xx");  // scanning on after each replacement ends
  EXPECT_EQ(grow, "xxxx");
}

}  // namespace
}  // namespace vz
