#pragma once
// The entities an import met but does not translate yet, counted by kind
// for the end report, and the notes of what it translated otherwise than
// the file asks (an image not placed, a pattern without a mapping), which
// the end report shows in the message window; both cleared when an import
// starts.
#include <map>
#include <string>
#include <vector>

namespace yv {
const std::map<std::string, int>& importUntranslated();
void countUntranslated(const std::string& kind);
void clearUntranslated();
// One line of the end report's message window, kept in the order given;
// a line given before in this import is not kept twice.
void addImportNote(const std::string& line);
const std::vector<std::string>& importNotes();
}  // namespace yv
