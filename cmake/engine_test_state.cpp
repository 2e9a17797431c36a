// Test programs that link the engine start every test from the engine's
// start-up state, and fail a test in which the program asked a question
// that nobody answered (a test of a command that asks answers it as a user
// would, in the dialog's window).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "base/unanswered_questions.h"
#include "commands/database_hooks.h"
#include "console/macro_state.h"

namespace yv::test {
namespace {
int g_unansweredInTest = 0;

// A command that asks again whenever it is cancelled would ask for ever:
// after this many unanswered questions in one test the program ends, as a
// user would give up, so the run fails instead of hanging.
constexpr int kUnansweredLimit = 200;

void failUnanswered(const std::string& question) {
  ADD_FAILURE() << "the program asked \"" << question
                << "\" and the test gave no answer in its window";
  if (++g_unansweredInTest == kUnansweredLimit) {
    std::fprintf(stderr, "%d questions went unanswered in this test: the run is ended\n",
                 kUnansweredLimit);
    std::fflush(stderr);
    std::_Exit(86);
  }
}
}  // namespace

void resetProgramState() {
  yv::resetEngineState();
  // The database reaches the commands through the hooks the start-up installs.
  yv::installCommandHooks();
  // Commands are tried as in the running program, whose drawing window
  // takes the typed input once start-up has laid out its output areas.
  yv::macroWord(yv::kMacroScreenInputReady) = 1;
  g_unansweredInTest = 0;
  yv::setUnansweredQuestionListener(&failUnanswered);
}
}  // namespace yv::test
