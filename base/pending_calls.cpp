#include "base/pending_calls.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/engine_reset.h"
#include "base/text_window.h"

namespace yv {
namespace {
// Bounded: a long session that reaches pending services keeps only the
// newest kKeptCalls calls.
constexpr std::size_t kKeptCalls = 1000;
constexpr std::size_t kKeptArgs = 4;

// A call as it was noted; its text is made only when the log is read, so a
// service noted for every entity of a large drawing stays cheap.
struct Noted_Call {
  std::string_view name;
  std::array<int, kKeptArgs> args{};
  std::size_t count = 0;
  std::string longer;  // the whole text of a call with more arguments
};

struct Call_Ring {
  std::array<Noted_Call, kKeptCalls> calls;
  std::size_t next = 0, size = 0;
  std::vector<std::string> texts;  // the last reading
};

Call_Ring& ring() {
  static Call_Ring r;
  return r;
}

std::string textOf(std::string_view name, const int* args, std::size_t count) {
  std::string text(name);
  text += '(';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(args[i]);
  }
  text += ')';
  return text;
}
}  // namespace

void notePendingCall(const char* name, std::initializer_list<int> args) {
  Call_Ring& r = ring();
  Noted_Call& c = r.calls[r.next];
  c.name = name;
  c.count = args.size();
  c.longer.clear();
  if (args.size() <= kKeptArgs)
    std::copy(args.begin(), args.end(), c.args.begin());
  else
    c.longer = textOf(name, args.begin(), args.size());
  r.next = (r.next + 1) % kKeptCalls;
  if (r.size < kKeptCalls) ++r.size;
}

void notePendingCommand(const char* name, std::initializer_list<int> args) {
  notePendingCall(name, args);
  constexpr std::string_view kText = "This command is not available yet.";
  Write_Text_Window_Line(kText, static_cast<int>(kText.size()));
}

const std::vector<std::string>& pendingCallLog() {
  Call_Ring& r = ring();
  r.texts.clear();
  const std::size_t oldest = (r.next + kKeptCalls - r.size) % kKeptCalls;
  for (std::size_t i = 0; i < r.size; ++i) {
    const Noted_Call& c = r.calls[(oldest + i) % kKeptCalls];
    r.texts.push_back(c.longer.empty() ? textOf(c.name, c.args.data(), c.count) : c.longer);
  }
  return r.texts;
}

void clearPendingCallLog() {
  Call_Ring& r = ring();
  r.next = r.size = 0;
  r.texts.clear();
}
YV_ENGINE_RESET_HOOK(clearPendingCallLog);
}  // namespace yv
