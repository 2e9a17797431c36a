// RDDEF2 over work folders holding VARIABLE.YVA, FKEY_ASS.YVA and list files.
#include <gtest/gtest.h>

#include <string>

#include "attributes/variable_table.h"
#include "console/file_list_table.h"
#include "console/file_lists.h"
#include "console/function_key_table.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/start_services.h"
#include "database/file_name_forms.h"
#include "shell/tests/start_fixture.h"

namespace {

using starttest::NoStartFiles;

// RDDEF2 leaves its results in global tables; these helpers read them back as plain values. The
// base fixture provides empty folders, so the tables are filled from just the files a test writes
// and the built-in values.
class StartTables : public NoStartFiles {
 protected:
  static double value(const std::string& name) {
    // A missing name fails the test here and yields -1; defined() is for names that may rightly be
    // absent.
    double v = -1.0;
    EXPECT_TRUE(yv::variableValue(name, v)) << name;
    return v;
  }
  static bool defined(const std::string& name) {
    double v = 0.0;
    return yv::variableValue(name, v);
  }
  // Lines of the message window shown that hold the text.
  static int shownWith(const std::string& text) {
    int n = 0;
    for (const std::string& l : yv::shownMessageLines()) n += l.find(text) != std::string::npos;
    return n;
  }
  static const File_List_Kind_Record& symbolLists() { return File_List_Table.kinds[0]; }
  // Entries are numbered from 1 here, as in groupFirst and groupLast, while the array starts at 0.
  static std::string entry(int n) {
    return yv::usedText(symbolLists().entries[static_cast<std::size_t>(n - 1)]);
  }
};

TEST_F(StartTables, VariablesSkipLimitsAndKeepTheLastValue) {
  write(work() + "/VARIABLE.YVA", "A1\n5.0\nLIM_MAXX\n100\nB2\n7\nA1\n9.5\nLIM_WIDE\n3\n");
  RDDEF2();
  EXPECT_DOUBLE_EQ(value("PI"), 3.141592653589793);
  // This is pi / 180 cut to 15 decimals. The comparison allows only 4 units in the last place, so
  // the full quotient would not match.
  EXPECT_DOUBLE_EQ(value("DTR"), 0.017453292519943);
  EXPECT_DOUBLE_EQ(value("A1"), 9.5) << "a name defined twice keeps the later value";
  EXPECT_DOUBLE_EQ(value("B2"), 7.0);
  EXPECT_FALSE(defined("LIM_MAXX"));
  // Only the eleven limit names are built in; any other is a variable.
  EXPECT_DOUBLE_EQ(value("LIM_WIDE"), 3.0);
}

TEST_F(StartTables, WithoutAVariableFileOnlyPiAndDtrAreDefined) {
  RDDEF2();
  EXPECT_DOUBLE_EQ(value("PI"), 3.141592653589793);
  EXPECT_DOUBLE_EQ(value("DTR"), 0.017453292519943);
  EXPECT_FALSE(defined("A1"));
}

// Hostile files end the reading where they stop making sense; what was read
// before stands.
TEST_F(StartTables, BadVariableFilesEndTheReading) {
  // Names and values alternate by line. A blank line where a name belongs ends the reading, so the
  // C1 after it stays undefined; the fourth case is the well-formed one.
  const struct {
    const char* text;
    bool c1;
  } cases[] = {
      {"A1\n1\nC1\nnot a number\n", false},
      {"A1\n1\n\nC1\n3\n", false},
      {"A1\n1\nC1\n", false},
      {"A1\n1\nC1\n3\n", true},
      {"A1\n1\n\x01\xff\x80\n\n", false},
  };
  for (const auto& c : cases) {
    // Variables outlast a reading: without this, the C1 defined by the fourth case would still be
    // there in the fifth.
    reset();
    write(work() + "/VARIABLE.YVA", c.text);
    RDDEF2();
    EXPECT_DOUBLE_EQ(value("A1"), 1.0) << c.text;
    EXPECT_EQ(defined("C1"), c.c1) << c.text;
  }
}

TEST_F(StartTables, FunctionKeysAreAssignedByName) {
  std::string text70(70, 'x');
  write(work() + "/FKEY_ASS.YVA",
        "F2   :- \nLINE.MEX\n\nS_F12:- \n" + text70 +
            "\nA_F4 :- \nNOT.MEX\nF6   :- \nNONE.MEX\nC_F5 :- \nC5.MEX\n");
  RDDEF2();
  auto text = [](int n) {
    return yv::usedText(Function_Key_Table.texts[static_cast<std::size_t>(n - 1)]);
  };
  EXPECT_EQ(text(1), "LINE.MEX");
  EXPECT_EQ(text(20), std::string(56, 'x')) << "56 characters of the text are kept";
  EXPECT_EQ(text(24), "C5.MEX") << "a blank record before is passed over";
  // A_F4 and F6 cannot be assigned, so their texts must turn up under no key, yet the C_F5 record
  // after them is still read.
  for (int n = 1; n <= yv::function_keys::kKeys; ++n) {
    if (n != 1 && n != 20 && n != 24) { EXPECT_EQ(text(n), "") << n; }
  }
}

// A key file cut short or holding bytes of no text keeps what it read
// before.
TEST_F(StartTables, BadKeyFilesKeepTheKeysReadBefore) {
  // The first text ends after a key name with no text line, so key 2 stays empty. The third gives
  // its length, 9 + 9 + 4 = 22 bytes, because a plain literal would stop at the first zero byte.
  const std::string cases[] = {"F2   :- \nLINE.MEX\nF3   :- ", "F2   :- \nLINE.MEX\n\x01\xff\x80",
                               std::string("F2   :- \nLINE.MEX\n\0\0\0\n", 22)};
  for (const std::string& c : cases) {
    reset();
    write(work() + "/FKEY_ASS.YVA", c);
    RDDEF2();
    EXPECT_EQ(yv::usedText(Function_Key_Table.texts[0]), "LINE.MEX");
    EXPECT_EQ(yv::usedText(Function_Key_Table.texts[1]), "");
  }
}

// Each shift state has ten places, F2 to F5 and then F7 to F12, with F6 left out: F7 is 5 and F12
// is 10. Shift starts at 11, control at 21 and alt at 31, so C_F4 is 20 + 3 = 23. Place 33 would
// be A_F4 and has a blank name.
TEST_F(StartTables, KeyNamesFollowTheTableLayout) {
  const struct {
    int n;
    const char* name;
  } cases[] = {{1, "F2   :- "},  {5, "F7   :- "},  {10, "F12  :- "}, {11, "S_F2 :- "},
               {23, "C_F4 :- "}, {31, "A_F2 :- "}, {33, "        "}, {40, "A_F12:- "}};
  for (const auto& c : cases) EXPECT_EQ(yv::function_keys::keyName(c.n), c.name) << c.n;
}

TEST_F(StartTables, ListFileGivesGroupsAndDropsMissingEntries) {
  write(work() + "/DOOR.SYM", "x");
  write(work() + "/WINDOW.SYM", "x");
  // Lines opening with "!" and blank lines are passed over, and "##" opens a group. An entry is
  // the first word without its extension, and it is kept only if the symbol file exists, which
  // drops GHOST.
  write(work() + "/PARTS.SYL",
        "! symbols of the plan\n\n## Openings\nDOOR.SYM  a door\nWINDOW\nGHOST.SYM\n"
        "## Empty\n");
  RDDEF2();
  const File_List_Kind_Record& k = symbolLists();
  ASSERT_EQ(k.entryCount, 2);
  EXPECT_EQ(entry(1), "DOOR");
  EXPECT_EQ(entry(2), "WINDOW");
  ASSERT_EQ(k.groupCount, 2);
  EXPECT_EQ(yv::usedText(k.groups[0]), "## Openings");
  EXPECT_EQ(k.groupFirst[0], 1);
  EXPECT_EQ(k.groupLast[0], 2);
  // An empty group has its first entry one past its last: 3 and 2 after two entries.
  EXPECT_EQ(k.groupFirst[1], 3);
  EXPECT_EQ(k.groupLast[1], 2);
  // Messages 96 (with the list file's name) and 3407, once; the tests'
  // installation has no catalogue, so each message shows as "***".
  EXPECT_EQ(shownWith("PARTS.SYL"), 1);
  EXPECT_EQ(shownWith("***"), 3);
}

TEST_F(StartTables, OverlongListsKeepTheirLimitsAndSayItOnce) {
  write(work() + "/A.SYM", "x");
  std::string text;
  for (int i = 0; i < 40; ++i) text += "## group " + std::to_string(i) + "\n";
  // The same name over and over still fills the list, so repeats within list files are not merged.
  // The surplus group lines before them do not stop the reading either.
  for (int i = 0; i < 300; ++i) text += "A\n";
  write(work() + "/BIG.SYL", text);
  write(work() + "/BIG2.SYL", text);
  RDDEF2();
  EXPECT_EQ(symbolLists().entryCount, yv::file_lists::kMaxEntries);
  EXPECT_EQ(symbolLists().groupCount, yv::file_lists::kMaxGroups);
  EXPECT_EQ(shownWith("BIG"), 1) << "message 4041 with the first list file, once";
}

TEST_F(StartTables, HostileListFilesAreReadSafely) {
  write(work() + "/A.SYM", "x");
  // The length is given because the text begins with a zero byte.
  const std::string cases[] = {std::string("\x00\x01\xff##\n", 5), std::string(5000, 'A'),
                               "A" + std::string(200, ' ') + ".\n..\n.SYM\n", "##\n##\n##"};
  for (const std::string& c : cases) {
    write(work() + "/HOSTILE.SYL", c);
    RDDEF2();
    EXPECT_LE(symbolLists().entryCount, yv::file_lists::kMaxEntries);
    // Whatever a line holds, an entry must stay a field of 64 characters.
    for (const std::string& e : symbolLists().entries) EXPECT_EQ(e.size(), 64u);
  }
}

TEST_F(StartTables, ANameInBothFoldersIsListedOnceFromTheWorkFolder) {
  write(work() + "/ABC.SYM", "x");
  write(install() + "/ABC.SYM", "x");
  write(install() + "/XYZ.SYM", "x");
  std::vector<std::string> names;
  int count = 0;
  List_Files_By_Type(names, count, 2, 10);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(yv::usedText(names[0]), "ABC");
  // The star marks a name found only in the installation folder; ABC has none because the work
  // folder's file comes first.
  EXPECT_EQ(yv::usedText(names[1]), "*XYZ");
}

}  // namespace
