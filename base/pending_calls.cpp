#include "base/pending_calls.h"

#include <string_view>

#include "base/engine_reset.h"
#include "base/text_window.h"

namespace yv {
namespace {
// Bounded: a long session that reaches pending services keeps only the
// newest calls.
constexpr std::size_t kKeptCalls = 1000;

std::vector<std::string>& log() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void notePendingCall(const char* name, std::initializer_list<int> args) {
  std::string text = name;
  text += '(';
  bool first = true;
  for (int a : args) {
    if (!first) text += ',';
    first = false;
    text += std::to_string(a);
  }
  text += ')';
  auto& calls = log();
  if (calls.size() >= kKeptCalls) calls.erase(calls.begin());
  calls.push_back(std::move(text));
}

void notePendingCommand(const char* name, std::initializer_list<int> args) {
  notePendingCall(name, args);
  constexpr std::string_view kText = "This command is not available yet.";
  Write_Text_Window_Line(kText, static_cast<int>(kText.size()));
}

const std::vector<std::string>& pendingCallLog() { return log(); }
void clearPendingCallLog() { log().clear(); }
YV_ENGINE_RESET_HOOK(clearPendingCallLog);
}  // namespace yv
