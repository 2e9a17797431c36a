#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/store_directory.h"
#include "database/tests/store_fixture.h"
#include "gui/dlg_table.h"
#include "shell/environment_settings.h"

using namespace yv;
using namespace yv::store;
using namespace yv::test;

namespace {

// Macro state as the running program has it: nothing plays, and the drawing
// window takes the typed input.
void freshMacros() {
  resetMacroState();
  macroWord(kMacroScreenInputReady) = 1;
}

class StoreDirectory : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    freshMacros();
    makeStore(path("S.DTA"));
    writeEntry(path("S.DTA"), "FIRST", {11});
    writeEntry(path("S.DTA"), "SECOND", {22});
  }
  void TearDown() override {
    resetMacroState();
    StoreFolder::TearDown();
  }
  // Chooses an entry of the sub-drawings for writing (or reading).
  int choose(bool reading, int interactive, const std::string& given = "") {
    int st = 0;
    if (reading) {
      Store_File_State.writeIntent = 0;
      Open_Store(yv::fixedField(path("S.DTA"), 256), 1, st);
    } else {
      openForWriting(path("S.DTA"), st);
    }
    EXPECT_EQ(st, 0);
    int first = 0;
    name = yv::fixedField(given, 32);
    Store_Directory(first, reading ? 2 : 1, name, interactive);
    Close_Store(-1);
    return first;
  }
  std::string name;
  std::string used() const { return std::string(yv::trimmedRight(name)); }
  int readEntryFirst(const std::string& entry) {
    freshMacros();
    const int first = choose(true, 0, entry);
    return first;
  }
};

// The user picks entry 1 (FIRST) to write over, with a drawing of the given
// name in memory; the answers to the questions that come.
struct Case {
  std::string inMemory;
  std::vector<int> answers;  // after the pick: yes/no buttons, then the name's OK
  bool written;
};

TEST_F(StoreDirectory, WritingOverAnotherSubDrawingIsAskedTwice) {
  const Case cases[] = {
      {"FIRST",
       {yv::prompt_form::kOk, yv::prompt_form::kOk},
       true},                                                    // the same drawing: one question
      {"", {yv::prompt_form::kOk, yv::prompt_form::kOk}, true},  // a drawing without a name: one
      {"OTHER",
       {yv::prompt_form::kOk, yv::prompt_form::kOk, yv::prompt_form::kOk},
       true},  // another one: both questions
      {"OTHER",
       {yv::prompt_form::kOk, yv::prompt_form::kNo},
       false},                                   // no to the second: choose again
      {"OTHER", {yv::prompt_form::kNo}, false},  // no to the first
  };
  for (const Case& c : cases) {
    yv::test::clearDialogScript();
    Store_Directory_State.drawingName = yv::fixedField(c.inMemory, 32);
    yv::test::chooseInDialog(1);
    for (int a : c.answers) yv::test::clickInDialog(a);
    if (!c.written) yv::test::chooseInDialog(0);  // the second round: cancelled
    const int first = choose(false, 1);
    EXPECT_EQ(first > 0, c.written) << c.inMemory << " " << c.answers.size();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.inMemory << " " << c.answers.size();
  }
}

TEST_F(StoreDirectory, ASlideShowLineNamesTheEntryOrLetsTheUserChoose) {
  startPlayback({"second"}, kMacroFileUnit);
  const int named = choose(true, 1);  // the line overrides the caller's question
  EXPECT_EQ(named, readEntryFirst("SECOND"));
  startPlayback({"?SECOND"}, kMacroFileUnit);
  yv::test::chooseInDialog(1);
  const int picked = choose(true, 0);
  EXPECT_EQ(used(), "FIRST");
  EXPECT_EQ(picked, readEntryFirst("FIRST"));
}

TEST_F(StoreDirectory, ARecordingKeepsTheChosenName) {
  startRecording();
  choose(true, 0, "second");
  yv::test::chooseInDialog(1);
  choose(true, 1);
  // The typed name is recorded as the entry's; the pick records itself.
  ASSERT_EQ(recordedLines().size(), 2u);
  EXPECT_EQ(recordedLines()[0], "SECOND");
}

TEST_F(StoreDirectory, AQuestionMarkLineOffersItsNameAsTheListDefault) {
  // The user only confirms the list: the entry the line names is taken,
  // and a recording keeps the line's form.
  startRecording();
  startPlayback({"?second"}, kMacroFileUnit);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  const int picked = choose(true, 0);
  EXPECT_EQ(used(), "SECOND");
  const std::vector<std::string> recorded = recordedLines();
  EXPECT_NE(std::find(recorded.begin(), recorded.end(), "?SECOND"), recorded.end());
  EXPECT_EQ(picked, readEntryFirst("SECOND"));
  // A name the store does not have offers nothing: the first entry.
  startPlayback({"?NOSUCH"}, kMacroFileUnit);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  choose(true, 0);
  EXPECT_EQ(used(), "FIRST");
}

TEST_F(StoreDirectory, VerboseMessagesShowTheNameLookedUpAndChosen) {
  struct Case {
    int verbose;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    Session_Flags.verboseMessages = c.verbose;
    clearTextWindowLines();
    choose(true, 0, "second");
    const std::string chosen(yv::trimmedRight(messageText(1328)).substr(0, 8));
    bool lookedUp = false, told = false;
    for (const std::string& line : textWindowLines()) {
      lookedUp = lookedUp || line.find("Sub/Drw Name SECOND") != std::string::npos;
      told = told ||
             (line.find(chosen) != std::string::npos && line.find("SECOND") != std::string::npos &&
              line.find("Sub/Drw") == std::string::npos);
    }
    EXPECT_EQ(lookedUp, c.shown) << c.verbose;
    EXPECT_EQ(told, c.shown) << c.verbose;
  }
  Session_Flags.verboseMessages = 0;
}

TEST_F(StoreDirectory, TheDescriptionFormNeverShowsTheAccessWords) {
  Environment_Settings.PASSWORDON = 1;
  Store_Directory_State.writeCode = "WXYZ";
  Store_Directory_State.readCode = "RRRR";
  static bool shown = false;
  shown = false;
  yv::test::chooseInDialog(3);
  yv::test::answerInDialog("THIRD");
  yv::test::lookAtDialog([](int row) {
    for (const std::string& t : yv::test::textsShown(row))
      if (t.find("WXYZ") != std::string::npos || t.find("RRRR") != std::string::npos) shown = true;
  });
  yv::test::clickInDialog(kDlgOkId);  // the form as it stands
  int st = 0;
  openForWriting(path("S.DTA"), st);
  ASSERT_EQ(st, 0);
  int first = 0;
  name = std::string(32, ' ');
  Store_Directory(first, 1, name, 1);
  Close_Store(-1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(shown) << "an access word was shown in the form";
  EXPECT_EQ(Store_Directory_State.writeCode, "WXYZ") << "a blank field keeps the word";
  EXPECT_EQ(Store_Directory_State.readCode, "RRRR");
}

TEST_F(StoreDirectory, WithCodesOnTheDescriptionFormIsAskedAndACancelChoosesAgain) {
  Environment_Settings.PASSWORDON = 1;
  Store_Directory_State.author = "ANNA    ";
  Store_Directory_State.project = "BRIDGE      ";
  // A new entry: pick entry 3, name it, cancel the form; then again, and
  // confirm the form this time.
  yv::test::chooseInDialog(3);
  yv::test::answerInDialog("THIRD");
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::chooseInDialog(3);
  yv::test::answerInDialog("THIRD");
  yv::test::clickInDialog(kDlgOkId);  // the form's own OK
  int st = 0;
  openForWriting(path("S.DTA"), st);
  ASSERT_EQ(st, 0);
  int first = 0;
  name = std::string(32, ' ');
  Store_Directory(first, 1, name, 1);
  EXPECT_GT(first, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const std::string line = listingLine(kSubDirectory, 3);
  Close_Store(-1);
  EXPECT_NE(line.find("THIRD"), std::string::npos);
  EXPECT_NE(line.find("BRIDGE"), std::string::npos);
  EXPECT_NE(line.find("ANNA"), std::string::npos);
  setMainIniFile("");
}

}  // namespace
