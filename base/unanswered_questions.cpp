#include "base/unanswered_questions.h"

namespace yv {
namespace {
Unanswered_Question_Listener g_listener = nullptr;
}  // namespace

void setUnansweredQuestionListener(Unanswered_Question_Listener listener) { g_listener = listener; }

void reportUnansweredQuestion(const std::string& question) {
  if (g_listener != nullptr) g_listener(question);
}

bool unansweredQuestionsAreHeard() { return g_listener != nullptr; }
}  // namespace yv
