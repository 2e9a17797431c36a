// Screen transitions: the choice of the effect, the motions and their
// steps, the pacing on the virtual clock, and the slowness they learn.
#include "links/screen_transitions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/random_numbers.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "graphics/view_mode.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/tests/transition_fixture.h"
#include "links/transition_motions.h"
#include "links/transition_run_state.h"
#include "shell/engine_start.h"

namespace {

using linktest::Transitions;
using linktest::Virtual_Transition_Clock;
using yv::transition::chooseEffect;
using yv::transition::planMotion;

// The tests tell the three kinds of link apart by sign and size alone: a positive number takes the
// zoom, a small negative one is a picture link that zooms too, and a negative one with 10000000
// added to its size is a drawing link, which keeps the default motion.
constexpr int kPictureLink = -7, kZoomLink = 7, kDrawingLink = -(7 + 10000000);

// An effect packs a speed class and a motion as class * 64 + motion, so 138 is class 2 with motion
// 10 and 69 is class 1 with motion 5. A default comes back negative to mark that the drawing's
// list may be drawn from. A zooming link swaps the motion but keeps the class: 69 becomes 64 + 34
// = 98, and 10 becomes plain 34.
TEST(TransitionChoice, TheLinkTheDrawingAndTheOverridesChooseTheEffect) {
  struct Case {
    const char* what;
    int link, byDefault, entity, override, off, rotated;
    int effect, overrideAfter;
  } cases[] = {
      {"the link's effect", 138, 69, 0, 0, 0, 0, 138, 0},
      {"a negative link effect counts as none", -5, 10, kDrawingLink, 0, 0, 0, -10, 0},
      {"the drawing's effect, its list enabled", 0, 69, 0, 0, 0, 0, -69, 0},
      {"a drawing link pushes upwards", 0, 69, kDrawingLink, 0, 0, 0, -69, 0},
      {"a picture link zooms instead", 0, 69, kPictureLink, 0, 0, 0, 98, 0},
      {"a zoom link zooms too", 0, 10, kZoomLink, 0, 0, 0, 34, 0},
      {"the random effect keeps no mark", 0, 1, 0, 0, 0, 0, 1, 0},
      {"override 1 shows no transition once", 138, 69, 0, 1, 0, 0, 0, 0},
      {"override 2 keeps the link's effect", 138, 69, 0, 2, 0, 0, 138, 0},
      {"override 2 takes no default", 0, 69, 0, 2, 0, 0, 0, 0},
      {"a rotated view shows none", 138, 0, 0, 0, 0, 1, 0, 0},
      {"a motion above 34 is none", 35, 0, 0, 0, 0, 0, 0, 0},
      {"switched off", 138, 69, 0, 0, 1, 0, 0, 0},
  };
  // The choice reads global state, so each case writes every one of its inputs and none leaks in
  // from the case before.
  for (const Case& c : cases) {
    Presentation_State.lastLinkTransition = c.link;
    Presentation_State.defaultEffect = c.byDefault;
    Presentation_State.transitionOverride = c.override;
    Link_Display_Words.entity = c.entity;
    Redraw_Link_State.transitionsOff = c.off;
    View_Mode.mode = c.rotated != 0 ? yv::view_mode::kRotated : yv::view_mode::kPlain;
    EXPECT_EQ(chooseEffect(), c.effect) << c.what;
    // An override holds for one showing: chooseEffect sets it back to 0 even where it suppressed
    // the transition.
    EXPECT_EQ(Presentation_State.transitionOverride, c.overrideAfter) << c.what;
  }
  View_Mode.mode = yv::view_mode::kPlain;
}

// A strip motion takes extent / advance + 1 steps, in whole numbers, so the last partial strip is
// covered: 160 / 6 + 1 = 27 for motion 2. The extent is the width or the height, depending on the
// motion. Motions 18 to 20 advance two strips a step, as in 100 / (2 * 4) + 1 = 13 for motion 19.
// From 21 on the strip is 0 and the count does not come from a strip.
TEST(TransitionPlans, StripWidthsAndStepsFollowTheMotionTheClassAndTheArea) {
  struct Case {
    int motion, speedClass, width, height, strip, steps;
  } cases[] = {
      {2, 0, 160, 100, 6, 27},    {3, 1, 160, 100, 12, 14},   {2, 2, 1200, 100, 4, 301},
      {4, 0, 160, 100, 4, 26},    {5, 0, 160, 1000, 6, 167},  {6, 1, 160, 100, 8, 13},
      {9, 0, 160, 1000, 6, 167},  {10, 2, 160, 100, 2, 81},   {11, 0, 160, 1000, 8, 21},
      {12, 0, 160, 100, 4, 26},   {13, 1, 160, 1000, 16, 63}, {14, 0, 160, 100, 6, 17},
      {17, 2, 160, 1000, 4, 251}, {18, 0, 160, 100, 2, 26},   {18, 1, 160, 1000, 8, 63},
      {19, 0, 160, 100, 4, 13},   {20, 0, 160, 100, 4, 21},   {21, 0, 160, 100, 0, 900},
      {24, 2, 160, 100, 0, 900},  {25, 0, 160, 100, 0, 6},    {26, 0, 160, 100, 0, 7},
      {27, 0, 160, 100, 0, 576},  {28, 1, 160, 100, 0, 576},  {29, 0, 160, 100, 0, 4},
      {30, 0, 160, 100, 0, 100},  {31, 0, 160, 100, 0, 400},  {32, 0, 160, 100, 0, 1600},
      {33, 0, 160, 100, 0, 6400}, {34, 0, 160, 100, 0, 6},    {34, 1, 160, 100, 0, 5},
      {34, 2, 160, 100, 0, 9},    {10, 3, 160, 100, 4, 41},
  };
  for (const Case& c : cases) {
    const yv::transition::Motion_Plan p = planMotion(c.motion, c.speedClass, c.width, c.height);
    EXPECT_EQ(p.strip, c.strip) << c.motion << " class " << c.speedClass << " " << c.width;
    EXPECT_EQ(p.steps, c.steps) << c.motion << " class " << c.speedClass << " " << c.width;
  }
}

// The plan divides the zoom's steps by the learned slowness and drops the fraction: 6 / 1.7 gives
// 3, 5 / 1.7 gives 2 and 9 / 1.7 gives 5. The slowZoom flag goes further and brings class 2 down
// to 2 steps, where the factor alone would leave 5.
TEST(TransitionPlans, ASlowZoomTakesFewerSteps) {
  yv::transition::slownessOf(34) = 1.7;
  EXPECT_EQ(planMotion(34, 0, 160, 100).steps, 3);
  EXPECT_EQ(planMotion(34, 1, 160, 100).steps, 2);
  EXPECT_EQ(planMotion(34, 2, 160, 100).steps, 5);
  Transition_Run_State.slowZoom = 1;
  EXPECT_EQ(planMotion(34, 2, 160, 100).steps, 2);
}

// The classes are not in numerical order of speed: class 2 has the finest strips, class 0 lies
// between and class 1 has the widest, so the scale runs 2, 0, 1. A step of 1 or -1 moves one place
// along it and stops at the end, so 1 takes class 2 to 0 and leaves class 1 alone. A step of 2 or
// -2 goes straight to the end.
TEST(TransitionSpeed, TheSlideShowStepMovesTheClass) {
  struct Case {
    int step, before, after;
  } cases[] = {{1, 0, 1}, {1, 2, 0}, {1, 1, 1},  {-1, 0, 2}, {-1, 1, 0}, {-1, 2, 2},
               {2, 0, 1}, {2, 2, 1}, {-2, 0, 2}, {-2, 1, 2}, {0, 2, 2},  {0, 1, 1}};
  for (const Case& c : cases) {
    Presentation_State.transitionSpeedStep = c.step;
    int speedClass = c.before;
    Adjust_Transition_Speed(speedClass);
    EXPECT_EQ(speedClass, c.after) << c.step << " on " << c.before;
  }
}

// Mode 1 waits at most 50 ms from the mark and mode 2 at most 150, so a wait of 400 in mode 2 ends
// at 150. Both then move the mark to the present, also when the wait had already run out and no
// sleep was needed. Mode 0 neither sleeps nor moves the mark; it only reports in `late` whether
// the wait has passed.
TEST(TransitionPacing, WaitsSleepOnTheClockUpToTheirCap) {
  struct Case {
    int mode, wait;
    std::int64_t elapsedBefore;  // since the mark when called
    std::int64_t nowAfter, markAfter;
    int late, sleeps;
  } cases[] = {
      {1, 30, 10, 30, 30, 0, 1},   {1, 80, 10, 50, 50, 0, 1}, {2, 80, 10, 80, 80, 0, 1},
      {2, 400, 0, 150, 150, 0, 1}, {0, 30, 10, 10, 0, 0, 0},  {0, 30, 30, 30, 0, 1, 0},
      {1, 30, 45, 45, 45, 0, 0},   {2, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The clock starts past the mark by the time already spent, so a wait of 30 with 10 gone
    // sleeps only the remaining 20.
    Virtual_Transition_Clock::start(1000 + c.elapsedBefore);
    std::int64_t mark = 1000, now = 0;
    // Starting from -1 shows that the call writes the flag in each mode, 0 included.
    int late = -1;
    Pace_Transition_Step(mark, now, c.mode, c.wait, late);
    EXPECT_EQ(now - 1000, c.nowAfter) << c.mode << " " << c.wait;
    EXPECT_EQ(mark - 1000, c.markAfter) << c.mode << " " << c.wait;
    EXPECT_EQ(late, c.late) << c.mode << " " << c.wait;
    EXPECT_EQ(Virtual_Transition_Clock::sleeps, c.sleeps) << c.mode << " " << c.wait;
  }
  Virtual_Transition_Clock::stop();
}

// A clock that never moves: a wait gives up instead of hanging.
std::int64_t frozen() { return 5; }

// The wait of 100 can never be reached on this clock, so returning at all is the main thing
// tested; `now` then holds the clock's unmoved reading.
TEST(TransitionPacing, AClockThatStandsStillDoesNotHang) {
  yv::useTransitionClock(frozen);
  std::int64_t mark = 5, now = 0;
  int late = 0;
  Pace_Transition_Step(mark, now, 2, 100, late);
  EXPECT_EQ(now, 5);
  // The clock is a global hook; left in place, the frozen one would stop time for whatever paces
  // itself next.
  yv::useTransitionClock(nullptr);
}

TEST_F(Transitions, EveryMotionEndsOnTheOffscreenPictureExactly) {
  for (int motion = 2; motion <= 34; ++motion) {
    // The old picture has to be put back for each motion, since the one before left the new
    // picture in the window and the comparison at the end would pass without any drawing.
    repaint();
    ASSERT_GT(differingFromNew(), 0);
    const std::int64_t start = Virtual_Transition_Clock::now;
    int retry = -1;
    run(motion, retry);
    EXPECT_EQ(differingFromNew(), 0) << motion;
    EXPECT_EQ(retry, motion == 34 ? 1 : 0) << motion << ": only the zoom from the centre asks";
    EXPECT_EQ(Transition_Run_State.lastMotion, motion);
    EXPECT_EQ(Transition_Run_State.lastSteps,
              planMotion(motion, 0, areaWidth(), areaHeight()).steps)
        << motion;
    // The run may exceed its second by 150 ms, as much as the longest single wait in mode 2. A
    // motion that skipped its waits would fall below the lower bound instead.
    EXPECT_LE(Virtual_Transition_Clock::now - start, 1000 + 150) << motion << " keeps its duration";
    EXPECT_GE(Virtual_Transition_Clock::now - start, 250) << motion << " is paced";
    // A run that keeps its time must not raise the learned slowness, or later runs would get
    // coarser strips.
    EXPECT_DOUBLE_EQ(yv::transition::slownessOf(motion), 1.0) << motion;
  }
  // Motions 2 to 34 make 33 runs. The counter matters because the step-through option picks its
  // motion from it.
  EXPECT_EQ(Transition_Run_State.runCounter, 33);
}

TEST_F(Transitions, AZoomFromTheCentreAsksForThePlainCopy) {
  int retry = 0;
  run(34, retry);
  EXPECT_EQ(retry, 1);
}

// None of these three names a motion from 2 to 34. The caller gets the request for the plain copy,
// the window keeps the old picture, and the run does not count.
TEST_F(Transitions, OtherMotionsAskForThePlainCopyWithoutDrawing) {
  for (int effect : {0, 35, 63}) {
    int retry = 0;
    run(effect, retry);
    EXPECT_EQ(retry, 1) << effect;
    EXPECT_GT(differingFromNew(), 0) << effect;
  }
  EXPECT_EQ(Transition_Run_State.runCounter, 0);
}

TEST_F(Transitions, AMidWipeFrameShowsBothPictures) {
  // 2 x 64 + 10: the left-to-right wipe in 2000 ms.
  const std::int64_t start = Virtual_Transition_Clock::now;
  pl::Surface frame;
  std::int64_t frameAt = 0;
  // The hook runs at the virtual clock's sleeps, between groups of steps, which is the only time
  // the test can look at a half-finished window. The test on frameAt keeps the first frame at or
  // after 1000 ms, half of the 2000.
  Virtual_Transition_Clock::atSleep = [&] {
    if (frameAt == 0 && Virtual_Transition_Clock::now - start >= 1000) {
      frame = yv::test::windowShot();
      frameAt = Virtual_Transition_Clock::now - start;
    }
  };
  int retry = 0;
  run(138, retry);
  // The hook holds references to locals of this test, so it is taken out before they go.
  Virtual_Transition_Clock::atSleep = nullptr;
  ASSERT_GT(frameAt, 0);
  EXPECT_GE(Virtual_Transition_Clock::now - start, 1900);
  EXPECT_LE(Virtual_Transition_Clock::now - start, 2100);
  EXPECT_EQ(Transition_Run_State.stripWidth, 2);
  const Viewport_Entry& a = Viewport_Table.entry[kArea];
  const int y = a.top + a.height / 2;
  EXPECT_EQ(frame.pixel(a.left + 5, y), linktest::newColour(a.left + 5, y)) << "wiped in";
  EXPECT_EQ(frame.pixel(a.left + a.width - 5, y), linktest::oldColour(a.left + a.width - 5, y))
      << "not yet wiped";
  EXPECT_EQ(yv::test::differenceFromReference(
                frame, std::string(YV_TEST_DATA) + "/transition_mid_wipe.png"),
            "");
  EXPECT_EQ(differingFromNew(), 0);
}

TEST_F(Transitions, AnUpwardsPushShiftsTheOldPictureUp) {
  int retry = 0;
  pl::Surface frame;
  Virtual_Transition_Clock::atSleep = [&] {
    if (frame.width() == 0) frame = yv::test::windowShot();
  };
  run(5, retry);
  ASSERT_GT(frame.width(), 0);
  // After the first group of steps the old bottom rows stand higher up.
  const Viewport_Entry& a = Viewport_Table.entry[kArea];
  const int strip = Transition_Run_State.stripWidth;
  const int bottom = a.top + a.height - 1;
  int shiftedBy = -1;
  // Several steps may run before the first sleep, so the shift is looked for at one to four
  // strips. With a strip of 6 and two steps, the old bottom row stands 12 rows higher and the
  // bottom row shows row 11 of the new picture, counted from 0 at its top. Both pixels must agree,
  // so a plain copy does not pass as a push.
  for (int s = 1; s <= 4 && shiftedBy < 0; ++s)
    if (frame.pixel(a.left + 3, bottom - s * strip) == linktest::oldColour(a.left + 3, bottom) &&
        frame.pixel(a.left + 3, bottom) == linktest::newColour(a.left + 3, a.top + s * strip - 1))
      shiftedBy = s;
  EXPECT_GT(shiftedBy, 0);
}

// Effect 1 asks for a random motion. The fixed seed makes the sequence repeatable, and `previous`
// starts at 0, which no motion equals, so the first draw passes too.
TEST_F(Transitions, ARandomChoiceDoesNotRepeatTheLastMotion) {
  randSetState(12345);
  std::set<int> seen;
  int previous = 0;
  for (int n = 0; n < 60; ++n) {
    int retry = 0;
    run(1, retry);
    const int motion = Transition_Run_State.lastMotion;
    EXPECT_NE(motion, previous);
    EXPECT_GE(motion, 2);
    EXPECT_LE(motion, 34);
    seen.insert(motion);
    previous = motion;
  }
  EXPECT_GT(seen.size(), 15u);
}

TEST_F(Transitions, TheDrawingsRandomListGivesItsEffectsAndTheirClasses) {
  // The drawing's push upwards (class 1) and its list: the wipe (class 2)
  // and the right-to-left push (class 0).
  Redraw_Link_State.headerCodes = (2 * 64 + 10) | (3 << 8);
  randSetState(99);
  std::set<int> seen;
  for (int n = 0; n < 30; ++n) {
    int retry = 0;
    // The negative sign is what opens the list. Each byte of the header codes is one effect: 138
    // in the low byte is class 2 with motion 10, and 3 in the next is class 0 with motion 3.
    // Together with the effect itself, motion 5, that makes the three expected motions.
    run(-(64 + 5), retry);
    seen.insert(Transition_Run_State.lastMotion);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 5, 10}));
  // A list of the effect alone keeps it.
  Redraw_Link_State.headerCodes = 0;
  int retry = 0;
  run(-(64 + 5), retry);
  EXPECT_EQ(Transition_Run_State.lastMotion, 5);
  EXPECT_EQ(Transition_Run_State.stripWidth, 8);
}

// Settings 1 and 100 step through the motions from 2 upwards. In 305 the hundreds give how many
// motions and the rest the first one: three from 5, so 5, 6, 7 and then 5 again. The effect asked
// for, 10, is ignored while the option is on.
TEST_F(Transitions, StepThroughRunsTheMotionsInTurn) {
  struct Case {
    int setting;
    int motions[4];
  } cases[] = {{1, {2, 3, 4, 5}}, {100, {2, 3, 4, 5}}, {305, {5, 6, 7, 5}}};
  for (const Case& c : cases) {
    Misc_Options.StepThruTransitions = c.setting;
    // The turn follows the run counter, so each setting has to start from 0 to begin at its first
    // motion.
    Transition_Run_State.runCounter = 0;
    for (int expected : c.motions) {
      int retry = 0;
      run(10, retry);
      EXPECT_EQ(Transition_Run_State.lastMotion, expected) << c.setting;
    }
  }
  // The option is global and would replace the effects that later tests ask for.
  Misc_Options.StepThruTransitions = 0;
}

TEST_F(Transitions, ASlowRunWidensTheStripsOfItsFamily) {
  // A slow display: every group of steps takes 400 ms more than the pacing.
  int retry = 0;
  const std::int64_t start = Virtual_Transition_Clock::now;
  Virtual_Transition_Clock::atSleep = [] { Virtual_Transition_Clock::now += 400; };
  run(10, retry);
  EXPECT_GT(Virtual_Transition_Clock::now - start, 4000);
  // The factor compares the time taken with the time planned; this run needs more than four times
  // its second, yet the factor stands at exactly 4.
  EXPECT_DOUBLE_EQ(yv::transition::slownessOf(10), 4.0);
  EXPECT_DOUBLE_EQ(yv::transition::slownessOf(11), 4.0) << "the family shares it";
  EXPECT_DOUBLE_EQ(yv::transition::slownessOf(12), 1.0);
  // With the delay gone, the wide strip of the next run can come only from the remembered factor.
  Virtual_Transition_Clock::atSleep = nullptr;
  run(11, retry);
  EXPECT_EQ(Transition_Run_State.stripWidth, 16) << "four times 4";
  EXPECT_EQ(differingFromNew(), 0);
}

TEST_F(Transitions, ASlowZoomIsRemembered) {
  Link_Display_Words.entity = kPictureLink;
  // The box is kept as x high, x low, y high, y low, so this one spans 70 to 90 by 40 to 60. With
  // a picture link it gives the zoom a rectangle to start from.
  Link_Display_Words.box = {90, 70, 60, 40};
  Virtual_Transition_Clock::atSleep = [] { Virtual_Transition_Clock::now += 1000; };
  int retry = 0;
  run(34, retry);
  EXPECT_EQ(Transition_Run_State.slowZoom, 1);
  Virtual_Transition_Clock::atSleep = nullptr;
  run(34, retry);
  // The second run meets no delay, so its 2 steps come from the flag the first one left.
  EXPECT_EQ(Transition_Run_State.lastSteps, 2);
}

// The derived class adds nothing; it gives the tests of the whole showing a suite name of their
// own with the same set-up.
class Presenting : public Transitions {};

TEST_F(Presenting, ShowWithTransitionRunsTheChosenMotionAndClearsTheLink) {
  Presentation_State.defaultEffect = 64 + 5;
  Link_Display_Words.entity = kDrawingLink;
  const std::int64_t start = Virtual_Transition_Clock::now;
  Show_With_Transition(0);
  EXPECT_EQ(Transition_Run_State.lastMotion, 5);
  EXPECT_GT(Virtual_Transition_Clock::now - start, 200);
  EXPECT_EQ(differingFromNew(), 0);
  // The link is used up by the showing; a number left here would steer the next choice of effect
  // as well.
  EXPECT_EQ(Link_Display_Words.entity, 0);
}

TEST_F(Presenting, APictureLinkZoomsOutOfItsBoxWithTheDefaultsClass) {
  Presentation_State.defaultEffect = 64 + 5;
  Link_Display_Words.entity = kPictureLink;
  Link_Display_Words.box = {90, 70, 60, 40};
  pl::Surface first;
  Virtual_Transition_Clock::atSleep = [&] {
    if (first.width() == 0) first = yv::test::windowShot();
  };
  Show_With_Transition(0);
  EXPECT_EQ(Transition_Run_State.lastMotion, 34);
  EXPECT_EQ(Transition_Run_State.lastSteps, 5) << "class 1";
  ASSERT_GT(first.width(), 0);
  const Viewport_Entry& a = Viewport_Table.entry[kArea];
  // The first step's rectangle lies around the link box, not over the
  // area's corner.
  EXPECT_EQ(first.pixel(a.left + 1, a.top + 1), linktest::oldColour(a.left + 1, a.top + 1));
  // At one pixel per unit, 75 from the left and 50 up from the bottom lies inside the link box, so
  // this point has to change first.
  EXPECT_NE(first.pixel(a.left + 75, a.top + a.height - 50),
            linktest::oldColour(a.left + 75, a.top + a.height - 50));
  EXPECT_EQ(differingFromNew(), 0);
}

// Whether a transition ran is read from the sleeps, since a plain copy takes no paced steps.
// Override 99 differs from 1 in that not even the copy is made and the old picture stays. Either
// is cleared afterwards.
TEST_F(Presenting, OverridesAndSeveralViewportsShowThePlainCopy) {
  struct Case {
    const char* what;
    int override, viewports;
    bool shown;
    int sleeps;
  } cases[] = {{"override 1", 1, 1, true, 0},
               {"override 99 skips", 99, 1, false, 0},
               {"two viewports", 0, 2, true, 0},
               {"the link's effect", 0, 1, true, 1}};
  for (const Case& c : cases) {
    repaint();
    Presentation_State.lastLinkTransition = 10;
    Presentation_State.transitionOverride = c.override;
    Viewport_Layout.count = c.viewports;
    Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
    Virtual_Transition_Clock::sleeps = 0;
    Show_With_Transition(0);
    Viewport_Layout.count = 1;
    // The pixels are compared only with a single viewport; for two, the sleeps and the override
    // are what is checked.
    if (c.viewports == 1) { EXPECT_EQ(differingFromNew() == 0, c.shown) << c.what; }
    EXPECT_EQ(Virtual_Transition_Clock::sleeps > 0 ? 1 : 0, c.sleeps) << c.what;
    EXPECT_EQ(Presentation_State.transitionOverride, 0) << c.what;
  }
}

// The text holds two corners parted by a bar, each with at least x and y; a third number may
// follow. Text that cannot be read this way is blanked, which is how the test tells refusal from
// success.
TEST(TransitionBoxes, TheZoomBoxTextGivesTheLinkBox) {
  struct Case {
    const char* text;
    bool kept;
  } cases[] = {{"10 20 0|50 60 0", true},
               {"10 20|50 60", true},
               {"10 20 50 60", false},
               {"a b|c d", false},
               {"10|50 60", false}};
  for (const Case& c : cases) {
    Transition_Zoom_Box.text = c.text;
    // The text is a fixed field of 256 characters padded with blanks, so "empty" means all blanks
    // and not a length of 0.
    Transition_Zoom_Box.text.resize(256, ' ');
    Link_Display_Words.box = {0, 0, 0, 0};
    Set_Transition_Box_From_Text();
    const bool blank = Transition_Zoom_Box.text.find_first_not_of(' ') == std::string::npos;
    EXPECT_EQ(!blank, c.kept) << c.text;
    if (c.kept) {
      EXPECT_GT(Link_Display_Words.box[0], Link_Display_Words.box[1]) << c.text;
      EXPECT_GT(Link_Display_Words.box[2], Link_Display_Words.box[3]) << c.text;
    }
  }
}

// The status tells where the box came from: 1 for none, 2 for the text and 0 for the link. The
// text is blanked once it has been used, so the third call falls through to the drawing link.
TEST_F(Transitions, TheTargetBoxComesFromTheTextTheLinkOrNothing) {
  int status = -1;
  Link_Display_Words.entity = 0;
  Get_Transition_Target_Box(status);
  EXPECT_EQ(status, 1);
  Transition_Zoom_Box.text = std::string("1 1|5 5") + std::string(249, ' ');
  Get_Transition_Target_Box(status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Transition_Zoom_Box.text.find_first_not_of(' '), std::string::npos) << "used once";
  Link_Display_Words.entity = kDrawingLink;
  Get_Transition_Target_Box(status);
  EXPECT_EQ(status, 0) << "the view window";
  const auto& box = Transition_Run_State.targetBox;
  EXPECT_GT(box[0], box[1]);
  EXPECT_GT(box[2], box[3]);
}

// A waiting zoom box outranks the effect asked for: motion 10 becomes 34. Because the zoom has a
// box to grow from, it completes by itself and does not ask for the plain copy, unlike the zoom
// from the centre.
TEST_F(Transitions, AZoomBoxTextForcesTheZoom) {
  Transition_Zoom_Box.text = std::string("10 10|40 30") + std::string(245, ' ');
  Set_Transition_Box_From_Text();
  int retry = 0;
  run(10, retry);
  EXPECT_EQ(Transition_Run_State.lastMotion, 34);
  EXPECT_EQ(retry, 0);
  EXPECT_EQ(differingFromNew(), 0);
}

}  // namespace
