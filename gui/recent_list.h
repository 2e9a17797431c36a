#pragma once
// The File menu's list of recently used sub-drawings: 31 entries of
// [SubDrawings] in the main INI file, entry 0 the home page sub-drawing,
// entries 1 to 30 the most recent first; entry k is menu command 143 + k.
#include <string>

inline constexpr int kRecentEntries = 31;
inline constexpr int kFirstRecentCommand = 143;

// Loads [SubDrawings] into the File menu, an item for each entry that names
// a drawing ("&k name") and none for an empty one, and into the engine's
// text slots (entry k into slot k + 1); 0.
int guiLoadRecentList();
// n below 0: entry -n removed; 0: the name in text slot 1 moved or put to the
// front; 1 to 30: entry n moved to the front. Then, unless n is 99, entries
// 1 to 30 written back (not while settings are not written back); the menu
// reloaded in every case. Any other n changes nothing.
void yvUpdateRecentList(int& n);

namespace yv {
// A drawing just opened or saved, as "store|drawing": it goes into text slot
// 1 and to the front of the list (moved there when the list holds it).
void offerRecentDrawing(const std::string& target);
// Entry k (0 to 30) as last loaded.
const std::string& recentEntry(int k);
}  // namespace yv
