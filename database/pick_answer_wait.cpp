#include "database/pick_answer_wait.h"

#include <cstdint>
#include <cstdio>

#include "console/macro_state.h"
#include "console/point_input.h"
#include "database/candidate_flash.h"
#include "graphics/colour_list.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/locator_waits.h"
#include "graphics/pen_state.h"
#include "links/screen_transitions.h"

using namespace yv::pick;

namespace {

constexpr int kPumpOnly = 1;  // Wait_Until_Elapsed with short wait steps
// Blinks without an answer after which a headless run, where nobody can
// click, gives up the choice as cancelled instead of waiting for ever.
constexpr int kHeadlessBlinkLimit = 100;

enum class Phase { kRunning, kButton, kDigitiser, kQuit };

// Polls the locator and the digitiser for one blink phase.
Phase waitPhase(int& answer) {
  const std::int64_t start = yv::transitionMilliseconds();
  for (std::int64_t now = start; now - start < kBlinkPhaseMs;) {
    if (Input_State.quitSeen != 0) {  // the program is closing: no one will answer
      answer = yv::pick::kCancelFrom;
      return Phase::kQuit;
    }
    int code = 0;
    poll_locator(code);
    if (code >= 1 && code <= kLastButtonCode) {
      answer = code;
      // The poll takes a button that pointer moves preceded; only one it
      // left at the head of the ring is taken here, so that this never
      // waits for the user's next click and answers with that instead.
      if (peek_locator_event() == code) {
        int key = 0;
        wait_locator_or_key(key);
        if (key != 0) answer = key;
      }
      return Phase::kButton;
    }
    int digitiser = 0;
    Read_Digitiser_Answer(digitiser);
    if (digitiser != 0) {
      answer = digitiser;
      return Phase::kDigitiser;
    }
    int done = 0;
    Wait_Until_Elapsed(yv::transitionMilliseconds(), now, kPumpOnly, kPollStepMs, done);
  }
  return Phase::kRunning;
}

// The first phase shows the candidates dark (or the picture alone), the
// second highlighted.
void showPhase(int phase) {
  if (yv::lowColourDisplay()) {
    set_pen_rgb(yv::kHighlightColour, phase == 0 ? kHighlightOff : kHighlightOn);
  } else {
    Show_With_Transition(phase == 0 ? kShowHighlight : kShowPicture);
  }
}

// The playing macro's recorded answer; false when it has none. A wait with
// a blink limit that was left unanswered is recorded as an item of its own
// kind: played back, it ends the wait unanswered at once.
bool macroAnswer(int& answer, int limit) {
  if (yv::macroWord(yv::kMacroPlaying) == 0) return false;
  int position = 0, key = 0, status = 0;
  Read_Mex_Answer(position, key, status);
  if (status != 1) return false;
  if (limit != 0 && key == kUnansweredItem) {
    answer = 0;
    return true;
  }
  Mex_Pace();
  if (yv::macroWord(yv::kMacroPlaying) == 0) return false;
  answer = key;
  return true;
}

void recordAnswer(int answer) {
  if (!yv::macroRecordingOn()) return;
  double x = 0, y = 0;
  int outside = 0;
  read_locator(x, y, outside);
  Write_Mex_Point(x, y, answer, 0);
}

}  // namespace

bool yv::lowColourDisplay() { return get_colour_depth() <= kLowColourBits; }

void Wait_Pick_Answer(int& answer, int limit) {
  if (macroAnswer(answer, limit)) return;
  for (int cycles = 0;; ++cycles) {
    for (int phase = 0; phase < 2; ++phase) {
      showPhase(phase);
      const Phase ended = waitPhase(answer);
      if (ended != Phase::kRunning) {
        if (ended == Phase::kQuit) return;
        if (ended == Phase::kButton) Flush_Input();
        recordAnswer(answer);
        return;
      }
      if (phase == 0 && limit != 0 && cycles >= limit) {
        answer = 0;
        recordAnswer(kUnansweredItem);
        return;
      }
      if (phase == 0 && cycles >= kHeadlessBlinkLimit && no_user_can_answer()) {
        std::fprintf(stderr, "candidate choice: %d blinks with no one to answer -> cancelled\n",
                     cycles);
        answer = yv::pick::kCancelFrom;
        return;
      }
    }
  }
}
