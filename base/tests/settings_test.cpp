/*
 * Checks the ways to read and write settings: ini calls that name their file each time, the prof
 * family that works on a file and section chosen beforehand, main ini reads whose names come from
 * text slots, and text ini files read from an open stream. Each test starts from a freshly written
 * Y.INI. The chosen prof file and section stay in force between calls, so they must be set before
 * the first read or write.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

#include "base/tests/base_fixture.h"
#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"

namespace {

class Settings : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    // NOWRITEPROFILE=1 is just a value to read here. Writes to this file go through until
    // Ini_Write_Blocked is set.
    write("Y.INI", "[Miscellaneous]\nNOWRITEPROFILE=1\nctrace=3\n\n[List]\nnum=3\n1=A\n2=b\n3=C\n");
    file = path("Y.INI");
  }
  std::string file;
};

TEST_F(Settings, ReadsGiveValuesOrDefaultsWithinTheBuffer) {
  char buffer[8];
  EXPECT_EQ(iniReadString("miscellaneous", "ctrace", "x", buffer, sizeof buffer, file.c_str()), 1);
  EXPECT_STREQ(buffer, "3");
  // The result counts the characters stored: "default text" has 12, but a buffer of 8 holds 7 and
  // the closing NUL. Section and key names are matched without regard to case.
  EXPECT_EQ(iniReadString("miscellaneous", "missing", "default text", buffer, sizeof buffer,
                          file.c_str()),
            7);
  EXPECT_STREQ(buffer, "default");
  char whole[32];
  // A size of 0 sets no limit, so all 12 characters and the NUL arrive and the caller must have
  // room for them.
  EXPECT_EQ(iniReadString("miscellaneous", "ctrace", "default text", whole, 0, file.c_str()), 12);
  EXPECT_STREQ(whole, "default text");
  EXPECT_EQ(iniReadInt("Miscellaneous", "NOWRITEPROFILE", 0, file.c_str()), 1);
  EXPECT_EQ(iniReadInt("Miscellaneous", "missing", -4, file.c_str()), -4);
  EXPECT_EQ(iniReadInt("Miscellaneous", "ctrace", -4, path("none.ini").c_str()), -4);
}

TEST_F(Settings, WritesDeleteKeysAndSectionsAndAreBlockedByNoWriteProfile) {
  iniWriteString("Files", "LastWriteDta", "C:\\A.DTA", file.c_str());
  char buffer[64];
  iniReadString("files", "lastwritedta", "", buffer, sizeof buffer, file.c_str());
  EXPECT_STREQ(buffer, "C:\\A.DTA");

  iniWriteString("List", "2", "", file.c_str());  // empty value: the key goes
  EXPECT_EQ(iniReadInt("List", "2", -1, file.c_str()), -1);
  EXPECT_EQ(iniReadInt("List", "num", -1, file.c_str()), 3);
  iniWriteString("List", "", "x", file.c_str());  // empty key: the section goes
  EXPECT_EQ(iniReadInt("List", "num", -1, file.c_str()), -1);

  // The flush and the two blocked writes below must leave the file exactly as it is now.
  const std::string before = read("Y.INI");
  iniWriteString("", "", "", file.c_str());  // flush only
  EXPECT_EQ(read("Y.INI"), before);

  Ini_Write_Blocked = 1;
  iniWriteString("Files", "LastWriteDta", "C:\\B.DTA", file.c_str());
  iniWriteString("Miscellaneous", "", "", file.c_str());
  EXPECT_EQ(read("Y.INI"), before);
  // The prof family is not blocked.
  profSetFile(file.c_str());
  profSetSection("Files");
  EXPECT_EQ(profWriteString("LastReadDta", ""), 0);
  EXPECT_NE(read("Y.INI"), before);
}

TEST_F(Settings, ProfFamilyOnTheChosenFileAndSection) {
  EXPECT_EQ(profSetFile(file.c_str()), static_cast<int>(file.size()) + 1);
  // The result counts the closing NUL: six characters give 7.
  EXPECT_EQ(profSetSection("Values"), 7);
  profWriteDouble("Scale", 1.5);
  profWriteInt("Count", -12);
  profWriteString("Word", "abc");
  profWriteStringN(4, "four");
  EXPECT_NE(read("Y.INI").find("Scale=1.500000"), std::string::npos);
  EXPECT_EQ(profGetDouble("Scale", 9), 1.5);
  EXPECT_EQ(profGetDouble("Word", 9), 9);
  EXPECT_EQ(profGetDouble("Missing", 9), 9);
  EXPECT_EQ(profGetInt("Count", 0), -12);
  // The double read falls back on its default for the text "abc", but the whole-number read gives
  // 0 for text and not the default 7.
  EXPECT_EQ(profGetIntN(4, 7), 0);  // "four" is no number
  char buffer[8];
  EXPECT_EQ(profGetStringN(4, "", buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "four");
  profWriteString("Ratio", "2.5");
  EXPECT_EQ(profGetDouble("Ratio", 0), 2.5);
}

// The result is the entry's number, with case ignored, so "B" finds 2=b. The entries start at 1,
// which leaves 0 to say that the value or the whole section is missing.
TEST_F(Settings, FindValueInANumberedList) {
  EXPECT_EQ(profFindValue(file.c_str(), "List", "B"), 2);
  EXPECT_EQ(profFindValue(file.c_str(), "List", "c"), 3);
  EXPECT_EQ(profFindValue(file.c_str(), "List", "D"), 0);
  EXPECT_EQ(profFindValue(file.c_str(), "NoList", "A"), 0);
}

TEST_F(Settings, MainIniReadsThroughTheSlotNames) {
  yv::installBridgeHooks();  // the slots are the shell's, as in the program
  setMainIniFile(file.c_str());
  const std::string section = "Miscellaneous", key = "ctrace";
  // profGetMainInt takes only a default and a result; the section comes from slot 5 and the key
  // from slot 6.
  yv::above::setTextSlot(5, section, static_cast<int>(section.size()));
  yv::above::setTextSlot(6, key, static_cast<int>(key.size()));
  int value = 0;
  profGetMainInt(8, value);
  EXPECT_EQ(value, 3);
  const std::string longKey(300, 'k');
  yv::above::setTextSlot(6, longKey, static_cast<int>(longKey.size()));
  // No key matches the 300 letters, so the default 8 comes back.
  profGetMainInt(8, value);
  EXPECT_EQ(value, 8);
  int ftrace = -1, ptrace = -1;
  readTraceSwitches(ftrace, ptrace);
  EXPECT_EQ(ftrace, 0);
  EXPECT_EQ(ptrace, 0);
  setMainIniFile("");
}

TEST_F(Settings, TextIniFilesReadFromTheStreamPosition) {
  write("t.ini", "# Width = 5\nHeight=2\nWidth = 10  \t\n[Next]\nDepth=3\n");
  std::FILE* f = std::fopen(path("t.ini").c_str(), "r");
  ASSERT_NE(f, nullptr);
  char value[32];
  // The line starting with # does not count as the key. The value keeps the blank after the equals
  // sign and loses the blanks and tab at its end.
  EXPECT_TRUE(textIniGetValue(f, "Width", value, sizeof value));
  EXPECT_STREQ(value, " 10");
  EXPECT_FALSE(textIniGetValue(f, "Depth", value, sizeof value));  // stops at [Next]
  // The search goes on from where the stream stands, so without the rewind a failure would say
  // nothing about case.
  std::rewind(f);
  EXPECT_FALSE(textIniGetValue(f, "width", value, sizeof value));  // case counts
  std::fclose(f);
  EXPECT_TRUE(textIniHasSection("a\n[Next]\n", "Next"));
  EXPECT_FALSE(textIniHasSection("a\n[Nex]\n", "Next"));
}

TEST_F(Settings, TextLinesWithAndWithoutTabs) {
  write("l.txt", "a\tb\r\nlast");
  std::FILE* f = std::fopen(path("l.txt").c_str(), "r");
  char line[32];
  // Tabs run to stops of eight columns: a, seven blanks and b make nine characters, and the CR LF
  // is dropped.
  EXPECT_EQ(readTextLineExpanded(f, line, sizeof line), 9);
  EXPECT_STREQ(line, "a       b");
  // A buffer of 3 holds two characters and the NUL. The rest of the line is lost: the next read
  // meets the end of the file and gives -1.
  EXPECT_EQ(readTextLine(f, line, 3), 2);
  EXPECT_STREQ(line, "la");
  EXPECT_EQ(readTextLine(f, line, sizeof line), -1);
  std::fclose(f);
}

}  // namespace
