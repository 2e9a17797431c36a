// Circle > Delete: each pick vanishes at once and is deleted when the next
// is picked or the command ends, the middle button brings the last one
// back, the stepping form offers every shown circle from the highest number
// down, and every deletion is its own undo step. Also the circle picks the
// command runs: the miss message, the keys that end them and their prompts.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/nearest_circle.h"
#include "database/pick_deletion.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"

namespace {

using namespace yv;
using namespace yv::test;

// The message number the deletion command shows for its picks. The qualified
// pick_loop::kCirclePrompt is the prompt of a pick whose key comes in as 0.
constexpr int kCirclePrompt = 342;
// Window-system buttons.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 3;

class CirclePicks : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    // A's rim runs from x 30 to 50 and B's from x 100 to 120 at y = 50, so a click on one is far
    // out of reach of the other.
    a_ = circle(40, 50, 10);
    b_ = circle(110, 50, 10);
  }
  static int circle(double cx, double cy, double r) {
    return makeCircle(makePoint(cx, cy), makePoint(cx + r, cy));
  }
  // Reads the centre word through Current.circle, so each call replaces the circle loaded there.
  // Its sign carries the state these tests check: above 0 shown, below 0 hidden or marked, 0
  // deleted.
  static int centreWord(int n) {
    Load_Circle(n);
    // A name before :: is looked up without regard to functions, so circle:: is the namespace here
    // although the class has a function circle.
    return Current.circle.rec.w[circle::kCentre];
  }
  // True for a hidden circle too; tests that need a circle back unmarked check for a word above 0
  // instead.
  static bool live(int n) { return centreWord(n) != 0; }
  // Clicks of the picks and answers of the blinking choices.
  static Pick_Step onA() { return clickStep(50, 50); }
  static Pick_Step onB() { return clickStep(120, 50); }
  // At (0, 100) the pointer is about 64 from A's centre, far off its radius of 10, so this click
  // carries the button alone and no circle.
  static Pick_Step middle() { return clickStep(0, 100, kMiddle); }
  static Pick_Step end() { return clickStep(0, 100, kRight); }
  int a_ = 0, b_ = 0;
};

struct LoopCase {
  const char* what;
  std::deque<Pick_Step> steps;
  int found;  // 1 circle A, 0 none
  // The key handed back, not the window-system button: 1 for left, 2 for middle, 4 for right.
  int key;
  int misses;  // times the miss message is shown
};

TEST_F(CirclePicks, PickCircleSaysEachMissButHandsTheMiddleButtonBackAndEndsAboveIt) {
  const LoopCase cases[] = {
      {"left on a circle", {onA()}, 1, 1, 0},
      {"a miss, then a circle", {clickStep(75, 100), onA()}, 1, 1, 1},
      {"two misses, then right", {clickStep(75, 100), clickStep(75, 90), end()}, 0, 4, 2},
      {"the middle button on a circle", {clickStep(50, 50, kMiddle)}, 1, 2, 0},
      {"the middle button elsewhere", {middle()}, 0, 2, 0},
      {"right on a circle", {clickStep(50, 50, kRight)}, 0, 4, 0},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The message counts are per case, so the lines of the case before have to go first.
    clearTextWindowLines();
    script(c.steps);
    // Both are read on entry as well as written: a circle number left over would be excluded from
    // the search, and a key left over would choose the prompt.
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    EXPECT_EQ(circle, c.found == 1 ? a_ : 0);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(timesShown(pick_loop::kNoCircleMessage), c.misses);
    EXPECT_TRUE(scriptUsedUp());
  }
}

TEST_F(CirclePicks, ACancelledChoiceEndsThePickAndAllPassedOverReadsAgain) {
  // Shares B's centre, so a click at (119, 50) is on this circle and 1 inside B's rim. Both are
  // candidates and this one, being nearer, blinks first.
  const int inner = circle(110, 50, 9);
  struct Case {
    const char* what;
    std::deque<Pick_Step> steps;
    int found;
    int key;
    // Two separate messages: passing over both candidates shows the choice's own and then the
    // loop's miss message, once each, before the pick reads again.
    int nonePicked, misses;
  };
  const Case cases[] = {
      {"cancelled while they blink", {clickStep(119, 50), flashStep(kRight)}, 0, 4, 0, 0},
      {"the second accepted",
       {clickStep(119, 50), flashStep(kMiddle), flashStep(kLeft)},
       b_,
       1,
       0,
       0},
      {"both passed over, then ended",
       {clickStep(119, 50), flashStep(kMiddle), flashStep(kMiddle), end()},
       0,
       4,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    script(c.steps);
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    EXPECT_EQ(circle, c.found);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(timesShown(pick::kNonePickedMessage), c.nonePicked);
    EXPECT_EQ(timesShown(pick_loop::kNoCircleMessage), c.misses);
    EXPECT_TRUE(scriptUsedUp());
  }
  // The circle given in is left out: the other is taken without a choice.
  script({clickStep(119, 50)});
  int circle = b_, key = 0;
  Pick_Circle(circle, key, 0, 0, 0);
  EXPECT_EQ(circle, inner);
  EXPECT_EQ(Pick_Script::flashesAnswered(), 0) << "nothing blinked";
  EXPECT_TRUE(scriptUsedUp());
}

TEST_F(CirclePicks, EachPickShowsItsPrompt) {
  struct Case {
    const char* what;
    bool snap;
    int key;
    int prompt;
  };
  const Case cases[] = {
      {"the standard prompt", false, 0, pick_loop::kCirclePrompt},
      {"the standard prompt asked by its number", false, -pick_loop::kCirclePrompt,
       pick_loop::kCirclePrompt},
      {"the caller's message", false, kCirclePrompt, kCirclePrompt},
      {"the snapping pick", true, 0, nearest_circle::kSnapPrompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearTextWindowLines();
    script({end()});
    // The key goes in as the choice of prompt and comes out as the button that ended the pick,
    // hence the 4 expected below whatever went in.
    int circle = 0, key = c.key;
    if (c.snap)
      Pick_Circle_Snap(circle, key, 0, 0, 0);
    else
      Pick_Circle(circle, key, 0, 0, 0);
    EXPECT_EQ(key, 4);
    EXPECT_EQ(timesShown(c.prompt), 1);
  }
  script({onB()});
  int circle = 0, key = 0;
  Pick_Circle_Snap(circle, key, 0, 0, 0);
  EXPECT_EQ(circle, b_);
  EXPECT_EQ(key, 1);
}

TEST_F(CirclePicks, TwoPicksAndTheEndKeyDeleteBothEachItsOwnUndoStep) {
  // A is deleted when B is picked and B when the end key comes, which fixes the order of the undo
  // steps below.
  script({onA(), onB(), end()});
  Delete_Circles_By_Picking(1);
  EXPECT_FALSE(live(a_));
  EXPECT_FALSE(live(b_));
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 0);
  EXPECT_EQ(timesShown(kCirclePrompt), 1);
  // B was deleted last, so the first undo brings back B alone and A needs a second one.
  Undo_Steps(1);
  EXPECT_TRUE(live(b_));
  EXPECT_FALSE(live(a_));
  Undo_Steps(1);
  EXPECT_GT(centreWord(a_), 0) << "the circle comes back unmarked";
  EXPECT_GT(centreWord(b_), 0);
}

TEST_F(CirclePicks, TheMiddleButtonBringsThePendingCircleBackThenSaysNothingIsPending) {
  const int before = centreWord(a_);
  // The first middle button brings A back, the second finds nothing pending and shows the message,
  // and the end key then has nothing to delete.
  script({onA(), middle(), middle(), end()});
  Delete_Circles_By_Picking(1);
  EXPECT_EQ(centreWord(a_), before);
  EXPECT_TRUE(live(b_));
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 2);
  EXPECT_EQ(timesShown(pick_delete::kNothingToRestore), 1);
}

TEST_F(CirclePicks, AnArgumentOfZeroOrBelowGivesEveryPickBackAtTheEnd) {
  // The second round picks the same two circles, so it depends on the first having given both
  // back.
  for (int argument : {0, -1}) {
    SCOPED_TRACE(argument);
    script({onA(), onB(), end()});
    Delete_Circles_By_Picking(argument);
    EXPECT_GT(centreWord(a_), 0);
    EXPECT_GT(centreWord(b_), 0);
    EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 2);
  }
}

struct StepCase {
  const char* name;
  // The first answer goes to the extra circle the test makes last, the next to B and the last to
  // A.
  std::vector<int> buttons;  // answers to the candidates offered in turn
  bool aLive, bLive;
};

class CircleStepping : public CirclePicks, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CircleStepping, EveryShownCircleIsOfferedFromTheHighestNumberDown) {
  // A hidden circle between the two is never offered.
  const int hidden = circle(75, 80, 5);
  const int last = circle(150, 80, 5);
  // Turns the centre word negative without deleting the circle, which is what keeps it out of the
  // stepping.
  Circle_Operation(hidden, entity_mode::kMarkOnly);
  std::deque<Pick_Step> steps;
  for (int b : GetParam().buttons) steps.push_back(flashStep(b));
  script(steps);
  // The argument 2 selects the stepping form. The script holds no end step: the command ends by
  // itself after the lowest circle or on the right button.
  Delete_Circles_By_Picking(2);
  // Had the hidden circle been offered, it would have taken B's answer and shifted the rest.
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(live(a_), GetParam().aLive);
  // In AcceptedThenCancelled the right button at A leaves B deleted: cancelling ends the stepping
  // but does not give back a circle already accepted.
  EXPECT_EQ(live(b_), GetParam().bLive);
  EXPECT_TRUE(live(last)) << "offered first and passed over";
  EXPECT_LT(centreWord(hidden), 0) << "still hidden, never offered";
  EXPECT_EQ(timesShown(pick_delete::kStepPrompt), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CircleStepping,
    ::testing::Values(
        StepCase{"EverySkipped", {kMiddleButton, kMiddleButton, kMiddleButton}, true, true},
        StepCase{"TheLowestAccepted", {kMiddleButton, kMiddleButton, kLeftButton}, false, true},
        StepCase{"TwoAccepted", {kMiddleButton, kLeftButton, kLeftButton}, false, false},
        StepCase{"AcceptedThenCancelled", {kMiddleButton, kLeftButton, kRightButton}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
