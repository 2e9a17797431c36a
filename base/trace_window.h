#pragma once
// The trace window: a window of its own where programs and fault reports
// write lines while it is open.
#include <string>
#include <string_view>
#include <vector>

struct Trace_Window_Record {
  bool open = false;
  std::string title;               // the name it was started with
  std::vector<std::string> lines;  // what it shows, oldest first
};
extern Trace_Window_Record Trace_Window;

namespace yv {
// The window keeps this many lines; older ones scroll away.
inline constexpr std::size_t kTraceWindowLines = 2000;
inline constexpr std::size_t kTraceWindowLineLength = 999;
}  // namespace yv

// Opens the trace window with the name (trailing blanks cut, at most 259
// characters); mode is kept for the callers' sake, every mode opens it.
void Start_Trace_Window(int mode, std::string_view name, int length);
// Sends at most 999 characters (up to a NUL) to the trace window when it is
// open; nothing otherwise.
void Trace_Window_Text(std::string_view text);
