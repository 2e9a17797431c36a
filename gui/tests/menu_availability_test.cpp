// The commands the main menu offers: the settings-writing and DWG/DXF open
// items greyed while settings are not written back, Save Overwrite greyed
// and enabled again, the All Buttons check, and the recent list loaded by the
// first refresh only and left alone by a number that names nothing.
#include "gui/menu_availability.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/main_window.h"
#include "gui/program_resources.h"
#include "gui/recent_list.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/menu.h"
#include "shell/config_paths.h"
#include "shell/text_slots.h"

namespace {
namespace fs = std::filesystem;

// The ends of the range the first test walks through. Not every command inside it is greyed: 105,
// 106 and Save Overwrite are exceptions.
constexpr int kFirstGreyed = 103, kLastGreyed = 112;

class MenuAvailability : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    gxRegisterProgramResources();
    gxLoadMainMenu();
    std::string pattern = (fs::temp_directory_path() / "menuavailXXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a buffer that it may
    // change.
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    Config.Ini_Write_Off = 0;
    // Whether a first refresh has already happened is remembered between calls. The reset lets
    // each test have a first refresh of its own.
    yv::test::resetMenuAvailability();
  }
  void TearDown() override {
    Config.Ini_Write_Off = 0;
    Ini_Write_Blocked = 0;
    yv::test::resetMenuAvailability();
    // The settings path is dropped before its directory is removed, so it does not go on naming a
    // deleted file.
    setMainIniFile("");
    yv::resetMessageCatalogue();
    std::error_code ec;
    fs::remove_all(dir, ec);
    Dialogs::TearDown();
  }
  void subDrawings(const std::string& lines) {
    // Opening the stream empties the file, so each call replaces the whole list. The stream closes
    // at the end of the statement, and the text is on disk before anything reads it.
    std::ofstream(ini, std::ios::binary) << "[SubDrawings]\n" << lines;
  }
  static bool greyed(int command) {
    const int state =
        pl::menuState(pl::Menu{gxMainMenu()}, static_cast<unsigned>(command), pl::mf::byCommand);
    EXPECT_GE(state, 0) << "the menu has command " << command;
    // A command missing from the menu gives a negative state, whose bits would include the greyed
    // one. The sign is therefore tested first.
    return state >= 0 && (state & pl::mf::grayed) != 0;
  }
  static std::string recentItem(int k) {
    return pl::menuString(pl::Menu{gxMainMenu()}, static_cast<unsigned>(kFirstRecentCommand + k),
                          pl::mf::byCommand);
  }
  std::string dir, ini;
};

TEST_F(MenuAvailability, SaveAsAndDwgDxfOpenAreGreyedOnlyWithoutWritingSettings) {
  struct Case {
    int writeOff;
    bool greyedItems;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    gxLoadMainMenu();  // a fresh menu, every item enabled
    Config.Ini_Write_Off = c.writeOff;
    yvRefreshMenus();
    for (int command = kFirstGreyed; command <= kLastGreyed; ++command) {
      // With writing on, all ten are expected enabled. With it off, 103 is greyed but 105 is not.
      const bool expected =
          c.greyedItems && command != 105 && command != 106 && command != yv::kSaveOverwriteCommand;
      EXPECT_EQ(greyed(command), expected) << "command " << command << ", off " << c.writeOff;
    }
  }
}

TEST_F(MenuAvailability, SaveOverwriteIsGreyedWhileTheFlagIsSet) {
  Config.Ini_Write_Off = 1;
  yvRefreshMenus();
  // Any value other than zero greys the item, whatever the function's name suggests, and each zero
  // after it enables the item again.
  for (const int flag : {1, 0, 7, 0}) {
    int f = flag;
    yvEnableSaveOverwrite(f);
    EXPECT_EQ(greyed(yv::kSaveOverwriteCommand), flag != 0) << flag;
  }
  // The refresh above greyed this item. It must still be grey after the four calls, which may
  // touch Save Overwrite only.
  EXPECT_TRUE(greyed(yv::kFirstSaveAsCommand)) << "the other items stay as they were";
}

TEST_F(MenuAvailability, OnlyTheFirstRefreshLoadsTheRecentList) {
  subDrawings("0=HOME.DTA\n1=FIRST.DTA\n");
  guiRefreshMenuState();
  EXPECT_EQ(recentItem(1), "&1 FIRST.DTA");
  // Text slots run one ahead of the list, so entry 1 is found in slot 2.
  EXPECT_EQ(yv::textSlot(2), "FIRST.DTA");
  // The file now names another drawing. A refresh that read it again would show SECOND.DTA.
  subDrawings("0=HOME.DTA\n1=SECOND.DTA\n");
  guiRefreshMenuState();
  EXPECT_EQ(recentItem(1), "&1 FIRST.DTA");
}

TEST_F(MenuAvailability, AllButtonsIsCheckedAndCleared) {
  ASSERT_GT(gxCreateToolbox(1, 20, 30, 80, 60, 0, 0, nullptr, nullptr), 1);
  // The item belongs to the toolboxes' system menu, which is asked for only after a toolbox has
  // been created.
  const pl::Menu menu{gxToolboxSystemMenu()};
  ASSERT_TRUE(pl::isMenu(menu));
  const auto state = [&] {
    // Only the check mark bit is kept, so other state bits cannot disturb the comparison with
    // zero.
    return pl::menuState(menu, static_cast<unsigned>(kAllButtonsCommand), pl::mf::byCommand) &
           static_cast<int>(pl::mf::checked);
  };
  EXPECT_EQ(state(), 0);
  gxCheckAllButtons();
  EXPECT_NE(state(), 0);
  gxUncheckAllButtons();
  EXPECT_EQ(state(), 0);
}

// Only -30 to 30 and 99 name something to do: other numbers leave the
// entries, the settings file and the menu as they were.
TEST_F(MenuAvailability, ARecentListNumberThatNamesNothingChangesNothing) {
  // The values lie just outside the accepted ones: 31 and -31 next to the range, 98 and 100 around
  // 99, and -99 for a wrong sign.
  for (const int bad : {31, -31, 98, 100, -99, 1000000}) {
    subDrawings("0=HOME.DTA\n1=A.DTA\n2=B.DTA\n");
    // The list is loaded directly here, because a refresh reads it only once and every round
    // writes the file anew.
    guiLoadRecentList();
    std::ifstream in(ini, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    int n = bad;
    yvUpdateRecentList(n);
    std::ifstream again(ini, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(again), {}};
    // Whole file contents are compared, so even a rewrite of the same entries in another form
    // would be noticed.
    EXPECT_EQ(after, before) << bad;
    EXPECT_EQ(yv::recentEntry(1), "A.DTA") << bad;
    EXPECT_EQ(yv::recentEntry(2), "B.DTA") << bad;
    EXPECT_EQ(recentItem(1), "&1 A.DTA") << bad;
  }
}

}  // namespace
