/*
 * Reads one line through the keyboard dialog, asking again only while the dialog appears but gives
 * no line.
 */
#include "symbols/keyboard_answer.h"

#include <algorithm>

#include "base/unanswered_questions.h"
#include "console/dialog_forms.h"
#include "graphics/device_output.h"
#include "gui/event_reader.h"

namespace {
constexpr int kAnswerChars = 256;
constexpr int kTypedLine = 1;  // the message dialog's input mode with an edit field
}  // namespace

bool Read_Keyboard_Answer(std::string& buffer, int length) {
  const std::size_t width = static_cast<std::size_t>(length > 0 ? length : kAnswerChars);
  flushg();
  // Compared after each prompt: a newly unanswered question, or a shown count that did not move,
  // ends a loop that could otherwise run forever.
  const int unanswered = yv::unansweredQuestionCount();
  for (;;) {
    Set_Message_Dialog_Input(kTypedLine);
    std::string answer(kAnswerChars, ' ');
    int done = 0, code = 0;
    const int shown = Message_Dialog_State.shown;
    Prompt_Keyboard_Value(done, code, answer);
    if (done != 0) {
      answer.resize(std::min<std::size_t>(answer.size(), kAnswerChars));
      // Filled with blanks or cut to the caller's width: "abc" becomes "ab" for length 2.
      answer.resize(width, ' ');
      buffer = answer;
      return true;
    }
    if (yv::unansweredQuestionCount() != unanswered || Message_Dialog_State.shown == shown ||
        yv::quitPending()) {
      buffer.assign(width, ' ');
      return false;
    }
  }
}
