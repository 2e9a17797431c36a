#include <vector>

#include "base/pending.h"
#include "console/message_window.h"

// Pending: the message window of the prompt line is not built yet; the
// message numbers are kept so the callers' messages can be seen.
namespace {
std::vector<int>& lines() {
  static std::vector<int> shown;
  return shown;
}
}  // namespace

void Clear_Prompt_Line() { YV_PENDING(); }

void Show_Message(int n) {
  YV_PENDING();
  lines().push_back(n);
}

void Show_Messages_And_Wait_2() { YV_PENDING(); }

void Show_Message_Real(int n, double /*x*/) {
  YV_PENDING();
  lines().push_back(n);
}

namespace yv {
const int* pendingMessageWindowLines(int& count) {
  count = static_cast<int>(lines().size());
  return lines().data();
}
void clearPendingMessageWindow() { lines().clear(); }
}  // namespace yv
