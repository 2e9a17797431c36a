#include "base/pending.h"
#include "console/user_answers.h"
#include "gui/four_button_question.h"

// Until the question box is built the answer comes from the queued user
// answers: the item chosen is the button pressed (none queued: closed).
void Ask_Four_Buttons(int /*button1*/, int /*button2*/, int /*button3*/, int /*button4*/, int /*defaultButton*/,
                      int /*unused*/, int& answer) {
  YV_PENDING();
  yv::UserAnswer a;
  answer = yv::takeUserAnswer(a) && a.control == yv::kControlOk && a.item >= 1 && a.item <= 4 ? a.item : 0;
}
