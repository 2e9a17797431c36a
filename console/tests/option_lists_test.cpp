/*
 * Checks the lists and menus through which an option is picked, and the layout, sorting and text
 * helpers around them. A pick is taken from a queued macro key if there is one, otherwise from
 * dialog steps that the test must queue before the call. It comes back as a choice and a kind, and
 * may be written to the recorded lines. The panel state, the macro flags and the sort work array
 * are globals, so what one call leaves there is visible to the next and is often the very thing
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "gui/message_boxes.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_form.h"
#include "console_fixture.h"
#include "symbols/symbol_file_names.h"

namespace {

using Options = yv::test::ConsoleTest;

// The first three numbers go into the layout, the last two are the rows and columns expected from
// it.
struct LayoutCase {
  int items, mode, words;
  int rows, columns;
};

class PanelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayout, ByCount) {
  int rows = 0, columns = 0;
  yv::listPanelLayout(GetParam().items, GetParam().mode, GetParam().words, rows, columns);
  EXPECT_EQ(rows, GetParam().rows);
  EXPECT_EQ(columns, GetParam().columns);
}

// In each case rows times columns holds all the items, at times with room to spare: 15 items in
// two columns need 8 rows, and 40 in three columns need 14.
INSTANTIATE_TEST_SUITE_P(Table, PanelLayout,
                         ::testing::Values(LayoutCase{15, -4, 1, 5, 3}, LayoutCase{15, -2, 1, 5, 3},
                                           LayoutCase{25, 0, 1, 5, 5}, LayoutCase{6, 0, 1, 6, 1},
                                           LayoutCase{15, -3, 1, 8, 2},
                                           LayoutCase{40, -9, 1, 14, 3},
                                           LayoutCase{60, -9, 1, 20, 3},
                                           LayoutCase{30, -1, 3, 10, 3},
                                           LayoutCase{60, 0, 3, 15, 4}));

TEST(SortStrings, BytesDirectionAndTheWorkArray) {
  std::vector<std::string> s = {"B", "a", "A"};
  int* work = yv::sortWorkArray();
  // The work array travels with the strings. B, a and A start with 1, 2 and 3; sorted by byte
  // value, capitals first, they stand as A, B, a, and the array reads 3, 1, 2.
  work[0] = 1;
  work[1] = 2;
  work[2] = 3;
  Sort_Strings(s, 3, 1, 1);
  EXPECT_EQ(s, (std::vector<std::string>{"A", "B", "a"}));
  EXPECT_EQ(work[0], 3);
  EXPECT_EQ(work[1], 1);
  EXPECT_EQ(work[2], 2);
  Sort_Strings(s, 3, 1, -1);
  EXPECT_EQ(s, (std::vector<std::string>{"a", "B", "A"}));
  std::vector<std::string> many;
  // Filled from 140 down to 101, so the sort has to turn the whole list round. All have three
  // digits, which makes byte order and number order the same.
  for (int i = 40; i > 0; --i) many.push_back(std::to_string(100 + i));
  Sort_Strings(many, 40, 3, 1);
  EXPECT_EQ(many.front(), "101");
  EXPECT_EQ(many.back(), "140");
}

TEST_F(Options, ListDialogSetsTheLaterScreenList) {
  std::vector<std::string> names(120, std::string(32, ' '));
  for (int i = 0; i < 20; ++i)
    names[static_cast<std::size_t>(i)] = yv::fixedField("N" + std::to_string(i), 32);
  yv::test::chooseInDialog(3);
  int choice = 0, result = 0;
  List_Dialog(choice, result, names, 500, 0, 120, 32);
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(Option_Panel_State.columns, 4);
  // The same 20 names give 7 rows when the count passed is 120 and 5 when it is 20, so the blank
  // entries within the count affect the layout.
  EXPECT_EQ(Option_Panel_State.rows, 7);
  yv::test::chooseInDialog(1);
  List_Dialog(choice, result, names, 500, 0, 20, 32);
  EXPECT_EQ(Option_Panel_State.rows, 5);
}

// The entry the caller offers is the one selected when the list comes up:
// OK alone takes it. Without one (or past the list) the first entry is.
TEST_F(Options, ListDialogStartsOnTheEntryOffered) {
  std::vector<std::string> names;
  for (const char* n : {"ONE", "TWO", "THREE"}) names.push_back(yv::fixedField(n, 32));
  for (const auto& [offered, taken] : {std::pair{2, 2}, {3, 3}, {0, 1}, {9, 1}}) {
    yv::test::clickInDialog(yv::prompt_form::kOk);
    int choice = offered, result = 0;
    List_Dialog(choice, result, names, 500, 0, 3, 32);
    EXPECT_EQ(choice, taken) << offered;
    EXPECT_EQ(result, taken) << offered;
  }
  // Each of the four calls must have opened a dialog and used up its one click.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Options, ChoiceFromTheMacroAndRecorded) {
  // The first value of the key comes back as the choice, the third as the kind.
  yv::queueMacroKey({4, 0, 1, 0});
  yv::macroWord(yv::kMacroRecording) = 1;
  int choice = 0, kind = 0;
  Choose_Option(choice, 2194, 25, kind, 1763);
  EXPECT_EQ(choice, 4);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  ASSERT_FALSE(yv::recordedLines().empty());
  // The line opens with the kind 1, followed by the choice 4. Here an answer played from the macro
  // is recorded, unlike in Screen_Menu_Pick below.
  EXPECT_EQ(yv::recordedLines().back(), "10   4   0  1");
  // The macro has nothing more: the user is asked, and leaves with Escape.
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Choose_Option(choice, 2194, 25, kind, 1763);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(Options, NameListOffersNoButtonForABlankItem) {
  std::vector<std::string> names = {"ONE     ", "        ", "THREE   "};
  std::vector<std::string> shown;
  // Queued ahead of the choice, because the controls can be looked at only while the dialog is
  // still up. The texts are copied out for the checks after it has closed.
  yv::test::lookAtDialog([&shown](int row) {
    for (const auto& c : yv::test::controlsShown(row)) shown.push_back(c.text);
  });
  yv::test::chooseInDialog(3);
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, names, 3, 1, kind, 500);
  // The blank item gets no button but keeps its number, so THREE is still choice 3.
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "ONE"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "THREE"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), ""), 0) << "no button for the blank item";
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Choose_Name_From_List(choice, names, 3, 1, kind, -500);
  EXPECT_EQ(choice, 5);  // count + 2 with a negative title
  EXPECT_EQ(kind, 4);
}

TEST(FileDialogFilter, ByProposedName) {
  std::string filter, extension;
  // One name is matched whole, another by its extension, and the rest get the general filter. Both
  // strings are reused, so the empty extension at the end shows that DF3 from the first call was
  // cleared.
  yv::fileDialogFilter("PARTF", filter, extension);
  EXPECT_EQ(filter, "Ref. Symbols|*.DF3|");
  EXPECT_EQ(extension, "DF3");
  yv::fileDialogFilter("PLAN.DXF", filter, extension);
  EXPECT_EQ(filter, "DXF Files|*.DXF|All Files|*.*|");
  yv::fileDialogFilter("PLAN", filter, extension);
  EXPECT_EQ(filter, "All Files|*.*|");
  EXPECT_EQ(extension, "");
}

TEST(TextHelpers, SqueezeAndSplit) {
  std::string result(10, ' ');
  Squeeze_Blanks("A   B  C", 8, result, 10);
  // Each run of blanks shrinks to one, and the five characters left are padded to the width of 10.
  EXPECT_EQ(result, "A B C     ");
  int start = 0, end = 0;
  Split_Point("NAME \"A B\" LAST  ", 17, start, end);
  // Counted from 1, the text ends in two blanks after position 15, the T of LAST; position 11 is
  // the blank before that word.
  EXPECT_EQ(end, 15);
  EXPECT_EQ(start, 11);
}

TEST_F(Options, ScreenMenuPickTakesThePlayingMacroFirstAndRecordsOnlyWhatTheUserPicks) {
  // Two rows of two columns make four items, each 4 characters wide, which is how the 16-character
  // string below is cut up.
  Option_Panel_State.rows = 2;
  Option_Panel_State.columns = 2;
  Option_Panel_State.itemWidth = 4;
  yv::screenMenuItems() = "P1  P2  P3  P4  ";
  yv::startRecording();
  yv::queueMacroKey({4, 0, 2, 0});
  int choice = 0, kind = 0;
  Screen_Menu_Pick(choice, kind, 1, 2188);
  EXPECT_EQ(choice, 4);
  EXPECT_EQ(kind, 2);
  EXPECT_TRUE(yv::recordedLines().empty()) << "a played answer is not recorded again";
  EXPECT_EQ(Macro_Input_State.word[yv::kMacroPlaying], 1)
      << "the flags found on entry are put back";

  // "?" in the macro: the user is asked (here nobody picks: nothing), and
  // that is recorded.
  yv::queueMacroKey({0, 0, 5, 0});
  {
    // Stands in for a user who gives no answer, for this one call. The count of 1 shows that the
    // question was really put, and the pick then ends with kind 4.
    const yv::test::Unanswered_Questions nobody;
    Screen_Menu_Pick(choice, kind, 1, 2188);
    EXPECT_EQ(nobody.count(), 1);
  }
  EXPECT_EQ(kind, 4);
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  // Screen-menu picks are recorded in the option area (3).
  EXPECT_EQ(yv::recordedLines().front(), "40   0   0  3");
  EXPECT_EQ(Macro_Input_State.word[yv::kMacroPlaying], 1);
  EXPECT_EQ(Macro_Input_State.word[yv::kMacroInputWait], 0);
  EXPECT_EQ(Option_Panel_State.listTitle, 0) << "the caller's title is given back";
}

TEST_F(Options, AMacroFileThatHandsAPickToTheUserGoesOnFromTheTranscript) {
  yv::startPlayback({}, yv::kMacroFileUnit);
  Macro_Input_State.word[20] = 1;  // the playing flag saved by the macro run
  // The 5 in the third place hands the pick to the user. With the saved flag set above, the next
  // queued key answers instead, so no dialog step is needed.
  yv::queueMacroKey({0, 0, 5, 0});
  yv::queueMacroKey({3, 0, 1, 0});
  int choice = 0, kind = 0;
  Screen_Menu_Pick(choice, kind, 1, 2188);
  EXPECT_EQ(choice, 3) << "the next answer came from the transcript unit";
  EXPECT_EQ(kind, 1);
  // The unit must again be that of the macro file, or later reads would go on from the wrong
  // source.
  EXPECT_EQ(Macro_Input_State.word[yv::kMacroUnit], yv::kMacroFileUnit);
}

TEST_F(Options, ListTitlesNameTheMessageOrTheCurrentSymbolFile) {
  EXPECT_EQ(yv::listTitleText(2188), yv::messageUsed(2188));
  // The sign of a title number does not change its text; zero stands for the current symbol file.
  EXPECT_EQ(yv::listTitleText(-2188), yv::messageUsed(2188));
  Symbol_File_Names.current.set("ISOCT.SYM");
  EXPECT_EQ(yv::listTitleText(0), "<<< ISOCT.SYM >>>");
  Symbol_File_Names.current.set("C:\\FONTS\\LONGER\\NAMES\\ISOCT.SYM");
  // The 31-character path is cut to 24: three dots and its last 21 characters, so the file name at
  // the end stays readable.
  EXPECT_EQ(yv::listTitleText(0), "<<< ...ONGER\\NAMES\\ISOCT.SYM >>>");
  // The name is global and would otherwise show up in the titles of later tests.
  Symbol_File_Names.current.clear();
}

}  // namespace
