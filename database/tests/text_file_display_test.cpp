// Text files shown to the user by kind code: listed in the dialog on screen
// (read back from the dialog window), handed to the text editor (a stand-in
// on PATH that records its arguments), or run as a list of macro files; and
// the files that cannot be shown.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/directories.h"
#include "base/pending_calls.h"
#include "base/text_case.h"
#include "base/text_window.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "database/file_name_forms.h"
#include "database/tests/dialog_windows.h"
#include "database/macro_list_trust.h"
#include "database/tests/journal_fixture.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/text_file_display.h"
#include "database/text_page_background.h"
#include "display/text_page_settings.h"
#include "graphics/pen_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/tests/recording_program.h"

namespace {

using namespace yv::text_file;

constexpr int kUnit = 1;
constexpr const char* kEditor = "fake-edit";

class TextFileDisplay : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / "yvtextXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* d : {"work", "inst"}) std::filesystem::create_directory(root_ + "/" + d);
    File_Name_Folders.work = drive("work");
    File_Name_Folders.install = drive("inst");
    File_Name_Folders.alternate = "";
    File_Name_Folders.iniFiles = drive("work") + "INIFILES\\";
    File_Name_Folders.currentStore = "";
    ASSERT_TRUE(yv::test::startDialogWindows());
    programs_ = std::make_unique<helptest::Recording_Programs>(root_ + "/bin");
    programs_->add(kEditor);
    if (const char* e = std::getenv("EDITOR")) savedEditor_ = e;
    ::unsetenv("VISUAL");
    ::setenv("EDITOR", kEditor, 1);
    yv::clearPendingCallLog();
  }
  void TearDown() override {
    if (savedEditor_.empty())
      ::unsetenv("EDITOR");
    else
      ::setenv("EDITOR", savedEditor_.c_str(), 1);
    programs_.reset();
    Close_Unit(kUnit);
    File_Name_Folders = saved_;
    yv::test::stopDialogToolkit();
    std::filesystem::remove_all(root_);
    FreshJournal::TearDown();
  }
  std::string drive(const std::string& sub) const {
    std::string p = "C:" + root_ + "/" + sub + "/";
    for (char& c : p)
      if (c == '/') c = '\\';
    return p;
  }
  std::string host(const std::string& file) const { return root_ + "/work/" + file; }
  // A macro that only ends, and the count of macros that ran to their end
  // (each end names its file).
  static constexpr const char* kEndOfMacro = "00  99  99  1MEXEND\n";
  static int macrosRun() {
    int n = 0;
    for (const std::string& line : yv::textWindowLines())
      n += line.find(".MEX") != std::string::npos ? 1 : 0;
    return n;
  }
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(host(file), std::ios::binary) << text;
  }
  // Shows the file. With `listed`, the listing dialog is read (its title,
  // then the texts of its controls from top to bottom) and closed with its
  // button; a dialog that was not expected goes unanswered, which fails the
  // test.
  int show(const std::string& file, int code, bool listed = true) {
    shown_.clear();
    listed_.clear();
    if (listed) {
      yv::test::lookAtDialog([this](int row) {
        shown_.push_back(yv::test::textsShown(row).at(0));
        auto controls = yv::test::controlsShown(row);
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto& a, const auto& b) { return a.top < b.top; });
        for (const auto& c : controls) shown_.emplace_back(yv::trimmedRight(c.text));
        listed_ = yv::test::linesShown(row, kDlgList, kListBox);
      });
      yv::test::clickInDialog(kOkButton);
    }
    std::string name = yv::fixedField(file, 256);
    int result = -99;
    Show_Text_File(kUnit, name, code, result);
    return result;
  }
  // The texts of the listing's lines: its controls but the button below them.
  std::vector<std::string> lines() const {
    if (shown_.size() < 2) return {};
    return std::vector<std::string>(shown_.begin() + 1, shown_.end() - 1);
  }
  bool dialogShown() const { return yv::test::dialogStepsLeft() == 0; }
  // The arguments of each run of the editor.
  std::vector<std::vector<std::string>> editorRuns(std::size_t count) const {
    return count == 0 ? programs_->runs(kEditor) : programs_->waitForRuns(kEditor, count);
  }
  bool saidSomething(const std::string& text) const {
    for (const std::string& line : yv::textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  File_Name_Folders_Record saved_;
  std::string root_, savedEditor_;
  std::unique_ptr<helptest::Recording_Programs> programs_;
  std::vector<std::string> shown_, listed_;
};

TEST_F(TextFileDisplay, EachKindCodeShowsTheTextOrHandsItToTheEditor) {
  const struct {
    int code;
    bool asked;  // the name question comes first
    bool listed;
  } rows[] = {
      {kShowUnasked, false, true},
      {0, false, true},  // no file kind: the name as given
      {5, true, true},   // a .TXT file asked for by its kind
      {kEditorUnasked, false, false},
      {kAskThenEditor, true, false},
  };
  write("NOTES.TXT", "First line\n\tindented\n\nlast\n\n\n");
  std::size_t runs = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    yv::test::clearDialogScript();
    if (r.asked) yv::test::answerInDialog(host("NOTES.TXT"));
    const int result = show("NOTES.TXT", r.code, r.listed);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    if (r.listed) {
      // The title names the file; the lines up to the last non-blank one,
      // each a label, then the button.
      ASSERT_GE(shown_.size(), 1u);
      EXPECT_NE(yv::upperCase(shown_[0]).find("NOTES.TXT"), std::string::npos) << shown_[0];
      EXPECT_EQ(lines(), (std::vector<std::string>{"First line", "        indented", "", "last"}));
      EXPECT_EQ(editorRuns(0).size(), runs);
    } else {
      const auto seen = editorRuns(++runs);
      ASSERT_EQ(seen.size(), runs);
      ASSERT_EQ(seen.back().size(), 1u);
      EXPECT_TRUE(std::filesystem::equivalent(seen.back()[0], host("NOTES.TXT"))) << seen.back()[0];
    }
  }
}

TEST_F(TextFileDisplay, TheEditorGetsAMissingFileCreatedEmpty) {
  const int result = show("NEW.TXT", kEditorUnasked, false);
  EXPECT_EQ(result, 0);
  const auto seen = editorRuns(1);
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_TRUE(std::filesystem::exists(host("NEW.TXT")));
  EXPECT_EQ(std::filesystem::file_size(host("NEW.TXT")), 0u);
  EXPECT_TRUE(std::filesystem::equivalent(seen[0].at(0), host("NEW.TXT")));
}

TEST_F(TextFileDisplay, ACancelledNameQuestionEndsWithMinusOne) {
  write("NOTES.TXT", "text\n");
  for (int code : {kAskThenEditor, 5}) {
    SCOPED_TRACE(code);
    yv::test::clearDialogScript();
    yv::test::chooseInDialog(0);  // Escape in the name question
    EXPECT_EQ(show("NOTES.TXT", code, false), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
  EXPECT_TRUE(editorRuns(0).empty());
}

TEST_F(TextFileDisplay, AnEmptyFileIsAnEmptyDialog) {
  write("EMPTY.TXT", "");
  EXPECT_EQ(show("EMPTY.TXT", kShowUnasked), 0);
  ASSERT_TRUE(dialogShown());
  ASSERT_EQ(shown_.size(), 2u);  // the title and the button
  EXPECT_TRUE(lines().empty());
}

TEST_F(TextFileDisplay, MoreLinesThanTheDialogKeepsGoIntoAListBox) {
  std::string text;
  for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\n";
  write("LONG.TXT", text);
  EXPECT_EQ(show("LONG.TXT", kShowUnasked), 0);
  ASSERT_TRUE(dialogShown());
  ASSERT_EQ(listed_.size(), 50u);
  EXPECT_EQ(listed_.front(), "line 1");
  EXPECT_EQ(listed_.back(), "line 50");
}

TEST_F(TextFileDisplay, LinesLongerThan80CharactersAreCut) {
  write("WIDE.TXT", std::string(100, 'w') + "\n");
  EXPECT_EQ(show("WIDE.TXT", kShowUnasked), 0);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(lines(), std::vector<std::string>{std::string(80, 'w')});
}

TEST_F(TextFileDisplay, FilesThatCannotBeShownAreToldAndNoDialogComes) {
  std::filesystem::create_directory(host("FOLDER.TXT"));
  ASSERT_EQ(::mkfifo(host("PIPE.TXT").c_str(), 0600), 0);
  const struct {
    const char* file;
    int code;
  } rows[] = {
      {"MISSING.TXT", 0},           {"MISSING.TXT", kShowUnasked}, {"FOLDER.TXT", 0},
      {"FOLDER.TXT", kShowUnasked}, {"PIPE.TXT", kShowUnasked},  // refused, not waited on
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.file) + " " + std::to_string(r.code));
    yv::test::clearDialogScript();
    const std::size_t before = yv::textWindowLines().size();
    EXPECT_EQ(show(r.file, r.code, false), 1);
    bool named = false;
    const auto& lines = yv::textWindowLines();
    for (std::size_t i = before; i < lines.size(); ++i)
      named = named || yv::upperCase(lines[i]).find(r.file) != std::string::npos;
    EXPECT_TRUE(named);
  }
  EXPECT_TRUE(editorRuns(0).empty());
}

TEST_F(TextFileDisplay, AFileCalledVavodaRunsEachLineAsAMacroFile) {
  for (const char* macro : {"FIRST.MEX", "SECOND.MEX", "THIRD.MEX"}) write(macro, kEndOfMacro);
  write("VAVODA.TXT", "FIRST.MEX\nSECOND.MEX\nTHIRD.MEX\n");
  EXPECT_EQ(show("VAVODA.TXT", kShowUnasked, false), 0);
  EXPECT_EQ(macrosRun(), 3);
  EXPECT_NE(yv::lastMacroName().find("THIRD.MEX"), std::string::npos);
}

// A macro list runs only where it lies in the installation or the work
// folder itself (after symbolic links): anywhere else it is listed as text,
// with a message naming it.
TEST_F(TextFileDisplay, AVavodaOutsideTheTrustedFoldersIsShownNotRun) {
  namespace fs = std::filesystem;
  const std::string listed = "FIRST.MEX\nSECOND.MEX\n";
  fs::create_directories(root_ + "/other");
  std::ofstream(root_ + "/other/VAVODA.TXT", std::ios::binary) << listed;
  std::ofstream(root_ + "/inst/VAVODA.TXT", std::ios::binary) << listed;
  fs::create_symlink(root_ + "/other/VAVODA.TXT", root_ + "/work/VAVODALN.TXT");
  std::ofstream(root_ + "/work/VAVODA.TXT", std::ios::binary) << listed;
  const auto inFolder = [this](const std::string& sub, const std::string& file) {
    return drive(sub) + file;
  };
  const struct {
    const char* label;
    std::string name;
    bool runs;
  } cases[] = {
      {"work folder", inFolder("work", "VAVODA.TXT"), true},
      {"installation folder", inFolder("inst", "VAVODA.TXT"), true},
      {"another folder", inFolder("other", "VAVODA.TXT"), false},
      {"a link in the work folder to another", inFolder("work", "VAVODALN.TXT"), false},
  };
  for (const char* macro : {"FIRST.MEX", "SECOND.MEX"}) write(macro, kEndOfMacro);
  for (const auto& c : cases) {
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
    EXPECT_EQ(show(c.name, kShowUnasked, !c.runs), 0) << c.label;
    EXPECT_EQ(macrosRun(), c.runs ? 2 : 0) << c.label;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.label << ": listed when not run";
    if (!c.runs) {
      EXPECT_EQ(lines(), (std::vector<std::string>{"FIRST.MEX", "SECOND.MEX"})) << c.label;
      // The message's text is the catalogue's (the run tests read it).
      EXPECT_TRUE(saidSomething("VAVODA")) << c.label << ": the message names the file";
    }
  }
}

// The folders are compared as real paths: a work folder named through a
// link trusts the files of the folder it leads to.
TEST_F(TextFileDisplay, TrustedFoldersAreComparedAfterTheirLinks) {
  namespace fs = std::filesystem;
  fs::create_directory_symlink(root_ + "/work", root_ + "/worklink");
  fs::create_directories(root_ + "/work/sub");
  File_Name_Folders.work = root_ + "/worklink/";
  const struct {
    std::string file;
    bool trusted;
  } cases[] = {
      {root_ + "/work/VAVODA.TXT", true},
      {root_ + "/worklink/VAVODA.TXT", true},
      {root_ + "/inst/VAVODA.TXT", true},
      {root_ + "/work/sub/VAVODA.TXT", false},  // the folder itself only
      {root_ + "/VAVODA.TXT", false},
      {root_ + "/work/NONE.TXT", false},  // a file that is not there
  };
  for (const auto& c : cases) {
    if (c.file.find("NONE") == std::string::npos)
      std::ofstream(c.file, std::ios::binary) << "A.MEX\n";
    EXPECT_EQ(yv::text_file::inTrustedFolder(c.file), c.trusted) << c.file;
  }
}

}  // namespace

namespace {

// With the text-page mode on, a text longer or wider than a page is refused
// with a message naming it, and no dialog comes; with the mode off the text
// is listed.
TEST_F(TextFileDisplay, TheTextPageRefusesMoreThan35LinesOr70Columns) {
  const struct {
    int mode, lines, columns;
    bool refused, listed;
  } rows[] = {
      {1, 36, 70, true, false},
      {1, 35, 71, true, false},
      {101, 80, 10, true, false},
      {0, 35, 70, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.mode) + ": " + std::to_string(r.lines) + " of " +
                 std::to_string(r.columns));
    yv::test::clearDialogScript();
    std::string text;
    for (int i = 0; i < r.lines; ++i)
      text += std::string(static_cast<std::size_t>(r.columns), 'x') + "\n";
    write("PAGE.TXT", text);
    Text_Page_Settings = Text_Page_Settings_Record{};
    Text_Page_Settings.mode = r.mode;
    Text_Page_Settings.page[2] = Text_Page_Settings.page[3] = 100.0;
    const std::size_t before = yv::textWindowLines().size();
    EXPECT_EQ(show("PAGE.TXT", kShowUnasked, r.listed), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    bool named = false;
    const auto& said = yv::textWindowLines();
    for (std::size_t i = before; i < said.size(); ++i)
      named = named || yv::upperCase(said[i]).find("PAGE.TXT") != std::string::npos;
    EXPECT_EQ(named, r.refused);
  }
  Text_Page_Settings = Text_Page_Settings_Record{};
}

// The text page's background comes from LINK_SYM.SYM of the installation.
// Without it the page is shown without its background, and the message line
// says so once, naming the symbol; with it nothing is said. Either way the
// page's symbols leave the drawing again, and its pens and line style give
// way to the chosen ones.
TEST_F(TextFileDisplay, AMissingBackgroundSymbolIsToldOnce) {
  const std::string keptInstall =
      std::getenv("YV_INSTALL_DIR") ? std::getenv("YV_INSTALL_DIR") : "";
  const std::string install = root_ + "/inst";
  ::setenv("YV_INSTALL_DIR", install.c_str(), 1);
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "present" : "missing");
    if (present)
      std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/LINK_SYM.SYM",
                                 install + "/LINK_SYM.SYM");
    yv::resetDirectories();
    Text_Page_Background_State = Text_Page_Background_State_Record{};
    write("PAGE.TXT", "First line\n\tsecond line\n");
    Text_Page_Settings = Text_Page_Settings_Record{};
    Text_Page_Settings.mode = 105;
    Text_Page_Settings.background = 4;
    Text_Page_Settings.page[2] = 200.0;
    Text_Page_Settings.page[3] = 100.0;
    Text_Page_Settings.pen = 6;
    Text_Page_Settings.style = 1;
    const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
    const int pen = Pen_State.currentPen, style = Pen_State.lineStyleCode;
    const std::size_t before = yv::textWindowLines().size();
    for (int i = 0; i < 2; ++i) {
      yv::test::clearDialogScript();
      EXPECT_EQ(show("PAGE.TXT", kShowUnasked, false), 0);
    }
    EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), symbols);
    EXPECT_EQ(Pen_State.currentPen, pen);
    EXPECT_EQ(Pen_State.lineStyleCode, style);
    int told = 0;
    const auto& said = yv::textWindowLines();
    for (std::size_t i = before; i < said.size(); ++i)
      told += said[i].find("LINK_SYM|BG_") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, present ? 0 : 1);
  }
  if (keptInstall.empty())
    ::unsetenv("YV_INSTALL_DIR");
  else
    ::setenv("YV_INSTALL_DIR", keptInstall.c_str(), 1);
  yv::resetDirectories();
  Text_Page_Settings = Text_Page_Settings_Record{};
}

}  // namespace
