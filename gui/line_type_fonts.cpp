// The line-style reader's table of font names.
#include "gui/line_type_fonts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "base/tracing.h"
#include "base/text_case.h"

namespace {
// Keeps one shared vector of upper-cased font names, where a name's position is the entry number
// handed out. Adding returns the position of an equal name or appends a new one. Names are not
// removed singly, so a number stays valid until the whole table is freed, after which numbering
// starts again from 0.
std::vector<std::string> g_names;

}  // namespace

void lineTypeFontName(char* buffer, int& length, int index) {
  length = 0;
  if (buffer) buffer[0] = '\0';
  if (index < 0 || index >= static_cast<int>(g_names.size()) ||
      g_names[static_cast<std::size_t>(index)].empty()) {
    trcPrintf("ERROR szLtypeFontNames[%ld]==NULL\n", static_cast<long>(index));
    return;
  }
  const std::string& name = g_names[static_cast<std::size_t>(index)];
  if (!buffer) return;
  // The caller's buffer needs room for the name and its closing zero, 257 bytes for a name of 256
  // characters.
  std::memcpy(buffer, name.data(), name.size());
  buffer[name.size()] = '\0';
  length = static_cast<int>(name.size());
}

int yv::addLineTypeFontName(const std::string& name) {
  std::string key =
      yv::upperCase(name.substr(0, std::min<std::size_t>(name.size(), kLineTypeFontNameChars)));
  if (key.empty()) return -1;
  const auto at = std::find(g_names.begin(), g_names.end(), key);
  if (at != g_names.end()) return static_cast<int>(at - g_names.begin());
  if (static_cast<int>(g_names.size()) >= kLineTypeFontNames) return -1;
  g_names.push_back(key);
  return static_cast<int>(g_names.size()) - 1;
}

int yv::lineTypeFontNameCount() { return static_cast<int>(g_names.size()); }

void yv::freeLineTypeFontNames() { std::vector<std::string>().swap(g_names); }
