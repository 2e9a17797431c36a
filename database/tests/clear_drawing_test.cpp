/*
 * Runs Clear_Drawing in its different modes on small drawings and checks what is emptied, kept or
 * asked about: entity counts, chains, texts, the journal, state words and the circle commands'
 * settings. The drawing lives in global tables, so the tests build it with the entity makers and
 * read the tables directly after the clear. Answers to the clear's question are queued before the
 * call that asks it. Several tests clear more than once, and their later expectations rest on what
 * the earlier clear left behind.
 */
#include <gtest/gtest.h>

#include "commands/circle_group_state.h"
#include "commands/database_hooks.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/journal_work_file.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/command_hooks.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/layers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/dialog_windows.h"

namespace {

using namespace yv::test;
using namespace yv;

// Clear_State carries over from one clear to the next, for example the keepTexts flag, so it is
// zeroed before each test and restored after it.
class Clear : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    saved_ = Clear_State;
    Clear_State = Clear_Drawing_State{0, 0, 0, 0, 0};
    // A fatal failure here skips the test body, so no test asks its question without a dialog to
    // answer it; TearDown still runs.
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
  }
  void TearDown() override {
    Clear_State = saved_;
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  Clear_Drawing_State saved_{};
};

TEST_F(Clear, NewDrawingStartsItsNumbersChainsTextsAndAttributes) {
  const int a = makePoint(0, 0), b = makePoint(1, 1);
  makeLine(a, b);
  Clear_Drawing(clear::kFull);
  // Class numbers start at 1. An empty class has first 1 and highest 0, so a walk from first to
  // highest visits nothing.
  for (int cls = 1; cls <= kClassCount; ++cls) {
    EXPECT_EQ(Drawing_Counts.inUse(cls), 0) << cls;
    EXPECT_EQ(Drawing_Counts.highest(cls), 0) << cls;
    EXPECT_EQ(Drawing_Counts.first(cls), 1) << cls;
  }
  EXPECT_EQ(Drawing_Counts.stateWord(1), 4);
  EXPECT_EQ(Drawing_Counts.stateWord(counts::kStateUnitIndex), 1);
  EXPECT_EQ(Drawing_Counts.w[counts::kHatchPatternBase + 5], 808060);
  EXPECT_EQ(Drawing_Counts.real(counts::kRealModelLimit), 9900000000.0);
  // Two points existed before the clear, so getting number 1 again shows that the numbering
  // restarted.
  EXPECT_EQ(makePoint(5, 5), 1);
  const int p2 = makePoint(6, 6);
  // Checked before the line below is made, since that line gives point 1 its first chain node,
  // which must be the first free one.
  EXPECT_TRUE(chainOf(1).empty());
  makeLine(1, p2);
  int word = 0, next = 0;
  Get_Chain_Node(1, word, next);
  EXPECT_EQ(next, chain::kFirstFreeNode);
  EXPECT_EQ(Text_Store.fillPage, text_ref::kFirstPage);
  EXPECT_EQ(Text_Store.fillOffset, 0);
  EXPECT_EQ(Nga_Head_Record(kPointClass, 1), 1);
  EXPECT_EQ(Layer_Table.current, 1);
}

TEST_F(Clear, JournalIsRestarted) {
  makePoint(0, 0);
  Clear_Drawing(clear::kFull);
  EXPECT_EQ(Journal.journalSwitch, 0);
  // The point made before the clear can't be undone any more: the step finds an empty journal.
  Undo_Steps(1);
  EXPECT_EQ(journal::lastMessage(), journal::kNothingToUndo);
  EXPECT_TRUE(journalEntries(yv::journal::workFilePath()).empty());
}

TEST_F(Clear, StateWordsSurviveAsTheirModesSay) {
  struct Case {
    int mode;
    bool first;
    int word21, word23;  // after the clear, both set to 7 before it
  };
  // The two full clears differ only in firstClear: without it word 23 keeps its 7, with it both
  // words go to 0. Mode -1 keeps both.
  const Case cases[] = {
      {clear::kFull, false, 0, 7}, {-1, false, 7, 7}, {0, false, 0, 7}, {clear::kFull, true, 0, 0}};
  for (const Case& c : cases) {
    // Set on every pass, so that no case depends on the value the previous clear left.
    Clear_State.firstClear = c.first ? 1 : 0;
    Drawing_Counts.stateWord(counts::kStateComposition) = 7;
    Drawing_Counts.stateWord(counts::kStatePrintPlot) = 7;
    Clear_Drawing(c.mode);
    EXPECT_EQ(Drawing_Counts.stateWord(counts::kStateComposition), c.word21) << c.mode;
    EXPECT_EQ(Drawing_Counts.stateWord(counts::kStatePrintPlot), c.word23) << c.mode;
  }
}

TEST_F(Clear, KeepTextsModeChangesNothingButKeepsLaterTexts) {
  makePoint(0, 0);
  // A plain full clear takes this offset back to 0, so the 100 still there at the end shows that
  // the texts were kept.
  Text_Store.fillOffset = 100;
  Clear_Drawing(clear::kKeepTexts);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 1);
  EXPECT_EQ(Clear_State.keepTexts, 1);
  // The call before only set the flag and left the point in place; this one acts on it, removing
  // the point, keeping the texts and counting one kept clear.
  Clear_Drawing(clear::kFull);
  EXPECT_EQ(Text_Store.fillOffset, 100);
  EXPECT_EQ(Clear_State.keptClears, 1);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 0);
}

TEST_F(Clear, InteractiveClearAsksOnlyForAChangedDrawing) {
  // Empty drawing: no question, the clear goes ahead.
  Clear_Drawing(clear::kInteractive);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Drawing_Counts.stateWord(1), 4);
  // A changed drawing and the answer no: nothing changes.
  makePoint(0, 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Clear_Drawing(clear::kInteractive);
  // No step left over means the question was really asked and took the queued answer.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 1);
  // The answer yes clears it.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  // The point survived the refusal, so the drawing still counts as changed and the question comes
  // again.
  Clear_Drawing(clear::kInteractive);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 0);
}

// The circle commands' settings go back with a new drawing through the hook
// the start-up installs; the prompts' remembered values outlive it. Without
// the hooks the clear reaches nothing above the database.
TEST_F(Clear, ConstructionSettingsGoBackThroughTheCommandHooks) {
  // The pass with hooks must come first, because the second removes them and nothing in the loop
  // puts them back.
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "hooks installed" : "hooks cleared");
    if (!installed) clearCommandHooks();
    Circle_Group_State.arcFlag = 1;
    Circle_Group_State.segments = 7;
    Circle_Remembered_Values.radius = 42.0;
    Clear_Drawing(clear::kFull);
    EXPECT_EQ(Circle_Group_State.arcFlag, installed ? 0 : 1);
    EXPECT_EQ(Circle_Group_State.segments, installed ? circle_group::kClearedState.segments : 7);
    EXPECT_EQ(Circle_Remembered_Values.radius, 42.0);
  }
  // The hooks are shared by the whole test program, so they are installed again for the tests that
  // follow.
  installCommandHooks();
}

}  // namespace
