// The settings readers and writers of the main INI file: keys, defaults,
// the case of the values, the packed button actions and the empty action.
#include "gui/settings_bridges.h"

#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "base/tests/base_fixture.h"

namespace {

// Runs the bridges against an INI file in a temporary folder. SetUp makes that file empty and
// names it as the main INI file, so the bridges find it without being given a path. The tests also
// go round the bridges with put and get, which seed and read single keys, so a writer is judged by
// the file and not only by the matching reader. The path and the write block are program-wide, so
// TearDown sets both back for the next test.
class SettingsBridges : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ini_ = path("YORVANE.INI");
    write("YORVANE.INI", "");
    setMainIniFile(ini_.c_str());
  }
  void TearDown() override {
    Ini_Write_Blocked = 0;
    setMainIniFile("");
    TempFolder::TearDown();
  }
  void put(const char* section, const char* key, const char* value) {
    iniWriteString(section, key, value, ini_.c_str());
  }
  std::string get(const char* section, const char* key) {
    char buffer[64] = {};
    iniReadString(section, key, "<none>", buffer, sizeof buffer, ini_.c_str());
    return buffer;
  }
  std::string ini_;
};

TEST_F(SettingsBridges, AnEmptyFileGivesEveryDefault) {
  // Each number starts away from the default expected, so a reader that left its argument alone
  // would fail; message starts at 9 because its default is 0.
  int prompt = 0, number = 0, packed = 0, message = 9, startup = 0;
  std::string name;
  yvReadLogin(prompt, name);
  yvReadMouseButtons(number, packed, message);
  yvReadStartupMsg(startup);
  int colours[8] = {};
  yvReadSystemColours(colours);
  EXPECT_EQ(prompt, 1);
  EXPECT_EQ(name, "DEMO");
  EXPECT_EQ(number, 3);
  // One decimal digit for each button in the order left, middle, right. The actions left, middle
  // and right have the codes 1, 2 and 4, which gives 124.
  EXPECT_EQ(packed, 124);
  EXPECT_EQ(message, 0);
  EXPECT_EQ(startup, 1);
  const int defaults[8] = {1, 2, 3, 757575, 0, 500000, 0, 999999};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(colours[k], defaults[k]) << "colour " << k + 1;
}

TEST_F(SettingsBridges, ButtonNamesAreComparedWithCase) {
  // An unknown name, or a known one in the wrong case, falls back to 1, while the empty name has
  // its own code, 3.
  const struct {
    const char* name;
    int code;
  } cases[] = {{"left", 1},  {"middle", 2}, {"", 3},     {"right", 4},
               {"RIGHT", 1}, {"Middle", 1}, {"wheel", 1}};
  for (const auto& c : cases) EXPECT_EQ(yvMouseButtonCode(c.name), c.code) << '"' << c.name << '"';
  put("mouse buttons", "right", "RIGHT");
  put("mouse buttons", "left", "middle");
  // The middle button was not put, so it keeps its default 2: left gives 2, middle 2 and right 1,
  // packed as 221.
  int number = 0, packed = 0, message = 0;
  yvReadMouseButtons(number, packed, message);
  EXPECT_EQ(packed, 221) << "left reads middle, RIGHT reads as left";
}

TEST_F(SettingsBridges, ActionsAreWrittenByNameAndReadBack) {
  const struct {
    int packed;
    const char *left, *middle, *right;
    int readBack;
  } cases[] = {
      {124, "left", "middle", "right", 124},
      {214, "middle", "left", "right", 214},
      // Action 3 is an empty value, which removes the key: the default name
      // comes back.
      {134, "left", "<none>", "right", 124},
      // An action outside 1 to 4 is written "left".
      {594, "left", "left", "right", 114},
  };
  for (const auto& c : cases) {
    int number = 2, packed = c.packed, message = 1;
    yvWriteMouseButtons(number, packed, message);
    EXPECT_EQ(get("mouse buttons", "left"), c.left) << c.packed;
    EXPECT_EQ(get("mouse buttons", "middle"), c.middle) << c.packed;
    EXPECT_EQ(get("mouse buttons", "right"), c.right) << c.packed;
    EXPECT_EQ(get("mouse buttons", "number"), "2");
    EXPECT_EQ(get("mouse buttons", "message"), "1");
    int n = 0, back = 0, m = 0;
    yvReadMouseButtons(n, back, m);
    EXPECT_EQ(back, c.readBack) << c.packed;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(m, 1);
  }
}

TEST_F(SettingsBridges, LoginNamesAreCutOrPaddedToFourCharacters) {
  const struct {
    const char *written, *field;
  } cases[] = {{"AB", "AB  "}, {"ANNABEL", "ANNA"}, {"ZOE1", "ZOE1"}};
  // The file keeps the name whole and the four characters are made on reading: ANNABEL is stored
  // as it is and comes back as ANNA.
  for (const auto& c : cases) {
    int prompt = 0;
    const std::string name = c.written;
    int length = static_cast<int>(name.size());
    yvWriteLogin(prompt, name, length);
    EXPECT_EQ(get("login", "prompt"), "no");
    EXPECT_EQ(get("login", "name"), c.written);
    int back = 1;
    std::string field;
    yvReadLogin(back, field);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(field, c.field);
  }
}

TEST_F(SettingsBridges, YesIsTheOnlyYes) {
  const struct {
    const char* value;
    int flag;
  } cases[] = {{"yes", 1}, {"Yes", 0}, {"YES", 0}, {"no", 0}, {"1", 0}};
  for (const auto& c : cases) {
    put("miscellaneous", "startupmsg", c.value);
    put("login", "prompt", c.value);
    // Neither flag value is -1, so both readers must set their result, for a "no" as well.
    int startup = -1, prompt = -1;
    std::string name;
    yvReadStartupMsg(startup);
    yvReadLogin(prompt, name);
    EXPECT_EQ(startup, c.flag) << c.value;
    EXPECT_EQ(prompt, c.flag) << c.value;
  }
  int on = 1, off = 0;
  yvWriteStartupMsg(off);
  EXPECT_EQ(get("miscellaneous", "startupmsg"), "no");
  yvWriteStartupMsg(on);
  EXPECT_EQ(get("Miscellaneous", "startupmsg"), "yes") << "one section, whatever its case";
}

TEST_F(SettingsBridges, SystemColoursGoToTheirKeysInOrder) {
  const int colours[8] = {-1, 63, 7, 505050, 990000, 9900, 0, 999999};
  yvWriteSystemColours(colours);
  const char* keys[8] = {"menu1", "menu2",     "menu3",       "background",
                         "text",  "highlight", "drawingarea", "foreground"};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(get("system colours", keys[k]), std::to_string(colours[k])) << keys[k];
  int back[8] = {};
  yvReadSystemColours(back);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(back[k], colours[k]) << keys[k];
  // back[3] still holds 505050 from the read before, so 757575 can only come from the default.
  put("system colours", "background", "grey");
  yvReadSystemColours(back);
  EXPECT_EQ(back[3], 757575) << "a value that is no number gives the default";
}

TEST_F(SettingsBridges, NothingIsWrittenWhileIniWritingIsOff) {
  Ini_Write_Blocked = 1;
  int prompt = 0, startup = 0, number = 2, packed = 214, message = 1;
  const std::string name = "ANNA";
  int length = 4;
  yvWriteLogin(prompt, name, length);
  yvWriteStartupMsg(startup);
  yvWriteMouseButtons(number, packed, message);
  // The whole file is compared, so even a bare section heading would fail the test.
  EXPECT_EQ(read("YORVANE.INI"), "");
}

}  // namespace
