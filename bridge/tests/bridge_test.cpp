#include "bridge/bridge.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/fixed_text.h"

#include "bridge/bridge_fields.h"
#include "base/directories.h"
#include "base/file_listing.h"
#include "base/tests/scratch_dir.h"
#include "base/system_services.h"
#include "platform/sound.h"
#include "platform/tests/print_service_fixture.h"
#include "graphics/main_window.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
  const char* label;
  std::string text;
  int used;
};

// The convention every bridge routine follows, on a scratch field of 9.
TEST(BridgeField, TrimsAndTerminates) {
  const FieldCase cases[] = {
      {"all blank reaches the service as one blank", "        ", 1},
      {"empty", "", 1},
      {"trailing blanks", "AB  ", 2},
      {"used length N: terminator at N + 1", "12345678", 8},
      {"cut at W", "1234567890", 8},
      {"carriage return counts as a blank", "AB\r     ", 2},
      {"a terminator ends the text", std::string("AB\0   ", 6), 2},
  };
  for (const FieldCase& c : cases) {
    yv::BridgeField<9> f;
    EXPECT_EQ(f.pass(c.text), c.used) << c.label;
    EXPECT_EQ(f.text()[static_cast<std::size_t>(c.used)], '\0') << c.label;
    EXPECT_EQ(std::string(f.c_str()).size(), static_cast<std::size_t>(c.used)) << c.label;
  }
  yv::BridgeField<9> blank;
  blank.pass("   ");
  EXPECT_STREQ(blank.c_str(), " ");
}

TEST(BridgeField, TextsComingBack) {
  yv::BridgeField<9> f;
  f.pass("ABCDEF");
  std::string field(4, '#');
  f.backByCount(field, 0, 4);
  EXPECT_EQ(field, "    ");
  f.backByCount(field, 3, 4);
  EXPECT_EQ(field, "ABC ");
  f.backByCount(field, 6, 2);
  EXPECT_EQ(field, "AB  ") << "the cap";
  std::string whole(12, '#');
  f.backWhole(whole);
  EXPECT_EQ(whole, std::string("ABCDEF\0  ", 9) + "   ") << "terminator travels with a whole field";
}

TEST(Bridge, BlankTextReachesTheServiceAsOneBlank) {
  Put_Device_Message_Line(std::string(512, ' '), 512);
  EXPECT_EQ(yv::lastDeviceMessageLine(), std::string(" \0", 2)) << "L + 1 characters";
  Put_Device_Message_Line(yv::fixedField("Hello", 512), 512);
  EXPECT_EQ(yv::lastDeviceMessageLine(), std::string("Hello\0", 6));
}

TEST(Bridge, Environment) {
  ::unsetenv("YV_BRIDGE_UNSET");
  ::setenv("YV_BRIDGE_SET", "value", 1);
  std::string value(32, '#');
  Get_Env(yv::fixedField("YV_BRIDGE_UNSET", 30), value);
  EXPECT_EQ(value, std::string(32, ' '));
  Get_Env(yv::fixedField("YV_BRIDGE_SET", 30), value);
  EXPECT_EQ(value, yv::fixedField("value", 32));
  std::string fresh;
  Get_Env(yv::fixedField("YV_BRIDGE_SET", 30), fresh);
  EXPECT_EQ(fresh.size(), 32u);

  std::string longValue(255, '#');
  Get_Env_Long(yv::fixedField("YV_BRIDGE_UNSET", 255), longValue);
  EXPECT_EQ(longValue[0], '\0');
  Get_Env_Long(yv::fixedField("YV_BRIDGE_SET", 255), longValue);
  EXPECT_EQ(longValue.substr(0, 6), std::string("value\0", 6));
}

class BridgeDirs : public yvtest::ScratchDir {};

TEST_F(BridgeDirs, PrefixDirectory) {
  const std::string work = yv::workDir();
  struct Case {
    std::string name, expected;
  } cases[] = {{"C:\\X.DTA", "C:\\X.DTA"},
               {"\\ROOT\\X.DTA", "\\ROOT\\X.DTA"},
               {"/ROOT/X.DTA", "/ROOT/X.DTA"},
               {work + "X.DTA", work + "X.DTA"},
               {"X.DTA", work + "X.DTA"}};
  for (const Case& c : cases) {
    std::string field = yv::fixedField(c.name, 256);
    Prefix_Directory(field, 0);
    EXPECT_EQ(field, yv::fixedField(c.expected, 256)) << c.name;
  }
  std::string name = yv::fixedField("X.DTA", 256);
  Prefix_Directory(name, 1);
  EXPECT_EQ(name, yv::fixedField("X.DTA", 256)) << "no directory for writable files is set";
  const std::string second = dir() + "/OUT";
  setSecondDirectory(second.c_str(), static_cast<int>(second.size()));
  Prefix_Directory(name, 1);
  EXPECT_EQ(name, yv::fixedField(yv::secondDir() + "X.DTA", 256));
  setSecondDirectory("", 0);
}

TEST_F(BridgeDirs, DirectoriesAreNotCutAt96) {
  const std::string deep = dir() + "/" + std::string(70, 'a') + "/" + std::string(40, 'b');
  std::filesystem::create_directories(deep);
  writeText(path("loc.ini"), "[Location]\nWorkFileDir=" + deep + "\n");
  setDirectoryIniFile(path("loc.ini").c_str());
  std::string field(256, '#');
  Get_Work_Directory(field, 256);
  const std::string work = yv::workDir();
  ASSERT_GT(work.size(), 96u);
  EXPECT_EQ(field.substr(0, work.size()), work);
  EXPECT_EQ(field[work.size()], '\0');
  EXPECT_EQ(field.back(), ' ');
}

TEST_F(BridgeDirs, SetListDirectoryTerminatesTheCallersText) {
  std::string directory = yv::fixedField(dir(), 224);
  Set_List_Directory(directory);
  EXPECT_EQ(directory[dir().size()], '\0');
}

TEST_F(BridgeDirs, FindFilesTurnsStepsIntoStatus) {
  writeText(path("THREE.TXT"), "a needle\n");
  writeText(path("TWO.TXT"), "needle\n");
  std::string name = yv::fixedField("", 256);
  int result = 9;
  Find_Files_With_Text_Bridge(1, 0, yv::fixedField(dir(), 256), yv::fixedField("*.TXT", 16),
                              yv::fixedField("", 256), yv::fixedField("needle", 256), name, result);
  EXPECT_EQ(result, 0) << "1 - r for a step that found a file";
  EXPECT_EQ(name, yv::fixedField("THREE.TXT", 256));
  Find_Files_With_Text_Bridge(1, 0, yv::fixedField(dir(), 256), yv::fixedField("*.TXT", 16),
                              yv::fixedField("TWO.TXT", 256), yv::fixedField("needle", 256), name,
                              result);
  EXPECT_EQ(result, 1);
}

TEST(Bridge, DateFromTimeText) {
  struct Case {
    const char* text;
    int day, month, year;
  } cases[] = {{"Tue Dec 15 03:45:12 2026", 15, 12, 26},
               {"Wed Jan 02 02:03:55 1980", 2, 1, 80},
               {"Mon Xyz 07 10:00:00 2001", 7, 12, 1},
               {"Mon Ju", 0, 12, 99}};
  for (const Case& c : cases) {
    int day = -1, month = -1, year = -1;
    Date_From_Time_Text(c.text, day, month, year);
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(month, c.month) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
  }
  int day = 0, month = 0, year = 0;
  Today_Date(day, month, year);
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
  EXPECT_GE(day, 1);
}

TEST(Bridge, BlanksToUnderscores) {
  std::string name = yv::fixedField("ONE TWO THREE", 20);
  Blanks_To_Underscores(name, 20);
  EXPECT_EQ(name, yv::fixedField("ONE_TWO_THREE", 20)) << "trailing blanks stay blanks";
}

// A fake sound player on PATH notes each file it is given and plays for a
// while; YV_HEADLESS is off for the test, as sounds are not played headless.
using PlaySoundModes = yvtest::ScratchDir;

TEST_F(PlaySoundModes, StartsLoopsAndStopsThroughThePlayer) {
  std::filesystem::create_directories(path("bin"));
  write("bin/aplay", "#!/bin/sh\necho \"$@\" >> " + path("played") + "\nexec sleep 5\n");
  std::filesystem::permissions(path("bin/aplay"), std::filesystem::perms::owner_all);
  pltest::PathFor onPath(path("bin") + ":/usr/bin:/bin");
  pltest::EnvFor shown("YV_HEADLESS", "0");
  write("BELL.WAV", "RIFF");
  write("RING.WAV", "RIFF");
  // The files played once that many have been (or a while has passed).
  const auto playedLines = [&](int expected) {
    int lines = 0;
    for (int i = 0; i < 300; ++i) {
      const std::string text = read("played");
      lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
      if (lines >= expected) break;
      pl::sleepMillis(10);
    }
    return lines;
  };
  const std::string bell = yv::fixedField("BELL.WAV", 256);
  Play_Sound(bell, 4, 0);
  EXPECT_EQ(playedLines(1), 1);
  EXPECT_NE(read("played").find("BELL.WAV"), std::string::npos);
  EXPECT_TRUE(pl::soundPlaying()) << "mode 4 plays in a loop";
  Play_Sound(bell, 4, 0);
  pl::sleepMillis(50);
  EXPECT_EQ(playedLines(1), 1) << "the sound already started";
  Play_Sound(bell, 0, 0);
  EXPECT_TRUE(pl::soundPlaying()) << "mode 0 does not stop a mode-4 sound";
  Play_Sound(bell, -1, 0);
  EXPECT_FALSE(pl::soundPlaying()) << "a negative mode stops it";
  Sound_Switch = 0;
  Play_Sound(yv::fixedField("RING.WAV", 256), 1, 0);
  pl::sleepMillis(50);
  EXPECT_EQ(playedLines(1), 1) << "sounds switched off";
  EXPECT_FALSE(pl::soundPlaying());
  Sound_Switch = 1;
  Play_Sound(yv::fixedField("RING.WAV", 256), 1, 0);
  EXPECT_EQ(playedLines(2), 2);
  Play_Sound(bell, -1, 0);
  EXPECT_FALSE(pl::soundPlaying());
}

TEST(Bridge, CancelledFileDialogLeavesTheName) {
  std::string name = yv::fixedField("OLD.DTA", 512);
  int index = 1, length = 9, flags = 0, nameOffset = 9, extOffset = 9, error = 9;
  File_Open_Dialog_Bridge(yv::fixedField("Drawings|*.DTA|", 80), index, name, length,
                          yv::fixedField("Open", 512), flags, nameOffset, extOffset, "DTA ", error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(name, yv::fixedField("OLD.DTA", 512));
}

TEST(Bridge, CancelledChooserLeavesTheFolder) {
  std::string folder = yv::fixedField("C:\\DATA\\", 224);
  int status = 9;
  Choose_Sub_Directory(folder, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(folder, yv::fixedField("C:\\DATA\\", 224));
}

}  // namespace
