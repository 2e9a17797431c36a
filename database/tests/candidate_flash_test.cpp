// Candidate flashing on the drawing window: the user's buttons during the
// blinking wait, the blink limit, a flash asked for while one runs, a
// playing macro's answer, the pen-mask form and the two display depths.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "attributes/session_flags.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "database/candidate_flash.h"
#include "database/candidate_highlight.h"
#include "database/pick_answer_wait.h"
#include "database/tests/flash_clock.h"
#include "database/tests/flash_drawing.h"
#include "graphics/pen_state.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/tests/input_fixture.h"
#include "links/screen_transitions.h"

namespace {

using namespace yv::test;

// Each test gets a fresh drawing with one line as its only candidate and a test clock in place of
// real time. A flash does not return until its wait is over, so whatever the user does during the
// wait must be registered before the call.
class Flashing : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    useFlashClock(true);
    Screen_Setup.twoButtons = 0;
    wantInput();
    line_ = freshDrawingWithOneLine();
    list_[1] = line_;
  }
  void TearDown() override {
    useFlashClock(false);
    InputTest::TearDown();
  }
  // At the clock's reading n, runs the action.
  static void atReading(int n, std::function<void()> action) {
    // The action runs from inside the clock reading, while the flash is still on the stack.
    atFlashReading(n, std::move(action));
  }
  // A button pressed and released during the wait.
  void clickDuringWait(int button, int reading = 5) {
    // The readings are 10 ms apart, so the default of 5 puts the click 50 ms into a wait on a
    // clock not read before, inside the first phase of the first blink.
    atReading(reading, [this, button] {
      pl::test::mouseDown(button, screen(50, 60));
      pl::test::mouseUp(button, screen(50, 60));
    });
  }
  int flash(int prompt) {
    // Starts at a value the tests never expect: an unanswered wait must write its 0, and a call
    // that leaves the answer alone fails the comparison.
    int answer = -5;
    Flash_Candidate_Entities(list_, 1, 1, 1, prompt, answer);
    return answer;
  }
  int line_ = 0;
  // Entries count from 1: slot 0 stays 0 and the candidate stands in slot 1.
  int list_[2] = {};
};

// The name becomes the last part of the test's name, so within a table it must be unique and hold
// only letters, digits and underscores.
struct ButtonCase {
  const char* name;
  int button;  // as the window system numbers them: 1 left, 2 right, 3 middle
  int answer;
};

class FlashButtons : public Flashing, public ::testing::WithParamInterface<ButtonCase> {};

// Besides the answer, the flash must leave nothing behind: highlight state 0 and the running mark
// cleared, or the next flash would be taken for one asked for during a wait.
TEST_P(FlashButtons, TheButtonPressedWhileTheCandidatesBlinkIsTheAnswer) {
  clickDuringWait(GetParam().button);
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), GetParam().answer);
  EXPECT_EQ(Get_Highlight_State(), 0);
  EXPECT_EQ(Candidate_Flash_State.running, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FlashButtons,
                         ::testing::Values(ButtonCase{"LeftAccepts", 1, yv::pick::kAccept},
                                           ButtonCase{"MiddlePassesOn", 3, yv::pick::kNext},
                                           ButtonCase{"RightCancels", 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// No point input waits while the candidates blink (the gesture lock is off,
// the cursor an arrow, the drawing not empty): the flash itself says that a
// press is its answer, so a left press is taken and never starts a pan.
TEST_F(Flashing, WhileTheCandidatesBlinkALeftPressAnswersAndNeverPans) {
  int off = 0;
  set_gesture_lock(off);
  // Both start at -1, which neither expectation accepts, so the test also fails if the action
  // never ran.
  int offered = -1, panned = -1;
  atReading(5, [&] {
    offered = Session_Flags.offeringCandidates;
    pl::test::mouseDown(1, screen(50, 60));
    // Read between press and release, so that a pan which the release would end is still seen.
    panned = Input_State.panActive;
    pl::test::mouseUp(1, screen(50, 60));
  });
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kAccept);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(panned, 0);
  EXPECT_EQ(Session_Flags.offeringCandidates, 0) << "cleared once the choice is made";
}

TEST_F(Flashing, UnansweredTheBlinkLimitEndsTheWaitAfterThreeBlinks) {
  EXPECT_EQ(flash(yv::pick::kBlinkThrice), 0);
  // Three whole blinks and the first phase of the fourth.
  const std::int64_t blinks = 7 * yv::pick::kBlinkPhaseMs;
  // Each blink has two phases, so three blinks and one phase make 3 * 2 + 1 = 7. The upper bound
  // leaves one phase for the reading that notices the limit.
  EXPECT_GE(flashClock().now, blinks);
  EXPECT_LT(flashClock().now, blinks + yv::pick::kBlinkPhaseMs);
}

TEST_F(Flashing, WithNoOneToAnswerAHeadlessChoiceEndsCancelledAfterAHundredBlinks) {
  // The prompt decides how an unanswered wait ends: this one gives the cancelling answer, where
  // kBlinkThrice gives 0.
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kCancelFrom);
  // A hundred blinks are 200 phases; the upper bound allows ten more.
  EXPECT_GE(flashClock().now, 200 * yv::pick::kBlinkPhaseMs);
  EXPECT_LT(flashClock().now, 210 * yv::pick::kBlinkPhaseMs);
}

TEST_F(Flashing, AWaitAcrossMidnightEndsAsAnyOther) {
  // The wait reads the monotonic clock: a day's end means nothing to it.
  flashClock().now = 24LL * 3600 * 1000 - 50;
  // The clock stands 50 ms short of 86,400,000, so at 10 ms a reading this wait passes the end of
  // the day after about five readings.
  EXPECT_EQ(flash(yv::pick::kBlinkThrice), 0);
  // The count of readings runs on from the first wait, so the click is set relative to it. A fixed
  // reading of 5 would already be past and nobody would answer the second wait.
  clickDuringWait(1, flashClock().readings + 30);
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kAccept);
}

TEST_F(Flashing, AFlashAskedForWhileOneRunsReturnsAtOnceWithTheAnswerUnchanged) {
  int inner = 77;
  int innerReadings = -1;
  atReading(3, [&] {
    const int before = flashClock().readings;
    // Called from within a clock reading of the outer flash, which is therefore still running. The
    // 77 in inner must survive, and the reading count must not move.
    Flash_Candidate_Entities(list_, 1, 1, 1, yv::pick::kChoosePrompt, inner);
    innerReadings = flashClock().readings - before;
    // Answers the outer flash, which must still be waiting as before after the refused inner call.
    pl::test::mouseDown(1, screen(50, 60));
    pl::test::mouseUp(1, screen(50, 60));
  });
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kAccept);
  EXPECT_EQ(inner, 77);
  EXPECT_EQ(innerReadings, 0) << "the inner call did not wait";
}

TEST_F(Flashing, APlayingMacroAnswersWithoutABlink) {
  yv::startPlayback({});
  // The third value of the key is the answer the flash takes. A reading count of 0 shows that the
  // wait never began.
  yv::queueMacroKey({0, 0, yv::pick::kNext, 0});
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kNext);
  EXPECT_EQ(flashClock().readings, 0);
}

// The same recorded item can give different answers: the prompt decides whether kUnansweredItem
// becomes 0 or is handed back as it is.
struct MacroItemCase {
  const char* name;
  int prompt;
  int recordedKind;
  int answer;
};

class FlashMacroItems : public Flashing, public ::testing::WithParamInterface<MacroItemCase> {};

TEST_P(FlashMacroItems, TheRecordedItemAnswersWithoutABlink) {
  yv::startPlayback({});
  yv::queueMacroKey({0, 0, GetParam().recordedKind, 0});
  EXPECT_EQ(flash(GetParam().prompt), GetParam().answer);
  EXPECT_EQ(flashClock().readings, 0);
  EXPECT_EQ(Candidate_Flash_State.running, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FlashMacroItems,
                         ::testing::Values(
                             // An unanswered item ends a wait with a blink limit unanswered ...
                             MacroItemCase{"UnansweredItemWithBlinkLimit", yv::pick::kBlinkThrice,
                                           yv::pick::kUnansweredItem, 0},
                             // ... and is a cancelling key to a wait without one.
                             MacroItemCase{"UnansweredItemWithoutLimit", yv::pick::kChoosePrompt,
                                           yv::pick::kUnansweredItem, yv::pick::kUnansweredItem},
                             MacroItemCase{"ButtonWithBlinkLimit", yv::pick::kBlinkThrice,
                                           yv::pick::kNext, yv::pick::kNext}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flashing, AnUnansweredBlinkLimitIsRecordedAndPlaysBackTheSame) {
  yv::startRecording();
  EXPECT_EQ(flash(yv::pick::kBlinkThrice), 0);
  ASSERT_EQ(yv::recordedLines().size(), 1u);
  EXPECT_EQ(yv::recordedLines()[0].substr(0, 1), "9") << "recorded as its own kind of item";

  yv::resetMacroState();
  yv::queueMacroKey({0, 0, yv::pick::kUnansweredItem, 0});
  // The recording half has already blinked, so the count is compared with its value here and not
  // with 0.
  const int readings = flashClock().readings;
  EXPECT_EQ(flash(yv::pick::kBlinkThrice), 0);
  EXPECT_EQ(flashClock().readings, readings) << "played back without blinking";
}

TEST_F(Flashing, TheAnswerIsRecordedWhileAMacroIsRecorded) {
  yv::startRecording();
  clickDuringWait(3);
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kNext);
  EXPECT_FALSE(yv::recordedLines().empty());
}

TEST_F(Flashing, ThePenMaskIsShownDuringTheWaitAndPutBackAfterIt) {
  // All flags are set to 1, the opposite of the mask expected during the wait, so both the change
  // and the putting back can be seen.
  for (int& f : Pen_Bookkeeping.penFlags) f = 1;
  int shownDuringWait = -1;
  atReading(3, [&] {
    // Set to 0 only inside the action: a result of -1 means it never ran, 0 that no flag was set,
    // and anything above 0 counts the flags still on.
    shownDuringWait = 0;
    for (int f : Pen_Bookkeeping.penFlags) shownDuringWait += f;
    pl::test::mouseDown(1, screen(50, 60));
    pl::test::mouseUp(1, screen(50, 60));
  });
  Flash_Pen_Mask(yv::pick::kPenMaskWords);
  EXPECT_EQ(shownDuringWait, 0) << "code 64 shows the all-zero mask";
  for (int f : Pen_Bookkeeping.penFlags) EXPECT_EQ(f, 1);
}

TEST_F(Flashing, ThePenMaskChosenInThePenListIsShownDuringTheWait) {
  for (int& f : Pen_Bookkeeping.penFlags) f = 0;
  // Pens 1 and 4 picked off in the list (rows 2 and 5), then the list ends.
  yv::startPlayback({});
  // A row is the pen number plus one: row 2 is pen 1 and row 5 is pen 4.
  for (int row : {2, 5}) yv::queueMacroKey({row, 0, 1, 0});
  yv::queueMacroKey({0, 0, 4, 0});
  std::vector<int> shown;
  // The pen list uses up the queued keys, so the blinking wait that follows is answered by this
  // click.
  atReading(3, [&] {
    shown.assign(std::begin(Pen_Bookkeeping.penFlags), std::end(Pen_Bookkeeping.penFlags));
    pl::test::mouseDown(1, screen(50, 60));
    pl::test::mouseUp(1, screen(50, 60));
  });
  Flash_Pen_Mask(1);
  // Must stop the test here, because the loop below indexes shown, which is still empty if the
  // action never ran.
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(yv::pick::kPenMaskWords));
  for (int p = 0; p < yv::pick::kPenMaskWords; ++p)
    EXPECT_EQ(shown[static_cast<std::size_t>(p)], p == 1 || p == 4 ? 0 : 1) << "pen " << p;
  for (int f : Pen_Bookkeeping.penFlags) EXPECT_EQ(f, 0) << "the pens are put back";
}

struct DepthCase {
  const char* name;
  int bits;
  int areaDuringWait;  // where the highlight was drawn
};

class FlashDepths : public Flashing, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(FlashDepths, LowColourBlinksThePenHighColourTheOffscreenArea) {
  Device_State.colourDepth = GetParam().bits;
  int area = -1, state = -1;
  // Reading 3 falls in the first phase, while the highlight is on. The state is then the same at
  // both depths; only the output area differs, and it must be the drawing area again afterwards.
  atReading(3, [&] {
    area = Get_Output_Area();
    state = Get_Highlight_State();
    pl::test::mouseDown(1, screen(50, 60));
    pl::test::mouseUp(1, screen(50, 60));
  });
  EXPECT_EQ(flash(yv::pick::kChoosePrompt), yv::pick::kAccept);
  EXPECT_EQ(area, GetParam().areaDuringWait);
  EXPECT_EQ(state, yv::kHighlightColour);
  EXPECT_EQ(Get_Output_Area(), yv::area::kDrawingArea);
  EXPECT_EQ(Get_Highlight_State(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FlashDepths,
                         ::testing::Values(DepthCase{"EightBits", 8, yv::area::kDrawingArea},
                                           DepthCase{"TwentyFourBits", 24, yv::area::kOffscreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flashing, PromptMinusThreeLeavesTheCandidatesHighlightedWithoutWaiting) {
  EXPECT_EQ(flash(yv::pick::kKeepHighlighted), yv::pick::kAccept);
  EXPECT_EQ(flashClock().readings, 0);
  EXPECT_EQ(Get_Highlight_State(), yv::kHighlightColour);
  // This prompt leaves the highlight for its caller to take off, which the test does here so that
  // the state does not outlive it.
  Set_Highlight_State(0);
}

}  // namespace
