// Help requests of F1 and of KIRN programs, and the text editor service,
// with the programs they would start taken by a test starter.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/help.h"
#include "gui/main_layout.h"
#include "platform/files.h"
#include "platform/window/test.h"
#include "shell/program_frame.h"

namespace {

std::vector<std::vector<std::string>> g_started;
bool g_startWorks = true;

bool fakeStart(const std::vector<std::string>& argv) {
  g_started.push_back(argv);
  return g_startWorks;
}

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    yv::resetHelp();
    g_started.clear();
    g_startWorks = true;
    yv::test::setProgramStarter(fakeStart);
    savedMode = Main_Layout.Toolbar_Mode;
    savedZuva = Main_Layout.zuvaRidiv;
    Program_Frame.Help_Program_Name = "yv9_help.exe";
    dir = std::filesystem::temp_directory_path() /
          ("yv_help_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    helpFile = (dir / "kirn prog; help.hlp").string();
    std::ofstream(helpFile) << "help";
    for (const char* name : {"VISUAL", "EDITOR"}) {
      if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    yv::test::setProgramStarter(nullptr);
    yv::resetHelp();
    Main_Layout.Toolbar_Mode = savedMode;
    Main_Layout.zuvaRidiv = savedZuva;
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::remove_all(dir);
    pl::test::reset();
  }
  static const yv::Help_Request& last() { return yv::helpRequests().back(); }
  static int notices() { return static_cast<int>(pl::test::shownMessageBoxes().size()); }

  std::filesystem::path dir;
  std::string helpFile;
  int savedMode = 0, savedZuva = 0;
  std::vector<std::pair<std::string, std::string>> saved;
};

}  // namespace

TEST_F(Help, TheDefaultHelpFileFollowsTheLayoutMode) {
  struct Case {
    int mode, zuva;
    const char* name;
  } cases[] = {{0, 0, "yv9_help.exe"},
               {3, 1, "yv9_help.exe"},
               {4, 1, "yvlife.hlp"},
               {4, 0, "yvlink.hlp"},
               {5, 0, "yvlink.hlp"}};
  for (const Case& c : cases) {
    Main_Layout.Toolbar_Mode = c.mode;
    Main_Layout.zuvaRidiv = c.zuva;
    const std::string file = yv::defaultHelpFile();
    ASSERT_GE(file.size(), std::string(c.name).size()) << c.mode;
    EXPECT_EQ(file.substr(file.size() - std::string(c.name).size()), c.name) << c.mode << c.zuva;
    EXPECT_GT(file.size(), std::string(c.name).size()) << "the program folder comes first";
  }
}

TEST_F(Help, F1WithoutAProgramHelpFileAsksForTheDefaultIndex) {
  Main_Layout.Toolbar_Mode = 0;
  gxShowHelp();
  ASSERT_EQ(yv::helpRequests().size(), 1u);
  EXPECT_EQ(last().file, yv::defaultHelpFile());
  EXPECT_EQ(last().command, yv::kHelpIndex);
  EXPECT_EQ(last().number, 0);
  // That file is not installed: nothing is started and the user is told,
  // with the path that was looked for on this system.
  EXPECT_TRUE(g_started.empty());
  ASSERT_EQ(notices(), 1);
  const std::string text = pl::test::shownMessageBoxes().front().text;
  const std::string looked = pl::nativePath(yv::defaultHelpFile());
  EXPECT_NE(text.find("\"" + looked + "\""), std::string::npos) << text;
  EXPECT_EQ(looked.front(), '/') << looked;
  EXPECT_EQ(text.find('\\'), std::string::npos) << text;
}

TEST_F(Help, AProgramHelpFileIsOpenedAsOneArgument) {
  int found = -1;
  hlpSetFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(yv::programHelpFile(), helpFile);
  gxShowHelp();
  EXPECT_EQ(last().file, helpFile);
  EXPECT_EQ(last().command, yv::kHelpIndex);
  ASSERT_EQ(g_started.size(), 1u);
  EXPECT_EQ(g_started[0], (std::vector<std::string>{"xdg-open", helpFile}));
  EXPECT_EQ(notices(), 0);
}

TEST_F(Help, AMissingHelpFileIsRefusedAndChangesNothing) {
  int found = -1;
  hlpSetFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  hlpSetFile((dir / "none.hlp").string().c_str(), found);
  EXPECT_EQ(found, 0);
  hlpSetFile(nullptr, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(yv::programHelpFile(), helpFile);
}

TEST_F(Help, CommandsKeepTheirTopicForF1) {
  int found = 0;
  hlpSetFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  struct Case {
    int kind, number;
    const char* text;
    int command, keptNumber;
    const char* keptKey;
  } cases[] = {
      {7, 0, "LINE", yv::kHelpKey, 0, "LINE"},     {6, 9, "ARC", yv::kHelpPartialKey, 0, "ARC"},
      {10, 0, "A;B", yv::kHelpMultiKey, 0, "A;B"}, {1, 42, "x", yv::kHelpContext, 42, ""},
      {8, 17, "x", yv::kHelpContextPopup, 17, ""}, {3, 42, "x", yv::kHelpIndex, 0, ""},
      {4, 42, "x", yv::kHelpOnHelp, 0, ""},        {300, 5, "x", 300, 0, ""},
  };
  for (const Case& c : cases) {
    const std::size_t before = yv::helpRequests().size();
    hlpCommand(c.kind, c.number, c.text, 0);
    EXPECT_EQ(yv::helpRequests().size(), before) << "show 0 only remembers, kind " << c.kind;
    gxShowHelp();
    EXPECT_EQ(last().file, helpFile) << c.kind;
    EXPECT_EQ(last().command, c.command) << c.kind;
    EXPECT_EQ(last().number, c.keptNumber) << c.kind;
    EXPECT_EQ(last().key, c.keptKey) << c.kind;
  }
  hlpCommand(5, 12, "", 1);
  EXPECT_EQ(last().command, yv::kHelpSetIndex);
  EXPECT_EQ(last().number, 12);
}

TEST_F(Help, QuitClosesOnlyAnActiveProgramHelpFile) {
  hlpCommand(2, 0, "", 1);
  EXPECT_TRUE(yv::helpRequests().empty());
  int found = 0;
  hlpSetFile(helpFile.c_str(), found);
  hlpCommand(2, 0, "", 1);
  ASSERT_EQ(yv::helpRequests().size(), 1u);
  EXPECT_EQ(last().command, yv::kHelpQuitCommand);
  EXPECT_TRUE(g_started.empty());  // a quit starts nothing
  EXPECT_EQ(yv::programHelpFile(), "");
  gxShowHelp();
  EXPECT_EQ(last().file, yv::defaultHelpFile());
}

TEST_F(Help, AViewerThatCannotStartIsTold) {
  int found = 0;
  hlpSetFile(helpFile.c_str(), found);
  g_startWorks = false;
  gxShowHelp();
  EXPECT_EQ(g_started.size(), 1u);
  EXPECT_EQ(notices(), 1);
}

TEST_F(Help, TheEditorIsTheUsersAndTheFileIsOneArgument) {
  struct Case {
    const char* visual;
    const char* editor;
    std::vector<std::string> words;
  } cases[] = {
      {nullptr, nullptr, {"xdg-open"}},
      {nullptr, "my-edit --wait", {"my-edit", "--wait"}},
      {"gvim -f", "vi", {"gvim", "-f"}},
      {"  ", "vi", {"vi"}},
  };
  for (const Case& c : cases) {
    g_started.clear();
    if (c.visual)
      ::setenv("VISUAL", c.visual, 1);
    else
      ::unsetenv("VISUAL");
    if (c.editor)
      ::setenv("EDITOR", c.editor, 1);
    else
      ::unsetenv("EDITOR");
    yvEditInNotepad(helpFile.c_str());
    std::vector<std::string> expected = c.words;
    expected.push_back(helpFile);
    ASSERT_EQ(g_started.size(), 1u);
    EXPECT_EQ(g_started[0], expected);
  }
  EXPECT_EQ(notices(), 0);
}

TEST_F(Help, AnEditorThatCannotStartSaysSo) {
  g_startWorks = false;
  yvEditInNotepad(helpFile.c_str());
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NOTEPAD.EXE could not be loaded.");
}
