/*
 * Checks how file names are expanded, shortened, split and stripped, and how a symbol file gets
 * its number in the global table. The FileNames tests run on invented folder settings, which the
 * fixture puts into a global record and takes out again. Names go in as fixed fields of 256
 * characters and most results are compared by their used text. The two path-shortening tests take
 * their width or field from the call and need no folders, so they do without the fixture.
 */
#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/text_shortening.h"

namespace {

class FileNames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders are global, so the whole record is copied before the change and put back after
    // each test.
    saved_ = File_Name_Folders;
    File_Name_Folders.install = "C:\\YV\\";
    File_Name_Folders.alternate = "D:\\ALT\\";
    File_Name_Folders.work = "C:\\WORK\\";
    File_Name_Folders.iniFiles = "C:\\WORK\\INIFILES\\";
    File_Name_Folders.currentStore = "";
  }
  void TearDown() override { File_Name_Folders = saved_; }
  File_Name_Folders_Record saved_;
};

struct FullCase {
  const char* in;
  int kind;
  const char* out;
  int length;
};

TEST_F(FileNames, FullFileNameExpandsAndExtends) {
  // The first character picks the folder: "*" gives the installation folder, 6 + 8 = 14
  // characters, and "_" the alternate one, 7 + 5 = 12. Kind 41 replaces the extension, kind 47
  // adds one after .JPEG. A "!" name stays as it is and reports length 1, not 6.
  const FullCase cases[] = {
      {"*PLAN", 1, "C:\\YV\\PLAN.DTA", 14},
      {"PLAN.OLD", 41, "PLAN.PTA", 8},
      {"!ANY.X", 1, "!ANY.X", 1},
      {"X.JPEG", 47, "X.JPEG.JPG", 10},
      {"JOB.NC", 17, "JOB.NC", 6},
      {"_S", 2, "D:\\ALT\\S.SYM", 12},
      {"", 1, "", 0},
      {"A", 0, "A", 1},
  };
  for (const auto& c : cases) {
    std::string name = yv::fixedField(c.in, 256);
    // No case expects -5, so a length that is never set fails the check.
    int length = -5;
    Full_File_Name(name, length, c.kind);
    EXPECT_EQ(yv::usedText(name), c.out) << c.in;
    EXPECT_EQ(length, c.length) << c.in;
    EXPECT_EQ(name.size(), 256u);
  }
}

// The functions share one signature, result first, so one table can drive them all.
struct ShortCase {
  void (*fn)(std::string&, const std::string&);
  const char* in;
  const char* out;
};

TEST_F(FileNames, ShortFormsByMember) {
  // Folders match in either case. The result comes out in capitals, except from the function that
  // keeps case.
  const ShortCase cases[] = {
      {Short_File_Name, "C:\\YV\\LIB\\A.DTA", "*LIB\\A.DTA"},
      {Short_File_Name, "C:\\WORK\\A.DTA", "A.DTA"},
      {Short_File_Name, "*A.DTA", "*A.DTA"},  // the "*" still names the installation folder
      {Short_File_Name, "%%c:\\work\\b.dta", "B.DTA"},
      {Short_File_Name, "D:\\ALT\\Q.DTA", "Q.DTA"},
      {Short_Path_Name, "C:\\YV\\A.DTA", "*A.DTA"},
      {Short_Path_Name, "%C:\\WORK\\A", "%C:\\WORK\\A"},
      {Strip_Work_Or_Install_Folder, "C:\\YV\\A.DTA", "A.DTA"},
      {Short_Symbol_File_Name, "C:\\WORK\\INIFILES\\GOTH.SYM", "GOTH"},
      {Short_Symbol_File_Name, "", ""},
      {Short_Symbol_File_Name_Keep_Case, "c:\\work\\Goth.sym", "Goth"},
      {Short_Symbol_List_Name, "C:\\YV\\ROMAN.SYM", "ROMAN"},
  };
  for (const auto& c : cases) {
    // The filler is not blank, so a character the function leaves unwritten shows up in the
    // comparison.
    std::string s(256, '#');
    c.fn(s, yv::fixedField(c.in, 256));
    EXPECT_EQ(yv::usedText(s), c.out) << c.in;
  }
}

TEST_F(FileNames, SymbolFileTableFindsOrAdds) {
  // The fixture restores only the folders, so the table is cleared here.
  Symbol_File_Table = Symbol_File_Table_Record{};
  int a = 0, b = 0, c = 0;
  Find_Or_Add_Symbol_File(a, yv::fixedField("C:\\YV\\ROMAN.SYM", 256));
  // The bare name must find the entry made from the full path, and not add a second one.
  Find_Or_Add_Symbol_File(b, yv::fixedField("ROMAN", 256));
  Find_Or_Add_Symbol_File(c, yv::fixedField("GOTH", 256));
  EXPECT_EQ(a, 2);  // a count outside 1..120 starts at 1
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(Symbol_File_Table.loadState[3], -2);
  // At 120 the table is full: a new name is not added and the caller's number keeps its 77.
  Symbol_File_Table.count = 120;
  int d = 77;
  Find_Or_Add_Symbol_File(d, yv::fixedField("NEW", 256));
  EXPECT_EQ(d, 77);
  EXPECT_EQ(Symbol_File_Table.count, 120);
}

TEST_F(FileNames, SplitAndStrip) {
  std::string name = yv::fixedField("C:\\A\\B\\FILE.X", 256), folder;
  int length = 0;
  Split_Path_Name(name, folder, length);
  EXPECT_EQ(yv::usedText(name), "FILE.X");
  EXPECT_EQ(yv::usedText(folder), "C:\\A\\B\\");
  // The length is that of the folder, 7 for "C:\A\B\", not the 6 of "FILE.X".
  EXPECT_EQ(length, 7);
  name = yv::fixedField("_X", 256);
  Split_Path_Name(name, folder, length);
  EXPECT_EQ(yv::usedText(name), "X");
  EXPECT_EQ(length, 1);
  for (const char* n : {"A.JPG", "A.JPEG"}) {
    std::string s = yv::fixedField(n, 256);
    Strip_Extension(s, length);
    EXPECT_EQ(yv::usedText(s), "A");
    EXPECT_EQ(length, 1);
  }
}

TEST(ShortenPath, KeepsTheTailAndNeverExceedsTheWidth) {
  std::string path = "C:\\" + std::string(150, 'a') + "\\second\\tail\\FILE.DTA";
  std::string r(256, ' ');
  Shorten_Path(path, static_cast<int>(path.size()), r, 80);
  const std::string got = yv::usedText(r);
  EXPECT_EQ(got.size(), 80u);
  EXPECT_EQ(got.substr(got.size() - 14), "\\tail\\FILE.DTA");
  EXPECT_NE(got.find("..."), std::string::npos);
  // Only the upper limit is checked here. Width 10 cannot even hold "..." and "\FILE.DTA"
  // together, 3 + 9 = 12.
  for (int w : {10, 30, 60, 73, 79, 100}) {
    Shorten_Path(path, static_cast<int>(path.size()), r, w);
    EXPECT_LE(yv::usedText(r).size(), static_cast<std::size_t>(w)) << w;
  }
  const std::string noSlash(200, 'b');
  Shorten_Path(noSlash, 200, r, 100);
  // With no backslash to cut at, the result stays well below the width of 100.
  EXPECT_EQ(yv::usedText(r).size(), 79u);
  std::string folder(48, ' ');
  Shorten_Folder_Text(std::string(60, 'c'), folder);
  EXPECT_EQ(folder.size(), 48u);
  EXPECT_EQ(folder.substr(22, 3), "...");
}

// A path is shortened only when its used part is 49 characters or more:
// the first 22, "..." and the last 23, in a field of 48. Blanks after the
// path do not count.
TEST(ShortenPath48, KeepsTheHeadAndTheTailOfALongPath) {
  // The letters change from place to place, so a cut that is off by one shows; a run of one letter
  // would hide it.
  const auto pathOf = [](int n) {
    std::string p;
    for (int i = 0; i < n; ++i) p += static_cast<char>('A' + i % 26);
    return p;
  };
  struct Case {
    int used, field;
    bool shortened;
  } const cases[] = {{0, 224, false}, {1, 224, false}, {48, 48, false},  {48, 224, false},
                     {49, 49, true},  {49, 224, true}, {120, 224, true}, {224, 224, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.used) + " in " + std::to_string(c.field));
    const std::string path = pathOf(c.used);
    // The wrong size at the start proves that the function itself sets the result to 48
    // characters.
    std::string result = "not touched";
    Shorten_Path_48(yv::fixedField(path, c.field), result);
    ASSERT_EQ(result.size(), 48u);
    const std::string expected =
        c.shortened ? path.substr(0, 22) + "..." + path.substr(path.size() - 23) : path;
    EXPECT_EQ(result, yv::fixedField(expected, 48));
  }
}

}  // namespace
