#include "base/trace_window.h"

#include <algorithm>

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Trace_Window_Record, Trace_Window);

void Start_Trace_Window(int, std::string_view name, int length) {
  name = name.substr(0, static_cast<std::size_t>(std::max(0, length)));
  name = name.substr(0, std::min<std::size_t>(name.find_last_not_of(' ') + 1, 259));
  Trace_Window.open = true;
  Trace_Window.title = std::string(name);
}

void Trace_Window_Text(std::string_view text) {
  if (!Trace_Window.open) return;
  text = text.substr(0, std::min(text.find('\0'), yv::kTraceWindowLineLength));
  auto& lines = Trace_Window.lines;
  if (lines.size() >= yv::kTraceWindowLines) lines.erase(lines.begin());
  lines.emplace_back(text);
}
