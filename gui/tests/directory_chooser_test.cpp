// The directory choosers: the start directory, browsing the folder list, the
// drives and the history, the history kept in the INI file, the length limit,
// Cancel, and the program's working directory left as it was; the chooser as
// it looks.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "gui/dialog_script.h"
#include "gui/dialog_texts.h"
#include "gui/directory_chooser.h"
#include "gui/message_boxes.h"
#include "gui/main_layout.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/tests/dialog_picture.h"
#include "gui/tests/list_box_texts.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/list_box.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
namespace D = yv::directory_chooser;
using yv::test::clickInDialog;
using yv::test::selectInDialog;

// The fixture's folders are drive Q: Q:\ALPHA, Q:\ALPHA\INNER, Q:\BETA.
constexpr char kDrive = 'Q';

// Runs the two directory choosers against a temporary folder tree mapped to a drive letter, with
// an INI file inside that tree. A test first queues the picks and clicks, and perhaps a look at
// the open dialog, and then calls choose(), which runs the dialog through that script and returns
// the directory, the cancel flag and the length. What the chooser remembers is read back from the
// INI file, and what it complains about from the text window or the notices. The fixture clears
// these shared records before and after each test and takes the tree away at the end.
struct Result {
  std::string directory;
  int cancelled = -1, length = -1;
};

class DirectoryChooser : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    std::string pattern = (fs::temp_directory_path() / "dirchooserXXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so it needs a writable one. Each
    // test gets a fresh folder of its own.
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/ALPHA/INNER");
    fs::create_directories(root_ + "/BETA");
    // Only the path is set and no file is made: tests that expect nothing to be written check that
    // the file still does not exist.
    ini_ = root_ + "/YORVANE.INI";
    setMainIniFile(ini_.c_str());
    Ini_Write_Blocked = 0;
    pl::setDriveRoot(kDrive, root_);
    workingDirectory_ = pl::currentDirectory();
    guiShowTextWindow();  // where the prompt line writes
    yv::test::clearDialogScript();
    yv::noticesShown().clear();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::noticesShown().clear();
    pl::setDriveRoot(kDrive, "");
    setMainIniFile("");
    Ini_Write_Blocked = 0;
    std::error_code ec;
    fs::remove_all(root_, ec);
    Dialogs::TearDown();
  }
  // The buffer is both input and output: it goes in with the start directory and comes back with
  // the choice, or unchanged after a cancel. copy() adds no end mark; the zeroed array and the
  // limit of 259 characters provide it.
  static Result choose(const std::string& start, bool subDirectory = false) {
    Result r;
    char directory[260] = {};
    start.copy(directory, sizeof directory - 1);
    (subDirectory ? dlgSubDirectory : dlgAltDirectory)(directory, r.cancelled, r.length);
    r.directory = directory;
    return r;
  }
  // A missing key reads as "(none)", so the tests can tell it from an entry that was written.
  std::string ini(const char* section, const std::string& key) const {
    char buffer[300] = {};
    iniReadString(section, key.c_str(), "(none)", buffer, sizeof buffer, ini_.c_str());
    return buffer;
  }
  // Writes hist0, hist1 and so on in order. Keys beyond the given entries are not touched.
  void storeHistory(const char* section, const std::vector<std::string>& entries) const {
    for (std::size_t k = 0; k < entries.size(); ++k)
      iniWriteString(section, ("hist" + std::to_string(k)).c_str(), entries[k].c_str(),
                     ini_.c_str());
  }
  // Reads all the numbered entries and drops only the missing ones at the end. A gap in the middle
  // stays as "(none)", so a comparison also notices a hole in the numbering.
  std::vector<std::string> history(const char* section) const {
    std::vector<std::string> out;
    for (int k = 0; k < D::kHistoryEntries; ++k)
      out.push_back(ini(section, "hist" + std::to_string(k)));
    while (!out.empty() && out.back() == "(none)") out.pop_back();
    return out;
  }
  static std::vector<std::string> listed(int row, int id) {
    return guitest::listBoxTexts(row, kDlgList, id);
  }
  // The message is looked for anywhere in a line, as the window may show more around it. Lines of
  // an earlier run would count too, so a test that makes several runs clears the window between
  // them.
  static bool saidCannotChange() {
    const std::string said = yv::messageUsed(D::kCannotChangeMessage);
    for (const std::string& line : yv::textWindowLines())
      if (line.find(said) != std::string::npos) return true;
    return false;
  }
  std::string root_, ini_, workingDirectory_;
};

TEST_F(DirectoryChooser, TheStartDirectoryBecomesCurrent) {
  struct Case {
    std::string given, current;
    bool refused;
  } cases[] = {
      {"Q:\\ALPHA\\", "Q:\\ALPHA", false},  // trailing backslash removed
      {"Q:\\ALPHA", "Q:\\ALPHA", false},
      {"Q:\\", "Q:\\", false},  // a root keeps it
      {"", "C:\\", false},      // none given
      {"Q:\\NOWHERE", "C:\\", true},
  };
  for (const Case& c : cases) {
    // Without this the refusal of one start directory would still be found in the next case.
    yv::clearTextWindowLines();
    clickInDialog(D::kOkButton);
    const Result r = choose(c.given);
    EXPECT_EQ(r.cancelled, 0) << c.given;
    EXPECT_EQ(r.directory, c.current) << c.given;
    EXPECT_EQ(r.length, static_cast<int>(c.current.size())) << c.given;
    EXPECT_EQ(saidCannotChange(), c.refused) << c.given;
  }
}

TEST_F(DirectoryChooser, TheFolderListBrowsesDownAndUpAndAcrossDrives) {
  struct Case {
    const char* what;
    std::string start;
    std::vector<std::pair<int, int>> picks;  // (control, line)
    std::string chosen;
  } cases[] = {
      {"a sub-directory of the root", "Q:\\", {{D::kFolderList, 2}}, "Q:\\BETA"},
      {"down two levels", "Q:\\", {{D::kFolderList, 1}, {D::kFolderList, 2}}, "Q:\\ALPHA\\INNER"},
      {"back up to a component", "Q:\\ALPHA\\INNER", {{D::kFolderList, 1}}, "Q:\\ALPHA"},
      {"back up to the root", "Q:\\ALPHA\\INNER", {{D::kFolderList, 0}}, "Q:\\"},
      {"the drive of another root", "C:\\", {{D::kDriveCombo, 1}}, "Q:\\"},
  };
  for (const Case& c : cases) {
    for (auto [id, line] : c.picks) selectInDialog(id, line);
    clickInDialog(D::kOkButton);
    EXPECT_EQ(choose(c.start).directory, c.chosen) << c.what;
  }
}

TEST_F(DirectoryChooser, TheFolderListShowsThePathThenItsSubDirectories) {
  std::vector<std::string> folders, current;
  // The texts are copied out while the dialog is open, because its controls can no longer be asked
  // once choose() has returned. Adding to a vector also shows that the look happened exactly once.
  yv::test::lookAtDialog([&](int row) {
    folders = listed(row, D::kFolderList);
    current.push_back(
        pl::windowText(yv::toWindow(yv::dialogWidgetWindow(row, kDlgLabel, D::kCurrentText))));
  });
  clickInDialog(D::kCancelButton);
  choose("Q:\\ALPHA");
  EXPECT_EQ(folders, (std::vector<std::string>{"Q:\\", "ALPHA", "INNER"}));
  EXPECT_EQ(current, (std::vector<std::string>{"Q:\\ALPHA"}));
}

// Entries behind a gap are not shown even if they are valid: with BETA, "0", ALPHA stored, only
// BETA appears. A missing hist1 acts like the "0".
TEST_F(DirectoryChooser, TheHistoryIsReadToItsFirstGap) {
  struct Case {
    const char* what;
    std::vector<std::string> stored;
    std::vector<std::string> shown;
  } cases[] = {
      {"an empty section", {}, {}},
      {"two entries", {"Q:\\ALPHA", "Q:\\BETA"}, {"Q:\\ALPHA", "Q:\\BETA"}},
      {"a \"0\" ends the list", {"Q:\\BETA", "0", "Q:\\ALPHA"}, {"Q:\\BETA"}},
  };
  for (const Case& c : cases) {
    iniWriteString("AlternateDir", "", "", ini_.c_str());
    storeHistory("AlternateDir", c.stored);
    std::vector<std::string> shown;
    yv::test::lookAtDialog([&](int row) { shown = listed(row, D::kHistoryList); });
    clickInDialog(D::kCancelButton);
    choose("Q:\\");
    EXPECT_EQ(shown, c.shown) << c.what;
  }
  // A gap made by a missing key ends the list as well.
  iniWriteString("AlternateDir", "", "", ini_.c_str());
  iniWriteString("AlternateDir", "hist0", "Q:\\BETA", ini_.c_str());
  iniWriteString("AlternateDir", "hist2", "Q:\\ALPHA", ini_.c_str());
  std::vector<std::string> shown;
  yv::test::lookAtDialog([&](int row) { shown = listed(row, D::kHistoryList); });
  clickInDialog(D::kCancelButton);
  choose("Q:\\");
  EXPECT_EQ(shown, (std::vector<std::string>{"Q:\\BETA"}));
}

// The chosen directory goes to hist0, and the entries before its old place move down by one. Found
// at hist3, it shifts hist0 to hist2 and leaves hist4 onward alone; not found, it shifts them all,
// and a full list of eight loses hist7. The comparison ignores letter case, so q:\beta is replaced
// by Q:\BETA instead of being listed twice.
TEST_F(DirectoryChooser, AnAcceptedDirectoryMovesToTheFrontOfTheHistory) {
  const std::vector<std::string> eight = {"Q:\\H0", "Q:\\H1", "Q:\\H2", "Q:\\ALPHA",
                                          "Q:\\H4", "Q:\\H5", "Q:\\H6", "Q:\\H7"};
  struct Case {
    const char* what;
    std::vector<std::string> stored;
    int historyLine;  // chosen from the history, -1: the start directory accepted
    std::vector<std::string> after;
  } cases[] = {
      {"a first entry", {}, -1, {"Q:\\BETA"}},
      {"a new one in front", {"Q:\\ALPHA"}, -1, {"Q:\\BETA", "Q:\\ALPHA"}},
      {"hist3 moves up, hist4 to hist7 stay",
       eight,
       3,
       {"Q:\\ALPHA", "Q:\\H0", "Q:\\H1", "Q:\\H2", "Q:\\H4", "Q:\\H5", "Q:\\H6", "Q:\\H7"}},
      {"a full history drops hist7",
       eight,
       -1,
       {"Q:\\BETA", "Q:\\H0", "Q:\\H1", "Q:\\H2", "Q:\\ALPHA", "Q:\\H4", "Q:\\H5", "Q:\\H6"}},
      {"found in another letter case", {"Q:\\ALPHA", "q:\\beta"}, -1, {"Q:\\BETA", "Q:\\ALPHA"}},
  };
  for (const Case& c : cases) {
    iniWriteString("AlternateDir", "", "", ini_.c_str());
    storeHistory("AlternateDir", c.stored);
    // Picking a history line replaces the start directory, so this case ends with Q:\ALPHA
    // although Q:\BETA is given below.
    if (c.historyLine >= 0) selectInDialog(D::kHistoryList, c.historyLine);
    clickInDialog(D::kOkButton);
    choose("Q:\\BETA");
    EXPECT_EQ(history("AlternateDir"), c.after) << c.what;
  }
}

// The two choosers share their behaviour but not their memory: each writes to its own section, and
// the other one must stay without a Default.
TEST_F(DirectoryChooser, EachChooserWritesSaveDefAndDefaultIntoItsSection) {
  struct Case {
    bool subDirectory;
    const char *section, *other, *caption;
  } cases[] = {
      {false, "AlternateDir", "SubDir", "Set  Alternate Directory"},
      {true, "SubDir", "AlternateDir", "Select SubDirectory to Process"},
  };
  for (const Case& c : cases) {
    // The file of the previous case goes first, or its section would already hold the entries that
    // the last check expects to be missing.
    fs::remove(ini_);
    std::string caption;
    yv::test::lookAtDialog([&](int row) { caption = yv::dialogRow(row)->title; });
    clickInDialog(D::kOkButton);
    choose("Q:\\ALPHA", c.subDirectory);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(ini(c.section, "SaveDef"), "1") << c.section;
    EXPECT_EQ(ini(c.section, "Default"), "Q:\\ALPHA") << c.section;
    EXPECT_EQ(ini(c.section, "hist0"), "Q:\\ALPHA") << c.section;
    EXPECT_EQ(ini(c.other, "Default"), "(none)") << c.section;
  }
  // While settings are not written back the choice is still given.
  fs::remove(ini_);
  Ini_Write_Blocked = 1;
  clickInDialog(D::kOkButton);
  EXPECT_EQ(choose("Q:\\BETA").directory, "Q:\\BETA");
  // The flag is global, and the check that follows only concerns what was written while it was
  // set.
  Ini_Write_Blocked = 0;
  EXPECT_FALSE(fs::exists(ini_));
}

// A failed pick leaves the chooser open on the directory it had, so the OK that follows accepts
// Q:\ALPHA. That one goes to the front, and the two stored entries each move down by one.
TEST_F(DirectoryChooser, ADirectoryThatCannotBeEnteredKeepsTheLastGoodOne) {
  storeHistory("AlternateDir", {"Q:\\GONE", "Q:\\BETA"});
  selectInDialog(D::kHistoryList, 0);
  clickInDialog(D::kOkButton);
  const Result r = choose("Q:\\ALPHA");
  EXPECT_TRUE(saidCannotChange());
  EXPECT_EQ(r.directory, "Q:\\ALPHA");
  // The entry that could not be entered stays where it was.
  EXPECT_EQ(history("AlternateDir"),
            (std::vector<std::string>{"Q:\\ALPHA", "Q:\\GONE", "Q:\\BETA"}));
}

// The limit lies between 223, the longest accepted length, and 224, the first one refused.
TEST_F(DirectoryChooser, ADirectoryOf224CharactersOrMoreIsRefusedAtOk) {
  // "Q:\" and a name make the length wanted.
  struct Case {
    std::size_t length;
    bool refused;
  } cases[] = {{223, false}, {224, true}, {240, true}};
  for (const Case& c : cases) {
    // The drive and backslash take three characters, so a length of 224 needs a name of 221. The
    // folder is really made, which leaves the length as the only reason for a refusal.
    const std::string name(c.length - 3, 'L');
    fs::create_directories(root_ + "/" + name);
    yv::noticesShown().clear();
    clickInDialog(D::kOkButton);
    // A refused OK does not end the dialog, so a second click has to be queued to close it.
    if (c.refused) clickInDialog(D::kCancelButton);
    const std::string start = "Q:\\" + name;
    const Result r = choose(start);
    EXPECT_EQ(r.cancelled, c.refused ? 1 : 0) << c.length;
    EXPECT_EQ(r.length, c.refused ? 0 : static_cast<int>(c.length)) << c.length;
    // Holds for both outcomes: an accepted start comes back as it was, and a cancel leaves the
    // caller's text alone.
    EXPECT_EQ(r.directory, start) << c.length;
    ASSERT_EQ(yv::noticesShown().size(), c.refused ? 1u : 0u) << c.length;
    if (!c.refused) continue;
    const yv::Notice& n = yv::noticesShown().front();
    EXPECT_EQ(n.title, yv::messageUsed(D::kTooLongTitle));
    ASSERT_FALSE(n.lines.empty());
    EXPECT_EQ(n.lines[0], "Folder name longer than 224 characters");
  }
}

// Both ways out must count as a cancel: length 0, the caller's text unchanged and no INI file
// created. The last part shows that accepting a folder does not move the program's working
// directory either.
TEST_F(DirectoryChooser, CancelLeavesTheTextTheHistoryAndTheWorkingDirectory) {
  struct Case {
    const char* what;
    int cancelId;
  } cases[] = {{"Cancel", D::kCancelButton}, {"the dialog closed", kDlgCancelId}};
  for (const Case& c : cases) {
    selectInDialog(D::kFolderList, 1);  // into ALPHA
    selectInDialog(D::kFolderList, 2);  // into INNER
    clickInDialog(c.cancelId);
    const Result r = choose("Q:\\BETA");
    EXPECT_EQ(r.cancelled, 1) << c.what;
    EXPECT_EQ(r.length, 0) << c.what;
    EXPECT_EQ(r.directory, "Q:\\BETA") << c.what;
    EXPECT_EQ(pl::currentDirectory(), workingDirectory_) << c.what;
  }
  EXPECT_FALSE(fs::exists(ini_));
  // An accepted choice leaves the working directory as well.
  selectInDialog(D::kFolderList, 1);
  clickInDialog(D::kOkButton);
  EXPECT_EQ(choose("Q:\\").directory, "Q:\\ALPHA");
  EXPECT_EQ(pl::currentDirectory(), workingDirectory_);
}

// These forms take the start directory and the result separately, and the count does the work of
// the cancel flag: 7 for Q:\BETA, 0 after a cancel. Unlike the in-place choosers, a cancel here
// empties the result.
TEST_F(DirectoryChooser, TheBridgeFormsGiveTheChosenFolderAndItsLength) {
  struct Case {
    void (*choose)(const char*, char*, int&);
    const char* section;
  } cases[] = {{dlgChooseAltDir, "AlternateDir"}, {dlgChooseSubDir, "SubDir"}};
  for (const Case& c : cases) {
    // Filled beforehand so that a call which wrote nothing would be noticed.
    char chosen[512] = "untouched";
    int count = -1;
    selectInDialog(D::kFolderList, 2);
    clickInDialog(D::kOkButton);
    c.choose("Q:\\", chosen, count);
    EXPECT_STREQ(chosen, "Q:\\BETA") << c.section;
    EXPECT_EQ(count, 7) << c.section;
    EXPECT_EQ(ini(c.section, "Default"), "Q:\\BETA") << c.section;
    clickInDialog(D::kCancelButton);
    c.choose("Q:\\", chosen, count);
    EXPECT_EQ(count, 0) << c.section;
    EXPECT_STREQ(chosen, "") << c.section;
  }
}

// The chooser drawn headless against its reference picture
// (data/directory_chooser.png; YV_UPDATE_REFERENCES=1 writes it anew).
TEST_F(DirectoryChooser, ItLooksAsTheReference) {
  // The drive list shows the drive's root: one of a fixed name.
  const std::string shown = (fs::temp_directory_path() / "yv-directory-chooser").string();
  std::error_code ec;
  // A fixed name can still be there from a run that broke off, and leftover folders would show up
  // in the list.
  fs::remove_all(shown, ec);
  fs::create_directories(shown + "/ALPHA/INNER");
  // Points the drive away from the fixture's random folder, whose name would make the picture
  // differ on each run.
  pl::setDriveRoot(kDrive, shown);
  storeHistory("AlternateDir", {"Q:\\BETA", "Q:\\ALPHA\\INNER"});
  // Stays as it is if the dialog never opens, so the test then fails instead of passing on an
  // empty difference.
  std::string difference = "not shown";
  yv::test::lookAtDialog([&](int row) {
    difference =
        guitest::dialogPictureDifference(row, std::string(YV_TEST_DATA) + "/directory_chooser.png");
  });
  clickInDialog(D::kCancelButton);
  choose("Q:\\ALPHA");
  // Only after choose() has returned, since the open dialog lists these folders.
  fs::remove_all(shown, ec);
  EXPECT_EQ(difference, "");
}

}  // namespace

namespace {

// Hostile history values: cut to 255 characters, too long to accept, or
// not a folder at all: the chooser shows them, refuses what it must and
// ends as asked.
TEST_F(DirectoryChooser, HostileHistoryValuesAreShownCutAndRefused) {
  const std::string huge(5000, 'H');
  // Written straight to the file, so that the chooser's own reading meets the raw bytes and the
  // full length. The stream is a temporary and closes at the end of the statement, before the
  // chooser reads.
  std::ofstream(ini_, std::ios::binary)
      << "[AlternateDir]\nhist0=Q:\\" << huge << "\nhist1=" << std::string("\x01\x7f\xff", 3)
      << "\nhist2=Q:\\BETA\n";
  std::vector<std::string> shown;
  yv::test::lookAtDialog([&](int row) { shown = listed(row, D::kHistoryList); });
  selectInDialog(D::kHistoryList, 0);  // cannot be entered
  selectInDialog(D::kHistoryList, 1);  // nor can this
  // The two failed picks before it must leave the dialog usable, so that this valid one still
  // decides the result.
  selectInDialog(D::kHistoryList, 2);
  clickInDialog(D::kOkButton);
  const Result r = choose("Q:\\ALPHA");
  // Bad entries do not end the list as a gap does: all three are shown, the first cut from 5003
  // characters to 255.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].size(), 255u);
  EXPECT_EQ(r.directory, "Q:\\BETA");
  EXPECT_TRUE(saidCannotChange());
}

}  // namespace
