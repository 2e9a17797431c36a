// Editing texts: the search-and-replace questions (the empty search asked
// again, upper case without match case, cancel), the replacement in one
// symbol's text with its undo, one-character texts left alone, the line
// editor on a symbol's text, and Symbol > Edit String > Edit String on a
// picked text.
#include <gtest/gtest.h>

#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/journal.h"
#include "database/tests/symbol_makers.h"
#include "gui/command_path.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_commands.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "symbols/text_editing.h"

using namespace yv;
using namespace yv::test;

namespace {

// Drives the text editing functions without a user: each test queues dialog clicks, typed answers
// or picks, runs the function, then compares the text of one symbol, a_, and the steps left over.
// The queued steps are used in order, so they have to be laid down in the order the questions
// come. Undo checks rest on where the last journal step was opened.
class TextEditing : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Journal_Step(0);
    a_ = symbolOver(10, 10, 20, 14);
    giveSymbolText(a_, "DOOR 1");
  }
  int a_ = 0;
};

TEST_F(TextEditing, TheQuestionsAskAgainForAnEmptySearchAndUpperCaseWithoutMatchCase) {
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog("");
  // The empty answer goes to the first search question, and this one to the repeated question.
  // Without the repeat, "door" would be taken as the replacement and "gate" would be left in the
  // script.
  yv::test::answerInDialog("door");
  yv::test::answerInDialog("gate");
  Search_Replace_Request r;
  int status = -1;
  Ask_Search_Replace(r, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the empty search was asked again";
  EXPECT_EQ(r.search, "DOOR");
  EXPECT_EQ(r.replacement, "GATE");
  EXPECT_EQ(r.matchCase, 0);
  EXPECT_EQ(r.wholeWords, 1);
  EXPECT_EQ(r.allOccurrences, 0);
  EXPECT_EQ(r.skipSingle, 1);
}

TEST_F(TextEditing, CancellingTheDialogOrTheSearchCancels) {
  const struct {
    const char* what;
    bool dialogCancelled;
  } cases[] = {{"the dialog", true}, {"the search", false}};
  for (const auto& c : cases) {
    // Steps a failed case left behind would otherwise answer the questions of the next one.
    yv::test::clearDialogScript();
    yv::test::clickInDialog(c.dialogCancelled ? kDlgCancelId : kDlgOkId);
    // Typing "!" at the search question cancels, with the same status 1 as the dialog's own cancel
    // button.
    if (!c.dialogCancelled) yv::test::answerInDialog("!");
    Search_Replace_Request r;
    int status = 0;
    Ask_Search_Replace(r, status);
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
  }
}

TEST_F(TextEditing, AReplacementIsJournalledAndOneCharacterTextsAreLeftAlone) {
  Search_Replace_Request r;
  r.search = "DOOR";
  r.replacement = "GATE";
  // A new step parts the replacement from the making of the symbol in SetUp, so that one undo
  // brings back "DOOR 1" and not an earlier state.
  Journal_Step(0);
  EXPECT_EQ(Replace_In_Symbol_Text(a_, r), 1);
  EXPECT_EQ(symbolText(a_), "GATE 1");
  EXPECT_EQ(Replace_In_Symbol_Text(a_, r), 0) << "nothing left to replace";
  Undo_Steps(1);
  EXPECT_EQ(symbolText(a_), "DOOR 1");

  giveSymbolText(a_, "D");
  r.search = "D";
  EXPECT_EQ(Replace_In_Symbol_Text(a_, r), 0);
  // The request skips one-character texts by default, so "D" stayed as it was above even though it
  // matches the search. With the switch off the same call replaces it.
  r.skipSingle = 0;
  EXPECT_EQ(Replace_In_Symbol_Text(a_, r), 1);
  EXPECT_EQ(symbolText(a_), "GATE");
}

TEST_F(TextEditing, TheLineEditorChangesTheTextAndAnEmptiedTextBecomesABlank) {
  // "//" empties the text, which is then stored as one blank. "!" cancels with status 1, whereas
  // an empty answer keeps the text but still reports 0.
  const struct {
    const char* typed;
    int status;
    const char* text;
  } cases[] = {{"WINDOW 2", 0, "WINDOW 2"}, {"//", 0, " "}, {"!", 1, "DOOR 1"}, {"", 0, "DOOR 1"}};
  for (const auto& c : cases) {
    giveSymbolText(a_, "DOOR 1");
    yv::test::clearDialogScript();
    yv::test::answerInDialog(c.typed);
    Journal_Step(0);
    int status = -1;
    Edit_Symbol_Text(a_, status);
    EXPECT_EQ(status, c.status) << c.typed;
    EXPECT_EQ(symbolText(a_), c.text) << c.typed;
  }
  Undo_Steps(1);
  EXPECT_EQ(symbolText(a_), "DOOR 1");
}

TEST_F(TextEditing, EditStringEditsEachPickedTextUntilCancelled) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  // The point (15, 12) lies inside the symbol, which covers 10 to 20 by 10 to 14. The later entry
  // with true ends the picking, as the command goes on asking for texts after each edit.
  targets.give({{15, 12, false}});
  yv::test::answerInDialog("DOOR 2");
  targets.give({{0, 0, true}});
  int option = symbol_group::kEditString, variant = 1;
  // The command finds its option and variant through the menu state, so they are put there before
  // it runs.
  yvPutMenuOption(option, variant);
  int item = symbol_group::kOptions, mode = 1;
  ASSERT_TRUE(Symbol_Command_Built(item, mode));
  Symbol_Command(item, mode);
  // Both queues have to be empty: a pick or an answer left over would mean the command stopped
  // early or asked less than expected.
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(symbolText(a_), "DOOR 2");
  Undo_Steps(1);
  EXPECT_EQ(symbolText(a_), "DOOR 1");
}

}  // namespace
