/*
 * Runs the open and save choosers with prepared answers and checks which name comes back and which
 * folder is remembered. A test queues an answer or a cancel before the call that opens the dialog,
 * then looks at lastFileDialog() and at the Directories section of an INI file in its own
 * temporary directory. The folder is stored under a key taken from the extension, so one call's
 * choice is the start folder of the next call with that key. The INI path and Ini_Write_Blocked
 * are program-wide, so the fixture sets them before the toolkit starts and resets them after it
 * has gone down.
 */
#include "gui/file_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "gui/command_path.h"
#include "gui/gui_fonts.h"
#include "gui/tests/toolkit_fixture.h"

namespace {
namespace fs = std::filesystem;

class FileDialogs : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "filedlgXXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable data and not a
    // constant.
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    guitest::ToolkitUp::SetUp();
  }
  void TearDown() override {
    guitest::ToolkitUp::TearDown();
    setMainIniFile("");
    Ini_Write_Blocked = 0;
    // With an error code, remove_all reports a failure here instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string folder(const std::string& name) {
    fs::create_directories(dir + "/" + name);
    return dir + "/" + name;
  }
  // Opening accepts only a file that exists, so answers for the open dialog go through this helper
  // first.
  static std::string file(const std::string& path) {
    std::ofstream(path) << "x\n";
    return path;
  }
  std::string stored(const char* key) {
    char buffer[300] = {};
    iniReadString("Directories", key, "<none>", buffer, sizeof buffer, ini.c_str());
    return buffer;
  }
  std::string dir, ini;
};

TEST_F(FileDialogs, TheChosenFoldersBecomeTheNextStartFolderOfTheirType) {
  const std::string f = folder("drawings");
  const std::string chosen = file(f + "/PLAN.DWG");

  std::string name;
  yv::test::answerFileChooser(chosen);
  EXPECT_EQ(gxOpenFileDialog(name, "DWG Files (*.DWG)|*.dwg|", "dwg", "Locate PLAN.DWG", 0), 1);
  EXPECT_EQ(name, chosen);
  // With nothing stored yet for dwg, the dialog starts in the current folder.
  EXPECT_EQ(yv::lastFileDialog().startFolder, ".");
  EXPECT_EQ(yv::lastFileDialog().title, "Locate PLAN.DWG");
  EXPECT_EQ(stored("dwg"), f);

  yv::test::cancelFileChooser();
  EXPECT_FALSE(gxChooseOpenFile(name, "DWG Files (*.DWG)|*.dwg|", "dwg"));
  // This start folder comes from the key the first call wrote, although the second dialog was
  // cancelled.
  EXPECT_EQ(yv::lastFileDialog().startFolder, f);
  EXPECT_EQ(name, chosen) << "a cancelled dialog leaves the name alone";
  EXPECT_EQ(stored("ANY"), "<none>") << "other types keep their own folder";
}

struct KeyCase {
  const char* extension;
  const char* key;
};

// Deriving from the fixture gives every table row its own directory and INI file, so no row finds
// a key left by another.
class DirectoriesKeys : public FileDialogs, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DirectoriesKeys, TheExtensionOrAnyKeysTheFolder) {
  const std::string f = folder("k");
  std::string name;
  yv::test::answerFileChooser(file(f + "/A.TX3"));
  ASSERT_TRUE(gxChooseOpenFile(name, "All Files (*.*)|*.*|", GetParam().extension));
  EXPECT_EQ(yv::lastFileDialog().key, GetParam().key);
  EXPECT_EQ(stored(GetParam().key), f);
}

// An empty extension falls back to ANY, and trailing blanks are dropped: "dwg  " is stored under
// dwg.
INSTANTIATE_TEST_SUITE_P(Table, DirectoriesKeys,
                         ::testing::Values(KeyCase{"", "ANY"}, KeyCase{"TX3", "TX3"},
                                           KeyCase{"dwg  ", "dwg"}));

TEST_F(FileDialogs, ChoosingInTheStartFolderWritesNothing) {
  const std::string f = folder("same");
  // The trailing separator serves as a marker: a rewrite would store the folder without it, so
  // finding it afterwards proves that the key was left alone.
  iniWriteString("Directories", "TX3", (f + "/").c_str(), ini.c_str());
  std::string name;
  yv::test::answerFileChooser(file(f + "/M.TX3"));
  ASSERT_TRUE(gxChooseOpenFile(name, "TX3 Files(*.TX3)|*.tx3|", "TX3"));
  EXPECT_EQ(yv::lastFileDialog().startFolder, f) << "the open form drops one trailing separator";
  EXPECT_EQ(stored("TX3"), f + "/") << "the key was not rewritten";
}

TEST_F(FileDialogs, ASemicolonAtTheEndIsTheFilterSeparator) {
  const std::string f = folder("semi");
  std::string name;
  yv::test::answerFileChooser(file(f + "/notes.txt"));
  // The filter divides at ';' here, where the other tests use '|'.
  EXPECT_TRUE(gxChooseOpenFile(name, "Text Files;*.txt;", "txt"));
  EXPECT_EQ(name, f + "/notes.txt");
}

TEST_F(FileDialogs, AMissingFileIsNotChosenForOpening) {
  const std::string f = folder("missing");
  std::string name = "before";
  // The path is answered without creating the file, so the dialog must refuse it and change
  // neither the name nor the stored folder.
  yv::test::answerFileChooser(f + "/NONE.TX3");
  EXPECT_FALSE(gxChooseOpenFile(name, "TX3 Files(*.TX3)|*.tx3|", "TX3"));
  EXPECT_EQ(name, "before");
  EXPECT_EQ(stored("TX3"), "<none>");
}

TEST_F(FileDialogs, SaveTakesANewNameAndCutsTheExtensionAfterUse) {
  const std::string f = folder("out");
  // The extension goes in and comes out: all of "html" serves for the file name and the INI key,
  // and only then is it cut to "htm".
  std::string name, extension = "html";
  yv::test::answerFileChooser(f + "/page");
  ASSERT_TRUE(gxChooseSaveFile(name, "Pages (*.html)|*.html|", extension));
  EXPECT_EQ(name, f + "/page.html") << "the dialog used the whole extension";
  EXPECT_EQ(extension, "htm");
  EXPECT_TRUE(yv::lastFileDialog().save);
  EXPECT_EQ(yv::lastFileDialog().title, gxDialogTitleText(kSaveTitleMessage));
  EXPECT_EQ(stored("html"), f);
}

TEST_F(FileDialogs, PresetNamesAndDefaultTitles) {
  std::string name = "PLAN.DWG";
  yv::test::cancelFileChooser();
  // The last argument decides whether the name passed in is offered as the initial name: 1 shows
  // PLAN.DWG, 0 leaves the field empty. An empty title selects the default one.
  EXPECT_EQ(gxOpenFileDialog(name, "DWG Files (*.DWG)|*.dwg|", "dwg", "", 1), 0);
  EXPECT_EQ(yv::lastFileDialog().initialName, "PLAN.DWG");
  EXPECT_EQ(yv::lastFileDialog().title, gxDialogTitleText(kOpenTitleMessage));
  yv::test::cancelFileChooser();
  EXPECT_EQ(gxOpenFileDialog(name, "DWG Files (*.DWG)|*.dwg|", "dwg", "Locate", 0), 0);
  EXPECT_EQ(yv::lastFileDialog().initialName, "");
}

TEST_F(FileDialogs, NothingIsWrittenWhileSettingsAreNotWrittenBack) {
  const std::string f = folder("blocked");
  Ini_Write_Blocked = 1;
  std::string name;
  yv::test::answerFileChooser(file(f + "/B.TX3"));
  // The block concerns only the INI file; the choice itself still succeeds.
  EXPECT_TRUE(gxChooseOpenFile(name, "TX3 Files(*.TX3)|*.tx3|", "TX3"));
  Ini_Write_Blocked = 0;
  EXPECT_EQ(stored("TX3"), "<none>");
}

TEST_F(FileDialogs, AQueuedMenuCommandEndsTheDialogAsCancelled) {
  const std::string f = folder("queued");
  tcSetQueued(1);
  std::string name;
  // The answer names an existing file, so only the queued command can explain the refusal.
  yv::test::answerFileChooser(file(f + "/Q.TX3"));
  EXPECT_FALSE(gxChooseOpenFile(name, "TX3 Files(*.TX3)|*.tx3|", "TX3"));
  // The flag is program-wide and would go on cancelling dialogs in later tests.
  tcSetQueued(0);
  EXPECT_EQ(name, "");
}

}  // namespace
