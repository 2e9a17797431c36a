#include "base/message_box.h"

#include <cstdio>
#include <deque>

#include "base/pending.h"

namespace yv {
namespace {
std::deque<int>& answers() {
  static std::deque<int> queue;
  return queue;
}
std::vector<test::ShownBox>& shown() {
  static std::vector<test::ShownBox> boxes;
  return boxes;
}
int firstButton(unsigned style) {
  switch (style & 0xFu) {
    case box::AbortRetryIgnore: return answer::Abort;
    case box::YesNoCancel:
    case box::YesNo: return answer::Yes;
    case box::RetryCancel: return answer::Retry;
    default: return answer::Ok;
  }
}
}  // namespace

int showBox(const std::string& text, const std::string& caption, unsigned style) {
  // The window system's own box comes with the windowing layer; until then the
  // box is written to standard error and answered from the test queue.
  YV_PENDING();
  shown().push_back({text, caption, style});
  std::fprintf(stderr, "[box] %s: %s\n", caption.c_str(), text.c_str());
  if (!answers().empty()) {
    const int a = answers().front();
    answers().pop_front();
    return a;
  }
  return firstButton(style);
}

namespace test {
void queueBoxAnswer(int answer) { answers().push_back(answer); }
const std::vector<ShownBox>& shownBoxes() { return shown(); }
void clearShownBoxes() { shown().clear(); }
}  // namespace test

}  // namespace yv
