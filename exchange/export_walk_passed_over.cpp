/*
 * Counts a class's entities through exportRange and reports a count above 0 in both the text
 * window and the trace; an empty range returns 0 without a line.
 */
#include "exchange/export_walk_passed_over.h"

#include <string>

#include "base/text_window.h"
#include "base/tracing.h"
#include "exchange/export_walk_steps.h"

namespace yv {
int exportPassOver(int cls, int message, const char* what) {
  const Export_Range r = exportRange(cls, message);
  const int count = r.last >= r.first ? r.last - r.first + 1 : 0;
  if (count > 0) {
    const std::string line = "Not written yet: " + std::to_string(count) + " " + what;
    Write_Text_Window_Line(line, static_cast<int>(line.size()));
    traceLine(("DXF export: " + line).c_str());
  }
  return count;
}
}  // namespace yv
