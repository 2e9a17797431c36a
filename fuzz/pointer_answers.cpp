#include "fuzz/pointer_answers.h"

#include <cstdint>

#include "console/macro_state.h"
#include "database/candidate_flash.h"
#include "fuzz/fuzz_support.h"
#include "graphics/device_startup.h"
#include "graphics/input_state.h"
#include "graphics/popup_drawing_window.h"
#include "graphics/window_messages.h"
#include "graphics/world_coordinates.h"
#include "gui/dialog_script.h"
#include "links/screen_transitions.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::fuzz {
namespace {

constexpr int kWidth = 200, kHeight = 120;
constexpr int kLeft = 1, kRight = 2;
// Where the clicks fall, in turn (world units from the lower left corner).
constexpr int kPositions[][2] = {{50, 40}, {120, 20}, {150, 100}, {30, 90}, {90, 60}};
constexpr int kPositionCount = sizeof kPositions / sizeof kPositions[0];
// A flash of candidates is answered at this reading of its clock.
constexpr int kFlashReadings = 3;

struct Answers {
  pl::Window window = pl::kNoWindow;
  int clicksLeft = 0;
  int next = 0;
  std::int64_t now = 0;
  int flashReadings = 0;
};
Answers& answers() {
  static Answers a;
  return a;
}

void press(int x, int y, int button) {
  const pl::Point at = pl::clientToScreen(answers().window, {x + 10, kHeight - 11 - y});
  pl::test::mouseMove(at);
  pl::test::mouseDown(button, at);
  pl::test::mouseUp(button, at);
}

void onIdle() {
  Answers& a = answers();
  if (Candidate_Flash_State.running != 0) return;
  if (a.clicksLeft <= 0) {
    press(0, 0, kRight);
    return;
  }
  --a.clicksLeft;
  const int* p = kPositions[a.next++ % kPositionCount];
  press(p[0], p[1], kLeft);
}

// The flash's wait reads this clock: each reading moves it on by 10 ms and
// a running flash gets the left button at its third.
std::int64_t readClock() {
  Answers& a = answers();
  a.now += 10;
  if (Candidate_Flash_State.running == 0) {
    a.flashReadings = 0;
  } else if (++a.flashReadings == kFlashReadings) {
    a.flashReadings = 0;
    press(0, 0, kLeft);
  }
  return a.now;
}

pl::Window openWindow() {
  pl::test::reset();
  pl::test::useVirtualClock(true);
  const pl::Window window = yv::openPopupDrawingWindow(40, 30, kWidth, kHeight);
  if (window == pl::kNoWindow) return window;
  yv::noteDrawingWindow(static_cast<std::uint32_t>(window));
  yv::noteScreenSize(1280, 1024);
  inityv(1);
  yv::test::startDialogLayer();
  return window;
}

}  // namespace

void startPointerDrawingWindow() {
  static const bool started = [] {
    scratchFolder();
    answers().window = openWindow();
    pl::setIdleHook(onIdle);
    yv::useTransitionClock(readClock);
    return true;
  }();
  (void)started;
}

void answerPointerWaits(int clicks) {
  Answers& a = answers();
  a.clicksLeft = clicks;
  a.next = 0;
  yv::resetInputState();
  yv::macroWord(yv::kMacroScreenInputReady) = 1;
  Clear_Input_Rings();
  // World (0, 0) at the window's pixel (10, 10) from its lower left.
  Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
  Init_View_State();
}

}  // namespace yv::fuzz
