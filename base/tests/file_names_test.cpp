/*
 * Checks the functions that take paths apart, change them and resolve them, with backslashes and
 * with slashes. They write into a buffer of the caller whose size is passed along. Changes are
 * made in place, so several checks build on the path the previous one left.
 */
#include "base/file_names.h"

#include <gtest/gtest.h>

namespace {

std::string call(bool (*f)(const char*, char*, int), const char* path) {
  char out[300];
  f(path, out, sizeof out);
  return out;
}

TEST(FileNames, PartsOfAPath) {
  // Only the last dot of the name begins an extension, so DIR.X\FILE has none and file.tar.gz has
  // .gz. A bare drive gets a backslash: C: becomes C:\.
  struct Case {
    const char *path, *folder, *ext, *nameExt, *name;
  } cases[] = {
      {"C:\\DIR\\SUB\\FILE.DTA", "C:\\DIR\\SUB\\", ".DTA", "FILE.DTA", "FILE"},
      {"C:FILE.DTA", "C:\\", ".DTA", "FILE.DTA", "FILE"},
      {"dir/file.tar.gz", "dir/", ".gz", "file.tar.gz", "file.tar"},
      {"FILE", "", "", "FILE", "FILE"},
      {"C:\\DIR.X\\FILE", "C:\\DIR.X\\", "", "FILE", "FILE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(call(pathFolder, c.path), c.folder) << c.path;
    EXPECT_EQ(call(pathExtension, c.path), c.ext) << c.path;
    EXPECT_EQ(call(pathNameExt, c.path), c.nameExt) << c.path;
    EXPECT_EQ(call(pathName, c.path), c.name) << c.path;
  }
  EXPECT_TRUE(hasDrive("a:x"));
  EXPECT_FALSE(hasDrive("\\x"));
}

TEST(FileNames, ExtensionsAndReplacedNames) {
  char p[32] = "C:\\D.X\\FILE";
  EXPECT_TRUE(addDefaultExtension(p, sizeof p, ".DTA"));
  EXPECT_STREQ(p, "C:\\D.X\\FILE.DTA");
  // An extension that is already there stays.
  EXPECT_TRUE(addDefaultExtension(p, sizeof p, ".TTA"));
  EXPECT_STREQ(p, "C:\\D.X\\FILE.DTA");
  // The dot may be left out.
  EXPECT_TRUE(setExtension(p, sizeof p, "TTA"));
  EXPECT_STREQ(p, "C:\\D.X\\FILE.TTA");
  EXPECT_TRUE(replaceFileName(p, sizeof p, "OTHER.DTA"));
  EXPECT_STREQ(p, "C:\\D.X\\OTHER.DTA");
  char q[8] = "NAME";
  EXPECT_TRUE(replaceFileName(q, sizeof q, "NEW"));
  EXPECT_STREQ(q, "NEW");
  // NEW.LONGER needs 11 bytes with its end mark and q has 8, so the call refuses and leaves q
  // alone.
  EXPECT_FALSE(addDefaultExtension(q, sizeof q, ".LONGER"));
  EXPECT_STREQ(q, "NEW");
  char out[64];
  EXPECT_TRUE(joinFolderAndName("C:\\A\\x.dta", "D:\\B\\y.tta", out, sizeof out));
  EXPECT_STREQ(out, "C:\\A\\y.tta");
}

TEST(FileNames, ResolvingAgainstABase) {
  struct Case {
    const char *base, *path, *expected;
  } cases[] = {
      {"C:\\A\\B\\X.DTA", "D:\\Y.DTA", "D:\\Y.DTA"},
      {"C:\\A\\B\\X.DTA", "\\Y.DTA", "C:\\Y.DTA"},
      {"C:\\A\\B\\X.DTA", "..\\IMG\\P.BMP", "C:\\A\\IMG\\P.BMP"},
      {"C:\\A\\B\\X.DTA", ".\\P.BMP", "C:\\A\\B\\P.BMP"},
      {"/home/u/plans/x.dxf", "/srv/refs/y.dwg", "/srv/refs/y.dwg"},
      {"/home/u/plans/x.dxf", "../refs/y.dwg", "\\home\\u\\refs\\y.dwg"},
  };
  for (const auto& c : cases) {
    char out[300];
    EXPECT_TRUE(resolvePath(c.base, c.path, out, sizeof out));
    EXPECT_STREQ(out, c.expected) << c.path;
  }
}

}  // namespace
