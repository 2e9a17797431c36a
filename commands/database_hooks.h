#pragma once
// Installs the commands' services that the database calls through its hooks
// (database/command_hooks.h): the construction settings of a new drawing,
// the delete of unused points, the generated points of curves in undo and
// redo, and the circles of the model readers. The program's start-up calls
// it, and so does the test main of every engine test program.

namespace yv {
void installCommandHooks();
}  // namespace yv
