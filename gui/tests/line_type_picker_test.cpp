// The line-type picker and the load dialog: the two lists, names typed in
// any letter case, the load button, the selections of the load dialog,
// compounds with their elements, the duplicate question, the removal button
// and a cancelled pick; the picker as it looks.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "graphics/line_type_table.h"
#include "gui/file_dialogs.h"
#include "gui/gui_fonts.h"
#include "gui/line_style_loading.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_picker.h"
#include "gui/list_painters.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/tests/list_box_texts.h"
#include "gui/toolkit_handles.h"
#include "shell/start_files.h"
#include "platform/controls/list_box.h"
#include "platform/window/test.h"

namespace {

namespace P = yv::picker;
namespace fs = std::filesystem;
using namespace yv::line_type;

// The duplicate question reuses the ids of the OK and Cancel buttons for two of its answers.
// Cancel therefore means "yes to all" here and replaces styles; it does not refuse them.
constexpr int kQuestionYes = kDlgOkId, kQuestionYesToAll = kDlgCancelId;
constexpr int kQuestionNo = kQuestionButton3, kQuestionNoToAll = kQuestionButton4;

// The order of the styles matters, since the tests select them by line: 0 is DASHY, 1 GAS, 2 RAIL
// and 3 LOST. RAIL is built from DASHY and GAS, so loading it brings in both; LOST names NONE,
// which this file does not define.
constexpr const char* kStyles =
    "*DASHY,dash and gap\n0\n1,-1\n"
    "*GAS,gas line\n0\n1,[\"GAS\",romans],-0.5\n"
    "*RAIL,two lines\nM,2,1.0\nDASHY\n0.5\n0\n0\nGAS\n-0.5\n0\n0\n"
    "*LOST,names a missing style\nM,1,1.0\nNONE\n0\n0\n0\n";

// Each test queues its dialog steps first and then opens the dialog, which plays them in the order
// they were queued. The fixture gives every test its own style file and a fresh line type table,
// so the first style loaded gets number kFirstUser.
class LineTypePicker : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    // The fonts of the program: the style list's items are as high as its text.
    ASSERT_TRUE(guiInitLcv());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    std::string pattern = (fs::temp_directory_path() / "pickerXXXXXX").string();
    // mkdtemp writes the final name into the pattern itself, which is why it gets the string's
    // writable data.
    folder_ = ::mkdtemp(pattern.data());
    styles_ = folder_ + "/styles.lns";
    std::ofstream(styles_) << kStyles;
    Default_Line_Types();
    int status = 0;
    Init_Line_Type_Table(status);
    // The load dialog starts from the reader's current file, so tests that open it without naming
    // a file list these styles.
    Line_Style_Reader.currentFile = styles_;
    // Queued steps, box answers, notices and text window lines are shared by all tests of the
    // program. Anything left over would be played or counted in the next test.
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    yv::noticesShown().clear();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    yv::noticesShown().clear();
    std::error_code ec;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the teardown.
    fs::remove_all(folder_, ec);
    guiFreeFonts();
    Dialogs::TearDown();
  }
  // Gives the number of the loaded style. A compound's elements take numbers before it does: with
  // only DASHY loaded, RAIL adds GAS as kFirstUser + 1 and becomes kFirstUser + 2 itself.
  int loadByName(const std::string& style) {
    int result = 0;
    lnsLoadStyleByName(styles_, style, result);
    return result;
  }
  // Runs the picker on line type `given`; the status, the answer in `chosen`.
  static int pick(int given, int& chosen) {
    int status = 0, count = 0;
    Line_Type_Count(count);
    // The same variable carries the given type in and the answer out, and the two count
    // differently: the given type counts from 0, the answer from 1. Built-in type 3 is answered as
    // 4.
    chosen = given;
    guiChooseLineType(chosen, status, count, 1, 0);
    return status;
  }
  static std::vector<std::string> listed(int row, int kind, int id) {
    return guitest::listBoxTexts(row, kind, id);
  }
  // The user line type of that name in use, -1 when none.
  static int named(const std::string& name) {
    const int n = Find_Line_Type_By_Name(name, kFirstUser);
    // A name that is found counts only while its type is in use, so a removed type reads as -1.
    return n >= 0 && yv::lineTypeInUse(n) ? n : -1;
  }
  // Queues a step that selects the lines, so it must come before the click that closes the load
  // dialog. The step runs after this method has returned, hence the copy of the list in the
  // lambda.
  static void selectStyles(std::vector<int> lines) {
    yv::test::lookAtDialog([lines](int row) {
      // Each line is selected as a range of one, which lets lines that are not neighbours be
      // selected together.
      for (int i : lines) dlgListSelectRange(row, P::kStyleList, i, i, 1);
    });
  }
  std::string folder_, styles_;
};

}  // namespace

TEST_F(LineTypePicker, ListsTheBuiltInTypesAndTheUserTypesOfTheTable) {
  ASSERT_EQ(loadByName("DASHY"), kFirstUser);
  ASSERT_EQ(loadByName("GAS"), kFirstUser + 1);
  std::vector<std::string> builtIn, user, name;
  // The lists are read while the picker is up, as they can't be asked for once it has closed.
  // Capturing by reference is enough here, because pick() plays the step before the test function
  // ends.
  yv::test::lookAtDialog([&](int row) {
    builtIn = listed(row, kDlgStyleList, P::kBuiltInList);
    user = listed(row, kDlgList, P::kUserList);
    char buffer[65] = {};
    dlgGetText(row, P::kNameEdit, buffer, 64);
    name.push_back(buffer);
  });
  yv::test::clickInDialog(kDlgCancelId);
  int chosen = 0;
  EXPECT_EQ(pick(kFirstUser + 1, chosen), P::kCancelled);
  // The built-in names are messages 2840 to 2857, one for each type: 2857 - 2840 + 1 = 18.
  ASSERT_EQ(builtIn.size(), 18u);
  EXPECT_EQ(builtIn[0], yv::messageUsed(2840));
  EXPECT_EQ(builtIn[17], yv::messageUsed(2857));
  EXPECT_EQ(user, (std::vector<std::string>{"DASHY", "GAS"}));
  EXPECT_EQ(name, (std::vector<std::string>{"GAS"}));  // the given type's name
  // No dialog may stay behind in the dialog table after a cancelled pick.
  EXPECT_EQ(dlgTable.count, 0);
}

TEST_F(LineTypePicker, ANameTypedInAnyLetterCaseIsPicked) {
  ASSERT_EQ(loadByName("DASHY"), kFirstUser);
  struct Case {
    std::string typed;
    int chosen;
  } cases[] = {
      {yv::messageUsed(2843), 4},  // built-in type 3
      {"dashy", kFirstUser + 1},
      {"  " + yv::messageUsed(2840) + " ", 1},
  };
  // Message 2843 is the fourth built-in name, so type 3 is answered as 4. The last case shows that
  // blanks around a name are ignored: message 2840 is type 0 and is answered as 1.
  for (const Case& c : cases) {
    yv::test::typeInDialog(P::kNameEdit, c.typed);
    yv::test::clickInDialog(kDlgOkId);
    int chosen = 0;
    ASSERT_EQ(pick(0, chosen), P::kChosen) << c.typed;
    EXPECT_EQ(chosen, c.chosen) << c.typed;
  }
  // A name of no type says so and the picker stays.
  yv::test::typeInDialog(P::kNameEdit, "NOTHING");
  yv::test::clickInDialog(kDlgOkId);
  // The refused OK leaves the picker open, so a second click is needed to end it.
  yv::test::clickInDialog(kDlgCancelId);
  int chosen = 0;
  EXPECT_EQ(pick(0, chosen), P::kCancelled);
  EXPECT_NE(yv::textWindowLines().back().find(yv::messageUsed(2586) + " NOTHING"),
            std::string::npos);
}

TEST_F(LineTypePicker, AChoiceInOneListClearsTheOtherAndNamesTheType) {
  ASSERT_EQ(loadByName("DASHY"), kFirstUser);
  int builtInSelection = 0;
  yv::test::selectInDialog(P::kUserList, 0);
  yv::test::lookAtDialog([&](int row) {
    builtInSelection = static_cast<int>(
        pl::sendMessage(yv::toWindow(yv::dialogWidgetWindow(row, kDlgStyleList, P::kBuiltInList)),
                        pl::lb::getCurSel, 0, 0));
  });
  yv::test::clickInDialog(kDlgOkId);
  int chosen = 0;
  // The picker opens on built-in type 2 and the user list is clicked afterwards. The -1 read from
  // the built-in list says that no line of it is selected any more.
  ASSERT_EQ(pick(2, chosen), P::kChosen);
  EXPECT_EQ(chosen, kFirstUser + 1);
  EXPECT_EQ(builtInSelection, -1);
}

TEST_F(LineTypePicker, TheLoadButtonAddsTheChosenStylesToTheUserList) {
  std::vector<std::string> user;
  // The steps cross two dialogs: the load button opens the second one, the selection and the first
  // OK belong to it, and the remaining steps go on in the picker. The user list is read only after
  // the load, so it shows whether the picker filled it again.
  yv::test::clickInDialog(P::kLoadButton);
  selectStyles({0});
  yv::test::clickInDialog(kDlgOkId);  // the load dialog
  yv::test::lookAtDialog([&](int row) { user = listed(row, kDlgList, P::kUserList); });
  yv::test::typeInDialog(P::kNameEdit, "Dashy");
  yv::test::clickInDialog(kDlgOkId);
  int chosen = 0;
  ASSERT_EQ(pick(0, chosen), P::kChosen);
  EXPECT_EQ(user, (std::vector<std::string>{"DASHY"}));
  EXPECT_EQ(chosen, named("DASHY") + 1);
}

TEST_F(LineTypePicker, TheLoadDialogListsTheFileAndLoadsItsSelections) {
  struct Case {
    const char* what;
    int button;  // before OK: select all, none, or nothing
    std::vector<int> lines;
    std::vector<std::string> loaded;
  } cases[] = {
      {"one dash style", 0, {0}, {"DASHY"}},
      {"a compound and its elements", 0, {2}, {"DASHY", "GAS", "RAIL"}},
      {"everything but the broken compound", P::kSelectAll, {}, {"DASHY", "GAS", "RAIL"}},
      {"nothing", P::kSelectNone, {0, 1}, {}},
  };
  for (const Case& c : cases) {
    int status = 0;
    // The table is emptied for each case, or styles loaded by an earlier case would be counted
    // again.
    Init_Line_Type_Table(status);
    yv::noticesShown().clear();
    std::vector<std::string> listedStyles, file;
    yv::test::lookAtDialog([&](int row) {
      listedStyles = listed(row, kDlgList, P::kStyleList);
      char buffer[300] = {};
      dlgGetText(row, P::kFileEdit, buffer, 299);
      file.push_back(buffer);
    });
    selectStyles(c.lines);
    if (c.button) yv::test::clickInDialog(c.button);
    yv::test::clickInDialog(kDlgOkId);
    guiLoadLineStyles();
    EXPECT_EQ(listedStyles,
              (std::vector<std::string>{"DASHY,dash and gap", "GAS,gasline", "RAIL,twolines",
                                        "LOST,names a missing style"}))
        << c.what;
    EXPECT_EQ(file, (std::vector<std::string>{styles_})) << c.what;
    std::vector<std::string> loaded;
    for (const char* name : {"DASHY", "GAS", "RAIL", "LOST"})
      if (named(name) >= 0) loaded.push_back(name);
    EXPECT_EQ(loaded, c.loaded) << c.what;
    if (named("RAIL") >= 0) {
      // A compound refers to its elements by their numbers in the table. Component 1 of RAIL must
      // be the number DASHY got in this load, not its position in the file.
      EXPECT_EQ(yv::storedLineType(named("RAIL")).component(1), named("DASHY")) << c.what;
    }
    EXPECT_EQ(dlgTable.count, 0) << c.what;
    // The records read from the style file are dropped when the dialog ends.
    EXPECT_TRUE(Line_Style_Reader.records.empty()) << c.what;
  }
}

TEST_F(LineTypePicker, AnotherFileIsNamedOnThePromptOrChosenInTheFileDialog) {
  const std::string other = folder_ + "/other.lns";
  std::ofstream(other) << "*OTHER,from another file\n0\n1,-1\n";
  struct Case {
    int button;
    bool typedOnThePrompt;
  } cases[] = {{P::kFilesButton, true}, {P::kBrowseButton, false}};
  for (const Case& c : cases) {
    // The case before has left the reader on the other file, so the start is put back; otherwise
    // the second case would pass without its button doing anything.
    Line_Style_Reader.currentFile = styles_;
    std::vector<std::string> styles;
    // The button first; then the name is typed on the prompt it opens, or
    // chosen in the file dialog.
    if (!c.typedOnThePrompt) yv::test::answerFileChooser(other);
    yv::test::clickInDialog(c.button);
    if (c.typedOnThePrompt) yv::test::answerInDialog(other);
    yv::test::lookAtDialog([&](int row) { styles = listed(row, kDlgList, P::kStyleList); });
    yv::test::clickInDialog(kDlgCancelId);
    guiLoadLineStyles();
    EXPECT_EQ(styles, (std::vector<std::string>{"OTHER,from another file"})) << c.button;
    // The prompt gives file names upper-cased, as the program holds them.
    auto upper = [](std::string t) {
      // The cast keeps toupper defined for characters beyond ASCII, which can be negative as plain
      // char.
      for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return t;
    };
    // Both sides are upper-cased because only the prompt changes the letters; the name from the
    // file dialog may keep its own.
    EXPECT_EQ(upper(Line_Style_Reader.currentFile), upper(other)) << c.button;
  }
}

TEST_F(LineTypePicker, ACompoundNamingAMissingStyleIsShownAndNotLoaded) {
  selectStyles({3});
  yv::test::clickInDialog(kDlgOkId);
  guiLoadLineStyles();
  EXPECT_LT(named("LOST"), 0);
  // One notice is expected, and it names both the compound and the element that was not found.
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(yv::noticesShown()[0].title, yv::messageUsed(2899));
  EXPECT_EQ(yv::noticesShown()[0].lines.at(0), "Compound LOST: element NONE not found");
}

TEST_F(LineTypePicker, DuplicatesAreAskedForUntilAnAnswerForAll) {
  struct Case {
    // The answers are used up in order, DASHY first and then GAS. "No, yes" asks twice and
    // replaces only GAS, while an answer for all settles both styles with one question.
    std::vector<int> answers;
    int questions;
    bool dashyReplaced, gasReplaced;
  } cases[] = {
      {{kQuestionYes, kQuestionNo}, 2, true, false},
      {{kQuestionYesToAll}, 1, true, true},
      {{kQuestionNoToAll}, 1, false, false},
      {{kQuestionNo, kQuestionYes}, 2, false, true},
  };
  for (const Case& c : cases) {
    int status = 0;
    Init_Line_Type_Table(status);
    ASSERT_EQ(loadByName("DASHY"), kFirstUser);
    ASSERT_EQ(loadByName("GAS"), kFirstUser + 1);
    // Marks that tell a replaced record from the one loaded before.
    for (int n : {kFirstUser, kFirstUser + 1}) {
      Select_Line_Type(n);
      // A stored type is changed through the current record: select it, set the value, store it
      // back. A record replaced from the file loses the 99.0, a kept one still has it.
      Line_Type_Table.current.setReal8(kPatternLength, 99.0);
      Store_Line_Type(n);
    }
    // Clearing the answers also keeps the count of questions to this case alone.
    yv::test::clearDialogBoxAnswers();
    selectStyles({0, 1});
    yv::test::clickInDialog(kDlgOkId);
    for (int a : c.answers) yv::test::answerDialogBox(a);
    guiLoadLineStyles();
    EXPECT_EQ(yv::test::dialogBoxesShown(), c.questions);
    EXPECT_EQ(yv::storedLineType(kFirstUser).patternLength() != 99.0, c.dashyReplaced);
    EXPECT_EQ(yv::storedLineType(kFirstUser + 1).patternLength() != 99.0, c.gasReplaced);
    int count = 0;
    Line_Type_Count(count);
    // The count includes the built-in types, so two user types give kFirstUser + 2.
    EXPECT_EQ(count, kFirstUser + 2);  // nothing added beside the namesakes
  }
}

TEST_F(LineTypePicker, TheRemovalButtonTakesUnusedUserTypesOffTheList) {
  ASSERT_EQ(loadByName("DASHY"), kFirstUser);
  std::vector<std::string> user;
  // No line type is given a use in this test, so DASHY may be removed. The removal stands although
  // the picker is cancelled afterwards.
  yv::test::clickInDialog(P::kRemoveButton);
  yv::test::lookAtDialog([&](int row) { user = listed(row, kDlgList, P::kUserList); });
  yv::test::clickInDialog(kDlgCancelId);
  int chosen = 0;
  EXPECT_EQ(pick(0, chosen), P::kCancelled);
  EXPECT_TRUE(user.empty());
  EXPECT_FALSE(yv::lineTypeInUse(kFirstUser));
}

TEST(LineTypeSamples, EachDashTypeDrawsItsPatternAndSolidTypesOneRun) {
  Default_Line_Types();
  int status = 0;
  Init_Line_Type_Table(status);
  // A run is a pair of start and end, and the end may equal the width. Types 0 and 12 are solid
  // and fill the 80 in a single run.
  EXPECT_EQ(yv::lineTypeSampleRuns(0, 80), (std::vector<std::pair<int, int>>{{0, 80}}));
  EXPECT_EQ(yv::lineTypeSampleRuns(12, 80), (std::vector<std::pair<int, int>>{{0, 80}}));
  for (int t = 1; t <= kLastDash; ++t) {
    const auto runs = yv::lineTypeSampleRuns(t, 80);
    ASSERT_GT(runs.size(), 1u) << t;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_LT(runs[i].first, runs[i].second) << t;
      EXPECT_LE(runs[i].second, 80) << t;
      if (i > 0) {
        // The comparison is strict: two runs that touch would look like one unbroken line.
        EXPECT_GT(runs[i].first, runs[i - 1].second) << t;  // gaps between
      }
    }
  }
}

TEST_F(LineTypePicker, ThePickerWithItsSamplesLooksAsTheReference) {
  ASSERT_EQ(loadByName("DASHY"), kFirstUser);
  // DASHY is already in the table and is used again, so RAIL adds only GAS before itself.
  ASSERT_EQ(loadByName("RAIL"), kFirstUser + 2);
  // A match gives an empty text. Starting with another one makes the test fail if the look at the
  // dialog never happens.
  std::string difference = "not drawn";
  yv::test::lookAtDialog([&](int row) {
    const pl::Window dialog = dialogWindow(row);
    // The child windows, the dialog and the waiting messages are all dealt with before the pixels
    // are taken, so that the picture does not miss parts still to be painted.
    for (pl::Window c : pl::childrenOf(dialog)) pl::updateWindow(c);
    pl::updateWindow(dialog);
    drain();
    difference = pl::test::differenceFromReference(pl::test::windowPixels(dialog),
                                                   std::string(YV_TEST_DATA) + "/line_picker.png");
  });
  yv::test::clickInDialog(kDlgCancelId);
  int chosen = 0;
  pick(3, chosen);
  EXPECT_EQ(difference, "");
}
