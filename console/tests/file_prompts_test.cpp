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
#include "base/text_case.h"
#include "console/file_list_table.h"
#include "console/file_lists.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_form.h"
#include "console_fixture.h"
#include "database/file_name_forms.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

namespace {

namespace fs = std::filesystem;

// Runs the file-name prompt against real files in a temporary tree and checks the answer, the
// cancel flag and the recorded line. A test queues dialog steps first, such as looks, clicks,
// typed text and keys. The prompt then uses them up in that order while ask runs, and a count of 0
// steps left shows that the expected dialogs opened. Playback lines can take the place of the
// dialog. The later fixtures build on the first one, adding a table of types or more files and
// symbol groups.
constexpr int kAskMessage = 623;
// The type ask uses when none is given. Its extension is .SYM, so proposing "OLD" shows OLD.SYM.
constexpr int kSymbolType = 2;

class FilePrompts : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // mkdtemp needs the six X at the end and writes the chosen name over them, so the pattern must
    // be a writable string.
    std::string pattern = (fs::temp_directory_path() / "yvpromptsXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* d : {"work", "install"}) fs::create_directories(fs::path(root_) / d);
    // The folders end in a slash because names are appended to them directly.
    File_Name_Folders.work = root_ + "/work/";
    File_Name_Folders.install = root_ + "/install/";
    File_Name_Folders.alternate.clear();
    // BEAM lies in both folders to show that it is listed once, COLS only in the installation.
    // YVOWN and NOTSYM are there to be left out.
    for (const char* f : {"work/ABC.SYM", "work/BEAM.SYM", "install/BEAM.SYM", "install/COLS.SYM",
                          "install/YVOWN.SYM", "work/NOTSYM.TXT"})
      std::ofstream(fs::path(root_) / f) << "x";
  }
  void TearDown() override {
    File_Name_Folders = File_Name_Folders_Record{};
    // With an error code passed, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    ConsoleTest::TearDown();
  }
  // The cancel flag starts at -1, a value neither outcome gives, so a 0 or 1 must come from the
  // prompt.
  struct Asked {
    std::string answer;
    int first = 0, cancel = -1;
  };
  // The prompt fills a fixed field of 256 characters. The trailing blanks are cut so that tests
  // can compare plain names.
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
  // Sorted here so that the test does not depend on the order the names come in. The star marks a
  // name found only in the installation folder.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"*COLS", "ABC", "BEAM"}))
      << "the work folder's BEAM once, no YV names, no other types";
  EXPECT_EQ(names.size(), 10u) << "the rest of the entries blank";
  // SetUp left the alternate folder empty, so nothing can be found for the negative type.
  List_Files_By_Type(names, count, -kSymbolType, 10);
  EXPECT_EQ(count, 0) << "a negative type looks in the alternate folder alone";
}

TEST_F(FilePrompts, TheDialogShowsTheFoldersAndTheTypedNameGetsTheTypesExtension) {
  std::vector<std::string> shown;
  // The look must be queued before the answer, since the answer closes the dialog. It fills the
  // vector by reference while ask runs.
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
  // Lines count from 1, and 0 leaves the list without a choice. A chosen name comes back with its
  // folder, while a typed "plan" gets none.
  yv::test::chooseInDialog(2);                       // sorted: *COLS, ABC, BEAM
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, File_Name_Folders.work + "ABC.SYM") << "a work-folder name";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, ALeftListShowsTheDialogAgainAndCancelKeepsTheProposal) {
  yv::test::clickInDialog(yv::prompt_form::kThird);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the list, nothing chosen
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the dialog again: cancelled
  const Asked a = ask("OLD.SYM");
  // A cancelled prompt still fills the answer with the proposal, so a caller must test the cancel
  // flag and not the text.
  EXPECT_EQ(a.cancel, 1);
  EXPECT_EQ(a.answer, "OLD.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, APlayingMacroAnswersOrCancelsWithoutTheDialog) {
  // Each prompt takes one line: the first ask gets BEAM.SYM, the second gets "!" and is cancelled.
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
  // The name is typed in small letters behind the work folder. Only the name is raised to
  // capitals; the folder keeps its case.
  yv::test::answerInDialog(File_Name_Folders.work + "frame");
  const Asked a = ask("OLD");
  EXPECT_EQ(a.answer, File_Name_Folders.work + "FRAME.SYM");
  ASSERT_FALSE(yv::recordedLines().empty());
  // Only the first ten characters, the length of "*FRAME.SYM", are compared.
  EXPECT_EQ(yv::recordedLines().back().substr(0, 10), "*FRAME.SYM");
}

}  // namespace

namespace {

// The texts of the dialog's controls, the name field among them, "|" after
// each.
std::string fieldShown(int row) {
  // The leading bar lets a search for "|OLD.SYM|" match the whole text of a control, even the
  // first, and not a part of a longer one.
  std::string texts = "|";
  for (const auto& c : yv::test::controlsShown(row)) texts += c.text + "|";
  return texts;
}

class FilePromptTypes : public FilePrompts {
 protected:
  struct Case {
    int type;
    std::string proposed, typed;
    std::string shown, answer;
  };
  // The proposal the dialog shows and the answer the typed name gives.
  static std::pair<std::string, Asked> askTyped(const Case& c) {
    std::string shown;
    // Queued before the typed text, so the proposal is read while it still stands in the field.
    yv::test::lookAtDialog([&shown](int row) { shown = fieldShown(row); });
    yv::test::answerInDialog(c.typed);
    const Asked a = ask(c.proposed, c.type);
    return {shown, a};
  }
};

TEST_F(FilePromptTypes, TheTypeGivesTheProposalAndTheAnswerTheirExtension) {
  // The proposal keeps its case and the answer is raised: for type 1 "house.old" is shown as
  // house.DTA and "plan" gives PLAN.DTA. Type 33 keeps an extension the proposal has, so table.csv
  // turns "sheet" into SHEET.CSV. Type -2 adds none: OLD.TXT is left alone and "plan" gives PLAN.
  const Case cases[] = {
      {2, "OLD", "plan", "OLD.SYM", "PLAN.SYM"},
      {19, "RUN", "demo", "RUN.MEX", "DEMO.MEX"},
      {1, "house.old", "plan", "house.DTA", "PLAN.DTA"},
      {29, "part", "frame", "part.DF3", "FRAME.DF3"},
      {33, "notes", "memo", "notes.TXT", "MEMO.TXT"},
      {33, "table.csv", "sheet", "table.csv", "SHEET.CSV"},
      {-2, "OLD.TXT", "plan", "OLD.TXT", "PLAN"},
      {-1, "NOTEA", "noteb", "NOTEA.DTA", "NOTEB.DTA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed + " as type " + std::to_string(c.type));
    const auto [shown, a] = askTyped(c);
    EXPECT_NE(shown.find("|" + c.shown + "|"), std::string::npos) << "the proposal: " << shown;
    EXPECT_EQ(a.cancel, 0);
    EXPECT_EQ(a.answer, c.answer);
  }
}

TEST_F(FilePromptTypes, ATextFilePromptTakesItsExtensionFromTheProposal) {
  // A bare dot at the end counts as no extension, and the dot in "a.b\c" belongs to the folder, so
  // both fall back to .TXT.
  const struct {
    std::string proposed, extension;
  } cases[] = {{"notes", ".TXT"}, {"table.csv", ".CSV"}, {"list.", ".TXT"}, {"a.b\\c", ".TXT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposed);
    // The prompt has to run for the extension to be noted, but a cancelled one is enough.
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    ask(c.proposed, 33);
    EXPECT_EQ(Prompt_File_Type_Extension(33), c.extension);
  }
}

TEST_F(FilePromptTypes, ABlankAnswerAsksAgainAndACompletedNameIsShown) {
  // The blank answer uses up one step and the prompt waits again, so the second answer is needed
  // to end it.
  yv::test::answerInDialog("");
  yv::test::answerInDialog("plan");
  const Asked a = ask("OLD");
  EXPECT_EQ(a.answer, "PLAN.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  std::string said;
  // The lines are joined so that the message is found on whichever line it stands.
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  EXPECT_NE(said.find(yv::messageUsed(623) + " PLAN.SYM"), std::string::npos)
      << "message 623 with the completed name: " << said;
}

// The list dialog's lines, seen when it waits.
std::vector<std::string> listSeen;
void lookAtList() {
  yv::test::lookAtDialog([](int row) {
    // Each look replaces the list seen before. Blank lines at the end are dropped, but one in the
    // middle stays, as the blank between groups and names must be seen.
    listSeen.clear();
    for (const std::string& l : yv::test::linesShown(row, kDlgList, 3))
      listSeen.emplace_back(yv::trimmedRight(l));
    while (!listSeen.empty() && listSeen.back().empty()) listSeen.pop_back();
  });
}

// Adds drawing files and an alternate folder to the tree. That folder holds ALT1.SYM in every test
// here, but the name is listed only once a test sets File_Name_Folders.alternate.
class FilePromptLists : public FilePrompts {
 protected:
  void SetUp() override {
    // The base set-up comes first because it makes root_.
    FilePrompts::SetUp();
    for (const char* f : {"work/NOTEA.DTA", "work/PLAN.DTA", "work/YVSTART.DTA", "install/HALL.DTA",
                          "alt/ALT1.SYM"}) {
      // The base makes no "alt" folder, and a file stream cannot create one.
      fs::create_directories((fs::path(root_) / f).parent_path());
      std::ofstream(fs::path(root_) / f) << "x";
    }
  }
  // Symbol groups as the start-up loads them from a .SYL file.
  static void symbolGroups() {
    File_List_Kind_Record& k = File_List_Table.kinds[0];
    k.groups[0] = yv::fixedField("## Doors", 64);
    k.groups[1] = yv::fixedField("## Stairs", 64);
    const char* names[] = {"DOOR1", "ABC", "STAIR"};
    for (int i = 0; i < 3; ++i) k.entries[i] = yv::fixedField(names[i], 64);
    // First and last are entry numbers counted from 1, both included, although the arrays start at
    // 0. The first group holds entries 1 to 2, DOOR1 and ABC, and the second holds entry 3, STAIR.
    k.groupFirst[0] = 1, k.groupLast[0] = 2;
    k.groupFirst[1] = 3, k.groupLast[1] = 3;
    k.entryCount = 3, k.groupCount = 2;
  }
};

TEST_F(FilePromptLists, TheListHoldsTheNamesOfTheTypeByItsCode) {
  const struct {
    int type;
    std::vector<std::string> listed;
  } cases[] = {
      {2, {"*COLS", "ABC", "BEAM"}},
      {1, {"*HALL", "PLAN"}},
      {-1, {"NOTEA"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Four steps per case: open the list, look at it, leave it with 0, then cancel the dialog that
    // comes back.
    yv::test::clickInDialog(yv::prompt_form::kThird);
    lookAtList();
    yv::test::chooseInDialog(0);
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    ask(c.type == 2 ? "OLD.SYM" : "OLD.DTA", c.type);
    EXPECT_EQ(listSeen, c.listed) << "YV names and the notes apart, sorted";
  }
}

TEST_F(FilePromptLists, TheAlternateFoldersNamesComeWithAnUnderscore) {
  File_Name_Folders.alternate = root_ + "/alt/";
  yv::test::clickInDialog(yv::prompt_form::kThird);
  lookAtList();
  yv::test::chooseInDialog(4);
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(listSeen, (std::vector<std::string>{"*COLS", "ABC", "BEAM", "_ALT1"}));
  EXPECT_EQ(a.answer, root_ + "/alt/ALT1.SYM");
}

TEST_F(FilePromptLists, GroupsComeFirstAndAChosenGroupListsItsNames) {
  symbolGroups();
  yv::test::clickInDialog(yv::prompt_form::kThird);
  lookAtList();
  yv::test::chooseInDialog(1);  // ## Doors
  std::vector<std::string> first;
  // Copies the first list while the second one waits. It must stand before the next look, which
  // overwrites listSeen.
  yv::test::lookAtDialog([&first](int) { first = listSeen; });
  lookAtList();
  yv::test::chooseInDialog(2);  // ABC
  const Asked a = ask("OLD.SYM");
  // ABC is missing from the loose names because the group Doors holds it.
  EXPECT_EQ(first, (std::vector<std::string>{"## Doors", "## Stairs", "", "*COLS", "BEAM"}))
      << "the groups, a blank, then the names no group holds";
  EXPECT_EQ(listSeen, (std::vector<std::string>{"DOOR1", "ABC"}));
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, File_Name_Folders.work + "ABC.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePromptLists, NothingChosenInAGroupGoesBackToTheDialog) {
  symbolGroups();
  yv::test::clickInDialog(yv::prompt_form::kThird);
  yv::test::chooseInDialog(2);  // ## Stairs
  // Leaving the group's names skips the first list and returns to the dialog, so the next step is
  // a typed answer.
  yv::test::chooseInDialog(0);
  yv::test::answerInDialog("plan");
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(a.cancel, 0);
  EXPECT_EQ(a.answer, "PLAN.SYM");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePromptLists, AGroupsNameOnlyTheInstallationHoldsIsTakenFromThere) {
  symbolGroups();
  // The group's entry carries no star, so the folder is settled by where the file is found: the
  // work folder has no STAIR.SYM.
  std::ofstream(fs::path(root_) / "install/STAIR.SYM") << "x";
  yv::test::clickInDialog(yv::prompt_form::kThird);
  yv::test::chooseInDialog(2);  // ## Stairs
  yv::test::chooseInDialog(1);  // STAIR
  const Asked a = ask("OLD.SYM");
  EXPECT_EQ(a.answer, File_Name_Folders.install + "STAIR.SYM");
}

TEST_F(FilePromptLists, TheListNameAsksForTheListAtOnce) {
  // No click on the list button is queued, because with this name the list is the first thing to
  // open.
  yv::test::chooseInDialog(2);
  Asked a = ask("Z_Z_Z_ZZ");
  EXPECT_EQ(a.answer, File_Name_Folders.work + "ABC.SYM");
  yv::test::chooseInDialog(0);
  a = ask("Z_Z_Z_ZZ");
  EXPECT_EQ(a.cancel, 1) << "a left list ends the prompt without the dialog";
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(FilePrompts, AnswersAreRecordedAsTheTranscriptReplaysThem) {
  // A file in the work folder is recorded with a star in place of the folder. A file elsewhere is
  // recorded with its whole path in capitals.
  const struct {
    std::string typed;  // "" cancels
    std::string recorded;
  } cases[] = {
      {"frame", "*FRAME.SYM"},
      {root_ + "/other/Beam", yv::upperCase(root_) + "/OTHER/BEAM.SYM"},
      {"", "!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    yv::startRecording();
    // An empty field would only be asked again, so a cancel needs Escape. "frame" stands for a
    // name typed with the work folder in front.
    if (c.typed.empty())
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    else
      yv::test::answerInDialog(c.typed == "frame" ? File_Name_Folders.work + c.typed : c.typed);
    ask("OLD");
    EXPECT_EQ(yv::recordedLines(), std::vector<std::string>{c.recorded});
  }
}

TEST_F(FilePrompts, AListChoiceIsRecordedOnceIntoTheMacroFile) {
  yv::startRecording();
  yv::macroWord(yv::kMacroFileFlag) = 1;
  yv::test::clickInDialog(yv::prompt_form::kThird);
  yv::test::chooseInDialog(3);
  ask("OLD.SYM");
  EXPECT_EQ(yv::recordedLines(), std::vector<std::string>{"*BEAM.SYM"});
  // Starts an empty recording, so the list's line is gone. The typed name is recorded before .SYM
  // is added; played back, PLAN is completed again.
  yv::startRecording();
  yv::test::answerInDialog("plan");
  ask("OLD.SYM");
  EXPECT_EQ(yv::recordedLines(), std::vector<std::string>{"PLAN"}) << "the dialog's own record";
}

TEST_F(FilePrompts, RecordedLinesAreTakenBackAsTheyWereWritten) {
  // The reverse of the recording: the star becomes the work folder, a bare name gets its
  // extension, and "!" cancels with the proposal as the answer.
  const struct {
    std::string line, answer;
    int cancel;
  } cases[] = {
      {"*FRAME.SYM", File_Name_Folders.work + "FRAME.SYM", 0},
      {"PLAN", "PLAN.SYM", 0},
      {"!", "OLD.SYM", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    yv::startPlayback({c.line});
    const Asked a = ask("OLD.SYM");
    EXPECT_EQ(a.cancel, c.cancel);
    EXPECT_EQ(a.answer, c.answer);
  }
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no dialog for any of them";
}

TEST_F(FilePrompts, AQuestionLineHandsTheNameToTheUser) {
  std::string shown;
  yv::test::lookAtDialog([&shown](int row) { shown = fieldShown(row); });
  yv::test::answerInDialog("beam");
  // The question mark opens the dialog although a macro plays. COLS replaces the caller's "OLD" as
  // the proposal, and the user's "beam" is the answer.
  yv::startPlayback({"?COLS"});
  const Asked a = ask("OLD");
  EXPECT_NE(shown.find("|COLS.SYM|"), std::string::npos) << "the line's name proposed: " << shown;
  EXPECT_EQ(a.answer, "BEAM.SYM");
}

}  // namespace
