/*
 * Holds scripted dialog answers in one first-in, first-out queue. The helpers each build an answer
 * and append it, and prompts take from the front, so answers must be queued in the order the
 * prompts will ask.
 */
#include "console/user_answers.h"

#include "base/engine_reset.h"

#include <deque>

namespace yv {
namespace {
// The static inside the function is built on first use, so it is ready even for a call made during
// static initialisation.
std::deque<UserAnswer>& queue() {
  static std::deque<UserAnswer> answers;
  return answers;
}
}  // namespace

void queueUserAnswer(const UserAnswer& answer) { queue().push_back(answer); }

void typeLine(const std::string& text) {
  UserAnswer a;
  a.control = kControlOk;
  a.text = text;
  a.typed = true;
  queueUserAnswer(a);
}

void pressControl(int control) {
  UserAnswer a;
  a.control = control;
  queueUserAnswer(a);
}

void chooseItem(int n) {
  UserAnswer a;
  a.control = n > 0 ? kControlOk : kControlCancel;
  a.item = n;
  queueUserAnswer(a);
}

bool takeUserAnswer(UserAnswer& answer) {
  // On an empty queue the caller's answer is left unchanged.
  if (queue().empty()) return false;
  answer = queue().front();
  queue().pop_front();
  return true;
}

int userAnswersLeft() { return static_cast<int>(queue().size()); }
void clearUserAnswers() { queue().clear(); }
YV_ENGINE_RESET_HOOK(clearUserAnswers);

}  // namespace yv
