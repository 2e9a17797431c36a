// Presenting the regenerated picture: drawn off-screen and shown in one
// copy, the frames of an appear transition, and waiting for a frame on the
// monotonic clock.
#include <gtest/gtest.h>

#include "display/current_overlay.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "display/display_state.h"
#include "display/drawing_state_saves.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "display/tests/regeneration_fixture.h"
#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "links/hot_link_mode.h"
#include "links/screen_transitions.h"
#include "graphics/drawing_window_pixels.h"

namespace {

using regentest::Regeneration;

// The drawing area of the window against the same rectangle of the
// off-screen surface: the number of pixels that differ.
int differingPixels() {
  const auto& window = *yv::device::memoryWindowSurface();
  int width = 0, height = 0;
  const std::vector<std::uint32_t> saved = yv::test::offscreenPixels(width, height);
  const Viewport_Entry& area = Viewport_Table.entry[1];
  // The area is cut to the off-screen size as well, because saved is indexed as y * width + x and
  // a pixel beyond that size would be read from a wrong place or past the end.
  int differ = 0;
  for (int y = area.top; y < area.top + area.height && y < height; ++y)
    for (int x = area.left; x < area.left + area.width && x < width; ++x)
      differ += window.pixel(x, y) != saved[static_cast<std::size_t>(y) * width + x] ? 1 : 0;
  return differ;
}

void scribbleOnTheWindow() {
  // One row across the middle of the drawing area is painted straight into the window. The
  // off-screen picture is untouched, so the two differ until it is copied over again.
  auto& window = *yv::device::memoryWindowSurface();
  const Viewport_Entry& area = Viewport_Table.entry[1];
  for (int x = area.left; x < area.left + area.width; ++x)
    window.row(area.top + area.height / 2)[x] = 0x00FF00;
}

TEST_F(Regeneration, TheOffscreenPictureIsShownInOneCopy) {
  scribbleOnTheWindow();
  // Without this difference beforehand, a count of 0 after the redraw would prove nothing.
  ASSERT_GT(differingPixels(), 0);
  Redraw_Picture();
  EXPECT_EQ(differingPixels(), 0);
  EXPECT_EQ(Regeneration_State.windowSaved, 1);
  EXPECT_EQ(Regeneration_State.offscreenDrawing, 0);
  EXPECT_EQ(Presentation_State.transitionOverride, 0) << "the one-shot override was used";
}

TEST_F(Regeneration, AnOverrideOfNinetyNineSkipsThePresentationOnce) {
  scribbleOnTheWindow();
  Presentation_State.transitionOverride = yv::transition::kSkipPresentation;
  Show_With_Transition(0);
  // The scribble is still there, so nothing was copied, yet the override is already back at 0 and
  // the next call shows the picture.
  EXPECT_GT(differingPixels(), 0);
  EXPECT_EQ(Presentation_State.transitionOverride, 0);
  Show_With_Transition(0);
  EXPECT_EQ(differingPixels(), 0);
}

TEST_F(Regeneration, AnOverlayRedrawKeepsTheOverlayKindAndShowsItAgain) {
  // The regeneration shows the (cleared) overlay once itself; the overlay
  // redraw shows it again afterwards unless the kind is 1.
  struct Case {
    int kind, shown;
  } cases[] = {{0, 2}, {1, 1}, {8, 2}};
  for (const Case& c : cases) {
    // Static, so that the lambda can count without a capture. A static is initialised only once,
    // hence the separate reset for each case.
    static int shows;
    shows = 0;
    yv::observeOverlayShows([](int mode) { shows += mode == 1 ? 1 : 0; });
    // A value that no case passes in, so finding 5 afterwards shows that the earlier kind was put
    // back and not the argument kept.
    Regeneration_State.overlayKind = 5;
    static int kindDuring;
    // With -1 at the start, a redraw that never reaches an entity pass fails the check for 0
    // instead of slipping through.
    kindDuring = -1;
    yv::observeEntityPasses([](int, int) { kindDuring = Regeneration_State.overlayKind; });
    Redraw_With_Overlay(c.kind);
    EXPECT_EQ(kindDuring, 0) << "the redraw itself shows no overlay";
    EXPECT_EQ(Regeneration_State.overlayKind, 5);
    yv::observeOverlayShows(nullptr);
    EXPECT_EQ(shows, c.shown) << c.kind;
    EXPECT_EQ(Regeneration_State.appearPass, 0);
  }
}

TEST_F(Regeneration, AStoppedLinkBlinkIsRestartedOnlyWithThePointerInside) {
  Regeneration_State.blinkReady = Regeneration_State.blinkOn = 1;
  static int readyDuring;
  readyDuring = -1;
  // The observer samples the blink word in the middle of the redraw; after the call it may already
  // be set again.
  yv::observeEntityPasses([](int, int) { readyDuring = Regeneration_State.blinkReady; });
  Redraw_With_Overlay(0);
  yv::observeEntityPasses(nullptr);
  EXPECT_EQ(readyDuring, 0) << "stopped while the picture is redrawn";
  // Where the pointer stands is not fixed by the test, so the expected value is taken from
  // Pointer_In_View itself and either outcome can pass.
  EXPECT_EQ(Regeneration_State.blinkReady, Pointer_In_View() != 0 ? 1 : 0);
}

TEST(AppearTransition, FramesAndDelaysFollowTheSpeedAndTheSwitch) {
  struct Case {
    int transitionsOff, speed, frames, delay;
  } cases[] = {{0, 0, 5, 200}, {0, 1, 5, 100}, {0, 2, 5, 400}, {1, 1, 1, 100}, {0, 7, 5, 200}};
  for (const Case& c : cases) {
    Regeneration_State.transitionsOff = c.transitionsOff;
    Regeneration_State.presentationSpeed = c.speed;
    int frames = 0, delay = 0;
    yv::appearFrames(frames, delay);
    EXPECT_EQ(frames, c.frames) << c.speed;
    EXPECT_EQ(delay, c.delay) << c.speed;
  }
}

// A clock that moves 10 ms at each reading.
std::int64_t g_now = 0;
int g_readings = 0;
std::int64_t steppingClock() {
  // Time passes only when the clock is read, so the number of readings tells how often the wait
  // looked at it and the test never really sleeps.
  ++g_readings;
  return g_now += 10;
}

TEST(AppearTransition, AFrameWaitsOnTheMonotonicClock) {
  struct Case {
    int mode, delay, readings;
  } cases[] = {{2, 50, 5}, {1, 25, 3}, {2, 0, 1}};
  for (const Case& c : cases) {
    g_now = 1000;
    g_readings = 0;
    yv::useTransitionClock(steppingClock);
    // This first reading gives 1010 and is the one taken off the count below. For a delay of 50
    // the wait then reads 1020, 1030 and so on to 1060, which is 5 readings; a delay of 25 is
    // passed at the third, and a delay of 0 still takes one.
    const std::int64_t start = yv::transitionMilliseconds();
    std::int64_t now = 0;
    int done = 0;
    Wait_Until_Elapsed(start, now, c.mode, c.delay, done);
    // The real clock is put back before the checks, so no later test runs on the stepping one.
    yv::useTransitionClock(nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_GE(now - start, c.delay);
    EXPECT_EQ(g_readings - 1, c.readings) << c.delay;
  }
}

}  // namespace
