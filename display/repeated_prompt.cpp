#include "display/repeated_prompt.h"

#include "base/unanswered_questions.h"
#include "console/macro_state.h"
#include "console/typed_input.h"
#include "gui/command_path.h"
#include "gui/event_reader.h"

namespace {
struct Input_Before {
  bool playing;
  int unanswered;
};

Input_Before inputNow() {
  return {yv::macroWord(yv::kMacroPlaying) != 0, yv::unansweredQuestionCount()};
}

bool inputEnded(const Input_Before& before) {
  const Input_Before now = inputNow();
  return (before.playing && !now.playing) || now.unanswered != before.unanswered ||
         yv::quitPending() || tcIsQueued() != 0;
}
}  // namespace

double Ask_Real_Until_Answered(int message, double value, double minimum, double maximum) {
  for (;;) {
    const Input_Before before = inputNow();
    double answer = value;
    int status = 0;
    Ask_Real(message, value, answer, minimum, maximum, status);
    if (status == 0) return answer;
    if (inputEnded(before)) return value;
  }
}
