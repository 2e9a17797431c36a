// Help requests of F1 and of KIRN programs, and the text editor service,
// with stand-ins for the desktop's viewer and editors on PATH that record
// the arguments they were started with.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/help.h"
#include "gui/main_layout.h"
#include "gui/tests/recording_program.h"
#include "platform/files.h"
#include "platform/window/test.h"
#include "shell/program_frame.h"

namespace {

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    yv::resetHelp();
    savedMode = Main_Layout.Toolbar_Mode;
    savedZuva = Main_Layout.zuvaRidiv;
    Program_Frame.Help_Program_Name = "yv9_help.exe";
    // The test's name is part of the folder, so different tests running at the same time do not
    // share one.
    dir = std::filesystem::temp_directory_path() /
          ("yv_help_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // A name a shell would split, expand and run commands from.
    helpFile = (dir / "kirn prog; $(touch x) *'\"help.hlp").string();
    // The file has to exist, because yvSetHelpFile refuses a name it cannot find.
    std::ofstream(helpFile) << "help";
    for (const char* name : {"VISUAL", "EDITOR"}) {
      // The value is copied into a string before the variable is unset, since the pointer from
      // getenv need not stay valid after that.
      if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
      ::unsetenv(name);
    }
    programs = std::make_unique<helptest::Recording_Programs>((dir / "bin").string());
  }
  void TearDown() override {
    // The programs go first, as their folder lies inside the one removed below.
    programs.reset();
    yv::resetHelp();
    Main_Layout.Toolbar_Mode = savedMode;
    Main_Layout.zuvaRidiv = savedZuva;
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    // Both variables were unset just above, so one that was absent before the test stays absent,
    // and only those that had a value get it back.
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::remove_all(dir);
    pl::test::reset();
  }
  // Needs at least one request; back() on an empty list is undefined.
  static const yv::Help_Request& last() { return yv::helpRequests().back(); }
  static int notices() { return static_cast<int>(pl::test::shownMessageBoxes().size()); }

  std::filesystem::path dir;
  std::string helpFile;
  int savedMode = 0, savedZuva = 0;
  std::vector<std::pair<std::string, std::string>> saved;
  std::unique_ptr<helptest::Recording_Programs> programs;
};

}  // namespace

TEST_F(Help, TheDefaultHelpFileFollowsTheLayoutMode) {
  // Modes 0 and 3 take the file from Program_Frame, and the flag of 1 in mode 3 makes no
  // difference. In mode 4 the flag chooses between yvlife.hlp and yvlink.hlp.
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
    // Guards the substr below: with a shorter name the unsigned subtraction would wrap round and
    // substr would throw.
    ASSERT_GE(file.size(), std::string(c.name).size()) << c.mode;
    EXPECT_EQ(file.substr(file.size() - std::string(c.name).size()), c.name) << c.mode << c.zuva;
    EXPECT_GT(file.size(), std::string(c.name).size()) << "the program folder comes first";
  }
}

TEST_F(Help, F1WithoutAProgramHelpFileAsksForTheDefaultIndex) {
  // A viewer is installed, so the empty list of runs at the end is due to the missing file and not
  // to a missing viewer.
  programs->add("xdg-open");
  Main_Layout.Toolbar_Mode = 0;
  gxHelpF1();
  ASSERT_EQ(yv::helpRequests().size(), 1u);
  EXPECT_EQ(last().file, yv::defaultHelpFile());
  EXPECT_EQ(last().command, yv::kHelpIndex);
  EXPECT_EQ(last().number, 0);
  // That file is not installed: nothing is started and the user is told,
  // with the path that was looked for on this system.
  ASSERT_EQ(notices(), 1);
  const std::string text = pl::test::shownMessageBoxes().front().text;
  // The user is told the path in the system's own form, starting with a slash and without
  // backslashes, and not the form kept in the request.
  const std::string looked = pl::nativePath(yv::defaultHelpFile());
  EXPECT_EQ(text, "The help file \"" + looked + "\" was not found.");
  EXPECT_EQ(looked.front(), '/') << looked;
  EXPECT_EQ(text.find('\\'), std::string::npos) << text;
  EXPECT_TRUE(programs->runs("xdg-open").empty());
}

TEST_F(Help, AProgramHelpFileIsOpenedAsOneArgument) {
  programs->add("xdg-open");
  int found = -1;
  yvSetHelpFile(helpFile.c_str(), found);
  // Without an accepted file F1 would ask for the default one, and the checks below would say
  // nothing about this file.
  ASSERT_EQ(found, 1);
  EXPECT_EQ(yv::programHelpFile(), helpFile);
  gxHelpF1();
  EXPECT_EQ(last().file, helpFile);
  EXPECT_EQ(last().command, yv::kHelpIndex);
  // The viewer is a process of its own, so its record may appear only after gxHelpF1 has returned.
  const auto runs = programs->waitForRuns("xdg-open");
  ASSERT_EQ(runs.size(), 1u);
  // The name holds blanks, quotes, a star and a command substitution. One unchanged argument shows
  // that no shell has split or expanded it.
  EXPECT_EQ(runs[0], (std::vector<std::string>{helpFile}));
  EXPECT_EQ(notices(), 0);
}

TEST_F(Help, TheViewerIsTheFirstOpenerFoundOnThePath) {
  // xdg-open is preferred and takes the file directly; gio needs the word "open" before it. With
  // neither installed the command is empty.
  struct Case {
    std::vector<std::string> installed;
    std::vector<std::string> argv;  // without the file
  } cases[] = {
      {{"xdg-open", "gio"}, {"xdg-open"}},
      {{"gio"}, {"gio", "open"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Each case has a fresh folder, bin2, bin1 and bin0, so the programs of one case are not found
    // in the next.
    helptest::Recording_Programs bin((dir / ("bin" + std::to_string(c.installed.size()))).string());
    for (const auto& name : c.installed) bin.add(name);
    std::vector<std::string> expected = c.argv;
    if (!expected.empty()) expected.push_back(helpFile);
    const auto argv = yv::viewerCommand(helpFile);
    ASSERT_EQ(argv.size(), expected.size()) << c.installed.size();
    // There is no program to look at in an empty command, so this must come before argv[0] is
    // read.
    if (argv.empty()) continue;
    // The program is given by its full path while the table holds the bare name, so it is compared
    // apart from the other arguments.
    EXPECT_EQ(argv[0], bin.folder() + "/" + c.argv[0]) << "the program found is started";
    EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.end()),
              std::vector<std::string>(expected.begin() + 1, expected.end()));
  }
}

TEST_F(Help, AMissingHelpFileIsRefusedAndChangesNothing) {
  int found = -1;
  // A good file is set first, so that each refusal below can be seen to leave it in place.
  yvSetHelpFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  yvSetHelpFile((dir / "none.hlp").string().c_str(), found);
  EXPECT_EQ(found, 0);
  // A null name and an empty one are refused just like a missing file: found becomes 0.
  yvSetHelpFileRef(nullptr, found);
  EXPECT_EQ(found, 0);
  hlpSetFile("", found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(yv::programHelpFile(), helpFile);
}

TEST_F(Help, CommandsKeepTheirTopicForF1) {
  int found = 0;
  yvSetHelpFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  // Kinds 7, 6 and 10 keep the text and drop the number, so 6 with 9 and "ARC" leaves 0 and "ARC".
  // Kinds 1, 8 and 5 keep the number and drop the text; 3, 4 and 9 keep neither. A kind outside
  // the list, such as 300, is passed on as the command itself, without number or text.
  struct Case {
    int kind, number;
    const char* text;
    int command, keptNumber;
    const char* keptKey;
  } cases[] = {
      {7, 0, "LINE", yv::kHelpKey, 0, "LINE"},     {6, 9, "ARC", yv::kHelpPartialKey, 0, "ARC"},
      {10, 0, "A;B", yv::kHelpMultiKey, 0, "A;B"}, {1, 42, "x", yv::kHelpContext, 42, ""},
      {8, 17, "x", yv::kHelpContextPopup, 17, ""}, {3, 42, "x", yv::kHelpIndex, 0, ""},
      {4, 42, "x", yv::kHelpOnHelp, 0, ""},        {9, 42, "x", yv::kHelpForceFile, 0, ""},
      {5, 12, "x", yv::kHelpSetIndex, 12, ""},     {300, 5, "x", 300, 0, ""},
  };
  for (const Case& c : cases) {
    const std::size_t before = yv::helpRequests().size();
    yvHelpCommand(c.kind, c.number, c.text, 0);
    EXPECT_EQ(yv::helpRequests().size(), before) << "show 0 only remembers, kind " << c.kind;
    // F1 turns the remembered topic into a request, which is how the test gets to see it.
    gxHelpF1();
    EXPECT_EQ(last().file, helpFile) << c.kind;
    EXPECT_EQ(last().command, c.command) << c.kind;
    EXPECT_EQ(last().number, c.keptNumber) << c.kind;
    EXPECT_EQ(last().key, c.keptKey) << c.kind;
  }
  int kind = 5, number = 12, show = 1;
  // With show at 1 the request is made at once, without F1.
  yvHelpCommandRef(kind, number, "", show);
  EXPECT_EQ(last().command, yv::kHelpSetIndex);
  EXPECT_EQ(last().number, 12);
  kind = 7;
  yvHelpCommandRef(kind, number, "CIRCLE", show);
  EXPECT_EQ(last().command, yv::kHelpKey);
  EXPECT_EQ(last().key, "CIRCLE");
}

TEST_F(Help, TheOtherRequestsOfTheHelpService) {
  int found = 0;
  yvSetHelpFile(helpFile.c_str(), found);
  ASSERT_EQ(found, 1);
  const std::string program = yv::helpFolder() + helpFile;
  struct Case {
    // A plain function pointer, so a call that needs an argument or returns a result is wrapped in
    // a lambda without captures.
    void (*request)();
    std::string file;
    int command, number;
  } cases[] = {
      {[] { gxHelpContext(77); }, yv::defaultHelpFile(), yv::kHelpContext, 77},
      {gxHelpOnHelp, "winhelp.hlp", yv::kHelpOnHelp, 0},
      {gxHelpSearch, yv::defaultHelpFile(), yv::kHelpPartialKey, 0},
      {gxProgramHelpIndex, program, yv::kHelpIndex, 0},
      {gxProgramHelpSearch, helpFile, yv::kHelpPartialKey, 0},
      {[] { EXPECT_EQ(yvHelpF1(), 0); }, helpFile, yv::kHelpIndex, 0},
      {gxHelpQuit, yv::defaultHelpFile(), yv::kHelpQuitCommand, 0},
  };
  for (const Case& c : cases) {
    c.request();
    EXPECT_EQ(last().file, c.file);
    EXPECT_EQ(last().command, c.command) << c.file;
    EXPECT_EQ(last().number, c.number) << c.file;
    EXPECT_EQ(last().key, "") << c.file;
  }
}

TEST_F(Help, QuitClosesOnlyAnActiveProgramHelpFile) {
  programs->add("xdg-open");
  // Kind 2 is the quit. With no program help file set it makes no request at all, even with show
  // at 1.
  yvHelpCommand(2, 0, "", 1);
  EXPECT_TRUE(yv::helpRequests().empty());
  int found = 0;
  yvSetHelpFile(helpFile.c_str(), found);
  yvHelpCommand(2, 0, "", 1);
  ASSERT_EQ(yv::helpRequests().size(), 1u);
  EXPECT_EQ(last().command, yv::kHelpQuitCommand);
  // Quitting also forgets the file, so the next F1 goes back to the default help file.
  EXPECT_EQ(yv::programHelpFile(), "");
  gxHelpF1();
  EXPECT_EQ(last().file, yv::defaultHelpFile());
  EXPECT_TRUE(programs->runs("xdg-open").empty()) << "a quit starts nothing";
}

TEST_F(Help, AHelpFileWithNoViewerToShowItIsTold) {
  int found = 0;
  yvSetHelpFile(helpFile.c_str(), found);
  // The help file exists but no viewer was added, so the message says "could not be opened" and
  // not "was not found".
  gxHelpF1();
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The help file \"" + helpFile + "\" could not be opened.");
}

TEST_F(Help, TheEditorIsTheUsersAndTheFileIsOneArgument) {
  for (const char* name : {"my-edit", "vi", "gedit", "kate", "xdg-open"}) programs->add(name);
  const std::string bin = programs->folder() + "/";
  // VISUAL goes before EDITOR, a value of blanks counts as none, and a program that is not on PATH
  // is passed over for the next choice. Without a usable variable gedit is taken. The value is
  // split at blanks, so "my-edit --wait" gives two words, and the file follows as one more.
  struct Case {
    const char* visual;
    const char* editor;
    std::vector<std::string> words;
  } cases[] = {
      {nullptr, "my-edit --wait", {bin + "my-edit", "--wait"}},
      {"my-edit -f", "vi", {bin + "my-edit", "-f"}},
      {"  ", "vi", {bin + "vi"}},
      {"not-installed", "vi", {bin + "vi"}},
      {"not-installed", nullptr, {bin + "gedit"}},
      {nullptr, nullptr, {bin + "gedit"}},
  };
  for (const Case& c : cases) {
    if (c.visual)
      ::setenv("VISUAL", c.visual, 1);
    else
      ::unsetenv("VISUAL");
    // Each case sets or unsets both variables, so none is left from the case before.
    if (c.editor)
      ::setenv("EDITOR", c.editor, 1);
    else
      ::unsetenv("EDITOR");
    std::vector<std::string> expected = c.words;
    expected.push_back(helpFile);
    EXPECT_EQ(yv::editorCommand(helpFile), expected) << (c.visual ? c.visual : "-");
  }
  // The last falls back to the desktop's opener.
  std::filesystem::remove(bin + "gedit");
  // Both desktop editors have to go before xdg-open is reached. The vi in the same folder is not
  // chosen, since no variable names it.
  std::filesystem::remove(bin + "kate");
  EXPECT_EQ(yv::editorCommand(helpFile), (std::vector<std::string>{bin + "xdg-open", helpFile}));
}

TEST_F(Help, TheEditorGetsTheFileUntouched) {
  programs->add("my-edit");
  ::setenv("EDITOR", "my-edit --new-window", 1);
  yvEditInNotepad(helpFile.c_str());
  // The options of EDITOR come first, then the file name in one piece, although it has blanks and
  // quotes.
  const auto runs = programs->waitForRuns("my-edit");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"--new-window", helpFile}));
  EXPECT_EQ(notices(), 0);
}

TEST_F(Help, WithNoEditorFoundNotepadSaysSo) {
  ::setenv("EDITOR", "not-installed", 1);
  yvEditInNotepad(helpFile.c_str());
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NOTEPAD.EXE could not be loaded.");
}
