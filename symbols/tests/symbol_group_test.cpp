// The Symbol menu's dispatcher: the options of item 1 reach their commands
// through picks typed at the drawing window, cancel ends each loop with what
// was stored kept, and items 2, 6 and 8 are refused on a layer that may not be
// edited when the user declines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/entity_tags.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/symbol_makers.h"
#include "gui/command_path.h"
#include "symbols/symbol_associate.h"
#include "symbols/symbol_commands.h"
#include "symbols/symbol_change.h"
#include "symbols/symbol_move.h"
#include "symbols/symbol_options.h"
#include "symbols/tag_command.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"

using namespace yv;
using namespace yv::test;

namespace {

using Target = Typed_Targets::Target;

// Each test starts with two symbols, a_ and b_, that lie apart and differ in height. A pick can
// therefore hit just one of them, and the height tells which record a number holds.
class SymbolGroup : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Journal_Step(0);
    a_ = symbolOver(10, 10, 20, 14);
    b_ = symbolOver(40, 10, 50, 14);
    restore();
  }
  // Both symbols as the set-up made them: the first at 10-20, height 1, the
  // second at 40-50, height 2.
  void restore() const {
    // The extents are stored with the larger value first, x then y: the first symbol gets 20, 10,
    // 14, 10. Each record is loaded into the shared Current, changed there and put back; without
    // the put the change would be lost.
    for (int n : {a_, b_}) {
      Load_Symbol(n);
      const double x = n == a_ ? 10 : 40;
      Current.symbol.rec.setExtents(symbol::kExtents, Extents_Block{{x + 10, x, 14, 10, 0, 0}});
      Current.symbol.rec.setDbl(symbol::kHeight, n == a_ ? 1.0 : 2.0);
      Put_Symbol(n);
    }
  }
  // This loads the symbol into Current and so replaces whatever record was there.
  static double height(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(symbol::kHeight);
  }
  // The option is left in the menu store first, because Symbol_Command receives only the item and
  // the mode and its command takes the option from there.
  static void run(int item, int mode, int option = 0) {
    int sub = option, variant = 1;
    yvPutMenuOption(sub, variant);
    Symbol_Command(item, mode);
  }
  int a_ = 0, b_ = 0;
};

// Both points lie inside their symbol's extents: 15 between 10 and 20, 45 between 40 and 50, and
// 12 between 10 and 14.
const Target kOnA{15, 12, false}, kOnB{45, 12, false};

TEST_F(SymbolGroup, OptionsReachTheirCommandsAndCancelKeepsWhatWasStored) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  struct Case {
    const char* what;
    int option;
    std::vector<Target> picks;
    // Heights are looked up by number, not by symbol: after a swap a_ holds the record of height 2
    // and b_ the one of height 1. A swap cancelled at its second pick must leave 1 and 2.
    double heightA, heightB;  // the heights the two numbers hold afterwards
  } cases[] = {
      {"swap, then cancel at the next first pick",
       symbol_options::kSwapOrder,
       {kOnA, kOnB, kCancelPoint},
       2.0,
       1.0},
      {"swap cancelled at the second pick",
       symbol_options::kSwapOrder,
       {kOnA, kCancelPoint},
       1.0,
       2.0},
      {"enlarge", symbol_options::kEnlargeShrink, {kOnA, kCancelPoint}, std::sqrt(2.0), 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The swap case leaves the records exchanged, so each case starts again from the same two.
    restore();
    // The factor is global and set for each case; the enlarge case turns height 1 into the square
    // root of 2 and leaves the unpicked symbol at 2.
    Enlarge_Factor.factor = std::sqrt(2.0);
    targets.give(c.picks);
    run(symbol_group::kOptions, 1, c.option);
    // Keys left over would mean that the command ended before its cancel; they would also reach
    // the next case.
    EXPECT_FALSE(Typed_Targets::keysLeft());
    EXPECT_NEAR(height(a_), c.heightA, 1e-6);
    EXPECT_NEAR(height(b_), c.heightB, 1e-7);
  }
}

TEST_F(SymbolGroup, ToTopMovesThePickedSymbolBehindTheOthers) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({kOnA, kCancelPoint});
  run(symbol_group::kOptions, 1, symbol_options::kToTop);
  Load_Symbol(a_);
  // Code 0 marks the old number as empty: the symbol has moved, not been copied.
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0);
  // The set-up made b_ last, so the moved symbol gets the number after it, and its height of 1
  // identifies it.
  EXPECT_DOUBLE_EQ(height(b_ + 1), 1.0);
}

TEST_F(SymbolGroup, MergeAppendsTheSecondTextAndUndoGivesBothBack) {
  giveSymbolText(a_, "AB");
  giveSymbolText(b_, "CD");
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  // The first text picked twice is refused and the second asked again.
  targets.give({kOnA, kOnA, kOnB, kCancelPoint});
  run(symbol_group::kOptions, 1, symbol_options::kMerge);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  // The text of the first pick comes first and its symbol survives; the second symbol is emptied.
  EXPECT_EQ(symbolText(a_), "ABCD");
  EXPECT_EQ(symbolCode(b_), 0);
  // One step has to bring back both the changed text and the emptied symbol, so the merge must
  // record them together.
  Undo_Steps(1);
  EXPECT_EQ(symbolText(a_), "AB");
  EXPECT_NE(symbolCode(b_), 0);
  EXPECT_EQ(symbolText(b_), "CD");
}

TEST_F(SymbolGroup, TheDispatcherKnowsWhichEntriesAreBuilt) {
  const struct {
    int item, mode, option;
    // False rows are entries the dispatcher must report as not available, such as mode 3 of the
    // change item.
    bool built;
  } cases[] = {
      {symbol_group::kOptions, 1, symbol_options::kMerge, true},
      {symbol_group::kOptions, 1, symbol_options::kSwapOrder, true},
      {symbol_group::kOptions, 1, symbol_options::kToTop, true},
      {symbol_group::kOptions, 1, symbol_options::kToTopAlso, true},
      {symbol_group::kOptions, 1, symbol_options::kEnlargeShrink, true},
      {symbol_group::kOptions, 1, symbol_options::kDuplicates, true},
      {symbol_group::kOptions, 1, symbol_options::kShadow, true},
      {symbol_group::kOptions, 1, symbol_options::kToggleMarker, true},
      {symbol_group::kOptions, 1, tag_command::kSetTags, true},
      {symbol_group::kOptions, 1, tag_command::kIgnoreTags, true},
      {symbol_group::kOptions, 1, symbol_associate::kFirstOption, true},
      {symbol_group::kOptions, 1, symbol_associate::kLastOption, true},
      {symbol_group::kOptions, 1, 26, false},  // an association of the programs: not yet
      {symbol_group::kOptions, 1, symbol_group::kSearchAndReplace, true},
      {symbol_group::kOptions, 1, symbol_group::kEditString, true},
      {symbol_group::kOptions, 1, symbol_group::kReferenceFileNames, true},
      {symbol_group::kLineType, 1, 0, true},
      {symbol_group::kPen, 1, 0, true},
      {symbol_group::kTextDefaults, 1, 0, true},
      {symbol_group::kMove, symbol_move::kOneSymbol, 0, true},
      {symbol_group::kMove, 2, symbol_move::kRotate, true},
      {symbol_group::kMove, 2, symbol_move::kMoveRotate, true},
      {symbol_group::kMove, 2, symbol_move::kRotateMove, true},
      {symbol_group::kMove, 2, symbol_move::kLine, true},
      {symbol_group::kMove, 2, symbol_move::kPoint, true},
      {symbol_group::kMove, 2, symbol_move::kCopyDrag, true},
      {symbol_group::kMove, 2, symbol_move::kBlanking, true},
      {symbol_group::kMove, 2, symbol_move::kSymbol, true},
      {symbol_group::kMove, 99, 0, false},  // bitmaps: not yet
      {symbol_group::kChange, symbol_change::kChangeOne, 0, true},
      {symbol_group::kChange, symbol_change::kPartialGlobal, 0, true},
      {symbol_group::kChange, symbol_change::kUnpackOnly, 0, true},
      {symbol_group::kChange, 3, 0, false},
      {symbol_group::kViewSymbols, 1, 0, true},
  };
  for (const auto& c : cases) {
    int sub = c.option, variant = 1;
    yvPutMenuOption(sub, variant);
    EXPECT_EQ(Symbol_Command_Built(c.item, c.mode), c.built) << c.item << "/" << c.option;
    // Asking whether an entry is built must not use up its option, or the command started
    // afterwards would find none. The zeros make sure that the value compared comes from the
    // store.
    int left = 0, leftVariant = 0;
    yvTakeMenuOption(left, leftVariant);
    EXPECT_EQ(left, c.option) << "the option stays for the command";
  }
}

TEST_F(SymbolGroup, TagOptionsSetTheDisplayMode) {
  const struct {
    int option, mode;
  } cases[] = {{tag_command::kOnlyTagged, tags::kOnlyTagged},
               {tag_command::kSuppressTagged, tags::kSuppressed},
               {tag_command::kIgnoreTags, tags::kIgnored}};
  for (const auto& c : cases) {
    run(symbol_group::kOptions, 1, c.option);
    EXPECT_EQ(Tag_Display_Mode(), c.mode) << c.option;
  }
  // The tag is set first, so that the 0 below is the work of the clear option.
  Set_Entity_Tag(kSymbolClass, a_);
  run(symbol_group::kOptions, 1, tag_command::kClearTags);
  EXPECT_EQ(Entity_Tagged(kSymbolClass, a_), 0);
}

TEST_F(SymbolGroup, ItemsTwoSixAndEightAreRefusedOnALockedLayerWhenDeclined) {
  // State 0 on the current layer is what brings up the question in the loop below.
  Layer_Table.state[Layer_Table.current] = 0;
  for (int item : {symbol_group::kAddString, symbol_group::kChange, symbol_group::kAlternateFile}) {
    SCOPED_TRACE(item);
    // Each pass leaves its spare cancel unused, so the script is emptied before the next one.
    yv::test::clearDialogScript();
    yv::test::clickInDialog(yv::prompt_form::kNo);
    yv::test::clickInDialog(
        yv::prompt_form::kCancel);  // for the command's first question, were it to start
    run(item, 1);
    // Two answers were queued and one must remain. With 0 left, the command would have started
    // despite the No and taken the cancel.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 1) << "the layer question alone was asked";
  }
  // Item 1 does not ask: the tag option runs at once.
  yv::test::clearDialogScript();
  // The layer is still at state 0 and no answer is queued, so the changed mode shows that the
  // option ran without a question.
  run(symbol_group::kOptions, 1, tag_command::kOnlyTagged);
  EXPECT_EQ(Tag_Display_Mode(), tags::kOnlyTagged);
}

}  // namespace
