/*
 * Keeps the latest 2000 lines of the text window, each trimmed at the right, and passes each new
 * one to the textWindowAdd hook.
 */
#include "base/text_window.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/system_hooks.h"

namespace {
std::deque<std::string>& lines() {
  static std::deque<std::string> all;
  return all;
}
constexpr std::size_t kKeptLines = 2000;
constexpr std::size_t kLineLimit = 512;
}  // namespace

void Write_Text_Window_Line(std::string_view text, int length) {
  // A negative length becomes 0 before the cast, which would otherwise make it huge.
  const std::size_t n =
      std::min({text.size(), kLineLimit, static_cast<std::size_t>(std::max(length, 0))});
  auto& all = lines();
  if (all.size() >= kKeptLines) all.pop_front();
  all.emplace_back(yv::trimmedRight(text.substr(0, n)));
  yv::above::textWindowAdd(all.back().c_str());
}

namespace yv {
const std::deque<std::string>& textWindowLines() { return lines(); }
void clearTextWindowLines() { lines().clear(); }
YV_ENGINE_RESET_HOOK(clearTextWindowLines);
}  // namespace yv
