#pragma once
// A question the program asked that nobody could answer: no window could
// show it, or no display shows the windows and nobody is there to type.
// The question then ends as cancelled. A listener hears of each one: the
// test programs install one that fails the running test, since a test of a
// command that asks must answer it as a user would.
#include <string>

namespace yv {
using Unanswered_Question_Listener = void (*)(const std::string& question);
// nullptr: nobody listens (the program's own headless runs).
void setUnansweredQuestionListener(Unanswered_Question_Listener listener);
void reportUnansweredQuestion(const std::string& question);
// Counts a question that ended unanswered without being reported (a test
// that expects it took it); reportUnansweredQuestion counts its own.
void countUnansweredQuestion();
// How many questions went unanswered since the program started: a reader
// that would ask again sees that nobody answers and gives up instead.
int unansweredQuestionCount();
// A listener hears: a question nobody answers for long ends as cancelled
// even on a display, where it would otherwise wait for ever.
bool unansweredQuestionsAreHeard();
}  // namespace yv
