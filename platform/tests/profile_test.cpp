/*
 * Writes small INI files into a temporary folder and checks what the pl::profile functions read
 * from them and leave in them. Reads are checked by value, writes mostly by comparing the whole
 * file byte for byte, so a lost comment or a changed line end shows. Later tests cover bare file
 * names, lines without a key name, and a snapshot that has to agree with the direct lookups.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/tests/temp_dir.h"

namespace {

using pltest::TempDir;

// Holds the forms the reader must cope with: spaces around the equals sign, a quoted value, a
// trailing backslash, both comment signs, and numbers with text behind or instead of digits.
const char* const kSample =
    "; settings\r\n"
    "[Location]\r\n"
    "YorvaneDir = C:\\YV\\\r\n"
    "Quoted=\"a b\"\r\n"
    "\r\n"
    "# a comment\r\n"
    "[Miscellaneous]\r\n"
    "ctrace=3\r\n"
    "Negative=-12x\r\n"
    "Word=abc\r\n";

TEST(Profile, ReadsWithoutRegardToCaseAndGivesDefaults) {
  TempDir dir;
  // Written as Y.INI but opened as y.ini: on a file system that tells case apart, the lookup has
  // to find the file whatever the case of its name.
  dir.write("Y.INI", kSample);
  const std::string f = dir / "y.ini";
  struct Case {
    const char *section, *key, *expected;
  } cases[] = {
      {"Location", "YorvaneDir", "C:\\YV\\"}, {"LOCATION", "yorvanedir", "C:\\YV\\"},
      {"Location", "Quoted", "a b"},          {"Location", "Missing", "dflt"},
      {"Nowhere", "YorvaneDir", "dflt"},      {"miscellaneous", "ctrace", "3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pl::profileGetString(f, c.section, c.key, "dflt"), c.expected) << c.key;
  EXPECT_EQ(pl::profileGetInt(f, "MISCELLANEOUS", "CTRACE", 7), 3);
  EXPECT_EQ(pl::profileGetInt(f, "Miscellaneous", "Negative", 7), -12);
  // The default stands in for a missing key or file only. A key that is there but has no leading
  // digits gives 0, while "-12x" gives -12.
  EXPECT_EQ(pl::profileGetInt(f, "Miscellaneous", "Word", 7), 0);
  EXPECT_EQ(pl::profileGetInt(f, "Miscellaneous", "Missing", 7), 7);
  EXPECT_EQ(pl::profileGetInt(dir / "none.ini", "a", "b", 7), 7);
  EXPECT_EQ(pl::profileSections(f), (std::vector<std::string>{"Location", "Miscellaneous"}));
  EXPECT_EQ(pl::profileKeys(f, "location"), (std::vector<std::string>{"YorvaneDir", "Quoted"}));
}

TEST(Profile, WritesKeepCommentsBlankLinesAndOrder) {
  TempDir dir;
  dir.write("y.ini", kSample);
  const std::string f = dir / "y.ini";
  ASSERT_TRUE(pl::profileWrite(f, "location", "yorvanedir", "D:\\NEW\\"));
  ASSERT_TRUE(pl::profileWrite(f, "Location", "Added", "1"));
  ASSERT_TRUE(pl::profileWrite(f, "New", "k", "v"));
  // A replaced line keeps the file's spelling of the key but loses the spaces around its equals
  // sign. The added key goes after the section's last key, before the blank line, and a new
  // section gets a blank line in front.
  EXPECT_EQ(dir.read("y.ini"),
            "; settings\r\n"
            "[Location]\r\n"
            "YorvaneDir=D:\\NEW\\\r\n"
            "Quoted=\"a b\"\r\n"
            "Added=1\r\n"
            "\r\n"
            "# a comment\r\n"
            "[Miscellaneous]\r\n"
            "ctrace=3\r\n"
            "Negative=-12x\r\n"
            "Word=abc\r\n"
            "\r\n"
            "[New]\r\n"
            "k=v\r\n");
}

TEST(Profile, NullValueDeletesTheKeyNullKeyTheSection) {
  TempDir dir;
  dir.write("y.ini", kSample);
  const std::string f = dir / "y.ini";
  ASSERT_TRUE(pl::profileWrite(f, "MISCELLANEOUS", "Word", std::nullopt));
  EXPECT_EQ(pl::profileGetString(f, "Miscellaneous", "Word", "gone"), "gone");
  EXPECT_EQ(pl::profileGetString(f, "Miscellaneous", "ctrace", ""), "3");
  ASSERT_TRUE(pl::profileWrite(f, "location", std::nullopt, std::nullopt));
  EXPECT_EQ(pl::profileSections(f), std::vector<std::string>{"Miscellaneous"});
  // A deleted section takes everything up to the next header with it, here also the blank line and
  // "# a comment". The line above the first header belongs to no section and stays.
  EXPECT_EQ(dir.read("y.ini"), "; settings\r\n[Miscellaneous]\r\nctrace=3\r\nNegative=-12x\r\n");
  // Flush only: nothing changes.
  ASSERT_TRUE(pl::profileWrite(f, std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(dir.read("y.ini"), "; settings\r\n[Miscellaneous]\r\nctrace=3\r\nNegative=-12x\r\n");
}

TEST(Profile, UnixLineEndsAndAByteOrderMarkAreRead) {
  TempDir dir;
  // The three mark bytes stand right before the bracket; unless they are skipped, the first line
  // is not seen as a header.
  dir.write("u.ini", "\xEF\xBB\xBF[First]\nkey=1\n");
  EXPECT_EQ(pl::profileGetInt(dir / "u.ini", "first", "KEY", 0), 1);
}

TEST(Profile, TheFileIsMadeOnTheFirstWriteOnly) {
  TempDir dir;
  const std::string f = dir / "NEW.INI";
  // Deleting from a file that does not exist succeeds and creates nothing.
  ASSERT_TRUE(pl::profileWrite(f, "s", "k", std::nullopt));
  EXPECT_FALSE(pl::exists(f));
  ASSERT_TRUE(pl::profileWrite(f, "s", "k", ""));
  EXPECT_TRUE(pl::profileHasKey(f, "S", "K"));
  // An empty value counts as present, so the default is not given.
  EXPECT_EQ(pl::profileGetString(f, "s", "k", "d"), "");
  EXPECT_FALSE(pl::profileWrite(dir / "no/such/folder.ini", "s", "k", "v"));
}

}  // namespace

namespace {
TEST(Profile, ABareFileNameLivesInTheSystemFolder) {
  pltest::TempDir dir;
  const auto previous = std::getenv("XDG_CONFIG_HOME");
  // Copied before the variable is changed, since setenv may invalidate the pointer getenv
  // returned; afterwards that pointer is only compared with null.
  const std::string saved = previous != nullptr ? previous : "";
  ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  ASSERT_TRUE(pl::profileWrite("BARE.INI", "s", "k", "v"));
  EXPECT_EQ(dir.read("BARE.INI"), "[s]\r\nk=v\r\n");
  EXPECT_EQ(pl::profileGetString("bare.ini", "S", "K", ""), "v");
  if (previous != nullptr) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}
}  // namespace

namespace {

// Lines without a key name ("=v", "=", "[]") are lines like any other: they
// are read over without touching a name that is not there.
TEST(Profile, LinesWithoutANameAreReadSafely) {
  TempDir dir;
  dir.write("E.INI", "[]\r\n=v\r\n[S]\r\n=\r\n = w \r\nKey=1\r\n[S]\r\nKey=2\r\nOther=3\r\n");
  const std::string f = dir / "e.ini";
  EXPECT_EQ(pl::profileGetString(f, "S", "Key", "d"), "1");
  // The first nameless line of [S] wins: "=" gives an empty value, and " = w " after it is not
  // reached.
  EXPECT_EQ(pl::profileGetString(f, "S", "", "d"), "");
  // "[]" opens a section whose name is empty, so "=v" is found under two empty names.
  EXPECT_EQ(pl::profileGetString(f, "", "", "d"), "v");
  EXPECT_EQ(pl::profileGetString(f, "S", "Other", "d"), "d") << "only the first [S] is looked into";
  EXPECT_TRUE(pl::profileWrite(f, "S", "New", "4"));
  EXPECT_EQ(pl::profileGetInt(f, "S", "New", 0), 4);
}

// A snapshot answers as the lookups of the file do.
TEST(Profile, ASnapshotGivesWhatTheFileGives) {
  TempDir dir;
  // The second [Location] puts Later where a lookup must not find it; [E] adds a nameless key and
  // a value in single quotes.
  dir.write("Y.INI", std::string(kSample) + "[Location]\r\nLater=1\r\n[E]\r\n=v\r\nQ='x'\r\n");
  const std::string f = dir / "y.ini";
  const pl::ProfileSnapshot snapshot(f);
  for (const char* section : {"Location", "LOCATION", "Miscellaneous", "E", "None"})
    for (const char* key :
         {"YorvaneDir", "quoted", "ctrace", "Negative", "Word", "Later", "", "Q", "Missing"}) {
      SCOPED_TRACE(std::string(section) + "/" + key);
      EXPECT_EQ(snapshot.value(section, key).value_or("dflt"),
                pl::profileGetString(f, section, key, "dflt"));
      EXPECT_EQ(snapshot.intValue(section, key, 7), pl::profileGetInt(f, section, key, 7));
    }
  // YorvaneDir and Quoted; Later in the repeated section is not counted.
  EXPECT_EQ(snapshot.keyCount("location"), 2u);
  EXPECT_EQ(snapshot.keyCount("None"), 0u);
}

}  // namespace
