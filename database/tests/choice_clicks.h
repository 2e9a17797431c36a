#pragma once
// Answers for the blinking choices among candidates, given as the user
// gives them: each choice's button is clicked while that choice waits (a
// choice drops what was clicked before it began).
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "database/candidate_flash.h"
#include "database/tests/pick_fixture.h"
#include "graphics/input_state.h"
#include "links/screen_transitions.h"

namespace yv::test {

struct Choice_Clicks {
  std::int64_t now = 0;
  std::deque<int> buttons;
  std::function<void(int)> click;
  bool clicked = false;  // the last click is not taken yet
};

inline Choice_Clicks& choiceClicks() {
  static Choice_Clicks c;
  return c;
}

// The last click has been taken: its choice read it and dropped the rest.
// (A choice reads the clock just before it looks for a click, so a click
// is never seen here before its choice looked.)
inline bool clickTaken() { return Input_State.eventRead == Input_State.eventWrite; }

// The clock of the blinking waits: every reading moves it on by 10 ms, and
// a reading inside a choice that has no click yet clicks its button.
inline std::int64_t readChoiceClock() {
  Choice_Clicks& c = choiceClicks();
  c.now += 10;
  if (Candidate_Flash_State.running != 0) {
    if (c.clicked && clickTaken()) c.clicked = false;  // a new choice waits
    if (!c.clicked && !c.buttons.empty()) {
      const int button = c.buttons.front();
      c.buttons.pop_front();
      c.clicked = true;
      c.click(button);
    }
  }
  return c.now;
}

// The coming choices are answered with these buttons, one each, through
// click(button).
inline void answerChoices(std::deque<int> buttons, std::function<void(int)> click) {
  choiceClicks() = Choice_Clicks{};
  choiceClicks().buttons = std::move(buttons);
  choiceClicks().click = std::move(click);
  useTransitionClock(readChoiceClock);
}

inline void stopAnsweringChoices() {
  useTransitionClock(nullptr);
  choiceClicks() = Choice_Clicks{};
}

inline int choiceClicksLeft() { return static_cast<int>(choiceClicks().buttons.size()); }

// The pick fixture whose blinking choices are answered by clicks.
class PickChoiceTest : public PickTest {
 protected:
  void TearDown() override {
    stopAnsweringChoices();
    PickTest::TearDown();
  }
  void answerChoicesWith(std::deque<int> buttons) {
    // Pressed and released where the pointer is: a move first would hand
    // the wait a locator event of its own.
    answerChoices(std::move(buttons), [this](int button) {
      press(button);
      release(button);
    });
  }
};

}  // namespace yv::test
