/*
 * Keeps one listener slot and a tally that only grows; a report goes through both.
 */
#include "base/unanswered_questions.h"

namespace yv {
namespace {
Unanswered_Question_Listener g_listener = nullptr;
int g_unanswered = 0;
}  // namespace

void setUnansweredQuestionListener(Unanswered_Question_Listener listener) { g_listener = listener; }

void reportUnansweredQuestion(const std::string& question) {
  // Counted first, so the tally includes this question even if the listener throws.
  countUnansweredQuestion();
  if (g_listener != nullptr) g_listener(question);
}

void countUnansweredQuestion() { ++g_unanswered; }
int unansweredQuestionCount() { return g_unanswered; }

bool unansweredQuestionsAreHeard() { return g_listener != nullptr; }
}  // namespace yv
