// Test answers of modal dialogs and the record of dialogs shown.
#include "platform/dialogs/dialog_answers.h"

#include <deque>
#include <mutex>
#include <vector>

#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"

namespace pl {

namespace {

// Holds a process-wide queue of prepared answers and a log of dialogs shown, both behind one
// mutex. Tests add answers at the back through answerDialog and takeAnswer hands them out from the
// front, so they are used in the order given. recordShown adds a log entry, and recordResult later
// fills in its result by index. The first call that queues, takes or records also registers
// resetDialogs as a reset hook, which empties both.
struct Answers {
  std::mutex mutex;
  std::deque<dialogs::Answer> queue;
  std::vector<test::ShownDialog> shown;
};

Answers& answers() {
  static Answers a;
  return a;
}

// Answers left over from one test must not answer the next one.
void hookReset() {
  static std::once_flag once;
  std::call_once(once, [] { test::addResetHook(test::resetDialogs); });
}

}  // namespace

namespace dialogs {

std::optional<Answer> takeAnswer() {
  hookReset();
  std::lock_guard lock(answers().mutex);
  if (answers().queue.empty()) return std::nullopt;
  // The answer leaves the queue here, so its action can run after the lock is released and may
  // itself queue another answer.
  Answer a = std::move(answers().queue.front());
  answers().queue.pop_front();
  return a;
}

std::size_t recordShown(const std::string& title, Window owner) {
  hookReset();
  std::lock_guard lock(answers().mutex);
  answers().shown.push_back({title, owner, 0});
  return answers().shown.size() - 1;
}

void recordResult(std::size_t index, LResult result) {
  std::lock_guard lock(answers().mutex);
  if (index < answers().shown.size()) answers().shown[index].result = result;
}

}  // namespace dialogs

namespace test {

void answerDialog(std::function<void(Window)> action, unsigned afterMs) {
  hookReset();
  std::lock_guard lock(answers().mutex);
  answers().queue.push_back({std::move(action), afterMs});
}

void answerDialogButton(int id, unsigned afterMs) {
  answerDialog(
      [id](Window dialog) {
        const Window b = dialogItem(dialog, id);
        // A disabled button gets no click; the command is sent only when no such button exists.
        if (b != kNoWindow && isEnabled(b))
          sendMessage(b, bm::click, 0, 0);
        else if (b == kNoWindow)
          sendMessage(dialog, msg::command, makeWParam(id, bn::clicked), 0);
      },
      afterMs);
}

std::vector<ShownDialog> shownDialogs() {
  std::lock_guard lock(answers().mutex);
  return answers().shown;
}

void resetDialogs() {
  std::lock_guard lock(answers().mutex);
  answers().queue.clear();
  answers().shown.clear();
}

}  // namespace test

}  // namespace pl
