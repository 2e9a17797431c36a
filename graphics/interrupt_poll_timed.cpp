#include <chrono>

#include "graphics/interrupt_polling.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
}  // namespace

void yv::checkInterruptNowAndThen(int& word, bool restart) {
  static Clock::time_point lastPoll;
  const Clock::time_point now = Clock::now();
  if (!restart && now - lastPoll <= kPollInterval) {
    word = 0;
    return;
  }
  lastPoll = now;
  word = 0;
  Check_Interrupt(word);
}
