/*
 * Checks what the display's startup hook reads and sets: the toolbox lock from the settings file,
 * the window title for the layout, and the install and work directories in the form the engine
 * expects. The hook takes its input from shared records and leaves its results there, so the
 * fixture puts them back to their defaults before and after each test. A test fills in its
 * settings or layout first and calls the hook after that.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "graphics/startup_hooks.h"
#include "graphics/tests/install_fixture.h"
#include "graphics/window_title.h"
#include "gui/main_layout.h"
#include "gui/main_title.h"
#include "shell/config_paths.h"

namespace {

class StartupHooks : public installtest::TempInstall {
 protected:
  void SetUp() override {
    // The temporary installation is made first, then the records are cleared, and the title texts
    // are set up last on the cleared state.
    installtest::TempInstall::SetUp();
    Config = Config_Paths();
    Display_Startup = Display_Startup_State();
    Main_Layout = Gui_Layout();
    init_title_texts();
  }
  void TearDown() override {
    Config = Config_Paths();
    Display_Startup = Display_Startup_State();
    Main_Layout = Gui_Layout();
    // The title format is chosen apart from the layout record, so resetting the record alone would
    // leave the minimum layout's title for later tests.
    yv::chooseTitleFormat(kLayoutNormal);
    installtest::TempInstall::TearDown();
  }
  // Writes the settings file and points the configuration at it, so it has to run before the hook.
  void settings(const std::string& text) {
    const std::string path = work() + "/INIFILES/YORVANE.INI";
    write(path, text);
    Config.Settings_Ini_Path = path;
  }
};

TEST_F(StartupHooks, TheToolboxLockIsReadAndAMissingKeyReadsAsUnlocked) {
  const struct {
    const char* text;
    int locked;
  } cases[] = {
      {"[miscellaneous]\nToolboxesLocked=1\n", 1}, {"[miscellaneous]\nctrace=0\n", 0}, {"", 0}};
  for (const auto& c : cases) {
    // A value that is neither 0 nor 1 tells a lock that was read as 0 from one that was never
    // written.
    Display_Startup.toolboxesLocked = 7;
    settings(c.text);
    display_startup_hook();
    EXPECT_EQ(Display_Startup.toolboxesLocked, c.locked) << c.text;
  }
}

TEST_F(StartupHooks, TheMinimumLayoutTitlesTheWindowWhateverTheVersion) {
  // With the normal and present layouts the version is shortened: 9.80 becomes 9.8 and the word
  // after 10.1 is dropped. The minimum layout keeps its own number, even for an empty version.
  const struct {
    int layout;
    const char* version;
    const char* title;
  } cases[] = {{kLayoutMinimum, "9.80", "Yorpin 9.7"},
               {kLayoutMinimum, "", "Yorpin 9.7"},
               {kLayoutNormal, "9.80", "Yorvane 9.8"},
               {kLayoutPresent, "10.1 beta", "Yorvane 10.1"}};
  for (const auto& c : cases) {
    Main_Layout.Toolbar_Mode = c.layout;
    display_startup_hook();
    Set_Title_Version(c.version);
    // The About and message boxes take Title_Base as their caption.
    EXPECT_EQ(Title_Base, c.title) << c.layout << " " << c.version;
    EXPECT_EQ(Window_Caption, c.title);
    EXPECT_EQ(yv::mainTitle(), c.title);
  }
}

TEST_F(StartupHooks, TheEngineDirectoriesAreUpperCaseAndEndWithTheSeparator) {
  display_startup_hook();
  // The directories are padded to a fixed width, so the padding is cut off before the text is
  // examined; the stored lengths count the text alone, while the field keeps its full width.
  const std::string install(yv::trimmedRight(Config.Install_Dir));
  const std::string workDir(yv::trimmedRight(Config.Work_Dir));
  ASSERT_EQ(Config.Install_Dir.size(), static_cast<std::size_t>(kConfigDirWidth));
  ASSERT_EQ(Config.Work_Dir.size(), static_cast<std::size_t>(kConfigDirWidth));
  EXPECT_EQ(Config.installLength, static_cast<int>(install.size()));
  EXPECT_EQ(Config.workLength, static_cast<int>(workDir.size()));
  for (const std::string& dir : {install, workDir}) {
    EXPECT_EQ(dir.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << dir;
    EXPECT_EQ(dir.back(), '\\') << dir;
  }
  EXPECT_NE(workDir.find("YORVANE\\WORK"), std::string::npos) << workDir;
}

TEST_F(StartupHooks, AWorkDirectoryWithoutItsSeparatorGetsOne) {
  const struct {
    const char* dir;
    int width;
    const char* after;
  } cases[] = {{"C:\\YVUSER", 224, "C:\\YVUSER\\"},
               {"C:\\YVUSER\\", 224, "C:\\YVUSER\\"},
               {"C:\\FULL", 7, "C:\\FULL"}};  // no room left in the field
  // A directory of 9 characters grows to 10 when the separator is added. One that already ends
  // with it is left alone, and a text of 7 in a field of 7 stays without it.
  for (const auto& c : cases) {
    std::string field = yv::fixedField(c.dir, c.width);
    int length = static_cast<int>(std::string(c.dir).size());
    const int before = length;
    yv::endDirectoryWith(field, length, '\\');
    EXPECT_EQ(yv::trimmedRight(field), c.after) << c.dir;
    // The length may grow by one only where a separator was really added; otherwise it would point
    // past the text.
    EXPECT_EQ(length, before + (std::string(c.after).size() > std::string(c.dir).size() ? 1 : 0))
        << c.dir;
    EXPECT_EQ(field.size(), static_cast<std::size_t>(c.width));
  }
}
}  // namespace
