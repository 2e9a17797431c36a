// The file-name prompt by file type, answered in its dialog as a user does:
// the folders shown above the name, the name completed with the type's
// extension, the list of the names of the type, a cancel, a macro's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/file_lists.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_form.h"
#include "console_fixture.h"
#include "database/file_name_forms.h"
#include "gui/dialog_script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAskMessage = 623;
constexpr int kSymbolType = 2;

class FilePrompts : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "yvpromptsXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* d : {"work", "install"}) fs::create_directories(fs::path(root_) / d);
    File_Name_Folders.work = root_ + "/work/";
    File_Name_Folders.install = root_ + "/install/";
    File_Name_Folders.alternate.clear();
    for (const char* f : {"work/ABC.SYM", "work/BEAM.SYM", "install/BEAM.SYM", "install/COLS.SYM",
                          "install/YVOWN.SYM", "work/NOTSYM.TXT"})
      std::ofstream(fs::path(root_) / f) << "x";
  }
  void TearDown() override {
    File_Name_Folders = File_Name_Folders_Record{};
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    ConsoleTest::TearDown();
  }
  struct Asked {
    std::string answer;
    int first = 0, cancel = -1;
  };
  static Asked ask(const std::string& proposed, int type = kSymbolType) {
    Asked a;
    a.answer.assign(256, ' ');
    Prompt_File_Name(0, kAskMessage, proposed, a.answer, type, a.first, a.cancel);
    a.answer = std::string(yv::trimmedRight(a.answer));
    return a;
  }
  std::string root_;
};

TEST_F(FilePrompts, TheFilesOfATypeComeFromTheWorkAndTheInstallationFolder) {
  std::vector<std::string> names;
  int count = 0;
  List_Files_By_Type(names, count, kSymbolType, 10);
  std::vector<std::string> listed;
  for (int i = 0; i < count; ++i) listed.emplace_back(yv::trimmedRight(names[i]));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"*COLS", "ABC", "BEAM"}))
      << "the work folder's BEAM once, no YV names, no other types";
  EXPECT_EQ(names.size(), 10u) << "the rest of the entries blank";
  List_Files_By_Type(names, count, -kSymbolType, 10);
  EXPECT_EQ(count, 0) << "a negative type looks in the alternate folder alone";
}

TEST_F(FilePrompts, TheDialogShowsTheFoldersAndTheTypedNameGetsTheTypesExtension) {
  std::vector<std::string> shown;
  yv::test::lookAtDialog([&shown](int row) {
    for (const auto& c : yv::test::controlsShown(row)) shown.push_back(c.text);
  });
  yv::test::answerInDialog("plan");
  const Asked a = ask("OLD");
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, "PLAN.SYM");
  EXPECT_EQ(a.first, 1);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "OLD.SYM"), shown.end())
      << "the proposed name completed with the extension";
  const std::string workLine = yv::messageUsed(1390) + " " + File_Name_Folders.work;
  EXPECT_NE(std::find(shown.begin(), shown.end(), workLine), shown.end()) << "the work folder";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, TheListButtonOffersTheNamesOfTheType) {
  yv::test::clickInDialog(yv::prompt_form::kThird);  // Files...
  yv::test::chooseInDialog(2);                       // sorted: *COLS, ABC, BEAM
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, "ABC.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, ALeftListShowsTheDialogAgainAndCancelKeepsTheProposal) {
  yv::test::clickInDialog(yv::prompt_form::kThird);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the list, nothing chosen
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the dialog again: cancelled
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(a.cancel, 1);
  EXPECT_EQ(a.answer, "OLD.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, APlayingMacroAnswersOrCancelsWithoutTheDialog) {
  yv::startPlayback({"BEAM.SYM", "!"});
  Asked a = ask("OLD");
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, "BEAM.SYM");
  a = ask("OLD");
  EXPECT_EQ(a.cancel, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, TheAnswerIsRecordedWithTheWorkFolderAsAStar) {
  yv::startRecording();
  yv::test::answerInDialog(File_Name_Folders.work + "frame");
  const Asked a = ask("OLD");
  EXPECT_EQ(a.answer, File_Name_Folders.work + "FRAME.SYM");
  ASSERT_FALSE(yv::recordedLines().empty());
  EXPECT_EQ(yv::recordedLines().back().substr(0, 10), "*FRAME.SYM");
}

}  // namespace
