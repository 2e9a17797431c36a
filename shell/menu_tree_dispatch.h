// The menu tree: a command path read code by code down to the item it
// names, whose calls then run.
#pragma once

#include <string>

namespace yv {
struct Menu_Call;
struct Menu_Node;
}  // namespace yv

// Returns the next code of the path (the command loop's, a toolbox
// button's, or a replayed recording's).
using Menu_Code_Reader = int (*)();

// Records the pending path into a macro recording, then walks the tree with
// codes from reader: each level takes one code (1: take another for the same
// level); a popup's code goes one level down, an item's code echoes the item
// to the trace and runs its calls; a code no entry has ends the walk.
// Returns 0.
int mnDispatch(Menu_Code_Reader reader);

namespace yv {
// Runs an item's calls in order (presets, then the command).
void runMenuItemCalls(const Menu_Node& item);
// Puts both menu presets back to rest: a preset that the command did not
// take must not steer the next command.
void dropUntakenPresets();
}  // namespace yv

namespace yv::test {
// While an observer is set, an item's calls go to it (presets included)
// instead of running: a walk can be followed over the whole menu without
// starting its commands. nullptr runs them again.
using MenuCallObserver = void (*)(const Menu_Node& item, const Menu_Call& call);
void observeMenuCalls(MenuCallObserver observer);
}  // namespace yv::test
