#include "base/trace_window_text.h"

#include <algorithm>
#include <string>

#include "base/tracing.h"

void Trace_Window_Text(std::string_view text) {
  constexpr std::size_t kMostChars = 999;
  const std::string block(text.substr(0, std::min(text.size(), kMostChars)));
  viewerWindowSend(block.c_str());
}
