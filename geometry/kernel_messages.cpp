#include "geometry/kernel_messages.h"

#include "console/prompt_line.h"

namespace yv {
namespace {
// Only the most recent numbers are worth keeping.
constexpr std::size_t kKeptMessages = 64;
std::vector<int> shown;
}  // namespace

void showKernelMessage(int n) {
  if (shown.size() >= kKeptMessages) shown.erase(shown.begin());
  shown.push_back(n);
  Prompt_Message(n);
}

const std::vector<int>& kernelMessagesShown() { return shown; }
void clearKernelMessages() { shown.clear(); }
}  // namespace yv
