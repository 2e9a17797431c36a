/*
 * Holds the tally and the notes in two file-level containers, which both clearUntranslated and the
 * engine reset empty.
 */
#include "exchange/import_untranslated.h"

#include <algorithm>

#include "base/engine_reset.h"

namespace {
std::map<std::string, int> g_untranslated;
std::vector<std::string> g_notes;
YV_ENGINE_RESET_HOOK([] {
  g_untranslated.clear();
  g_notes.clear();
});
}  // namespace

namespace yv {
// The reference is to the live map, so a later clear empties what the caller sees.
const std::map<std::string, int>& importUntranslated() { return g_untranslated; }
void countUntranslated(const std::string& kind) { ++g_untranslated[kind]; }
void clearUntranslated() {
  g_untranslated.clear();
  g_notes.clear();
}
void addImportNote(const std::string& line) {
  if (std::find(g_notes.begin(), g_notes.end(), line) == g_notes.end()) g_notes.push_back(line);
}
const std::vector<std::string>& importNotes() { return g_notes; }
}  // namespace yv
