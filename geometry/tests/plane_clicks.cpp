#include "geometry/tests/plane_clicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/candidate_flash.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/entity_makers.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/popup_drawing_window.h"
#include "graphics/world_coordinates.h"
#include "links/screen_transitions.h"

namespace yv::test {

namespace {

constexpr int kWidth = 200, kHeight = 120;

struct Click {
  pl::Point at;  // in the drawing window
  int button;
  std::vector<pl::Point> path = {};  // a drag along these instead
  std::string keys = {};             // typed in the window instead
  bool moveOnly = false;             // the pointer moved to at, no button
  void (*action)() = nullptr;        // run instead
  bool (*ready)() = nullptr;         // the action's moment (else a wait for the pointer)
};

struct Choices {
  pl::Window window = pl::kNoWindow;
  bool answered = false;  // the running choice has had its answer
  std::int64_t now = 0;
  std::deque<Click> clicks;  // given one at a time, while the program waits
  std::uintptr_t timer = 0;
  int idleWaits = 0;   // timer ticks the program waited with no click left
  int unscripted = 0;  // waits ended with the right button for want of a click
};
Choices& answerChoices() {
  static Choices c;
  return c;
}

// The clock of the blinking wait: once while each choice blinks, the left
// button is pressed.
std::int64_t answeringClock() {
  Choices& c = answerChoices();
  c.now += 10;
  if (Candidate_Flash_State.running == 0) {
    c.answered = false;
  } else if (!c.answered) {
    c.answered = true;
    pl::test::click(c.window, {50, 60}, 1);
  }
  return c.now;
}

constexpr unsigned kClickEveryMs = 5;
constexpr int kIdleWaitsBeforeRightButton = 1000;

// Runs on the program's waits: gives the next click once it waits for the
// pointer.
void giveNextClick(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {
  Choices& c = answerChoices();
  if (!c.clicks.empty() && c.clicks.front().ready != nullptr) {
    if (!c.clicks.front().ready()) return;
    const Click k = c.clicks.front();
    c.clicks.pop_front();
    k.action();
    return;
  }
  if (Input_State.waitingForLocator == 0) {
    c.idleWaits = 0;
    return;
  }
  if (c.clicks.empty()) {
    // A wait the test gave nothing for ends with the right button, counted,
    // so that a test never hangs.
    if (++c.idleWaits < kIdleWaitsBeforeRightButton) return;
    c.idleWaits = 0;
    ++c.unscripted;
    pl::test::click(c.window, {0, 0}, 2);
    return;
  }
  c.idleWaits = 0;
  const Click k = c.clicks.front();
  c.clicks.pop_front();
  // The program wants the pointer (a dialog shown meanwhile may have let go).
  int on = 1;
  set_gesture_lock(on);
  pl::bringToTop(c.window);  // above a dialog window left where it was shown
  if (k.moveOnly) {
    pl::test::mouseMove(pl::clientToScreen(c.window, k.at));
  } else if (!k.keys.empty()) {
    pl::setFocus(c.window);
    pl::test::typeText(k.keys);
  } else if (k.path.empty()) {
    pl::test::click(c.window, k.at, k.button);
  } else {
    pl::test::drag(c.window, k.path, k.button);
  }
}

}  // namespace

void Plane_Clicks::open() {
  const pl::Window window = yv::openPopupDrawingWindow(40, 30, kWidth, kHeight);
  ASSERT_NE(window, pl::kNoWindow);
  window_ = static_cast<unsigned>(window);
  devicetest::resetRecords();
  noteDrawingWindow(static_cast<std::uint32_t>(window));
  noteScreenSize(1280, 1024);
  inityv(1);
  // Fresh input state; the points of the drawing stay counted.
  const int points = Drawing_Counts.inUse(kPointClass);
  inputtest::resetInput();
  Drawing_Counts.inUse(kPointClass) = points;
  Clear_Input_Rings();
  Drawing_Area_Geometry = {kWidth, kHeight, kWidth / 2, kHeight / 2, 1.0};
  Init_View_State();
  Screen_Setup.twoButtons = 0;
  int on = 1;
  set_gesture_lock(on);
  answerChoices() = {};
  answerChoices().window = window;
  answerChoices().timer = pl::setTimer(pl::kNoWindow, 0, kClickEveryMs, giveNextClick);
  useTransitionClock(answeringClock);
}

void Plane_Clicks::close() {
  if (answerChoices().timer != 0) pl::killTimer(pl::kNoWindow, answerChoices().timer);
  useTransitionClock(nullptr);
  answerChoices() = {};
  closeg();
  devicetest::resetRecords();
  const int points = Drawing_Counts.inUse(kPointClass);
  inputtest::resetInput();
  Drawing_Counts.inUse(kPointClass) = points;
}

namespace {
pl::Point windowPoint(double x, double y) {
  return {static_cast<int>(std::lround(x)) + 10, kHeight - 11 - static_cast<int>(std::lround(y))};
}

void giveLater(Click click) { answerChoices().clicks.push_back(std::move(click)); }
}  // namespace

void Plane_Clicks::clickAt(double x, double y, int button) const {
  giveLater({windowPoint(x, y), button});
}

void Plane_Clicks::dragAlong(const std::vector<World_Point>& path) const {
  if (path.empty()) return;
  Click drag{windowPoint(path.front().x, path.front().y), 1};
  for (const World_Point& p : path) drag.path.push_back(windowPoint(p.x, p.y));
  giveLater(std::move(drag));
}

void Plane_Clicks::moveTo(double x, double y) const {
  giveLater({windowPoint(x, y), 0, {}, {}, true});
}

void Plane_Clicks::when(bool (*ready)(), void (*action)()) const {
  giveLater({{}, 0, {}, {}, false, action, ready});
}

void Plane_Clicks::typeKeys(const std::string& keys) const { giveLater({{}, 0, {}, keys}); }

void Plane_Clicks::typePoint(double x, double y, double z) const {
  std::ostringstream s;
  s.precision(17);
  s << x << ',' << y << ',' << z;
  typeKeys(" ");
  yv::test::answerInDialog(s.str());
}

void Plane_Clicks::clickOnPlane(int plane) const {
  const int word = kPlaneWordBase + plane;
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    if (!chainHas(p, word)) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    clickAt(x, y);
    return;
  }
  ADD_FAILURE() << "plane " << plane << " has no point to click on";
}

int Plane_Clicks::stepsLeft() { return static_cast<int>(answerChoices().clicks.size()); }

void Plane_Clicks::dropSteps() { answerChoices().clicks.clear(); }

bool Plane_Clicks::allClicksRead() {
  if (!answerChoices().clicks.empty() || answerChoices().unscripted != 0) return false;
  pl::Message m;
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep)) {
    int noWait = 1;
    pump_message(noWait);
  }
  // A pointer move left behind a press the program took is no click: the
  // point-input loop answers at the press and leaves what follows it.
  int left = next_locator_event();
  for (int i = 0; left == 0 && i < 1000; ++i) left = next_locator_event();
  return left == kRingEmpty;
}

}  // namespace yv::test
