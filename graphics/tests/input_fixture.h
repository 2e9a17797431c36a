#pragma once
// The display device brought up on a real (headless) drawing window whose
// procedure is the drawing window's own, with fresh input rings, echo and
// guide state, a clock the test moves, and helpers that inject input as the
// display would and pump it through the drawing window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/macro_state.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/view_commands.h"
#include "graphics/alignment_guides.h"
#include "graphics/device_services.h"
#include "graphics/expose.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/popup_drawing_window.h"
#include "graphics/locator_waits.h"
#include "gui/dialog_script.h"
#include "gui/gui_cursors.h"
#include "graphics/redraw_timing.h"
#include "graphics/rubber_band.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/window_messages.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace inputtest {

inline std::int64_t& fakeNow() {
  static std::int64_t now = 0;
  return now;
}
inline std::int64_t fakeClock() { return fakeNow(); }

// Fresh rings, echo, guides, screen states and clocks.
inline void resetInput() {
  yv::resetInputState();
  yv::resetAlignmentGuides();
  Rubber_Band_State = Rubber_Band_State_Record{};
  Screen_Save = Screen_Save_Record{};
  View_Mode.hiding = Toolbox_Hiding_State{};
  yv::resetMacroState();
  // The drawing window takes the typed input, as in the running program.
  yv::macroWord(yv::kMacroScreenInputReady) = 1;
  yv::viewCommandLog().clear();
  Drawing_Counts.inUse(yv::kPointClass) = 0;
  forget_redraw_time();
  set_auto_redraw_time(2.0);
  fakeNow() = 100000;
  yv::useTimingClock(fakeClock);
}

// The headless drawing window (kWindowWidth x kWindowHeight pixels unless
// given) with the display device up on it and fresh input; kNoWindow when it could not
// be made. For fixtures that are no InputTest too.
inline constexpr int kWindowWidth = 200, kWindowHeight = 120;
// Handles every message that is queued now, without waiting.
inline void drainMessages() {
  pl::Message m;
  for (int i = 0; i < 1000 && pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep); ++i) {
    int noWait = 1;
    pump_message(noWait);
  }
}
inline pl::Window openDrawingWindow(int width = kWindowWidth, int height = kWindowHeight) {
  pl::test::reset();
  pl::test::useVirtualClock(true);
  const pl::Window window = yv::openPopupDrawingWindow(40, 30, width, height);
  if (window == pl::kNoWindow) return window;
  devicetest::resetRecords();
  yv::noteDrawingWindow(static_cast<std::uint32_t>(window));
  yv::noteScreenSize(1280, 1024);
  inityv(1);
  resetInput();
  drainMessages();
  Clear_Input_Rings();
  return window;
}
// Closes the window and gives the engine back its own clock: a fake one
// left behind would stop the button stopwatch of any later run in this
// process (its pans and presses would be timed at a standstill).
inline void closeDrawingWindow() {
  closeg();
  devicetest::resetRecords();
  resetInput();
  yv::useTimingClock(nullptr);
  pl::test::reset();
}

class InputTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = kWindowWidth, kHeight = kWindowHeight;

  void SetUp() override {
    window = openDrawingWindow();
    ASSERT_NE(window, pl::kNoWindow);
  }
  void TearDown() override {
    if (dialogsUp_) yv::test::resetToolkitState();
    closeDrawingWindow();
  }
  // Brings the dialog layer up beside the drawing window, for tests whose
  // input asks questions: they are windows the test answers as a user would.
  void startDialogs() {
    ASSERT_TRUE(yv::test::startDialogLayer());
    dialogsUp_ = true;
  }
  // Handles every message that is queued now, without waiting.
  static void drain() { drainMessages(); }
  pl::Point screen(int x, int y) const { return pl::clientToScreen(window, {x, y}); }
  void move(int x, int y) {
    pl::test::mouseMove(screen(x, y));
    drain();
  }
  // Buttons as the window system numbers them: 1 left, 2 right, 3 middle.
  void press(int button, int x = 50, int y = 60) {
    pl::test::mouseDown(button, screen(x, y));
    drain();
  }
  void release(int button, int x = 50, int y = 60) {
    pl::test::mouseUp(button, screen(x, y));
    drain();
  }
  // A key pressed (its window-system code) or a text typed with the drawing
  // window in focus; left queued, not handled yet.
  void keyDown(int keyCode) {
    pl::setFocus(window);
    pl::test::keyDown(keyCode);
  }
  void typeText(const std::string& text) {
    pl::setFocus(window);
    pl::test::typeText(text);
  }
  // Every locator code in the ring, oldest first (the ring is emptied).
  static std::vector<int> codes() {
    std::vector<int> out;
    for (int c = next_locator_event(); c != yv::kRingEmpty; c = next_locator_event())
      out.push_back(c);
    return out;
  }
  static std::vector<int> keys() {
    std::vector<int> out;
    for (int c = next_key(); c != 0; c = next_key()) out.push_back(c);
    return out;
  }
  static void wantInput() {
    int on = 1;
    set_gesture_lock(on);
  }
  static void drawingNotEmpty() { Drawing_Counts.inUse(yv::kPointClass) = 1; }

  pl::Window window = pl::kNoWindow;

 private:
  bool dialogsUp_ = false;
};

}  // namespace inputtest
