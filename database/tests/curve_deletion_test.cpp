// Curve > Delete: each picked curve vanishes at once and is deleted when the
// next is picked or the command ends, each in an undo step of its own; the
// middle button brings the last one back; the stepping form offers every
// shown curve from the highest number down.
#include <gtest/gtest.h>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "database/tests/curve_pick_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class CurveDeletion : public CurvePickTest {
 protected:
  void SetUp() override {
    CurvePickTest::SetUp();
    a_ = curveThrough({{20, 20}, {80, 20}});
    b_ = curveThrough({{100, 0}, {100, 80}});
    aStyle_ = styleWord(a_);
  }
  static bool live(int n) { return styleWord(n) != curve::kFree; }
  static bool shown(int n) { return styleWord(n) >= 0; }
  void pickA(int button = kLeft) { clickAt(50, 21, button); }
  void pickB(int button = kLeft) { clickAt(101, 40, button); }
  void end() { clickAt(0, 100, kRight); }
  int a_ = 0, b_ = 0, aStyle_ = 0;
};

TEST_F(CurveDeletion, TwoPicksAndTheEndKeyDeleteBothEachItsOwnUndoStep) {
  pickA();
  pickB();
  end();
  Delete_Curves_By_Picking(1);
  EXPECT_FALSE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 0);
  Undo_Steps(1);
  EXPECT_TRUE(live(b_));
  EXPECT_FALSE(live(a_));
  Undo_Steps(1);
  EXPECT_TRUE(live(a_));
  EXPECT_EQ(styleWord(a_), aStyle_) << "the curve comes back unmarked";
}

TEST_F(CurveDeletion, APickedCurveIsNotFoundAgainWhileItWaits) {
  pickA();
  pickA();  // the curve is hidden already: nothing there
  end();
  Delete_Curves_By_Picking(1);
  EXPECT_EQ(timesShown(3645), 1);
  EXPECT_FALSE(live(a_));
  EXPECT_EQ(styleWord(b_), aStyle_) << "the other curve is left alone";
}

TEST_F(CurveDeletion, TheMiddleButtonBringsThePendingCurveBackThenSaysNothingIsPending) {
  pickA();
  clickAt(0, 100, kMiddle);
  clickAt(0, 100, kMiddle);
  end();
  Delete_Curves_By_Picking(1);
  EXPECT_EQ(styleWord(a_), aStyle_);
  EXPECT_TRUE(live(b_));
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
}

TEST_F(CurveDeletion, AnArgumentOfZeroOrBelowGivesEveryPickBackAtTheEnd) {
  for (int argument : {0, -1}) {
    SCOPED_TRACE(argument);
    Clear_Input_Rings();
    pickA();
    pickB();
    end();
    Delete_Curves_By_Picking(argument);
    EXPECT_EQ(styleWord(a_), aStyle_);
    EXPECT_TRUE(shown(b_));
    EXPECT_EQ(Drawing_Counts.inUse(kCurveClass), 2);
  }
}

TEST_F(CurveDeletion, TheSteppingForm) {
  const int c = curveThrough({{0, 90}, {60, 90}});
  const int hidden = curveThrough({{0, 95}, {60, 95}});
  Curve_Operation(hidden, entity_mode::kMarkOnly);  // not shown: never offered
  struct Case {
    const char* what;
    std::vector<int> buttons;
    bool aLive, bLive, cLive;
  };
  const Case cases[] = {
      {"every candidate skipped", {kMiddle, kMiddle, kMiddle}, true, true, true},
      {"the highest accepted, then cancelled", {kLeft, kRight}, true, true, false},
      {"the highest skipped, the next two accepted", {kMiddle, kLeft, kLeft}, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    answerFlashes(k.buttons);
    const int answeredBefore = flashesAnswered();
    Delete_Curves_By_Picking(2);
    EXPECT_EQ(flashesLeft(), 0);
    EXPECT_EQ(flashesAnswered() - answeredBefore, static_cast<int>(k.buttons.size()));
    EXPECT_EQ(live(a_), k.aLive);
    EXPECT_EQ(live(b_), k.bLive);
    EXPECT_EQ(live(c), k.cLive);
    EXPECT_TRUE(live(hidden));
    // Each deletion is undone by a step of its own.
    const int deleted = !k.aLive + !k.bLive + !k.cLive;
    for (int i = 0; i < deleted; ++i) Undo_Steps(1);
    EXPECT_TRUE(live(a_) && live(b_) && live(c));
  }
}

}  // namespace
