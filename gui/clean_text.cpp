#include "gui/clean_text.h"

int lnsCleanText(std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  text.erase(0, first == std::string::npos ? text.size() : first);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  std::string kept;
  bool quoted = false;
  int depth = 0;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted) {
      if (c == '[') ++depth;
      if (c == ']' && depth > 0) --depth;
      if (c == ';' && depth == 0) break;
      if (c == ' ' || c == '\t') continue;
    }
    kept += c;
  }
  text = kept;
  return static_cast<int>(text.size());
}
