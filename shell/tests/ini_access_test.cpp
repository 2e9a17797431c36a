/*
 * Checks the INI accessors against a small file written afresh for each test. The fixture points
 * Config.Ini_File_Path at it, the tests read and write through the accessors, and results are
 * compared as values or as the raw text of the file. The Misc calls work on its section
 * [Miscellaneous]. The paths sit in the shared Config, so a test sets the one its accessor uses
 * before expecting values from that file.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"
#include "shell/tests/frame_fixture.h"
#include "shell/text_slots.h"

namespace {
class IniAccess : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    file = root() + "/MAIN.INI";
    yv::assignPadded(Config.Ini_File_Path, file);
    // Word and BadReal are not numbers, Empty has no text, and Real is a number but no integer.
    // Count stands alone in [Other], so its removal shows in the raw text.
    write("[Miscellaneous]\nGood=12\nWord=abc\nEmpty=\nReal=2.5\nBadReal=x1\n[Other]\nCount=7\n");
  }
  // The temporary stream closes at the end of the statement, so the text is written out before an
  // accessor opens the file.
  void write(const std::string& content) const { std::ofstream(file, std::ios::binary) << content; }
  std::string content() const { return read(file); }
  std::string file;
};

struct IntCase {
  const char* key;
  int expected;
};

TEST_F(IniAccess, IntegersThatDoNotReadKeepTheDefault) {
  const IntCase cases[] = {
      {"Good", 12}, {"Word", -3}, {"Empty", -3}, {"Missing", -3}, {"Real", -3}};
  for (const auto& c : cases) {
    // Starts at a number that is neither a result nor the default, so a call that left the
    // variable alone would fail. Real=2.5 gives -3 here, not 2.
    int value = 99;
    Get_Misc_Int(c.key, value, -3);
    EXPECT_EQ(value, c.expected) << c.key;
  }
}

TEST_F(IniAccess, RealsThatDoNotReadKeepTheDefault) {
  const struct {
    const char* key;
    double expected;
  } cases[] = {
      {"Real", 2.5}, {"Good", 12.0}, {"BadReal", 0.75}, {"Missing", 0.75}, {"Empty", 0.75}};
  for (const auto& c : cases) {
    double value = 0;
    Get_Misc_Real(c.key, value, 0.75);
    EXPECT_DOUBLE_EQ(value, c.expected) << c.key;
  }
}

TEST_F(IniAccess, NumbersWrittenReadBack) {
  Put_Misc_Int("Count", -42);
  Put_Misc_Real("Scale", 1.25);
  Put_Ini_Int("Other", "Pens", 64);
  Put_Ini_Real("Other", "Ratio", 0.5);
  int i = 0;
  double r = 0;
  Get_Misc_Int("Count", i, 0);
  EXPECT_EQ(i, -42);
  Get_Misc_Real("Scale", r, 0);
  EXPECT_DOUBLE_EQ(r, 1.25);
  Get_Ini_Int("Other", "Pens", i, 0);
  EXPECT_EQ(i, 64);
  Get_Ini_Real("Other", "Ratio", r, 0);
  EXPECT_DOUBLE_EQ(r, 0.5);
  EXPECT_NE(content().find("Count=-42\n"), std::string::npos);
  EXPECT_NE(content().find("Scale=1.25\n"), std::string::npos);
}

TEST_F(IniAccess, TextsAreTrimmedPaddedAndAnEmptyResultIsOneBlank) {
  Put_Misc_String("Name", "HOUSE      ");
  EXPECT_NE(content().find("Name=HOUSE\n"), std::string::npos);
  std::string field(20, '#');
  // Blanks after the section, key and path do not count; the result is the length without padding,
  // 5 for HOUSE in a field of 20.
  EXPECT_EQ(Get_Ini_String("Miscellaneous ", "Name  ", "x", field, 20, file + "   "), 5);
  EXPECT_EQ(field, yv::fixedField("HOUSE", 20));
  EXPECT_EQ(Get_Ini_String("Miscellaneous", "Empty", "", field, 20, file), 0);
  EXPECT_EQ(field, std::string(20, ' '));
  // A width of 1 cuts 12 to its first character, and the result counts the cut text.
  EXPECT_EQ(Get_Ini_String("Miscellaneous", "Good", "", field, 1, file), 1);
  EXPECT_EQ(yv::configText(field), "1");
}

TEST_F(IniAccess, AnEmptyValueRemovesTheKeyAndAnEmptyKeyTheSection) {
  Put_Ini_String("Other", "Count", "   ", file);
  EXPECT_EQ(content().find("Count=7"), std::string::npos);
  Put_Ini_String("Miscellaneous", "  ", "x", file);
  EXPECT_EQ(content().find("Good=12"), std::string::npos);
}

// A blank section is the section without a name (not the removal of a
// section); names longer than 64 characters are cut to 64.
TEST_F(IniAccess, ABlankSectionIsTheUnnamedOneAndLongNamesAreCut) {
  Put_Ini_String(" ", "Key", "v", file);
  EXPECT_NE(content().find("[]\nKey=v\n"), std::string::npos) << content();
  EXPECT_NE(content().find("Good=12"), std::string::npos);
  const std::string longKey(70, 'K');
  Put_Ini_String("Other", longKey, "1", file);
  EXPECT_NE(content().find(std::string(64, 'K') + "=1\n"), std::string::npos);
  // The search for 64 letters would also succeed at the end of a longer key; this one rules that
  // out.
  EXPECT_EQ(content().find(std::string(65, 'K')), std::string::npos);
}

TEST_F(IniAccess, NormalTerminationIsWrittenIntoMiscellaneous) {
  Set_Normal_Termination();
  int value = 0;
  Get_Misc_Int("NormalTermination", value, 0);
  EXPECT_EQ(value, 1);
}

TEST_F(IniAccess, NamedFilesAndTheKirnControlFile) {
  const std::string other = root() + "/OTHER.INI";
  Put_File_Ini_Int(other, "Table", "Rows", 36);
  int rows = 0;
  Get_File_Ini_Int(other, "Table", "Rows", rows, 0);
  EXPECT_EQ(rows, 36);
  yv::assignPadded(Config.Kirn_Cont_Path, root() + "/KIRNCONT.INI");
  Put_Kirn_Cont_String("VQU_FILE", "RUN.VQU  ");
  Put_Kirn_Cont_Int("Level", 2);
  // The whole file is compared, so the order of the two puts matters.
  EXPECT_EQ(read(root() + "/KIRNCONT.INI"), "[KIRN_CONT]\nVQU_FILE=RUN.VQU\nLevel=2\n");
}

TEST_F(IniAccess, SettingsIntegersComeFromTheWindowLayersFileThroughSlotsFiveAndSix) {
  int value = 0;
  Get_Settings_Int("display options", "width", value, 640);
  EXPECT_EQ(value, 640);  // no settings file of the window layers
  Config.Settings_Ini_Path = root() + "/SETTINGS.INI";
  std::ofstream(Config.Settings_Ini_Path) << "[display options]\nwidth=800\n";
  Get_Settings_Int("display options", "width", value, 640);
  EXPECT_EQ(value, 800);
  EXPECT_EQ(yv::textSlot(5), "display options");
  EXPECT_EQ(yv::textSlot(6), "width");
}
}  // namespace
