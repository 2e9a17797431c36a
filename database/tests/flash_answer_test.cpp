// The answer of a blinking choice is the button the user pressed, also when
// pointer moves came before it and another click follows.
#include <gtest/gtest.h>

#include <cstdint>

#include "database/candidate_flash.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/input_state.h"
#include "links/screen_transitions.h"

namespace {

using namespace yv::test;

// Moves the wait's clock on by 10 ms a reading; at the fifth reading the
// drawing window's ring gets a move, the middle button and a later left
// button, as the window queues them.
std::int64_t g_now = 0;
int g_readings = 0;
std::int64_t readClock() {
  g_now += 10;
  if (++g_readings == 5) {
    queue_locator_event(0, 20, 20);
    queue_locator_event(2, 20, 20);
    queue_locator_event(1, 30, 30);
  }
  return g_now;
}

class FlashAnswer : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    g_now = 0;
    g_readings = 0;
    yv::useTransitionClock(readClock);
  }
  void TearDown() override {
    yv::useTransitionClock(nullptr);
    PickTest::TearDown();
  }
};

TEST_F(FlashAnswer, AButtonAfterAMoveIsTheAnswerNotTheClickAfterIt) {
  const int list[2] = {0, makeLine(makePoint(10, 10), makePoint(60, 40))};
  int answer = 0;
  Flash_Candidate_Entities(list, 1, 1, 1, yv::pick::kChoosePrompt, answer);
  EXPECT_EQ(answer, yv::pick::kNext);
}

}  // namespace
