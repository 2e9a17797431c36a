#pragma once
// The lines an enquiry report gave the user: those of the message windows
// shown, then those still collected in the window.
#include <string>
#include <vector>

#include "console/prompt_line.h"

namespace yv::test {

inline std::vector<std::string> reportedLines() {
  std::vector<std::string> lines = yv::shownMessageLines();
  if (Message_Window_State.state == 1)
    for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
  return lines;
}

inline bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

inline bool hasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.starts_with(start)) return true;
  return false;
}

}  // namespace yv::test
