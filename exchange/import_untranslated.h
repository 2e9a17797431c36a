#pragma once
// The entities an import met but does not translate yet, counted by kind
// for the end report; cleared when an import starts.
#include <map>
#include <string>

namespace yv {
const std::map<std::string, int>& importUntranslated();
void countUntranslated(const std::string& kind);
void clearUntranslated();
}  // namespace yv
