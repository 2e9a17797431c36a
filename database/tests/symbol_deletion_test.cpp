// Symbol > Delete: each picked symbol vanishes at once and is deleted when
// the next is picked or the command ends, the middle button brings the last
// one back, a bitmap goes at once, and the stepping form offers the kinds
// its dialog was given, from the highest number down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/macro_state.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/nearest_symbol.h"
#include "database/pick_deletion.h"
#include "database/symbol_deletion.h"
#include "database/tests/choice_clicks.h"
#include "database/tests/symbol_makers.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kSymbolsAndTexts = 3, kBitmaps = 4;

class SymbolDeletion : public PickChoiceTest {
 protected:
  void SetUp() override {
    PickChoiceTest::SetUp();
    a_ = symbolOver(20, 20, 40, 30);
    b_ = symbolOver(100, 20, 120, 30);
  }
  void pickA(int button = kLeft) { clickAt(30, 25, button); }
  void pickB(int button = kLeft) { clickAt(110, 25, button); }
  void end() { clickAt(0, 100, kRight); }
  int a_ = 0, b_ = 0;
};

TEST_F(SymbolDeletion, TwoPicksAndTheEndKeyDeleteBothEachItsOwnUndoStep) {
  pickA();
  pickB();
  end();
  Delete_Symbols_By_Picking(symbol_delete::kPickForm, kSymbolsAndTexts);
  EXPECT_EQ(symbolCode(a_), 0);
  EXPECT_EQ(symbolCode(b_), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kSymbolClass), 0);
  Undo_Steps(1);
  EXPECT_EQ(symbolCode(b_), kTextCode);
  EXPECT_EQ(symbolCode(a_), 0);
  Undo_Steps(1);
  EXPECT_EQ(symbolCode(a_), kTextCode) << "the symbol comes back unmarked";
}

TEST_F(SymbolDeletion, TheMiddleButtonBringsThePendingSymbolBackThenSaysNothingIsPending) {
  pickA();
  clickAt(0, 100, kMiddle);
  clickAt(0, 100, kMiddle);
  end();
  Delete_Symbols_By_Picking(symbol_delete::kPickForm, kSymbolsAndTexts);
  EXPECT_EQ(symbolCode(a_), kTextCode);
  EXPECT_EQ(symbolCode(b_), kTextCode);
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
}

TEST_F(SymbolDeletion, APickedBitmapGoesAtOnceAndOtherSymbolsAreNotOffered) {
  const int bitmap = symbolOver(60, 60, 80, 80, kBitmapCode);
  // A second bitmap keeps the category from running empty after the first
  // goes, so the pick goes on.
  const int other = symbolOver(150, 10, 170, 30, kBitmapCode);
  pickA();  // a text: no bitmap there
  clickAt(70, 70);
  clickAt(0, 100, kMiddle);  // nothing is pending
  end();
  Delete_Symbols_By_Picking(symbol_delete::kPickForm, kBitmaps);
  EXPECT_EQ(symbolCode(bitmap), 0);
  EXPECT_EQ(symbolCode(a_), kTextCode);
  EXPECT_EQ(symbolCode(other), kBitmapCode);
  EXPECT_EQ(timesShown(nearest_symbol::kNoBitmapMessage), 1);
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
  Undo_Steps(1);
  EXPECT_EQ(symbolCode(bitmap), kBitmapCode);
}

// The stepping form's dialog answered by a playing macro: symbols, texts.
void answerKinds(bool symbols, bool texts) {
  // The answer block: the marker, the result (a button record, the
  // playback's key answer), then a point (x the value) and a text per item.
  const std::string on = "00         1.0000000         0.0000000  1";
  const std::string off = "00         0.0000000         0.0000000  1";
  startPlayback({"--- dialog answers ---", symbols ? on : off, "YN", texts ? on : off, "YN"});
  queueMacroKey({0, 0, 0, 0});
}

TEST_F(SymbolDeletion, TheSteppingFormOffersTheKindsTheDialogGives) {
  const int reference = symbolOver(150, 20, 170, 30, kReferenceCode);
  // The highest number, but marked by a selection: never offered.
  const int marked = symbolOver(180, 20, 190, 30);
  Load_Symbol(marked);
  Current.symbol.rec.w[symbol::kCode] = -kTextCode;
  Put_Symbol(marked);
  struct Case {
    const char* what;
    bool symbols, texts;
    std::deque<int> buttons;  // for the candidates from the highest number down
    std::vector<bool> live;   // a, b, reference
  } cases[] = {
      {"symbols: b then a accepted", true, false, {kLeft, kLeft}, {false, false, true}},
      {"texts: the reference symbol", false, true, {kLeft}, {true, true, false}},
      {"both: reference, b skipped, a", true, true, {kLeft, kMiddle, kLeft}, {false, true, false}},
      {"both, every one skipped", true, true, {kMiddle, kMiddle, kMiddle}, {true, true, true}},
      {"both, ended at the first", true, true, {kRight}, {true, true, true}},
      {"neither", false, false, {}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Input_Rings();
    answerKinds(c.symbols, c.texts);
    answerChoicesWith(c.buttons);
    Delete_Symbols_By_Picking(2, kSymbolsAndTexts);
    const int symbols[3] = {a_, b_, reference};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(symbolCode(symbols[i]) > 0, c.live[i]) << i;
    EXPECT_EQ(symbolCode(marked), -kTextCode);
    EXPECT_EQ(choiceClicksLeft(), 0) << "one choice for each candidate";
    // Everything back for the next case.
    for (int undo = 0; undo < 3 && Drawing_Counts.inUse(kSymbolClass) < 4; ++undo) Undo_Steps(1);
    ASSERT_EQ(Drawing_Counts.inUse(kSymbolClass), 4);
    resetMacroState();
  }
}

TEST_F(SymbolDeletion, AnArgumentOfZeroOrBelowGivesEverySymbolBackAtTheEnd) {
  for (int argument : {0, -1}) {
    SCOPED_TRACE(argument);
    Clear_Input_Rings();
    answerKinds(true, true);
    answerChoicesWith({kLeft, kLeft});
    Delete_Symbols_By_Picking(argument, kSymbolsAndTexts);
    EXPECT_EQ(symbolCode(a_), kTextCode);
    EXPECT_EQ(symbolCode(b_), kTextCode);
    EXPECT_EQ(Drawing_Counts.inUse(kSymbolClass), 2);
    resetMacroState();
  }
}

}  // namespace
